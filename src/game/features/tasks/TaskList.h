#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/online/AdPlace.h"

// What the daily tasks and the achievements have in common.
namespace Tarvok {

class HomeLayer;
class Slider;
class TaskForm;
class Text;

// The nodes of a panel of rows. `item` is the row to copy.
class TaskListEntity : public Component {
public:
    Ref<Node> root;
    Ref<Node> item;
    Ref<Node> itemRoot;

    void Bind(Binder& binder) override;
    Node* AddRow() const;
};

// The nodes of one row. `Get` and `Go` each hold a button.
class TaskRowEntity : public Component {
public:
    enum class State { Go, Get, Got };

    Ref<Node> root;
    Ref<Text> NameText;
    Ref<Node> IconRoot;
    Ref<Text> ProgressText;
    Ref<Slider> progress;
    Ref<Text> CountText;
    Ref<Node> Get;
    Ref<Node> Go;
    Ref<Node> Got;

    void Bind(Binder& binder) override;
    void ShowTask(const std::string& name, int32_t taskType, int32_t rewardCount) const;
    void ShowProgress(int64_t count, double goal) const;
    void ShowState(State state) const;
};

// A row that pays its reward, or leads to where its task is done.
class TaskRowView : public Object {
protected:
    TaskRowView(const TaskRowEntity& entity, TaskForm* taskForm);

    virtual void OnGet() = 0;
    virtual void OnGo() = 0;

    // False when no advertisement can be shown. Watching it pays a few diamonds on top of the task's reward.
    bool WatchAd(AdPlace place);
    // Null when it is not open.
    static HomeLayer* Home();

    Ref<TaskForm> mTaskForm;
};

}  // namespace Tarvok
