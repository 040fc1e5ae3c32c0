#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

namespace Tarvok {
namespace {

// Shared by all runs of a process, so that a reference into an earlier run reads as null too. Slot 0 is "nothing".
struct SlotTable {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

const uint32_t* Lifetime::s_generations = nullptr;

Object::Object() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        m_slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        Lifetime::s_generations = slots.generations.data();
    } else {
        m_slot = slots.free.back();
        slots.free.pop_back();
    }
}

Object::~Object() {
    ++Slots().generations[m_slot];
    Slots().free.push_back(m_slot);
}

Lifetime::Lifetime(const Object* object) {
    if (!object) return;
    m_slot = object->m_slot;
    m_generation = s_generations[m_slot];
}

void Lifetime::ThrowEmptyReference() {
    throw std::logic_error("A reference was used that is empty or whose object is gone.");
}

}  // namespace Tarvok
