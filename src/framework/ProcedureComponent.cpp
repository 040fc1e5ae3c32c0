/*
 * Drives a set of procedures of which one is current. Start fills the list and calls EnterFirst,
 * Update passes the frame's times to the current procedure, and Shutdown ends them with the run.
 * m_current points into m_procedures, which owns the objects.
 */
#include "framework/ProcedureComponent.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace Tarvok {

ProcedureComponent::ProcedureComponent() {
    Frame::On(Phase::Framework, this, [this] { Update(); });
}

void ProcedureComponent::EnterFirst() {
    Run::AtEnd([this] { Shutdown(); });
    // All are initialised before the first is entered.
    for (const auto& procedure : m_procedures) procedure->OnInit(*this);
    m_current = m_procedures.front().get();
    m_current->OnEnter(*this);
}

void ProcedureComponent::ChangeState(const std::type_info& type) {
    // The match is on the exact type, not a base class. A missing type throws before OnLeave, so
    // the current procedure stays.
    const auto next = std::ranges::find_if(m_procedures, [&](const auto& held) { return typeid(*held) == type; });
    if (next == m_procedures.end()) throw std::logic_error(fmt::format("There is no procedure '{}'.", type.name()));
    m_current->OnLeave(*this, false);
    m_current = next->get();
    m_current->OnEnter(*this);
}

void ProcedureComponent::Update() {
    if (m_current) m_current->OnUpdate(*this, Clock::DeltaTime(), Clock::RealDeltaTime());
}

void ProcedureComponent::Shutdown() {
    // m_current is already null while OnLeave runs, so Current() finds nothing there.
    if (m_current) Guarded([this] { std::exchange(m_current, nullptr)->OnLeave(*this, true); });
    for (const auto& procedure : m_procedures) procedure->OnDestroy(*this);
    m_procedures.clear();
}

}  // namespace Tarvok
