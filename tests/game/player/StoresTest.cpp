/*
 * Checks how the player's stores are written, read back, converted from older saves and repaired.
 * Many tests put raw text into Preferences first and then touch a store, because a store reads its
 * document when it is first used; the reverse order would test the defaults. Changes are checked
 * after a Restart, which drops what is in memory, or directly as saved JSON through Saved. Errors
 * expected from damaged documents must be taken, since the fixture fails on those left over.
 */
#include <cmath>

#include "engine/scene/Scene.h"
#include "game/player/AllUserData.h"
#include "game/player/FestivalEventData.h"
#include "game/player/FilesDataManager.h"
#include "game/player/GamePlayerData.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerTest.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

using namespace testing;
using StoresTest = PlayerTest;

// Gives the document as text, past the store's own instance, so that the stored form itself can be
// compared.
std::string Saved(std::string_view key) {
    return Preferences().GetString(key);
}

// Lists the ball of each cell in board order, with -1 for an empty cell.
std::vector<int> Board() {
    std::vector<int> balls;
    for (const GridData& cell : GridDataList::Instance().Cells()) balls.push_back(cell.BallId);
    return balls;
}

TEST_F(StoresTest, AFirstRunSavesTheStartingState) {
    // Using the player for the first time is enough to write the starting state; no Save is
    // called.
    Player();
    // The whole text is compared because its names, spelling included, are the save format: a
    // renamed member would no longer be found in existing saves.
    EXPECT_EQ(Saved("UsetData"),
              R"({"m_id":0,"userId":"","mOpenId":"","mName":"","mGender":"","mIconUrl":"","m_totalGold":0.0,)"
              R"("m_gold":50000.0,"m_diamond":0,"m_level":0,"m_ballLevel":1,"m_experience":0,"m_gameLevel":1,)"
              R"("m_hardGameLevel":1,"m_currentBallId":0,"m_BestScore":0,"m_CurScore":0,"m_BestEScore":0,)"
              R"("m_CurEScore":0,"m_BestHScore":0,"m_CurHScore":0,"m_ExtraBallSkin":[0],"mResurgenceCount":0})");
    // A price of -1 stands for one not worked out yet, as no shop table is loaded here.
    EXPECT_EQ(Saved("BallDataList"),
              R"({"m_bId":0,"mDataType":0,"m_list":[{"m_id":0,"m_buyGoldCount":0,"m_buyDiamondCount":0,)"
              R"("m_buyGoldPrice":-1.0,"m_buyDiamondPrice":-1,"m_adCount":0}]})");
    EXPECT_EQ(Saved("CardDataList"), R"({"mDataType":0,"m_list":[{"m_TypdId":1,"m_Level":1},)"
                                     R"({"m_TypdId":2,"m_Level":1},{"m_TypdId":3,"m_Level":1}]})");
    // A new board has four cells with ball 0 in the first.
    EXPECT_EQ(Saved("GridDataList"), R"({"m_bId":0,"mDataType":0,"m_list":[{"m_id":1,"m_ballId":0},)"
                                     R"({"m_id":2,"m_ballId":-1},{"m_id":3,"m_ballId":-1},{"m_id":4,"m_ballId":-1}]})");
    EXPECT_THAT(Saved("GMDictionaryData"),
                AllOf(StartsWith(R"({"m_bId":0,"m_list":[{"m_id":1,"m_key":"Skill_101","m_value":"1"},)"
                                 R"({"m_id":2,"m_key":"Skill_102","m_value":"1"},)"),
                      HasSubstr(R"({"m_id":11,"m_key":"BallShopTimeStamp","m_value":""},)"
                                R"({"m_id":12,"m_key":"play.resurgence","m_value":"2"},)"
                                R"({"m_id":13,"m_key":"QuickBuyCount","m_value":"0"})")));
    EXPECT_EQ(Preferences().GetInt("UpdateReward"), 1);
    EXPECT_FALSE(DataAccessManager::CheckDataVersion(2));
}

TEST_F(StoresTest, AnOldSaveConvertsOnce) {
    // The keys are written as the old save spelled them, with the trailing blank in two of them.
    // Floats stand where whole numbers are expected, to fix how each is converted.
    const std::map<std::string, KeyValueStore::Value> oldSave = {{"CurCoin", 1234.5f},
                                                                 {"CurDiamonds", 29.99f},
                                                                 {"CurLevel", 7},
                                                                 {"BestScore", 880.9f},
                                                                 {"CurScore", 12.0f},
                                                                 {"UsedBallId", 1},
                                                                 {"UnLockBallId", "0|2|1"},
                                                                 {"BallBuyStates2", 7},
                                                                 {"ShopItemGrade2", 4},
                                                                 {"UsedGirdNums", "0|1|2|3|4|5"},
                                                                 {"OwnBallGirdId", "3|1\n4|5"},
                                                                 {"OwnBallId", "3|7\n4|2"},
                                                                 {"BallGoldBuff ", 1.5f},
                                                                 {"BallSpeedBuff ", 0.25f},
                                                                 {"IsBgm", 1},
                                                                 {"BallShopTimeStamp", "99"},
                                                                 {"CurContiuneItems", 5.7f},
                                                                 {"QuickBuyTimes", 9}};
    for (const auto& [key, value] : oldSave) Preferences().Set(key, value);
    Player();
    // The second run must find the converted documents and not convert again, although some of the
    // old keys are still there.
    Restart();

    const GMUserData& record = Player().UserData();
    // Diamonds are rounded, so 29.99 gives 30, while scores are cut, so 880.9 gives 880. The level
    // counts one higher than before: 7 becomes 8.
    EXPECT_THAT(std::tie(record.Gold, record.Diamond, record.GameLevel, record.m_BestScore, record.m_CurScore),
                FieldsAre(1234.5, 30, 8, 880, 12));
    // The highest unlocked ball is 2, wherever it stands in '0|2|1', and the ball level is one
    // more. The player's level is set to match.
    EXPECT_THAT(std::tie(record.CurrentBallId, record.BallLevel, record.Level), FieldsAre(1, 3, 3));
    EXPECT_THAT(record.ExtraBallSkin, ElementsAre(0));
    EXPECT_EQ(BallDataList::Instance().GetCount(2, BuyType::Gold), 3);
    EXPECT_EQ(BallDataList::Instance().GetCount(2, BuyType::Diamond), 3);
    EXPECT_EQ(CardDataList::Instance().GetLevel(2), 4);
    // UsedGirdNums names six cells. OwnBallGirdId puts entry 3 in cell 1 and entry 4 in cell 5,
    // counted from 0, and OwnBallId says that entry 3 is ball 7 and entry 4 ball 2.
    EXPECT_THAT(Board(), ElementsAre(-1, 7, -1, -1, -1, 2));
    // The old speed buff was an addition, so 0.25 becomes 1.25, while the gold buff of 1.5 is
    // taken as it was. The 5.7 resurgences are cut to 5.
    const std::map<std::string, std::string> values = {{"Skill_101", "1.5"},     {"Skill_102", "1.25"},
                                                       {"IsBgm", "1"},           {"BallShopTimeStamp", "99"},
                                                       {"play.resurgence", "5"}, {"QuickBuyCount", "9"}};
    for (const auto& [key, value] : values) EXPECT_EQ(GMDictionaryData::Instance().GetValue(key, "none"), value);

    std::vector<std::string> keptKeys;
    for (const auto& [key, value] : oldSave)
        if (Preferences().HasKey(key)) keptKeys.push_back(key);
    // Conversion removes the old keys except these five.
    EXPECT_THAT(keptKeys, UnorderedElementsAre("BallGoldBuff ", "BallSpeedBuff ", "BallBuyStates2", "ShopItemGrade2",
                                               "UsedGirdNums"));
}

TEST_F(StoresTest, MalformedEntriesOfAnOldSaveAreSkipped) {
    Preferences().SetString("UnLockBallId", "");
    // Of these lines just '1|2' is usable: the others have no number, no second part, or a cell
    // outside the board of four.
    Preferences().SetString("OwnBallGirdId", "x|1\n5\n1|2\n2|-4\n3|99");
    // '1|x' is passed over without using up entry 1, so the following '1|6' still gives it ball 6,
    // which lands in cell 2.
    Preferences().SetString("OwnBallId", "1|x\n1|6\n2|2\n");
    // An infinite amount must not reach the record, where no later sum could bring it back to a
    // finite one.
    Preferences().SetFloat("CurCoin", INFINITY);
    EXPECT_EQ(Player().UserData().BallLevel, 1);
    EXPECT_TRUE(std::isfinite(Player().UserData().Gold));
    EXPECT_THAT(Board(), ElementsAre(-1, -1, 6, -1));
}

TEST_F(StoresTest, AnOldSaveBeyondTheTablesIsBroughtWithinThem) {
    AddTable<DRPlayerLevelupInfo>({"|1|10|0|0", "|2|20|0|0", "|3|30|0|0"});
    Preferences().SetString("UnLockBallId", "0|99");
    // Ball 99 would give a level beyond the balls there are, so the ball level stops at
    // kMergeBallCount and the player's level at 3, the last row of the table.
    Player().MendUserData();
    EXPECT_THAT(std::tie(Player().UserData().BallLevel, Player().UserData().Level), FieldsAre(kMergeBallCount, 3));
}

TEST_F(StoresTest, EveryStoreSurvivesARestart) {
    Player().AddGold(1e30);
    // This score does not fit into 32 bits, so it also shows that scores are kept wider.
    Player().SetCurScore(5'000'000'000, GameMode::Hard);
    GMDictionaryData::Instance().SetList("cacheBall", {"3", "5"});
    BallDataList::Instance().AddAdCount(100);
    CardDataList::Instance().SetBuyCard(2, 1);
    GridDataList::Instance().AddData({.BallId = 9}, true);
    TaskData::Instance().DailyOf(3).got = true;
    TaskData::Instance().AchieveOf(4).count = 8;
    GashaponData::Instance().count = 2;
    FestivalEventData::Instance().GetDaily(6)->AdSign = 1;
    SkinRetroData::Instance().GashaFailTimes = 4;
    PieceData::Instance().LotteryPieces() = 11;
    PieceData::Instance().GetUniquePieceList(2)->push_back(7);
    // No Save is called here for the fields assigned directly above, such as GashaFailTimes. The
    // component joins the scene before the run ends, and those values have to be found again after
    // it.
    Node::Create("Game")->AddComponent<GamePlayerData>();
    Restart();

    EXPECT_EQ(Player().UserData().Gold, 1e30);
    EXPECT_EQ(Player().GetCurScore(GameMode::Hard), 5'000'000'000);
    EXPECT_EQ(GMDictionaryData::Instance().GetValue("cacheBall", ""), "3,5");
    EXPECT_EQ(BallDataList::Instance().GetAdCount(100), 1);
    EXPECT_EQ(CardDataList::Instance().GetLevel(2), 2);
    // The new ball gets a fifth cell behind the four of the starting board, though three of those
    // are empty.
    EXPECT_THAT(Board(), ElementsAre(0, -1, -1, -1, 9));
    EXPECT_EQ(ToJson(TaskData::Instance()),
              R"({"signTimestamp":0,"signProgress":0,"dailyDateTime":0,"dailys":[{"id":3,"count":0,"got":true}],)"
              R"("achieves":[{"id":4,"count":8,"achieveTimestamp":0,"gotTimestamp":0}]})");
    EXPECT_EQ(ToJson(GashaponData::Instance()), R"({"timestamp":0,"count":2,"diamondTimestamp":0})");
    // Just the beginning and the last daily entry are compared, so what stands between them is
    // left open.
    EXPECT_THAT(ToJson(FestivalEventData::Instance()),
                AllOf(StartsWith(R"({"GetGasha":0,"CanGasha":0,"FirstShow":true,"DayIndex":-1,"EventState":-1,)"
                                 R"("m_timestamp":0,"m_dailies":[)"),
                      EndsWith(R"({"DayIndex":6,"SingIn":false,"AdSign":1}],"m_tasks":[],"GashaTimeStamp":0})")));
    EXPECT_EQ(ToJson(SkinRetroData::Instance()),
              R"({"FirstShow":true,"EventState":-1,"TempPiece":0,"GashaFailTimes":4,"m_timestamp":0})");
    EXPECT_THAT(Saved("Piece"), StartsWith(R"({"VersionID":"Event2019111","SerializationList":[)"
                                           R"({"DataList":[11],"ID":0,"Key":"CommonPieceList"},)"));
    EXPECT_EQ(PieceData::Instance().LotteryPieces(), 11);
    EXPECT_THAT(*PieceData::Instance().GetUniquePieceList(2), ElementsAre(7));
}

TEST_F(StoresTest, AnUnreadableDocumentIsKeptAsideAndReplacedByDefaults) {
    // One document is an array, one breaks off halfway and one is a bare string, so none can be
    // read as an object.
    const std::map<std::string, std::string> damaged = {
        {"UsetData", R"(["m_gold",5])"}, {"GridDataList", R"({"m_list":[{"m_id":1,)"}, {"Task", R"("signProgress")"}};
    for (const auto& [key, text] : damaged) Preferences().SetString(key, text);
    // With the version already set, the run neither converts an old save nor hands out the
    // starting state, so the bare defaults show: gold is 0 and not 50000, and the first cell is
    // empty.
    Preferences().SetInt("DataVersion", 2);

    EXPECT_EQ(Player().UserData().Gold, 0);
    EXPECT_THAT(Board(), ElementsAre(-1, -1, -1, -1));
    EXPECT_EQ(TaskData::Instance().signProgress, 0);
    // The damaged text has to be copied aside before defaults take its place, or the player's data
    // would be lost for good.
    for (const auto& [key, text] : damaged) EXPECT_EQ(Saved(key + ".unreadable"), text);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'UsetData'"), HasSubstr("'GridDataList'"), HasSubstr("'Task'")));
}

TEST_F(StoresTest, AMemberOfTheWrongKindCostsOnlyThatMember) {
    const std::map<std::string, std::string> damaged = {
        {"UsetData", R"({"m_gold":5,"m_diamond":9,"m_level":"high","m_ballLevel":3,"m_ExtraBallSkin":[0,true,2]})"},
        {"GridDataList", R"({"m_list":[{"m_id":1,"m_ballId":2},{"m_id":2,"m_ballId":"x"},{"m_id":3,"m_ballId":4},)"
                         R"("cell",{"m_id":5,"m_ballId":6}]})"},
        {"Task", R"({"signProgress":3,"dailys":7,"achieves":[{"id":"2","count":4}]})"},
        {"GMDictionaryData", R"({"m_list":[{"m_key":"a","m_value":5},{"m_key":"b","m_value":"3"}]})"}};
    for (const auto& [key, text] : damaged) Preferences().SetString(key, text);
    Preferences().SetInt("DataVersion", 2);

    const GMUserData& record = Player().UserData();
    EXPECT_THAT(std::tie(record.Gold, record.Diamond, record.Level, record.BallLevel), FieldsAre(5, 9, 0, 3));
    // The bad element becomes 0 and keeps its place, so the 2 after it stays third.
    EXPECT_THAT(record.ExtraBallSkin, ElementsAre(0, 0, 2));
    // The bad ball id leaves cell 2 empty. The entry 'cell', which is no object, becomes an empty
    // cell with default members, and its id puts it ahead of cell 1 once the board is ordered by
    // id.
    EXPECT_THAT(Board(), ElementsAre(-1, 2, -1, 4, 6));
    EXPECT_EQ(TaskData::Instance().signProgress, 3);
    EXPECT_THAT(TaskData::Instance().achieves, ElementsAre(FieldsAre(0, 4, 0, 0)));
    // The key itself was readable, so it exists with an empty value and the fallback 'none' is not
    // used.
    EXPECT_EQ(GMDictionaryData::Instance().GetValue("a", "none"), "");
    EXPECT_EQ(GMDictionaryData::Instance().GetInt("b", 0), 3);
    for (const auto& [key, text] : damaged) EXPECT_EQ(Saved(key + ".unreadable"), text);
    // Each document gives one error that lists its bad members by path, with positions counted
    // from 0. The order of the errors is left open, as one store may be loaded while another is in
    // use.
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(AllOf(HasSubstr("'UsetData'"), HasSubstr("m_level, m_ExtraBallSkin[1]")),
                                     AllOf(HasSubstr("'GridDataList'"), HasSubstr("m_list[1].m_ballId, m_list[3]")),
                                     AllOf(HasSubstr("'Task'"), HasSubstr("dailys, achieves[0].id")),
                                     AllOf(HasSubstr("'GMDictionaryData'"), HasSubstr("m_list[0].m_value"))));

    // What was read is saved in its place, so that the next run reads the same with nothing to say, and the document as
    // it was stays aside.
    Restart();
    EXPECT_EQ(Player().UserData().Gold, 5);
    EXPECT_THAT(Board(), ElementsAre(-1, 2, -1, 4, 6));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    for (const auto& [key, text] : damaged) EXPECT_EQ(Saved(key + ".unreadable"), text);
}

TEST_F(StoresTest, DocumentsThatCouldNotBePlayedAreMendedAndKeepTheRest) {
    Preferences().SetInt("DataVersion", 2);
    Preferences().SetString("UsetData",
                            R"({"m_gold":7,"m_diamond":-3,"m_ballLevel":900,"m_gameLevel":0,"m_currentBallId":-9})");
    Preferences().SetString("GridDataList", R"({"m_list":[{"m_id":9,"m_ballId":2},{"m_id":1,"m_ballId":5}]})");

    // These documents read without an error, so it takes this call to bring the values into range.
    // An error logged on the way would fail the test at its end.
    Player().MendUserData();
    const GMUserData& record = Player().UserData();
    // Values below the range go to its lowest and 900 to the highest ball level, while the valid
    // gold of 7 is not touched.
    EXPECT_THAT(std::tie(record.Gold, record.Diamond, record.BallLevel, record.GameLevel, record.CurrentBallId),
                FieldsAre(7, 0, kMergeBallCount, 1, 0));
    // The cells are put in order of their ids, 1 before 9, filled up with empty ones to four and
    // numbered afresh, so that the cell with id 9 is now found under 2.
    EXPECT_THAT(Board(), ElementsAre(5, 2, -1, -1));
    EXPECT_EQ(GridDataList::Instance().GetGridData(2)->BallId, 2);
}

TEST_F(StoresTest, OfARepeatedKeyOrIdTheFirstHolds) {
    Preferences().SetString(
        "GMDictionaryData",
        R"({"m_list":[{"m_key":"a","m_value":"1"},{"m_key":"a","m_value":"2"},{"m_key":"b","m_value":"3"}]})");
    Preferences().SetString("CardDataList", R"({"m_list":[{"m_TypdId":1,"m_Level":5},{"m_TypdId":1,"m_Level":9}]})");
    EXPECT_EQ(GMDictionaryData::Instance().GetInt("a", 0), 1);
    EXPECT_EQ(GMDictionaryData::Instance().GetInt("b", 0), 3);
    EXPECT_EQ(CardDataList::Instance().GetLevel(1), 5);
    // The second card with the same id is dropped and not kept as a hidden duplicate.
    EXPECT_EQ(CardDataList::Instance().GetCount(), 1);
}

TEST_F(StoresTest, NamedValuesKeepTheirFirstDefaultAndReadNonsenseAsTheDefault) {
    GMDictionaryData& values = GMDictionaryData::Instance();
    // Reading a name that does not exist stores the fallback under it, so the 7 offered next is
    // ignored and adding 3 gives 8.
    EXPECT_EQ(values.GetInt("count", 5), 5);
    EXPECT_EQ(values.GetInt("count", 7), 5);
    values.SetAddValue("count", 3);
    values.SetValue("third", 1.0f / 3);
    EXPECT_EQ(Saved("GMDictionaryData"), R"({"m_bId":0,"m_list":[{"m_id":1,"m_key":"count","m_value":"8"},)"
                                         R"({"m_id":2,"m_key":"third","m_value":"0.3333333"}]})");
    // Not being a number is one reason to use the fallback; being too large is another, as 1e99
    // fits neither an int nor a float.
    for (const char* nonsense : {"", "many", "nan", "1e99"}) {
        values.SetValue("count", nonsense);
        // The same text goes under a plain key as well, because DataAccessManager reads it without
        // the dictionary.
        DataAccessManager::SaveData("plain", nonsense);
        EXPECT_EQ(values.GetInt("count", 4), 4) << nonsense;
        EXPECT_EQ(values.GetFloat("count", 1.5f), 1.5f) << nonsense;
        EXPECT_EQ(DataAccessManager::GetData("plain", 2.5f), 2.5f) << nonsense;
    }
}

TEST_F(StoresTest, PricesFollowOneCountAndEachPurchaseRefreshesItsOwn) {
    BallDataList& balls = BallDataList::Instance();
    const auto prices = [&] {
        return std::pair(balls.GetBallPrice(0, BuyType::Gold), balls.GetBallPrice(0, BuyType::Diamond));
    };
    // No row exists for the ball yet. This -1 must not be kept as its price, since the table
    // arrives next.
    EXPECT_THAT(prices(), Pair(-1, -1));
    AddTable<DRBallShop>({"|0|1|1|100|1.5|1|0|0|10|0.5|1"});
    EXPECT_THAT(prices(), Pair(100, 10));
    // The first purchase brings the count to 1 and gold to 100 × 1.5 = 150. The diamond price
    // stays at 10, as a purchase works out again just the price it was paid in.
    balls.SetBuyCount(0, BuyType::Gold);
    EXPECT_THAT(prices(), Pair(150, 10));
    balls.SetBuyCount(0, BuyType::Diamond);
    // Both kinds share the count, now 2, so diamonds go from 10 straight to 10 × 1.5 × 1.5 = 22.5,
    // cut to 22.
    EXPECT_THAT(prices(), Pair(150, 22));
    balls.SetBuyCount(0, BuyType::Gold);
    // The third purchase is the second in gold, yet the price is 100 × 1.5 to the third power,
    // since the diamond purchase counted too.
    EXPECT_THAT(prices(), Pair(337.5, 22));

    // Passing a count leaves the prices alone; the next purchase of each kind works them out from
    // it.
    balls.SetBuyCount(0, BuyType::Gold, INT32_MAX);
    EXPECT_THAT(prices(), Pair(337.5, 22));
    balls.SetBuyCount(0, BuyType::Gold);
    balls.SetBuyCount(0, BuyType::Diamond);
    // With such a count the growth exceeds what either type can hold, and each price stops at its
    // largest value instead of overflowing.
    EXPECT_THAT(prices(), Pair(DBL_MAX, static_cast<double>(INT64_MAX)));
}

TEST_F(StoresTest, ADiamondPriceBelowZeroIsPricedAgain) {
    AddTable<DRBallShop>({"|0|1|1|100|1.5|1|0|0|10|0.5|1"});
    // The saved gold price is valid and the diamond price is not. A price below zero counts as not
    // worked out, so it comes from the table again: 10 at a count of 0.
    BallDataList::Instance().CopyData(
        FromJson<BallDataList>(R"({"m_list":[{"m_id":0,"m_buyGoldPrice":500,"m_buyDiamondPrice":-1000}]})"));
    EXPECT_EQ(BallDataList::Instance().GetBallPrice(0, BuyType::Diamond), 10);
}

TEST_F(StoresTest, OnlyTheCardOnOfferRaisesItsLevel) {
    CardDataList& cards = CardDataList::Instance();
    EXPECT_TRUE(cards.SetBuyCard(2, 1));
    // The first purchase moved card 2 to level 2, so the same offer for level 1 no longer matches
    // and a repeated call cannot raise it twice.
    EXPECT_FALSE(cards.SetBuyCard(2, 1));
    EXPECT_EQ(cards.GetLevel(2), 2);
    EXPECT_EQ(cards.GetLevel(1), 1);
}

TEST_F(StoresTest, SavedPiecesAreBroughtToThePresentLayout) {
    struct Case {
        const char* version;
        const char* lotteryList;
        int lotteryPieces;
        size_t uncovered;
    };
    // Under the present version an overlong lottery list keeps its first number, an empty one is
    // filled with 0 and the unique pieces stay. Under another version the unique pieces are
    // dropped, and the lottery list counts only if it has exactly one number.
    for (const Case& test : {Case{"Event2019111", "4,5,6", 4, 1}, Case{"Event2019111", "", 0, 1},
                             Case{"Older", "4", 4, 0}, Case{"Older", "4,5", 0, 0}}) {
        SCOPED_TRACE(std::string(test.version) + test.lotteryList);
        // Without the reset, Instance would go on with the pieces of the previous case and not
        // read the text written next.
        PieceData::Reset();
        Preferences().SetString("Piece", std::string(R"({"VersionID":")") + test.version +
                                             R"(","SerializationList":[{"DataList":[)" + test.lotteryList +
                                             R"(],"ID":0,"Key":"CommonPieceList"},)"
                                             R"({"DataList":[9],"ID":1,"Key":"UniquePieceList"}]})");
        PieceData& pieces = PieceData::Instance();
        // The saved list holds no entry for this puzzle, so it is made up with three zeros.
        EXPECT_THAT(*pieces.GetCommonPieceList(1), ElementsAre(0, 0, 0));
        EXPECT_THAT(*pieces.GetCommonPieceList(0), ElementsAre(test.lotteryPieces));
        EXPECT_THAT(*pieces.GetUniquePieceList(1), SizeIs(test.uncovered));
        EXPECT_EQ(pieces.GetCommonPieceList(2), nullptr);
        // kPuzzleCount is one past the last puzzle, and an index outside gives a null pointer, not
        // an empty list.
        EXPECT_EQ(pieces.GetUniquePieceList(PieceData::kPuzzleCount), nullptr);
    }
    // Four rounds of Reset and Instance must leave one registered store, not one for each round.
    EXPECT_THAT(DataManager::Instance().datas, SizeIs(1));
}

TEST_F(StoresTest, TextFilesGrowLineByLine) {
    // Both forms of the call reach the same file in the home folder, and the second adds a line
    // where it might have overwritten the first.
    FilesDataManager::CreateFile("notes.txt", "first");
    FilesDataManager::CreateFile(Home(), "notes.txt", "second");
    EXPECT_THAT(FilesDataManager::LoadFile(Home(), "notes.txt"), Optional(ElementsAre("first", "second")));
    FilesDataManager::DeleteFile(Home(), "notes.txt");
    // A file that is not there gives no value at all, which a caller can tell from an empty file.
    EXPECT_EQ(FilesDataManager::LoadFile(Home(), "notes.txt"), std::nullopt);
}

}  // namespace
}  // namespace Tarvok
