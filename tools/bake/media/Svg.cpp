#include "bake/media/Svg.h"

#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Tarvok {
namespace {

std::string Text(const xmlChar* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// A group of `count` copies, each one `step` further than the last. The group takes over the id and the data-
// attributes.
SvgElement Repeated(SvgElement element, int count, const std::string& step) {
    SvgElement group{"g", {}, {}, {}, element.origin};
    for (const auto& attribute : element.attributes)
        if (attribute.first == "id" || attribute.first.starts_with("data-")) group.attributes.insert(attribute);
    element.attributes.erase("id");
    group.children.push_back(element);
    std::string transform;
    for (int copy = 1; copy < count; ++copy) {
        transform += step + " ";
        group.children.push_back({"g", {{"transform", transform}}, {element}, {}, element.origin});
    }
    return group;
}

SvgElement Unrolled(SvgElement element) {
    const auto repeat = element.attributes.extract("data-repeat");
    const auto mirror = element.attributes.extract("data-mirror");
    if (repeat) {
        std::istringstream words(repeat.mapped());
        int count = 0;
        std::string step;
        if (!(words >> count >> std::ws) || count < 1 || !std::getline(words, step)) {
            element.Fail("data-repeat needs a count and a transform");
        }
        element = Repeated(element, count, step);
    }
    return mirror ? Repeated(element, 2, "scale(-1 1)") : element;
}

SvgElement Convert(const xmlNode& node, const std::string& file) {
    SvgElement element{Text(node.name), {}, {}, {}, file + ":" + std::to_string(node.line)};
    for (const xmlAttr* attribute = node.properties; attribute != nullptr; attribute = attribute->next) {
        element.attributes[Text(attribute->name)] =
            attribute->children != nullptr ? Text(attribute->children->content) : "";
    }
    for (const xmlNode* child = node.children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            element.children.push_back(Convert(*child, file));
        } else if (child->type != XML_COMMENT_NODE && xmlIsBlankNode(child) == 0) {
            element.children.push_back({{}, {}, {}, Text(child->content), element.origin});
        }
    }
    return Unrolled(std::move(element));
}

void WriteEscaped(const std::string& text, std::string& out) {
    for (const char letter : text) {
        if (letter == '<' || letter == '&' || letter == '"') {
            out += "&#" + std::to_string(letter) + ";";
        } else {
            out += letter;
        }
    }
}

void Write(const SvgElement& element, std::string& out) {
    if (element.tag.empty()) {
        WriteEscaped(element.text, out);
        return;
    }
    out += "<" + element.tag;
    for (const auto& [name, value] : element.attributes) {
        out += " " + name + "=\"";
        WriteEscaped(value, out);
        out += '"';
    }
    out += '>';
    for (const SvgElement& child : element.children) {
        Write(child, out);
    }
    out += "</" + element.tag + ">";
}

// The ids that a document holds, and those that its elements ask for.
struct Links {
    std::set<std::string> held;
    std::vector<std::pair<std::string, const SvgElement*>> wanted;

    void Scan(const SvgElement& element) {
        for (const auto& [name, value] : element.attributes) {
            if (name == "id") {
                held.insert(value);
            } else if (name == "href" && value.starts_with('#')) {
                wanted.emplace_back(value.substr(1), &element);
            } else if (value.starts_with("url(#")) {
                wanted.emplace_back(value.substr(5, value.find(')') - 5), &element);
            }
        }
        for (const SvgElement& child : element.children) {
            Scan(child);
        }
    }
};

}  // namespace

std::string SvgElement::Get(const std::string& name) const {
    const auto found = attributes.find(name);
    return found != attributes.end() ? found->second : "";
}

std::vector<float> SvgElement::Numbers(const std::string& name) const {
    std::string value = Get(name);
    std::ranges::replace(value, ',', ' ');
    std::istringstream words(value);
    std::vector<float> numbers;
    for (float number = 0; words >> number;) {
        numbers.push_back(number);
    }
    if (!words.eof()) {
        Fail(name + " must hold plain numbers");
    }
    return numbers;
}

float SvgElement::Number(const std::string& name, float fallback) const {
    const std::vector<float> numbers = Numbers(name);
    return numbers.empty() ? fallback : numbers.front();
}

void SvgElement::Fail(const std::string& reason) const {
    throw std::runtime_error(origin + ": " + reason);
}

SvgElement ReadSvg(const std::filesystem::path& file) {
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET),
                                                                  xmlFreeDoc);
    if (!document) {
        throw std::runtime_error(file.string() + ": not well-formed XML");
    }
    return Convert(*xmlDocGetRootElement(document.get()), file.string());
}

void SvgLibrary::Add(const SvgElement& element) {
    if (element.Has("id") && !m_elements.emplace(element.Get("id"), element).second) {
        element.Fail("the id \"" + element.Get("id") + "\" is taken by " + m_elements[element.Get("id")].origin);
    }
    for (const SvgElement& child : element.children) {
        Add(child);
    }
}

const SvgElement* SvgLibrary::Find(const std::string& id) const {
    if (const auto found = m_elements.find(id); found != m_elements.end()) {
        return &found->second;
    }
    return m_outer != nullptr ? m_outer->Find(id) : nullptr;
}

std::string SvgLibrary::Document(SvgElement root) const {
    root.attributes.erase("id");
    root.attributes["xmlns"] = "http://www.w3.org/2000/svg";

    SvgElement borrowed{"defs", {}, {}, {}, root.origin};
    Links links;
    links.Scan(root);
    while (!links.wanted.empty()) {
        const auto [id, user] = links.wanted.back();
        links.wanted.pop_back();
        if (links.held.contains(id)) {
            continue;
        }
        const SvgElement* element = Find(id);
        if (element == nullptr) {
            user->Fail("nothing has the id \"" + id + "\"");
        }
        borrowed.children.push_back(*element);
        links.Scan(*element);
    }
    root.children.push_back(std::move(borrowed));

    std::string document;
    Write(root, document);
    return document;
}

}  // namespace Tarvok
