#pragma once

#include <functional>
#include <string>

#include "bake/data/Yaml.h"

namespace Tarvok {

// Turns a template as written (docs/templates.md) into the plain tree that the engine's Template reads.
// Mistakes throw std::runtime_error, starting with their place.
class TemplateExpander {
public:
    // Gives a piece by its name, or null.
    using PieceFinder = std::function<Tree(const std::string& name)>;

    explicit TemplateExpander(PieceFinder findPiece) : m_findPiece(std::move(findPiece)) {}

    Tree Expand(const Tree& root, const Tree& values = Tree::object());

private:
    Tree ExpandFile(Tree root, const Tree& given);
    Tree ExpandNode(const Tree& written, const Tree& values);
    Tree ExpandChildren(const Tree& written, const Tree& values);
    Tree ExpandPiece(const Tree& user, const Tree& values);
    void Apply(Tree& node, const Tree& written, const Tree& values, Tree& childHolder);

    PieceFinder m_findPiece;
    int m_depth = 0;
};

}  // namespace Tarvok
