#pragma once

#include <functional>
#include <string>

#include "game/framework_layer/Singletons.h"
#include "game/player/GameMode.h"

namespace Tarvok {

// How the refill of endless plays stands.
enum class EndlessRefill { Counting = 0, Refilled = 1, Full = 3 };

// The counter of endless plays with its refill clock, and the names of the game modes.
class GameService : public TKInstance<GameService> {
public:
    void InitData() override;

    // The name that analytics knows a mode by.
    std::string GetModeName(GameMode mode) const;

    // Adds or takes plays, and starts the refill clock when some are missing.
    void CalculationEndlessCount(int count);
    // Refills a play that is due and reports the seconds to the next. It reports nothing while the plays are full,
    // refills are off or the clock has run for less than a second.
    void CalculationEndlessTime(const std::function<void(EndlessRefill state, int seconds)>& callback);
    // The answer to EndlessRefill::Full.
    void StopRefillClock();

private:
    int m_EndlessCountTime = 0;  // seconds to the next refill
};

}  // namespace Tarvok
