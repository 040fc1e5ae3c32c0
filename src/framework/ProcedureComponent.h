#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace Tarvok {

class ProcedureComponent;

// One state of the application.
class Procedure : public Object {
protected:
    friend class ProcedureComponent;

    virtual void OnInit(ProcedureComponent& /*owner*/) {}
    virtual void OnEnter(ProcedureComponent& /*owner*/) {}
    virtual void OnUpdate(ProcedureComponent& /*owner*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(ProcedureComponent& /*owner*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(ProcedureComponent& /*owner*/) {}
};

// The state machine of the procedures. It shuts down with the run, while the scene still stands.
class ProcedureComponent : public Object {
public:
    ProcedureComponent();

    // Makes one of each and enters the first.
    template <class Entrance, class... Others>
    void Start() {
        m_procedures.push_back(std::make_unique<Entrance>());
        (m_procedures.push_back(std::make_unique<Others>()), ...);
        EnterFirst();
    }
    // Leaves the current procedure and enters that one at once; its first update is the next frame's.
    template <class Next>
    void ChangeState() {
        ChangeState(typeid(Next));
    }
    // Null unless the current procedure is a T.
    template <class T>
    T* Current() const {
        return dynamic_cast<T*>(m_current);
    }

private:
    void EnterFirst();
    void ChangeState(const std::type_info& type);
    void Shutdown();
    void Update();

    std::vector<std::unique_ptr<Procedure>> m_procedures;
    Procedure* m_current = nullptr;
};

}  // namespace Tarvok
