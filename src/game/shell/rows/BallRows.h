#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data_table/DataRow.h"

namespace Tarvok {

// Merge balls have the ids from 0 upward in merge order; skins start here.
inline constexpr int32_t kFirstSkinId = 100;
// The merge balls that the tables hold; ConfigComponent's BallCount says how many of them are played.
inline constexpr int32_t kMergeBallCount = 50;

// Values of DRBall::TypeMark: how a ball is got. Any other value is a skin given as a prize.
namespace BallTypeMark {
inline constexpr int32_t kMerge = 0;
inline constexpr int32_t kLottery = 1;
inline constexpr int32_t kAdvertisement = 4;
inline constexpr int32_t kGold = 5;
inline constexpr int32_t kDiamond = 6;
}  // namespace BallTypeMark

// Values of DRBall::SkillId.
namespace BallSkillId {
inline constexpr int32_t kNone = 0;
inline constexpr int32_t kEndlessGold = 1;
inline constexpr int32_t kEndlessDiamond = 2;
inline constexpr int32_t kEndlessScore = 3;
inline constexpr int32_t kPrizeLevelGold = 4;
inline constexpr int32_t kPrizeLevelDiamond = 5;
inline constexpr int32_t kResultDiamond = 6;
inline constexpr int32_t kLast = kResultDiamond;
}  // namespace BallSkillId

// A merge ball or a skin.
struct DRBall : DataRow {
    std::string BallName;
    int32_t Level = 0;
    std::string Output_Money;  // Gold per second.
    std::string Recycle_Money;
    std::string Describe;
    std::string SpecialDesc;  // Shown instead of Describe while the ball is locked.
    int32_t CreateBallID = 0;
    std::string IconPath;    // Sprite in UIBallAtlas.
    float ProfitTime = 0;    // Seconds between payouts.
    int32_t Experience = 0;  // Granted when a merge makes this ball.
    float GScale = 0;        // Scale in the tower.
    float UScale = 0;        // Scale on the home screen.
    int32_t TypeMark = 0;    // See BallTypeMark.
    int32_t GetTime = 0;     // Advertisements, gold or diamonds to unlock, by TypeMark.
    int32_t SkillId = 0;     // See BallSkillId.
    int32_t SkillValue = 0;  // Percent, or diamonds for kResultDiamond.
    std::string SkillDescription;

    TARVOK_COLUMNS(BallName, Level, Output_Money, Recycle_Money, Describe, SpecialDesc, CreateBallID, IconPath,
                   ProfitTime, Experience, GScale, UScale, TypeMark, GetTime, SkillId, SkillValue, SkillDescription)

    // The board, the merges, the drops and the shop name the merge balls by id.
    static constexpr IdRange kNeededIds[] = {{0, kMergeBallCount - 1}};
};

// The prices of a merge ball, by ball id.
struct DRBallShop : DataRowWithoutRemark {
    int32_t Level = 0;
    std::string Output_Money;
    std::string BaseBuyMoney;
    double BuyMoneyGrow = 0;  // Factor on both prices for each purchase made.
    int32_t SelfLevel_Coin = 0;
    int32_t SelfLevel_AD = 0;  // Level offered for an advertisement while this ball is the highest.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the table spells its column so.
    int32_t SelfLevel__Diamond = 0;
    int32_t BaseBuyDiamond = 0;
    float LevelUpCost = 0;  // Share of BaseBuyDiamond that the free upgrade costs.
    std::string Recycle_Money;

    TARVOK_COLUMNS(Level, Output_Money, BaseBuyMoney, BuyMoneyGrow, SelfLevel_Coin, SelfLevel_AD, SelfLevel__Diamond,
                   BaseBuyDiamond, LevelUpCost, Recycle_Money)

    // A merge ball without a price would be bought for nothing.
    static constexpr IdRange kNeededIds[] = {{0, kMergeBallCount - 1}};
};

// What a capsule may hold, by the id of the highest merge ball.
struct DRDropInfo : DataRow {
    int32_t BallLevel = 0;
    std::vector<int32_t> DropID;       // Ball levels, not ids.
    std::vector<int32_t> Probability;  // Weights of the entries of DropID.

    TARVOK_COLUMNS(BallLevel, DropID, Probability)
};

}  // namespace Tarvok
