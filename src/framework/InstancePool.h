#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Tarvok {

// The logic of something that is put aside after use instead of being destroyed: an entity or a form.
class PooledLogic : public Component {
public:
    // The path of the template it was made from.
    const std::string& AssetName() const { return m_assetName; }
    // A locked instance is never released from its pool.
    void SetInstanceLocked(bool locked) { m_locked = locked; }

private:
    friend class EntityComponent;
    friend class InstancePool;
    friend class UIComponent;

    std::string m_assetName;
    bool m_locked = false;
};

// Instances that wait, switched off, to be used again.
class InstancePool {
public:
    static constexpr double kExpireSeconds = 60;

    void Park(PooledLogic& instance);
    // The fitting instance that was parked last, or null.
    PooledLogic* Take(const std::function<bool(const PooledLogic&)>& fits);
    // Destroys the instances that are not locked and have waited too long.
    void ReleaseExpired();

private:
    struct Parked {
        Ref<PooledLogic> instance;
        double since;
    };

    std::vector<Parked> m_parked;
};

}  // namespace Tarvok
