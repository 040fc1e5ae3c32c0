/*
 * Carries out the game's commands on a state held in memory and mirrored in one JSON file. Execute
 * takes a copy of the state, lets Dispatch pick the handler, and writes the file when the state's
 * JSON has changed; an exception on the way brings the copy back. Handlers therefore change the
 * state freely and throw to refuse. Mail and notices are put together at each request from the
 * fixed content and the receipts of the asking installation.
 */
#include "desktop/server/ServerCommands.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Files.h"
#include "game/shell/Constant.h"

namespace Tarvok {
namespace {

constexpr std::string_view kAccountPrefix = "account-";
constexpr std::string_view kGuestPrefix = "guest-";
// How long a notice stays visible, marked as received, after its reward was taken: one day.
constexpr int64_t kReceivedNoticeSeconds = 24 * 3600;
constexpr size_t kSuggestionsKept = 50;
constexpr int kDone = 1;

// Data that begin with "error" are a failure to the game, so a success leaves that member out.
template <class T>
std::string ValueReply(const T& value) {
    return JsonWriter().BeginObject().Member("value", value).EndObject().Text();
}

// Gives null when nothing matches. The pointer leads into the vector itself, so it holds only
// until the vector next grows or loses an item.
template <class T>
T* FindBy(std::vector<T>& items, std::string T::*key, const std::string& wanted) {
    const auto found = std::ranges::find(items, wanted, key);
    return found == items.end() ? nullptr : &*found;
}

template <class T>
T* FindById(std::vector<T>& items, const std::string& id) {
    return FindBy(items, &T::id, id);
}

std::string TextPayload(const ServerRequest& request) {
    return request.data["value"].AsString();
}

// A login with open id "ab" becomes "account-ab"; one whose id is missing, empty or not a string
// becomes "guest-" and the device id. FindUserData relies on the prefix to tell the two kinds
// apart.
std::string UserIdFor(const ServerRequest& login) {
    const std::string openId = login.data["mOpenId"].IsString() ? login.data["mOpenId"].AsString() : "";
    return openId.empty() ? std::string(kGuestPrefix) + login.deviceId : std::string(kAccountPrefix) + openId;
}

}  // namespace

ServerCommands::ServerCommands(ServerContent content, std::filesystem::path stateFile, std::string deviceId,
                               uint64_t seed)
    : m_content(std::move(content)),
      m_stateFile(std::move(stateFile)),
      m_deviceId(std::move(deviceId)),
      m_state(ServerState::Load(m_stateFile)),
      m_random(seed) {
    KeepWithinBounds();  // a file of an earlier version kept whatever it was sent
    // Taken after the trimming, so trimming alone writes nothing: the file stays as it was until a
    // command changes the state.
    m_saved = ToJson(m_state);
}

std::string ServerCommands::Execute(const ServerRequest& request) {
    if (request.deviceId != m_deviceId) throw std::runtime_error("This server serves another installation.");
    // A full copy, because a handler may already have changed something when it throws, and the
    // write to disk can fail after the handler is done.
    const ServerState before = m_state;
    try {
        std::string reply = Dispatch(request);
        // Comparing the JSON spares the disk for commands that only read. A first question about
        // mail or notices does count as a change, since it adds a record of the installation.
        if (std::string saved = ToJson(m_state); saved != m_saved) {
            WriteFile(m_stateFile, saved, FileAccess::Owner);
            // Set only after the write has succeeded. If the write throws, the restored state
            // still matches this text, and the next change is written as usual.
            m_saved = std::move(saved);
        }
        return reply;
    } catch (const std::exception&) {
        m_state = before;
        throw;
    }
}

std::string ServerCommands::Dispatch(const ServerRequest& request) {
    namespace Key = Constant::NetKey;
    const std::string& command = request.command;
    if (command == Key::Command_Time) return ValueReply(std::to_string(request.now));
    if (command == Key::UserLogin) return LogIn(request);
    if (command == Key::UserData) return FindUserData(request);
    if (command == Key::FindSwitchs) return ValueReply(m_content.switches);
    if (command == Key::FindConfiguration) return ValueReply(m_content.configuration);
    if (command == Key::FindMail) return ValueReply(WaitingMail(request));
    if (command == Key::CheckMail) return ValueReply(WaitingMail(request).empty() ? 0 : 1);
    if (command == Key::FindNotice) return ValueReply(Notices(request));
    if (command == Key::Lottery) return TurnWheel(request);

    // The commands from here on have no data of their own to return. They either throw or share
    // the reply at the end.
    if (command == Key::UpdataUserData)
        StoreUpload(request);
    else if (command == Key::ComfirmMail)
        ConfirmMail(request);
    else if (command == Key::ReceiveNotice)
        ReceiveNotice(request);
    else if (command == Key::AdviceKeslin)
        KeepSuggestion(request);
    else
        throw std::runtime_error("There is no such command.");
    return ValueReply(kDone);
}

// The accounts are cut first, because an upload stays only while its user is still among them.
// With 18 accounts, the two at the front go, and their uploads with them.
void ServerCommands::KeepWithinBounds() {
    std::vector<std::string>& accounts = m_state.accounts;
    if (accounts.size() > kMostAccounts) accounts.erase(accounts.begin(), accounts.end() - kMostAccounts);
    std::erase_if(m_state.uploads, [&](const ServerState::Upload& upload) {
        return std::ranges::count(accounts, upload.userId) == 0 || upload.data.ToText().size() > kMostRecordBytes;
    });
    std::vector<ServerState::Installation>& installations = m_state.installations;
    while (installations.size() > kMostInstallations) {
        const auto other = std::ranges::find_if(installations, [&](const ServerState::Installation& installation) {
            return installation.deviceId != m_deviceId;
        });
        // The served installation is passed over, so its mail and receipts survive. Should every
        // record carry its id, the front one goes, which lets the loop end in any case.
        installations.erase(other == installations.end() ? installations.begin() : other);
    }
    std::erase_if(m_state.suggestions, [](const std::string& text) { return text.size() > kLongestSuggestion; });
}

// An account that logs in again becomes the latest, and the oldest beyond the limit goes with its upload.
std::string ServerCommands::LogIn(const ServerRequest& request) {
    std::string userId = UserIdFor(request);
    // Removing the id first keeps it in the list once. For a user who is already the latest, the
    // list ends up unchanged and Execute has nothing to write.
    std::erase(m_state.accounts, userId);
    m_state.accounts.push_back(userId);
    KeepWithinBounds();
    return ValueReply(userId);
}

// The installation that made the copy has played on since, and would lose that by getting the copy back.
std::string ServerCommands::FindUserData(const ServerRequest& request) {
    const ServerState::Upload* upload = FindBy(m_state.uploads, &ServerState::Upload::userId, request.userId);
    // If device A made the upload, device B gets dataType 1 and the data, while A gets dataType 0
    // and nothing more. A guest, or a user without an upload, gets 0 as well.
    const bool hasMoved = upload && request.userId.starts_with(kAccountPrefix) && upload->deviceId != request.deviceId;

    JsonWriter out;
    out.BeginObject().Member("dataType", hasMoved ? 1 : 0);
    if (hasMoved)
        for (const auto& [store, document] : upload->data.AsObject())
            if (store != "dataType") out.Member(store, document);
    return out.EndObject().Text();
}

// All the checks come before the first change. Since the user has to be a known account and has
// one upload at most, the limit on accounts bounds the uploads too.
void ServerCommands::StoreUpload(const ServerRequest& request) {
    if (request.userId.empty() || !request.data.IsObject())
        throw std::runtime_error("An upload needs a user and data.");
    if (std::ranges::count(m_state.accounts, request.userId) == 0)
        throw std::runtime_error("No login here gave that user.");
    if (request.data.ToText().size() > kMostRecordBytes) throw std::runtime_error("The upload is too large.");
    std::erase_if(m_state.uploads, [&](const ServerState::Upload& upload) { return upload.userId == request.userId; });
    // The device is kept with the data, because FindUserData compares it to decide whether the
    // player has moved.
    m_state.uploads.push_back({request.userId, request.deviceId, request.data});
}

// Offers the common mail and the installation's personal mail, less what it has confirmed. The
// result is a copy, so filling in dates changes neither the content nor the state.
std::vector<MailData> ServerCommands::WaitingMail(const ServerRequest& request) {
    ServerState::Installation& installation = InstallationOf(request);
    std::vector<MailData> waiting = m_content.mail;
    waiting.insert(waiting.end(), installation.personalMail.begin(), installation.personalMail.end());
    std::erase_if(waiting, [&](const MailData& mail) { return FindById(installation.confirmedMail, mail.id); });
    for (MailData& mail : waiting)
        if (mail.date == 0) mail.date = installation.firstSeen;
    return waiting;
}

// The game pays a reward on any success, so a second confirmation has to fail.
void ServerCommands::ConfirmMail(const ServerRequest& request) {
    // Confirmed mail is left out of this list already, so a repeated id finds nothing and is
    // refused.
    std::vector<MailData> waiting = WaitingMail(request);
    const MailData* mail = FindById(waiting, TextPayload(request));
    if (!mail) throw std::runtime_error("No such mail is waiting.");
    InstallationOf(request).confirmedMail.push_back({mail->id, request.now});
}

// Notices pop up at every start, so one whose reward has been taken is soon withdrawn.
std::vector<NoticeData> ServerCommands::Notices(const ServerRequest& request) {
    ServerState::Installation& installation = InstallationOf(request);
    std::vector<NoticeData> notices;
    for (NoticeData notice : m_content.notices) {
        const ServerState::Receipt* receipt = FindById(installation.receivedNotices, notice.id);
        // With a receipt from second 1,000, the notice is still shown at 87,399 and gone from
        // 87,400 on.
        if (receipt && request.now - receipt->date >= kReceivedNoticeSeconds) continue;
        if (receipt) notice.isReceive = 1;
        if (notice.date == 0) notice.date = installation.firstSeen;
        notices.push_back(std::move(notice));
    }
    return notices;
}

void ServerCommands::ReceiveNotice(const ServerRequest& request) {
    std::vector<NoticeData> notices = Notices(request);
    const NoticeData* notice = FindById(notices, TextPayload(request));
    // Within the day after its receipt a notice is still in the list, so being found is not
    // enough: the mark set by Notices is what refuses a second reward.
    if (!notice || notice->isReceive != 0) throw std::runtime_error("No such reward is waiting.");
    InstallationOf(request).receivedNotices.push_back({notice->id, request.now});
}

std::string ServerCommands::TurnWheel(const ServerRequest& request) {
    const int32_t prize = DrawPrize();
    return prize == NetLotteryValue::kGiftCard ? IssueGiftCard(request) : ValueReply(prize);
}

// Draws by weight. With weights 1, 0 and 3 the total is 4: ticket 0 takes the first prize, and
// tickets 1 to 3 take the third. A weight of 0 or less can never win.
int32_t ServerCommands::DrawPrize() {
    uint64_t total = 0;
    for (const ServerContent::Prize& prize : m_content.lottery) total += std::max(prize.weight, 0);
    // Without this check the remainder below would divide by zero.
    if (total == 0) throw std::runtime_error("The wheel has no prizes.");

    auto prize = m_content.lottery.begin();
    // The ticket is signed so that a negative weight compares as smaller and is passed over. It
    // starts below the total, so the loop stops at a prize before the end of the list.
    for (auto ticket = static_cast<int64_t>(m_random.Bits() % total); ticket >= prize->weight; ++prize)
        ticket -= std::max(prize->weight, 0);
    return prize->value;
}

// The card is worth nothing. The wheel tells the winner that it is in the mail as well.
std::string ServerCommands::IssueGiftCard(const ServerRequest& request) {
    const std::string code = fmt::format("SAMPLE-{:08}", m_random.Range(0, 100'000'000));
    const std::string secretKey = fmt::format("{:016X}", m_random.Bits());

    std::vector<MailData>& mail = InstallationOf(request).personalMail;
    // Personal mail is only ever added to, even after it is confirmed, so the count gives a fresh
    // id: after two cards comes "gift-card-3". A reused id could match an old receipt and hide the
    // new card.
    mail.push_back({.id = fmt::format("gift-card-{}", mail.size() + 1),
                    .content = fmt::format("卡号：{}\n卡密：{}", code, secretKey),
                    .date = request.now});

    JsonWriter out;
    out.BeginObject().Member("value", NetLotteryValue::kGiftCard).Member("code", code).Member("secretKey", secretKey);
    return out.EndObject().Text();
}

void ServerCommands::KeepSuggestion(const ServerRequest& request) {
    std::vector<std::string>& suggestions = m_state.suggestions;
    if (TextPayload(request).size() > kLongestSuggestion) throw std::runtime_error("The suggestion is too long.");
    suggestions.push_back(TextPayload(request));
    // The 51st suggestion pushes out the oldest.
    if (suggestions.size() > kSuggestionsKept) suggestions.erase(suggestions.begin());
}

// Finds the device's record or starts one dated with this request. The reference is good only
// until the list of installations changes.
ServerState::Installation& ServerCommands::InstallationOf(const ServerRequest& request) {
    if (auto* known = FindBy(m_state.installations, &ServerState::Installation::deviceId, request.deviceId))
        return *known;
    std::vector<ServerState::Installation>& installations = m_state.installations;
    // Makes room before adding, so the limit is not exceeded even for a moment and the new record
    // cannot be the one removed.
    if (installations.size() >= kMostInstallations) installations.erase(installations.begin());
    ServerState::Installation& added = installations.emplace_back();
    added.deviceId = request.deviceId;
    added.firstSeen = request.now;
    return added;
}

}  // namespace Tarvok
