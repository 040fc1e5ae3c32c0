#pragma once

#include <memory>
#include <vector>

#include "game/features/tasks/TaskList.h"

namespace Tarvok {

struct DRDailyTask;

class DailyEntity final : public TaskListEntity {};
class DailyItemEntity final : public TaskRowEntity {};

// The row of one daily task. It looks its record up each time, since a download replaces the records.
class DailyItemView final : public TaskRowView {
public:
    DailyItemView(DailyItemEntity* entity, TaskForm* taskForm);

    void Set(int32_t id);
    void Refresh() const;

private:
    void OnGet() override;
    void OnGo() override;

    Ref<DailyItemEntity> mEntity;
    int32_t taskId = 0;
    const DRDailyTask* mDailyTaskConfigStruct = nullptr;
};

// The tab of the daily tasks, in table order.
class DailyView {
public:
    explicit DailyView(DailyEntity* entity) : mEntity(entity) {}

    void Show();
    void Hide();

private:
    void Refresh();
    void BuildRows();

    Ref<DailyEntity> mEntity;
    std::vector<std::unique_ptr<DailyItemView>> mDailyTaskItemViews;
};

}  // namespace Tarvok
