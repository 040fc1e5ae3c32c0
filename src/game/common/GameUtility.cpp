#include "game/common/GameUtility.h"

namespace Tarvok::GameUtility {

Routine WaitTimeRunAction(float waitTime, std::function<void()> action) {
    co_await Seconds(waitTime);
    if (action) action();
}

// PENDING(GameEntry): define WaitBoolRunAction: co_await Until([&name] { data node `name` is true }); then action

}  // namespace Tarvok::GameUtility
