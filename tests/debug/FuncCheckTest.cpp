// The tag self-test: exactly four lines, in order, with the answers of the matching rules.
#include "debug/FuncCheck.h"

#include "DebugLogLines.h"

#include "engine/Object.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FuncCheck, LogsTheFourAnswersInOrderWhenItStarts) {
    testing_support::TestRuntime test;
    debug_testing::DebugLogLines log{test.runtime};
    test.Create("FuncCheck").AddComponent<FuncCheck>();
    test.Step(3);
    std::vector<std::string> texts;
    for (const auto& line : log.lines) texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"tagA:True", "tagB:False", "e2:True", "e3:False"}));
}

}  // namespace
