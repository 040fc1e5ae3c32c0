#pragma once

#include <optional>

#include "engine/core/Random.h"

namespace Tarvok {

class Driver;

// Whether a ball that fell from now on would meet a black piece on the floor that many below the top one, or come
// within `margin` degrees of one. False where there is no floor.
bool MeetsBlack(int floorsBelowTop, float margin = 0);

// How well a scripted player plays. The default one hardly ever dies; one that takes 0.35 s soon does.
struct TowerSkill {
    float reactionSeconds = 0.2f;
    float unevenness = 0.2f;  // each reaction is up to this share shorter or longer
    float lapseSeconds = 0;   // the mean of a delay on top of that, mostly short and now and then long
    int floorsInSight = 4;
    uint64_t seed = 0;
};

// Plays a stage with the pointer alone. It presses when the floors in sight are clear, and lets go one reaction after
// a black piece has come into sight.
class TowerPlayer {
public:
    explicit TowerPlayer(Driver& driver, TowerSkill skill = {})
        : m_driver(driver), m_skill(skill), m_chance(skill.seed) {}

    // Queues this frame's press or release, if any, for a caller that plays the frames itself.
    void Act();
    // Until the ball dies or the stage is passed, and lets go. False when neither happens in that many frames.
    bool Play(int mostFrames = 20000);
    // Waits for a black piece to come under the ball and drops on to it; plays on while there is none to wait for.
    bool Die(int mostFrames = 20000);
    void LetGo();

private:
    void Wait();
    void Hold();
    void Press();
    void Release();
    float DrawReaction();
    bool SeesBlack(int floors, float margin) const;

    Driver& m_driver;
    TowerSkill m_skill;
    RandomStream m_chance;
    bool m_pressing = false;
    double m_readyAt = 0;
    std::optional<double> m_releaseAt;
    int m_pressedOn = 0;  // the floor that was on top
    bool m_oneFloorOnly = false;
};

}  // namespace Tarvok
