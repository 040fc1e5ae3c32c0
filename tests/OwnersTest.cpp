#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "support/SourceLines.h"

namespace Tarvok {
namespace {

// Fields that others read but only their owner changes, by the start of the owner's files below src/. The singletons'
// shared fields are private and read through accessors, so the compiler holds those; these are the fields of saved
// records, whose names are the keys of the documents they are saved in.
struct Owned {
    std::vector<std::string_view> fields;
    std::string_view owner;
};

const std::vector<Owned>& OwnedFields() {
    static const std::vector<Owned> owned = {
        {{"TempPiece", "GashaFailTimes"}, "game/player/SkinRetroData."},
        {{"GetGasha", "GashaTimeStamp", "AdSign"}, "game/player/FestivalEventData."},
        {{"diamondTimestamp"}, "game/player/GashaponData."},
        {{"signProgress", "signTimestamp"}, "game/player/TaskData."},
        {{"FirstShow"}, "game/player/"},
    };
    return owned;
}

// An assignment, a step, an exchange or a reference that may write, through an object: a declaration is no write.
std::regex WriteOf(std::string_view field) {
    const std::string name = "(\\.|->)" + std::string(field) + "\\b";
    return std::regex(name + "\\s*(=(?!=)|\\+=|-=|\\+\\+|--)|(\\+\\+|--)[\\w:.()>-]*" + name +
                      "|exchange\\([\\w:.()>-]*" + name + "|&\\s*\\w+\\s*=[^;]*" + name + "\\s*;");
}

TEST(Owners, ASharedFieldChangesOnlyThroughItsOwner) {
    struct Rule {
        std::string_view field, owner;
        std::regex write;
    };
    std::vector<Rule> rules;
    for (const Owned& owned : OwnedFields())
        for (std::string_view field : owned.fields) rules.push_back({field, owned.owner, WriteOf(field)});
    ForEachSourceLine([&](const std::string& name, const std::string& line) {
        for (const Rule& rule : rules) {
            if (name.starts_with(rule.owner) || line.find(rule.field) == std::string::npos) continue;
            EXPECT_FALSE(std::regex_search(line, rule.write)) << name << " changes " << rule.field << ": " << line;
        }
    });
}

TEST(Owners, TheCheckSeesEachWayOfWriting) {
    const std::regex write = WriteOf("GashaFailTimes");
    for (const char* line :
         {"skins.GashaFailTimes = 0;", "++skins->GashaFailTimes;", "x.GashaFailTimes += 1;",
          "std::exchange(skins.GashaFailTimes, s)", "auto& fails = SkinRetroData::Instance().GashaFailTimes;"})
        EXPECT_TRUE(std::regex_search(line, write)) << line;
    for (const char* line : {"if (skins.GashaFailTimes == 1)", "skins.GashaFailTimes != s", "int GashaFailTimes = 0;",
                             "const int fails = Read();"})
        EXPECT_FALSE(std::regex_search(line, write)) << line;
}

}  // namespace
}  // namespace Tarvok
