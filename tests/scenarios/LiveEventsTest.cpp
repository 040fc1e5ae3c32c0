/*
 * Plays the timed events as a player would: the festival week with its sign-ins, wheel and
 * puzzles, and the skin lottery, both fed by a local server that the configuration JSON describes.
 * LiveEventTest holds what they share, such as taking a prize and finding the counter its icons
 * fly to, while FestivalTest and SkinLotteryTest know how their event is set up and entered. Many
 * tests compare the live singletons with the saved records, then quit or kill the game and check
 * that a prize is neither lost nor paid twice. The LateClock variants hold back the server's time.
 * Configure has to come before the start that reads it.
 */
#include <fmt/format.h>

#include "drive/TowerPlayer.h"
#include "drive/VisibleObjects.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/common/MathUtils.h"
#include "game/features/puzzle/Puzzles.h"
#include "game/features/wheel/EventGashaView.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/BallDisplay.h"
#include "game/online/CommandHandler.h"
#include "game/online/TimeUtils.h"
#include "game/player/DataAccessManager.h"
#include "game/player/FestivalEventData.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "game/tower/road/RoadHelper.h"
#include "support/BoardTest.h"
#include "support/FormParts.h"
#include "support/LateClock.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int kSixHours = FestivalEventData::kSecondsPerCharge;
constexpr int64_t kDay = 86400;

// The record as the next run would find it, should this one crash now.
template <class Record>
std::unique_ptr<Record> Saved() {
    // Fills a separate object from storage and leaves the live singleton alone, so a change that
    // was made in memory but not saved shows here as the old value.
    auto record = std::make_unique<Record>();
    DataAccessManager::ReadStored(record->name(), *record);
    record->OnAfterDeserialize();
    return record;
}

class LiveEventTest : public BoardTest {
protected:
    static PlayerService& Player() { return PlayerService::Instance(); }
    static int64_t Diamonds() { return Player().UserData().Diamond; }
    static Node* NodeOf(UIFormId form, std::string_view name) { return PartOf(*UIExtension::GetUIForm(form), name); }

    void AwaitText(const std::string& text) {
        StepUntil([&] { return Shows(text); });
    }
    void AwaitPrize() {
        // A prize may come only after an advertisement and a whole turn of the wheel, hence the
        // longer limit.
        StepUntil([&] { return IsOpen(UIFormId::GetPrizeForm); }, 1200);
    }
    void TakePrize() {
        AwaitPrize();
        Tap("OnGet");
        // Waiting for the close keeps a following AwaitPrize from being met by the prize just
        // taken.
        AwaitClosed(UIFormId::GetPrizeForm);
    }

    // Plays until what has been paid has flown, and expects it to land on a counter that shows over `page` and then
    // reads the new balance. The icons that fly are drawn above every form; where they end is what counts.
    void ExpectLandsInSight(UIFormId page, std::string_view picture, const std::function<double()>& balance) {
        SCOPED_TRACE(picture);
        std::optional<Vec2> landing;
        // The landing is overwritten in each frame that shows an active icon, so after the loop it
        // holds the last place where one was seen.
        for (int frame = 0; frame < 150; ++frame, Step()) {
            for (const ParticleSystem* icon :
                 UIExtension::GetUIForm(UIFormId::HomeLayer)->GetNode()->GetComponentsInChildren<ParticleSystem>())
                if (icon->GetNode()->Name() == "Item" && icon->GetNode()->IsActive())
                    landing = Vec2(icon->GetNode()->Position());
            if (frame == 18) Shot(picture);
        }
        ASSERT_TRUE(landing) << "nothing flew";
        const std::vector<int> open = OpenForms();
        // The open forms are read as a list from bottom to top: a counter whose form stands at the
        // page's place or later is not covered by it.
        const auto covering = std::ranges::find(open, static_cast<int>(page));
        // The balance comes as a function so that it is read here, after the flight, and not when
        // the caller built its arguments.
        const std::string shown = MathUtils::GetFormattedData(balance(), 2);
        EXPECT_TRUE(std::ranges::any_of(ListVisibleObjects(),
                                        [&](const VisibleObject& counter) {
                                            return counter.text == shown &&
                                                   std::ranges::find(open, counter.form) >= covering &&
                                                   glm::distance(counter.rect.Center(), *landing) < 200;
                                        }))
            << "no counter in sight reads " << shown << " where it landed, at " << landing->x << ", " << landing->y;
    }
};

class FestivalTest : public LiveEventTest {
protected:
    // The day counts from 1. The server's wheel always answers `lotteryValue`.
    void StartOnDay(int day, int lotteryValue = 1) {
        // Doubled braces are fmt's way to write a single one; the two empty pairs take the day and
        // the wheel's answer. With one lottery entry the draw has one outcome.
        Configure(fmt::format(R"({{"IsInEventTest": true, "TestEventDayIndex": {}, "LocalServer": {{"notices": [],
            "switches": [{{"id": 6, "_switch": 1}}], "lottery": [{{"value": {}, "weight": 1}}]}}}})",
                              day, lotteryValue));
        StartWith({0, 0, 0, 0});
        AwaitOpen(UIFormId::EventForm);
    }

    void Leave() {
        Tap("BackButton");
        AwaitClosed(UIFormId::EventForm);
    }
    void Enter() {
        Tap("EventButton");
        AwaitOpen(UIFormId::EventForm);
    }

    // The caption of the slot under the pointer.
    static std::string PointedAt() {
        const auto captions = NodeOf(UIFormId::EventForm, "Table")->GetComponentsInChildren<Text>(Search::ActiveOnly);
        // The wheel turns its captions, and the one with the greatest y is taken to be at the
        // pointer. At least one caption must be active, as max needs a range that is not empty.
        return std::ranges::max(captions, {}, [](Text* text) { return text->GetNode()->Position().y; })->GetText();
    }
};

TEST_F(FestivalTest, SevenDaysAreSignedAndTheSkinWaitsForTheMissedOne) {
    StartOnDay(1);
    const int64_t before = Diamonds();
    for (int day = 1; day <= 6; ++day) {
        // Day 5 is passed over unsigned, to be made up later.
        if (day != 5) {
            Tap("OnSign");
            EXPECT_TRUE(Shows("已签到"));
        }
        Tap("NextDay");
        // A button that reports no enabled state counts as enabled here, so the check fails
        // instead of passing by accident.
        EXPECT_FALSE(Find("GetButton")->enabled.value_or(true)) << "tomorrow cannot be signed";
        Leave();
        // The day changes while the form is closed, and entering again makes the page read it.
        GameEntry::Config().TestEventDayIndex = day + 1;
        Enter();
    }
    Tap("OnSign");
    AwaitText("领取失败，请完成之前天数的补签");
    EXPECT_FALSE(Player().HasSkin(116));

    Settle();
    Tap("Day5");
    EXPECT_TRUE(Find("Day5/RedMark") && Find("Day5/On") && !Find("Day6/RedMark"));
    Tap("补签");
    AwaitText("已签到");
    // Days 1 to 4 pay 20, 25, 30 and 35, the make-up of day 5 pays 40 and day 6 pays 50: 200 in
    // all. Day 7 pays the skin.
    EXPECT_EQ(Diamonds() - before, 20 + 25 + 30 + 35 + 40 + 50);

    // The page still shows day 5 after the make-up, so two steps lead to day 7.
    Tap("NextDay");
    Tap("NextDay");
    Tap("OnSign");
    TakePrize();
    EXPECT_TRUE(Player().HasSkin(116));
    EXPECT_EQ(Player().UserData().CurrentBallId, 116);
    EXPECT_TRUE(std::ranges::all_of(Saved<FestivalEventData>()->Dailies(), &FestivalEventData::Daily::SingIn));
}

TEST_F(FestivalTest, TheLastDaysSkinIsKeptWhenTheGameIsKilledBeforeItsPrizeShows) {
    StartOnDay(7);
    Leave();
    // Marks days 1 to 6 directly, as GetDaily counts from 0, so that the sign-in below is the one
    // that completes the week.
    for (int day = 0; day < 6; ++day) FestivalEventData::Instance().GetDaily(day)->SingIn = true;
    Enter();
    Tap("OnSign");
    // Makes sure that the kill comes before the prize is on screen, which is the moment this test
    // is about.
    ASSERT_FALSE(IsOpen(UIFormId::GetPrizeForm));
    KillAndReopen();
    Start();
    EXPECT_TRUE(Player().HasSkin(116));
    EXPECT_TRUE(Saved<FestivalEventData>()->GetDaily(6)->SingIn);
}

TEST_F(FestivalTest, AMakeUpSignsTheDayItWasAskedForOnce) {
    StartOnDay(3);
    const int64_t before = Diamonds();
    Tap("PreviousDay");
    Drive().SetAdOutcome(AdOutcome::Cancel);
    Tap("补签");
    Settle();
    EXPECT_EQ(Diamonds(), before);

    // With this outcome the advertisement does not end by itself. The page can move on to day 1
    // first, and the reward is then sent by hand.
    Drive().SetAdOutcome(AdOutcome::Never);
    Tap("补签");
    Tap("PreviousDay");
    // Sent twice for one make-up: the second must add neither diamonds nor another AdSign.
    for (int i = 0; i < 2; ++i) Drive().Send("onVideoAdReward", "1#2#22");

    EXPECT_EQ(Diamonds() - before, 25);
    const auto saved = Saved<FestivalEventData>();
    // Index 0 is day 1, the page in view when the reward came; index 1 is day 2, for which the
    // advertisement was asked.
    EXPECT_FALSE(saved->GetDaily(0)->SingIn);
    EXPECT_TRUE(saved->GetDaily(1)->SingIn);
    EXPECT_EQ(saved->GetDaily(1)->AdSign, 1);
}

TEST_F(FestivalTest, FreeSpinsRechargeEverySixHoursAndAnAdvertisementSpinCompletesATask) {
    StartOnDay(3);
    const int64_t before = Diamonds();
    Tap("GashaButton");
    Tap("BackButton");
    Tap("PuzzleButton");
    TakePrize();
    ASSERT_TRUE(IsOpen(UIFormId::EventForm)) << "it cannot be left during a spin";
    EXPECT_FALSE(IsOpen(UIFormId::PuzzleForm));
    EXPECT_EQ(Saved<FestivalEventData>()->GetGasha, 1);
    // The last digit is left open, so any time from 05:59:50 to 05:59:59 matches, however long the
    // prize took.
    EXPECT_TRUE(Shows("05:59:5"));
    EXPECT_FALSE(Find("Task4/DoneMark"));
    EXPECT_TRUE(Find("Task4/PendingMark"));

    Tap("AdGashaButton");
    TakePrize();
    // The 20 diamonds cover both spins, the free one and the one for the advertisement.
    EXPECT_EQ(Diamonds() - before, 20);
    EXPECT_TRUE(Find("Task4/DoneMark"));
    EXPECT_FALSE(Find("Task4/PendingMark"));

    // The first charge is spent above, so this covers the second and third. A minute short of six
    // hours gives nothing, and the missing 60 seconds complete it. The long absence can also bring
    // up the OfflineForm, which is closed before the tap.
    for (int charge = 2; charge <= 3; ++charge) {
        Drive().Away(kSixHours - 60);
        Settle();
        EXPECT_FALSE(Shows("免费抽奖"));
        Drive().Away(60);
        AwaitText("免费抽奖");
        while (IsOpen(UIFormId::OfflineForm)) UIExtension::GetUIForm(UIFormId::OfflineForm)->Close(true);
        Tap("免费抽奖");
        TakePrize();
    }
    EXPECT_TRUE(Find("AdGashaButton"));
    EXPECT_FALSE(Find("TimerBox")) << "three a day";
}

// What the sign-in and the wheel pay lands on a counter that shows over the festival's screen, which then reads the
// new balance.
TEST_F(FestivalTest, WhatTheSignInAndTheWheelPayLandsOnACounterInSight) {
    // The wheel's answer for income, which is paid in gold, so that the second flight goes to a
    // different counter from the sign-in's diamonds.
    constexpr int kHalfHourOfIncome = 5;
    StartOnDay(1, kHalfHourOfIncome);
    Settle();
    Tap("OnSign");
    ExpectLandsInSight(UIFormId::EventForm, "festival-sign-in-flight", [] { return Diamonds(); });
    Tap("GashaButton");
    AwaitPrize();
    // TakePrize would wait here until the form has closed, and the flight might go by unobserved.
    Tap("OnGet");
    ExpectLandsInSight(UIFormId::EventForm, "festival-wheel-flight", [] { return Player().UserData().Gold; });
}

TEST_F(FestivalTest, TheGiftCardIsShownToTheWinnerAndWrittenNowhere) {
    StartOnDay(1, NetLotteryValue::kGiftCard);
    Tap("GashaButton");
    AwaitPrize();
    EXPECT_EQ(PointedAt(), "购物卡");
    // The first line holds the card's number and the second its password. They must be read now,
    // since the form is gone after TakePrize.
    const auto lines = Split(NodeOf(UIFormId::GetPrizeForm, "PrizeSubText")->GetComponent<Text>()->GetText(), '\n');
    TakePrize();
    Settle();

    std::string written;
    for (const LogLine& line : Drive().TakeLog()) written += line.text;
    for (const NativeCall& call : Drive().TakeNativeCalls())
        for (const NativeValue& argument : call.arguments)
            if (const auto* text = std::get_if<std::string>(&argument)) written += *text;
    // The record of the draw itself must be in the collected text; otherwise the two checks below
    // would also pass on an empty string.
    ASSERT_THAT(written, HasSubstr("nationalDayLottery"));
    // The label is cut off, so the bare number is searched for and would be found under a
    // different label too.
    EXPECT_THAT(written, Not(HasSubstr(ReplaceAll(lines.at(0), "卡号：", ""))));
    EXPECT_THAT(written, Not(HasSubstr(ReplaceAll(lines.at(1), "卡密：", ""))));
}

TEST_F(FestivalTest, ASpinWhoseRequestIsDroppedStillEnds) {
    StartOnDay(1, 6);
    Drive().Down(Find("GashaButton")->rect.Center());
    // Sent while the finger still holds the button, so that this request is already under way when
    // the spin makes its own and the spin's is dropped.
    CommandHandler::Send(nullptr, Commands::Lottery, {0});
    Drive().Up();
    AwaitPrize();
    // The server would have answered 6, which is 50 diamonds. The slot of 10 shows that the wheel
    // fell back to its own prize.
    EXPECT_EQ(PointedAt(), "钻石×10");
    EXPECT_TRUE(Shows("钻石+10"));
}

TEST_F(FestivalTest, QuittingDuringASpinPaysWhatTheServerDecidedAndUsesTheCharge) {
    StartOnDay(1, 2);
    Tap("GashaButton");
    StepSeconds(1);
    Restart();
    // The answer 2 stands for the limited skin, ball 1000. It is owned and in use after the
    // restart though the wheel had not yet stopped.
    EXPECT_EQ(Player().UserData().CurrentBallId, 1000);
    EXPECT_TRUE(Player().HasSkin(1000));
    EXPECT_EQ(FestivalEventData::Instance().GetGasha, 1);
}

TEST_F(FestivalTest, APrizeThatAKillCutShortIsOfferedAtTheNextStart) {
    // Looked up at each call, because a kill and a new start build another form.
    const auto wheel = [] { return PartOf<EventGashaView>(*UIExtension::GetUIForm(UIFormId::EventForm), "Wheel"); };
    const auto killAndTake = [this] {
        KillAndReopen();
        Start();
        AwaitPrize();
        EXPECT_TRUE(Shows("钻石+50"));
        TakePrize();
    };
    StartOnDay(1, 6);
    const int64_t before = Diamonds();
    Tap("GashaButton");
    AwaitPrize();
    killAndTake();
    EXPECT_EQ(Diamonds() - before, 50);
    EXPECT_EQ(FestivalEventData::Instance().GetGasha, 1) << "the charge is used";

    Settle();
    if (!IsOpen(UIFormId::EventForm)) Enter();
    Tap("AdGashaButton");
    // The advertisement comes first; waiting for the roll makes sure that the kill falls inside
    // the spin.
    StepUntil([&] { return wheel()->IsRolling(); }, 1200);
    StepSeconds(1);
    killAndTake();
    // Two spins of 50, each offered again after its kill and each paid once.
    EXPECT_EQ(Diamonds() - before, 100);
    Restart();
    Settle();
    EXPECT_FALSE(IsOpen(UIFormId::GetPrizeForm)) << "offered once";
}

TEST_F(FestivalTest, NoSpinStartsOutsideTheFestivalWeek) {
    StartOnDay(1);
    // Day -1 lies before the week and day 8 just after its seven days.
    for (const auto& [day, refusal] : {std::pair(-1, "活动尚未开始"), {8, "本次活动已结束"}}) {
        Leave();
        GameEntry::Config().TestEventDayIndex = day;
        Open(UIFormId::EventForm);
        Tap("GashaButton");
        AwaitText(refusal);
        EXPECT_FALSE(Find("ButtonMask"));
        EXPECT_FALSE(Find("GetButton")->enabled.value_or(true));
    }
}

TEST_F(FestivalTest, TheWheelByItselfHasOneFreeSpinADay) {
    StartOnDay(1);
    Leave();
    Open(UIFormId::EventGashaForm);
    // Set before the first spin, which succeeds all the same because it needs no advertisement.
    // The second does need one, and the cancelled one starts nothing.
    Drive().SetAdOutcome(AdOutcome::Cancel);
    Tap("GashaButton");
    TakePrize();
    Tap("GashaButton");
    Settle();
    EXPECT_FALSE(Find("ButtonMask"));
    Drive().SetAdOutcome(AdOutcome::Watch);
    Tap("GashaButton");
    TakePrize();
}

TEST_F(FestivalTest, TwelvePiecesWinThePuzzlesSkinAndTheNextPuzzleFollows) {
    StartOnDay(1);
    Tap("PuzzleButton");
    for (int piece = 1; piece <= 12; ++piece) {
        Tap("OnAdGet");
        AwaitText(fmt::format("{}/12", piece));
        EXPECT_EQ(std::ssize(*Saved<PieceData>()->GetUniquePieceList(0)), piece);
    }
    // Closing is tried as the twelfth piece completes the puzzle, and the prize must still come.
    Drive().TapAt(Find("CloseButton")->rect.Center());
    TakePrize();
    EXPECT_EQ(Player().UserData().CurrentBallId, 107);
    EXPECT_TRUE(Player().HasSkin(107));

    Tap("CloseButton");
    Tap("PuzzleButton");
    AwaitText("0/12");
    PieceData::Instance().GetCommonPieceList(PieceData::kPuzzlePieces)->at(1) = 12;
    // Puzzle 0 is won and puzzle 1 has its 12 pieces waiting, so of the three candidates just the
    // piece of puzzle 2 can be drawn. Without it, below, nothing is left and the answer is kNone.
    EXPECT_EQ(EventGashaView::RandomPiece({50, 51, 52}, {0, 1, 2}), 52);
    EXPECT_EQ(EventGashaView::RandomPiece({50, 51}, {0, 1}), EventGashaView::kNone);
}

TEST_F(FestivalTest, ThePuzzlesSkinIsSavedWithItsLastPiece) {
    StartOnDay(1);
    *PieceData::Instance().GetUniquePieceList(0) = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Tap("PuzzleButton");
    AwaitText("11/12");
    Tap("OnAdGet");
    // Gives the storage as it stood at the saves made during these frames. The loop starts the
    // game again from each one, as if it had been killed there.
    const auto kills = StepKeepingSaves(90);
    ASSERT_TRUE(IsOpen(UIFormId::GetPrizeForm));
    int finished = 0;
    for (size_t kill = 0; kill < kills.size(); ++kill) {
        SCOPED_TRACE(kill);
        ReopenOn(*kills[kill]);
        Start();
        const bool isFinished = std::ssize(*Saved<PieceData>()->GetUniquePieceList(0)) == 12;
        finished += isFinished;
        // The skin and the twelfth piece must reach storage in the same save: a start finds both
        // or neither.
        EXPECT_EQ(Player().HasSkin(107), isFinished);
    }
    // Without a save from after the last piece, the comparison above would have been false against
    // false throughout.
    EXPECT_GT(finished, 0);
}

// Tapped twice while a slow advertisement loads, the button asks for two, and both may end, on the puzzle or after it
// was left, when one piece is missing.
TEST_F(FestivalTest, AdvertisementsThatEndAfterTheLastPieceAddNoneAndPayTheSkinOnce) {
    StartOnDay(1);
    for (const int puzzle : {0, 1}) {
        // Puzzle 0 stays open while both advertisements end; puzzle 1 is left before they do.
        const bool isLeft = puzzle == 1;
        *PieceData::Instance().GetUniquePieceList(puzzle) = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        Tap("PuzzleButton");
        AwaitText("11/12");
        Drive().SetAdOutcome(AdOutcome::Never);
        Tap("OnAdGet");
        Tap("OnAdGet");
        if (isLeft) {
            Tap("CloseButton");
            AwaitClosed(UIFormId::PuzzleForm);
        }
        for (int i = 0; i < 2; ++i) Drive().Send("onVideoAdReward", "1#2#25");

        // On the puzzle the skin shows after a celebration, and at once when the puzzle was left.
        TakePrize();
        StepSeconds(2);
        EXPECT_FALSE(IsOpen(UIFormId::GetPrizeForm)) << "the skin is paid once";
        EXPECT_TRUE(Player().HasSkin(Puzzles::SkinOf(puzzle)));
        const auto saved = Saved<PieceData>();
        // The second advertisement's piece must not be kept as a spare either.
        EXPECT_EQ(saved->GetCommonPieceList(PieceData::kPuzzlePieces)->at(puzzle), 0);
        EXPECT_EQ(std::ssize(*saved->GetUniquePieceList(puzzle)), 12);
        if (isLeft) continue;
        Tap("CloseButton");
        AwaitClosed(UIFormId::PuzzleForm);
    }
}

TEST_F(FestivalTest, SurplusPiecesAreLoggedAndAWonPuzzleIsNeverPaidTwice) {
    StartOnDay(1);
    PieceData& pieces = PieceData::Instance();
    // Ten pieces are placed and four are spare: two of them fill the puzzle to 12, and the other
    // two are surplus, each logged once.
    pieces.GetCommonPieceList(PieceData::kPuzzlePieces)->at(1) = 4;
    *pieces.GetUniquePieceList(1) = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Clears earlier errors, so that the list checked below comes from opening the puzzle.
    TakeErrors();
    Open(UIFormId::PuzzleForm, 1);
    TakePrize();
    EXPECT_THAT(TakeErrors(), ElementsAre("[Tarvok] 碎片数据错误", "[Tarvok] 碎片数据错误"));
    EXPECT_EQ(Saved<PieceData>()->GetCommonPieceList(PieceData::kPuzzlePieces)->at(1), 0);
    EXPECT_TRUE(Player().HasSkin(108));

    // Gives the skin of puzzle 2 without its pieces. Puzzle 1 was won by pieces; both must show as
    // complete and offer no further prize.
    Player().GetSkin(109);
    for (const int puzzle : {1, 2}) {
        Tap("CloseButton");
        Open(UIFormId::PuzzleForm, puzzle);
        AwaitText("12/12");
        StepSeconds(2);
        EXPECT_FALSE(IsOpen(UIFormId::GetPrizeForm));
        EXPECT_FALSE(Find("AdGetButton")->enabled.value_or(true));
        EXPECT_EQ(std::ssize(*Saved<PieceData>()->GetUniquePieceList(puzzle)), 12);
    }
}

class LateClockFestivalTest : protected LateClock, public FestivalTest {
protected:
    // Day 2 of the festival, with a charge of the wheel that is not spent yet.
    void StartWithACharge() {
        // With no refusals the first run gets the server's time at once; the tests raise the
        // number before they restart.
        m_refusals = 0;
        m_now = Clock::UnixMilliseconds() / 1000;
        Configure(fmt::format(R"({{"IsInEventTest": true, "TestEventDayIndex": 2, {}, "LocalServer": {{"notices": [],
            "switches": [{{"id": 6, "_switch": 1}}], "lottery": [{{"value": 6, "weight": 1}}]}}}})",
                              TimeSettings()));
        StartWith({0, 0, 0, 0});
        AwaitOpen(UIFormId::EventForm);
        ASSERT_EQ(Saved<FestivalEventData>()->CanGasha, 1);
        Leave();
    }
    static int ChargesGranted() {
        // Brings the count up to date first. It counts charges granted, spent ones included, so it
        // still reads 1 after the spin.
        FestivalEventData::Instance().RefreshCanGasha();
        return FestivalEventData::Instance().CanGasha;
    }
};

// The next charge is six hours from the spin, whether the time comes in the run or only in the next one.
TEST_F(LateClockFestivalTest, ASpinBeforeTheServersTimeStartsTheNextChargesSixHours) {
    StartWithACharge();
    m_refusals = 1000;
    Restart();
    AwaitOpen(UIFormId::EventForm);
    ASSERT_FALSE(TimeUtils::IsNetTime());
    Tap("GashaButton");
    TakePrize();
    // Kept from before the server's time comes, so that the second half can continue as though the
    // game had ended at this point.
    const auto killed = CopyHome();
    m_now = Clock::UnixMilliseconds() / 1000;
    m_refusals = 0;
    StepUntil(TimeUtils::IsNetTime, 4000);
    const int64_t spun = FestivalEventData::Instance().GashaTimeStamp;
    EXPECT_LE(spun, TimeUtils::CurrentNetTimeLong());
    // The stamp must tell when the spin was made, not when the time arrived, give or take the two
    // minutes that the test may have needed.
    EXPECT_GE(spun, TimeUtils::CurrentNetTimeLong() - 120);
    EXPECT_EQ(ChargesGranted(), 1);
    EXPECT_EQ(Saved<FestivalEventData>()->GashaTimeStamp, spun);

    ReopenOn(*killed);
    // The delays add up: at once, then 60 seconds short of six hours, then 60 seconds past them,
    // when the second charge is due.
    for (const auto& [later, charges] : {std::pair(0, 1), {kSixHours - 60, 1}, {120, 2}}) {
        SCOPED_TRACE(later);
        Reopen(later);
        m_now = Clock::UnixMilliseconds() / 1000;
        Start();
        StepUntil(TimeUtils::IsNetTime);
        EXPECT_EQ(ChargesGranted(), charges);
    }
}

// Until the server's time tells the day, the saved day may be yesterday's, whose free sign-in would be a make-up that
// needs no advertisement.
TEST_F(LateClockFestivalTest, TodaysSignInWaitsForTheServersTime) {
    StartWithACharge();
    const int64_t before = Diamonds();
    m_refusals = 1000;
    Restart();
    // The saved day is still 2 while the festival is at day 3, and without the server's time the
    // game cannot tell.
    GameEntry::Config().TestEventDayIndex = 3;
    AwaitOpen(UIFormId::EventForm);
    ASSERT_FALSE(TimeUtils::IsNetTime());
    Tap("OnSign");
    AwaitText("请检查您的网络...");
    // Index 1 is the saved day 2: the refused tap must not have signed that one in place of today.
    EXPECT_FALSE(Saved<FestivalEventData>()->GetDaily(1)->SingIn);

    m_now = Clock::UnixMilliseconds() / 1000;
    m_refusals = 0;
    StepUntil(TimeUtils::IsNetTime, 4000);
    Leave();
    Enter();
    Tap("OnSign");
    AwaitText("已签到");
    EXPECT_TRUE(Saved<FestivalEventData>()->GetDaily(2)->SingIn);
    EXPECT_FALSE(Saved<FestivalEventData>()->GetDaily(1)->SingIn);
    // The 30 diamonds of day 3 and nothing for day 2.
    EXPECT_EQ(Diamonds() - before, 30);
}

struct WheelCase {
    int serverValue;
    const char* slot;
    const char* prize;
    // Set for answers that no slot stands for. The wheel then pays 10 diamonds and logs one error.
    bool isNonsense = false;
};

class FestivalWheelTest : public FestivalTest, public testing::WithParamInterface<WheelCase> {};

TEST_P(FestivalWheelTest, StopsOnTheSlotThatIsPaid) {
    StartOnDay(1, GetParam().serverValue);
    Tap("GashaButton");
    AwaitPrize();
    EXPECT_EQ(PointedAt(), GetParam().slot);
    EXPECT_TRUE(Shows(GetParam().prize));
    EXPECT_EQ(TakeErrors().size(), GetParam().isNonsense ? 1u : 0u);
}

constexpr WheelCase kWheelCases[] = {
    {2, "限定皮肤", "七夕之心"},      {3, "加速120秒", "收益加速120秒"}, {4, "复活×1", "复活道具+1"},
    {5, "半小时收益", "半小时收益"},  {6, "钻石×50", "钻石+50"},         {7, "加倍120秒", "收益加倍120秒"},
    {8, "碎片×5", "碎片+5"},          {0, "钻石×10", "钻石+10", true},   {9, "钻石×10", "钻石+10", true},
    {77, "钻石×10", "钻石+10", true},
};
INSTANTIATE_TEST_SUITE_P(, FestivalWheelTest, testing::ValuesIn(kWheelCases), [](const auto& info) {
    return fmt::format("ServerSays{}{}", info.param.serverValue, info.param.isNonsense ? "Nonsense" : "");
});

class SkinLotteryTest : public LiveEventTest {
protected:
    // The balls are a comma-separated list of ids, which goes into the server's configuration as
    // one string.
    void StartOffering(std::string_view balls) {
        Configure(fmt::format(R"({{"SkinRetroPercent": 0.6, "LocalServer": {{"notices": [],
            "configuration": [{{"mKey": "SkinRetro", "mValue": "{}"}}]}}}})",
                              balls));
        StartWith({0, 0, 0, 0});
    }

    void Enter() {
        Tap("SkinRetroButton");
        AwaitOpen(UIFormId::SkinRetroEventForm);
    }

    // Plays a stage, and gives the lottery pieces picked up in it.
    int PlayToResult() {
        Tap("OnPlayGame");
        Settle();
        EXPECT_TRUE(TowerPlayer(Drive()).Play());
        const int pickedUp = RoadHelper::Instance()->GetPropCount(PropType::SkinPiece);
        // With nothing picked up, the callers' comparisons of piece counts would prove little.
        EXPECT_GT(pickedUp, 0);
        AwaitOpen(UIFormId::BattleResultForm);
        return pickedUp;
    }
    static int32_t& Pieces() { return PieceData::Instance().LotteryPieces(); }
    static EventGashaView& Wheel() {
        return *UIExtension::GetUIForm(UIFormId::SkinRetroEventForm)->GetComponent<EventGashaView>();
    }
    static std::vector<int>& Weights() { return Wheel().WeightPrize; }
    static int LitLamp() {
        for (const Node* lamp : NodeOf(UIFormId::SkinRetroEventForm, "Lamps")->Children())
            if (lamp->Require("ActiveImage")->IsActive()) return lamp->SiblingIndex();
        // With no lamp lit, -1 makes the at() of a prize lookup throw instead of naming a wrong
        // prize.
        return -1;
    }
};

TEST_F(SkinLotteryTest, TheDiamondsAndTheGoldOfASpinLandOnACounterInSight) {
    constexpr int kDiamondsSlot = 0;
    constexpr int kIncomeSlot = 4;
    StartOffering("118");
    Player().GetSkin(118);  // so that the skin is no prize
    // Two spins at ten pieces each.
    Pieces() = 20;
    Enter();
    for (const int slot : {kDiamondsSlot, kIncomeSlot}) {
        // One slot keeps a weight and the others have none, which decides the draw beforehand.
        Weights().assign(Weights().size(), 0);
        Weights().at(slot) = 1;
        Tap("GashaButton");
        AwaitPrize();
        Tap("OnGet");
        if (slot == kDiamondsSlot)
            ExpectLandsInSight(UIFormId::SkinRetroEventForm, "skin-lottery-diamonds-flight", [] { return Diamonds(); });
        else
            ExpectLandsInSight(UIFormId::SkinRetroEventForm, "skin-lottery-gold-flight",
                               [] { return Player().UserData().Gold; });
    }
}

TEST_F(SkinLotteryTest, PiecesFromAStagePayForASpin) {
    StartOffering("118");
    const int pickedUp = PlayToResult();
    Tap("OnBtnClick");
    TakePrize();
    EXPECT_EQ(Saved<PieceData>()->LotteryPieces(), pickedUp);

    // The 9 added bring at least one picked-up piece to the price of ten. With 3 picked up there
    // are 12, and 2 remain after the spin.
    Pieces() += 9;
    Enter();
    Tap("GashaButton");
    // Read before the prize is taken: the price is saved as the spin starts.
    EXPECT_EQ(Saved<PieceData>()->LotteryPieces(), pickedUp - 1);
    TakePrize();
}

// They are the player's as the stage ends: a kill on the result keeps them, and an advertisement adds as many again.
TEST_F(SkinLotteryTest, PiecesFromAStageAreKeptIfTheGameIsKilledAndDoubledByAnAdvertisement) {
    StartOffering("118");
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled);
        // Taken anew in each pass, as the pieces of the killed stage carry over into the second.
        const int before = Pieces();
        const int pickedUp = PlayToResult();
        if (isKilled) {
            KillAndReopen();
            Start();
            EXPECT_EQ(Saved<PieceData>()->LotteryPieces(), before + pickedUp);
            continue;
        }
        Tap("OnBtnClick");
        AwaitPrize();
        Tap("OnAdGet");
        AwaitClosed(UIFormId::GetPrizeForm);
        EXPECT_EQ(Saved<PieceData>()->LotteryPieces(), before + 2 * pickedUp);
    }
}

TEST_F(SkinLotteryTest, MissesMakeTheSkinLikelierUntilItIsWon) {
    StartOffering("118");
    Pieces() = 1000;
    Enter();
    const int baseWeight = Weights()[7];
    const std::array prizes = {"钻石+10",    "收益加速60秒", "钻石+30",       "复活道具+2",
                               "半小时收益", "钻石+60",      "收益加倍120秒", "小青龙"};
    for (int misses = 0; !Player().HasSkin(118); ++misses) {
        Tap("GashaButton");
        Tap("BackButton");
        // Slot 7 is the skin, and each miss adds one to its weight: the fourth spin, after three
        // misses, draws with the base plus 3.
        EXPECT_EQ(Weights()[7], baseWeight + misses);
        AwaitPrize();
        EXPECT_EQ(Find("PrizeMainText")->text, prizes.at(LitLamp()));
        TakePrize();
    }
    EXPECT_EQ(Player().UserData().CurrentBallId, 118);
    EXPECT_TRUE(Find("SkinImage/Owned")) << "the showcase marks the skin that was won";

    Tap("GashaButton");
    EXPECT_EQ(Weights()[7], 0) << "no skin is left to win";
    TakePrize();
    // The win sets the misses back to none, and a spin with no skin left to win does not count as
    // one.
    EXPECT_EQ(Saved<SkinRetroData>()->GashaFailTimes, 0);
}

class LateClockLotteryTest : protected LateClock, public SkinLotteryTest {};

// The misses of a new day count from none, and those made before the server's time tells the day are of the new one.
TEST_F(LateClockLotteryTest, MissesBeforeTheServersTimeCountIntoTheDayItSays) {
    m_refusals = 0;
    m_now = Clock::UnixMilliseconds() / 1000;
    Configure(fmt::format(R"({{"SkinRetroPercent": 0.6, {}, "LocalServer": {{"notices": [],
        "configuration": [{{"mKey": "SkinRetro", "mValue": "118"}}]}}}})",
                          TimeSettings()));
    StartWith({0, 0, 0, 0});
    StepUntil(TimeUtils::IsNetTime);
    Enter();
    Tap("BackButton");
    AwaitClosed(UIFormId::SkinRetroEventForm);
    SkinRetroData::Instance().SetMisses(7);

    m_refusals = 1000;
    // Starts a day later with the time refused, so the game cannot yet tell that the 7 misses are
    // yesterday's.
    Reopen(kDay);
    Start();
    Settle();
    Pieces() = 1000;
    Enter();
    for (int spin = 0; spin < 3; ++spin) {
        Tap("GashaButton");
        TakePrize();
    }
    ASSERT_FALSE(TimeUtils::IsNetTime());
    // A win would have cleared the count, so the sums below hold only if these three spins missed.
    ASSERT_FALSE(Player().HasSkin(118));
    // Until the day is known the count runs on from the saved one: 7 and 3 make 10.
    EXPECT_EQ(Saved<SkinRetroData>()->GashaFailTimes, 10);

    m_now = Clock::UnixMilliseconds() / 1000;
    m_refusals = 0;
    Drive().Away(0);
    StepUntil(TimeUtils::IsNetTime);
    StepSeconds(1);
    // Once the time tells of a new day the 7 are dropped and the 3 made since the start remain.
    EXPECT_EQ(Saved<SkinRetroData>()->GashaFailTimes, 3);
    Tap("BackButton");
    AwaitClosed(UIFormId::SkinRetroEventForm);
    Enter();
    EXPECT_EQ(Saved<SkinRetroData>()->GashaFailTimes, 3);
}

TEST_F(SkinLotteryTest, ASpinPaysOnceWheneverTheGameQuits) {
    // From directly after the tap, through the roll and the stop, to the prize shown and the prize
    // taken.
    const std::function<void()> moments[] = {
        [] {},
        [&] { StepSeconds(2); },
        [&] { StepUntil([] { return !Wheel().IsRolling(); }, 1200); },
        [&] { AwaitPrize(); },
        [&] { TakePrize(); },
    };
    StartOffering("118");
    Pieces() = 100;
    int spins = 0;
    for (const auto& reachMoment : moments) {
        SCOPED_TRACE(++spins);
        const int64_t before = Diamonds();
        Open(UIFormId::SkinRetroEventForm);
        // Slot 2 pays 30 diamonds. The weights are set after the form opens, since they belong to
        // its wheel.
        Weights() = {0, 0, 1'000'000, 0, 0, 0, 0, 0};
        Tap("GashaButton");
        reachMoment();
        Restart();
        EXPECT_EQ(Diamonds() - before, 30);
        // Each pass leaves ten pieces fewer, from 90 after the first down to 50 after the fifth,
        // whatever the moment of quitting.
        EXPECT_EQ(Pieces(), 100 - 10 * spins);
        EXPECT_EQ(SkinRetroData::Instance().GashaFailTimes, spins);
    }
}

TEST_F(SkinLotteryTest, ASpinThatAKillCutShortOffersItsPrizeAtTheNextStart) {
    // These moments all lie before the prize is taken, so that it is still owed when the game is
    // killed.
    const std::function<void()> moments[] = {
        [] {},
        [&] { StepUntil([] { return !Wheel().IsRolling(); }, 1200); },
        [&] { AwaitPrize(); },
    };
    StartOffering("118");
    Pieces() = 100;
    int spins = 0;
    for (const auto& reachMoment : moments) {
        SCOPED_TRACE(++spins);
        const int before = Player().GetResurgenceCount();
        Open(UIFormId::SkinRetroEventForm);
        Weights() = {0, 0, 0, 1'000'000, 0, 0, 0, 0};
        Tap("GashaButton");
        reachMoment();
        KillAndReopen();
        Start();
        EXPECT_EQ(Pieces(), 100 - 10 * spins);
        // After a kill the prize is offered again on screen, and the two items are counted once it
        // has been taken.
        AwaitPrize();
        EXPECT_TRUE(Shows("复活道具+2"));
        TakePrize();
        EXPECT_EQ(Player().GetResurgenceCount() - before, 2);
        EXPECT_EQ(SkinRetroData::Instance().GashaFailTimes, spins);
    }
    Restart();
    Settle();
    EXPECT_FALSE(IsOpen(UIFormId::GetPrizeForm)) << "offered once";
}

TEST_F(SkinLotteryTest, TheTestSwitchOffersASkinWithoutTheServer) {
    // The server's configuration is empty, so the ball on offer can come only from the switch.
    Configure(R"({"IsInSkinRetroEventTest": true, "LocalServer": {"notices": [], "configuration": []}})");
    StartWith({0, 0, 0, 0});
    Pieces() = 10;
    Open(UIFormId::SkinRetroEventForm);
    Tap("GashaButton");
    EXPECT_TRUE(SkinRetroData::Instance().IsRunning());
    EXPECT_EQ(BallDisplay::Row(Wheel().PrizeBallId).TypeMark, BallTypeMark::kLottery);
    EXPECT_FALSE(Player().HasSkin(Wheel().PrizeBallId));
}

TEST_F(SkinLotteryTest, ASpinNeedsTenPiecesAndTheNetwork) {
    StartOffering("118");
    Pieces() = 9;
    Enter();
    Tap("GashaButton");
    AwaitText("购买失败：碎片不足");
    Pieces() = 10;
    // Now there are enough pieces, so the refusal that follows is for the network alone, and it
    // must come before the price is taken.
    Device::SetNetworkReachable(false);
    Tap("GashaButton");
    AwaitText("请检查您的网络...");
    EXPECT_EQ(Pieces(), 10);
}

TEST_F(SkinLotteryTest, ASpinEndsWithNoBallOnOfferAndNoWeightToDrawBy) {
    StartOffering(" 999 , x");
    Pieces() = 10;
    TakeErrors();
    Enter();
    // Each entry of the list is reported for itself: 999 is read despite its spaces but not
    // accepted as a ball, and x is no number.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("999"), "[Tarvok] 无法将x解析成int格式"));
    Weights().assign(8, 0);
    Tap("GashaButton");
    AwaitPrize();
    // With weights that add up to nothing the draw ends on the first slot, and the ten pieces are
    // spent as for a normal spin.
    EXPECT_EQ(LitLamp(), 0);
    EXPECT_EQ(Pieces(), 0);
}

}  // namespace
}  // namespace Tarvok
