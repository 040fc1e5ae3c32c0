#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Tarvok {

class Dice;
class Driver;
class Playthrough;

// The home screen is up, and no form covers it.
bool IsAtHome();

// A player with no plan, on a device to which anything may happen. It touches the game with the pointer alone.
// Its operations throw when the game shows a fault.
class RandomPlayer {
public:
    RandomPlayer(Playthrough& game, Dice& dice) : m_game(game), m_dice(dice) {}

    // For at least that many frames.
    void Play(int frames);
    // Proves that the player is not trapped: from wherever it is, it reaches a home screen whose board is at rest, and
    // from there a stage that can be played.
    void ProveFree();

    // With no form over the home screen.
    static bool IsAtHome();

    // Now and then it does this too.
    std::function<void()> mischief;

private:
    struct Target {
        std::string name;
        Vec2 point;
    };

    void Act();
    void TapControl();
    void TapTwoControls();
    void TapAnywhere();
    void DragBall();
    void Swipe();
    void Hold();
    void PlayStage();
    void Wait();
    void Type();
    void GoAway();
    void ChangeAds();
    void ChangeNetwork();
    void Restart();
    void MakeMischief();

    void Press(Vec2 from, Vec2 to, int frames);
    void Tap(const Target& target);
    void Reach(std::string_view goal, const std::function<bool()>& isThere);
    void LookForWayOut();
    void Say(std::string_view what) const;
    Vec2 AnyPoint();
    static std::vector<Target> Targets();
    Driver& Drive();

    Playthrough& m_game;
    Dice& m_dice;
    std::map<std::string, int> m_tapCounts;
};

}  // namespace Tarvok
