/*
 * Lets a test send the game's commands over real HTTP and wait for the answers while it steps the
 * frames itself. Await sends a command and runs StepOnline until the callback has fired; Ask does
 * the same and keeps only the reply. A test names its server with UseServer before it sends.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/native/DesktopNativeLayer.h"
#include "engine/core/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "game/online/CommandHandler.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "support/RunTest.h"

namespace Tarvok {

// A bare run that talks real HTTP.
class OnlineTest : public RunTest {
protected:
    static constexpr int64_t kDate = 1'700'000'000;
    static constexpr int kTimeOutFrames = 301;

    // What became of one command.
    template <class Reply>
    struct Outcome {
        int calls = 0;
        int frames = 0;
        std::optional<Reply> reply;
    };

    OnlineTest() {
        Clock::SetDate(kDate);
        NativeLayer::Install(std::make_unique<DesktopNativeLayer>());
        Device::SetNetworkReachable(true);
        Log::Listen(&m_owner, [this](LogType, const std::string& message) { m_log += message + '\n'; });
    }

    static void UseServer(const std::string& url) {
        GameEntry::Config().ServerUrl = url;
        // The name is joined on as it is, so the url must end in a slash.
        GameEntry::Config().TimeUrl = url + "time.action";
    }
    static void StepOnline(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Http::Current().AwaitTransfers(5);
            Step();
        }
    }

    // Sends the command and steps until it calls back.
    template <class Reply, class Payload>
    Outcome<Reply> Await(Command<Reply, Payload> command, const auto& payload, const std::string& userId = {}) {
        Outcome<Reply> outcome;
        const Object owner;
        const auto onReply = [&](const Reply* reply) {
            ++outcome.calls;
            if (reply) outcome.reply = *reply;
        };
        // A command without a payload has a Send of its own; the nullptr that Ask passes by
        // default is dropped here.
        if constexpr (std::is_void_v<Payload>)
            CommandHandler::Send(&owner, command, onReply, userId);
        else
            CommandHandler::Send(&owner, command, payload, onReply, userId);
        // Ends after 2 * 301 = 602 frames at the latest, so a command that stays silent gives zero
        // calls and no reply instead of hanging the test.
        for (; outcome.calls == 0 && outcome.frames < 2 * kTimeOutFrames; ++outcome.frames) StepOnline();
        return outcome;
    }
    // The reply; nothing when the command failed.
    template <class Reply, class Payload, class Given = std::nullptr_t>
    std::optional<Reply> Ask(Command<Reply, Payload> command, const Given& payload = {},
                             const std::string& userId = {}) {
        return Await(command, payload, userId).reply;
    }

    std::string m_log;
    // Declared after m_log, so it is destroyed first, while the text that the listener appends to
    // still exists.
    Object m_owner;
};

}  // namespace Tarvok
