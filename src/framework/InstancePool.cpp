/*
 * Keeps parked instances with the time they were put aside, until Take hands one out or
 * ReleaseExpired destroys it. The pool does not own them: one destroyed elsewhere reads as null,
 * is passed over by Take and dropped by ReleaseExpired.
 */
#include "framework/InstancePool.h"

#include "engine/core/Clock.h"

namespace Tarvok {

void InstancePool::Park(PooledLogic& instance) {
    m_parked.push_back({&instance, Clock::Time()});
}

PooledLogic* InstancePool::Take(const std::function<bool(const PooledLogic&)>& fits) {
    for (auto parked = m_parked.end(); parked != m_parked.begin();) {
        PooledLogic* instance = (--parked)->instance;
        if (!instance || !fits(*instance)) continue;
        m_parked.erase(parked);
        return instance;
    }
    return nullptr;
}

void InstancePool::ReleaseExpired() {
    // At time 100 the limit is 40: an instance parked at 40 goes, one parked at 41 stays.
    std::erase_if(m_parked, [expired = Clock::Time() - kExpireSeconds](const Parked& parked) {
        if (!parked.instance) return true;
        if (parked.instance->m_locked || parked.since > expired) return false;
        parked.instance->GetNode()->Destroy();
        return true;
    });
}

}  // namespace Tarvok
