#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/framework_layer/ClassFactory.h"

namespace Tarvok {

enum class CallBackStatus { CALL_SUCCESS = 1, CALL_FALIED, CALL_SURE, CALL_CANCEL, CALL_GO, CALL_LOADFALIED };
enum class ERequestStatus { RS_NONE, RS_MYDATA, RS_URL, RS_END };
enum class ERequestConnectType { RCT_NONE, RCT_Http, RCT_SocketIO, RCT_Socket };

// One request to the game server. CommandHandler::Send makes them.
class NetData {
public:
    static constexpr const char* ACTION_NAME = "command";
    static constexpr const char* ACTION_NAME2 = "cmd";
    static constexpr const char* PNAME = "requestMsg";
    static constexpr const char* ROOT_NAME = "responseMsg";
    static constexpr const char* TIME_NAME = "timestamp";
    static constexpr const char* NET_DATA = "data";

    using Callback = std::function<void(CallBackStatus status, const std::any& reply)>;

    // The payload is JSON text, empty for none. Takes the run's next sequence number.
    NetData(std::string command, std::string payload, Owner owner, Callback callback, bool queue = false);

    // The text that goes to the server. The request's age counts from here.
    std::string Serialize();
    // Throws when the text is no T. A reply whose record can refuse amounts has them refused here, before anything
    // of the game sees them.
    template <class T>
    void DeSerialize(std::string_view text) {
        if (text.empty()) return;
        T reply = ClassFactory::GetClassByName<T>(text);
        if constexpr (requires { reply.RefuseUnsoundAmounts(); }) reply.RefuseUnsoundAmounts();
        ResponseData = std::move(reply);
    }

    std::string UserId;
    int32_t DataType = 0;
    std::string Command;
    std::string CommandKey = ACTION_NAME;
    std::string RequestData;
    std::any ResponseData;
    void (NetData::*Decoder)(std::string_view) = nullptr;  // DeSerialize for the command's reply record
    Owner CallBackOwner;
    Callback CallBackFc;
    bool Queue = false;
    std::string UrlStr;
    int64_t Time = 0;  // run milliseconds at which it was sent
    ERequestStatus RequestStatus = ERequestStatus::RS_MYDATA;
    ERequestConnectType RequestConnectType = ERequestConnectType::RCT_Http;
    std::string SerializedStr;
    std::string ChannelId;
    int32_t Index = 0;
};

}  // namespace Tarvok
