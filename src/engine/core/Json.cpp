/*
 * Wraps parsed JSON for reading and builds JSON text for writing. A JsonValue is a handle into a
 * constant document that its inner values share, so taking one out copies no content. Lookups that
 * find nothing give an empty value, while the As methods throw on the wrong kind. JsonWriter
 * appends straight to a string, and a single flag decides whether the next value needs a comma
 * before it.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace Tarvok {
namespace {

using Json = nlohmann::ordered_json;

// Copying and printing a document recurse, so text from outside must not nest without bound.
constexpr int kDeepestNesting = 100;

// Works on the caller's own type, so a float 0.1 prints as "0.1" and not with the extra digits of
// its double. JSON has no infinity or NaN, so those become 0. A whole value gets ".0", so that it
// reads back as a real and not an integer.
template <class T>
std::string RealText(T value) {
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

bool IsPlainAscii(char character) {
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
}

}  // namespace

JsonValue::JsonValue(Json document) : m_value(std::make_shared<const Json>(std::move(document))) {}

JsonValue JsonValue::Parse(std::string_view text) {
    // The parser calls this as it goes, so deep nesting stops it early. The error thrown is not
    // one of the library's exceptions and passes both catches below unchanged.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw std::runtime_error("the document is nested too deeply");
        return true;
    };
    try {
        return JsonValue(Json::parse(text, limitDepth));
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw std::runtime_error(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const Json::exception&) {
        // For example 1e999, which no double can hold. The clause for parse_error has to stand
        // first, as this one would catch that too.
        throw std::runtime_error("not valid JSON: a number is out of range");
    }
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

bool JsonValue::IsNull() const {
    // A missing member and a JSON null look alike here; Has tells them apart, since a null member
    // still points at a value.
    return !m_value || m_value->is_null();
}

bool JsonValue::IsBool() const {
    return m_value && m_value->is_boolean();
}

bool JsonValue::IsNumber() const {
    return m_value && m_value->is_number();
}

bool JsonValue::IsInteger() const {
    return m_value && m_value->is_number_integer();
}

bool JsonValue::IsString() const {
    return m_value && m_value->is_string();
}

bool JsonValue::IsArray() const {
    return m_value && m_value->is_array();
}

bool JsonValue::IsObject() const {
    return m_value && m_value->is_object();
}

bool JsonValue::AsBool() const {
    Expect(IsBool(), "true or false");
    return m_value->get<bool>();
}

int64_t JsonValue::AsInteger() const {
    if (!IsInteger()) return Saturate<int64_t>(AsDouble());
    // The library keeps parsed numbers without a minus sign as unsigned. One above INT64_MAX would
    // turn negative in the cast, so it is capped at 9223372036854775807.
    if (m_value->is_number_unsigned())
        return static_cast<int64_t>(std::min<uint64_t>(m_value->get<uint64_t>(), INT64_MAX));
    return m_value->get<int64_t>();
}

double JsonValue::AsDouble() const {
    Expect(IsNumber(), "a number");
    return m_value->get<double>();
}

// The reference points into the shared document and is valid only while some JsonValue still holds
// that document.
const std::string& JsonValue::AsString() const {
    Expect(IsString(), "a text");
    return m_value->get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::AsArray() const {
    Expect(IsArray(), "a list");
    std::vector<JsonValue> items;
    for (const Json& item : *m_value) items.push_back(Inner(item));
    return items;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::AsObject() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, JsonValue>> members;
    // Members come in document order, which ordered_json preserves.
    for (const auto& [key, value] : m_value->get_ref<const Json::object_t&>()) members.emplace_back(key, Inner(value));
    return members;
}

size_t JsonValue::Size() const {
    return IsArray() || IsObject() ? m_value->size() : 0;
}

bool JsonValue::Has(std::string_view key) const {
    return (*this)[key].m_value != nullptr;
}

// A missing key, or a value that is no object, gives an empty value rather than an error, so
// lookups can be chained: value["a"]["b"] is null when "a" is absent.
JsonValue JsonValue::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    for (const auto& [name, value] : m_value->get_ref<const Json::object_t&>())
        if (name == key) return Inner(value);
    return {};
}

JsonValue JsonValue::operator[](size_t index) const {
    return IsArray() && index < Size() ? Inner((*m_value)[index]) : JsonValue();
}

std::string JsonValue::ToText() const {
    // Invalid UTF-8 is written as the replacement character; by default the library would throw.
    return m_value ? m_value->dump(-1, ' ', false, Json::error_handler_t::replace) : "null";
}

JsonValue JsonValue::Inner(const Json& value) const {
    JsonValue inner;
    // Points at the inner value but shares ownership of the whole document, so even a small inner
    // value keeps all of it in memory.
    inner.m_value = std::shared_ptr<const Json>(m_value, &value);
    return inner;
}

void JsonValue::Expect(bool isKind, std::string_view kind) const {
    if (!isKind)
        throw std::runtime_error(
            fmt::format("expected {} but found {}", kind, m_value ? m_value->type_name() : "nothing"));
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    String(key);
    m_text += ':';
    // The value after the colon must not get a comma; the one before the key came from String.
    m_needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::Integer(int64_t value) {
    return Raw(std::to_string(value));
}

JsonWriter& JsonWriter::Real(float value) {
    return Raw(RealText(value));
}

JsonWriter& JsonWriter::Real(double value) {
    return Raw(RealText(value));
}

JsonWriter& JsonWriter::String(std::string_view value) {
    // Only text that needs escaping, or lies outside ASCII, takes the slower way through the
    // library.
    if (!std::ranges::all_of(value, IsPlainAscii)) return Raw(JsonValue(Json(value)).ToText());
    // Raw adds the comma if one is due; the rest goes directly into m_text, as another Raw would
    // put a comma inside the quotes.
    Raw("\"");
    m_text.append(value) += '"';
    return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
    // Each value leaves the flag set for the next: Open, 1, 2 and Close give "[1,2]", with Open
    // clearing it before the 1.
    if (std::exchange(m_needsComma, true)) m_text += ',';
    m_text += json;
    return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    m_needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    m_text += bracket;
    // Set here because an empty list or object leaves the flag cleared by Open, and the value
    // after it still needs a comma.
    m_needsComma = true;
    return *this;
}

}  // namespace Tarvok
