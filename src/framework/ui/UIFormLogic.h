#pragma once

#include <string>

#include "engine/core/Log.h"
#include "framework/InstancePool.h"
#include "framework/UserData.h"

namespace Tarvok {

class UIGroup;

// The behaviour of a form: a component on the root of its template. A closed form waits in a pool, so a Ref to it
// stays set and it may open again without OnInit.
class UIFormLogic : public PooledLogic {
public:
    // Of the current opening.
    int SerialId() const { return m_serialId; }
    // From just before OnOpen until just before OnClose.
    bool IsOpen() const { return m_group != nullptr; }

protected:
    // Once, on a new instance. The node is switched on before OnInit and OnOpen, and off after OnClose.
    virtual void OnInit(const UserData& /*userData*/) {}
    virtual void OnOpen(const UserData& /*userData*/) {}
    virtual void OnClose(const UserData& /*userData*/) {}
    // A form above it in its group pauses the forms it covers, or no longer does.
    virtual void OnPause() { SetActive(false); }
    virtual void OnResume() { SetActive(true); }
    // It is no longer, or is again, the top form of its group.
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const UserData& /*userData*/) {}
    // Every frame while open and not paused.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    // After OnOpen and whenever its place changes. The lowest form of a group has the depth 1.
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

private:
    friend class UIComponent;
    friend class UIGroup;

    // Runs one of its callbacks. An exception that leaves it is logged under the names of the form and the callback,
    // "GuideForm.OnOpen: ...", and the frame goes on.
    template <class Call>
    void Guard(const char* callback, Call&& call) {
        Guarded(std::forward<Call>(call), [this, callback] { return CallbackName(callback); });
    }
    std::string CallbackName(const char* callback) const;

    Ref<UIGroup> m_group;
    int m_serialId = 0;
    int m_depthInGroup = 0;
    bool m_pausesCovered = false;
    bool m_opened = false;
    bool m_paused = false;
    bool m_covered = false;
};

}  // namespace Tarvok
