/*
 * Sends a request and turns its response into a success or failure event, fired with this
 * component as the sender. The serial id returned here is repeated in the event, which lets the
 * caller match the two.
 */
#include "framework/WebRequestComponent.h"

#include "engine/platform/Http.h"
#include "framework/EventComponent.h"
#include "framework/Framework.h"

namespace Tarvok {

int WebRequestComponent::AddWebRequest(const std::string& uri, std::optional<std::string> postData, std::any userData) {
    // Counts from 1, so the records' default of 0 is not the id of an early request.
    const int serialId = ++m_lastSerialId;
    // Holds copies of the address and user data, as the answer may come after this call has
    // returned.
    const auto announce = [this, serialId, uri, userData](const HttpResponse& response) {
        EventComponent& events = Framework::Event();
        if (response.Completed())
            events.Fire(this, WebRequestSuccessEventArgs{serialId, uri, response.body, userData, response.status});
        else
            events.Fire(this, WebRequestFailureEventArgs{serialId, uri, response.error, userData});
    };
    Http::Current().Send(this, {.url = uri, .body = std::move(postData)}, announce);
    return serialId;
}

}  // namespace Tarvok
