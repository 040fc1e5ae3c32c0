/*
 * Expands a written node tree with parameters, pieces, overrides and repeats into plain nodes of
 * source, components and children. Expand calls ExpandFile to settle a file's values, which calls
 * ExpandNode; that either starts an empty node or goes through ExpandPiece back into ExpandFile.
 * Apply then lays the written keys on top and reaches the children through ExpandChildren. While
 * this runs, nodes still carry places and instruction keys, which Finished turns into sources or
 * drops. The values tree passed down also holds the origins of given parameters, so that a
 * component can report where its fields were written.
 */
#include "bake/data/templates/TemplateExpander.h"

#include <fmt/core.h>

#include <deque>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace Tarvok {
namespace {

// Twenty nested uses pass; the twenty-first is taken for a piece that uses itself.
constexpr int kDeepestUse = 20;
// Among a piece's values: the place where each given one was written, outside the piece.
constexpr const char* kOriginsKey = "@from";

[[noreturn]] void Reject(const Tree& written, const std::string& reason) {
    throw std::runtime_error(fmt::format("{}: {}", written.is_object() ? written.value(kPlaceKey, "?") : "?", reason));
}

std::string TextOf(const Tree& value) {
    return value.is_string() ? value.get<std::string>() : value.is_null() ? "" : value.dump();
}

// The number 0 counts as set, because it is of another type than false.
bool IsSet(const Tree& value) {
    // NOLINTNEXTLINE(readability-container-size-empty): an empty array or object is set, an empty text is not.
    return !value.is_null() && value != false && value != "";
}

bool IsComponent(const std::string& key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

bool IsInstruction(const std::string& key) {
    constexpr std::string_view kInstructions[] = {kPlaceKey, "use",    "with", "override", "params",  "kinds",
                                                  "slot",    "unless", "if",   "each",     "children"};
    return std::ranges::find(kInstructions, key) != std::end(kInstructions);
}

Tree SubstituteText(std::string text, const Tree& values, const Tree& written) {
    const auto valueOf = [&](const std::string& name) {
        if (!values.contains(name)) Reject(written, fmt::format("unknown parameter '{}'", name));
        return values[name];
    };
    // A text that is one whole "$name" keeps the value's type, while "${name}" is pasted in as
    // text: with n = 2, "$n" gives the number 2 and "Ball${n}" the text "Ball2".
    if (text.starts_with('$') && !text.starts_with("${")) return valueOf(text.substr(1));
    for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) Reject(written, "'${' is not closed");
        const std::string inserted = TextOf(valueOf(text.substr(open + 2, close - open - 2)));
        text.replace(open, close - open + 1, inserted);
        // Goes on after the inserted text, so a "${" inside a value is not expanded again.
        open += inserted.size();
    }
    return text;
}

Tree Substitute(const Tree& value, const Tree& values, const Tree& written) {
    if (value.is_string()) return SubstituteText(value.get<std::string>(), values, written);
    if (!value.is_structured()) return value;
    Tree result = value.is_array() ? Tree::array() : Tree::object();
    for (const auto& [key, inner] : value.items()) {
        if (value.is_array())
            result.push_back(Substitute(inner, values, written));
        else
            result[TextOf(SubstituteText(key, values, written))] = Substitute(inner, values, written);
    }
    return result;
}

// Each path part names a child one level further down. Among children of the same name, it goes on
// to the next when the rest of the path does not fit.
Tree* Find(Tree& node, std::span<const std::string> path) {
    if (path.empty()) return &node;
    for (Tree& child : node["children"])
        if (child.contains("name") && TextOf(child["name"]) == path.front())
            if (Tree* match = Find(child, path.subspan(1))) return match;
    return nullptr;
}

// Goes breadth first, so the match starting nearest the root wins. The path starts at a child, so
// the root's own name is never matched.
Tree& FindDeep(Tree& root, const std::string& path, const Tree& written) {
    for (std::deque<Tree*> queue{&root}; !queue.empty(); queue.pop_front()) {
        if (Tree* match = Find(*queue.front(), Split(path, '/'))) return *match;
        for (Tree& child : (*queue.front())["children"]) queue.push_back(&child);
    }
    Reject(written, fmt::format("there is no node '{}'", path));
}

// The values of each repeat of a node.
std::vector<Tree> Repeats(const Tree& written, const Tree& values) {
    if (!written.contains("each")) return {values};
    const Tree each = Substitute(written["each"], values, written);
    if (!each.is_array() && !each.is_number_integer()) Reject(written, "'each' takes a count or a list of objects");
    // A count of 3 gives i = 0, 1, 2 and n = 1, 2, 3; a list gives one repeat for each entry.
    std::vector<Tree> repeats(each.is_array() ? each.size() : each.get<size_t>(), values);
    for (size_t index = 0; index < repeats.size(); ++index) {
        repeats[index]["i"] = index;
        repeats[index]["n"] = index + 1;
        if (!each.is_array()) continue;
        if (!each[index].is_object()) Reject(written, "'each' takes a count or a list of objects");
        repeats[index].update(each[index]);
        if (!repeats[index].contains(kOriginsKey)) continue;
        // The entry's value hides the one given from outside, so the old origin no longer holds.
        for (const auto& [key, value] : each[index].items()) repeats[index][kOriginsKey].erase(key);
    }
    return repeats;
}

// The parameter that a text names as a whole, "$name", or nothing.
std::string PassedParameter(const Tree& value) {
    if (!value.is_string()) return {};
    const std::string& text = value.get_ref<const std::string&>();
    return text.starts_with('$') && !text.starts_with("${") ? text.substr(1) : std::string();
}

// Where each value of a `with` was written: there, or further out for one that only passes a parameter on.
Tree OriginsOf(const Tree& with, const Tree& values) {
    const Tree outer = values.value(kOriginsKey, Tree::object());
    Tree origins = Tree::object();
    for (const auto& [key, raw] : with.items()) {
        if (key == kPlaceKey) continue;
        // Reads the text as written: after substitution a passed "$name" could not be told from a
        // literal. One with no known origin, such as a default, gets none.
        const std::string passed = PassedParameter(raw);
        if (passed.empty())
            origins[key] = with.value(kPlaceKey, "?");
        else if (outer.contains(passed))
            origins[key] = outer[passed];
    }
    return origins;
}

// A component's place, and for each field that a parameter set, where that value was written: a misspelt handler is
// named at the piece that uses it and at the template that gave it.
std::string PlaceOfComponent(const Tree& written, const Tree& values) {
    const Tree origins = values.value(kOriginsKey, Tree::object());
    std::vector<std::string> given;
    for (const auto& [field, raw] : written.items()) {
        // A field OnClick written as "$handler", whose value came from b.yaml:3, in a component at
        // a.yaml:7 gives "a.yaml:7 (OnClick from b.yaml:3)".
        const std::string passed = PassedParameter(raw);
        if (!passed.empty() && origins.contains(passed))
            given.push_back(fmt::format("{} from {}", field, TextOf(origins[passed])));
    }
    const std::string place = written.value(kPlaceKey, "?");
    return given.empty() ? place : fmt::format("{} ({})", place, Join(given, ", "));
}

// A missing `if` counts as true and a missing `unless` as null, so a node with neither is kept.
bool IsWanted(const Tree& written, const Tree& values) {
    return IsSet(Substitute(written.value("if", Tree(true)), values, written)) &&
           !IsSet(Substitute(written.value("unless", Tree()), values, written));
}

Tree Finished(const Tree& node) {
    Tree result = {{"source", node[kPlaceKey]}, {"components", Tree::array()}, {"children", Tree::array()}};
    for (const auto& [key, value] : node.items()) {
        if (IsComponent(key))
            result["components"].push_back(
                {{"source", value[kPlaceKey]}, {"type", key}, {"fields", WithoutPlaces(value)}});
        else if (!IsInstruction(key))
            result[key] = key == "name" ? Tree(TextOf(value)) : value;
    }
    for (const Tree& child : node["children"]) result["children"].push_back(Finished(child));
    return result;
}

}  // namespace

const Tree& TemplateExpander::File(const std::filesystem::path& relative) {
    // Each file is parsed once. Pieces expand while File adds others, and a std::map keeps
    // references to its elements valid meanwhile.
    if (!m_files.contains(relative))
        m_files.emplace(relative,
                        ParseYaml(ReadFile(m_sources / relative).value_or(""), "assets/" + relative.string()));
    return m_files.at(relative);
}

Tree TemplateExpander::Expand(const Tree& root, const Tree& values) {
    // A Reject during an earlier expansion skips the --m_depth in ExpandPiece, so the count starts
    // anew.
    m_depth = 0;
    return Finished(ExpandFile(root, values, Tree::object()));
}

Tree TemplateExpander::ExpandFile(Tree root, const Tree& given, Tree origins) {
    if (!root.is_object()) Reject(given, "a template or piece must be one node");
    // Later values win: the defaults in `params`, then the given ones, then those of the chosen
    // kind.
    Tree values = root.value("params", Tree::object());
    if (given.is_object()) values.update(given);
    if (root.contains("kinds")) {
        const std::string kind = TextOf(values["kind"]);
        if (!root["kinds"].contains(kind)) Reject(values, fmt::format("unknown kind '{}'", kind));
        values.update(root["kinds"][kind]);
        for (const auto& [key, value] : root["kinds"][kind].items()) origins.erase(key);
    }
    values[kOriginsKey] = std::move(origins);
    Tree node = ExpandNode(root, values);
    // Kept on the node for ExpandNode, which puts the user's children there. A piece built on
    // another keeps that one's slot unless it names its own.
    if (root.contains("slot")) node["slot"] = root["slot"];
    return node;
}

Tree TemplateExpander::ExpandNode(const Tree& written, const Tree& values) {
    Tree node = written.contains("use") ? ExpandPiece(written, values) : Tree{{"children", Tree::array()}};
    const Tree overrides = written.value("override", Tree::object());
    // Overrides come before the node's own keys and children, so their paths cannot reach the
    // children written here.
    for (const auto& [path, changes] : overrides.items()) {
        if (path == kPlaceKey) continue;
        if (!changes.is_object()) Reject(overrides, fmt::format("the override of '{}' is not an object", path));
        Tree& inner = FindDeep(node, path, changes);
        Apply(inner, changes, values, inner);
    }
    Apply(node, written, values, node.contains("slot") ? FindDeep(node, TextOf(node["slot"]), written) : node);
    return node;
}

Tree TemplateExpander::ExpandChildren(const Tree& written, const Tree& values) {
    Tree children = Tree::array();
    for (const Tree& child : written.value("children", Tree::array())) {
        if (!child.is_object()) Reject(written, "'children' must be a list of nodes");
        // The conditions are tested for each repeat, so they can use its i, n or entry values.
        for (const Tree& repeat : Repeats(child, values))
            if (IsWanted(child, repeat)) children.push_back(ExpandNode(child, repeat));
    }
    return children;
}

Tree TemplateExpander::ExpandPiece(const Tree& user, const Tree& values) {
    const std::string name = TextOf(Substitute(user["use"], values, user));
    const Tree& piece = File("pieces/" + name + ".yaml");
    if (!piece.is_object()) Reject(user, fmt::format("unknown piece '{}'", name));
    const Tree given = Substitute(user.value("with", Tree::object()), values, user);
    // Catches misspelt names: even a parameter without a default must stand in the piece's
    // `params`, for example as null.
    for (const auto& [key, value] : given.items())
        if (key != kPlaceKey && !piece.value("params", Tree::object()).contains(key))
            Reject(user, fmt::format("'{}' has no parameter '{}'", name, key));

    if (++m_depth > kDeepestUse) Reject(user, fmt::format("'{}' uses itself", name));
    Tree node = ExpandFile(piece, given, OriginsOf(user.value("with", Tree::object()), values));
    --m_depth;
    return node;
}

// Lays the written keys over the node, and adds the written children to `childHolder`, which is inside it.
void TemplateExpander::Apply(Tree& node, const Tree& written, const Tree& values, Tree& childHolder) {
    for (Tree& child : ExpandChildren(written, values)) childHolder["children"].push_back(std::move(child));
    node[kPlaceKey] = written[kPlaceKey];
    for (const auto& [key, raw] : written.items()) {
        if (IsInstruction(key)) continue;
        const Tree value = Substitute(raw, values, written);
        if (!IsComponent(key))
            node[key] = value;
        else if (value.is_null())
            node.erase(key);
        else if (value.is_object()) {
            // Fields not written stay and null removes one: {a: 1, b: 2} with {b: null, c: 3}
            // gives {a: 1, c: 3}.
            node[key].merge_patch(value);
            // The merge has just copied the plain place, so this follows it; `raw` still shows
            // which fields were passed parameters.
            node[key][kPlaceKey] = PlaceOfComponent(raw, values);
        } else
            Reject(written, fmt::format("the component '{}' takes an object of fields", key));
    }
}

}  // namespace Tarvok
