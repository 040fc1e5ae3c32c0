#pragma once

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Run.h"

namespace Tarvok {

// The run's one T, made on first use. Its constructor must be public and must not ask for Instance.
template <class T>
class Singleton : public Object {
public:
    static T& Instance() { return Run::Get<T>(); }
};

// Something with a set-up step that runs once, right after it is made.
class GMInstanceInterface {
public:
    virtual ~GMInstanceInterface() = default;
    virtual void InitData() = 0;
};

// A singleton service with a set-up. Instance already works while InitData runs, so services may need one another.
template <class T>
class TKInstance : public Object, public GMInstanceInterface {
public:
    static T& Instance() {
        T& instance = Run::Get<T>();
        if (TKInstance& base = instance; !std::exchange(base.m_initialised, true)) base.InitData();
        return instance;
    }

    void InitData() override {}

private:
    bool m_initialised = false;
};

}  // namespace Tarvok
