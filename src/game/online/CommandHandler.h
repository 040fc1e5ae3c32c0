#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/framework_layer/Singletons.h"
#include "game/online/CommandDelegate.h"
#include "game/online/Commands.h"
#include "game/online/NetData.h"

namespace Tarvok {

// The way to the game server:
//
//     CommandHandler::Send(this, Commands::ComfirmMail, {mail.id}, [this](const NetIntValue* reply) {
//         if (reply) Collect();
//     });
//
// The callback runs at most once, in a later frame, and not after its owner is gone. Its reply is null when the
// command failed or timed out. While a command is pending, sending it again does nothing and calls nothing back.
class CommandHandler : public TKInstance<CommandHandler>, public CommandDelegate {
public:
    template <class Reply>
    using OnReply = std::type_identity_t<std::function<void(const Reply* reply)>>;

    template <class Reply>
    static void Send(Owner owner, Command<Reply> command, OnReply<Reply> onReply, std::string userId = {}) {
        Instance().AddCommand(MakeRequest<Reply>(owner, command.name, {}, std::move(onReply), std::move(userId)));
    }

    template <class Reply, class Payload>
    requires(!std::is_void_v<Payload>) static void Send(Owner owner, Command<Reply, Payload> command,
                                                        const std::type_identity_t<Payload>& payload,
                                                        OnReply<Reply> onReply = {}, std::string userId = {}) {
        Instance().AddCommand(
            MakeRequest<Reply>(owner, command.name, ToJson(payload), std::move(onReply), std::move(userId)));
    }

    // Whether sending the command now would do nothing, as one is pending.
    template <class Reply, class Payload>
    static bool IsPending(Command<Reply, Payload> command) {
        return IsPending(command.name);
    }

    void InitData() override { SetDelegate(this); }
    void AddCommand(NetData request);
    void ExecuteCommand(NetData& request, std::string_view data) override;

private:
    static bool IsPending(const char* command);

    template <class Reply>
    static NetData MakeRequest(Owner owner, const char* command, std::string payload, OnReply<Reply> onReply,
                               std::string userId) {
        NetData request(command, std::move(payload), owner, [onReply](CallBackStatus, const std::any& reply) {
            if (onReply) onReply(std::any_cast<Reply>(&reply));
        });
        request.UserId = std::move(userId);
        request.Decoder = &NetData::DeSerialize<Reply>;
        return request;
    }
};

}  // namespace Tarvok
