#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvok {

// A value of a parsed JSON document, cheap to copy. A missing member or item reads as null.
// The As… operations throw std::runtime_error on a value of another kind.
class JsonValue {
public:
    JsonValue() = default;
    explicit JsonValue(nlohmann::ordered_json document);
    // Throws std::runtime_error with the place and the reason.
    static JsonValue Parse(std::string_view text);
    static std::optional<JsonValue> TryParse(std::string_view text);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int64_t AsInteger() const;  // a fraction is cut off and a huge number saturates
    double AsDouble() const;
    const std::string& AsString() const;
    std::vector<JsonValue> AsArray() const;
    std::vector<std::pair<std::string, JsonValue>> AsObject() const;  // in the document's order

    size_t Size() const;
    bool Has(std::string_view key) const;
    JsonValue operator[](std::string_view key) const;
    JsonValue operator[](size_t index) const;

    std::string ToText() const;

private:
    JsonValue Inner(const nlohmann::ordered_json& value) const;
    void Expect(bool isKind, std::string_view kind) const;

    std::shared_ptr<const nlohmann::ordered_json> m_value;
};

// Writes compact JSON text, members in the order given.
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);

    JsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
    JsonWriter& Integer(int64_t value);
    // The shortest text that reads back the same, with ".0" on a whole number. What is not finite is written as 0.
    JsonWriter& Real(float value);
    JsonWriter& Real(double value);
    JsonWriter& String(std::string_view value);
    // A value that is JSON text already.
    JsonWriter& Raw(std::string_view json);

    // A key and any value that Fields.h can write.
    template <class T>
    JsonWriter& Member(std::string_view key, const T& value) {
        Write(Key(key), value);
        return *this;
    }

    const std::string& Text() const { return m_text; }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);

    std::string m_text;
    bool m_needsComma = false;
};

}  // namespace Tarvok
