#include "desktop/server/LocalServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/LoggerWriter.h"
#include "game/online/GameTimer.h"
#include "game/online/NetService.h"
#include "game/online/SDKComponent.h"
#include "game/player/AllUserData.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/rows/BallRows.h"
#include "support/OnlineTest.h"

namespace Tarvok {
namespace {

using testing::HasSubstr;
using testing::Not;

// A reply as it came over the wire.
struct WireReply {
    int status = 0;
    std::string head;  // the status line and the headers
    std::string body;
};

// The bytes of one request, sent on a connection of their own, as any process of the machine, or a browser, sends
// them.
// "127.0.0.1:<port>" of "http://127.0.0.1:<port>/".
std::string HostOf(const std::string& serverUrl) {
    return serverUrl.substr(7, serverUrl.size() - 8);
}
std::string PortOf(const std::string& serverUrl) {
    const std::string host = HostOf(serverUrl);
    return host.substr(host.find(':') + 1);
}

WireReply SendBytes(const std::string& serverUrl, std::string_view request) {
    const auto port = ParseNumber<uint16_t>(PortOf(serverUrl));
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port.value()), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(write(connection, request.data(), request.size()), std::ssize(request));
    std::string bytes;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(connection, buffer.data(), buffer.size())) > 0;)
        bytes.append(buffer.data(), count);
    close(connection);

    const size_t headEnd = bytes.find("\r\n\r\n");
    WireReply reply{.head = bytes.substr(0, headEnd)};
    if (headEnd != std::string::npos) reply.body = bytes.substr(headEnd + 4);
    if (bytes.starts_with("HTTP/1.1 ")) reply.status = ParseNumber<int>(bytes.substr(9, 3)).value_or(0);
    return reply;
}

std::string RequestBytes(std::string_view method, std::string_view path, std::string_view headers,
                         std::string_view body = {}) {
    return fmt::format("{} {} HTTP/1.1\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", method, path, headers,
                       body.size(), body);
}

// A command's body as the game sends it.
std::string CommandBody(std::string_view deviceId, std::string_view command, std::string_view userId,
                        std::string_view data) {
    JsonWriter out;
    out.BeginObject().Member("command", command).Member("timestamp", "1").Member("channelId", "desktop");
    out.Member("userId", userId).Key("data").Raw(data).Member("deviceId", deviceId).Member("version", "1.0.0");
    const std::string envelope = out.Member("dataType", 0).EndObject().Text();
    return PercentEncode("requestMsg=" + ReplaceAll(envelope, "]", "#["));
}

class LocalServerTest : public OnlineTest {
protected:
    LocalServerTest() { StartServer(); }

    void StartServer(std::string_view overrides = "{}") {
        m_server.emplace(ServerContent::Load(JsonValue::Parse(overrides)));
        UseServer(m_server->Url());
    }
    static std::filesystem::path StateFile() { return Device::DataFolder() / LocalServer::kStateFile; }

    // "Host: 127.0.0.1:<port>" and the line's end.
    std::string HostLine() const { return fmt::format("Host: {}\r\n", HostOf(m_server->Url())); }
    std::string KeyLine() const { return fmt::format("{}: {}\r\n", HttpServer::kKeyHeader, m_server->Key()); }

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

// What a process that read the device id from the save folder sends, and what a web page can make a browser send,
// every one of which was answered as the game's own.
TEST_F(LocalServerTest, NeitherAnotherProcessNorAWebPageIsAnswered) {
    const std::string account = LogIn("someone");
    AllUserData played;
    played.mUserData.emplace().Gold = 1'001'121;
    ASSERT_TRUE(Ask(Commands::UpdataUserData, played, account));
    const std::string deviceId(Trim(ReadFile(Device::DataFolder() / "DeviceId.txt").value_or("")));
    ASSERT_EQ(deviceId, Device::UniqueIdentifier());
    const std::string state = ReadFile(StateFile()).value();

    const std::string zeroGold =
        CommandBody(deviceId, "upDataUserData", account,
                    R"({"dataType":0,"mUserData":{"m_gold":0,"m_diamond":0,"m_ballLevel":1}})");
    const std::string takeMail = CommandBody(deviceId, "comfirmMail", "", R"({"error":0,"value":"welcome"})");
    const std::string takeNotice = CommandBody(deviceId, "receiveNotice", "", R"({"error":0,"value":"skin-lottery"})");
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    const std::string page = "Origin: http://evil.example\r\n";
    const std::string host = HostLine();
    const std::string rebound = fmt::format("Host: evil.example:{}\r\n", PortOf(m_server->Url()));
    const std::vector<std::pair<std::string, std::string>> strangers = {
        {"a process's upload", RequestBytes("POST", "/upDataUserData.action", host + form, zeroGold)},
        {"a process's claim on the mail", RequestBytes("POST", "/comfirmMail.action", host + form, takeMail)},
        {"a process's claim on a notice", RequestBytes("POST", "/receiveNotice.action", host + form, takeNotice)},
        {"a process's question of the time", RequestBytes("GET", "/time.action", host)},
        {"a guessed key",
         RequestBytes("POST", "/comfirmMail.action",
                      host + form + fmt::format("{}: {:0>64}\r\n", HttpServer::kKeyHeader, 0), takeMail)},
        {"a page's text",
         RequestBytes("POST", "/upDataUserData.action", host + page + "Content-Type: text/plain\r\n", zeroGold)},
        {"a page's form", RequestBytes("POST", "/comfirmMail.action", host + page + form, takeMail)},
        {"a page's form of parts",
         RequestBytes(
             "POST", "/comfirmMail.action", host + page + "Content-Type: multipart/form-data; boundary=b\r\n",
             "--b\r\nContent-Disposition: form-data; name=\"requestMsg\"\r\n\r\n" + takeMail + "\r\n--b--\r\n")},
        {"a page that rebound its name, even with the key",
         RequestBytes("POST", "/comfirmMail.action", rebound + page + form + KeyLine(), takeMail)},
        {"a page's preflight", RequestBytes("OPTIONS", "/comfirmMail.action",
                                            host + page +
                                                "Access-Control-Request-Method: POST\r\n"
                                                "Access-Control-Request-Headers: x-tarvok-key\r\n")},
    };
    for (const auto& [who, request] : strangers) {
        const WireReply reply = SendBytes(m_server->Url(), request);
        EXPECT_GE(reply.status, 400) << who;
        EXPECT_EQ(reply.body, "") << who;
        EXPECT_THAT(reply.head, Not(HasSubstr("Access-Control-Allow"))) << who;
    }
    EXPECT_EQ(ReadFile(StateFile()), state);
    EXPECT_EQ(Ask(Commands::CheckMail).value().value, 1);
    EXPECT_EQ(Ask(Commands::FindNotice).value().Get(0).isReceive, 0);

    const WireReply own =
        SendBytes(m_server->Url(), RequestBytes("POST", "/comfirmMail.action", host + form + KeyLine(), takeMail));
    EXPECT_EQ(own.status, 200);
    EXPECT_THAT(own.body, HasSubstr(R"("value":1)"));
}

// Every change writes the whole state, which grew by each upload under a made-up id, and made each request slower.
TEST_F(LocalServerTest, TheStateKeepsTheAccountsOfThisInstallationAndNothingLarge) {
    const std::string account = LogIn("someone");
    const std::string state = ReadFile(StateFile()).value_or("");
    AllUserData large;
    large.mUserData.emplace().ExtraBallSkin.assign(ServerCommands::kMostRecordBytes / 4, 101);
    AllUserData small;
    small.mUserData.emplace().Gold = 0;
    EXPECT_FALSE(Ask(Commands::UpdataUserData, large, account));
    EXPECT_FALSE(Ask(Commands::UpdataUserData, small, std::string("guest-made-up")));
    EXPECT_FALSE(Ask(Commands::AdviceKeslin, NetStringValue(std::string(ServerCommands::kLongestSuggestion + 1, 'a'))));
    for (const char* command : {"findMail", "upDataUserData"}) {
        const WireReply reply =
            SendBytes(m_server->Url(),
                      RequestBytes("POST", fmt::format("/{}.action", command),
                                   HostLine() + KeyLine() + "Content-Type: application/x-www-form-urlencoded\r\n",
                                   CommandBody("made-up", command, account, ToJson(small))));
        EXPECT_THAT(reply.body, HasSubstr(R"("error":1)")) << command;
    }
    EXPECT_EQ(ReadFile(StateFile()), state);

    EXPECT_TRUE(Ask(Commands::UpdataUserData, small, account));
    for (size_t other = 0; other < ServerCommands::kMostAccounts; ++other) LogIn(fmt::format("other-{}", other));
    EXPECT_FALSE(Ask(Commands::UpdataUserData, small, account)) << "the oldest account is let go";
    const auto kept = FromJson<ServerState>(ReadFile(StateFile()).value());
    EXPECT_EQ(kept.accounts.size(), ServerCommands::kMostAccounts);
    EXPECT_TRUE(kept.uploads.empty());

    // A file that an earlier version let grow is cut down to what it may keep.
    ServerState grown = kept;
    grown.uploads.push_back({"guest-made-up", "made-up", JsonValue::Parse(ToJson(small))});
    grown.uploads.push_back({kept.accounts.back(), Device::UniqueIdentifier(), JsonValue::Parse(ToJson(large))});
    WriteFile(StateFile(), ToJson(grown));
    StartServer();
    EXPECT_TRUE(Ask(Commands::UpdataUserData, small, kept.accounts.front()));
    EXPECT_EQ(FromJson<ServerState>(ReadFile(StateFile()).value()).uploads.size(), 1u);
}

TEST_F(LocalServerTest, NoLogAndNoFileHoldsTheKeyAndEachFileIsItsOwnersAlone) {
    LoggerWriter::instance().InitWriter("device");
    GameEntry::SDK().OnEvent(AnalyticsEvent::FirstSuggestionSent);
    const std::string account = LogIn("");
    EXPECT_TRUE(Ask(Commands::UpdataUserData, AllUserData{.mUserData = GMUserData{}}, account));
    EXPECT_TRUE(Ask(Commands::ComfirmMail, Ask(Commands::FindMail).value().Get(0).id));
    GameTimer::Instance();
    StepOnline(3);
    ASSERT_TRUE(GameTimer::Instance().timeGot());

    const std::string& key = m_server->Key();
    EXPECT_EQ(key.size(), 64u);
    EXPECT_THAT(m_log, Not(HasSubstr(key)));
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Device::DataFolder())) {
        if (!entry.is_regular_file()) continue;
        files.insert(entry.path().filename().string());
        EXPECT_THAT(ReadFile(entry.path()).value(), Not(HasSubstr(key))) << entry.path().filename();
        EXPECT_EQ(fmt::format("{:o}", static_cast<unsigned>(entry.status().permissions())), "600")
            << entry.path().filename();
    }
    EXPECT_THAT(files, testing::IsSupersetOf({"DeviceId.txt", "server.json", "analytics.log", "device.txt"}));
}

}  // namespace
}  // namespace Tarvok
