// The soak's reading of the client's log: each answer envelope goes to the call its answer names, also
// when calls overlap and their answers come in another order than the calls went out.
#include "SoakCallLog.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A log, line by line, and the answers it must yield. The maps are compared whole, so an id left
// out of the codes must have no answer at all.
struct CallLogCase {
    const char* name;
    std::vector<std::string> lines;
    std::map<std::string, int> codes;  ///< the answer's "r" taken for each request id
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const CallLogCase& param, std::ostream* out) { *out << param.name; }

class SoakCallLogTest : public testing::TestWithParam<CallLogCase> {};

TEST_P(SoakCallLogTest, TakesEachAnswerForTheCallItNames) {
    app_test::SoakCallLog log;
    for (const std::string& line : GetParam().lines) log.Take(engine::LogLevel::Info, line);
    std::map<std::string, int> codes;
    // An envelope without "r" reads as -1 and so shows up as a mismatch. The log keeps only JSON
    // objects, on which this lookup works.
    for (const auto& [id, envelope] : log.TakeAnswers()) codes[id] = envelope.value("r", -1);
    EXPECT_EQ(codes, GetParam().codes);
    EXPECT_TRUE(log.TakeAnswers().empty()) << "taken once";
}

// An answer's id line must come before its body; request and status lines match neither prefix and
// change nothing. In the other-way-round case b's id comes first, so the body with 0 goes to b and
// the one with 1 to a. In the last case the first body has no id before it and is dropped; the
// HTML fails to parse but still uses up the id a, so the valid body after it has no call either
// and the map stays empty.
INSTANTIATE_TEST_SUITE_P(
    Lines, SoakCallLogTest,
    testing::Values(
        CallLogCase{"OneCall",
                    {"[request]X-REQUEST-ID:a", "[response]X-REQUEST-ID:a", R"([response]Body:{"r":0,"d":{}})",
                     "[response]STATUS:HTTP/1.1 200 OK"},
                    {{"a", 0}}},
        CallLogCase{"OverlappingCallsAnsweredInTheOrderTheyWentOut",
                    {"[request]X-REQUEST-ID:a", "[request]X-REQUEST-ID:b", "[response]X-REQUEST-ID:a",
                     R"([response]Body:{"r":1,"d":{}})", "[response]X-REQUEST-ID:b", R"([response]Body:{"r":0,"d":{}})"},
                    {{"a", 1}, {"b", 0}}},
        CallLogCase{"OverlappingCallsAnsweredTheOtherWayRound",
                    {"[request]X-REQUEST-ID:a", "[request]X-REQUEST-ID:b", "[response]X-REQUEST-ID:b",
                     R"([response]Body:{"r":0,"d":{}})", "[response]X-REQUEST-ID:a", R"([response]Body:{"r":1,"d":{}})"},
                    {{"a", 1}, {"b", 0}}},
        CallLogCase{"ARetryAnsweredUnderItsId",
                    {"[request]X-REQUEST-ID:a", "HTTP STATUS:500 500 ", "[request]X-REQUEST-ID:a", "[response]X-REQUEST-ID:a",
                     R"([response]Body:{"r":0,"d":{}})"},
                    {{"a", 0}}},
        CallLogCase{"ABodyNoCallNamesOrNoEnvelope",
                    {"[request]X-REQUEST-ID:a", R"([response]Body:{"r":0,"d":{}})", "[response]X-REQUEST-ID:a",
                     "[response]Body:<html>", R"([response]Body:{"r":0,"d":{}})"},
                    {}}),
    [](const testing::TestParamInfo<CallLogCase>& info) { return std::string(info.param.name); });

}  // namespace
