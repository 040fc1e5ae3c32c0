#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/player/GameMode.h"

namespace Tarvok {

// The gold of a new player.
inline constexpr float kStartingGold = 50000;

// The player record. PlayerService owns it, changes it and saves it.
struct GMUserData {
    // The highest merge ball reached.
    int32_t BallID() const { return BallLevel - 1; }

    // Level play and the prize level share their scores.
    int64_t GetCurScore(GameMode mode) const;
    int64_t GetBestScore(GameMode mode) const;
    void SetScore(int64_t score, GameMode mode);
    void SetBestScore(int64_t score, GameMode mode);

    // Takes the other record's progress and keeps this one's identity.
    void CopyUserData(const GMUserData& other);

    int32_t m_id = 0;
    std::string UserId;
    std::string OpenId;
    std::string NickName;
    std::string Gender;
    std::string IconUrl;
    double TotalGold = 0;
    double Gold = 0;
    int64_t Diamond = 0;
    int32_t Level = 0;
    int32_t BallLevel = 1;
    int32_t Experience = 0;
    int32_t GameLevel = 1;
    int32_t HardGameLevel = 1;
    int32_t CurrentBallId = 0;
    int64_t m_BestScore = 0;
    int64_t m_CurScore = 0;
    int64_t m_BestEScore = 0;
    int64_t m_CurEScore = 0;
    int64_t m_BestHScore = 0;
    int64_t m_CurHScore = 0;
    std::vector<int32_t> ExtraBallSkin;
    int32_t ResurgenceCount = 0;  // only a mirror for the server; the count itself is "play.resurgence"

    template <class Visitor>
    void VisitFields(Visitor&& visit) {
        visit("m_id", m_id);
        visit("userId", UserId);
        visit("mOpenId", OpenId);
        visit("mName", NickName);
        visit("mGender", Gender);
        visit("mIconUrl", IconUrl);
        visit("m_totalGold", TotalGold);
        visit("m_gold", Gold);
        visit("m_diamond", Diamond);
        visit("m_level", Level);
        visit("m_ballLevel", BallLevel);
        visit("m_experience", Experience);
        visit("m_gameLevel", GameLevel);
        visit("m_hardGameLevel", HardGameLevel);
        visit("m_currentBallId", CurrentBallId);
        visit("m_BestScore", m_BestScore);
        visit("m_CurScore", m_CurScore);
        visit("m_BestEScore", m_BestEScore);
        visit("m_CurEScore", m_CurEScore);
        visit("m_BestHScore", m_BestHScore);
        visit("m_CurHScore", m_CurHScore);
        visit("m_ExtraBallSkin", ExtraBallSkin);
        visit("mResurgenceCount", ResurgenceCount);
    }
};

}  // namespace Tarvok
