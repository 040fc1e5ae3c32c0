#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace Tarvok {

class Node;
struct NodeTemplate;

// A tree of nodes with their components, ready to be made any number of times. See docs/templates.md.
// Reading or making one throws std::runtime_error with the source file and line of the mistake.
class Template {
public:
    // From the baked form: a node's keys, with every piece already put in.
    explicit Template(const JsonValue& root);
    static std::shared_ptr<Template> Load(const std::string& path);
    // An entity template by its name, such as "UI/UIBallEntity".
    static std::shared_ptr<Template> Named(const std::string& name);

    Node* Instantiate(Node* parent = nullptr) const;
    // Leaves the root switched off, so that nothing wakes until the caller switches it on.
    Node* InstantiateInactive(Node* parent = nullptr) const;

private:
    std::shared_ptr<const NodeTemplate> m_root;
};

}  // namespace Tarvok
