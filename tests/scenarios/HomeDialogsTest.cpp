/*
 * Plays the dialogs over the home board as a player would, by tapping their buttons, and checks
 * what they pay, show and keep. The usual course is to set a known balance, open a dialog directly
 * or through play, await it, choose a button and compare the record with the counters and the coin
 * fly-ins. An empty board keeps income out of the sums. Other tests kill or restart the game, swap
 * its save folder, or let a download or a late advertisement arrive at an awkward moment, to show
 * that rewards are neither lost nor paid twice.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <memory>
#include <set>

#include "desktop/server/LocalServer.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/platform/Window.h"
#include "framework/EventComponent.h"
#include "framework/SettingComponent.h"
#include "game/common/MathUtils.h"
#include "game/merge/FlyEvents.h"
#include "game/merge/PrizeInfo.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/online/TimeUtils.h"
#include "game/player/AllUserData.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UIFormId.h"
#include "game/shell/rows/EconomyRows.h"
#include "support/BoardTest.h"
#include "support/Dimming.h"
#include "support/LateClock.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class HomeDialogsTest : public BoardTest {
protected:
    static PlayerService& Player() { return PlayerService::Instance(); }
    static double Gold() { return Player().UserData().Gold; }
    static int64_t Diamonds() { return Player().UserData().Diamond; }
    // Goes through AddDiamond with the difference, which is negative when the balance has to fall.
    static void SetDiamonds(int64_t diamonds) { Player().AddDiamond(diamonds - Diamonds()); }

    // Nothing earns, so gold changes only by what a dialog pays.
    void StartEmpty(int ballLevel = 3) { StartWith({kEmpty, kEmpty, kEmpty, kEmpty}, ballLevel); }

    // The 30 frames after the opening let the dialog come in before the picture is taken.
    void Await(UIFormId form, std::string_view picture) {
        AwaitOpen(form);
        Step(30);
        Shot(picture);
    }

    void Choose(std::string_view button, UIFormId form) {
        Tap(button);
        AwaitClosed(form);
    }

    // The counts of the coin fly-ins from now on.
    const std::vector<int>& WatchCoins() {
        // The list is handed out by reference and only grows. A test that runs several cases
        // therefore remembers its length before each case and compares just the part that came
        // after.
        GameEntry::Event().Subscribe<FlyCoinEventArgs>(
            &Drive(), [this](const FlyCoinEventArgs& args) { m_coins.push_back(args.Count); });
        return m_coins;
    }

    // At that level, with nothing in the bank.
    static void StartAgainAt(int level) {
        SetDiamonds(0);
        Player().AddGold(-Gold());
        // The level is written straight into the record, past the usual way of gaining one, so the
        // info is asked for again with true before LevelUp reads it without.
        Player().UserData().Level = level;
        Player().GetLevelupInfo(true);
    }
    // As the merge that fills the bar does.
    static void LevelUp() { Player().AddExperience(Player().GetLevelupInfo()->TargerExp); }
    static std::string GoldCounter() { return Find("TopBar/GoldText").value().text.value(); }

    // The save folder as a kill after a frame that wrote it leaves it, and the record that the game held then.
    struct KilledSave {
        // Owned by the entry, so the copied files last as long as it does, also when the vector
        // moves its entries while growing.
        std::unique_ptr<TemporaryFolder> folder;
        GMUserData record;
    };
    // Compares the save files before and after the play and copies the home folder only if they
    // changed. The record is taken at the same moment, so that folder and record belong together.
    void KeepIfSaved(std::vector<KilledSave>& saves, const std::function<void()>& play) {
        const std::string before = SaveState();
        play();
        if (SaveState() == before) return;
        auto folder = std::make_unique<TemporaryFolder>();
        std::filesystem::copy(Home(), folder->Path(), std::filesystem::copy_options::recursive);
        saves.push_back({std::move(folder), Player().UserData()});
    }
    // The swap is handed to Reopen and not done beforehand, because a game that is still running
    // could write its own save over the copy.
    void RestartFrom(const KilledSave& save) {
        Reopen(0, [&] {
            std::filesystem::remove_all(Home());
            std::filesystem::copy(save.folder->Path(), Home(), std::filesystem::copy_options::recursive);
        });
        Start();
    }

    void CatchSaucer(std::string_view picture) {
        // A saucer comes in its own time, so up to 6000 frames are allowed for it. The tap follows
        // four seconds later, and the saucer has to be gone once its dialog is up.
        StepUntil([&] { return IsOpen(UIFormId::UFOEntity); }, 100 * 60);
        StepSeconds(4);
        Shot("saucer");
        Tap("UFO/Image");
        Await(UIFormId::UFOForm, picture);
        EXPECT_FALSE(IsOpen(UIFormId::UFOEntity));
    }
    // Catches saucers until one offers the income, and takes it for diamonds.
    void TakeTheSaucersIncome() {
        // Ten diamonds pay for one offer. Closing the others spends nothing, so the sum is set
        // once and still suffices when the income comes up.
        SetDiamonds(10);
        CatchSaucer("saucer-income");
        while (!Shows("金币收益5倍")) {
            Choose("OnCloseClick", UIFormId::UFOForm);
            CatchSaucer("saucer-income");
        }
        Choose("OnDiamondRewardClick", UIFormId::UFOForm);
    }

private:
    // The size and time of each file of the save.
    std::string SaveState() const {
        // A sorted set, because a directory is listed in no fixed order and unchanged files must
        // give the same text. A rewrite of equal size still shows through its time.
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(Home()))
            if (entry.is_regular_file() && entry.path().filename().string().starts_with("Save"))
                files.insert(fmt::format("{} {} {}", entry.path().filename().string(), entry.file_size(),
                                         entry.last_write_time().time_since_epoch().count()));
        return fmt::format("{}", fmt::join(files, "\n"));
    }

    std::vector<int> m_coins;
};

TEST_F(HomeDialogsTest, OfflineIncomeIsPaidOnceInEachOfItsThreeWays) {
    // 4 * 12 * 180 is 8640, so the three ways should pay 8640, 17,280 and 25,920.
    constexpr double kSixMinutes = 4 * 12 * 180;
    StartWith({0, 0, 0, 0});
    SetDiamonds(10);
    const std::pair<const char*, int> ways[] = {{"OnCloseClick", 1}, {"OnDiamondGetClick", 2}, {"OnVideoGetClick", 3}};
    for (const auto& [button, multiple] : ways) {
        // Five seconds over six minutes. At 8640 gold for 360 seconds they are worth 120, or 360
        // when tripled, which stays within the tolerance of 500.
        Drive().Away(6 * 60 + 5);
        Await(UIFormId::OfflineForm, "offline");
        const double before = Gold();
        // The point is looked up once and tapped twice, as a hasty player does. A second payment
        // would add at least 8640 gold and break the tolerance.
        const Vec2 point = FindPressPoint(button);
        Drive().TapAt(point);
        Drive().TapAt(point);
        AwaitClosed(UIFormId::OfflineForm);
        EXPECT_NEAR(Gold() - before, kSixMinutes * multiple, 500) << button;
    }
    // The ten diamonds are set once before the loop, so the doubled way has cost exactly ten and
    // the other two nothing.
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(HomeDialogsTest, AnOfferStaysOpenWithoutDiamondsOrAWatchedAdvertisement) {
    StartEmpty();
    // One short of the ten that each of these offers costs. Together with the cancelled
    // advertisement, neither way of paying can succeed, and only the close button may end the
    // dialog.
    SetDiamonds(9);
    Drive().SetAdOutcome(AdOutcome::Cancel);
    const std::tuple<UIFormId, const char*, const char*, const char*> offers[] = {
        {UIFormId::OfflineForm, "OnDiamondGetClick", "OnVideoGetClick", "OnCloseClick"},
        {UIFormId::UFOForm, "OnDiamondRewardClick", "OnVideoRewardClick", "OnCloseClick"},
        {UIFormId::IncomeSpeedDialog, "OnBuy", "OnVideo", "OnClose"},
    };
    for (const auto& [form, buy, watch, close] : offers) {
        Open(form);
        Tap(buy);
        StepUntil([] { return Shows("钻石不足"); });
        Tap(watch);
        StepSeconds(3);
        EXPECT_TRUE(IsOpen(form));
        Choose(close, form);
    }
    EXPECT_EQ(Diamonds(), 9);
}

TEST_F(HomeDialogsTest, AnAdvertisementThatEndsAfterThePlainChoiceEarnsNothing) {
    StartEmpty();
    SetDiamonds(0);
    // The advertisement does not end by itself, so the test decides when its reward message
    // arrives.
    Drive().SetAdOutcome(AdOutcome::Never);
    const PrizeInfo prize{.PrizeType = PrizeKind::Diamonds, .PrizeCount = 10, .AdGetDouble = true};
    Open(UIFormId::GetPrizeForm, prize);
    Tap("OnAdGet");
    Choose("OnGet", UIFormId::GetPrizeForm);
    Open(UIFormId::GetPrizeForm, prize);
    // The message belongs to the dialog that has already closed. The one now open shows the same
    // prize but has asked for no advertisement, so it must stay up, and the balance stays at the
    // 10 of the plain choice.
    Drive().Send("onVideoAdReward", "1#2#24");
    Step(2);
    EXPECT_EQ(Diamonds(), 10);

    // Now the open dialog has asked for an advertisement itself, and the same message counts: 10 +
    // 2 * 10 = 30.
    Tap("OnAdGet");
    Drive().Send("onVideoAdReward", "1#2#24");
    AwaitClosed(UIFormId::GetPrizeForm);
    EXPECT_EQ(Diamonds(), 30);
}

TEST_F(HomeDialogsTest, APrizeIsGrantedOnceAndDoubledByAnAdvertisement) {
    // The gold is counted from the start of the case: atOpening once the dialog is up, inAll after
    // it has closed. The finishes are the arguments that OnGetFinish received, in order, and the
    // flies are the coin counts.
    struct Case {
        bool fastGet;
        const char* button;
        double atOpening, inAll;
        std::vector<bool> finishes;
        std::vector<int> flies;
    };
    // With fastGet the plain 10 is paid at the opening, so an advertisement adds only another 10
    // and finishes a second time, now with true. Without it the doubled prize comes in one piece,
    // as a single fly-in of 20. Closing pays nothing and reports nothing.
    const Case cases[] = {
        {false, "OnGet", 0, 10, {false}, {10}}, {false, "OnAdGet", 0, 20, {true}, {20}},
        {true, "OnGet", 10, 10, {false}, {10}}, {true, "OnAdGet", 10, 20, {false, true}, {10}},
        {false, "OnClickClose", 0, 0, {}, {}},
    };
    StartEmpty();
    const std::vector<int>& coins = WatchCoins();
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.button << each.fastGet);
        const double before = Gold();
        const auto earlierFlies = std::ssize(coins);
        std::vector<bool> finishes;
        // The callback refers to a list that lives for this turn of the loop, so the dialog must
        // be closed before the turn ends, which Choose waits for.
        Open(UIFormId::GetPrizeForm, PrizeInfo{.PrizeCount = 10,
                                               .FastGet = each.fastGet,
                                               .AdGetDouble = true,
                                               .OnGetFinish = [&](bool byAd) { finishes.push_back(byAd); },
                                               .CloseButton = true});
        Await(UIFormId::GetPrizeForm, "prize-gold");
        EXPECT_EQ(Gold() - before, each.atOpening);
        Choose(each.button, UIFormId::GetPrizeForm);
        Step(2);
        EXPECT_EQ(Gold() - before, each.inAll);
        EXPECT_EQ(finishes, each.finishes);
        EXPECT_EQ(std::vector(coins.begin() + earlierFlies, coins.end()), each.flies);
    }
}

TEST_F(HomeDialogsTest, EveryKindOfPrizeIsShownAndGranted) {
    StartEmpty();
    const int revives = Player().GetResurgenceCount();
    // The braces give the kind, the id and the count in that order. For a boost the count is its
    // length in seconds: 90 becomes the headline with 90 seconds.
    const std::pair<PrizeInfo, const char*> prizes[] = {
        {{PrizeKind::ReviveProps, 0, 2}, "复活道具+2"},
        {{PrizeKind::Skin, 100}, "三花猫"},
        {{PrizeKind::ShownBall, 101}, "小柴犬"},
        {{PrizeKind::Boost, PrizeIds::kSpeedUp, 90}, "收益加速90秒"},
        {{PrizeKind::Boost, PrizeIds::kDoubleIncome, 60}, "收益加倍60秒"},
        {{PrizeKind::Physical, PrizeIds::kGiftCard}, "50元京东卡"},
        {{PrizeKind::Pieces, 0, 3}, "碎片+3"},
    };
    for (const auto& [prize, headline] : prizes) {
        Open(UIFormId::GetPrizeForm, prize);
        Await(UIFormId::GetPrizeForm, std::string("prize-") + headline);
        EXPECT_TRUE(Shows(headline));
        // None of these prizes sets AdGetDouble, so the button that doubles must be missing.
        EXPECT_FALSE(Find("OnAdGet"));
        Choose("OnGet", UIFormId::GetPrizeForm);
    }
    // The boost of 90 seconds runs down while the later prizes are shown, hence a lower bound and
    // not an exact value.
    EXPECT_GT(GMDictionaryData::Instance().GetInt(Constant::DataKey::Skill_102_Time, 0), 80);
    EXPECT_EQ(Player().GetBaseSkillProperty(SkillID::INCOME3), 2);

    // After a kill, only what had reached the save is left, so the checks below cover saving as
    // well as granting. The shown ball is a picture only: skin 101 must not be owned.
    KillAndReopen();
    Start();
    EXPECT_EQ(Player().GetResurgenceCount(), revives + 2);
    EXPECT_TRUE(Player().HasSkin(100));
    EXPECT_FALSE(Player().HasSkin(101));
    EXPECT_EQ(PieceData::Instance().LotteryPieces(), 3);
}

TEST_F(HomeDialogsTest, AListOfPrizesDoublesOnlyItsDiamondsAndOverfillsNoPuzzle) {
    StartEmpty();
    SetDiamonds(0);
    SynthesisHelper::Instance().CheckPopEventMultiPrize(
        {{.PrizeType = PrizeKind::Diamonds, .PrizeCount = 5, .AdGetDouble = true},
         {PrizeKind::Skin, 107},
         {PrizeKind::Pieces, 0, 40},
         {PrizeKind::ExchangePieces, 0, 2}});
    Await(UIFormId::GetMultiPrizeForm, "prizes");
    // Only the diamonds double, 2 * 5 = 10. The 40 pieces exceed the 3 * 12 = 36 that the puzzles
    // hold, so each stops at 12, and the two exchange pieces stay two.
    Choose("OnAdGet", UIFormId::GetMultiPrizeForm);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_TRUE(Player().HasSkin(107));
    EXPECT_THAT(*PieceData::Instance().GetCommonPieceList(PieceData::kPuzzlePieces), ElementsAre(12, 12, 12));
    EXPECT_EQ(PieceData::Instance().LotteryPieces(), 2);
}

TEST_F(HomeDialogsTest, HugeRewardsArePaidExactlyAndTheirFlyInSaturates) {
    StartEmpty();
    const std::vector<int>& coins = WatchCoins();
    // 1e10 gold a second for 1800 seconds is 1.8e13, shown as 18,000 billions. That is far above
    // INT32_MAX, the largest count that a fly-in can carry, so the fly-in stays at that limit
    // while the gold is paid in full.
    Player().SetCurrentGoldIncome(1e10);
    Open(UIFormId::GetPrizeForm, PrizeInfo{PrizeKind::Gold, PrizeIds::kIncomeGold, 1800});
    EXPECT_TRUE(Shows("金币1800秒收益") && Shows("18,000B"));
    Choose("OnGet", UIFormId::GetPrizeForm);
    EXPECT_EQ(Gold(), 1.8e13);

    SetDiamonds(0);
    Player().UserData().Level = 79;
    Player().AddExperience(Player().GetLevelupInfo(true)->TargerExp);
    Await(UIFormId::PlayerLevelupDialog, "level-up");
    Choose("OnVideo", UIFormId::PlayerLevelupDialog);
    Step(2);
    // The doubled reward of 7.4e19 is beyond a 64-bit integer. Plain equality of doubles works
    // here because the sum is formed in the order of the payments and so rounds alike.
    EXPECT_EQ(Gold(), 1.8e13 + 2 * 37e18);
    EXPECT_EQ(Diamonds(), 40);
    EXPECT_THAT(coins, ElementsAre(INT32_MAX, INT32_MAX));
}

TEST_F(HomeDialogsTest, ANewBallIsRevealedAndBecomesTheBallToPlayWith) {
    StartWith({2, 2, kEmpty, kEmpty});
    Drag(At(1), At(2));
    Await(UIFormId::GetBallLayer, "new-ball-merging");
    // The name must stay hidden while the balls are still merging; it is there 40 frames later.
    EXPECT_FALSE(Shows("沙滩球"));
    Step(40);
    Shot("new-ball");
    EXPECT_TRUE(Shows("沙滩球"));
    // The reveal alone changes nothing in play. The ball in use goes from 0 to 3 only when the new
    // one is received.
    EXPECT_EQ(Player().GetCurrentBallId(), 0);
    Choose("OnReceive", UIFormId::GetBallLayer);
    EXPECT_EQ(Player().GetCurrentBallId(), 3);
}

TEST_F(HomeDialogsTest, ALevelUpWaitsUnseenUnderTheNewBallOfTheSameMerge) {
    StartWith({2, 2, kEmpty, kEmpty});
    SetDiamonds(0);
    Player().UserData().Level = 2;
    // One point short of the target, so that the experience of the single merge below raises the
    // level in the same move that makes a new ball.
    Player().UserData().Experience = Player().GetLevelupInfo(true)->TargerExp - 1;
    DragBall(1, 2);
    ASSERT_TRUE(IsOpen(UIFormId::PlayerLevelupDialog));
    // Its panel would show through the veil of the new ball, whose reveal has none.
    Await(UIFormId::GetBallLayer, "new-ball-over-level-up");
    // The level-up dialog is open at this point, as asserted above, but its text must not be
    // visible until the new ball has been received.
    EXPECT_FALSE(Shows("升级啦"));
    Choose("OnReceive", UIFormId::GetBallLayer);
    Step(30);
    EXPECT_TRUE(Shows("升级啦"));
    Choose("OnTeceive", UIFormId::PlayerLevelupDialog);
    EXPECT_GT(Diamonds(), 0);
    EXPECT_EQ(Player().ShownDiamonds(), Diamonds());
}

// Levels 4 and 5 pay 30000 gold and 3 diamonds, and 47000 gold and 10 diamonds.
TEST_F(HomeDialogsTest, TwoLevelsGetADialogEachInTurnThatPaysWhatItShows) {
    struct Case {
        bool isSecondWhileTheFirstShows;
        const char* first;
        const char* second;
    };
    struct Row {
        int level;
        double gold;
        int64_t diamonds;
        const char* goldText;
    };
    // The multiples differ per level, so a mix-up shows in the sums. The cases pay 30,000 + 94,000
    // = 124,000 gold with 23 diamonds, 60,000 + 47,000 = 107,000 with 16, and 60,000 + 94,000 =
    // 154,000 with 26.
    const Case cases[] = {
        {false, "OnTeceive", "OnVideo"}, {true, "OnVideo", "OnTeceive"}, {false, "OnVideo", "OnVideo"}};
    const Row rows[] = {{4, 30000, 3, "30,000"}, {5, 47000, 10, "47,000"}};
    StartEmpty();
    const std::vector<int>& coins = WatchCoins();
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.isSecondWhileTheFirstShows << each.first << each.second);
        StartAgainAt(3);
        const auto earlierFlies = std::ssize(coins);
        LevelUp();
        // Without a frame in between, both levels are due before the first dialog opens. In the
        // other case the second level is reached while the first dialog is up.
        if (!each.isSecondWhileTheFirstShows) LevelUp();
        AwaitOpen(UIFormId::PlayerLevelupDialog);
        if (each.isSecondWhileTheFirstShows) LevelUp();

        double gold = 0;
        int64_t diamonds = 0;
        std::vector<int> flies;
        for (const auto& [row, button] : {std::pair{rows[0], each.first}, std::pair{rows[1], each.second}}) {
            Await(UIFormId::PlayerLevelupDialog, fmt::format("level-up-{}", row.level));
            // The level stands between two tags in the text, and matching the brackets too keeps 4
            // from being found inside a longer number.
            EXPECT_THAT(Find("CrossText")->text, testing::Optional(testing::HasSubstr(fmt::format(">{}<", row.level))));
            EXPECT_EQ(Find("Gold/GoldText")->text, std::string(row.goldText));
            EXPECT_EQ(Find("DiamondText")->text, std::to_string(row.diamonds));
            const int multiple = std::string_view(button) == "OnVideo" ? 2 : 1;
            Choose(button, UIFormId::PlayerLevelupDialog);
            gold += row.gold * multiple;
            diamonds += row.diamonds * multiple;
            flies.push_back(static_cast<int>(row.gold) * multiple);
            // Time for the coins to land. The counters may then hold only what has been taken so
            // far, although the second level's dialog may already be waiting with its own reward.
            StepSeconds(1.5);
            EXPECT_EQ(Player().ShownGold(), gold) << "the counters show what the dialogs paid";
            EXPECT_EQ(Player().ShownDiamonds(), diamonds);
        }
        EXPECT_FALSE(IsOpen(UIFormId::PlayerLevelupDialog));
        EXPECT_EQ(Player().UserData().Level, 5);
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(Diamonds(), diamonds);
        EXPECT_EQ(std::vector(coins.begin() + earlierFlies, coins.end()), flies);
    }
}

// Levels 4 and 5 pay 30000 gold and 3 diamonds, and 47000 gold and 10 diamonds.
TEST_F(HomeDialogsTest, ALevelsRewardIsKeptWhenTheGameEndsWhileItsDialogShows) {
    // Each level may have been paid once or doubled, and gold and diamonds must fit the same
    // choice. A record at level 5 passes with 30,000 + 2 * 47,000 = 124,000 gold only if it has 3
    // + 20 = 23 diamonds. The level, less 3, is the index into the three sums, so it has to lie
    // between 3 and 5.
    const auto isPaidFor = [](const GMUserData& record) {
        for (const int level4 : {1, 2})
            for (const int level5 : {1, 2}) {
                const double gold[] = {0, 30000.0 * level4, 30000.0 * level4 + 47000.0 * level5};
                const int64_t diamonds[] = {0, 3 * level4, 3 * level4 + 10 * level5};
                const auto reached = record.Level - 3;
                if (record.Gold == gold[reached] && record.Diamond == diamonds[reached]) return true;
            }
        return false;
    };
    StartEmpty();
    StartAgainAt(3);
    std::vector<KilledSave> saves;
    // Steps one frame at a time, so that each frame that writes a save leaves its own copy; a
    // longer step would keep only the last state.
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) KeepIfSaved(saves, [&] { Step(); });
    };
    LevelUp();
    play(1);
    LevelUp();
    play(90);
    EXPECT_EQ(Find("TopBar/DiamondText").value().text, "0") << "the counter waits for the reward to be taken";
    // The tap is watched as well, so that a save written during it is not missed.
    KeepIfSaved(saves, [&] { Drive().TapAt(FindPressPoint("OnVideo")); });
    play(120);
    ASSERT_TRUE(IsOpen(UIFormId::PlayerLevelupDialog));
    EXPECT_THAT(Find("CrossText")->text, testing::Optional(testing::HasSubstr(">5<")));
    // The loop below proves nothing for an empty list, so enough different saves have to be there
    // first.
    ASSERT_GE(saves.size(), 3);

    // A copy, because the record itself is replaced when the game opens again.
    const GMUserData shown = Player().UserData();
    Reopen();
    Start();
    EXPECT_EQ(Player().UserData().Gold, shown.Gold) << "the game closed with the dialog up";
    for (const KilledSave& save : saves) {
        RestartFrom(save);
        const GMUserData& record = Player().UserData();
        SCOPED_TRACE(testing::Message() << "level " << record.Level << ", " << record.Gold << " gold");
        EXPECT_EQ(record.Level, save.record.Level);
        EXPECT_TRUE(isPaidFor(record)) << record.Diamond << " diamonds";
        // The reward is already part of the record, so the restarted game must neither offer the
        // dialog again nor hold the gold back from the counter.
        StepSeconds(1);
        EXPECT_FALSE(IsOpen(UIFormId::PlayerLevelupDialog));
        EXPECT_EQ(Player().ShownGold(), record.Gold);
    }
}

// Level 10 pays 460000 gold and 20 diamonds. The account's copy, from another installation, is at level 9.
TEST_F(HomeDialogsTest, ADownloadThatReplacesTheRecordTakesBackTheLevelAndItsReward) {
    // The first lands in the frame in which the dialog opens.
    enum class Lands { WithTheLevel, WhileItsDialogShows, DuringItsAdvertisement };
    constexpr const char* kAccount = "account-wanderer";
    AllUserData copy;
    copy.mUserData = {.Gold = 5000, .Diamond = 7, .Level = 9};
    ServerState server;
    server.accounts.push_back(kAccount);
    server.uploads.push_back({kAccount, "other", JsonValue::Parse(ToJson(copy))});
    // The account and its copy are written into the server's state before the game starts, so that
    // the request made later finds them.
    WriteFile(Home() / LocalServer::kStateFile, ToJson(server));
    StartEmpty();
    const std::vector<int>& coins = WatchCoins();
    for (const Lands lands : {Lands::WithTheLevel, Lands::WhileItsDialogShows, Lands::DuringItsAdvertisement}) {
        SCOPED_TRACE(static_cast<int>(lands));
        // The download replaces the record, so the level, the empty bank and the account are set
        // up anew for each moment.
        StartAgainAt(9);
        Player().UserData().UserId = kAccount;
        Drive().SetAdOutcome(lands == Lands::DuringItsAdvertisement ? AdOutcome::Never : AdOutcome::Watch);
        const auto earlierFlies = std::ssize(coins);
        // The request goes out one frame ahead of the level-up, so that its answer meets the
        // opening dialog. In the other two cases it is sent once the dialog is up.
        if (lands == Lands::WithTheLevel) {
            Player().RequesFindUserData();
            Step();
        }
        LevelUp();
        if (lands != Lands::WithTheLevel) AwaitOpen(UIFormId::PlayerLevelupDialog);
        if (lands == Lands::DuringItsAdvertisement) Tap("OnVideo");
        if (lands != Lands::WithTheLevel) Player().RequesFindUserData();
        // The counter holds a reward back until it is taken. If the 460,000 were still held back
        // from the downloaded 5000, it would show -455,000, perhaps for a single frame, so each
        // frame is checked.
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            ASSERT_GE(Player().ShownGold(), 0) << frame;
            ASSERT_GE(Player().ShownDiamonds(), 0) << frame;
            ASSERT_FALSE(GoldCounter().starts_with("-")) << frame;
        }
        // The advertisement ends after its level has been taken back, so its message must pay
        // nothing. The same goes for the button of a dialog that is still open.
        if (lands == Lands::DuringItsAdvertisement) Drive().Send("onVideoAdReward", "1#2#17");
        if (IsOpen(UIFormId::PlayerLevelupDialog)) Tap("OnTeceive");
        StepSeconds(1.5);
        EXPECT_FALSE(IsOpen(UIFormId::PlayerLevelupDialog));
        EXPECT_EQ(Player().UserData().Level, 9);
        EXPECT_EQ(Gold(), 5000);
        EXPECT_EQ(Diamonds(), 7);
        EXPECT_EQ(Player().ShownGold(), 5000);
        EXPECT_EQ(Player().ShownDiamonds(), 7);
        EXPECT_EQ(GoldCounter(), "5,000");
        EXPECT_EQ(Find("TopBar/DiamondText")->text, "7");
        EXPECT_EQ(std::ssize(coins), earlierFlies) << "nothing flies in that is not paid";
    }
}

// A level's reward, and a prize of gold.
// Dialogs over dialogs dim the home screen as one does, while each comes in and goes out too.
TEST_F(HomeDialogsTest, DialogsOverOneAnotherDimTheScreenAsOneVeilDoes) {
    StartEmpty();
    StartAgainAt(3);
    Step(30);
    // The undimmed screen is the measure for all later pictures, so it is taken after 30 frames of
    // rest and before any dialog opens.
    const Screenshot home = Window::DrawScreenshot();
    const auto expectOneVeil = [&](const std::string& what) {
        EXPECT_NEAR(Dimming(home, Window::DrawScreenshot()), kVeilDimming, 0.03) << what;
    };
    // Measures before each step while the dialog goes out, as two veils that fade at odds would be
    // too dark or too light only in between. The wait is bounded by kPatienceFrames. Settings stay
    // open underneath, so one veil must remain at the end.
    const auto expectOneVeilUntilClosed = [&](UIFormId form, const std::string& what) {
        for (int frame = 0; IsOpen(form) && frame < kPatienceFrames; ++frame, Step())
            expectOneVeil(fmt::format("{}, frame {}", what, frame));
        Step(30);
        expectOneVeil(what + ", once it is closed");
    };

    Open(UIFormId::SettingForm);
    Step(30);
    expectOneVeil("settings");
    LevelUp();
    AwaitOpen(UIFormId::PlayerLevelupDialog);
    for (int frame = 0; frame < 30; ++frame, Step())
        expectOneVeil(fmt::format("level-up over settings, frame {}", frame));
    Shot("veil-level-up-over-settings");
    Tap("OnTeceive");
    expectOneVeilUntilClosed(UIFormId::PlayerLevelupDialog, "the level-up closing over settings");

    Open(UIFormId::CheatForm);
    Step(30);
    expectOneVeil("the debug panel over settings");
    Shot("veil-debug-panel-over-settings");
    Tap("OnReturn");
    expectOneVeilUntilClosed(UIFormId::CheatForm, "the debug panel closing over settings");
}

TEST_F(HomeDialogsTest, GoldRisesOnTheCounterOnceItsCoinHasLanded) {
    // The offers are functions so that they run inside the loop, after the bank has been emptied
    // for the turn.
    const std::tuple<std::function<void()>, UIFormId, const char*> offers[] = {
        {[] { LevelUp(); }, UIFormId::PlayerLevelupDialog, "OnTeceive"},
        {[this] { Open(UIFormId::GetPrizeForm, PrizeInfo{.PrizeCount = 10}); }, UIFormId::GetPrizeForm, "OnGet"},
    };
    StartEmpty();
    for (const auto& [offer, form, button] : offers) {
        SCOPED_TRACE(button);
        StartAgainAt(4);
        offer();
        Await(form, "gold-before-it-lands");
        // A new entry is added only when the text differs from the last one. A counter that
        // climbed in small steps would give more than two entries, and one that rose with the tap
        // would give a change in an early frame.
        std::vector<std::string> shown = {GoldCounter()};
        std::vector<int> changes;
        Tap(button);
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            if (GoldCounter() == shown.back()) continue;
            shown.push_back(GoldCounter());
            changes.push_back(frame);
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"0", MathUtils::GetFormattedData(Gold(), 2)}))
            << "the counter rises once, by what was paid";
        // Exactly one change is allowed, between frames 28 and 40, which fits a flight of about 30
        // frames.
        EXPECT_THAT(changes, ElementsAre(testing::AllOf(testing::Ge(28), testing::Le(40))))
            << "the coin flies for half a second";
    }
}

TEST_F(HomeDialogsTest, AnOverriddenGetButtonRunsItsActionAndGrantsNothing) {
    StartEmpty();
    int runs = 0;
    Open(UIFormId::GetPrizeForm,
         PrizeInfo{.OverrideGetButton = true, .OverrideGetText = "去看看", .OnOverrideGet = [&] { ++runs; }});
    // The button is found by its new label, as the override replaces the text.
    Choose("去看看", UIFormId::GetPrizeForm);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(HomeDialogsTest, SpeedUpsAddUpWhetherBoughtOrWatched) {
    StartEmpty();
    // Enough for one purchase; the second speed-up is paid for with an advertisement.
    SetDiamonds(10);
    for (const char* button : {"OnBuy", "OnVideo"}) {
        Tap("OnSpeed");
        Await(UIFormId::IncomeSpeedDialog, "speed-up");
        EXPECT_TRUE(Shows("+3分钟"));
        Choose(button, UIFormId::IncomeSpeedDialog);
    }
    EXPECT_EQ(Diamonds(), 0);
    // Two times three minutes make 360 seconds, less the little that runs off during the second
    // dialog. If the second replaced the first, about 180 would be left.
    EXPECT_NEAR(GMDictionaryData::Instance().GetInt(Constant::DataKey::Skill_102_Time, 0), 360, 3);
}

TEST_F(HomeDialogsTest, ABallThatCannotBePaidForIsDeclinedBoughtOrWatchedFor) {
    StartEmpty();
    SetDiamonds(5);
    // Declining gives no ball and costs nothing, the diamonds buy one for 3 of the 5, and the
    // advertisement brings another for free. That makes two balls and leaves 2 diamonds.
    for (const char* button : {"OnClose", "OnDiamond", "OnVideo"}) {
        Tap("OnBuyBall");
        Await(UIFormId::FreeUpdataDialog, "free-upgrade");
        EXPECT_TRUE(Shows("50%OFF"));
        Choose(button, UIFormId::FreeUpdataDialog);
        Settle();
    }
    EXPECT_THAT(Board(), ElementsAre(0, 0, kEmpty, kEmpty));
    EXPECT_EQ(Diamonds(), 2);
}

TEST_F(HomeDialogsTest, AGiftCapsuleOpensAloneOrWithFourMoreBalls) {
    StartEmpty();
    // The number of the cell that holds the current capsule: the first fills cell 1 when it opens,
    // so the second lands in cell 2.
    int tag = 0;
    for (const char* button : {"OnTeceive", "OnVideo"}) {
        SynthesisHelper::Instance().AddBall(1, BallStatus::BS_CAPSULE2);
        StepSeconds(1.5);
        Drive().TapAt(At(++tag));
        Await(UIFormId::CapsuleDialog, "capsule");
        Choose(button, UIFormId::CapsuleDialog);
        StepSeconds(1.5);
        EXPECT_TRUE(Cell(tag).BallEntity()->BallData().IsValidState());
    }
    EXPECT_THAT(Board(), ElementsAre(1, 1, 1, 1));
    // The first capsule gives one ball and the second 1 + 4 = 5. Six balls for four cells leave
    // two waiting.
    EXPECT_EQ(GMDictionaryData::Instance().GetValue("cacheBall", ""), "1,1");
}

TEST_F(HomeDialogsTest, TheSaucerRaisesTheIncomeForAMinuteAndMeanwhileOffersCapsules) {
    StartWith({0, 1, 2, 3}, 6);
    TakeTheSaucersIncome();
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Player().GetBaseSkillProperty(SkillID::INCOME2), 5);

    // A second saucer is called while the income is still raised, when it has to offer capsules.
    // The board is full, so their four balls wait in the queue.
    Open(UIFormId::UFOEntity);
    CatchSaucer("saucer-capsules");
    Choose("OnVideoRewardClick", UIFormId::UFOForm);
    EXPECT_EQ(GMDictionaryData::Instance().GetValue("cacheBall", ""), "2,2,2,2");

    // Together with the four seconds that CatchSaucer lets the second saucer fly, this makes 60,
    // and the dialogs' own frames take it past the minute.
    StepSeconds(56);
    EXPECT_EQ(Player().GetBaseSkillProperty(SkillID::INCOME2), 0);
    EXPECT_FALSE(GameEntry::Setting().GetBool(Constant::UI::UFOSkill));
}

// LateClock is named first among the bases, so it is constructed before the game's fixture and
// destroyed after it.
class LateClockDialogsTest : protected LateClock, public HomeDialogsTest {};

// Its end is written again once the time is known, so a run that is closed on it gives the next what is left.
TEST_F(LateClockDialogsTest, ASaucersBonusTakenBeforeTheServersTimeKeepsItsMinuteOverARestart) {
    // While the requests for the time are refused, the game runs without the server's time, and
    // the bonus is taken in that state.
    m_refusals = 1000;
    Configure("{" + TimeSettings() + "}");
    StartWith({0, 1, 2, 3}, 6);
    TakeTheSaucersIncome();
    ASSERT_FALSE(TimeUtils::IsNetTime());
    // The clock counts milliseconds and the server's answer is in seconds. It is set before the
    // refusals end, so that the first answer given is right.
    m_now = Clock::UnixMilliseconds() / 1000;
    m_refusals = 0;
    Drive().Away(0);
    StepUntil(TimeUtils::IsNetTime);
    StepSeconds(20);

    // Twenty seconds played, ten closed and three after the start make 33, so the bonus must still
    // hold. Thirty more make 63, past its minute. A bonus that began anew at the start would still
    // be running then.
    Reopen(10);
    // Set again because ten seconds have gone by while the game was closed.
    m_now = Clock::UnixMilliseconds() / 1000;
    Start();
    StepSeconds(3);
    EXPECT_EQ(Player().GetBaseSkillProperty(SkillID::INCOME2), 5);
    StepSeconds(30);
    EXPECT_EQ(Player().GetBaseSkillProperty(SkillID::INCOME2), 0);
    EXPECT_FALSE(GameEntry::Setting().GetBool(Constant::UI::UFOSkill));
}

TEST_F(HomeDialogsTest, ASaucerThatIsLeftAloneFliesAway) {
    StartEmpty();
    Open(UIFormId::UFOEntity);
    // The two checks bound the flight from both sides: the saucer is still there after 25.2
    // seconds and gone after 25.6.
    StepSeconds(25.2);
    EXPECT_TRUE(IsOpen(UIFormId::UFOEntity));
    StepSeconds(0.4);
    EXPECT_FALSE(IsOpen(UIFormId::UFOEntity));
}

}  // namespace
}  // namespace Tarvok
