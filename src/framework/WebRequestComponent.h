#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace Tarvok {

// The transfer completed, whatever the HTTP status.
struct WebRequestSuccessEventArgs {
    int SerialId = 0;
    std::string WebRequestUri;
    std::string Response;
    std::any UserData;
    int Status = 0;
};

// The transfer did not complete.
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
