/*
 * Checks the engine's plain values one by one: JSON fields, dates, rotations, random ranges, text
 * and asset paths. The small structs nest in each other so that a round trip or a fault can be
 * followed by its path through objects and lists. Many cases sit at an edge, where input is
 * malformed, out of range or just past a limit.
 */
#include <gmock/gmock.h>

#include "engine/core/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

namespace Tarvok {
namespace {

// The names listed in TARVOK_FIELDS become the JSON keys as spelled, so renaming a member changes
// the saved form.
struct Card {
    int32_t m_Level = 1;
    std::string name;
    TARVOK_FIELDS(m_Level, name)
};

struct Deck {
    double gold = 0;
    float rate = 0.1f;
    std::vector<Card> cards;
    TARVOK_FIELDS(gold, rate, cards)
};

TEST(Fields, WritesInDeclaredOrderAndReadsBack) {
    const std::string text = ToJson(Deck{200, 0.1f, {{3, "金\"\n"}}});
    EXPECT_EQ(text, R"({"gold":200.0,"rate":0.1,"cards":[{"m_Level":3,"name":"金\"\n"}]})");
    EXPECT_EQ(ToJson(FromJson<Deck>(text)), text);
    // Unknown keys are passed over, a number too large for the field stops at its limit, and
    // missing fields keep their defaults.
    EXPECT_EQ(FromJson<Deck>(R"({"other":1,"cards":[{"m_Level":1e30},{}]})").cards[0].m_Level, INT32_MAX);
}

TEST(Fields, BadDocumentsSayWhatIsWrong) {
    // A nested fault is prefixed with the key of each field around it. The 100000 brackets must
    // meet a depth limit before recursion can exhaust the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"cards":[{"name":4}]})", "'cards': 'name': expected a text"},
        {"[1]", "expected an object"},
        {"{\"gold\":", "not valid JSON"},
        {std::string(100000, '['), "nested too deeply"}};
    for (const auto& [text, reason] : cases)
        EXPECT_THAT([&text = text] { FromJson<Deck>(text); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
}

struct Hand {
    Card best;
    std::vector<int32_t> skins;
    Deck deck;
    TARVOK_FIELDS(best, skins, deck)
};

// How a saved document is read: what is of the wrong kind keeps its value and is listed.
TEST(Fields, AValueOfTheWrongKindCostsOnlyItselfWhereMisreadsAreListed) {
    struct Case {
        const char* text;
        const char* read;
        std::vector<std::string> misread;
    };
    // A bad list element keeps its place with a default value, so [1,"two",{},3] reads as 1, 0, 0,
    // 3 and later indices do not shift. A struct or list of the wrong kind is listed once, by its
    // own path, and not once for every field inside.
    const Case cases[] = {
        {R"({"skins":[1,2],"deck":{"gold":"high","rate":true}})",
         R"({"best":{"m_Level":1,"name":""},"skins":[1,2],"deck":{"gold":0.0,"rate":0.1,"cards":[]}})",
         {"deck.gold", "deck.rate"}},
        {R"({"best":"x","skins":[1,"two",{},3]})",
         R"({"best":{"m_Level":1,"name":""},"skins":[1,0,0,3],"deck":{"gold":0.0,"rate":0.1,"cards":[]}})",
         {"best", "skins[1]", "skins[2]"}},
        {R"({"best":{"m_Level":"x","name":"a"},"deck":{"gold":3,"cards":[{"m_Level":4,"name":5},7,{"m_Level":2}]}})",
         R"({"best":{"m_Level":1,"name":"a"},"skins":[],"deck":{"gold":3.0,"rate":0.1,"cards":)"
         R"([{"m_Level":4,"name":""},{"m_Level":1,"name":""},{"m_Level":2,"name":""}]}})",
         {"best.m_Level", "deck.cards[0].name", "deck.cards[1]"}},
        {R"({"skins":{"a":1},"deck":[]})",
         R"({"best":{"m_Level":1,"name":""},"skins":[],"deck":{"gold":0.0,"rate":0.1,"cards":[]}})",
         {"skins", "deck"}},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.text);
        Hand hand;
        std::vector<std::string> misread;
        // Passing misread is what turns a fault from an exception into an entry in the list.
        Read(Source{.value = JsonValue::Parse(given.text), .misread = &misread}, hand);
        EXPECT_EQ(ToJson(hand), given.read);
        EXPECT_EQ(misread, given.misread);
    }
    std::vector<std::string> misread;
    Hand hand;
    // A root of the wrong kind leaves nothing to read, so it throws even when a list is given.
    EXPECT_THROW(Read(Source{.value = JsonValue::Parse("[1]"), .misread = &misread}, hand), std::runtime_error);
}

TEST(DateTime, ParsesFormatsAndStopsAtItsEnds) {
    EXPECT_EQ(DateTime::Parse("2020-02-29 13:04:05 067")->Format("yyyy/MM/dd hh:mm:ss fff"), "2020/02/29 01:04:05 067");
    EXPECT_EQ(DateTime::Parse("11/1/2019"), DateTime(2019, 11, 1));
    // An hour before 1970 has to round down to its own day; rounding towards zero from 1970 would
    // give January 1.
    EXPECT_EQ(DateTime(1969, 12, 31, 23).Date(), DateTime(1969, 12, 31));
    // Sums past either end stop at year 9999 or at 0001-01-01, which is also the default date.
    EXPECT_EQ(DateTime(2019, 1, 1).AddSeconds(1e300).Year(), 9999);
    EXPECT_EQ(DateTime().AddDays(-1).Format(), "0001-01-01 00:00:00");
    for (const char* text : {"", "soon", "2019-02-29", "2019-01-01 24:00", "2019--01"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(Math, EulerAnglesFollowTheGamesAxes) {
    EXPECT_NEAR((Euler({0, 90, 0}) * kForward).x, 1, 1e-5);
    EXPECT_NEAR((Euler({90, 0, 0}) * kForward).y, -1, 1e-5);
    // Angles come back from 0 to 360, so -100 returns as 260.
    EXPECT_LT(glm::distance(EulerAngles(Euler({25, -100, 40})), Vec3(25, 260, 40)), 1e-3);
}

TEST(Random, ARangeNeverGivesItsBound) {
    RandomStream stream(7);
    std::set<int> up, down;
    // The first argument can be drawn and the second cannot, in either direction: (3, 0) gives 3,
    // 2 and 1. The fixed seed makes the 200 draws repeatable.
    for (int draw = 0; draw < 200; ++draw) up.insert(stream.Range(0, 3)), down.insert(stream.Range(3, 0));
    EXPECT_EQ(up, (std::set{0, 1, 2}));
    EXPECT_EQ(down, (std::set{1, 2, 3}));
}

TEST(Strings, MalformedUtf8IsReplaced) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("a球😀")), "a球😀");
    // C0 80 is an overlong zero and E7 90 a three-byte character cut short. Each becomes one
    // replacement mark, and the z between them survives.
    EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE7\x90"), U"\uFFFDz\uFFFD");
}

TEST(Strings, AReasonSetInsideAnotherSentenceLosesItsOwnFullStop) {
    EXPECT_EQ(WithoutFullStop("'abc' is not a number."), "'abc' is not a number");
    EXPECT_EQ(WithoutFullStop("another game is already running on it"), "another game is already running on it");
    EXPECT_EQ(WithoutFullStop(""), "");
}

TEST(Assets, ANameThatLeavesTheTreeIsRefused) {
    // Qualified because inside a test body the plain name would find testing::Test::Run.
    const Tarvok::Run run;
    // GameMainX begins with the same letters as GameMain, so comparing paths as mere text would
    // let it through. Dots that stay inside the tree are allowed.
    for (const char* path :
         {"/etc/passwd", "Assets/GameMain/../../tarvok", "Assets/GameMain/a/../../GameMainX/b", "tarvok"})
        EXPECT_THROW(Assets::Locate(path), std::runtime_error) << path;
    EXPECT_NO_THROW(Assets::Locate("Assets/GameMain/a/../b.png"));
}

}  // namespace
}  // namespace Tarvok
