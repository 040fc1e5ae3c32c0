/*
 * Drags balls about the running board and checks that cells, save and shown balls agree
 * afterwards. A test lays out a row of ball ids, makes its gesture and compares the board once it
 * has settled, or the save straight after the release. The tests of interrupted play copy the
 * saves made after a gesture and restart the game on each copy. Others cut in with a rebuild, a
 * closed screen or a blocked touch, and the last plays thousands of random gestures.
 */
#include <cmath>
#include <random>

#include "engine/core/Clock.h"
#include "engine/platform/Preferences.h"
#include "framework/entity/EntityComponent.h"
#include "framework/sound/SoundComponent.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/merge/board/UI3DBallEntity.h"
#include "game/merge/board/UIBallEntity.h"
#include "game/merge/board/UICellEntity.h"
#include "game/online/TimeUtils.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskData.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "support/BoardTest.h"
#include "support/LateClock.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class BoardDraggingTest : public BoardTest {
protected:
    static SynthesisHelper& Helper() { return SynthesisHelper::Instance(); }
    static GMUserData& Player() { return PlayerService::Instance().UserData(); }
    static Vec2 Bin() { return AtCollider("GM_DeleTag"); }
    // The tip image marks the cells whose ball can merge with the one being held.
    static bool Prompts(int tag) { return Cell(tag).GetNode()->Require("TipImage")->IsActive(); }
    // Balls that found no room, kept as ids separated by commas; the text is empty when nothing
    // was ever stored.
    static std::string Waiting() { return GMDictionaryData::Instance().GetValue("cacheBall", ""); }
};

TEST_F(BoardDraggingTest, BallsMoveSwapAndMergeAndAreThereAfterARestart) {
    // Cells are addressed by tags from 1, while the row is indexed from 0: tag 1 is the first
    // entry. Ball 0 is a real ball, and a free cell is kEmpty.
    StartWith({0, 0, 1, kEmpty});
    DragBall(1, 4);
    EXPECT_THAT(Board(), ElementsAre(kEmpty, 0, 1, 0));
    DragBall(3, 2);
    EXPECT_THAT(Board(), ElementsAre(kEmpty, 1, 0, 0));
    ExpectInStep();

    Drive().Down(At(3));
    // Ball 0 is held from cell 3, so cell 4 with the other ball 0 prompts, while cell 2 with ball
    // 1 and the ball's own cell do not.
    EXPECT_THAT((std::vector{Prompts(2), Prompts(3), Prompts(4)}), ElementsAre(false, false, true));
    Drive().Move(At(4));
    Drive().Up();
    // Read before anything settles: the merge has to be in the save at the release, not once its
    // animation is over.
    EXPECT_THAT(SavedBoard(), ElementsAre(kEmpty, 1, kEmpty, 1));
    Settle();
    ExpectInStep();

    DragBall(2, 4);
    EXPECT_THAT(Board(), ElementsAre(kEmpty, kEmpty, kEmpty, 2));
    Restart();
    EXPECT_THAT(Board(), ElementsAre(kEmpty, kEmpty, kEmpty, 2));
    ExpectInStep();
}

TEST_F(BoardDraggingTest, ANewHighestBallOpensACellAndPaysExperience) {
    StartWith({2, 2, kEmpty, 0});
    Player().Level = 20;
    PlayerService::Instance().GetLevelupInfo(true);
    DragBall(1, 2);
    // Two balls 2 make the first ball 3, which adds a fifth cell and raises the ball level to 4,
    // one more than the highest id.
    EXPECT_THAT(Board(), ElementsAre(kEmpty, 3, kEmpty, 0, kEmpty));
    EXPECT_EQ(Player().BallLevel, 4);
    EXPECT_GT(Player().Experience, 0);
    ExpectInStep();
}

// Ball 1 gives 2 experience; daily task 1 and achievement 6 count merges.
TEST_F(BoardDraggingTest, AMergesExperienceAndCountsAreSavedWithTheMergedBall) {
    StartWith({0, 0, kEmpty, kEmpty});
    // Merges are counted only once the server's time is known, so the counts are read after that.
    StepUntil(TimeUtils::IsNetTime);
    const int32_t experience = Player().Experience;
    const auto counts = [] {
        return std::pair(TaskData::Instance().DailyOf(1).count, TaskData::Instance().AchieveOf(6).count);
    };
    const auto [daily, achieved] = counts();

    Drag(At(1), At(2));
    std::vector<std::unique_ptr<HomeCopy>> kills;
    // One copy is taken right at the release and more while the following frames save. Each stands
    // for a moment at which the game could be killed.
    kills.push_back(CopyHome());
    for (auto& copy : StepKeepingSaves(40)) kills.push_back(std::move(copy));
    for (size_t kill = 0; kill < kills.size(); ++kill) {
        SCOPED_TRACE(kill);
        ReopenOn(*kills[kill]);
        Start();
        Settle();
        // Every copy must hold the merged ball, its 2 experience and one count together. Were they
        // saved at different moments, an early copy would have the ball without its pay.
        EXPECT_THAT(Board(), ElementsAre(kEmpty, 1, kEmpty, kEmpty));
        EXPECT_EQ(Player().Experience, experience + 2);
        EXPECT_EQ(counts(), std::pair(daily + 1, achieved + 1));
    }
}

// Bases are built in the order they are named, so the late clock is in place before the board and
// outlives it.
class LateClockTest : protected LateClock, public BoardDraggingTest {};

// The merges are counted in the first frame that knows the time, and saved there: a kill after it finds them once.
TEST_F(LateClockTest, MergesMadeBeforeTheServersTimeCountOnceItComes) {
    Configure("{" + TimeSettings() + "}");
    // The clock gives milliseconds, and the server's time is kept in whole seconds.
    m_now = Clock::UnixMilliseconds() / 1000;
    StartWith({0, 0, 0, 0, 0, 0});
    const auto counts = [] {
        return std::pair(TaskData::Instance().DailyOf(1).count, TaskData::Instance().AchieveOf(6).count);
    };
    const auto before = counts();
    for (const int cell : {1, 3, 5}) DragBall(cell, cell + 1);
    EXPECT_THAT(Board(), ElementsAre(kEmpty, 1, kEmpty, 1, kEmpty, 1));
    // Without this check the test could pass on merges made after the time had arrived.
    ASSERT_FALSE(TimeUtils::IsNetTime());
    EXPECT_EQ(counts(), before);

    StepUntil(TimeUtils::IsNetTime);
    std::vector<std::unique_ptr<HomeCopy>> kills;
    kills.push_back(CopyHome());
    for (auto& copy : StepKeepingSaves(30)) kills.push_back(std::move(copy));
    EXPECT_EQ(counts(), std::pair(before.first + 3, before.second + 3));
    for (size_t kill = 0; kill < kills.size(); ++kill) {
        SCOPED_TRACE(kill);
        ReopenOn(*kills[kill]);
        Start();
        // The counts are read only after the time is known again, as merges kept waiting would be
        // added then; counting them twice would give 6 instead of 3.
        StepUntil(TimeUtils::IsNetTime);
        Settle();
        EXPECT_EQ(counts(), std::pair(before.first + 3, before.second + 3));
    }
}

TEST_F(BoardDraggingTest, TopBallsSwapAndLeaveNoRoundingInTheIncome) {
    constexpr int kTop = kMergeBallCount - 1;
    StartWith({kTop, kTop, 0, kEmpty}, kMergeBallCount);
    // Nothing lies above the top ball, so two of them swap instead of merging, and the row looks
    // unchanged.
    DragBall(1, 2);
    EXPECT_THAT(Board(), ElementsAre(kTop, kTop, 0, kEmpty));
    Drag(At(1), Bin());
    Drag(At(2), Bin());
    // Ball 0 alone earns 12. A running total in doubles would lose it beside a huge income: 12 +
    // 1e20 - 1e20 gives 0.
    EXPECT_EQ(PlayerService::Instance().CurrentGoldIncome(), 12);
}

TEST_F(BoardDraggingTest, ABallLandsOnTheSideOfTheGapWhereItIsLetGo) {
    StartWith({0, kEmpty, kEmpty, kEmpty});
    // The point halfway between cells 3 and 4; six units to either side must be enough to decide
    // which cell takes the ball.
    const Vec2 gap = (At(3) + At(4)) / 2.0f;
    Drag(At(1), gap + Vec2(6, 0));
    EXPECT_THAT(Board(), ElementsAre(kEmpty, kEmpty, kEmpty, 0));
    Drag(At(4), gap - Vec2(6, 0));
    EXPECT_THAT(Board(), ElementsAre(kEmpty, kEmpty, 0, kEmpty));
}

TEST_F(BoardDraggingTest, TheCopyAppearsOnThePressedBall) {
    StartWith({kEmpty, kEmpty, kEmpty, 0});
    // Pressed 60 off the centre both ways, so a copy placed under the finger would lie too far
    // from the cell to pass.
    Drive().Down(At(4) + Vec2(60, 60));
    Step();
    // Without moves the copy stays where it appeared.
    Helper().SwitchHomeLayerDetectTouch(false);
    Step();
    const auto balls = GameEntry::Entity().GetAllLoadedEntities("UIBallEntity");
    // The ball on the board and its copy; the copy is loaded later and so comes last.
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_LT(glm::distance(Vec2(balls.back()->GetNode()->Position()), At(4)), 2);
}

TEST_F(BoardDraggingTest, RefusedDropsAndTapsSoundTheCellAndLeaveTheBall) {
    StartWith({0, 0, kEmpty, kEmpty});
    Helper().AddBall(0, BallStatus::BS_CAPSULE);
    Settle();
    int notes = 0;
    const Object listener;
    GameEntry::Sound().PlaySoundSuccess.Connect(&listener, [&](const SoundComponent::Request& sound) {
        if (sound.AssetName.find("cell") != std::string::npos) ++notes;
    });
    // A ball put back on its own cell, a ball dropped on a capsule and a tap on a free cell each
    // sound once. The capsule holds the same ball 0 but must not merge while closed. Letting go
    // outside all cells is silent.
    const struct {
        Vec2 from, to;
        int notes;
    } cases[] = {{At(1), At(1), 1}, {At(1), At(3), 1}, {At(4), At(4), 1}, {At(1), {5, 1300}, 0}};
    for (const auto& c : cases) {
        notes = 0;
        Drag(c.from, c.to);
        Step(5);
        EXPECT_EQ(notes, c.notes);
        EXPECT_THAT(Board(), ElementsAre(0, 0, 0, kEmpty));
        ExpectInStep();
    }
}

TEST_F(BoardDraggingTest, TheBinPaysOnceTheTutorialHasReachedIt) {
    StartWith({1, kEmpty, kEmpty, kEmpty});
    // The bin refuses at guide step 4 and accepts from step 5, where ball 1 brings 780 gold.
    Preferences().SetInt(Constant::DataKey::guideIndex, 4);
    Drag(At(1), Bin());
    EXPECT_EQ(Board()[0], 1);
    EXPECT_EQ(Find("RecyclingImage")->sprite->back(), '1');

    Preferences().SetInt(Constant::DataKey::guideIndex, 5);
    Drag(At(1), Bin());
    EXPECT_EQ(Board()[0], kEmpty);
    EXPECT_EQ(Player().Gold, 780);
    ExpectInStep();
}

TEST_F(BoardDraggingTest, ABallDroppedOnTheModelBecomesThePlayBall) {
    StartWith({2, kEmpty, kEmpty, kEmpty});
    Drag(At(1), AtCollider("GM_3DBallTag"));
    Settle();
    EXPECT_EQ(Player().CurrentBallId, 2);
    // Choosing the play ball does not use up the one on the board.
    EXPECT_EQ(Board()[0], 2);
    const auto models = GameEntry::Entity().GetAllLoadedEntities("UIUserBallEntity");
    // The earlier model has to be gone, or two would stand in the same place.
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(dynamic_cast<UI3DBallEntity&>(*models[0]).BallId(), 2);
    EXPECT_EQ(models[0]->GetNode()->Parent()->Name(), "ComposeModel");
}

TEST_F(BoardDraggingTest, APressThatEndsEarlyOrIsCutOffLeavesNoCopy) {
    StartWith({0, 0, kEmpty, kEmpty});
    Drive().Down(At(1));
    // The press ends before any frame has been stepped for the copy to appear, so a copy that
    // comes late must be cleared too.
    Drive().Up();
    Settle();
    ExpectInStep();

    Drive().Down(At(1));
    Step(3);
    Drive().Move(At(2));
    // Touch is blocked in mid-drag, so the copy has to go without a release; the release that
    // follows later must find nothing to drop.
    Helper().SwitchHomeLayerDetectTouch(false);
    Step(3);
    ExpectInStep();
    Helper().SwitchHomeLayerDetectTouch(true);
    Drive().Up();

    Drive().Down(At(1));
    Step(3);
    UIExtension::CloseUIForm(UIExtension::GetUIForm(UIFormId::HomeLayer));
    Step(3);
    ExpectInStep();
    EXPECT_THAT(Board(), ElementsAre(0, 0, kEmpty, kEmpty));
}

TEST_F(BoardDraggingTest, WaitingBallsComeBackOneForEachMergeOrRecycling) {
    StartWith({0, 0, 1, kEmpty});
    // Three balls are asked for with one cell free: one lands in cell 4 and two wait.
    Helper().AddMoreBall(2, BallStatus::BS_CAPSULE, 3);
    EXPECT_EQ(Waiting(), "2,2");
    EXPECT_EQ(Helper().AddBall(0, BallStatus::BS_NONE), 0);
    Settle();
    DragBall(1, 2);
    EXPECT_THAT(Board(), ElementsAre(2, 1, 1, 2));
    // Only the id is kept while a ball waits, so it returns as a plain ball that can merge, though
    // it was added as a capsule.
    EXPECT_TRUE(Cell(1).MergeableBall());

    // Entries that are no number, no known ball or empty are skipped. The recycling brings back
    // ball 1, the first usable one, and ball 0 keeps waiting.
    GMDictionaryData::Instance().SetValue("cacheBall", "x,77,,1,0");
    ReplaceBoard({2, 2, 2, 2});
    Settle();
    Drag(At(3), Bin());
    Settle();
    EXPECT_THAT(Board(), ElementsAre(2, 2, 1, 2));
    EXPECT_EQ(Waiting(), "0");
}

TEST_F(BoardDraggingTest, ARebuildOvertakesWhateverIsUnderWay) {
    StartWith({0, 0, 1, 1, kEmpty, kEmpty, 2});
    // Nothing settles between the merge, the new ball and the press, so all three are still under
    // way when the board is replaced. The release then belongs to a board that is gone, and the
    // unknown ball 77 leaves its cell free.
    Drag(At(1), At(2));
    Helper().AddBall(2, BallStatus::BS_FREE);
    Drive().Down(At(3));
    ReplaceBoard({1, kEmpty, 77, 0});
    Drive().Up();
    Settle();
    EXPECT_THAT(Board(), ElementsAre(1, kEmpty, kEmpty, 0));
    ExpectInStep();

    // The new cells are reused ones, and the first cell's ball is not back yet when another ball asks for room.
    ReplaceBoard({2, kEmpty, 1, 1, 0, kEmpty, 2, 2});
    Helper().AddBall(0, BallStatus::BS_FREE);
    Settle();
    // Cell 1 is spoken for by its own ball 2, although that is not shown yet, so the added ball
    // takes cell 2.
    EXPECT_THAT(Board(), ElementsAre(2, 0, 1, 1, 0, kEmpty, 2, 2));
    DragBall(7, 6);
    EXPECT_THAT(Board(), ElementsAre(2, 0, 1, 1, 0, 2, kEmpty, 2));
    ExpectInStep();
}

TEST_F(BoardDraggingTest, ThousandsOfHastyGesturesLoseNothing) {
    // With 1e300 gold the purchases never run short, however long the run.
    StartWith({0, 0, 1, 1, 2, 2, 3, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}, 8, 1e300);
    const std::vector<int> homeForms = OpenForms();
    const Vec2 buyButton = FindPressPoint("BuyButton");
    // A fixed seed repeats the same gestures on each run, so the gesture number in a failure can
    // be found again.
    std::mt19937 random(6);
    const auto below = [&](int count) { return static_cast<int>(random() % count); };
    const auto nearACell = [&] { return At(1 + below(12)) + Vec2(below(240) - 120, below(240) - 120); };
    // Moves, swaps and merges all keep this sum.
    const auto worth = [] {
        // Ball n counts as 2 to the power n, so a merge changes nothing: two balls 1 are 2 + 2,
        // one ball 2 is 4. Free cells have negative ids and add nothing.
        double sum = 0;
        for (const int ballId : SavedBoard()) sum += ballId < 0 ? 0 : std::exp2(ballId);
        return sum;
    };
    const auto isArriving = [] { return std::ranges::any_of(Helper().Cells(), &UICellEntity::IsExpecting); };
    const auto closeDialogs = [&] {
        for (const int form : OpenForms())
            if (!std::ranges::count(homeForms, form)) UIExtension::CloseUIForm(UIExtension::GetUIForm(form));
    };

    int merges = 0;
    for (int gesture = 1; gesture <= 4000 && !HasFailure(); ++gesture) {
        SCOPED_TRACE(gesture);
        // Of twelve kinds, 0 and 1 buy, 2 presses without moving, 3 goes to the bin and the rest
        // move near some cell.
        const int kind = below(12);
        if (kind < 2) {
            Drive().TapAt(buyButton);
        } else {
            Drive().Down(nearACell());
            Step(below(3));
            if (kind > 2) Drive().Move(kind == 3 ? Bin() : nearACell());
            const double before = worth();
            const auto emptyBefore = std::ranges::count(SavedBoard(), kEmpty);
            Drive().Up();
            // The bin takes a ball away and an arriving ball adds one, so the sum is compared only
            // when neither can have changed it.
            if (kind != 3 && !isArriving()) {
                EXPECT_EQ(worth(), before);
                // With the sum unchanged, one more free cell can only come from a merge.
                merges += std::ranges::count(SavedBoard(), kEmpty) > emptyBefore;
            }
        }
        Step(below(8));
        // Dialogs are closed about one time in three, so some gestures also meet a covered board.
        if (below(3) == 0) closeDialogs();
        if (gesture % 20 != 0) continue;
        Settle();
        StepUntil([&] { return !isArriving(); });
        ExpectInStep();
    }
    // Guards against a run that passes because hardly any ball was merged.
    EXPECT_GT(merges, 100);
}

}  // namespace
}  // namespace Tarvok
