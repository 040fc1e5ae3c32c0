/*
 * Connects components with the names used in templates: it makes them by name, fills their fields,
 * and finds the nodes and handlers a template refers to. Filling and finding both run the
 * component's own Bind, with the Binder set up either with members to read or with a wanted name.
 * Both lookups start at a node and climb through its parents, so the nearest match wins.
 */
#include "engine/scene/Binder.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Tarvok {
namespace {

std::map<std::string_view, ComponentFactory>& Factories() {
    // Made on first call, so components can register during static initialization in any order of
    // files. The keys are views, so the names must outlive the map, as the literals from
    // TARVOK_COMPONENT do.
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    // A name already taken keeps its first factory, and the result is false.
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> MakeComponent(std::string_view name) {
    const auto factory = Factories().find(name);
    if (factory == Factories().end()) throw std::runtime_error(fmt::format("unknown component '{}'", name));
    return factory->second();
}

Handler Handler::Find(const Node* node, std::string_view call) {
    Handler handler;
    // For "OnTab(2)" the bracket is at 5 of 8 characters, which leaves 8 - 5 - 2 = 1 for the
    // argument "2".
    const size_t bracket = call.ends_with(')') ? call.find('(') : std::string_view::npos;
    handler.m_name = call.substr(0, bracket);
    if (bracket != std::string_view::npos) handler.m_argument = call.substr(bracket + 1, call.size() - bracket - 2);

    Binder binder;
    binder.m_wanted = handler.m_name;
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            // This binder has no members, so fields are passed over and only a handler of the
            // wanted name leaves a mark.
            component->Bind(binder);
            if (!binder.m_found) continue;
            handler.m_target = component.get();
            handler.m_operation = std::move(binder.m_found);
            return handler;
        }
    }
    return {};
}

void Handler::operator()(const std::string& argument) const {
    // The operation holds a bare pointer to the component, so m_target has to be checked before it
    // is called.
    if (m_target) Guarded([&] { m_operation(argument); });
}

void Binder::Fill(Component& component, const Source& source) {
    MemberReader members(source);
    Binder binder;
    binder.m_members = &members;
    component.Bind(binder);
    // Only after Bind is it known which members the component asked for.
    members.RejectUnknownMembers();
}

Node* ResolveNode(const Source& source, const std::string& path) {
    for (auto* scope = static_cast<Node*>(source.scope); scope; scope = scope->Parent()) {
        // What lies under a scope is tried before the scope's own name, so a descendant wins over
        // an ancestor of the same name.
        if (Node* match = path == "." ? scope : scope->FindDeep(path)) return match;
        if (scope->Name() == path) return scope;
    }
    throw std::runtime_error(fmt::format("there is no node '{}'", path));
}

void Read(const Source& source, Ref<Node>& node) {
    std::string path;
    Read(source, path);
    node = ResolveNode(source, path);
}

void Read(const Source& source, Handler& handler) {
    handler = Handler::Find(static_cast<Node*>(source.scope), source.value.AsString());
    if (!handler) throw std::runtime_error(fmt::format("unknown handler '{}'", source.value.AsString()));
}

void ThrowMissingComponent(const Node& node, const std::type_info& type) {
    throw std::runtime_error(fmt::format("the node '{}' has no {}", node.Name(), TypeName(type)));
}

}  // namespace Tarvok
