/*
 * Keeps the single current Run with its services and ending actions. Destruction runs the endings
 * first and then deletes the services, with s_current still set so that both can reach what
 * remains.
 */
#include "engine/core/Run.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Tarvok {

Run* Run::s_current = nullptr;

Run::Run() {
    if (s_current) throw std::logic_error("A run was started while another is going.");
    s_current = this;
}

Run::~Run() {
    while (!m_endings.empty()) {
        // Taken off the list before it runs, as an ending may add another, which the loop then
        // picks up.
        const std::function<void()> ending = std::move(m_endings.back());
        m_endings.pop_back();
        Guarded(ending);
    }
    while (!m_services.empty()) {
        const Service service = m_services.back();
        m_services.pop_back();
        // Cleared first, so that Find gives null during the service's own destructor.
        m_byType[service.index] = nullptr;
        service.destroy(service.object);
    }
    s_current = nullptr;
}

void Run::AtEnd(std::function<void()> action) {
    Current().m_endings.push_back(std::move(action));
}

size_t Run::NextIndex() {
    static size_t count = 0;
    return count++;
}

void Run::Adopt(size_t index, void* object, void (*destroy)(void*)) {
    Run& run = Current();
    if (run.m_byType.size() <= index) run.m_byType.resize(index + 1);
    run.m_byType[index] = object;
    // A service that gets another in its constructor is adopted after it, and so destroyed before
    // it.
    run.m_services.push_back({index, object, destroy});
}

Run& Run::Current() {
    if (!s_current) throw std::logic_error("No run is going.");
    return *s_current;
}

}  // namespace Tarvok
