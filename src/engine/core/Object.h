#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace Tarvok {

// Anything that can be held by a Ref or own a deferred callback. Objects belong to the main thread.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    friend class Lifetime;
    uint32_t m_slot;
};

// Tells whether an object still exists: its slot's generation moves on when it goes.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const Object* object);

    bool IsAlive() const { return m_slot != 0 && s_generations[m_slot] == m_generation; }
    [[noreturn]] static void ThrowEmptyReference();

private:
    friend class Object;
    static const uint32_t* s_generations;

    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

// A pointer that reads as null once its target is gone. Going through an empty one throws instead of crashing.
// T may be incomplete wherever a Ref is only held, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target), m_lifetime(target) {}
    template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_lifetime.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_lifetime.IsAlive()) Lifetime::ThrowEmptyReference();
        return m_target;
    }

private:
    T* m_target = nullptr;
    Lifetime m_lifetime;
};

// Who a deferred callback belongs to; it is dropped when its owner is gone. Pass `this`.
using Owner = Ref<const Object>;

}  // namespace Tarvok
