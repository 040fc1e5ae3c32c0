/*
 * Damages text at random, mostly in a way that a parser still accepts. A JSON object or array is
 * written anew along a single path: at each level one item is singled out and changed, and its
 * siblings are copied. Other text gets a run of digits replaced, or plain damage to its bytes. A
 * string inside JSON goes back through MutateText, so a document stored as text within another is
 * changed by the same rules.
 */
#include "endure/Mutation.h"

#include "endure/Dice.h"
#include "engine/core/Json.h"

namespace Tarvok {
namespace {

constexpr int kMostByteChanges = 4;
constexpr size_t kLongestStretch = 24;
constexpr size_t kLongText = 5000;
constexpr std::string_view kDigits = "0123456789";

// clang-format off
constexpr const char* kAwkwardNumbers[] = {
    "0", "1", "-1", "2", "3", "7", "8", "13", "49", "50", "51", "101", "255", "1000", "-1000", "0.5", "1e-320",
    "2147483647", "-2147483648", "4294967296", "9223372036854775807", "-9223372036854775808", "1e38", "1e308", "-1e308"};
constexpr const char* kAwkwardValues[] = {
    "null", "true", "[]", "{}", "[null]", "[[]]", "[{}]", R"("")", R"("nan")", R"("inf")", R"("1e999")", R"("{0}%s{")",
    R"("\u0000")", R"(",,")", R"("../x")", R"("<a href=x><quad name=x size=1e9 width=-1 />")"};
// clang-format on

void ChangeBytesOnce(std::string& bytes, Dice& dice) {
    const size_t at = dice.Below(bytes.size());
    // The stretch may reach past the end, since erase and substr stop at the last byte.
    const size_t length = 1 + dice.Below(kLongestStretch);
    const char byte = static_cast<char>(dice.OneIn(2) ? dice.Bits() : dice.OneOf({0x00, 0x01, 0x7f, 0x80, 0xff}));
    // Cutting short, erasing, inserting and repeating get one draw in twelve each. The other eight
    // overwrite a single byte, which keeps the length.
    switch (dice.Below(12)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, length); break;
        case 2: bytes.insert(at, 1, byte); break;
        case 3: bytes.insert(at, bytes.substr(dice.Below(bytes.size()), length)); break;
        default: bytes.replace(at, 1, 1, byte);
    }
}

std::string ChangeNumber(std::string text, Dice& dice) {
    // The search starts anywhere, so it may land inside a number: "12,345" searched from 1 finds
    // only the "2", and a pick of "-1" gives "1-1,345".
    const size_t first = text.find_first_of(kDigits, dice.Below(text.size()));
    // No digit from the starting point on, though there may be some before it.
    if (first == std::string::npos) return text + dice.Pick(kAwkwardNumbers);
    // When the digits run to the end, the search gives npos, and replace cuts the huge length to
    // what is left.
    return text.replace(first, text.find_first_not_of(kDigits, first) - first, dice.Pick(kAwkwardNumbers));
}

// WriteItems and WriteMutated call each other.
void WriteMutated(JsonWriter& out, const JsonValue& value, Dice& dice);

// How often the item that was singled out is written: dropped, repeated, or once and changed.
int CopiesOfVictim(Dice& dice) {
    return dice.OneIn(6) ? dice.OneOf({0, 2}) : 1;
}

void WriteItems(JsonWriter& out, const JsonValue& value, Dice& dice) {
    std::vector<std::pair<std::string, JsonValue>> items;
    if (value.IsObject()) items = value.AsObject();
    // Items of an array get an empty name so that one loop serves both kinds; the name is never
    // written for them.
    if (value.IsArray())
        for (const JsonValue& item : value.AsArray()) items.emplace_back("", item);

    // In an empty object or array the loop does not run, so it is written back empty.
    const size_t victim = dice.Below(items.size());
    for (size_t index = 0; index < items.size(); ++index) {
        const int copies = index == victim ? CopiesOfVictim(dice) : 1;
        for (int copy = 0; copy < copies; ++copy) {
            if (value.IsObject()) out.Key(items[index].first);
            // A repeated item is copied unchanged both times, so {"a":1} can become {"a":1,"a":1},
            // with the same key twice.
            if (index == victim && copies == 1)
                WriteMutated(out, items[index].second, dice);
            else
                out.Raw(items[index].second.ToText());
        }
    }
}

void WriteMutated(JsonWriter& out, const JsonValue& value, Dice& dice) {
    // This is rolled again at each level on the way down, so a whole branch can give way to one
    // awkward value, the root included.
    if (dice.OneIn(15)) {
        out.Raw(dice.Pick(kAwkwardValues));
    } else if (value.IsObject()) {
        WriteItems(out.BeginObject(), value, dice);
        out.EndObject();
    } else if (value.IsArray()) {
        WriteItems(out.BeginArray(), value, dice);
        out.EndArray();
    } else if (value.IsString()) {
        out.String(dice.OneIn(20) ? std::string(kLongText, '9') : MutateText(value.AsString(), dice));
    } else if (value.IsBool()) {
        out.Bool(!value.AsBool());
    } else {
        // Numbers and null end up here.
        out.Raw(dice.Pick(kAwkwardNumbers));
    }
}

}  // namespace

std::string MutateBytes(std::string bytes, Dice& dice) {
    // The count runs down to 0 inclusive, so a draw of 0 still makes one change and a draw of 3
    // makes four.
    for (int left = dice.Range(0, kMostByteChanges); left >= 0; --left) ChangeBytesOnce(bytes, dice);
    return bytes;
}

std::string MutateText(const std::string& text, Dice& dice) {
    const std::optional<JsonValue> document = JsonValue::TryParse(text);
    // A bare number or string is valid JSON too, but has no items to choose from, so it is treated
    // as plain text.
    const bool isDocument = document && (document->IsObject() || document->IsArray());
    if (dice.OneIn(isDocument ? 12 : 3)) return MutateBytes(text, dice);
    if (!isDocument) return ChangeNumber(text, dice);
    JsonWriter out;
    WriteMutated(out, *document, dice);
    return out.Text();
}

}  // namespace Tarvok
