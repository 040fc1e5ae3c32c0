#include "desktop/server/LocalServer.h"

#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/online/GameTimer.h"
#include "game/player/AllUserData.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/rows/BallRows.h"
#include "support/OnlineTest.h"

namespace Tarvok {
namespace {

using testing::HasSubstr;

class LocalServerTest : public OnlineTest {
protected:
    LocalServerTest() { StartServer(); }

    void StartServer(std::string_view overrides = "{}") {
        m_server.emplace(ServerContent::Load(JsonValue::Parse(overrides)));
        UseServer(m_server->Url());
    }
    static std::filesystem::path StateFile() { return Device::DataFolder() / LocalServer::kStateFile; }

    std::string LogIn(const std::string& openId) {
        GMUserData player;
        player.OpenId = openId;
        return Ask(Commands::UserLogin, player).value().value;
    }

    std::optional<LocalServer> m_server;
};

TEST_F(LocalServerTest, KeepsTheGamesDate) {
    Clock::Skip(86400);
    Step();
    EXPECT_EQ(Ask(Commands::Time).value().value, std::to_string(kDate + 86400));
    GameTimer::Instance();
    StepOnline(3);
    EXPECT_NEAR(GameTimer::Instance().timestamp(), kDate + 86400, 1);
}

TEST_F(LocalServerTest, ByDefaultSwitchesAreOffAndTheLotteryOffersItsSkins) {
    const std::vector<Switchs> switches = Ask(Commands::FindSwitchs).value().value;
    EXPECT_FALSE(switches.empty()) << "the game would ask for ever";
    for (const Switchs& entry : switches) EXPECT_EQ(entry._switch, 0);

    const Configuration lottery = Ask(Commands::FindConfiguration).value().Get(0);
    EXPECT_EQ(lottery.mKey, "SkinRetro");
    const auto balls = std::make_shared<DataTable<DRBall>>();
    GameEntry::DataTable().AddDataTable({.Table = balls},
                                        Assets::ReadBytes(AssetUtility::GetDataTableAsset("Ball", LoadType::Bytes)));
    std::vector<std::string> lotterySkins;
    for (const DRBall* ball : balls->GetAllDataRows())
        if (ball->TypeMark == 1) lotterySkins.push_back(std::to_string(ball->Id));
    EXPECT_THAT(Split(lottery.mValue, ','), testing::UnorderedElementsAreArray(lotterySkins));
}

TEST_F(LocalServerTest, SettingsReplaceWholeListsAndMistakesAreNamed) {
    StartServer(R"({"switches":[{"id":6,"_switch":1}],"configuration":[]})");
    EXPECT_EQ(ToJson(Ask(Commands::FindSwitchs).value().value), R"([{"id":6,"_switch":1}])");
    EXPECT_EQ(Ask(Commands::FindConfiguration).value().Count(), 0);
    EXPECT_EQ(Ask(Commands::FindMail).value().Count(), 1);
    EXPECT_THAT([&] { StartServer(R"({"mails":[]})"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("mails")));
}

TEST_F(LocalServerTest, AMailAndANoticePayOnceAcrossRestarts) {
    EXPECT_EQ(Ask(Commands::CheckMail).value().value, 1);
    const MailData mail = Ask(Commands::FindMail).value().Get(0);
    const NoticeData notice = Ask(Commands::FindNotice).value().Get(0);
    EXPECT_EQ(mail.date, kDate);
    EXPECT_EQ(notice.isReceive, 0);
    EXPECT_EQ(Ask(Commands::ComfirmMail, mail.id).value().value, 1);
    EXPECT_TRUE(Ask(Commands::ReceiveNotice, notice.id));

    StartServer();
    EXPECT_FALSE(Ask(Commands::ComfirmMail, mail.id));
    EXPECT_FALSE(Ask(Commands::ReceiveNotice, notice.id));
    EXPECT_EQ(Ask(Commands::CheckMail).value().value, 0);
    EXPECT_EQ(Ask(Commands::FindNotice).value().Get(0).isReceive, 1);
    Clock::Skip(86400);
    Step();
    EXPECT_EQ(Ask(Commands::FindNotice).value().Count(), 0);
}

TEST_F(LocalServerTest, ALargeUploadComesBackOnlyToAnAccountOnAnotherInstallation) {
    AllUserData upload;
    upload.mUserData.emplace().NickName = "[名] 100%+\"";
    upload.mUserData->ExtraBallSkin.assign(5000, 101);
    const std::string guest = LogIn("");
    const std::string account = LogIn("someone");
    for (const std::string& userId : {guest, account}) {
        EXPECT_TRUE(Ask(Commands::UpdataUserData, upload, userId));
        EXPECT_EQ(Ask(Commands::UserData, nullptr, userId).value().dataType, 0);
    }

    WriteFile(StateFile(), ReplaceAll(ReadFile(StateFile()).value(), R"("deviceId":")", R"("deviceId":"other)"));
    StartServer();
    EXPECT_EQ(Ask(Commands::UserData, nullptr, guest).value().dataType, 0);
    const AllUserData download = Ask(Commands::UserData, nullptr, account).value();
    EXPECT_NE(download.dataType, 0);
    EXPECT_EQ(ToJson(download.mUserData.value()), ToJson(*upload.mUserData));
}

TEST_F(LocalServerTest, TheWheelFollowsItsWeightsAndMailsAGiftCard) {
    StartServer(R"({"lottery":[{"value":1,"weight":0},{"value":3,"weight":1},{"value":4},{"value":8,"weight":1}]})");
    std::set<int> prizes;
    for (int turn = 0; turn < 40; ++turn) prizes.insert(Ask(Commands::Lottery, 0).value().value);
    EXPECT_EQ(prizes, (std::set{3, 8}));

    StartServer(R"({"lottery":[{"value":101,"weight":1}],"mail":[]})");
    const NetLotteryValue card = Ask(Commands::Lottery, 0).value();
    EXPECT_THAT(Ask(Commands::FindMail).value().Get(0).content, HasSubstr(card.secretKey));
    EXPECT_THAT(m_log, testing::Not(testing::AnyOf(HasSubstr(card.code), HasSubstr(card.secretKey))));

    StartServer(R"({"lottery":[]})");
    EXPECT_FALSE(Ask(Commands::Lottery, 0));
}

TEST_F(LocalServerTest, DamagedStateIsKeptAsideAndWhatCannotBeSavedIsRefused) {
    WriteFile(StateFile(), "{\"uploads\":[");
    StartServer();
    EXPECT_EQ(ReadFile(StateFile().string() + ".damaged"), "{\"uploads\":[");
    EXPECT_EQ(Ask(Commands::AdviceKeslin, NetStringValue("更多小球")).value().value, 1);
    EXPECT_THAT(ReadFile(StateFile()).value(), HasSubstr("更多小球"));

    const std::string mailId = Ask(Commands::FindMail).value().Get(0).id;
    std::filesystem::remove(StateFile());
    std::filesystem::create_directory(StateFile());
    EXPECT_FALSE(Ask(Commands::ComfirmMail, mailId));
    std::filesystem::remove(StateFile());
    EXPECT_TRUE(Ask(Commands::ComfirmMail, mailId));
}

}  // namespace
}  // namespace Tarvok
