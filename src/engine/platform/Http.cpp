/*
 * Carries HTTP requests over libcurl without holding up a frame. Send starts a Transfer on one
 * shared multi handle. In the Input phase Update drives the sockets, takes out the transfers that
 * are over and then reports them. AwaitTransfers drives the same sockets in a blocking loop but
 * reports nothing, so the callbacks still come from Update. The run's state holds the Http in use
 * and the extra headers by address.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Run.h"

namespace Tarvok {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Transfers beyond this many wait inside curl for a free connection.
constexpr long kMostConnections = 16;
constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 10;

// One request on its way, from being added to `multi` until it is destroyed.
class Transfer {
public:
    Transfer(CURLM* multi, Owner owner, HttpRequest request, Http::Callback callback)
        : m_multi(multi), m_owner(owner), m_request(std::move(request)), m_callback(std::move(callback)) {
        // The headers come last: they complete the list that SetUpPost begins, and may withdraw
        // the redirects that SetUp allows.
        SetUp();
        if (m_request.body) SetUpPost();
        SetUpHeaders();
        // A handle that was not added would never give a done message, so it is finished here and
        // the next Update reports the error.
        if (curl_multi_add_handle(m_multi, m_handle) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }
    ~Transfer() {
        // The handle leaves `multi` before it is cleaned up, and the header list is freed only
        // after the handle that uses it.
        curl_multi_remove_handle(m_multi, m_handle);
        curl_easy_cleanup(m_handle);
        curl_slist_free_all(m_headers);
    }
    // Curl holds `this` and a pointer into the request's body, so a Transfer must stay at its
    // address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Follows the pointer that SetUp stored in the handle.
    static Transfer& Of(CURL* handle) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
        return *transfer;
    }

    // A transfer whose owner is gone counts as over, so Update destroys it, which cancels it
    // midway.
    bool IsOver() const { return m_finished || !m_owner; }
    double Age() const { return std::chrono::duration<double>(SteadyClock::now() - m_start).count(); }

    // The status is kept even when the transfer fails: a response of 200 that grows too large ends
    // with status 200, an empty body and an error, so Completed is false. Without any response the
    // status is 0.
    void Finish(CURLcode result) {
        m_finished = true;
        long status = 0;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        if (result == CURLE_OK) return;
        m_response.body.clear();
        m_response.error = result == CURLE_WRITE_ERROR ? "The response is too large" : curl_easy_strerror(result);
    }

    void Report() const {
        // The owner is checked again, because a callback reported earlier in the same frame may
        // have destroyed it.
        if (m_owner) Guarded([this] { m_callback(m_response); });
    }

private:
    void SetUp() {
        curl_easy_setopt(m_handle, CURLOPT_PRIVATE, this);
        curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, kMostRedirects);
        // Curl takes 0 as no limit at all, so a timeout of 0 or less becomes 1 millisecond.
        curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, std::max(1L, Saturate<long>(m_request.timeoutSeconds * 1000)));
        curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
        // Otherwise ending a transfer waits for its name lookup, and the frame with it.
        curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
        // The user's proxy could not reach a server on this machine.
        if (m_request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
    }

    void SetUpPost() {
        m_headers = curl_slist_append(m_headers, ("Content-Type: " + m_request.contentType).c_str());
        // The empty value removes the header, so curl does not wait for a server's go-ahead before
        // it sends a larger body.
        m_headers = curl_slist_append(m_headers, "Expect:");
        // With the size given, the body may contain zero bytes. Curl does not copy the data, so
        // m_request has to keep it until the handle is gone.
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body->size()));
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_request.body->data());
    }

    // A header of the request's own is for the address alone.
    void SetUpHeaders() {
        for (const std::string& header : m_request.headers) m_headers = curl_slist_append(m_headers, header.c_str());
        // Only the request's own headers count here, not the Content-Type. A 302 is then the final
        // response, and Succeeded holds for it, as it is below 400.
        if (!m_request.headers.empty()) curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 0L);
        if (m_headers) curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
    }

    // Taking fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which Finish
    // words as too large. With a limit of 100, pieces of 60 and 40 bytes fit, and one more byte
    // ends the transfer.
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.m_response.body.size() + count > transfer.m_request.maxResponseBytes) return 0;
        transfer.m_response.body.append(bytes, count);
        return count;
    }

    CURLM* m_multi;
    CURL* m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    Owner m_owner;
    HttpRequest m_request;
    Http::Callback m_callback;
    HttpResponse m_response;
    SteadyClock::time_point m_start = SteadyClock::now();
    bool m_finished = false;
};

// The headers are kept apart from `http`, so they remain when Install replaces it.
struct InstalledHttp {
    std::unique_ptr<Http> http;
    std::vector<std::pair<std::string, std::string>> headersByBase;
};

class SocketHttp final : public Http {
public:
    SocketHttp() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMostConnections);
        Frame::On(Phase::Input, this, [this] { Update(); });
    }
    ~SocketHttp() override {
        // The transfers go first, since their destructors still use m_multi. Those not yet
        // reported end without a callback.
        m_transfers.clear();
        curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }

    void Send(Owner owner, HttpRequest request, Callback callback) override {
        // Every matching base adds its header. One registered later does not reach a request
        // already sent.
        for (const auto& [base, header] : Run::Get<InstalledHttp>().headersByBase)
            if (request.url.starts_with(base)) request.headers.push_back(header);
        m_transfers.push_back(std::make_unique<Transfer>(m_multi, owner, std::move(request), std::move(callback)));
    }

    // Age counts from Send: with a limit of 2 seconds, a transfer sent 1.5 seconds ago is awaited
    // for about 0.5 more.
    void AwaitTransfers(double realSeconds) override {
        const auto isAwaited = [&](const auto& transfer) {
            return !transfer->IsOver() && transfer->Age() < realSeconds;
        };
        for (Pump(); std::ranges::any_of(m_transfers, isAwaited); Pump())
            curl_multi_poll(m_multi, nullptr, 0, kPollMilliseconds, nullptr);
    }

private:
    void Pump() {
        if (m_transfers.empty()) return;
        int count = 0;
        curl_multi_perform(m_multi, &count);
        // Finish only marks the transfer. Update destroys it later, outside this loop.
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &count))
            if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).Finish(message->data.result);
    }

    // Those that end in one frame are reported in the order they were sent.
    void Update() {
        Pump();
        // The ended transfers leave the list before any callback runs, because a callback may call
        // Send and so change m_transfers. Moving them out leaves null pointers, which the erase
        // drops without changing the order.
        std::vector<std::unique_ptr<Transfer>> over;
        for (auto& transfer : m_transfers)
            if (transfer->IsOver()) over.push_back(std::move(transfer));
        std::erase(m_transfers, nullptr);
        for (const auto& transfer : over) transfer->Report();
    }

    CURLM* m_multi;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace

// Curl is started on first use, so a run that sends nothing, or installs another Http first, never
// starts it.
Http& Http::Current() {
    std::unique_ptr<Http>& http = Run::Get<InstalledHttp>().http;
    if (!http) http = std::make_unique<SocketHttp>();
    return *http;
}

// After installing null, the next call of Current makes a new SocketHttp.
std::unique_ptr<Http> Http::Install(std::unique_ptr<Http> http) {
    return std::exchange(Run::Get<InstalledHttp>().http, std::move(http));
}

void Http::AddHeaderFor(std::string base, std::string header) {
    // Send compares only the beginning of the address. Without the slash, a base that ends in port
    // 80 would also match port 8080, and the header would go to another server.
    if (!base.ends_with('/')) throw std::invalid_argument("A base address ends in '/'.");
    Run::Get<InstalledHttp>().headersByBase.emplace_back(std::move(base), std::move(header));
}

}  // namespace Tarvok
