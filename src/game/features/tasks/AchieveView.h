#pragma once

#include <memory>
#include <vector>

#include "game/features/tasks/TaskList.h"

namespace Tarvok {

class Image;
struct DRAchieve;

class AchieveEntity final : public TaskListEntity {};

// The nodes of an achievement's row. `Unstart` marks it as locked.
class AchieveItemEntity final : public TaskRowEntity {
public:
    Ref<Image> SkinIcon;
    Ref<Node> Unstart;

    void Bind(Binder& binder) override;
};

// The row of one achievement. It looks its record up each time, since a download replaces the records.
class AchieveItemView final : public TaskRowView {
public:
    AchieveItemView(AchieveItemEntity* entity, TaskForm* taskForm);

    void Set(int32_t id);
    void Refresh() const;

    Ref<AchieveItemEntity> Entity;
    int32_t achieveId = 0;

private:
    void ShowReward() const;
    void OnGet() override;
    void OnGo() override;

    const DRAchieve* AchieveConfigStruct = nullptr;
};

// The tab of the achievements. Its rows are sorted at each showing, and keep their places while it is shown.
class AchieveView {
public:
    explicit AchieveView(AchieveEntity* entity) : mEntity(entity) {}

    void Show();
    void Hide();

private:
    void Refresh();
    void BuildRows();

    Ref<AchieveEntity> mEntity;
    std::vector<std::unique_ptr<AchieveItemView>> mAchieveItemViews;
};

}  // namespace Tarvok
