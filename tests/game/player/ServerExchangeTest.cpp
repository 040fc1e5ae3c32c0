/*
 * Plays logins, uploads, downloads, mail, switches, configuration and clock requests through the
 * player's services and checks the stores, notifications and request counts that result. Most
 * tests put JSON into m_replies, call a service, step kExchangeFrames and then look; the tests
 * that call UseLocalServer go over real HTTP instead. Restart stands for a killed game: what is
 * still there afterwards must have been saved. The scripted replies and counts belong to the
 * fixture and outlast a Restart, while the choice of server does not.
 */
#include "desktop/server/LocalServer.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "framework/SettingComponent.h"
#include "game/online/CommandHandler.h"
#include "game/online/GameTimer.h"
#include "game/online/TimeUtils.h"
#include "game/online/UserInfoData.h"
#include "game/player/AllUserData.h"
#include "game/player/PlayerTest.h"
#include "game/player/SkinRetroData.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

using namespace testing;

// A third of a second, enough for a login and the download that follows it, yet well short of the
// ten seconds after which a failed request is first repeated.
constexpr int kExchangeFrames = 20;

class ServerExchangeTest : public PlayerTest {
protected:
    // Real HTTP in place of the script, for this run.
    void UseLocalServer() {
        // Restart puts the script and its clock address back, so this has to be called again after
        // each Restart that is to reach a real server.
        Http::Install(nullptr);
        // Earlier servers stay in the list until the test ends, so a second call does not stop one
        // that may still have connections.
        m_servers.push_back(std::make_unique<LocalServer>(ServerContent::Load()));
        GameEntry::Config().ServerUrl = m_servers.back()->Url();
        GameEntry::Config().TimeUrl = m_servers.back()->TimeUrl();
    }
    void TearDown() override { Restart(); }  // lets go of the connections before the servers stop

    std::vector<std::string> Download(std::string reply) {
        // The reply stays scripted after this call, so a later login that downloads gets it too.
        // The returned notifications are those since they were last taken, not just those of this
        // download.
        m_replies["findUserData"] = std::move(reply);
        Player().RequesFindUserData();
        Step(kExchangeFrames);
        return TakeNotifications();
    }

    void LogInWithAccount() {
        UserInfoData account;
        account.openid = "wanderer";
        // Quotation marks and Chinese characters would spoil a request that did not encode them.
        account.name = "小\"明\"";
        Player().RequestUserLogin(account);
        Step(kExchangeFrames);
    }

    TemporaryFolder m_otherHome;
    std::vector<std::unique_ptr<LocalServer>> m_servers;
};

TEST_F(ServerExchangeTest, AnAccountCarriesEveryStoreToAnotherInstallation) {
    UseLocalServer();
    LogInWithAccount();
    EXPECT_THAT(TakeNotifications(), ElementsAre("1002 HideLoading", "3001 LoginStatus"));
    Player().AddGold(1.25e40);
    Player().SetGameLevel(12, GameMode::Survival);
    Player().GetSkin(105);
    // The amount comes on top of the starting income of 1, hence the 3 expected after the
    // download.
    Player().SetSkillProperty(SkillID::INCOME, 2);
    // A hundred entries swell the stores past the 8192 characters asserted below, so that a large
    // upload is covered.
    for (int ball = 0; ball < 100; ++ball) BallDataList::Instance().AddAdCount(ball);
    CardDataList::Instance().SetBuyCard(1, 1);
    GridDataList::Instance().AddData({.BallId = 7}, true);
    TaskData::Instance().AchieveOf(2).count = 9;
    GashaponData::Instance().count = 3;
    // The instances are fetched anew at each call, so the same lambda reads the first run and,
    // after a Restart, the later one.
    const auto stores = [] {
        return std::vector{ToJson(Player().UserData()),      ToJson(BallDataList::Instance()),
                           ToJson(CardDataList::Instance()), ToJson(GridDataList::Instance()),
                           ToJson(TaskData::Instance()),     ToJson(GashaponData::Instance())};
    };
    const std::vector<std::string> uploaded = stores();
    ASSERT_GT(Join(uploaded, "").size(), 8192u);
    Player().SendUpodataUserData();
    Step(kExchangeFrames);

    // Only the server's state file goes into the other folder. The stores can therefore reach the
    // second installation by the download and by no other way.
    std::filesystem::copy(Home() / LocalServer::kStateFile, m_otherHome.Path());
    Restart(kFirstDate, m_otherHome.Path());
    UseLocalServer();
    TakeNotifications();
    LogInWithAccount();
    // Applying a copy may raise further notifications, so a subset is enough here, whereas the
    // first login, with nothing to bring down, had to give exactly two.
    EXPECT_THAT(TakeNotifications(), IsSupersetOf({"100 UpDataAllData", "1002 HideLoading", "3001 LoginStatus"}));
    // The six stores compared at the end do not include the named values, which hold the skills,
    // so one of those is checked by itself.
    EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), 3);
    EXPECT_EQ(Preferences().GetInt("guideIndex"), 100);
    // Comparing after one more restart shows that the download was saved and not just held in
    // memory.
    Restart(kFirstDate, m_otherHome.Path());
    EXPECT_EQ(stores(), uploaded);
}

TEST_F(ServerExchangeTest, AGuestKeepsWhatWasPlayedSinceTheLastUpload) {
    UseLocalServer();
    EXPECT_FALSE(Player().IsCanUpData());
    Player().RequestUserLogin(PlayerService::kTouristLogin);
    Step(kExchangeFrames);
    EXPECT_EQ(Player().LoginStatus(), GMLoginStatus::GM_GUEST);
    EXPECT_TRUE(Player().IsCanUpData());
    Player().SendUpodataUserData();
    Step(kExchangeFrames);
    // The server's copy now holds the starting 50000 gold and this one coin exists only on the
    // device. Were the copy taken at the next login, gold would read 50000 again and not 50001.
    Player().AddGold(1);

    Restart();
    UseLocalServer();
    Player().RequestUserLogin(PlayerService::kTouristLogin);
    Step(kExchangeFrames);
    EXPECT_EQ(Player().UserData().Gold, 50001);
    EXPECT_TRUE(Player().HasConfiguration("SkinRetro"));
}

TEST_F(ServerExchangeTest, ALoginWithoutAUserIdFailsAndNothingIsUploaded) {
    // An empty id, no id and an error reply are all treated as a failed login.
    for (const char* reply : {R"({"value":""})", "{}", R"({"error":1})"}) {
        m_replies["userLogin"] = reply;
        Player().RequestUserLogin(PlayerService::kTouristLogin);
        Step(kExchangeFrames);
        EXPECT_THAT(TakeNotifications(), ElementsAre("3001 LoginFial")) << reply;
    }
    Player().SendUpodataUserData();
    Step(kExchangeFrames);
    // Counts cannot be negative, so a sum of 0 means that neither command was sent. Indexing a
    // command that was not asked for adds it with 0.
    EXPECT_EQ(m_requestCounts["findUserData"] + m_requestCounts["upDataUserData"], 0);
}

TEST_F(ServerExchangeTest, AKilledGameKeepsTheUserIdOfItsLogin) {
    m_replies["userLogin"] = R"({"value":"account-wanderer"})";
    // dataType 0 says that the server holds no copy. The exchange is complete with that, and the
    // user id is kept.
    m_replies["findUserData"] = R"({"dataType":0})";
    LogInWithAccount();
    Restart();
    EXPECT_EQ(Player().UserData().UserId, "account-wanderer");
    // Permission to upload comes back from the save alone, since nothing has been exchanged in
    // this run.
    EXPECT_TRUE(Player().IsCanUpData());
}

TEST_F(ServerExchangeTest, ABadDownloadChangesNothing) {
    // Gives the inside of a JSON object without its braces: a gold of 1, which is valid, beside a
    // grid with consecutive ids from firstTag and the same ball in each cell.
    const auto board = [](int cells, int firstTag, int ball) {
        GridDataList grid;
        for (int cell = 0; cell < cells; ++cell) grid.AddData({firstTag + cell, ball}, false);
        return R"("mUserData":{"m_gold":1},"mGridDataList":)" + ToJson(grid);
    };
    // This first exchange lets the new game write its starting state, so that the entries compared
    // below differ only if a bad copy leaves a trace.
    Download(R"({"dataType":0})");
    const KeyValueStore::Entries before = Preferences().All();
    // Each entry breaks one rule: 3 cells are too few, 13 too many, ids must start at 1, ball 77
    // does not exist, and levels, amounts and counts have lower bounds. The copies with a board
    // carry valid gold as well, so a download applied in part would show.
    const std::vector<std::string> badStores = {board(3, 1, 0),
                                                board(13, 1, 0),
                                                board(4, 2, 0),
                                                board(4, 1, 77),
                                                R"("mUserData":{"m_gameLevel":0})",
                                                R"("mUserData":{"m_hardGameLevel":-1})",
                                                R"("mUserData":{"m_ballLevel":0})",
                                                R"("mUserData":{"m_ballLevel":77})",
                                                R"("mUserData":{"m_currentBallId":77})",
                                                R"("mUserData":{"m_ExtraBallSkin":[0,77]})",
                                                R"("mUserData":{"m_gold":-2000000000})",
                                                R"("mUserData":{"m_totalGold":-1})",
                                                R"("mUserData":{"m_diamond":-2000000000})",
                                                R"("mUserData":{"m_level":-1,"m_experience":-1})",
                                                R"("mUserData":{"mResurgenceCount":-2147483648})"};
    for (const std::string& stores : badStores) {
        SCOPED_TRACE(stores);
        // The gashapon store in front is valid each time. A copy is therefore checked as a whole
        // before any of it is taken: one bad store and even the good one stays out of the
        // preferences.
        EXPECT_THAT(Download(R"({"dataType":1,"mGashaponData":{"count":1},)" + stores + "}"),
                    ElementsAre("3001 LoginFial"));
        EXPECT_EQ(Preferences().All(), before);
        EXPECT_EQ(Player().UserData().Gold, 50000);
    }
    // Twelve cells and ball 49 are still accepted, which shows that the refusals above come from
    // the limits and not from the form of the reply.
    EXPECT_THAT(Download(R"({"dataType":1,)" + board(12, 1, 49) + "}"), Contains("100 UpDataAllData"));
}

TEST_F(ServerExchangeTest, AMailOrANoticeThatOffersNoAmountToPayCarriesNothing) {
    m_replies["findMail"] = R"({"value":[{"id":"a","rewardType":1,"reward":-2000000000},)"
                            R"({"id":"b","rewardType":2,"reward":-2147483648},{"id":"c","rewardType":2,"reward":30},)"
                            R"({"id":"d","rewardType":1,"reward":1e300}]})";
    m_replies["findNotice"] = R"({"value":[{"id":"n","rewardType":2,"reward":-1},{"id":"m","reward":20}]})";
    std::vector<int32_t> rewards;
    // The parameter is generic because mail and notices arrive as different reply types.
    const auto keep = [&](const auto* reply) {
        for (const auto& item : reply->value) rewards.push_back(item.reward);
    };
    CommandHandler::Send(this, Commands::FindMail, keep);
    CommandHandler::Send(this, Commands::FindNotice, keep);
    Step(kExchangeFrames);
    // Negative amounts become 0 with a warning, 30 passes, and 1e300 is held at INT32_MAX without
    // a warning. The notice 'm' names no reward type and keeps its 20.
    EXPECT_THAT(rewards, ElementsAre(0, 0, 30, INT32_MAX, 0, 20));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("mail 'a' offers gold"), HasSubstr("mail 'b' offers diamonds"),
                                            HasSubstr("notice 'n' offers diamonds")));
}

TEST_F(ServerExchangeTest, AMemberOfTheWrongKindInADownloadCostsOnlyThatMember) {
    // Two rows make 2 the highest level, to which the downloaded 500 is brought down.
    AddTable<DRPlayerLevelupInfo>({"|1|10|0|0", "|2|20|0|0"});
    Download(R"({"dataType":1,"mUserData":{"m_gold":1,"m_diamond":"many","m_level":500},)"
             R"("mGridDataList":{"m_list":[{"m_id":1,"m_ballId":3},{"m_id":2,"m_ballId":"x"},{"m_id":3},{"m_id":4}]},)"
             R"("mTaskData":{"signProgress":3,"dailys":"none"}})");
    const GMUserData& record = Player().UserData();
    // The diamonds could not be read and fall to 0, while the gold beside them is taken.
    EXPECT_THAT(std::tie(record.Gold, record.Diamond, record.Level), FieldsAre(1, 0, 2));
    EXPECT_EQ(GridDataList::Instance().GetGridData(1)->BallId, 3);
    // A ball id of the wrong kind leaves the cell empty, which is -1.
    EXPECT_EQ(GridDataList::Instance().GetGridData(2)->BallId, -1);
    EXPECT_EQ(TaskData::Instance().signProgress, 3);

    // A store of the wrong kind is left out, as if the copy did not hold it.
    Download(R"({"dataType":1,"mUserData":"none","mTaskData":{"signProgress":4}})");
    EXPECT_EQ(Player().UserData().Gold, 1);
    EXPECT_EQ(TaskData::Instance().signProgress, 4);
}

TEST_F(ServerExchangeTest, ADownloadReplacesOnlyTheStoresThatItHolds) {
    Player().UserData().UserId = "mine";
    GMDictionaryData::Instance().SetValue("LoginStaus", 1000);
    TaskData::Instance().dailyDateTime = 55;
    Download(R"({"dataType":0,"mUserData":{"m_gold":1}})");
    // With dataType 0 the stores in the reply are ignored, so the starting gold remains.
    EXPECT_EQ(Player().UserData().Gold, 50000);

    Download(R"({"dataType":1,"mUserData":{"userId":"theirs","m_gold":1,"mResurgenceCount":6},)"
             R"("mTaskData":{"signProgress":3,"dailyDateTime":99}})");
    // The user id and dailyDateTime belong to this device: 'theirs' and 99 are passed over, while
    // gold and signProgress from the same stores are taken.
    EXPECT_THAT(std::tie(Player().UserData().UserId, Player().UserData().Gold), FieldsAre("mine", 1));
    EXPECT_THAT(std::tie(TaskData::Instance().signProgress, TaskData::Instance().dailyDateTime), FieldsAre(3, 55));
    EXPECT_EQ(Player().GetResurgenceCount(), 6);
    EXPECT_EQ(GridDataList::Instance().GetGridData(1)->BallId, 0);
    EXPECT_FALSE(Preferences().HasKey("guideIndex"));

    Download(R"({"dataType":1,"mDictionaryData":{"m_list":[{"m_key":"LoginStaus","m_value":"0"}]}})");
    // A dictionary in the copy replaces the whole local one, so the resurgence count, which it
    // does not hold, drops from 6 to 0.
    EXPECT_EQ(Player().GetResurgenceCount(), 0);
    // The login status is the exception: it is neither the 0 from the copy nor the 1000 set at the
    // start.
    EXPECT_EQ(GMDictionaryData::Instance().GetInt("LoginStaus", 0), 1001);
}

TEST_F(ServerExchangeTest, AGuestsProgressNeverReplacesAnAccountsCopyThatHasNotComeDown) {
    Player().UserData().UserId = "guest";
    Download(R"({"dataType":0})");
    GMDictionaryData::Instance().SetValue("LoginStaus", 1000);
    // Reports how many uploads one attempt sent and clears the count, so each call stands for
    // itself.
    const auto uploads = [this] {
        Player().SendUpodataUserData();
        Step(kExchangeFrames);
        return std::exchange(m_requestCounts["upDataUserData"], 0);
    };
    // Assigning the whole map also removes the findUserData reply, so from here on a download
    // fails until Download scripts one again.
    m_replies = {{"userLogin", R"({"value":"guest"})"}};
    Player().RequestUserLogin(PlayerService::kTouristLogin);
    Step(kExchangeFrames);
    EXPECT_EQ(uploads(), 1) << "the same user needs no download";

    m_replies = {{"userLogin", R"({"value":"account"})"}};
    LogInWithAccount();
    Player().AddGold(1);
    // The account is a different user and its download has failed. An upload now would put the
    // guest's progress over a copy that was not yet seen.
    EXPECT_EQ(uploads(), 0);
    Restart();
    EXPECT_EQ(Player().UserData().UserId, "guest") << "killed before the download, the game keeps the last user";
    LogInWithAccount();
    EXPECT_EQ(uploads(), 0);
    // The server answers that it has no copy, so nothing can be lost and uploading opens again.
    Download(R"({"dataType":0})");
    EXPECT_EQ(uploads(), 1);
    Restart();
    EXPECT_EQ(Player().UserData().UserId, "account");
}

TEST_F(ServerExchangeTest, ADownloadedFlyingBonusStaysOnlyWhereSomethingWillEndIt) {
    for (const bool isOnHere : {false, true}) {
        // The setting has to be in place before the download, which decides by it whether
        // Skill_103 is kept: 1 + 5 gives 6 with the bonus on here, and 1 when it is dropped.
        GameEntry::Setting().SetBool("UFOSkill", isOnHere);
        Download(R"({"dataType":1,"mDictionaryData":{"m_list":[{"m_key":"Skill_103","m_value":"5"}]}})");
        EXPECT_EQ(Player().GetSkillProperty(SkillID::INCOME), isOnHere ? 6 : 1);
    }
}

TEST_F(ServerExchangeTest, SwitchesAreAskedForEveryTenSecondsUntilThereAreSome) {
    Player();
    StepSeconds(9);
    m_replies["findSwitchs"] = R"({"value":[]})";
    StepSeconds(10);
    // One request went out at the start and one at about ten seconds. The second was answered with
    // an empty list, which does not count as having switches, so asking goes on.
    EXPECT_EQ(m_requestCounts["findSwitchs"], 2);
    m_replies["findSwitchs"] = R"({"value":[{"id":6,"_switch":2},{"id":6,"_switch":0}]})";
    StepSeconds(25);
    Player().initSwitchs();
    // The third request, at about twenty seconds, brought switches and ended the asking, and
    // calling initSwitchs again adds none. Of the two entries for id 6 the first holds.
    EXPECT_EQ(m_requestCounts["findSwitchs"], 3);
    EXPECT_EQ(Player().GetSwitch(SwitchID::SID_6), 2);
    EXPECT_EQ(Player().GetSwitch(SwitchID::SID_2), 0);
}

TEST_F(ServerExchangeTest, ACompletionRunsAfterEveryConfigurationReplyUpToTheFirstGoodOne) {
    int completions = 0;
    // Two calls made together share one request and one completion, so both counts below are 1 and
    // not 2. The completion runs although that reply failed.
    for (int time = 0; time < 2; ++time) Player().RereshConfiguration(this, [&] { ++completions; });
    StepSeconds(1);
    EXPECT_EQ(m_requestCounts["findConfiguration"], 1);
    EXPECT_EQ(completions, 1);

    m_replies["findConfiguration"] = R"({"value":[{"mKey":"SkinRetro","mValue":"112"}]})";
    StepSeconds(25);
    // The good reply ran the completion a second time and released it: further runs in these 25
    // seconds would show here, and the next request no longer runs it.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Player().GetConfiguration("SkinRetro"), "112");

    m_replies.clear();
    Player().initConfiguration(false);
    StepSeconds(1);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(Player().HasConfiguration("SkinRetro"));
}

// Asked again at once, the clock was asked 600 times in ten seconds; every ten seconds, the settings 60 times in ten
// minutes.
TEST_F(ServerExchangeTest, AServerThatIsDownIsAskedAgainLessAndLessOften) {
    m_isClockDown = true;
    Player();
    GameTimer::Instance();
    // The extra tenth of a second brings the retry due at ten seconds inside the span.
    StepSeconds(10.1);
    EXPECT_THAT(m_requestCounts["clock"], AllOf(Ge(3), Le(5)));
    EXPECT_EQ(m_requestCounts["findSwitchs"], 2);
    EXPECT_EQ(m_requestCounts["findConfiguration"], 2);

    StepSeconds(590);
    EXPECT_THAT(m_requestCounts["findSwitchs"], AllOf(Ge(12), Le(16)));
    EXPECT_THAT(m_requestCounts["findConfiguration"], AllOf(Ge(12), Le(16)));
    const int asked = m_requestCounts["clock"];
    // By now the waits have stopped growing, so three minutes give three or four requests.
    StepSeconds(180);
    EXPECT_THAT(m_requestCounts["clock"] - asked, AllOf(Ge(3), Le(4))) << "about once a minute";

    m_isClockDown = false;
    m_replies["findSwitchs"] = R"({"value":[{"id":6,"_switch":1}]})";
    // Waits do not grow beyond about a minute, so after one more minute each service has asked
    // again and found the server up.
    StepSeconds(60);
    EXPECT_TRUE(TimeUtils::IsNetTime());
    EXPECT_EQ(Player().GetSwitch(SwitchID::SID_6), 1);
}

TEST_F(ServerExchangeTest, WithoutANetworkNothingIsAskedUntilItComesBackAndThenAtOnce) {
    m_isClockDown = true;
    Player();
    GameTimer::Instance();
    StepSeconds(20);
    Device::SetNetworkReachable(false);
    // One more frame lets what was already on its way go out before the counts are copied.
    Step();
    const std::map<std::string, int> asked = m_requestCounts;
    // Longer than the longest wait, so silence here comes from the lack of a network and not from
    // a retry that is not yet due.
    StepSeconds(100);
    EXPECT_EQ(m_requestCounts, asked);

    m_isClockDown = false;
    Device::SetNetworkReachable(true);
    // Two frames are far fewer than the waits built up by the failures, so the return of the
    // network must cut them short, with one request each.
    Step(2);
    EXPECT_EQ(m_requestCounts["clock"], asked.at("clock") + 1);
    EXPECT_EQ(m_requestCounts["findSwitchs"], asked.at("findSwitchs") + 1);
    EXPECT_EQ(m_requestCounts["findConfiguration"], asked.at("findConfiguration") + 1);
    AwaitServerTime();
}

TEST_F(ServerExchangeTest, ANewServerDayRefillsTheEndlessPlays) {
    // Empties the plays, reports a server time and returns what is left: 3 if the time began a new
    // day, 0 if not.
    const auto playsAt = [&](const std::string& timestamp) {
        GMDictionaryData::Instance().SetValue("Endless_playables", 0);
        m_replies["time"] = R"({"value":")" + timestamp + R"("})";
        Player().SendTimeRequeset();
        Step(kExchangeFrames);
        return GMDictionaryData::Instance().GetInt("Endless_playables", 0);
    };
    EXPECT_EQ(playsAt(std::to_string(kFirstDate)), 3);
    // Half a day after noon, less a second, is 23:59:59 of the same day; one second more, in the
    // last call, is midnight and refills. A time that is not a number refills nothing.
    EXPECT_EQ(playsAt(std::to_string(kFirstDate + kDay / 2 - 1)), 0);
    EXPECT_EQ(playsAt("tomorrow"), 0);
    EXPECT_EQ(playsAt(std::to_string(kFirstDate + kDay / 2)), 3);
}

TEST_F(ServerExchangeTest, TheSkinLotteryFollowsTheConfigurationAndStartsEachDayAfresh) {
    const auto refreshAt = [&](int64_t date) {
        Restart(date);
        Player();
        AwaitServerTime();
        SkinRetroData::Instance().RefreshDay();
        Step(kExchangeFrames);
        // Dropping the instance makes the next access read the save, so the pair returned is what
        // RefreshDay stored.
        SkinRetroData::Reset();
        return std::pair(SkinRetroData::Instance().EventState, SkinRetroData::Instance().GashaFailTimes);
    };
    m_replies["findConfiguration"] = R"({"value":[{"mKey":"SkinRetro","mValue":"118, x,77 ,112"}]})";
    EXPECT_THAT(refreshAt(kFirstDate), Pair(LiveEventState::Running, 0));
    // Blanks around the numbers are accepted. 'x' is no number and 77 no usable ball, so each is
    // left out with an error and the order of the others stays.
    EXPECT_THAT(SkinRetroData::ConfiguredBallIds(), ElementsAre(118, 112));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Tarvok] 无法将x解析成int格式", HasSubstr("77")));
    SkinRetroData::Instance().GashaFailTimes = 4;
    SkinRetroData::Instance().Save();

    m_replies["findConfiguration"] = R"({"value":[{"mKey":"Other"}]})";
    // A configuration without SkinRetro ends the event, but a minute later it is still the same
    // day and the 4 failures stay; a day later they are back to 0.
    EXPECT_THAT(refreshAt(kFirstDate + 60), Pair(LiveEventState::Ended, 4));
    EXPECT_THAT(refreshAt(kFirstDate + kDay), Pair(LiveEventState::Ended, 0));
}

}  // namespace
}  // namespace Tarvok
