// Earlier versions kept the player's state as flat preferences. A first run goes through the same conversion: the
// defaults here are the state of a new player.

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/common/PlayerPrefsExtension.h"
#include "game/online/TimeUtils.h"
#include "game/player/Amounts.h"
#include "game/player/BallDataList.h"
#include "game/player/CardDataList.h"
#include "game/player/DataAccessManager.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/GridDataList.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"

namespace Tarvok {
namespace {

namespace DataKey = Constant::DataKey;

// A float because it serves as a default for OldFloat; ConvertNamedValues turns the result into an
// integer.
constexpr float kStartingRevives = 2;
constexpr int kStartingSkin = 0;
// Card types are numbered from 1, so the loop in ConvertPurchases runs from 1 to 3.
constexpr int kCardTypes = 3;

// These keep their names in the key-value store.
constexpr std::array kCopiedIntegers = {DataKey::PassDiamondShowVideoTimes,
                                        DataKey::MainDataDiamondShowVideoTimes,
                                        DataKey::SetIsGotoAppStore,
                                        DataKey::ShakeFlag,
                                        DataKey::IsMusice,
                                        DataKey::IsBgm,
                                        DataKey::IsSuggestion};
constexpr std::array kCopiedTexts = {DataKey::OfflineTimestampReward, DataKey::BallShopTimeStamp};

constexpr std::array kRetiredKeys = {"CurCoin",       "CurDiamonds",      "CurLevel",      "BestScore", "CurScore",
                                     "UsedBallId",    "UnLockBallId",     "OwnBallGirdId", "OwnBallId", "BallGoldBuff",
                                     "BallSpeedBuff", "CurContiuneItems", "QuickBuyTimes"};

// Whatever is no integer is left out.
std::vector<int> OldIntegers(const char* key, std::string_view defaultList) {
    // The text "0|3|x" gives 0 and 3. The default list is used when the key is absent, and goes
    // through the same parsing.
    std::vector<int> numbers;
    for (const std::string& entry : Split(Preferences().GetString(key, defaultList), '|'))
        if (const std::optional<int> number = ParseNumber<int>(entry)) numbers.push_back(*number);
    return numbers;
}

// Whatever is no pair of integers is left out.
std::vector<std::pair<int, int>> OldPairs(const char* key) {
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& entry : PlayerPrefsExtension::GetStringArray(key, "0|0", 1)) {
        const std::vector<std::string> parts = Split(entry, '|');
        // "4|7" gives the pair 4 and 7, while "4" and "4|7|1" are dropped.
        if (parts.size() != 2) continue;
        const std::optional<int> first = ParseNumber<int>(parts[0]);
        const std::optional<int> second = ParseNumber<int>(parts[1]);
        if (first && second) pairs.emplace_back(*first, *second);
    }
    return pairs;
}

float OldFloat(const char* key, float defaultValue = 0) {
    const float value = Preferences().GetFloat(key, defaultValue);
    // A NaN would pass through later sums and comparisons unnoticed, so the default replaces it;
    // other values go through Finite.
    return std::isnan(value) ? defaultValue : Finite(value);
}

void ConvertRecord(GMUserData& record, const std::vector<int>& unlockedBalls) {
    record.Gold = OldFloat("CurCoin", kStartingGold);
    // The old amount was a float and may lie just under a whole number. The addition turns 4.95
    // into 5.05, which counts as 5.
    record.Diamond = Saturate<int64_t>(OldFloat("CurDiamonds") + 0.1);
    // Old stages were counted from 0 and the new ones from 1, so 4 becomes 5. A negative value is
    // taken as 0 and gives stage 1.
    record.GameLevel = SaturatingAdd(std::max(0, Preferences().GetInt("CurLevel")), 1);
    record.SetBestScore(Saturate<int64_t>(OldFloat("BestScore")), GameMode::Survival);
    record.SetScore(Saturate<int64_t>(OldFloat("CurScore")), GameMode::Survival);
    record.CurrentBallId = Preferences().GetInt("UsedBallId");
    // Starting from 0 means that an empty list, or one with negative ids alone, still gives ball
    // level 1.
    int highestBall = 0;
    for (const int ballId : unlockedBalls) highestBall = std::max(highestBall, ballId);
    // Ball ids start at 0 and ball levels at 1: with balls 0, 1 and 2 unlocked, the level is 3.
    record.BallLevel = SaturatingAdd(highestBall, 1);
    // The player's level is taken from the ball level once a second ball is unlocked. Otherwise
    // the record keeps the level it has.
    if (record.BallLevel > 1) record.Level = record.BallLevel;
}

void ConvertPurchases(int ballCount) {
    // Just the number of unlocked balls is passed in, so their ids are taken to run from 0 without
    // gaps.
    for (int ball = 0; ball < ballCount; ++ball) {
        const int purchases = Preferences().GetInt("BallBuyStates" + std::to_string(ball));
        // One old count becomes two, half for each way of paying: 6 gives 3 for gold and 3 for
        // diamonds.
        BallDataList::Instance().SetBuyCount(ball, BuyType::Gold, purchases / 2);
        BallDataList::Instance().SetBuyCount(ball, BuyType::Diamond, purchases / 2);
    }
    for (int type = 1; type <= kCardTypes; ++type)
        CardDataList::Instance().SetBuyCard(type, Preferences().GetInt("ShopItemGrade" + std::to_string(type), 1),
                                            true);
}

void ConvertBoard() {
    constexpr int kMostCells = GridDataList::kMostCells;
    GridDataList& grid = GridDataList::Instance();
    // What matters is how many integers the list holds, not which ones. The default of four
    // entries gives a new player four cells.
    const auto cellCount = std::ssize(OldIntegers("UsedGirdNums", "0|1|2|3"));
    // The cells are set up empty before the actors are placed. In the other order this loop would
    // wipe out the actors just put there. The limit keeps an overlong list within the board.
    for (int tag = 1; tag <= cellCount && tag <= kMostCells; ++tag) grid.SetGrid(tag, GridData::kNoActor);
    // Old cells are numbered from 0 and grid tags from 1, so an actor in cell 3 goes to tag 4. A
    // pair whose cell is off the board is left out.
    for (const auto& [actor, cell] : OldPairs("OwnBallGirdId"))
        if (cell >= 0 && cell < kMostCells) grid.SetGrid(cell + 1, actor);
    // Balls are assigned by actor, not by cell, so this follows the placing of the actors.
    for (const auto& [actor, ballId] : OldPairs("OwnBallId")) grid.SetGridBall(actor, ballId);
}

void ConvertNamedValues() {
    GMDictionaryData& values = GMDictionaryData::Instance();
    // The old keys of the two skills do end in a blank.
    values.SetValue(DataKey::Skill_101, OldFloat("BallGoldBuff ", 1));
    // The old speed value was what came on top of 1, while the old gold value was already the
    // whole factor. An absent key gives 1 for both.
    values.SetValue(DataKey::Skill_102, OldFloat("BallSpeedBuff ") + 1);
    // Read here under the same names that DeleteOldKeys removes from the preferences, so the
    // copying has to come first.
    for (const char* key : kCopiedIntegers) values.SetValue(key, Preferences().GetInt(key));
    for (const char* key : kCopiedTexts) values.SetValue(key, Preferences().GetString(key));
    values.SetValue(DataKey::ResurgenceCount, Saturate<int32_t>(OldFloat("CurContiuneItems", kStartingRevives)));
    values.SetValue(DataKey::QuickBuyCount, Preferences().GetInt("QuickBuyTimes"));
}

void DeleteOldKeys() {
    for (const char* key : kRetiredKeys) Preferences().DeleteKey(key);
    for (const char* key : kCopiedIntegers) Preferences().DeleteKey(key);
    for (const char* key : kCopiedTexts) Preferences().DeleteKey(key);
}

}  // namespace

// The steps depend on their order: the old keys are read throughout, so they are deleted once the
// new stores are filled.
void PlayerService::ConvertOldLayout() {
    Preferences().SetInt("UpdateReward", 1);
    // Read once and used twice: the highest id sets the ball level, and the number of entries sets
    // how many purchase counts are converted.
    const std::vector<int> unlockedBalls = OldIntegers("UnLockBallId", "0");
    ConvertRecord(m_userData, unlockedBalls);
    // The check keeps the skin from being listed twice should the record already have it.
    if (!HasSkin(kStartingSkin)) m_userData.ExtraBallSkin.push_back(kStartingSkin);
    SaveUserData();
    ConvertPurchases(static_cast<int>(unlockedBalls.size()));
    ConvertBoard();
    ConvertNamedValues();
    // Written after the stores are converted and before the old keys go. If the run is cut short
    // before this line, the old keys are still there to be read again.
    Preferences().SetInt(DataKey::DataVersion, DataAccessManager::kCurrentLayout);
    DeleteOldKeys();
    m_tempTime = GMTimeUtils::CurrentTimeMillis();
}

}  // namespace Tarvok
