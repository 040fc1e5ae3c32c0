/*
 * Maps a game mode to its pair of score fields through pointers to members, so that the four score
 * accessors share one switch, and merges another record's progress into this one.
 */
#include "game/player/GMUserData.h"

#include <optional>

namespace Tarvok {
namespace {

struct ScoreSlots {
    int64_t GMUserData::*best;
    int64_t GMUserData::*current;
};

std::optional<ScoreSlots> SlotsOf(GameMode mode) {
    switch (mode) {
        case GameMode::Survival:
        case GameMode::Prize: return ScoreSlots{&GMUserData::m_BestScore, &GMUserData::m_CurScore};
        case GameMode::Time: return ScoreSlots{&GMUserData::m_BestEScore, &GMUserData::m_CurEScore};
        case GameMode::Hard: return ScoreSlots{&GMUserData::m_BestHScore, &GMUserData::m_CurHScore};
    }
    // For a value outside the cases the getters give 0 and the setters do nothing.
    return std::nullopt;
}

}  // namespace

int64_t GMUserData::GetCurScore(GameMode mode) const {
    const auto slots = SlotsOf(mode);
    return slots ? this->*slots->current : 0;
}

int64_t GMUserData::GetBestScore(GameMode mode) const {
    const auto slots = SlotsOf(mode);
    return slots ? this->*slots->best : 0;
}

void GMUserData::SetScore(int64_t score, GameMode mode) {
    if (const auto slots = SlotsOf(mode)) this->*slots->current = score;
}

// Stores the score as given, even below the present best; comparing is left to the caller.
void GMUserData::SetBestScore(int64_t score, GameMode mode) {
    if (const auto slots = SlotsOf(mode)) this->*slots->best = score;
}

void GMUserData::CopyUserData(const GMUserData& other) {
    // Starting from a full copy means that a field added to the record is taken from `other`
    // unless it is restored below.
    GMUserData merged = other;
    merged.m_id = m_id;
    merged.UserId = UserId;
    merged.OpenId = OpenId;
    merged.NickName = NickName;
    merged.Gender = Gender;
    merged.IconUrl = IconUrl;
    *this = std::move(merged);
}

}  // namespace Tarvok
