#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace Tarvok {

// A test inside a bare run: services appear on first use and frames are stepped by hand.
// An error that is logged and not taken with TakeErrors fails the test.
class RunTest : public testing::Test {
protected:
    RunTest() {
        Log::SetHandler([this](LogType type, const std::string& message) {
            if (type != LogType::Log) (type == LogType::Warning ? m_warnings : m_errors).push_back(message);
        });
    }
    ~RunTest() override { EXPECT_THAT(m_errors, testing::IsEmpty()); }

    static void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) Frame::Advance();
    }
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(m_warnings, {}); }

private:
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    Tarvok::Run m_run;
};

}  // namespace Tarvok
