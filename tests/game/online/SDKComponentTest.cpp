/*
 * Drives the SDK component from both sides: it calls the game's functions and reads which native
 * calls result, and it sends native answers by hand to see which actions run. The fixture boots
 * the whole game, turns automatic advertisement answers off and clears the calls made at start-up,
 * so each test sees only its own. Several tests install another native layer to see how the
 * component copes with errors, with leaderboard answers or with the desktop log-in.
 */
#include "game/online/SDKComponent.h"

#include <functional>

#include "desktop/native/DesktopNativeLayer.h"
#include "engine/platform/Device.h"
#include "engine/platform/NativeLayer.h"
#include "framework/EventComponent.h"
#include "game/framework_layer/DataNodeHelper.h"
#include "game/online/StatisticsManager.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/PlayerService.h"
#include "game/player/TaskEventArgs.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "support/GameTest.h"

namespace Tarvok {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Fails on each call, to tell the functions that catch a native error from those that pass it on.
class BrokenNativeLayer : public NativeLayer {
    NativeValue Call(const NativeCall&) override { throw std::runtime_error("broken"); }
};

class SDKComponentTest : public GameTest {
protected:
    SDKComponentTest() { BootQuietly(); }

    // What start-up calls is for its own tests to judge.
    void BootQuietly() {
        Boot();
        StepSeconds(1);
        // With no automatic answer, an advertisement stays open until the test sends its own
        // result. A reopened game needs this again, which is why it belongs to the boot helper.
        Drive().SetAdOutcome(AdOutcome::Never);
        Drive().TakeNativeCalls();
    }

    static SDKComponent& Sdk() { return GameEntry::SDK(); }
    // Builds an action that leaves its word in m_notes, so the list shows which actions ran and in
    // what order. The pointer is kept as it is, so word has to be a literal or live as long as the
    // action.
    std::function<void()> Note(const char* word) {
        return [this, word] { m_notes.push_back(word); };
    }
    // As "method argument argument".
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> lines;
        // Taking the calls also clears them, so each use covers only what happened since the last
        // one. Arguments other than int32_t are read as strings, and another type would throw.
        for (const NativeCall& call : Drive().TakeNativeCalls()) {
            std::string& line = lines.emplace_back(call.method);
            for (const NativeValue& value : call.arguments)
                line += " " + (std::holds_alternative<int32_t>(value) ? std::to_string(std::get<int32_t>(value))
                                                                      : std::get<std::string>(value));
        }
        return lines;
    }

    Object m_owner;
    std::vector<std::string> m_notes;
};

TEST_F(SDKComponentTest, AWatchedAdvertisementPaysCountsAndReports) {
    int watched = 0;
    // Counts through the event system, which is why the check below follows two steps after the
    // answer.
    GameEntry::Event().Subscribe<TaskEventArgs>(&m_owner, [&](const TaskEventArgs& task) {
        if (task.TaskEventType == TaskType::WatchAd) watched += task.Count;
    });
    Sdk().ShowAD(&m_owner, AdPlace::DoublePrize, Note("paid"));
    EXPECT_THAT(TakeCalls(),
                ElementsAre(StartsWith("sentTeaEventUtilsAndroid gt_ad_button_click ad_type|"),
                            "onEvent 110001 ShowAD|24", "onEvent 20004", "onEvent 20000 24", "showAD 2 24"));

    // An answer reads result#number#place, and 24 is the place asked for. Another place, a missing
    // part, a result that is no number and the unknown result 4 must not pay.
    for (const char* ignored : {"1#2#99", "1#2", "x#2#24", "4#2#24", ""}) Drive().Send("onVideoAdReward", ignored);
    EXPECT_THAT(m_notes, IsEmpty());
    Drive().Send("onVideoAdReward", "1#2#24");
    Step(2);
    EXPECT_THAT(m_notes, ElementsAre("paid"));
    EXPECT_EQ(watched, 1);
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf<testing::Matcher<std::string>>(
                                 {StartsWith("sentTeaEventUtilsAndroid gt_ad_show "), "onEvent 110001 AD_success|24"}));

    // Event 20004 belongs to the first advertisement only, and that fact has to survive a restart
    // of the game.
    Reopen();
    BootQuietly();
    Sdk().ShowAD(&m_owner, AdPlace::DoublePrize, {});
    EXPECT_THAT(TakeCalls(), Not(Contains("onEvent 20004")));
}

TEST_F(SDKComponentTest, ActionsStayWithTheirPlaceUntilReplacedOrOrphaned) {
    Sdk().ShowAD(&m_owner, AdPlace::EndlessPlay, Note("first"), Note("missed"));
    // Replaces only the reward action. No missed action is given, so the one from the first call
    // stays in force.
    Sdk().ShowAD(&m_owner, AdPlace::EndlessPlay, Note("second"));
    // The temporary owner is destroyed at the end of this statement, so neither action may run
    // when the answers for place 25 arrive.
    Sdk().ShowAD(std::make_unique<Object>().get(), AdPlace::Puzzle, Note("orphan"), Note("orphan"));
    // Result 3 is a cancel, 2 a failure and 1 a reward. The first two both run the missed action,
    // and a repeated reward runs its action again, since actions are not used up.
    for (const char* answer : {"3#2#15", "2#2#15", "1#2#15", "1#2#15", "1#2#25", "2#2#25"})
        Drive().Send("onVideoAdReward", answer);
    EXPECT_THAT(m_notes, ElementsAre("missed", "missed", "second", "second"));
    EXPECT_THAT(TakeCalls(), testing::IsSupersetOf({"onEvent 110001 AD_cancel|15", "onEvent 110001 AD_fail|25"}));
    // The failed playback also shows the player a message, which may take some frames to appear.
    StepUntil([] { return Shows("播放失败"); });
}

TEST_F(SDKComponentTest, WithABrokenNativeLayerAdvertisementsPayAndGuardedCallsFallBack) {
    NativeLayer::Install(std::make_unique<BrokenNativeLayer>());
    Sdk().ShowAD(&m_owner, AdPlace::SignIn, Note("paid"), Note("missed"));
    // Paid at once, with no answer sent: a player is not made to lose a reward because the native
    // side fails.
    EXPECT_THAT(m_notes, ElementsAre("paid"));
    EXPECT_EQ(Sdk().GetABTestKeyValue("key", "fallback"), "fallback");
    EXPECT_TRUE(Sdk().GetNetState());
    // Unlike the calls above, these two have no fallback and let the exception through.
    EXPECT_THROW(Sdk().GetChannel(), std::runtime_error);
    EXPECT_THROW(Sdk().Login(3), std::runtime_error);
}

TEST_F(SDKComponentTest, NamedEventsCarryTheirPairsInOrder) {
    StatisticsManager::TeaLogin();
    StatisticsManager::TeaCoin(-10, "diamond", "5", "-10");
    StatisticsManager::TeaAdEvent("shown", "type", "position", "reason", "");
    // 99 is no known place, so this call sends nothing; five calls leave only four lines below.
    StatisticsManager::TeaAdEvent("shown", static_cast<AdPlace>(99));
    StatisticsManager::TeaEndPlay(GameMode::Survival, 7, "fail", 1.5f);
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre("sentTeaEventUtilsAndroid gt_log_in ",
                    "sentTeaEventUtilsAndroid gt_cost_coins coin_type|diamond|method|1|coin_num|5|coin_left|-10",
                    "sentTeaEventUtilsAndroid shown "
                    "ad_type|type|ad_position|position|ad_position_type|be_null|ad_reason|reason",
                    testing::EndsWith("|ectype_id|7|result|fail|score|0|time|1.5|kill_num|be_null")));

    // The stage is passed as 7 but reported as 0 for the time mode, whereas Survival above keeps
    // its 7.
    StatisticsManager::TeaRevive(GameMode::Time, 7, true);
    EXPECT_THAT(TakeCalls(), ElementsAre(testing::EndsWith("gt_revive ectype_type|TimeGame|ectype_id|0|method|video")));
}

TEST_F(SDKComponentTest, SmallServicesFollowTheirSettings) {
    // The native side receives three times the value given, 20 as 60. The second request is
    // dropped by the setting, which leaves a single call.
    Sdk().Vibrate(20);
    DataNodeHelper::Instance().SetValue("Vibrate", false);
    Sdk().Vibrate(20);
    EXPECT_THAT(TakeCalls(), ElementsAre("vibrate 60"));

    EXPECT_EQ(Sdk().GetABValue("unknown"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("unknown in ab test is not found!")));

    // The status 1000 counts as logged in and as a visitor at the same time.
    GMDictionaryData::Instance().SetValue("LoginStaus", 1000);
    EXPECT_TRUE(Sdk().IsLoginStatus() && Sdk().IsVisitor());

    EXPECT_FALSE(Sdk().IsIpad());
    // The leading space is deliberate: the model must be recognised even when the name does not
    // start the string.
    Device::SetModel(" iPad7,5");
    EXPECT_TRUE(Sdk().IsIpad());
}

TEST_F(SDKComponentTest, AnswersReachThoseWhoWait) {
    Sdk().Share(&m_owner, Note("shared"));
    Drive().Send("ShareSuccess", "ok");
    // Unlike an advertisement's action, the share action is used up by the first answer, so the
    // second one finds nothing to run.
    Drive().Send("ShareSuccess", "ok");
    EXPECT_THAT(m_notes, ElementsAre("shared"));

    // Without a value after the bar the message is dropped. In the next one the second part is the
    // value and the rest is ignored.
    Drive().Send("OCPushNotification", "gift");
    Drive().Send("OCPushNotification", "gift|7|more");
    EXPECT_EQ(PlayerService::Instance().GetPushNotification("gift"), "7");

    // The JSON is cut off in the middle of the token. The error that reports it must not repeat
    // the text, or the token would end up in the log.
    Drive().Send("UserLoginData", R"({"accessToken":"TOKEN)");
    EXPECT_THAT(TakeErrors(), ElementsAre(Not(testing::HasSubstr("TOKEN"))));
}

TEST_F(SDKComponentTest, OnlyAnIPhoneSignsInToTheLeaderboards) {
    // Gives the same prepared answer to each native call, whatever the method.
    struct Leaderboards : NativeLayer {
        explicit Leaderboards(std::string answer) : user(std::move(answer)) {}
        NativeValue Call(const NativeCall&) override { return user; }
        std::string user;
    };
    const auto signsIn = [this](Platform platform, const char* user) {
        Device::SetPlatform(platform);
        NativeLayer::Install(std::make_unique<Leaderboards>(user));
        Sdk().LocalUserAuthenticate(&m_owner, Note("signed in"));
        // Empties the notes while reading them, so an earlier sign-in cannot count for the next
        // case. No step is taken, so the action has to run during the call itself.
        return !std::exchange(m_notes, {}).empty();
    };
    EXPECT_TRUE(signsIn(Platform::IPhone, R"({"userName":"Ada"})"));
    EXPECT_FALSE(signsIn(Platform::IPhone, "{}"));
    EXPECT_FALSE(signsIn(Platform::IPhone, "no answer"));
    EXPECT_FALSE(signsIn(Platform::Linux, R"({"userName":"Ada"})"));
}

TEST_F(SDKComponentTest, TheDesktopLogsInWithAnAccount) {
    NativeLayer::Install(std::make_unique<DesktopNativeLayer>());
    Sdk().Login(3);
    // The log-in may take several frames. Waiting for a status that is not a visitor's tells an
    // account from the visitor case above.
    StepUntil([] { return Sdk().IsLoginStatus() && !Sdk().IsVisitor(); });
}

}  // namespace
}  // namespace Tarvok
