#pragma once

#include <any>

namespace Tarvok {

enum class ChangeDataEventType {
    ChangeDiamond,
    ChangeGold,
    SaveMaxScore,
    SaveChooseBall,
    ChangeLifeNum,
    ResurgenceCount,
};

// Tells the play screen that a figure it shows has changed.
struct ChangeDataEventArgs {
    ChangeDataEventType EventType = ChangeDataEventType::ChangeDiamond;
    std::any UserData{};
};

}  // namespace Tarvok
