#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Tarvok {

// An element of an SVG source, or a run of text when it has no tag.
struct SvgElement {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::vector<SvgElement> children;
    std::string text;
    std::string origin;  // "file:line", for messages.

    bool Has(const std::string& name) const { return attributes.contains(name); }
    std::string Get(const std::string& name) const;
    // The attribute as a list of numbers, empty when it is absent.
    std::vector<float> Numbers(const std::string& name) const;
    float Number(const std::string& name, float fallback) const;
    [[noreturn]] void Fail(const std::string& reason) const;
};

// Reads a source and unrolls its data-repeat and data-mirror attributes.
SvgElement ReadSvg(const std::filesystem::path& file);

// The elements that a drawing may refer to by id without holding them itself.
class SvgLibrary {
public:
    // Ids that this library lacks are looked for in `outer`.
    explicit SvgLibrary(const SvgLibrary* outer = nullptr) : m_outer(outer) {}

    void Add(const SvgElement& element);
    // A document that stands alone: `root` and a copy of all that it refers to.
    std::string Document(SvgElement root) const;

private:
    const SvgElement* Find(const std::string& id) const;

    const SvgLibrary* m_outer;
    std::map<std::string, SvgElement> m_elements;
};

}  // namespace Tarvok
