/*
 * Names the fields of TaskEntity to the binder, after those of its base.
 */
#include "game/common/widgets/TaskEntity.h"

#include "engine/scene/Binder.h"

namespace Tarvok {

TARVOK_COMPONENT(TaskEntity)

void TaskEntity::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, root, signTab, dailyTab, AchieveTab, back);
}

}  // namespace Tarvok
