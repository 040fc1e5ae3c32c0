#pragma once

#include "engine/core/Signal.h"
#include "game/framework_layer/Singletons.h"

namespace Tarvok {

// What the player's record tells the merge board as it changes; the board connects as it is made. Before then there
// is no board to tell, and it reads the stores when it is made.
struct BoardSignals : Singleton<BoardSignals> {
    // The record has been merged with the server's copy.
    Signal<> DataMerged;
    // A new ball has opened a cell, which is saved already.
    Signal<> CellOpened;
    // A login has skipped the tutorial to the step that is saved.
    Signal<int> TutorialSkipped;
    // The timed income skills have run out.
    Signal<> IncomeSkillsEnded;
};

}  // namespace Tarvok
