#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace Tarvok {
namespace {

// ctest lists a parameterised case under the name that its suite's generator gives it, and `ctest -R` and
// `--rerun-failed` find it by that name: a bare index says nothing of the case, and changes when a case is added.
TEST(TestNames, EveryParameterisedCaseHasAReadableNameOfItsOwn) {
    const std::regex readable("[A-Za-z][A-Za-z0-9_]*");
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < unit.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *unit.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
            if (!test.value_param()) continue;
            const std::string name = test.name();
            const std::string caseName = name.substr(name.rfind('/') + 1);
            EXPECT_TRUE(std::regex_match(caseName, readable)) << suite.name() << '.' << name;
        }
    }
}

}  // namespace
}  // namespace Tarvok
