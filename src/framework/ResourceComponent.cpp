/*
 * Queues load requests and answers them in a later frame. A request carries a load step that does
 * the work and returns the success callback bound to its result. Update picks the requests of
 * earlier frames, orders them and has Finish run the load step and then the callback, or the
 * failure path when loading throws.
 */
#include "framework/ResourceComponent.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"

namespace Tarvok {

ResourceComponent::ResourceComponent() {
    Frame::On(Phase::Loads, this, [this] { Update(); });
}

void ResourceComponent::InitResources(Owner owner, std::function<void()> onComplete) {
    // Throwing is how a missing tree is reported: the request has no failure callback, so Finish
    // logs the message.
    auto findTree = [onComplete = std::move(onComplete)] {
        const std::filesystem::path tree = Assets::Locate(std::string(Assets::kTree) + "/");
        if (!std::filesystem::is_directory(tree))
            throw std::runtime_error(fmt::format("There are no assets at '{}'.", tree.string()));
        return onComplete;
    };
    Enqueue(owner, std::move(findTree), {}, 0);
}

void ResourceComponent::LoadBytes(Owner owner, std::string assetName, std::function<void(const std::string&)> onSuccess,
                                  Failure onFailure, int priority) {
    auto load = [assetName = std::move(assetName), onSuccess = std::move(onSuccess)]() -> Success {
        // The bytes are read here, in the load step. The returned function refers to the onSuccess
        // held by the request's closure, so it must be called while the request lives, as Finish
        // does.
        return [&onSuccess, bytes = Assets::ReadBytes(assetName)] { onSuccess(bytes); };
    };
    Enqueue(owner, std::move(load), std::move(onFailure), priority);
}

void ResourceComponent::Enqueue(Owner owner, std::function<Success()> load, Failure onFailure, int priority) {
    m_requests.push_back({owner, std::move(load), std::move(onFailure), priority, Clock::FrameCount()});
}

void ResourceComponent::Update() {
    std::vector<Request> due;
    // The list is emptied first, so requests of this frame can go back into it, and those made by
    // callbacks below join them for the next frame.
    for (Request& request : std::exchange(m_requests, {}))
        (request.frame < Clock::FrameCount() ? due : m_requests).push_back(std::move(request));
    // Stable, so equals keep their order: priorities 0, 5, 0 finish as the 5, then the two zeros
    // as they were requested.
    std::ranges::stable_sort(due, std::greater(), &Request::priority);
    for (const Request& request : due)
        if (request.owner) Guarded([&] { Finish(request); });
}

void ResourceComponent::Finish(const Request& request) {
    Success onSuccess;
    try {
        onSuccess = request.load();
    } catch (const std::exception& error) {
        return request.onFailure ? request.onFailure(error.what()) : Log::Error("{}", error.what());
    }
    onSuccess();
}

}  // namespace Tarvok
