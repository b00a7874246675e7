/*
 * Pins the Logger contract: which names share a logger, how arguments become message text, which
 * levels a mask lets through, and how handlers are added, removed and called, also under
 * concurrent use. The tests log through named loggers and mostly read the result from the
 * recorder, which the fixture base leaves as the sole handler with every level passing. Logger
 * state is static, so tests that change the mask or the handlers rely on the base to reset it.
 */
#include "sdk/core/Logger.h"

#include "LogRecorder.h"
#include "sdk/core/FormatException.h"
#include "sdk/storage/StorageLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using Tessera::FormatArg;
using Tessera::ILogger;
using Tessera::Logger;
using Tessera::LogLevel;

struct LoggerTest : sdk_core_test::RecordedLog {};

// The returned handles themselves are compared, so a repeated name must yield the same logger
// object, not just one that behaves alike.
TEST_F(LoggerTest, AbsentEmptyAndDefaultNamesShareOneLogger) {
    const auto byDefault = Logger::Get("Default");
    EXPECT_EQ(Logger::Get(), byDefault);
    EXPECT_EQ(Logger::Get(""), byDefault);
    EXPECT_EQ(Logger::Get("Tessera.X"), Logger::Get("Tessera.X"));
    EXPECT_NE(Logger::Get("Tessera.X"), byDefault);
}

TEST_F(LoggerTest, TypeLoggersAreNamedByTheDottedFullName) {
    Logger::Get<Tessera::Logger>()->Info("hello");
    ASSERT_EQ(recorder->Count(), 1u);
    EXPECT_EQ(recorder->Reports()[0].CallerName(), "Tessera.Logger");
}

// The log function makes one call on the logger it is given, so each row can choose its own
// argument types. The name becomes part of the test name and so must be unique and hold only
// letters, digits or underscores.
struct TextCase {
    const char* name;
    std::function<void(ILogger&)> log;
    const char* expected;
};

class LoggerText : public sdk_core_test::RecordedLog, public testing::WithParamInterface<TextCase> {};

TEST_P(LoggerText, DeliversTheMessageText) {
    GetParam().log(*Logger::Get("Text"));
    EXPECT_EQ(recorder->Messages(LogLevel::Info), std::vector<std::string>{GetParam().expected});
}

// Text acts as a format only if it contains the exact item {0}; otherwise the arguments are joined
// with ", ". So "a{0}b" with 1 gives "a1b", while "{0:D3}" and "n={1}" stay as written, followed
// by the value. In the specifier row D3 turns 7 into 007, width -5 pads it on the right and width
// 4 pads x on the left. A trailing {} adds nothing, but nullptr adds "(Null object)".
INSTANTIATE_TEST_SUITE_P(
    Rules, LoggerText,
    testing::Values(
        TextCase{"AbsentText", [](ILogger& l) { l.Info(std::nullopt); }, "(Null string)"},
        TextCase{"EmptyText", [](ILogger& l) { l.Info(""); }, "(Empty string)"},
        TextCase{"PlainText", [](ILogger& l) { l.Info("plain"); }, "plain"},
        TextCase{"AbsentObject", [](ILogger& l) { l.Info(FormatArg(), {}); }, "(Null object)"},
        TextCase{"TwoAbsentObjects", [](ILogger& l) { l.Info(FormatArg(), nullptr); }, "(Null object), (Null object)"},
        TextCase{"Composite", [](ILogger& l) { l.Info("a{0}b", 1); }, "a1b"},
        TextCase{"CompositeWithSpecifiers", [](ILogger& l) { l.Info("n{0}:[{0,-5:D3}|{1,4}]", 7, "x"); }, "n7:[007  |   x]"},
        TextCase{"OnlyAPlainZeroItemMakesAFormat", [](ILogger& l) { l.Info("{0:D3}", 7); }, "{0:D3}, 7"},
        TextCase{"TextWithoutPlaceholderJoins", [](ILogger& l) { l.Info("ab", 1, 2); }, "ab, 1, 2"},
        TextCase{"PlaceholderOtherThanZeroJoins", [](ILogger& l) { l.Info("n={1}", 1); }, "n={1}, 1"},
        TextCase{"NumberFirstJoins", [](ILogger& l) { l.Info(5, "x"); }, "5, x"},
        TextCase{"EmptyTextInJoin", [](ILogger& l) { l.Info("a", ""); }, "a, (Empty string)"},
        TextCase{"ObjectWithoutMore", [](ILogger& l) { l.Info(FormatArg(3.5), {}); }, "3.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// The passing list follows the order in which the test logs, from Debug up to Fatal.
struct MaskCase {
    LogLevel mask;
    std::vector<std::string> passing;
};

class LoggerMask : public sdk_core_test::RecordedLog, public testing::WithParamInterface<MaskCase> {};

TEST_P(LoggerMask, PassesExactlyTheLevelsWhoseBitIsSet) {
    Logger::SetLogLevel(GetParam().mask);
    const auto logger = Logger::Get("Mask");
    logger->Debug("Debug");
    logger->Info("Info");
    logger->Warn("Warn");
    logger->Error("Error");
    logger->Fatal("Fatal");
    std::vector<std::string> passed;
    for (const auto& report : recorder->Reports()) passed.push_back(report.Message());
    EXPECT_EQ(passed, GetParam().passing);
}

// The mask is a set of bits, not a threshold: Error alone does not let Fatal through. The raw
// value 6 is the Error and Fatal bits together.
INSTANTIATE_TEST_SUITE_P(
    Bits, LoggerMask,
    testing::Values(MaskCase{LogLevel::Error, {"Error"}}, MaskCase{static_cast<LogLevel>(6), {"Error", "Fatal"}},
                    MaskCase{LogLevel::Fatal, {"Fatal"}}, MaskCase{LogLevel::Warn | LogLevel::Debug, {"Debug", "Warn"}},
                    MaskCase{LogLevel::All, {"Debug", "Info", "Warn", "Error", "Fatal"}},
                    MaskCase{LogLevel::Off, {}}));

// With no handler and the mask off the message has no receiver, yet the format is still processed,
// so filtering cannot hide a bad one. The {0} makes the text a format, and the lone brace after it
// is the malformed part.
TEST_F(LoggerTest, AMalformedFormatThrowsEvenWhenTheMessageIsFilteredOut) {
    Logger::RemoveAllHandlers();
    Logger::SetLogLevel(LogLevel::Off);
    EXPECT_THROW(Logger::Get("Bad")->Error("{0} {", 1), Tessera::FormatException);
}

TEST_F(LoggerTest, ReportsCarryLevelCallerAndALineInTheReportShape) {
    Logger::Get("Caller")->Warn("careful");
    const auto reports = recorder->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetLogLevel(), LogLevel::Warn);
    const std::string line = reports[0].ToString();
    EXPECT_EQ(line.substr(0, 1), "[");
    EXPECT_NE(line.find("][Warn][Caller]careful"), std::string::npos) << line;
    // The opening bracket and the 19 characters of date and time fill indexes 0 to 19.
    EXPECT_EQ(line.find("]["), 20u) << line;  // "[MM/dd/yyyy HH:mm:ss]"
}

TEST_F(LoggerTest, ASetMaskSurvivesTheBootstrapStep) {
    // Undoes the fixture's setup, so that BootStrap runs with a mask already chosen and must not
    // replace it with a default.
    Logger::Reset();
    Logger::SetLogLevel(LogLevel::Error);
    Logger::BootStrap();
    EXPECT_EQ(Logger::GetLogLevel(), LogLevel::Error);
}

TEST_F(LoggerTest, AHandlerRegisteredTwiceReceivesEachReportOnce) {
    // The fixture has already added this recorder, so this is its second registration.
    Logger::AddHandler(recorder);
    EXPECT_TRUE(Logger::ContainsHandler(recorder));
    Logger::Get("Twice")->Info("once");
    EXPECT_EQ(recorder->Count(), 1u);
    // One removal is enough after two additions: registrations are not counted.
    Logger::RemoveHandler(recorder);
    EXPECT_FALSE(Logger::ContainsHandler(recorder));
    Logger::Get("Twice")->Info("never");
    EXPECT_EQ(recorder->Count(), 1u);
}

TEST_F(LoggerTest, StorageLinesReachTheNamedLoggers) {
    // Storage code logs without touching a Logger; the name given here must come out as the
    // caller, with the arguments already filled into the text.
    Tessera::StorageLog::Write("Tessera.Storage", Tessera::StorageLogLevel::Warn, "{0} left", {"3"});
    const auto reports = recorder->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].CallerName(), "Tessera.Storage");
    EXPECT_EQ(reports[0].Message(), "3 left");
}

// A ninth thread keeps adding and removing another handler and setting the mask while eight
// threads log. It sets the mask to All each time, the value the fixture chose, so no line may be
// filtered, and the recorder must end with 8 * 200 = 1600 reports.
TEST_F(LoggerTest, EightThreadsLogWhileHandlersAndTheMaskChange) {
    constexpr int Threads = 8, Lines = 200;
    std::atomic<bool> stop{false};
    auto other = std::make_shared<sdk_core_test::LogRecorder>();
    std::thread changer([&] {
        while (!stop.load()) {
            Logger::AddHandler(other);
            Logger::SetLogLevel(LogLevel::All);
            Logger::RemoveHandler(other);
            Logger::Get("Changer");
        }
    });
    std::vector<std::thread> loggers;
    for (int t = 0; t < Threads; ++t) {
        loggers.emplace_back([t] {
            // The remainder makes eight threads share three names, so Get is raced for equal names
            // as well as different ones.
            const auto logger = Logger::Get("Thread" + std::to_string(t % 3));
            for (int i = 0; i < Lines; ++i) logger->Info("line {0} of {1}", i, t);
        });
    }
    for (auto& thread : loggers) thread.join();
    // Stopped only after the logging threads have joined, so the changes overlap their work to the
    // end.
    stop.store(true);
    changer.join();
    EXPECT_EQ(recorder->Count(), static_cast<std::size_t>(Threads * Lines));
}

}  // namespace
