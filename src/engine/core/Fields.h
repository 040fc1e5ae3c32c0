#pragma once

#include <map>
#include <type_traits>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// Lists a record's stored fields, once and in order. Records are read from and written to JSON by these names,
// and can be the fields of components in templates.
#define TARVOK_FIELDS(...)                                        \
    template <class Visitor>                                      \
    void VisitFields(Visitor&& visitor) {                         \
        ::Tarvok::VisitNamed(#__VA_ARGS__, visitor, __VA_ARGS__); \
    }

// Declares an enumeration, counting from 0, whose values templates can name.
#define TARVOK_ENUM(Type, ...)                   \
    enum class Type { __VA_ARGS__ };             \
    constexpr std::string_view EnumNames(Type) { \
        return #__VA_ARGS__;                     \
    }

namespace Tarvok {

// Takes the first name off a list such as "a, b, c".
std::string_view TakeName(std::string_view& names);

template <class Visitor, class... Fields>
void VisitNamed(std::string_view names, Visitor&& visitor, Fields&&... fields) {
    (visitor(TakeName(names), fields), ...);
}

template <class T>
concept Record = requires(T& record) {
    record.VisitFields([](std::string_view, auto&) {});
};

// A JSON value on its way into a field. Overload `Read(const Source&, T&)` to make another type readable.
// Reading throws std::runtime_error, naming the field, on a value of the wrong kind.
struct Source {
    JsonValue value;
    bool strict = false;      // a member that no field takes is an error
    Object* scope = nullptr;  // in a template, the node whose fields are being read

    Source With(JsonValue inner) const { return {std::move(inner), strict, scope}; }
};

// Hands an object's members to fields by name; a field whose member is missing or null keeps its value.
class MemberReader {
public:
    explicit MemberReader(const Source& source);

    template <class T>
    void operator()(std::string_view name, T& field) {
        ReadMember(name, &field, [](const Source& source, void* target) { Read(source, *static_cast<T*>(target)); });
    }
    void RejectUnknownMembers() const;

private:
    void ReadMember(std::string_view name, void* field, void (*read)(const Source&, void*));

    const Source& m_source;
    std::vector<std::string_view> m_taken;
};

void Read(const Source& source, bool& value);
void Read(const Source& source, int32_t& value);
void Read(const Source& source, int64_t& value);
void Read(const Source& source, float& value);
void Read(const Source& source, double& value);
void Read(const Source& source, std::string& value);
void Read(const Source& source, JsonValue& value);
// A list of numbers, or one number for all. A Vec3 given two keeps its z; a Vec4 may be a colour, "#rrggbb[aa]".
void Read(const Source& source, Vec2& value);
void Read(const Source& source, Vec3& value);
void Read(const Source& source, Vec4& value);
int ReadEnum(const Source& source, std::string_view names);

template <class T>
requires std::is_enum_v<T>
void Read(const Source& source, T& value) {
    if constexpr (requires { EnumNames(value); })
        value = static_cast<T>(ReadEnum(source, EnumNames(value)));
    else
        value = static_cast<T>(source.value.AsInteger());
}

template <Record T>
void Read(const Source& source, T& record) {
    MemberReader members(source);
    record.VisitFields(members);
    members.RejectUnknownMembers();
}

template <class T>
void Read(const Source& source, std::optional<T>& value) {
    Read(source, value.emplace());
}

template <class T>
void Read(const Source& source, std::vector<T>& list) {
    list.clear();
    for (JsonValue& item : source.value.AsArray()) {
        T element{};
        Read(source.With(std::move(item)), element);
        list.push_back(std::move(element));
    }
}

void ReadKey(const std::string& text, std::string& key);
void ReadKey(const std::string& text, int& key);

// Entries are added to those the map has.
template <class Key, class T, class Compare>
void Read(const Source& source, std::map<Key, T, Compare>& map) {
    for (auto& [text, item] : source.value.AsObject()) {
        Key key{};
        ReadKey(text, key);
        Read(source.With(std::move(item)), map[key]);
    }
}

// An asset, by the name that `static std::shared_ptr<T> T::Named(const std::string&)` takes.
template <class T>
requires requires {
    T::Named(std::string());
}
void Read(const Source& source, std::shared_ptr<T>& asset) {
    asset = T::Named(source.value.AsString());
}

template <class T>
void Write(JsonWriter& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.Integer(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Real(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        out.String(value);
    } else if constexpr (std::is_same_v<T, JsonValue>) {
        out.Raw(value.ToText());
    } else if constexpr (Record<T>) {
        out.BeginObject();
        const_cast<T&>(value).VisitFields([&](std::string_view name, const auto& field) { out.Member(name, field); });
        out.EndObject();
    } else {
        out.BeginArray();
        for (const auto& item : value) Write(out, item);
        out.EndArray();
    }
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    Write(out, value);
    return out.Text();
}

// Throws std::runtime_error with the reason.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    Read(Source{JsonValue::Parse(text)}, value);
    return value;
}

std::string_view NameAt(std::string_view names, int index);

template <class T>
std::string_view EnumName(T value) {
    return NameAt(EnumNames(value), static_cast<int>(value));
}

}  // namespace Tarvok
