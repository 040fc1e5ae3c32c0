/*
 * Holds an action back for a set time, or until a named flag in the data nodes is true; an absent
 * flag counts as false.
 */
#include "game/common/GameUtility.h"

#include "framework/DataNodeComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok::GameUtility {

Routine WaitTimeRunAction(float waitTime, std::function<void()> action) {
    co_await Seconds(waitTime);
    if (action) action();
}

Routine WaitBoolRunAction(std::string name, std::function<void()> action) {
    co_await Until([&name] {
        const bool* value = GameEntry::DataNode().GetData<bool>(name);
        return value && *value;
    });
    if (action) action();
}

}  // namespace Tarvok::GameUtility
