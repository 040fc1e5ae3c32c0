/*
 * Turns YAML text into an ordered JSON tree in which each mapping remembers the line it came from.
 * ParseYaml loads the text and walks it recursively; syntax errors and repeated keys both come out
 * as a runtime_error that begins with file and line.
 */
#include "bake/Yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/Strings.h"

namespace Tarvok {
namespace {

Tree ScalarOf(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp gives a quoted scalar the tag "!", so a quoted 12 stays text.
    if (node.Tag() == "!") return text;
    if (text == "true" || text == "false") return text == "true";
    // Integers are tried before reals, so 12 stays an integer and 12.5 becomes a double.
    if (const auto integer = ParseNumber<int64_t>(text)) return *integer;
    // JSON has no infinity or NaN, so a scalar that parses to one is kept as text.
    if (const auto real = ParseNumber<double>(text); real && std::isfinite(*real)) return *real;
    return text;
}

Tree TreeOf(const YAML::Node& node, const std::string& file) {
    if (node.IsScalar()) return ScalarOf(node);
    Tree tree;
    if (node.IsSequence()) {
        tree = Tree::array();
        for (const YAML::Node& item : node) tree.push_back(TreeOf(item, file));
    } else if (node.IsMap()) {
        tree[kPlaceKey] = fmt::format("{}:{}", file, node.Mark().line + 1);
        for (const auto& member : node) {
            const std::string& key = member.first.Scalar();
            // The place is already in the tree, so a source key equal to kPlaceKey is refused here
            // too.
            if (tree.contains(key)) throw YAML::Exception(member.first.Mark(), fmt::format("'{}' is given twice", key));
            tree[key] = TreeOf(member.second, file);
        }
    }
    return tree;
}

}  // namespace

Tree ParseYaml(const std::string& text, const std::string& fileName) {
    try {
        return TreeOf(YAML::Load(text), fileName);
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Tree WithoutPlaces(Tree tree) {
    if (tree.is_object()) tree.erase(kPlaceKey);
    if (tree.is_structured())
        for (Tree& inner : tree) inner = WithoutPlaces(std::move(inner));
    return tree;
}

}  // namespace Tarvok
