#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Random.h"

namespace Tarvok {

class Driver;

// Plays the merge board with the pointer alone, at a person's pace. It opens capsules, merges what it can and presses
// the quick-buy button; it watches no advertisement and spends no diamond.
class BoardPlayer {
public:
    BoardPlayer(Driver& driver, uint64_t seed) : m_driver(driver), m_chance(seed) {}

    // From a new save to the home screen after the first stage. `onMove` is called after each move on the board.
    // Answers the seconds from pressing the play button to being back on the board.
    double FollowTutorial(const std::function<void()>& onMove);
    // One move, or a moment's wait when there is none to make.
    void Move();
    // Takes what an open dialog gives for nothing. False when none is open.
    bool AnswerDialog();

private:
    bool OpenCapsule();
    bool Merge();
    bool Buy();
    bool MakeRoom();
    void ReadTutorialStep();
    void Tap(std::string_view target);
    void Pause(float seconds);

    Driver& m_driver;
    RandomStream m_chance;
};

}  // namespace Tarvok
