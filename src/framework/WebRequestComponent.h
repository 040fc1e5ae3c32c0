#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace Tarvok {

struct WebRequestSuccessEventArgs {
    int SerialId = 0;
    std::string WebRequestUri;
    std::string Response;
    std::any UserData;
};

// No transfer took place, or the server answered with an error status.
struct WebRequestFailureEventArgs {
    int SerialId = 0;
    std::string WebRequestUri;
    std::string ErrorMessage;
    std::any UserData;
};

// Sends HTTP requests and announces each outcome with one of the two events above.
class WebRequestComponent : public Object {
public:
    // A POST of that form-encoded body, or a GET without one. Gives the request's serial id.
    int AddWebRequest(const std::string& uri, std::optional<std::string> postData = {}, std::any userData = {});

private:
    int m_lastSerialId = 0;
};

}  // namespace Tarvok
