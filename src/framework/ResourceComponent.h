#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Object.h"

namespace Tarvok {

// Loads assets. The answer always comes in a later frame, highest priority first, and is dropped with its owner.
class ResourceComponent : public Object {
public:
    ResourceComponent();

    using Failure = std::function<void(const std::string& errorMessage)>;

    // The language variant of the assets, such as "en-us".
    std::string CurrentVariant;

    // Calls back once the asset tree has been found; without one it logs an error instead.
    void InitResources(Owner owner, std::function<void()> onComplete);

    // T is anything that Assets::Get takes. A failure that has no callback is logged.
    template <class T>
    void LoadAsset(Owner owner, std::string assetName, std::function<void(std::shared_ptr<T>)> onSuccess,
                   Failure onFailure = {}, int priority = 0) {
        auto load = [assetName = std::move(assetName), onSuccess = std::move(onSuccess)]() -> Success {
            return [&onSuccess, asset = Assets::Get<T>(assetName)] { onSuccess(asset); };
        };
        Enqueue(owner, std::move(load), std::move(onFailure), priority);
    }
    // The contents of the file, which are not kept.
    void LoadBytes(Owner owner, std::string assetName, std::function<void(const std::string& bytes)> onSuccess,
                   Failure onFailure = {}, int priority = 0);

private:
    using Success = std::function<void()>;

    struct Request {
        Owner owner;
        std::function<Success()> load;  // apart from the callback, whose own errors are no failure to load
        Failure onFailure;
        int priority;
        int64_t frame;
    };

    void Enqueue(Owner owner, std::function<Success()> load, Failure onFailure, int priority);
    static void Finish(const Request& request);
    void Update();

    std::vector<Request> m_requests;
};

}  // namespace Tarvok
