/*
 * Plays towers directly, without the home screen's limits on mode and level, and checks the ball,
 * floors, scores, props and clean-up between stages. BeginStage sets up a stage from any state, so
 * one test can run several in a row. Input goes through the driver or is queued by hand, and time
 * moves only when frames are stepped, so tests can place a press on an exact frame. Much of the
 * state lives in singletons that outlast a stage, which is why many tests begin a second one and
 * look for leftovers.
 */
#include <ranges>
#include <set>

#include "drive/TowerPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/EventComponent.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "game/tower/BattleEvents.h"
#include "game/tower/FinishStageTrigger.h"
#include "game/tower/GameHelper.h"
#include "game/tower/PropEntity.h"
#include "game/tower/SceneObjectEntity.h"
#include "game/tower/StageForms.h"
#include "game/tower/ball/BallEntity.h"
#include "game/tower/ball/Decals.h"
#include "game/tower/road/RoadEntity.h"
#include "game/tower/road/RoadHelper.h"
#include "game/tower/road/RoadShadowEntity.h"
#include "support/GameTest.h"

namespace Tarvok {
namespace {

constexpr Vec2 kPressPoint{540, 700};
constexpr int kGuideOver = 100;

// Begins stages of any mode and level, whatever the home screen would allow.
class TowerTest : public GameTest {
protected:
    void SetUp() override {
        // Both guides are settled before Start, so that no tutorial gets in the way of the stages.
        // A non-zero EndlessGuide would also put a clock into a timed tower.
        Preferences().SetInt(Constant::DataKey::guideIndex, kGuideOver);
        Preferences().SetInt(Constant::DataKey::EndlessGuide, 0);
        Start();
        StepUntil([] { return Game().PlayState() == PlayState::Exit; });
    }

    // The order matters: the previous stage is left first, and level, score and mode are set
    // before CreateRoads builds the tower from them. The score is cleared because it would
    // otherwise carry over from an earlier stage.
    void BeginStage(GameMode mode, int level) {
        Game().BackToHomeFromBattle();
        Step(2);
        StageForms::Close(UIFormId::HomeLayer);
        PlayerService::Instance().SetGameLevel(level, mode);
        PlayerService::Instance().SetCurScore(0, mode);
        RoadHelper::SetMode(mode);
        Game().PlayStage();
        SceneObjectEntity::Instance()->SetActive(true);
        Road().CreateRoads();
        EntityExtension::ShowBall(std::make_shared<BallData>(Constant::EntitySerialId::Ball, 0));
        StageForms::ShowBattleScene();
        AwaitOpen(UIFormId::BattleSceneForm);
        Step(2);
    }

    // Holds on until a black piece has stopped the ball with at least one floor broken.
    void FallOnToBlack() {
        // The press waits until the next two floors are free of black and one further down is not.
        // The margin is 8 where black must be avoided and -8 where it must be met, so neither
        // answer hangs on the edge of a piece.
        StepUntil([] { return !MeetsBlack(0, 8) && !MeetsBlack(1, 8) && BlackWithin(12); }, 3000);
        Drive().Down(kPressPoint);
        Step(2);
        // Steps until the ball is no lower than a frame before. The huge starting value lets the
        // first comparison succeed.
        for (float height = 1e9f; Height() < height; Step()) height = Height();
    }
    static bool BlackWithin(int floors) {
        // Floors 0 and 1 are left out because the caller wants them clear, and the upper bound is
        // exclusive.
        for (int floor = 2; floor < floors; ++floor)
            if (MeetsBlack(floor, -8)) return true;
        return false;
    }

    // Two towers are equal if their pieces agree, in order, on being an obstacle and on their turn
    // about the vertical axis.
    static std::vector<std::pair<bool, float>> Layout() {
        std::vector<std::pair<bool, float>> layout;
        for (int floor = 0; floor < RoadHelper::VisibleCount; ++floor)
            for (const RoadEntity* piece : Road().PiecesOf(floor))
                layout.emplace_back(piece->IsObstacle(), piece->GetNode()->LocalEulerAngles().y);
        return layout;
    }
    template <class Logic>
    static int Shown() {
        return std::ranges::count_if(GameEntry::Entity().GetAllLoadedEntities(),
                                     [](EntityLogic* entity) { return dynamic_cast<Logic*>(entity) != nullptr; });
    }

    static void Fire(BattleEventType type) { GameEntry::Event().Fire(nullptr, BattleEventArgs{type}); }
    static RoadHelper& Road() { return *RoadHelper::Instance(); }
    static GameHelper& Game() { return GameHelper::Instance(); }
    static BallEntity& Ball() { return *BallEntity::Instance(); }
    static float Height() { return Ball().GetNode()->Position().y; }
    static int64_t Score() { return PlayerService::Instance().GetCurScore(RoadHelper::Mode()); }
};

TEST_F(TowerTest, ACarefulPlayerPassesEveryShapeAndMode) {
    std::set<int> shapes;
    for (int level = 31; level <= 40; ++level) {
        SCOPED_TRACE(level);
        // Level 35 is the prize tower, 32, 36 and 40 are hard, and the rest are survival.
        const GameMode mode = level == 35 ? GameMode::Prize : level % 4 == 0 ? GameMode::Hard : GameMode::Survival;
        BeginStage(mode, level);
        shapes.insert(Road().BrickID());
        TowerPlayer player(Drive());
        // The limited call stops part of the way down for a picture, and the next one plays on to
        // the end.
        player.Play(100);
        Shot("tower-" + std::to_string(level));
        ASSERT_TRUE(player.Play());
        ASSERT_EQ(Game().PlayState(), PlayState::Success);
        EXPECT_EQ(PlayerService::Instance().GetGameLevel(mode), level + 1);
        EXPECT_GE(PlayerService::Instance().GetBestScore(mode), Road().CurrentCount());
        EXPECT_EQ(Road().GetPropCount(PropType::Gold) > 0, mode == GameMode::Prize);
        StepSeconds(1.6);
        Shot("tower-finish");
        EXPECT_EQ(Shown<RoadEntity>() + Shown<PropEntity>(), 0);
        EXPECT_THAT(Road().RoadShadowEntityIDList(), testing::IsEmpty());
    }
    // Ten levels must bring ten different bricks, so none may repeat.
    EXPECT_EQ(shapes.size(), 10);
}

// A still frame shows a ball: it squashes as it meets the floor, and stays round in the air and in a dive.
TEST_F(TowerTest, TheBallIsRoundButWhereItMeetsTheFloor) {
    BeginStage(GameMode::Survival, 1);
    const auto width = [] {
        const Vec3 scale = Ball().GetNode()->Require("Sphere")->WorldScale();
        return scale.x / scale.y;
    };
    constexpr int kFrames = 120;
    int round = 0;
    float widest = 1;
    for (int frame = 0; frame < kFrames; ++frame, Step()) {
        // The comparison adds 1 for a round frame and 0 for any other. At least 90 of the 120 have
        // to be round, while the widest shows that the ball does squash.
        round += std::abs(width() - 1) < 0.02f;
        widest = std::max(widest, width());
    }
    EXPECT_GE(round, kFrames * 3 / 4);
    EXPECT_GT(widest, 1.15f);
    Drive().Down(kPressPoint);
    Step(3);
    Shot("dive");
    EXPECT_NEAR(width(), 1, 1e-4f);
    Drive().Up();
}

TEST_F(TowerTest, TheBallDropsWithinTwoFramesAndATapBreaksOneFloor) {
    BeginStage(GameMode::Survival, 1);
    for (int wait = 0; wait < 16; ++wait) {
        // The wait grows from 32 to 62 frames, so the taps meet the ball at different points of
        // its bounce.
        Step(32 + wait * 2);
        Drive().Down(kPressPoint);
        // Read between press and release, so the ball must already be lower once the release has
        // gone through.
        const float height = Height();
        Drive().Up();
        EXPECT_LT(Height(), height);
        Step(10);
        ASSERT_EQ(Road().BreakTotalRoad(), wait + 1);
    }
    EXPECT_EQ(Score(), 16);
}

TEST_F(TowerTest, NoClickingAtAnyFrameRateSkipsAFloorOrLeavesTheBallFalling) {
    constexpr float kOneStep = 0.11f;
    // The fixed seed repeats the same clicks on every run, so a failure can be reproduced.
    RandomStream chance(1);
    int level = 20;
    for (double framesPerSecond : {12, 24, 30, 50, 60, 75, 144, 240}) {
        for (int stage = 0; stage < 5; ++stage, ++level) {
            SCOPED_TRACE(testing::Message() << framesPerSecond << " frames a second, level " << level);
            GameEntry::Config().IsDebugNoObstacle = stage < 2;
            BeginStage(stage == 4 ? GameMode::Hard : GameMode::Survival, level);
            bool held = false;
            // Six seconds of play are 72 frames at 12 a second and 1440 at 240. The loop ends
            // early if the stage is won or lost.
            for (int frame = 0; frame < 6 * framesPerSecond && Game().PlayState() == PlayState::Start; ++frame) {
                // Twenty frames of frantic clicking alternate with twenty in which the button
                // mostly stays as it is, so both quick taps and long holds occur.
                if (chance.Value() < (frame % 40 < 20 ? 0.8f : 0.1f)) {
                    held = !held;
                    held ? Input::QueuePress(CanvasScaler::CanvasToScreen(kPressPoint)) : Input::QueueRelease();
                }
                Frame::Advance(1 / framesPerSecond);
                // The ball may dip below the top unbroken floor by one small step at most.
                // Anything deeper means that it passed a floor without breaking it.
                ASSERT_GE(Height(), TowerRules::FloorHeight(Road().BreakTotalRoad()) - kOneStep);
            }
            Drive().Up();
            Step(10);
            const int broken = Road().BreakTotalRoad();
            EXPECT_GT(broken, 0);
            // Without obstacles both bounds are the same, so the score must equal the floors
            // broken. With them it may reach double, because an invincible ball earns two points a
            // floor.
            EXPECT_THAT(Score(), testing::AllOf(testing::Ge(broken), testing::Le(stage < 2 ? broken : 2 * broken)));
            Step(40);
            EXPECT_EQ(Road().BreakTotalRoad(), broken);
        }
    }
}

TEST_F(TowerTest, ABlackPieceKillsAtOnceOrAfterTheGraceTime) {
    BeginStage(GameMode::Survival, 21);
    FallOnToBlack();
    // Five frames on the black piece are forgiven if the press then ends, but the ten further down
    // are not.
    Step(5);
    Drive().Up();
    StepSeconds(1);
    ASSERT_FALSE(Ball().Dead());

    FallOnToBlack();
    ASSERT_FALSE(Ball().Dead());
    Step(10);
    EXPECT_TRUE(Ball().Dead());
    EXPECT_EQ(Game().PlayState(), PlayState::Fail);
    Drive().Up();

    BeginStage(GameMode::Survival, 22);
    // The ball died in the stage before, so this checks that a new stage shows it again.
    EXPECT_TRUE(Ball().GetNode()->Child(0)->GetComponent<MeshRenderer>()->IsLive());
    ASSERT_TRUE(TowerPlayer(Drive()).Die());
    EXPECT_EQ(DataNodeHelper::Instance().GetDataNodeOnceBreakRoadCount(), 0);
    Step(8);
    Shot("tower-death");
}

TEST_F(TowerTest, OnlyASaveAfterTenFloorsInOnePressIsToldAsANearThing) {
    for (const auto& [streak, isTold] : {std::pair{9, false}, {10, true}}) {
        SCOPED_TRACE(streak);
        BeginStage(GameMode::Survival, 21);
        FallOnToBlack();
        // Overwrites the streak after the landing, so the result depends on the number in the
        // table and not on how far the ball really fell.
        DataNodeHelper::Instance().SetValue("OnceBreakRoadCount", streak);
        Drive().Up();
        Step(3);
        EXPECT_FALSE(Ball().Dead());
        EXPECT_EQ(IsOpen(UIFormId::TipForm), isTold);
    }
}

TEST_F(TowerTest, PressingAgainOnABlackPieceDoesNotSinkThroughIt) {
    BeginStage(GameMode::Survival, 21);
    FallOnToBlack();
    const float height = Height();
    // Both calls come within one frame, with no step between them in which the ball could move
    // away from the piece.
    Ball().MoveUp(false);
    Ball().MoveUp(true);
    Step(30);
    EXPECT_TRUE(Ball().Dead());
    EXPECT_GT(Height(), height - 0.2f);
}

TEST_F(TowerTest, AnInvincibleBallBreaksBlackPiecesForDoubleScore) {
    BeginStage(GameMode::Survival, 21);
    FallOnToBlack();
    const int broken = Road().BreakTotalRoad();
    const int streak = DataNodeHelper::Instance().GetDataNodeBreakRoadCount();
    Game().StartInvincibility();
    StepUntil([&] { return Road().BreakTotalRoad() > broken; }, 3);
    // The floors broken earlier gave one point each, and the black one gives two. With 4 broken
    // before, the score is 6.
    EXPECT_EQ(Score(), broken + 2);
    EXPECT_EQ(DataNodeHelper::Instance().GetDataNodeBreakRoadCount(), streak);
    Step(30);
    Shot("tower-invincible");
    EXPECT_FALSE(Ball().Dead());
}

TEST_F(TowerTest, ARestartShowsTheSameTowerAndOldDebrisLeavesItAlone) {
    for (GameMode mode : {GameMode::Survival, GameMode::Hard}) {
        BeginStage(mode, 24);
        const auto layout = Layout();
        StepSeconds(1);
        Shot("tower-rest");
        ASSERT_THAT(DecalController::DecalControllerList(), testing::Not(testing::IsEmpty()));
        Drive().Down(kPressPoint);
        StepUntil([] { return Road().BreakTotalRoad() == 5; });
        Shot("tower-falling");
        // The repeat is asked for before the restart builds the tower, as the layout would
        // otherwise be free to change.
        Road().RepeatLayout();
        Fire(BattleEventType::FailStage);
        Fire(BattleEventType::RestartStage);
        // The press is held through failure and restart, and is released only in the new tower.
        Drive().Up();
        EXPECT_LE(DecalController::DecalControllerList().size(), 1);
        // Leaves time for pieces of the old tower that are still flying to finish, so that any
        // harm they do to the new one shows in the counts below.
        StepSeconds(2);
        EXPECT_EQ(Layout(), layout);
        EXPECT_EQ(Shown<RoadEntity>(), std::ssize(layout));
        EXPECT_EQ(Shown<RoadShadowEntity>(), std::ssize(Road().RoadShadowEntityIDList()));
        EXPECT_EQ(Score(), 0);
    }
}

TEST_F(TowerTest, PrizesThatAreStillBurstingLeaveTheNextTowersAlone) {
    BeginStage(GameMode::Prize, 30);
    Drive().Down(kPressPoint);
    StepUntil([] { return Road().GetPropCount(PropType::Gold) + Road().GetPropCount(PropType::Diamond) >= 3; });
    Drive().Up();
    // Fired while the collected prizes are still bursting. If a burst ended in the new tower and
    // took a prop with it, the count below would fall short of one per visible floor.
    Fire(BattleEventType::NextStage);
    StepSeconds(2);
    EXPECT_EQ(Road().BreakTotalRoad(), 0);
    EXPECT_EQ(Shown<PropEntity>(), RoadHelper::VisibleCount);
}

TEST_F(TowerTest, AnEndlessTowerKeepsComingAndPlacesTheTimePropsItOwes) {
    GameEntry::Config().IsDebugNoObstacle = true;
    BeginStage(GameMode::Time, 31);
    for (int prop = 0; prop < 3; ++prop) Road().OweTimeProp();
    Drive().Down(kPressPoint);
    StepUntil([] { return Road().BreakTotalRoad() == 32; });
    EXPECT_EQ(Road().NeedPropCount(), 0);
    EXPECT_TRUE(Road().PropEntityIDList().contains(32));
    StepUntil([] { return Score() == 50; });
    Step(8);
    Shot("tower-endless");
    StepUntil([] { return Road().BreakTotalRoad() == 900; }, 3000);
    Shot("tower-endless-deep");
    // After 900 floors the list is no longer than a screenful, so pieces left behind are being
    // removed.
    EXPECT_THAT(Road().RoadEntityIDList().size(), testing::AnyOf(29, 30));
    EXPECT_NEAR(GameEntry::MainCamera()->GetNode()->Position().y, Height() + 3, 0.5f);
}

TEST_F(TowerTest, APropIsWithinReachForFiveFloorsAndGoneAfterFifteen) {
    // The clock sits on floor 1. Five floors further down it is still collected, after six it is
    // out of reach but shown, and after fifteen it is hidden.
    const struct {
        int floorsPassed, collected;
        bool isShown;
    } cases[] = {{5, 1, true}, {6, 0, true}, {15, 0, false}};
    for (const auto& [floorsPassed, collected, isShown] : cases) {
        SCOPED_TRACE(floorsPassed);
        Preferences().SetInt(Constant::DataKey::EndlessGuide, 2);  // puts a clock on floor 1, short of the ball
        BeginStage(GameMode::Time, 31);
        while (Road().EndlessGuideState() > 0) Road().TakeEndlessGuideStep();
        while (Road().BreakTotalRoad() < 1 + floorsPassed) Road().BreakFloor(Road().BreakTotalRoad());
        // Fetched before the second passes, so the test can still ask about the clock once the
        // road has let it go.
        const Ref<PropEntity> clock = Road().FirstPropOf(1);
        StepSeconds(1);
        EXPECT_EQ(Road().GetPropCount(PropType::Time), collected);
        EXPECT_EQ(clock->GetNode()->IsActiveSelf(), isShown);
    }
}

TEST_F(TowerTest, AScoreSkillAddsItsShareOnlyInEndlessPlay) {
    constexpr int kQuarterMoreEndlessScore = 106;
    PlayerService::Instance().GetSkin(kQuarterMoreEndlessScore);
    PlayerService::Instance().SetCurrentBallId(kQuarterMoreEndlessScore);
    for (const auto& [mode, score] : {std::pair{GameMode::Time, 10}, {GameMode::Survival, 8}}) {
        BeginStage(mode, 31);
        ASSERT_EQ(Road().BallSkillId(), BallSkillId::kEndlessScore);
        ASSERT_EQ(Road().BallSkillValue(), 25);
        // A quarter on each of eight single points makes 2, hence 10 in timed play and 8
        // elsewhere. The fractions have to be carried over, since rounding every 1.25 down would
        // lose them.
        for (int floor = 0; floor < 8; ++floor) Road().AddScore(1);
        EXPECT_EQ(Score(), score);
    }
    // A saved score may be at the end of its range.
    PlayerService::Instance().SetCurScore(INT64_MAX, GameMode::Survival);
    // The sum has to stop at the largest value, because signed overflow is undefined and could
    // turn the score negative.
    Road().AddScore(1);
    EXPECT_EQ(Score(), INT64_MAX);
}

TEST_F(TowerTest, AGaugeThatIsStillLoadingAtTheFinishDoesNotStay) {
    BeginStage(GameMode::Time, 31);
    Game().PressBall();
    UIExtension::OpenUIForm(UIFormId::TimerForm);
    // Finishes without a step after the gauge was requested, so the form is still loading when the
    // stage ends.
    Road().FinishTrigger()->Finish();
    AwaitOpen(UIFormId::BattleResultForm);
    EXPECT_FALSE(IsOpen(UIFormId::TimerForm));
}

TEST_F(TowerTest, ATallerWindowShowsTheTowerJustAsWide) {
    BeginStage(GameMode::Survival, 1);
    // The share of the window's width at which a fixed world point appears. If it stays the same
    // in a taller window, the tower looks equally wide.
    const auto rim = [] { return GameEntry::MainCamera()->WorldToViewportPoint({2, 0, 0}).x; };
    const float usual = rim();
    Screen::SetWindowSize({540, 1170});
    EXPECT_NEAR(rim(), usual, 0.005f);
}

TEST_F(TowerTest, SkinsComeFromABagAndARepeatedLevelKeepsItsOwn) {
    ColorSkinManager skins;
    std::set<int> seen{skins.GetSkinRandom(0).id};
    // Asking again for level 0 must return the skin already drawn, not take another from the bag.
    EXPECT_TRUE(seen.contains(skins.GetSkinRandom(0).id));
    // One draw for each remaining skin: with 5 skins, levels 1 to 4 follow level 0, and five
    // different ids are possible only if none repeats before the bag is empty.
    for (int level = 1; level < std::ssize(skins._mList()); ++level) seen.insert(skins.GetSkinRandom(level).id);
    EXPECT_EQ(seen.size(), skins._mList().size());
}

TEST_F(TowerTest, PropsFloatAtTheMeasuredEdgeOfTheFloor) {
    BeginStage(GameMode::Prize, 30);  // the disc, 1.6 in radius
    // The distance of 2.1 is 0.5 beyond the disc's radius.
    EXPECT_NEAR(Road().GetPropDistance(17), 2.1f, 0.02f);
    BeginStage(GameMode::Prize, 34);  // the star
    EXPECT_NEAR(Road().GetPropDistance(45), 2.35f, 0.02f);
    // The star reaches less far at 22 than at 45, so the distance has to follow the outline and
    // not one radius for the whole floor.
    EXPECT_LT(Road().GetPropDistance(22), 2.15f);
}

}  // namespace
}  // namespace Tarvok
