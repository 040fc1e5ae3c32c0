#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

// In the component's .cpp file: lets templates name the class.
#define TARVOK_COMPONENT(Type)                                                              \
    [[maybe_unused]] static const bool k##Type##IsRegistered = ::Tarvok::RegisterComponent( \
        #Type, []() -> std::unique_ptr<::Tarvok::Component> { return std::make_unique<Type>(); });

// In Bind: exposes fields under their own names.
#define TARVOK_BIND(binder, ...) ::Tarvok::VisitNamed(#__VA_ARGS__, binder, __VA_ARGS__)

// In Bind: exposes a member function under its own name. It takes nothing, or one int, float, bool or text.
#define TARVOK_HANDLER(binder, Name) (binder).Handle(#Name, this, &std::remove_pointer_t<decltype(this)>::Name)

namespace Tarvok {

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);
// Throws when no component has that name.
std::unique_ptr<Component> MakeComponent(std::string_view name);

// A component's operation, chosen by name: "OnCloseClick", or with its argument, "OnTab(2)".
// It does nothing when empty or when its component is gone.
class Handler {
public:
    using Operation = std::function<void(const std::string& argument)>;

    Handler() = default;
    // Looks on the node and then on each one above it; empty when no component there has such a handler.
    static Handler Find(const Node* node, std::string_view call);

    const std::string& Name() const { return m_name; }
    explicit operator bool() const { return m_target != nullptr; }
    void operator()() const { (*this)(m_argument); }
    void operator()(const std::string& argument) const;

private:
    std::string m_name;
    std::string m_argument;
    Ref<Component> m_target;
    Operation m_operation;
};

// Walks a component's one list of fields and handlers, to fill the fields or to find a handler.
//
//     void OfflineForm::Bind(Binder& binder) {
//         UGuiForm::Bind(binder);
//         TARVOK_BIND(binder, m_goldText, p1, p2);
//         TARVOK_HANDLER(binder, OnCloseClick);
//     }
class Binder {
public:
    // Fills the component's fields from an object's members.
    static void Fill(Component& component, const Source& source);

    // Anything that Read takes: values, records, lists, maps, assets, Ref<Node>, Ref<SomeComponent>, Handler.
    template <class T>
    void Field(std::string_view name, T& field) {
        if (m_members) (*m_members)(name, field);
    }
    template <class T>
    void operator()(std::string_view name, T& field) {
        Field(name, field);
    }

    // A lambda serves where a name is overloaded.
    void Handle(std::string_view name, std::function<void()> operation) {
        if (name == m_wanted) m_found = [operation](const std::string&) { operation(); };
    }
    template <class Self, class Class, class Result, class... Argument>
    void Handle(std::string_view name, Self* self, Result (Class::*operation)(Argument...)) {
        if (name != m_wanted) return;
        m_found = [self, operation]([[maybe_unused]] const std::string& text) {
            (self->*operation)(ArgumentOf<std::decay_t<Argument>>(text)...);
        };
    }

private:
    friend class Handler;
    Binder() = default;

    template <class T>
    static T ArgumentOf(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>)
            return text;
        else
            return FromJson<T>(text);
    }

    MemberReader* m_members = nullptr;
    std::string_view m_wanted;
    Handler::Operation m_found;
};

// A reference is a node's name or path, looked for under the component's own node and then under each one above it.
// "." is the component's own node.
Node* ResolveNode(const Source& source, const std::string& path);
void Read(const Source& source, Ref<Node>& node);
void Read(const Source& source, Handler& handler);
[[noreturn]] void ThrowMissingComponent(const Node& node, const std::type_info& type);

template <class T>
void Read(const Source& source, Ref<T>& component) {
    Ref<Node> node;
    Read(source, node);
    component = node->GetComponent<T>();
    if (!component) ThrowMissingComponent(*node, typeid(T));
}

}  // namespace Tarvok
