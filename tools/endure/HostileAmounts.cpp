/*
 * Walks a parsed reply from top to bottom and copies it into a JsonWriter, swapping about half of
 * the amounts it meets for hostile ones. Objects and arrays are entered recursively, and each
 * member of an object is judged by its name and its type before the dice decide. The rewritten
 * text is handed out only if something was swapped; otherwise the caller gets its own body back,
 * spelled exactly as it came.
 */
#include "endure/HostileAmounts.h"

#include <algorithm>
#include <string_view>

#include "endure/Dice.h"
#include "engine/core/Json.h"

namespace Tarvok {
namespace {

// clang-format off
// The members of the replies and the downloaded stores that hold an amount as a number.
constexpr std::string_view kAmountMembers[] = {
    "reward", "value", "m_gold", "m_totalGold", "m_diamond", "m_level", "m_experience", "mResurgenceCount",
    "m_buyGoldPrice", "m_buyDiamondPrice", "m_buyGoldCount", "m_buyDiamondCount", "m_adCount", "m_Level", "count",
    "signProgress", "timestamp", "diamondTimestamp", "signTimestamp", "achieveTimestamp"};
constexpr const char* kHostileNumbers[] = {
    "-2000000000", "-2147483648", "-1", "-0.5", "0.5", "2147483647", "4294967296", "9223372036854775807",
    "-9223372036854775808", "1e300", "1e308", "-1e308", R"("nan")", R"("inf")", R"("1e999")", R"("100")", "null"};
constexpr const char* kHostileTexts[] = {
    R"("-2000000000")", R"("-1")", R"("nan")", R"("inf")", R"("-inf")", R"("1e38")", R"("1e999")", R"("1e308")",
    R"("0x10")", R"("")"};
// clang-format on
// Named values hold their numbers as text.
constexpr std::string_view kNamedValueMember = "m_value";

class Rewriter {
public:
    explicit Rewriter(Dice& dice) : m_dice(dice) {}

    void Write(const JsonValue& value) {
        if (value.IsObject()) {
            m_out.BeginObject();
            for (const auto& [name, member] : value.AsObject()) WriteMember(name, member);
            m_out.EndObject();
        } else if (value.IsArray()) {
            m_out.BeginArray();
            // An item of an array has no name to be judged by, so a bare number here is copied,
            // while amounts inside an item that is an object can still change.
            for (const JsonValue& item : value.AsArray()) Write(item);
            m_out.EndArray();
        } else {
            m_out.Raw(value.ToText());
        }
    }

    bool HasChanged() const { return m_hasChanged; }
    const std::string& Text() const { return m_out.Text(); }

private:
    void WriteMember(const std::string& name, const JsonValue& member) {
        m_out.Key(name);
        // The type counts as well as the name: a "value" that holds an object is no amount, and
        // Write goes down into it.
        const bool isAmount = member.IsNumber() && std::ranges::count(kAmountMembers, name) > 0;
        const bool isNamedValue = member.IsString() && name == kNamedValueMember;
        // The dice are rolled only for a member that qualifies, so the others use up no draws.
        if ((!isAmount && !isNamedValue) || !m_dice.OneIn(2)) return Write(member);
        // The picks are complete JSON literals with their own quotes, hence Raw. A named value
        // stays a string, while an amount may turn into a string or null.
        m_out.Raw(isAmount ? m_dice.Pick(kHostileNumbers) : m_dice.Pick(kHostileTexts));
        m_hasChanged = true;
    }

    Dice& m_dice;
    JsonWriter m_out;
    bool m_hasChanged = false;
};

}  // namespace

std::string WithHostileAmounts(const std::string& body, Dice& dice) {
    const std::optional<JsonValue> document = JsonValue::TryParse(body);
    if (!document) return body;
    Rewriter rewriter(dice);
    rewriter.Write(*document);
    return rewriter.HasChanged() ? rewriter.Text() : body;
}

}  // namespace Tarvok
