/*
 * Walks through what the home screen's side menu leads to: settings, rating, suggestions, mail,
 * notices and the debug panel. Most tests run against the local server; SlowServer and LossyServer
 * replace the Http object where the moment of an answer, or its loss, matters. With SlowServer a
 * request stays open until the test calls Answer, so pages can turn, forms can close and the game
 * can be killed in between. The claims on rewards follow one rule throughout: whatever is
 * interrupted, a reward is paid once. Calls to the platform are read from the driver's record
 * through NativeCalls, which empties it.
 */
#include "desktop/native/DesktopNativeLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/SettingComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/WebUtility.h"
#include "game/common/widgets/LinkImageText.h"
#include "game/features/suggestions/ProposalForm.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/OfflineIncome.h"
#include "game/online/NetValues.h"
#include "game/online/SDKComponent.h"
#include "game/online/TimeUtils.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "support/BoardTest.h"
#include "support/LateClock.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Frames enough for the menu to finish its slide, during which it ignores presses.
constexpr int kSlideFrames = 35;
constexpr int kDaySeconds = 24 * 3600;
// The answers that a test gives to a command: carried out, turned down by the server, and an
// error. Only the first may pay or remove anything.
constexpr const char* kDone = R"({"value":1})";
constexpr const char* kRefused = R"({"value":0})";
constexpr const char* kFailed = R"({"error":1})";

// A server that answers when the test says so.
class SlowServer : public Http {
public:
    // Keeps the requests in the order they were sent, so that Answer can find the oldest. The game
    // sees them as still under way.
    void Send(Owner, HttpRequest request, Callback callback) override { m_waiting.push_back({request, callback}); }

    // Answers the oldest request to an address that holds `part`, and gives that request.
    HttpRequest Answer(std::string_view part, std::string body, int status = 200) {
        const auto found = std::ranges::find_if(
            m_waiting, [&](const Transfer& transfer) { return transfer.request.url.find(part) != std::string::npos; });
        // Names the address in the failure when the game has not sent what the test expects.
        if (found == m_waiting.end()) throw std::runtime_error(fmt::format("nothing was sent to '{}'", part));
        // Copied and removed before the callback runs, because the callback may send the next
        // request, which grows the list and would leave the iterator dangling. It also keeps a
        // request from being answered twice.
        const Transfer transfer = *found;
        m_waiting.erase(found);
        transfer.callback({status, std::move(body), ""});
        return transfer.request;
    }

private:
    struct Transfer {
        HttpRequest request;
        Callback callback;
    };
    std::vector<Transfer> m_waiting;
};

// Passes every request on to the server, and loses the answers to one command.
class LossyServer : public Http {
public:
    explicit LossyServer(std::string lost) : m_lost(std::move(lost)) {}
    static void Install(std::string lost) {
        auto lossy = std::make_unique<LossyServer>(std::move(lost));
        // The reference is taken before the pointer is moved away. It stays valid because the
        // object itself does not move, and through it the server that was installed until now is
        // kept for passing requests on.
        LossyServer& installed = *lossy;
        installed.m_server = Http::Install(std::move(lossy));
    }

    void Send(Owner owner, HttpRequest request, Callback callback) override {
        const bool isLost = request.url.find(m_lost) != std::string::npos;
        // The request still goes out, so the server acts on it. Only the callback is swapped for
        // one that does nothing, which leaves the game without a word about the result.
        m_server->Send(owner, std::move(request), isLost ? Callback([](const HttpResponse&) {}) : callback);
    }
    // The real transfers run in the wrapped server, so waiting has to be passed on to it.
    void AwaitTransfers(double realSeconds) override { m_server->AwaitTransfers(realSeconds); }

private:
    std::string m_lost;
    std::unique_ptr<Http> m_server;
};

class SideMenuTest : public BoardTest {
protected:
    static GMUserData& User() { return PlayerService::Instance().UserData(); }

    void StartAtHome(std::string_view settings = R"({"LocalServer": {"notices": []}})") {
        Configure(settings);
        StartWith({kEmpty, kEmpty, kEmpty, kEmpty});
    }
    void Choose(std::string_view entry, UIFormId form) {
        // Both waits are needed: a press on the menu button, or on an entry, while the menu slides
        // would be lost.
        Step(kSlideFrames);
        Tap("OnMenuButton");
        Step(kSlideFrames);
        Tap(entry);
        AwaitOpen(form);
        Settle();
    }
    void Press(std::string_view target) {
        Tap(target);
        Step(20);
    }
    void Enter(std::string_view field, const std::string& text) {
        // Cleared first, so that the typed text stands alone. The tap gives the field the focus
        // that typing needs. An empty text just leaves the field empty and focused.
        Find(field)->node->GetComponent<InputField>()->SetText("");
        Tap(field);
        Drive().Type(text);
    }

    // Called after the start, so that the requests of the start itself are answered as usual. A
    // second call puts a new server in place, with nothing waiting.
    void SlowTheServer() { Http::Install(std::make_unique<SlowServer>()); }
    // Gives the request, unescaped.
    std::string Answer(std::string_view command, std::string body) {
        // Throws when SlowTheServer was not called before. The steps after it let the game act on
        // the answer before the test looks.
        const HttpRequest request = dynamic_cast<SlowServer&>(Http::Current()).Answer(command, std::move(body));
        Step(20);
        return WebUtility::UnescapeString(request.body.value_or(""));
    }

    // The first argument of each call of that native method, since any were last asked for.
    std::vector<NativeValue> NativeCalls(std::string_view method) {
        std::vector<NativeValue> arguments;
        // Taking the calls empties the whole record, so calls of other methods are dropped as
        // well. A test that needs two methods has to make the calls for the second one after
        // asking for the first.
        for (const NativeCall& call : Drive().TakeNativeCalls())
            if (call.method == method) arguments.push_back(call.arguments.empty() ? NativeValue() : call.arguments[0]);
        return arguments;
    }
};

TEST_F(SideMenuTest, TheMenuIgnoresAPressWhileItSlidesAndClosesAtAPressElsewhere) {
    StartAtHome();
    EXPECT_FALSE(Find("OnMailButton"));
    Tap("OnMenuButton");
    // At 22 frames the menu is still sliding. If the second press counted, the menu would close
    // again and the mail button would be gone a second later.
    Step(22);
    Tap("OnMenuButton");
    StepSeconds(1);
    EXPECT_TRUE(Find("OnMailButton"));

    Drive().TapAt(At(1));
    Step(kSlideFrames);
    EXPECT_FALSE(Find("OnMailButton"));
}

TEST_F(SideMenuTest, TheOpenMenuCoversATextUnderItWholeOrNotAtAll) {
    StartAtHome();
    Tap("OnMenuButton");
    StepSeconds(1);
    const Rect plate = Find("Drawer/Plate").value().rect;
    for (const char* text : {"IncomeText", "SpeedUpText"}) {
        const Rect rect = Find(text).value().rect;
        const bool whole = plate.Contains(rect.min) && plate.Contains(rect.max);
        // Apart means that one ends before the other begins, across or upwards. A text that the
        // plate's edge cuts is neither whole nor apart.
        const bool apart = rect.max.x <= plate.min.x || plate.max.x <= rect.min.x || rect.max.y <= plate.min.y ||
                           plate.max.y <= rect.min.y;
        EXPECT_TRUE(whole || apart) << text;
    }
}

TEST_F(SideMenuTest, TheSwitchesTakeEffectAndAreKept) {
    const auto expectAll = [this](bool isOn) {
        EXPECT_NE(SoundExtension::IsMuted(SoundGroupName::Music), isOn);
        EXPECT_NE(SoundExtension::IsMuted(SoundGroupName::UISound), isOn);
        // The vibration is asked of the SDK, which hands it to the platform only while the switch
        // is on. Reading the calls also clears the record, so that switchAll then sees only its
        // own events.
        GameEntry::SDK().Vibrate(1);
        EXPECT_NE(NativeCalls("vibrate").empty(), isOn);
        EXPECT_EQ(std::ranges::count(VisibleTexts(), isOn ? "开" : "关"), 3);
    };
    const auto switchAll = [this] {
        for (const char* toggle : {"OnMusicClick", "OnSoundClick", "OnShakeClick"}) Press(toggle);
        return NativeCalls("onEvent");
    };
    StartAtHome();
    Choose("OnSettingBtn", UIFormId::SettingForm);
    EXPECT_FALSE(Find("OnCheat"));
    expectAll(true);
    // In the order pressed: music, sound, shake. Switching off reports numbers that end in 1, such
    // as 40001, and switching on again after the restart reports 40000.
    EXPECT_THAT(switchAll(), ElementsAre(NativeValue(40001), NativeValue(42001), NativeValue(41001)));
    expectAll(false);

    KillAndReopen();
    Start();
    Choose("OnSettingBtn", UIFormId::SettingForm);
    // The three switches were off when the game was killed, and nothing but the save can bring
    // that back.
    expectAll(false);
    EXPECT_THAT(switchAll(), ElementsAre(NativeValue(40000), NativeValue(42000), NativeValue(41000)));
    expectAll(true);
}

TEST_F(SideMenuTest, AGuestLogsInFromTheSettings) {
    StartAtHome();
    GameEntry::Config().IsHaveLoginView = true;
    Choose("OnSettingBtn", UIFormId::SettingForm);
    Shot("settings-guest");
    Press("OnBindLoginEvent");
    EXPECT_THAT(NativeCalls("onLogin"), ElementsAre(NativeValue(3)));

    // The platform's answer to onLogin has to be sent by hand here, as the layer in use only
    // records the call.
    Drive().Send("UserLoginData", R"({"openid": "someone", "name": "小明", "type": 3})");
    StepUntil([] { return Shows("小明"); });
    EXPECT_FALSE(Find("OnBindLoginEvent"));
    Shot("settings-account");
}

TEST_F(SideMenuTest, TheRatingFormOpensThePlatformsPage) {
    StartAtHome();
    Open(UIFormId::FeedbackForm);
    Settle();
    Press("OnFeedbackClick");
    EXPECT_EQ(NativeCalls("rate").size(), 1);
    Press("OnCloseClick");
    EXPECT_FALSE(IsOpen(UIFormId::FeedbackForm));
}

class SuggestionTest : public SideMenuTest {
protected:
    void Suggest(const std::string& text) {
        // Opens the form only when it is closed, so that a test can type into one that is already
        // open.
        if (!IsOpen(UIFormId::ProposalForm)) Choose("OnFeedbackButton", UIFormId::ProposalForm);
        Enter("Suggestion", text);
        Press("OnSendClick");
    }
};

TEST_F(SuggestionTest, ALongOneScrollsByWholeLines) {
    StartAtHome();
    Choose("OnFeedbackButton", UIFormId::ProposalForm);
    Enter("Suggestion", "");
    Text& typed = *Find("Suggestion/View/Typed").value().node->GetComponent<Text>();
    const Rect view = Find("Suggestion/View").value().node->WorldRect();
    const float line = typed.FontSize() * TextLayout::kLineHeight;
    for (int sentence = 0; sentence < 14; ++sentence) {
        Drive().Type("这个游戏很好玩，我每天都玩。");
        // The top of the first line in world units, with y upwards, so each further line lies one
        // line height lower.
        const float top = typed.GetNode()->TransformPoint({typed.LayoutOrigin(), 0}).y;
        for (int each = 0; each < typed.Layout().lineCount; ++each) {
            const float lineTop = top - static_cast<float>(each) * line;
            // A line must lie wholly in the view or wholly above or below it, give or take half a
            // unit. One that an edge cuts fits neither and fails. This is checked after every
            // sentence, as each can move the text.
            const bool inside = lineTop <= view.max.y + 0.5f && lineTop - line >= view.min.y - 0.5f;
            const bool outside = lineTop - line >= view.max.y - 0.5f || lineTop <= view.min.y + 0.5f;
            EXPECT_TRUE(inside || outside) << "line " << each << " of " << typed.Layout().lineCount;
        }
    }
}

TEST_F(SuggestionTest, ThreeCountEachDayAndTheFirstPays) {
    StartAtHome();
    Choose("OnSettingBtn", UIFormId::SettingForm);
    Press("OnFeedbackClick");
    EXPECT_FALSE(IsOpen(UIFormId::SettingForm));
    Press("OnSendClick");
    EXPECT_TRUE(Shows("请输入反馈内容！"));
    // All three are accepted and close the form, but the balance stays at the 10 of the first.
    for (int sent = 0; sent < 3; ++sent) {
        Suggest("请多出一些皮肤");
        EXPECT_FALSE(IsOpen(UIFormId::ProposalForm));
        EXPECT_EQ(User().Diamond, 10);
    }

    KillAndReopen();
    Start();
    // The fourth is refused after a restart, so the count of the day is saved and not merely held
    // in memory.
    Suggest("第四条");
    EXPECT_TRUE(Shows("您今天反馈次数已达上限！"));
    Drive().Away(kDaySeconds);
    // The form still holds the refused text, so pressing again sends it. On the new day it counts
    // as the first and pays another 10.
    Press("OnSendClick");
    EXPECT_EQ(User().Diamond, 20);
}

TEST_F(SuggestionTest, ARefusalPaysNothingAndALateAnswerLeavesALaterOpeningAlone) {
    StartAtHome();
    SlowTheServer();
    Suggest("音乐很好听");
    EXPECT_THAT(Answer("adviceKeslin", kRefused), HasSubstr("音乐很好听"));
    EXPECT_TRUE(Shows("服务器繁忙，请稍后再提交。"));
    EXPECT_FALSE(IsOpen(UIFormId::ProposalForm));
    EXPECT_EQ(User().Diamond, 0);

    // This one stays unanswered while the form is closed and opened again, and it blocks the next
    // suggestion until its answer comes.
    Suggest("再试一次");
    Press("OnCloseClick");
    Choose("OnFeedbackButton", UIFormId::ProposalForm);
    EXPECT_FALSE(Shows("再试一次"));
    Suggest("还有一件事");
    EXPECT_TRUE(Shows("正在提交您的反馈！"));
    Answer("adviceKeslin", kDone);
    // The late answer pays for the suggestion that was sent, and leaves the text in the form,
    // which was never sent, where it is.
    EXPECT_EQ(User().Diamond, 10);
    // One for the day: the refused suggestion is not counted.
    EXPECT_EQ(StoredSettings().GetInt("ProposalTime20231115"), 1);
    EXPECT_TRUE(Shows("还有一件事"));
}

class LateClockSuggestionTest : protected LateClock, public SuggestionTest {};

// Only the server's time tells whether the day has had its reward, so one earned before it waits for it.
TEST_F(LateClockSuggestionTest, TheRewardOfASuggestionSentBeforeTheServersTimeIsPaidOnceItComes) {
    // Set before the start, so that the game gets no time from the server until the test allows
    // it.
    m_refusals = 1000;
    m_now = Clock::UnixMilliseconds() / 1000;
    StartAtHome(R"({"LocalServer": {"notices": []}, )" + TimeSettings() + "}");
    Suggest("请多出一些皮肤");
    Suggest("还要更多关卡");
    ASSERT_FALSE(TimeUtils::IsNetTime());
    EXPECT_EQ(User().Diamond, 0);

    m_refusals = 0;
    // The game asks for the time again only at intervals, so this wait is given far more frames
    // than usual.
    StepUntil(TimeUtils::IsNetTime, 4000);
    Step(2);
    // Two suggestions were waiting, but both belong to one day, so 10 is paid and not 20. The
    // third, sent once the time is known, adds nothing either.
    EXPECT_EQ(User().Diamond, 10);
    Suggest("再来一条");
    EXPECT_EQ(User().Diamond, 10);
}

TEST_F(SuggestionTest, APostedSuggestionCanNotChangeTheAddress) {
    StartAtHome(R"({"NetConfigs": {"SuggestionUrl": "http://example.test/say?text="}})");
    Choose("OnFeedbackButton", UIFormId::ProposalForm);
    SlowTheServer();
    auto& form = *UIExtension::GetUIForm<ProposalForm>(UIFormId::ProposalForm);
    std::vector<std::string> replies;
    for (const int status : {200, 500}) {
        // Runs the routine directly, so that the test sees what it hands to its callback.
        form.StartRoutine(form.PostSuggestion("好&a=#", [&](const std::string& reply) { replies.push_back(reply); }));
        // The text goes into the address itself. Unescaped, the & would begin another parameter
        // and the # would cut off the rest.
        EXPECT_EQ(dynamic_cast<SlowServer&>(Http::Current()).Answer("example.test", "thanks", status).url,
                  "http://example.test/say?text=%E5%A5%BD%26a%3D%23");
        Step(2);
    }
    // Two requests but one reply: after status 500 the callback is not called, even though a body
    // came along.
    EXPECT_THAT(replies, ElementsAre("thanks"));
}

class MailTest : public SideMenuTest {
protected:
    // Mail n holds n diamonds, so mail 0 can only be deleted.
    static std::string MailList(int count) {
        NetArray<MailData> list;
        for (int n = 0; n < count; ++n)
            list.value.push_back({.id = fmt::format("m{}", n), .content = fmt::format("第{}封", n), .reward = n});
        return ToJson(list);
    }
    void OpenMail() { Choose("OnMailButton", UIFormId::MailDialog); }
};

TEST_F(MailTest, MailIsCopiedDeletedAndReceivedOnce) {
    StartAtHome(R"({"LocalServer": {"notices": [], "mail": [
        {"id": "gold", "content": "一份薄礼", "rewardType": 1, "reward": 1234567, "date": 1546650000},
        {"id": "reply", "type": 2, "content": "谢谢你的建议"}]}})");
    Restart();
    StepUntil([] { return Find("MenuButton/Hint").has_value(); });
    OpenMail();
    // 1234567 shows as 1,234K: the rest is cut off, as rounding would give 1,235K.
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"系统邮件", "反馈邮件", "1,234K", "2019.1.5"}));

    const auto hold = [this](double seconds) {
        Drive().Down(Find("谢谢你的建议")->rect.Center());
        StepSeconds(seconds);
        Drive().Up();
        Step(20);
        return NativeCalls("copyTextToClipboard");
    };
    // A hold of 1.4 seconds is too short to copy, one of 3.5 seconds copies the text once.
    EXPECT_THAT(hold(1.4), IsEmpty());
    EXPECT_THAT(hold(3.5), ElementsAre(NativeValue("谢谢你的建议")));

    Press("OnDelete");
    EXPECT_FALSE(Shows("谢谢你的建议"));
    Press("OnReceive");
    EXPECT_TRUE(Find("EmptyNote"));
    Press("OnClose");
    EXPECT_FALSE(Find("MenuButton/Hint"));

    KillAndReopen();
    Start();
    OpenMail();
    // The mail is gone from the server's list after the restart, and the gold is there to the last
    // unit.
    EXPECT_FALSE(Find("OnReceive"));
    EXPECT_EQ(User().Gold, 1234567);
}

TEST_F(MailTest, AnAnswerActsOnTheMailThatWasSent) {
    StartAtHome();
    SlowTheServer();
    OpenMail();
    Answer("findMail", MailList(12));
    // Neither a refused deletion nor a failed claim may remove a mail or pay for it.
    Tap("0/DeleteButton");
    Answer("comfirmMail", kRefused);
    Tap("1/ReceiveButton");
    Answer("comfirmMail", kFailed);
    EXPECT_TRUE(Shows("第0封") && Shows("第1封"));
    EXPECT_EQ(User().Diamond, 0);

    Tap("1/ReceiveButton");
    // Scrolls far enough that mail 1 is out of sight when its answer comes. An answer tied to the
    // row instead of the mail would act on whatever the row shows by then.
    Drive().Wheel(-30);
    Settle();
    ASSERT_FALSE(Shows("第1封") || Shows("第4封"));
    EXPECT_THAT(Answer("comfirmMail", kDone), HasSubstr("m1"));
    EXPECT_EQ(User().Diamond, 1);
    Drive().Wheel(60);
    StepSeconds(2);
    EXPECT_TRUE(Shows("第0封") && Shows("第2封") && !Shows("第1封"));

    // With mail 1 gone, row 1 holds mail 2, which pays 2: 1 + 2 = 3. The answer arrives after the
    // dialog has closed and still counts.
    Tap("1/ReceiveButton");
    Press("OnClose");
    Answer("comfirmMail", kDone);
    EXPECT_EQ(User().Diamond, 3);

    OpenMail();
    // While the new list is on its way, neither the old mails nor the note of an empty box may
    // show, and the dialog does not close. A failed answer ends the wait and lets it close.
    EXPECT_FALSE(Shows("第0封") || Find("EmptyNote"));
    Press("OnClose");
    EXPECT_TRUE(IsOpen(UIFormId::MailDialog));
    Answer("findMail", kFailed);
    EXPECT_TRUE(Find("EmptyNote"));
    Press("OnClose");
    EXPECT_FALSE(IsOpen(UIFormId::MailDialog));
}

// The server keeps only m2, so a claim on m1 that a kill cut short was taken, and one on m2 was not.
TEST_F(MailTest, AClaimThatAKillCutShortIsSettledByTheServersList) {
    StartAtHome(R"({"LocalServer": {"notices": [], "mail": [{"id": "m2", "content": "第2封", "reward": 2}]}})");
    SlowTheServer();
    OpenMail();
    // The list of three comes from the test, while the local server behind it knows only m2. Row 1
    // is m1.
    Answer("findMail", MailList(3));
    Tap("1/ReceiveButton");
    Step(2);
    KillAndReopen();
    Start();
    // The local server answers again after the restart. Its list lacks m1, so the open claim
    // counts as taken and its 1 diamond is paid.
    StepUntil([] { return User().Diamond == 1; });

    OpenMail();
    // Slowed only after the mail box has opened, so this list is the local server's and row 0 is
    // m2. The claim never reaches that server.
    SlowTheServer();
    Tap("0/ReceiveButton");
    Step(2);
    KillAndReopen();
    Start();
    Settle();
    EXPECT_EQ(User().Diamond, 1);
    OpenMail();
    // m2 was still on the list, so the cut claim paid nothing and the mail can be received now: 1
    // + 2 = 3.
    Press("0/ReceiveButton");
    EXPECT_EQ(User().Diamond, 3);
    KillAndReopen();
    Start();
    Settle();
    EXPECT_EQ(User().Diamond, 3) << "paid once";
}

class NoticeTest : public SideMenuTest {
protected:
    static bool CanReceive() { return Find("RewardButton").value().enabled.value(); }
    // How much room the page leaves below its text: 80 for a notice without a reward, 250 for one
    // that needs the reward button as well.
    static float Footer() { return Find("ScrollView")->node->OffsetMin().y; }
};

TEST_F(NoticeTest, PagesShowPicturesLinksAndRewardsThatPayOnce) {
    StartAtHome(R"({"LocalServer": {"notices": [
        {"id": "a", "content": "<quad name=Common/icon_gift size=80 width=1 />\\n<a href=key7>加入群聊</a>"},
        {"id": "b", "content": "金币", "rewardType": 1, "reward": 2000000000, "signature": "客服"}]}})");
    Restart();
    AwaitOpen(UIFormId::NoticeForm);
    Settle();
    Shot("notice-link");
    EXPECT_THAT(Find("MainText/Image").value().sprite.value(), HasSubstr("icon_gift"));
    EXPECT_FALSE(Find("RewardButton"));
    EXPECT_FLOAT_EQ(Footer(), 80);
    auto& text = *Find("MainText")->node->GetComponent<LinkImageText>();
    // Presses the middle of the first box of the first link, turned from the text's own
    // coordinates into those of the canvas.
    const Vec2 link = text.GetNode()->TransformPoint({text.BoxesOf(text.Links().at(0)).at(0).Center(), 0});
    Drive().TapAt(link);
    Step(20);
    EXPECT_THAT(NativeCalls("joinQQGroup"), ElementsAre(NativeValue("key7")));
    EXPECT_FALSE(IsOpen(UIFormId::ShowMsgForm));
    NativeLayer::Install(std::make_unique<DesktopNativeLayer>());  // which has no chat program
    Drive().TapAt(link);
    Step(20);
    EXPECT_TRUE(Shows("未安装手机QQ或安装的版本不支持"));

    Press("下一页");
    Shot("notice-gold");
    EXPECT_FLOAT_EQ(Footer(), 250);
    EXPECT_TRUE(Shows("客服") && Shows("2,000M"));
    Press("OnGetReward");
    EXPECT_FALSE(CanReceive());

    KillAndReopen();
    Start();
    AwaitOpen(UIFormId::NoticeForm);
    Settle();
    Press("下一页");
    EXPECT_FALSE(CanReceive());
    // Claimed once before the kill: a second payment after the restart would make it 4e9.
    EXPECT_EQ(User().Gold, 2e9);
    Press("关 闭");
    EXPECT_FALSE(IsOpen(UIFormId::NoticeForm));
}

TEST_F(NoticeTest, AnAnswerBelongsToItsNoticeWhateverPageShows) {
    StartAtHome();
    SlowTheServer();
    NetArray<NoticeData> notices;
    // A form opened with an empty list of notices does not stay open.
    UIExtension::OpenUIForm(UIFormId::NoticeForm, notices);
    Step(10);
    EXPECT_FALSE(IsOpen(UIFormId::NoticeForm));

    // No two sets of these rewards have the same sum, so the balance tells exactly which notices
    // have paid.
    for (const int reward : {1, 20, 300}) {
        notices.value.emplace_back().id = fmt::format("n{}", reward);
        notices.value.back().reward = reward;
    }
    Open(UIFormId::NoticeForm, notices);
    Settle();
    // Claims all three notices and ends on the last page, with three requests waiting in the order
    // n1, n20, n300.
    for (const char* button : {"OnGetReward", "下一页", "OnGetReward", "下一页", "OnGetReward"}) Press(button);
    Answer("receiveNotice", kFailed);
    // The failure belongs to n1, so the button of n300, whose own claim is still open, stays off.
    EXPECT_FALSE(CanReceive());
    EXPECT_THAT(Answer("receiveNotice", kDone), HasSubstr("n20"));
    EXPECT_EQ(User().Diamond, 20);
    Answer("receiveNotice", kFailed);
    // This failure is for the notice on show, so its button comes back and it can be claimed
    // again.
    EXPECT_TRUE(CanReceive());
    Press("OnGetReward");
    Press("关 闭");
    Answer("receiveNotice", kDone);
    // 20 + 300, as n1 failed. The last answer came after the form had closed and is paid all the
    // same.
    EXPECT_EQ(User().Diamond, 320);
}

// The server takes the claim, its answer is lost, and a second claim is refused.
TEST_F(NoticeTest, AClaimWhoseAnswerIsLostIsPaidOnceByTheServersNextList) {
    StartAtHome(R"({"LocalServer": {"notices": [{"id": "n", "content": "钻石", "reward": 5}]}})");
    Restart();
    AwaitOpen(UIFormId::NoticeForm);
    Settle();
    LossyServer::Install("receiveNotice");
    Press("OnGetReward");
    // No answer ever comes, so the button returns only when the game gives up waiting, which takes
    // longer than a normal wait.
    StepUntil(CanReceive, 1200);
    // From here on answers come through again. The second claim is refused, as the server has
    // already given this notice away, and a refusal pays nothing.
    Http::Install(nullptr);
    Press("OnGetReward");
    StepUntil(CanReceive);
    EXPECT_EQ(User().Diamond, 0);

    KillAndReopen();
    Start();
    AwaitOpen(UIFormId::NoticeForm);
    Settle();
    EXPECT_FALSE(CanReceive());
    // The list fetched at this start shows the notice as received, which settles the claim whose
    // answer was lost.
    EXPECT_EQ(User().Diamond, 5);
    Press("关 闭");
    Restart();
    Settle();
    EXPECT_EQ(User().Diamond, 5) << "paid once";
}

class DebugPanelTest : public SideMenuTest {
protected:
    void SetUp() override {
        // Switch 2 is what makes the debug button appear in the settings, where the other tests do
        // not find it.
        StartAtHome(R"({"LocalServer": {"notices": [], "switches": [{"id": 2, "_switch": 1}]}})");
        Choose("OnSettingBtn", UIFormId::SettingForm);
        Press("OnCheat");
    }
    void Apply(const std::string& field, const std::string& text) {
        Enter(field, text);
        // The button is found by the field's name: for Diamond it is DiamondRow/Button.
        Press(field + "Row/Button");
    }
};

TEST_F(DebugPanelTest, EachActionChangesTheGame) {
    Apply("Diamond", "5000000000");
    Apply("Diamond", "-1");
    Apply("Gold", "1.5e20");
    Apply("Exp", "7");
    // 5,000,000,000 - 1, a number that 32 bits can not hold.
    EXPECT_EQ(User().Diamond, 4'999'999'999);
    EXPECT_EQ(User().Gold, 1.5e20);
    EXPECT_EQ(User().Experience, 7);
    Apply("Diamond", "-9000000000");
    Apply("Gold", "-1e30");
    EXPECT_EQ(User().Diamond, 0) << "it takes away no more than there is";
    EXPECT_EQ(User().Gold, 0);
    Apply("Diamond", "4999999999");
    Apply("Gold", "1.5e20");
    Apply("Ball", std::to_string(kMergeBallCount));
    // The panel takes levels from 1, while the board keeps ball numbers from 0, so the last level
    // gives kMergeBallCount - 1.
    EXPECT_THAT(SavedBoard(), ElementsAre(kMergeBallCount - 1, kEmpty, kEmpty, kEmpty));
    Apply("CurrentLevel", "36");
    StepUntil([] { return Shows("第36关"); });
    // Pressed twice on purpose: the skins compared below have to equal the table's list, with none
    // entered a second time.
    Press("OnUnlock");
    Press("OnUnlock");
    Press("OnFinishEventTask");
    Press("OnReturn");
    EXPECT_FALSE(IsOpen(UIFormId::CheatForm));

    KillAndReopen();
    Start();
    std::vector<int> skins;
    for (const DRBall* ball : GameEntry::DataTable().GetDataTable<DRBall>()->GetAllDataRows())
        if (ball->TypeMark != 0) skins.push_back(ball->Id);
    EXPECT_EQ(User().ExtraBallSkin, skins);
    EXPECT_EQ(User().BallLevel, kMergeBallCount);
    EXPECT_EQ(SavedBoard().size(), 12);
    EXPECT_EQ(PieceData::Instance().LotteryPieces(), 100);
}

TEST_F(DebugPanelTest, StepsAsideForADialogThatItOpens) {
    ASSERT_TRUE(Shows("调试面板"));
    User().Level = 2;
    Apply("Exp", "100000");
    ASSERT_TRUE(IsOpen(UIFormId::PlayerLevelupDialog));
    EXPECT_FALSE(Shows("调试面板"));
    // That much experience can raise several levels, so the loop takes the reward of each dialog
    // in turn. The panel may return only after the last one.
    while (IsOpen(UIFormId::PlayerLevelupDialog)) {
        Tap("OnTeceive");
        Step(30);
    }
    EXPECT_TRUE(Shows("调试面板"));
    Press("OnReturn");
    EXPECT_FALSE(IsOpen(UIFormId::CheatForm));
}

TEST_F(DebugPanelTest, BadInputIsRefused) {
    struct Case {
        const char* field;
        std::string text;
        std::string toast = "格式不正确";
    };
    const std::string outOfRange = fmt::format("等级大于{}或小于1", kMergeBallCount);
    for (const Case& c : {Case{"Diamond", "1.5"},
                          {"Gold", "inf"},
                          {"Gold", "nan"},
                          {"Exp", "3000000000"},
                          {"CurrentLevel", "0"},
                          {"Ball", "0", outOfRange},
                          {"Ball", std::to_string(kMergeBallCount + 1), outOfRange}}) {
        SCOPED_TRACE(c.text);
        // The whole record is compared as text, so a change to any saved field is noticed and not
        // only one to the field typed into.
        const std::string before = ToJson(User());
        Apply(c.field, c.text);
        EXPECT_TRUE(Shows(c.toast));
        EXPECT_EQ(ToJson(User()), before);
        // Without this wait the next case could take the old toast for its own.
        AwaitClosed(UIFormId::ShowMsgForm);
    }
}

// The next start is a first start, soon or long after, and after a kill as the game quits too: no time away is owed
// to the new board, and no flying bonus of the old one is on.
TEST_F(DebugPanelTest, DeletingTheSaveQuitsAndWritesNothingBack) {
    GameEntry::Setting().SetBool("UFOSkill", true);
    // The bonus has 50 seconds left, so in the case of 10 seconds it would still be on if anything
    // of it had survived. The cases of 8 hours are there for the income owed for time away.
    GameEntry::Setting().SetString("UFOSkillEndTime", TimeUtils::CurrentNetTime().AddSeconds(50).Format());
    Tap("OnDeletePlayerInfo");
    EXPECT_TRUE(Application::IsQuitting());
    // The order matters: the first copy is taken while the game is quitting, as a kill would leave
    // the folder. Only then does Reopen let it end, and the comma has the second copy made after
    // that.
    const std::unique_ptr<HomeCopy> killed = CopyHome();
    const std::unique_ptr<HomeCopy> quit = (Reopen(), CopyHome());
    struct Case {
        const char* name;
        const HomeCopy& home;
        int64_t secondsLater;
    };
    for (const Case& c : {Case{"quit, 8 hours later", *quit, 8 * 3600},
                          {"killed, 8 hours later", *killed, 8 * 3600},
                          {"quit, 10 seconds later", *quit, 10}}) {
        SCOPED_TRACE(c.name);
        ReopenOn(c.home, c.secondsLater);
        // Checked before Start, which makes a new player's records.
        EXPECT_THAT(Preferences().All(), IsEmpty());
        Start();
        StepSeconds(3);
        EXPECT_EQ(OfflineIncome::Owed(), 0);
        EXPECT_FALSE(IsOpen(UIFormId::OfflineForm));
        EXPECT_FALSE(GameEntry::Setting().GetBool(Constant::UI::UFOSkill));
    }
}

}  // namespace
}  // namespace Tarvok
