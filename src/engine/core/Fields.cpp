/*
 * Moves JSON values into typed fields. MemberReader looks up each field's member by name and
 * passes it to the Read overload for the field's type, which converts it or throws. On the way out
 * of a nested read, each level puts its own place in front, either in the error's message or in
 * the entries of the misread list. The enumeration helpers work on the comma-separated name list
 * that a macro makes from the source text.
 */
#include "engine/core/Fields.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/Strings.h"

namespace Tarvok {
namespace {

// Takes one number for all components, or a list of `least` to `most` numbers. `most` may not
// exceed 4, the size of the buffer below.
void ReadComponents(const Source& source, float* components, size_t least, size_t most) {
    const JsonValue& value = source.value;
    if (value.IsNumber()) {
        std::fill_n(components, most, static_cast<float>(value.AsDouble()));
        return;
    }
    if (!value.IsArray() || value.Size() < least || value.Size() > most)
        throw std::runtime_error(fmt::format("expected a list of {} numbers", most));
    // Read into a copy of the present components, so that an item that throws leaves the target
    // untouched and a shorter list keeps the remaining components.
    std::array<float, 4> read{};
    std::copy_n(components, most, read.begin());
    for (size_t index = 0; index < value.Size(); ++index) Read(source.With(value[index]), read[index]);
    std::copy_n(read.begin(), most, components);
}

constexpr size_t kPlacesNamed = 10;

// An index joins directly and a name with a dot: "m_list" and "[2]" give "m_list[2]", "[2]" and
// "m_ballId" give "[2].m_ballId". An empty inner place means that the outer value itself was
// misread.
std::string JoinPlace(std::string_view outer, std::string_view inner) {
    if (inner.empty()) return std::string(outer);
    return fmt::format("{}{}{}", outer, inner.starts_with('[') ? "" : ".", inner);
}

}  // namespace

// The result is trimmed and the comma dropped: "a, b" gives "a" and leaves " b". The last name
// leaves the list empty, which is how ReadEnum knows when to stop.
std::string_view TakeName(std::string_view& names) {
    const size_t comma = names.find(',');
    const std::string_view name = names.substr(0, comma);
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return Trim(name);
}

std::string_view NameAt(std::string_view names, int index) {
    for (; index > 0; --index) TakeName(names);
    return TakeName(names);
}

// Only a reference to `source` is kept, so it must outlive the reader.
MemberReader::MemberReader(const Source& source) : m_source(source) {
    if (!source.value.IsObject()) throw std::runtime_error("expected an object");
}

void MemberReader::ReadMember(std::string_view name, void* field, void (*read)(const Source&, void*)) {
    // Noted before the null check, so that a known field set to null does not count as unknown.
    if (m_source.strict) m_taken.push_back(name);
    JsonValue member = m_source.value[name];
    if (member.IsNull()) return;
    const Source inner = m_source.With(std::move(member));
    ReadAt(inner, name, [&] { read(inner, field); });
}

// Without a list, nested calls stack their places in the message, as in 'outer': 'inner': reason.
// With one, the empty entry added here gets its name from NameMisread, which ReadAt calls next.
void Misread(const Source& source, std::string_view place, const std::runtime_error& error) {
    if (!source.misread) throw std::runtime_error(fmt::format("'{}': {}", place, error.what()));
    source.misread->emplace_back();
}

// Entries from `firstOfPlace` on were added while this place was being read, so only they get the
// prefix; earlier ones belong to its neighbours and are finished at this level.
void NameMisread(const Source& source, size_t firstOfPlace, std::string_view place) {
    if (!source.misread) return;
    for (auto named = source.misread->begin() + firstOfPlace; named != source.misread->end(); ++named)
        *named = JoinPlace(place, *named);
}

std::string JoinPlaces(const std::vector<std::string>& places) {
    const size_t named = std::min(places.size(), kPlacesNamed);
    std::string text = Join(std::span(places).first(named), ", ");
    // Twelve places give ten names and " and 2 more".
    if (places.size() > named) text += fmt::format(" and {} more", places.size() - named);
    return text;
}

// Must run after the fields have been visited, since until then m_taken is empty and each member
// would look unknown.
void MemberReader::RejectUnknownMembers() const {
    if (!m_source.strict) return;
    for (const auto& [name, member] : m_source.value.AsObject())
        if (std::ranges::find(m_taken, name) == m_taken.end())
            throw std::runtime_error(fmt::format("unknown field '{}'", name));
}

void Read(const Source& source, bool& value) {
    value = source.value.AsBool();
}

void Read(const Source& source, int32_t& value) {
    int64_t wide = 0;
    Read(source, wide);
    // Saturates instead of wrapping: 3000000000 becomes 2147483647.
    value = static_cast<int32_t>(std::clamp<int64_t>(wide, INT32_MIN, INT32_MAX));
}

void Read(const Source& source, int64_t& value) {
    if (source.strict && !source.value.IsInteger()) throw std::runtime_error("expected a whole number");
    value = source.value.AsInteger();
}

void Read(const Source& source, float& value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped while still a double, because converting a value beyond float's range is undefined.
    value = static_cast<float>(std::clamp(source.value.AsDouble(), -kLargest, kLargest));
}

void Read(const Source& source, double& value) {
    value = source.value.AsDouble();
}

void Read(const Source& source, std::string& value) {
    // In a template, `text: 12` and `name: 3` need no quotes.
    value = source.scope && source.value.IsNumber() ? source.value.ToText() : source.value.AsString();
}

void Read(const Source& source, JsonValue& value) {
    value = source.value;
}

void Read(const Source& source, Vec2& value) {
    ReadComponents(source, &value[0], 2, 2);
}

void Read(const Source& source, Vec3& value) {
    ReadComponents(source, &value[0], 2, 3);
}

void Read(const Source& source, Vec4& value) {
    if (!source.value.IsString()) return ReadComponents(source, &value[0], 4, 4);
    const std::optional<Color> color = ParseColor(source.value.AsString());
    if (!color) throw std::runtime_error(fmt::format("'{}' is not a colour", source.value.AsString()));
    value = *color;
}

// Accepts a name or its position: in "Linear, InSine" both "InSine" and 1 give 1. A number outside
// the list matches no position and throws, so the caller's cast gets a declared value.
int ReadEnum(const Source& source, std::string_view names) {
    const JsonValue& value = source.value;
    std::string_view rest = names;
    for (int index = 0; !rest.empty(); ++index) {
        const std::string_view name = TakeName(rest);
        if (value.IsString() ? value.AsString() == name : value.AsInteger() == index) return index;
    }
    throw std::runtime_error(fmt::format("{} is none of {}", value.ToText(), names));
}

void ReadKey(const std::string& text, std::string& key) {
    key = text;
}

void ReadKey(const std::string& text, int& key) {
    const std::optional<int> number = ParseNumber<int>(text);
    if (!number) throw std::runtime_error(fmt::format("the key '{}' is not a whole number", text));
    key = *number;
}

}  // namespace Tarvok
