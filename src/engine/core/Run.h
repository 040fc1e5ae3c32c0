#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Tarvok {

// One run of the game. It holds everything that would otherwise be static, so that a process can start, quit and
// start again. Only one exists at a time.
class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The run's one T, made on first use and destroyed with the run, newest first.
    template <class T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        T* service = new T();
        Adopt(IndexOf<T>(), service, [](void* made) { delete static_cast<T*>(made); });
        return *service;
    }

    // The run's T if it has been made and not yet destroyed. Destructors use this rather than Get.
    template <class T>
    static T* Find() {
        const size_t index = IndexOf<T>();
        return s_current && index < s_current->m_byType.size() ? static_cast<T*>(s_current->m_byType[index]) : nullptr;
    }

    // Runs when the run ends, newest first, while every service still stands.
    static void AtEnd(std::function<void()> action);

private:
    struct Service {
        size_t index;
        void* object;
        void (*destroy)(void*);
    };

    template <class T>
    static size_t IndexOf() {
        static const size_t index = NextIndex();
        return index;
    }
    static size_t NextIndex();
    static void Adopt(size_t index, void* object, void (*destroy)(void*));
    static Run& Current();

    static Run* s_current;
    std::vector<void*> m_byType;
    std::vector<Service> m_services;
    std::vector<std::function<void()>> m_endings;
};

}  // namespace Tarvok
