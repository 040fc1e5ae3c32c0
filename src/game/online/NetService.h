#pragma once

#include <string>
#include <string_view>

#include "game/framework_layer/Singletons.h"

namespace Tarvok {

class NetData;
struct WebRequestFailureEventArgs;
struct WebRequestSuccessEventArgs;

// Carries requests to the game server over HTTP, and turns every outcome into a reply for the CommandService.
class NetService : public TKInstance<NetService> {
public:
    void InitData() override;

    void HttpUrl(NetData& request);
    // Takes "command#body", and fetches the command's address when the body is empty.
    void HttpUrl(const std::string& commandAndBody);

private:
    void OnWebRequestSuccess(const WebRequestSuccessEventArgs& args);
    void OnWebRequestFailure(const WebRequestFailureEventArgs& args);
};

// A body as the server expects it: even the "=" of the form is encoded.
std::string PercentEncode(std::string_view body);

}  // namespace Tarvok
