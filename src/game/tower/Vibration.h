#pragma once

#include "game/online/SDKComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

// Short for a landing or a floor, long for a death, a pass or a prize.
enum class Vibration { Short = 3, Long = 10 };

inline void Vibrate(Vibration length) {
    GameEntry::SDK().Vibrate(static_cast<int>(length));
}

}  // namespace Tarvok
