/*
 * Records requests in a RequestLog and parses what ToJson answers, checking that path, headers and
 * body come back in the order of the Record calls.
 */
#include "devserver/core/RequestLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(RequestLog, KeepsTheXHeadersOfEveryRequestInArrivalOrder) {
    devserver::RequestLog log;
    log.Record("user/login", {{"x-search-id", "100000001"}, {"content-type", "application/json"}, {"X-Auth-Count", "1"}},
               "{}");
    log.Record("download/ab", {}, "");
    const auto json = nlohmann::json::parse(log.ToJson());
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["path"], "user/login");
    EXPECT_EQ(json[0]["headers"], (nlohmann::json{{"X-AUTH-COUNT", "1"}, {"X-SEARCH-ID", "100000001"}}));
    EXPECT_EQ(json[0]["body"], "{}");
    EXPECT_EQ(json[1]["path"], "download/ab");
}

TEST(RequestLog, ClearEmptiesItAndABrokenBodyStillReports) {
    devserver::RequestLog log;
    log.Record("a/b", {}, "x");
    log.Clear();
    EXPECT_EQ(log.ToJson(), "[]");
    // The bytes ff and fe never occur in UTF-8, so this body cannot enter JSON as it stands; the
    // report must still parse and keep the entry.
    log.Record("a/b", {}, std::string("\xff\xfe", 2));
    EXPECT_EQ(nlohmann::json::parse(log.ToJson()).size(), 1u);
}

}  // namespace
