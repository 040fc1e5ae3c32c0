/*
 * Keeps a saved record of each reward claim from before it is sent until it is settled. An answer
 * leads through OnAnswered to Pay, while a claim without one stays in OwedData. For mail, the next
 * list from the server decides such a claim in Settle. m_awaited names the claims whose request is
 * still open, which Settle must leave alone.
 */
#include "game/features/mail/ServerClaims.h"

#include <algorithm>

#include "game/features/Rewards.h"
#include "game/online/CommandHandler.h"
#include "game/player/OwedData.h"

namespace Tarvok {
namespace {

std::vector<OwedData::Claim>& Claims() {
    return OwedData::Instance().Claims;
}

auto Find(const std::string& command, const std::string& id) {
    return std::ranges::find_if(
        Claims(), [&](const OwedData::Claim& claim) { return claim.Command == command && claim.Id == id; });
}

}  // namespace

bool ServerClaims::Send(Owner owner, Claim command, const std::string& id, int32_t rewardType, int32_t reward,
                        Vec3 from, OnAnswer onAnswer) {
    if (CommandHandler::IsPending(command)) return false;
    // A repeated claim finds its record from the earlier attempt. A second record would be paid as
    // well.
    if (Find(command.name, id) == Claims().end()) Claims().push_back({command.name, id, rewardType, reward});
    OwedData::Instance().Save();
    m_awaited.emplace(command.name, id);
    // The request belongs to this object and not to the caller, so the reward is paid even if the
    // owner is gone by then; the owner guards just its own callback.
    CommandHandler::Send(this, command, {id}, [=, this, name = std::string(command.name)](const NetIntValue* reply) {
        OnAnswered(name, id, reply != nullptr, from);
        if (owner && onAnswer) onAnswer(reply != nullptr);
    });
    return true;
}

void ServerClaims::OnAnswered(const std::string& command, const std::string& id, bool isGranted, Vec3 from) {
    m_awaited.erase({command, id});
    if (isGranted) Pay(command, id, from);
}

void ServerClaims::Pay(const std::string& command, const std::string& id, Vec3 from) {
    const auto claim = Find(command, id);
    if (claim == Claims().end()) return;
    // Copied because erasing invalidates the iterator. The record is removed and saved before
    // paying, so it cannot be paid twice.
    const OwedData::Claim paid = *claim;
    Claims().erase(claim);
    OwedData::Instance().Save();
    Rewards::PayFromServer(this, paid.rewardType, paid.reward, from);
}

void ServerClaims::FindMail(Owner owner, std::function<void(const NetArray<MailData>* reply)> onReply) {
    m_mailWaiters.push_back({owner, std::move(onReply)});
    // Later callers join the request already under way, and one reply serves them all.
    if (m_mailWaiters.size() > 1) return;
    CommandHandler::Send(this, Commands::FindMail, [this](const NetArray<MailData>* reply) {
        if (reply) {
            std::vector<std::string> offered;
            for (const MailData& mail : reply->value) offered.push_back(mail.id);
            Settle(Commands::ComfirmMail, offered);
        }
        // The list is emptied before the callbacks run, so one that calls FindMail again starts a
        // new request.
        for (const MailWaiter& waiter : std::exchange(m_mailWaiters, {}))
            if (waiter.owner && waiter.onReply) waiter.onReply(reply);
    });
}

void ServerClaims::Settle(Claim command, const std::vector<std::string>& stillOffered) {
    // A copy, because the loop removes entries from Claims().
    std::vector<OwedData::Claim> settled;
    std::ranges::copy_if(Claims(), std::back_inserter(settled), [&](const OwedData::Claim& claim) {
        return claim.Command == command.name && !m_awaited.contains({claim.Command, claim.Id});
    });
    for (const OwedData::Claim& claim : settled) {
        // With claims A and B and a list offering B and C, the server has taken A, so it is paid.
        // B's record is dropped, as its mail can still be received.
        if (std::ranges::count(stillOffered, claim.Id) == 0) {
            Pay(claim.Command, claim.Id, {});
            continue;
        }
        Claims().erase(Find(claim.Command, claim.Id));
        OwedData::Instance().Save();
    }
}

void ServerClaims::SettleLeftOver() {
    const bool hasMailClaim = std::ranges::any_of(
        Claims(), [](const OwedData::Claim& claim) { return claim.Command == Commands::ComfirmMail.name; });
    // No callback is needed: Settle does the work before the waiters are told.
    if (hasMailClaim) FindMail(this, {});
}

}  // namespace Tarvok
