// Log lines of the storage classes: numbered placeholders, or the arguments joined after the text.

#include "sdk/storage/StorageLog.h"

#include "sdk_storage/StorageLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tessera;

struct LineCase {
    const char* format;
    std::vector<std::string> args;
    const char* line;
};

class StorageLogTest : public testing::TestWithParam<LineCase> {};

TEST_P(StorageLogTest, FormatsTheLine) {
    StorageLogCapture log;
    StorageLog::Write("Tessera.Test", StorageLogLevel::Warn, GetParam().format, GetParam().args);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].logger, "Tessera.Test");
    EXPECT_EQ(lines[0].level, StorageLogLevel::Warn);
    EXPECT_EQ(lines[0].text, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Lines, StorageLogTest,
                         testing::Values(LineCase{"[{0}]{1} at {0}", {"a", "b"}, "[a]b at a"},
                                         LineCase{"{0} then {2} and {x} stay", {"a"}, "a then {2} and {x} stay"},
                                         LineCase{"no placeholder", {"a", "b"}, "no placeholder, a, b"},
                                         LineCase{"alone", {}, "alone"}));

TEST(StorageLogTest, WritesNothingWithoutAHandler) {
    StorageLog::SetHandler(nullptr);
    StorageLog::Write("Tessera.Test", StorageLogLevel::Error, "dropped");
}

}  // namespace
