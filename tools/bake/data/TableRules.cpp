/*
 * Checks the data tables against rules that tie rows to each other, to other tables and to
 * constants in the game's code. CheckTableRules runs one check after another; each walks the rows
 * of its tables and hands a condition, the row it concerns and a message to TableSet::Require. The
 * small predicates and the CheckGoal and CheckDiamonds templates hold the rules that several
 * tables share. The checks pass nothing to each other, but some rules need two of them, one for
 * each direction of a link between tables.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "bake/data/TableSet.h"
#include "engine/core/Strings.h"
#include "game/common/MathUtils.h"
#include "game/features/puzzle/Puzzles.h"
#include "game/framework_layer/SoundIds.h"
#include "game/framework_layer/UGuiGroupHelper.h"
#include "game/online/AdPlace.h"
#include "game/player/FestivalEventData.h"
#include "game/player/GridDataList.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskEventArgs.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/DataTableExtension.h"
#include "game/shell/UIFormId.h"
#include "game/shell/rows/AssetRows.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"
#include "game/shell/rows/TaskRows.h"
#include "game/shell/rows/TowerRows.h"
#include "game/tower/road/TowerRules.h"

namespace Tarvok {
namespace {

constexpr int kFewestFloorPieces = TowerRules::kFewestPieces;
constexpr int kMaxFloorPieces = TowerRules::kMostPieces;
constexpr float kBaseTurnRate = Constant::Player::RotateAnglePerSecond;
constexpr float kBaseFloorRadius = TowerRules::kBallDistance;
constexpr int kSpeedUpSkill = static_cast<int>(SkillID::SPEED_UP);
constexpr int kAdPlaces = static_cast<int>(kLastAdPlace);
constexpr int kLastTaskTypeId = static_cast<int>(kLastTaskType);
// RequireIds and CheckSkinSources walk every id between these two, so SkinOf must give consecutive
// ids for consecutive puzzles.
constexpr int kFirstPuzzleSkin = Puzzles::SkinOf(0);
constexpr int kLastPuzzleSkin = Puzzles::SkinOf(PieceData::kPuzzleCount - 1);
// Days count from 0: with 7 event days the last one is 6.
constexpr int kLastFestivalDay = FestivalEventData::EventDays - 1;

// Both ends belong to the range. A NaN is outside, since every comparison with it is false.
bool Within(double value, double lowest, double highest) {
    return value >= lowest && value <= highest;
}

// Text that ScientificNotation rejects with invalid_argument is no amount; another kind of
// exception would pass through to the caller. The default lowest of 0 lets zero in and keeps
// negative amounts out.
bool IsAmount(const std::string& text, double lowest = 0) {
    try {
        return MathUtils::ScientificNotation(text) >= lowest;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// The game merges up to this level, so the merge balls are as many.
int MergeBallCount() {
    return ConfigComponent().BallCount;
}

// Both halves are needed: a merge ball has a row but an id below kFirstSkinId, and an id above
// that may have no row.
bool IsSkin(const TableSet& tables, int ballId) {
    return ballId >= kFirstSkinId && tables.Get<DRBall>().HasDataRow(ballId);
}

// Takes the marks from kAdvertisement to kDiamond as one block of priced kinds. A new mark
// numbered between them would count as priced too, here and in CheckSkinSources.
bool HasPrice(const DRBall& skin) {
    return Within(skin.TypeMark, BallTypeMark::kAdvertisement, BallTypeMark::kDiamond);
}

// Both ends are checked, so a single row is asked for by passing its id twice. Each missing id
// gets its own message.
template <class Row>
void RequireIds(TableSet& tables, int first, int last) {
    for (int id = first; id <= last; ++id)
        tables.Require<Row>(tables.Get<Row>().HasDataRow(id), fmt::format("row {} is missing", id));
}

// The expected id follows the row just read and is not simply counted up, so one gap breaks the
// rule once: in 1, 2, 4, 5 the 4 fails against 3, and the 5 passes. The rows are taken in the
// order Rows gives them, so a swapped pair fails as well.
template <class Row>
void RequireConsecutiveIds(TableSet& tables, int first) {
    tables.Require<Row>(tables.Get<Row>().Count() > 0, "the table has no rows");
    int expected = first;
    for (const Row* row : tables.Rows<Row>()) {
        tables.Require(row->Id == expected, row, fmt::format("the id must be {}: ids run on without gaps", expected));
        expected = row->Id + 1;
    }
}

// expectedId is the number of merge balls before this one. Ids count from 0 and levels from 1, so
// ball 0 has level 1 and the last ball has the level MergeBallCount().
void CheckMergeBall(TableSet& tables, const DRBall* ball, int expectedId) {
    tables.Require(ball->Id == expectedId, ball, "merge balls must have the ids from 0, in order");
    tables.Require(ball->Id < MergeBallCount(), ball, "BallCount in ConfigComponent must count this ball");
    tables.Require(ball->Level == ball->Id + 1, ball, "Level must be the id plus one");
    tables.Require(ball->TypeMark == BallTypeMark::kMerge, ball, "a merge ball must have TypeMark 0");
    tables.Require(ball->ProfitTime > 0, ball, "ProfitTime must be above 0");
    tables.Require(ball->Experience >= 0, ball, "Experience must not be negative");
    tables.Require(tables.Get<DRBallShop>().HasDataRow(ball->Id), ball, "the ball has no BallShop row");
}

void CheckSkin(TableSet& tables, const DRBall* skin) {
    tables.Require(skin->TypeMark != BallTypeMark::kMerge, skin, "a skin must not have TypeMark 0");
    // A skin without a price may leave GetTime at 0.
    tables.Require(!HasPrice(*skin) || skin->GetTime > 0, skin, "GetTime must be above 0 for a skin with a price");
}

void CheckBalls(TableSet& tables) {
    // Finds merge balls missing at the end of the run, which the loop below cannot notice. The
    // loop in turn finds balls beyond the count.
    RequireIds<DRBall>(tables, 0, MergeBallCount() - 1);
    RequireIds<DRBall>(tables, kFirstPuzzleSkin, kLastPuzzleSkin);
    int mergeBalls = 0;
    for (const DRBall* ball : tables.Rows<DRBall>()) {
        // The counter moves on only for merge balls, so skins standing between them do not shift
        // the expected ids.
        if (ball->Id < kFirstSkinId)
            CheckMergeBall(tables, ball, mergeBalls++);
        else
            CheckSkin(tables, ball);
        tables.Require(IsAmount(ball->Output_Money) && IsAmount(ball->Recycle_Money), ball,
                       "Output_Money and Recycle_Money must be amounts");
        tables.Require(ball->GScale > 0 && ball->UScale > 0, ball, "GScale and UScale must be above 0");
        tables.Require(Within(ball->SkillId, BallSkillId::kNone, BallSkillId::kLast) && ball->SkillValue >= 0, ball,
                       fmt::format("SkillId must be {} to {} and SkillValue not negative", BallSkillId::kNone,
                                   BallSkillId::kLast));
        tables.Require(tables.Get<DREntity>().HasDataRow(ball->Id), ball, "the ball has no Entity row");
        // Its sounds are played by its id, on the board and in the tower.
        tables.Require(tables.Get<DRBallSound>().HasDataRow(ball->Id), ball, "the ball has no BallSound row");
    }
}

void CheckBallShop(TableSet& tables) {
    for (const DRBallShop* row : tables.Rows<DRBallShop>()) {
        // The lookup gives null for a shop row without a ball; the test of ball comes first in the
        // condition, so the row fails instead of null being read. Output_Money is compared as
        // text, so 1000 and 1e3 do not match although the amounts are equal.
        const DRBall* ball = tables.Get<DRBall>().GetDataRow(row->Id);
        tables.Require(ball && ball->Level == row->Level && ball->Output_Money == row->Output_Money, row,
                       "Level and Output_Money must be those of the Ball row");
        // A saved price of 1 or less means "not priced yet".
        tables.Require(IsAmount(row->BaseBuyMoney, 2), row, "BaseBuyMoney must be an amount of 2 or more");
        tables.Require(row->BuyMoneyGrow >= 1, row, "BuyMoneyGrow must be 1 or more");
        tables.Require(row->BaseBuyDiamond > 0, row, "BaseBuyDiamond must be above 0");
        // Or the shop would sell the player's highest ball, and the top one with it.
        tables.Require(row->SelfLevel_AD < row->Level, row, "SelfLevel_AD must be below Level");
    }
}

void CheckDrops(TableSet& tables) {
    for (const DRDropInfo* row : tables.Rows<DRDropInfo>()) {
        tables.Require(Within(row->Id, 0, MergeBallCount() - 1), row, "the id must be that of a merge ball");
        // DropID may be the longer list, but each weight needs a drop at its own index.
        tables.Require(row->DropID.size() >= row->Probability.size(), row, "DropID is shorter than Probability");
        // Drops are levels, counted from 1, while the row's id counts from 0. The row of ball 4
        // may therefore hold levels 1 to 5, since 5 - 1 is still no more than 4.
        tables.Require(std::ranges::min(row->DropID) >= 1 && std::ranges::max(row->DropID) - 1 <= row->Id, row,
                       "DropID must hold levels from 1 up to that of the row's ball");
        // No weight below 0 and one above it together make the sum of the weights positive, so a
        // draw by weight has something to pick.
        tables.Require(std::ranges::min(row->Probability) >= 0 && std::ranges::max(row->Probability) > 0, row,
                       "the weights must not be negative or all 0");
    }
}

void CheckLevels(TableSet& tables) {
    for (const DRLevel* row : tables.Rows<DRLevel>()) {
        tables.Require(Within(row->FillMain, 0, 100) && Within(row->SectorFill, 0, 100), row,
                       "FillMain and SectorFill must be 0 to 100");
        tables.Require(row->SectorLenMin >= 1 && row->SectorLenMax >= row->SectorLenMin, row,
                       "SectorLenMin must be 1 to SectorLenMax, or the tower is never finished");
        tables.Require(row->StartEmpty >= 0 && row->SectorLenRandom >= 0, row,
                       "StartEmpty and SectorLenRandom must not be negative");
    }
}

void CheckBricks(TableSet& tables) {
    for (const DRBrick* row : tables.Rows<DRBrick>()) {
        tables.Require(Within(row->PartNum, kFewestFloorPieces, kMaxFloorPieces), row,
                       fmt::format("PartNum must be {} to {}", kFewestFloorPieces, kMaxFloorPieces));
        // Keeps the ball distance plus the offset above 0.
        tables.Require(row->DecalZOffset > -kBaseFloorRadius, row,
                       fmt::format("DecalZOffset must be above {}", -kBaseFloorRadius));
        const DREntity* entity = tables.Get<DREntity>().GetDataRow(row->BrickID);
        // A missing Entity row gives an empty name, which fails the prefix test below, so one rule
        // covers both a wrong BrickID and a wrong model.
        const std::string model = entity ? entity->AssetName : "";
        tables.Require(model.starts_with("Brick/") && model.ends_with(std::to_string(row->PartNum)), row,
                       "BrickID must be the Entity row of a brick whose name ends in PartNum");
    }
}

void CheckHardMode(TableSet& tables) {
    const DRHardMode* previous = nullptr;
    for (const DRHardMode* row : tables.Rows<DRHardMode>()) {
        // The first row has nothing to be compared with. After it each Level must be strictly
        // higher, so a repeated Level fails too.
        tables.Require(!previous || row->Level > previous->Level, row, "the rows must be in ascending order of Level");
        tables.Require(row->ProtectTime > 0, row, "ProtectTime must be above 0");
        // Otherwise a ramp of the speed curve has no length and the curve never reaches the next floor.
        tables.Require(row->MaxAngleSpeed > std::max(row->MinAngleSpeed, kBaseTurnRate), row,
                       fmt::format("MaxAngleSpeed must be above MinAngleSpeed and above {}", kBaseTurnRate));
        // The two fields may stand in either order. minmax returns references to them, which stay
        // valid as long as the row does.
        const auto [gentlest, steepest] = std::minmax(row->MinAccelerated, row->MaxAccelerated);
        // The gap must be more than 1: with a steepest acceleration of 29, a MinAngleSpeed of 30
        // fails and 30.5 passes.
        tables.Require(gentlest >= 1 && steepest + 1.0 < row->MinAngleSpeed, row,
                       "the accelerations must be 1 or more and well below MinAngleSpeed");
        tables.Require(Within(row->MaxWarpChance, 0, 1) && Within(row->MinWarpChance, 0, 1), row,
                       "the warp chances must be 0 to 1");
        previous = row;
    }
}

void CheckSkinColors(TableSet& tables) {
    RequireConsecutiveIds<DRSkinColor>(tables, 1);
    for (const DRSkinColor* row : tables.Rows<DRSkinColor>()) {
        // Each colour is checked by itself, so the message can quote the one that does not parse,
        // as 256|0|0 would not.
        for (const std::string& colour : {row->ColWall, row->ColBall, row->ColObj1, row->ColObj2})
            tables.Require(DRSkinColor::ParseColour(colour).has_value(), row,
                           fmt::format("'{}' is not red|green|blue, each 0 to 255", colour));
    }
}

void CheckCards(TableSet& tables) {
    std::map<int, int> gradesOfKind;
    for (const DRShop* card : tables.Rows<DRShop>()) {
        tables.Require(IsAmount(card->Price, 1), card, "Price must be an amount of 1 or more");
        tables.Require(card->Addition > 0, card, "Addition must be above 0");
        // A kind not seen before starts at 0 in the map, so its first card must have grade 1.
        // Kinds may be mixed: the kinds 3, 5, 3 with the grades 1, 1, 2 pass.
        tables.Require(card->ShopItemGrade == ++gradesOfKind[card->ShopItemType], card,
                       "the grades of a kind must run from 1 without gaps");
    }
}

void CheckPlayerLevels(TableSet& tables) {
    // Player levels start at 1, so the first row must have the id 1 and no level may be left out.
    RequireConsecutiveIds<DRPlayerLevelupInfo>(tables, 1);
    for (const DRPlayerLevelupInfo* row : tables.Rows<DRPlayerLevelupInfo>()) {
        tables.Require(row->TargerExp > 0, row, "TargerExp must be above 0");
        tables.Require(IsAmount(row->RewardGold) && row->RewardDiamond >= 0, row, "the rewards must be amounts");
    }
}

void CheckGashapon(TableSet& tables) {
    using namespace GashaponRewardType;
    bool canAlwaysDraw = false;
    for (const DRGashapon* row : tables.Rows<DRGashapon>()) {
        tables.Require(row->Weight >= 0 && row->RewardCount >= 0, row, "Weight and RewardCount must not be negative");
        // A weight of 0 is allowed for a single row, but some row has to count here. Weights on
        // double income and skins alone do not satisfy the rule, however high they are.
        canAlwaysDraw |= row->Weight > 0 && row->RewardType != kDoubleIncome && row->RewardType != kSkin;
    }
    tables.Require<DRGashapon>(canAlwaysDraw, "a prize other than double income or a skin must have a weight");
}

void CheckWeightedPools(TableSet& tables) {
    std::set<int> weightedPools;
    for (const DRWeightRandomItem* row : tables.Rows<DRWeightRandomItem>()) {
        // The draw among the skins still to be won must find a weight, whichever of them are left.
        tables.Require(row->Weight > 0, row, "Weight must be above 0");
        // ItemId means something different for each kind: a ball id for a skin, a slot for a
        // piece. Whatever is not a skin must be a piece, so an unknown ItemType fails in the
        // second branch.
        if (row->ItemType == WeightItemType::kSkin)
            tables.Require(IsSkin(tables, row->ItemId), row, "ItemId must be a skin");
        else
            tables.Require(row->ItemType == WeightItemType::kPuzzlePiece && row->ItemId == 0, row,
                           fmt::format("an item must be a skin (ItemType {}) or the piece of slot 0 (ItemType {})",
                                       WeightItemType::kSkin, WeightItemType::kPuzzlePiece));
        weightedPools.insert(row->ItemType);
    }
    // Every weight has to be above 0, so a single row of pieces is enough for a draw. The pool of
    // skins may be empty.
    tables.Require<DRWeightRandomItem>(weightedPools.contains(WeightItemType::kPuzzlePiece),
                                       "the pool of pieces is empty");
}

// The caller sets the highest CumulativeType it takes. Daily tasks and achievements use the
// default, and CheckFestival passes kSet for its tasks.
template <class Row>
void CheckGoal(TableSet& tables, const Row* row, int lastCumulativeType = TaskCumulativeType::kKeepHighest) {
    tables.Require(Within(row->TaskType, 0, kLastTaskTypeId), row,
                   fmt::format("TaskType must be 0 to {}", kLastTaskTypeId));
    tables.Require(Within(row->CumulativeType, TaskCumulativeType::kAddOne, lastCumulativeType), row,
                   fmt::format("CumulativeType must be 1 to {}", lastCumulativeType));
    tables.Require(row->AchieveCount > 0, row, "AchieveCount must be above 0");
}

// Any reward other than diamonds counts as paying nothing, as does a count of 0 or less.
template <class Row>
void CheckDiamonds(TableSet& tables, const Row* row) {
    tables.Require(row->RewardType == TaskRewardType::kDiamond && row->RewardCount > 0, row, "the row pays nothing");
}

// For a skin, RewardCount is not a number of items but the id of the ball to give, so it is looked
// up instead of compared with 0.
template <class Row>
void CheckDiamondsOrSkin(TableSet& tables, const Row* row) {
    if (row->RewardType == TaskRewardType::kSkin)
        tables.Require(IsSkin(tables, row->RewardCount), row, "RewardCount must be a skin");
    else
        CheckDiamonds(tables, row);
}

void CheckDailyTasks(TableSet& tables) {
    std::set<int> types;
    for (const DRDailyTask* row : tables.Rows<DRDailyTask>()) {
        CheckGoal(tables, row);
        CheckDiamonds(tables, row);
        // insert reports false for a type already in the set, so the first row of a TaskType
        // passes and each later one fails.
        tables.Require(types.insert(row->TaskType).second, row, "only the first task of a TaskType ever counts");
    }
}

void CheckAchievements(TableSet& tables) {
    RequireConsecutiveIds<DRAchieve>(tables, 1);
    std::set<int> chains;
    const DRAchieve* previous = nullptr;
    for (const DRAchieve* row : tables.Rows<DRAchieve>()) {
        CheckGoal(tables, row);
        CheckDiamondsOrSkin(tables, row);
        // True for the first row of a TaskType. The types 2, 2, 5, 5 pass; in 2, 5, 2 the third
        // row fails, because 2 is already known and the row before it has 5. The very first row
        // always starts a chain, so previous is not read while it is null.
        const bool startsChain = chains.insert(row->TaskType).second;
        tables.Require(startsChain || previous->TaskType == row->TaskType, row,
                       "the rows of a chain must stand together");
        previous = row;
    }
}

void CheckSignin(TableSet& tables) {
    for (const DRSignin* row : tables.Rows<DRSignin>()) CheckDiamonds(tables, row);
}

void CheckFestival(TableSet& tables) {
    for (const DREventSignin* row : tables.Rows<DREventSignin>()) CheckDiamondsOrSkin(tables, row);

    // The ids of these tasks start at 0, unlike those of the achievements, which start at 1.
    RequireConsecutiveIds<DREventTask>(tables, 0);
    for (const DREventTask* row : tables.Rows<DREventTask>()) {
        CheckGoal(tables, row, TaskCumulativeType::kSet);
        tables.Require(Within(row->DayIndex, 0, kLastFestivalDay), row,
                       fmt::format("DayIndex must be 0 to {}", kLastFestivalDay));
    }
}

// The skins that are neither sold nor in the lottery have to be the prize of something.
void CheckSkinSources(TableSet& tables) {
    // Gathers the skins given by the puzzles, the weighted pool, the achievements and the festival
    // sign-in. A new way of giving skins has to be added here as well, or a skin that comes only
    // from it is reported as having no source.
    std::set<int> prizes;
    for (int skin = kFirstPuzzleSkin; skin <= kLastPuzzleSkin; ++skin) prizes.insert(skin);
    for (const DRWeightRandomItem* row : tables.Rows<DRWeightRandomItem>())
        if (row->ItemType == WeightItemType::kSkin) prizes.insert(row->ItemId);
    for (const DRAchieve* row : tables.Rows<DRAchieve>())
        if (row->RewardType == TaskRewardType::kSkin) prizes.insert(row->RewardCount);
    for (const DREventSignin* row : tables.Rows<DREventSignin>())
        if (row->RewardType == TaskRewardType::kSkin) prizes.insert(row->RewardCount);
    for (const DRBall* ball : tables.Rows<DRBall>()) {
        // Merge balls, priced skins and lottery skins need no entry among the prizes.
        if (ball->Id < kFirstSkinId || HasPrice(*ball) || ball->TypeMark == BallTypeMark::kLottery) continue;
        tables.Require(prizes.contains(ball->Id), ball, "nothing gives this skin");
    }
}

// A form that exists but has no row by HasFormRow gives false, so a table row with its id is
// rejected like an unknown one.
bool IsFormWithRow(int id) {
    return std::ranges::any_of(kUIFormIds,
                               [id](UIFormId form) { return HasFormRow(form) && static_cast<int>(form) == id; });
}

// The table and UIFormId list the same forms.
void CheckForms(TableSet& tables) {
    const std::set<std::string, std::less<>> groups(std::begin(kUIGroupNames), std::end(kUIGroupNames));
    for (const DRUIForm* row : tables.Rows<DRUIForm>()) {
        tables.Require(groups.contains(row->UIGroupName), row,
                       fmt::format("UIGroupName must be one of {}", fmt::join(kUIGroupNames, ", ")));
        tables.Require(IsFormWithRow(row->Id), row, "the id must be that of a form in UIFormId");
    }
    // The other direction: the loop above finds rows without a form, this one forms without a row.
    for (UIFormId form : kUIFormIds) {
        if (!HasFormRow(form)) continue;
        tables.Require<DRUIForm>(tables.Get<DRUIForm>().HasDataRow(static_cast<int>(form)),
                                 fmt::format("UIFormId {} has no row", ToString(form)));
    }
}

void CheckSounds(TableSet& tables) {
    for (const DRUISound* row : tables.Rows<DRUISound>())
        tables.Require(Within(row->Volume, 0, 1), row, "Volume must be 0 to 1");
    // CheckBalls asks for a sound row for each ball and this asks for a ball for each sound row,
    // so together they hold both tables to the same ids.
    for (const DRBallSound* row : tables.Rows<DRBallSound>())
        tables.Require(tables.Get<DRBall>().HasDataRow(row->Id), row, "the id must be that of a ball");
}

// The rows that the code asks for by number. The game does without these, but not without those that the row
// classes declare needed, which it also checks as it loads.
void CheckNamedRows(TableSet& tables) {
    RequireIds<DRSkillInfo>(tables, kSpeedUpSkill, kSpeedUpSkill);
    RequireIds<DRAdDesInfo>(tables, 1, kAdPlaces);
    RequireIds<DRMusic>(tables, static_cast<int>(kFirstMusicId), static_cast<int>(kLastMusicId));
    // These ids are asked for one at a time because the list need not be a run without gaps. The
    // cell sounds below are taken as a run, from one cell up to kMostCells.
    for (UISoundId sound : kUISoundIds) RequireIds<DRUISound>(tables, static_cast<int>(sound), static_cast<int>(sound));
    RequireIds<DRUISound>(tables, static_cast<int>(CellSound(1)),
                          static_cast<int>(CellSound(GridDataList::kMostCells)));
    for (const char* name : DataTableExtension::kTableNames) {
        // An empty text means that no needed row is missing; otherwise the text itself is the
        // message.
        const std::string missing = tables.Get(name).MissingRow();
        tables.Require(name, missing.empty(), missing);
    }
}

}  // namespace

void CheckTableRules(TableSet& tables) {
    // The list holds plain function pointers of one type, so a new check must take just a
    // TableSet& and runs only once it is named here.
    for (auto check :
         {CheckBalls, CheckBallShop, CheckDrops, CheckLevels, CheckBricks, CheckHardMode, CheckSkinColors, CheckCards,
          CheckPlayerLevels, CheckGashapon, CheckWeightedPools, CheckDailyTasks, CheckAchievements, CheckSignin,
          CheckFestival, CheckSkinSources, CheckForms, CheckSounds, CheckNamedRows})
        check(tables);
}

}  // namespace Tarvok
