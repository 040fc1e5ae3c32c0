#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/Yaml.h"

namespace Tarvok {

// Turns a template as written (docs/templates.md) into the plain tree that the engine's Template reads.
// Mistakes throw std::runtime_error, starting with their place.
class TemplateExpander {
public:
    explicit TemplateExpander(std::filesystem::path sources) : m_sources(std::move(sources)) {}

    // A file of the sources; null when there is none.
    const Tree& File(const std::filesystem::path& relative);
    Tree Expand(const Tree& root, const Tree& values = Tree::object());

private:
    Tree ExpandFile(Tree root, const Tree& given, Tree origins);
    Tree ExpandNode(const Tree& written, const Tree& values);
    Tree ExpandChildren(const Tree& written, const Tree& values);
    Tree ExpandPiece(const Tree& user, const Tree& values);
    void Apply(Tree& node, const Tree& written, const Tree& values, Tree& childHolder);

    std::filesystem::path m_sources;
    std::map<std::filesystem::path, Tree> m_files;
    int m_depth = 0;
};

}  // namespace Tarvok
