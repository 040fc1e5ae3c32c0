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
// Reading throws std::runtime_error, naming the field, on a value of the wrong kind. Where misreads are listed, a read
// that throws must leave its target as it was.
struct Source {
    JsonValue value;
    bool strict = false;      // a member that no field takes is an error
    Object* scope = nullptr;  // in a template, the node whose fields are being read
    // Where given, a member or an item of the wrong kind keeps its value and its place is added here, such as
    // "m_list[2].m_ballId", so that one wrong value in a saved document costs only itself.
    std::vector<std::string>* misread = nullptr;

    Source With(JsonValue inner) const { return {std::move(inner), strict, scope, misread}; }
};

// For ReadAt: throws the error with its place, or lists the place as misread.
void Misread(const Source& source, std::string_view place, const std::runtime_error& error);
// For ReadAt: names what was misread inside a place from the place outwards.
void NameMisread(const Source& source, size_t firstOfPlace, std::string_view place);

// Reads one member or item of `source` by `read`, where `place` names it. A value of the wrong kind throws, naming the
// place, or, where the source lists what it misreads, is listed and read no further.
template <class Work>
void ReadAt(const Source& source, std::string_view place, Work&& read) {
    const size_t firstOfPlace = source.misread ? source.misread->size() : 0;
    try {
        read();
    } catch (const std::runtime_error& error) {
        Misread(source, place, error);
    }
    NameMisread(source, firstOfPlace, place);
}

// Reads an item of a list or a map. Only where misreads are listed is it read on its own, so that an error elsewhere
// reads as it always has.
template <class Work>
void ReadItem(const Source& source, std::string_view place, Work&& read) {
    if (source.misread)
        ReadAt(source, place, read);
    else
        read();
}

// The places of a list, for a log: the first few, and how many more.
std::string JoinPlaces(const std::vector<std::string>& places);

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

// The members of a record, for a reader of its own that does more.
template <Record T>
void ReadRecord(const Source& source, T& record) {
    MemberReader members(source);
    record.VisitFields(members);
    members.RejectUnknownMembers();
}

template <Record T>
void Read(const Source& source, T& record) {
    ReadRecord(source, record);
}

template <class T>
void Read(const Source& source, std::optional<T>& value) {
    T read{};
    Read(source, read);
    value = std::move(read);
}

// An item of the wrong kind keeps its place, with the value of a new item.
template <class T>
void Read(const Source& source, std::vector<T>& list) {
    std::vector<JsonValue> items = source.value.AsArray();
    list.clear();
    for (size_t index = 0; index < items.size(); ++index) {
        T element{};
        const Source item = source.With(std::move(items[index]));
        ReadItem(item, source.misread ? "[" + std::to_string(index) + "]" : "", [&] { Read(item, element); });
        list.push_back(std::move(element));
    }
}

void ReadKey(const std::string& text, std::string& key);
void ReadKey(const std::string& text, int& key);

// Entries are added to those the map has.
template <class Key, class T, class Compare>
void Read(const Source& source, std::map<Key, T, Compare>& map) {
    for (auto& [text, item] : source.value.AsObject()) {
        ReadItem(source, text, [&, &text = text, &item = item] {
            Key key{};
            ReadKey(text, key);
            Read(source.With(std::move(item)), map[key]);
        });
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
