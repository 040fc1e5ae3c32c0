/*
 * Draws random starting conditions for a game: the text of a settings file, how a time server
 * behaves, a date and a player's progress. The draw functions hand back a value, whereas Advance
 * writes into the running game's shared preferences, player, board and piece data, so it needs the
 * config and data tables to be loaded. The choices come from the caller's dice, so adding,
 * dropping or reordering a draw changes what later ones give for the same seed.
 */
#include "endure/Setups.h"

#include <fmt/core.h>

#include "endure/Dice.h"
#include "engine/core/Fields.h"
#include "engine/platform/Preferences.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/features/puzzle/Puzzles.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/player/GridDataList.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int64_t kOrdinaryDate = 1'700'000'000;
// In UTC this is 16:00 on the 28th, which is midnight of the 29th at UTC+8.
constexpr int64_t kEveOfFestival = 1'572'278'400;  // 2019-10-29
constexpr int kTutorialDone = 100;
constexpr int kBallsBelowBest = 4;

// A switch of the settings, and in one of how many games it is on.
constexpr std::pair<const char*, int> kSwitches[] = {
    {"IsNoSynthesis", 10},     {"IsNewSelectBallForm", 2}, {"IsFootagePack", 8},          {"IsDebugNoObstacle", 6},
    {"IsDebugShowCellTag", 8}, {"IsInEventTest", 3},       {"IsInSkinRetroEventTest", 4},
};

void WriteABValues(JsonWriter& out, Dice& dice) {
    out.Key("AbTestDic").BeginObject();
    out.Member(Constant::ABTestKey::UI_Button_Test, dice.OneOf<std::string>({"0", "1", "2"}));
    out.Member("ui_endless_test", dice.OneOf<std::string>({"0", "20", "600"}));
    // B stands twice in the list, which makes it likelier than A.
    out.Member(Constant::DataKey::MegerOrBallABTest, dice.OneOf<std::string>({"A", "B", "B"}));
    out.Member(Constant::DataKey::PlayBackMergeABTest, dice.OneOf<std::string>({"0", "1"}));
    out.Member("quickpurchase_test", dice.OneOf<std::string>({"1", "2"}));
    out.EndObject();
}

void WriteLocalServer(JsonWriter& out, Dice& dice) {
    out.Key("LocalServer").BeginObject().Key("switches").BeginArray();
    // Each pair is a switch and its odds of being on, one in that many. The d format writes the
    // draw as a number, so a switch reads 0 or 1, not false or true.
    for (const auto& [id, oneIn] : {std::pair{SwitchID::SID_1, 6}, {SwitchID::SID_2, 6}, {SwitchID::SID_6, 2}})
        out.Raw(fmt::format(R"({{"id": {}, "_switch": {:d}}})", static_cast<int>(id), dice.OneIn(oneIn)));
    out.EndArray();
    if (dice.OneIn(4)) out.Key("configuration").Raw("[]");
    if (dice.OneIn(6)) out.Key("lottery").Raw(R"([{"value": 101, "weight": 1}])");
    out.EndObject();
}

void FillBoard(int bestBall, Dice& dice) {
    GridDataList cells;
    for (int left = dice.Range(GridDataList::kFewestCells, GridDataList::kMostCells + 1); left > 0; --left) {
        // With a best ball of 2, a draw of 3 would give -1, so the result is held at 0. The die is
        // thrown even for a cell that is then left empty.
        const int ballId = std::max(0, bestBall - dice.Range(0, kBallsBelowBest));
        cells.AddData({.BallId = dice.OneIn(4) ? GridData::kNoBall : ballId}, false);
    }
    GridDataList::Instance().CopyData(cells);
    GridDataList::Instance().SaveData();
}

}  // namespace

std::string DrawSettings(Dice& dice, bool mayLackServer) {
    JsonWriter out;
    out.BeginObject();
    for (const auto& [name, oneIn] : kSwitches) out.Member(name, dice.OneIn(oneIn));
    out.Member("TestEventDayIndex", dice.Range(0, 9)).Member("EndlessTime", dice.OneOf({5, 15, 60}));
    WriteABValues(out, dice);
    // Without mayLackServer no die is thrown here, so the flag also shifts the draws that follow.
    const bool lacksServer = mayLackServer && dice.OneIn(10);
    // The login panel lets nobody in without a server.
    out.Member("IsHaveLoginView", !lacksServer && dice.OneIn(5));
    // The file names either a server's URL or the data of a local server, never both.
    if (lacksServer)
        out.Key("ServerUrl").String("http://127.0.0.1:1/");
    else
        WriteLocalServer(out, dice);
    return out.EndObject().Text();
}

// One in four is down. The rest split evenly: three in eight refuse requests and three in eight
// answer late.
Network::TimeServer DrawLateClock(Dice& dice) {
    if (dice.OneIn(4)) return {.isDown = true};
    if (dice.OneIn(2)) return {.refusals = dice.Range(1, 5)};
    // Longer than the request waits, at times.
    return {.lateAnswers = dice.Range(1, 3), .lateSeconds = dice.OneOf({1.5f, 3.0f, 8.0f, 45.0f})};
}

int64_t DrawDate(Dice& dice) {
    return (dice.OneIn(3) ? kEveOfFestival : kOrdinaryDate) + dice.Range(0, 8 * kSecondsPerDay);
}

void Advance(Progress progress, Dice& dice) {
    const bool isLate = progress == Progress::Late;
    const int bestLevel = GameEntry::Config().BallCount;
    const int playerLevels = GameEntry::DataTable().GetDataTable<DRPlayerLevelupInfo>()->Count();
    Preferences().SetInt(Constant::DataKey::guideIndex, kTutorialDone);

    PlayerService& player = PlayerService::Instance();
    GMUserData& record = player.UserData();
    // The ball level is set first, because the mid-game player level and the current ball are
    // taken from it.
    record.BallLevel = isLate ? bestLevel - dice.Range(0, 4) : dice.Range(3, 25);
    record.Level = isLate ? playerLevels - dice.Range(0, 10) : record.BallLevel;
    record.GameLevel = isLate ? dice.Range(71, 2000) : dice.Range(1, 75);
    record.HardGameLevel = isLate ? dice.Range(1, 200) : 1;
    player.SetCurrentBallId(dice.Range(0, record.BallLevel));
    player.SetResurgenceCount(dice.Range(0, 3));
    player.AddDiamond(dice.OneOf({0, 50, 100'000}));
    // The price of none, one or a thousand of the ball that the record names. The current ball is
    // therefore set before this, and before the board is filled around it.
    player.AddGold(SynthesisHelper::Instance().GetBallPrice(record.BallID(), BuyType::Gold) * dice.OneOf({0, 1, 1000}));
    player.SaveUserData();
    FillBoard(record.BallID(), dice);
    PieceData& pieces = PieceData::Instance();
    pieces.LotteryPieces() = dice.OneOf({0, 9, 100});
    // No pieces, one short of a full set, or exactly a full set, written in place through the
    // reference.
    for (int32_t& waiting : *pieces.GetCommonPieceList(PieceData::kPuzzlePieces))
        waiting = dice.OneOf({0, Puzzles::kPieceCount - 1, Puzzles::kPieceCount});
}

}  // namespace Tarvok
