#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/framework_layer/Singletons.h"
#include "game/online/Commands.h"

namespace Tarvok {

// Claims on the rewards of the server's mail and notices. A claim is saved in the frame that sends it, and its reward
// is paid in the frame that the server confirms it. A claim whose answer was lost, failed or never came because the
// game ended is settled by the server's next list: paid when the list shows it taken, dropped when it is still
// offered. A claim pays at most once.
class ServerClaims final : public Singleton<ServerClaims> {
public:
    using Claim = Command<NetIntValue, NetStringValue>;
    // Whether the server granted it; a failure may yet be paid by the next list.
    using OnAnswer = std::function<void(bool isGranted)>;

    // Sends it, unless a claim of that command is under way: false then, and nothing is sent or saved. `onAnswer`
    // does not run once its owner has gone; the reward flies from `from`.
    bool Send(Owner owner, Claim command, const std::string& id, int32_t rewardType, int32_t reward, Vec3 from,
              OnAnswer onAnswer);
    // The server's mail, for all who ask while one request is under way; null when it failed.
    void FindMail(Owner owner, std::function<void(const NetArray<MailData>* reply)> onReply);
    // Settles by the server's list the claims of that command that no answer is awaited for.
    void Settle(Claim command, const std::vector<std::string>& stillOffered);
    // Asks for the mail when a claim on it is left from an earlier run.
    void SettleLeftOver();

private:
    struct MailWaiter {
        Owner owner;
        std::function<void(const NetArray<MailData>*)> onReply;
    };

    void OnAnswered(const std::string& command, const std::string& id, bool isGranted, Vec3 from);
    void Pay(const std::string& command, const std::string& id, Vec3 from);

    std::set<std::pair<std::string, std::string>> m_awaited;  // command and id
    std::vector<MailWaiter> m_mailWaiters;
};

}  // namespace Tarvok
