/*
 * Builds responses directly from header tables, without a connection, and checks the status, the
 * error text and the header lookup read from them. The status travels as an ordinary table entry
 * under StatusKey, holding the whole status line.
 */
#include "sdk/net/HTTPResponse.h"

#include <gtest/gtest.h>

namespace {

using namespace Tessera::Network;

struct StatusCase {
    const char* statusLine;
    HTTPStatus expected;
};

class HTTPResponseStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(HTTPResponseStatus, ComesFromTheStatusEntry) {
    HeaderTable headers;
    headers[HTTPResponse::StatusKey] = GetParam().statusLine;
    EXPECT_EQ(HTTPResponse(headers).Status(), GetParam().expected);
}

// The number after the protocol version decides. 299 and 306 come out as OK, and so do a line
// without a number, one with letters in its place and an empty one, so OK does not prove that the
// server sent 200.
INSTANTIATE_TEST_SUITE_P(Lines, HTTPResponseStatus,
                         testing::Values(StatusCase{"HTTP/1.1 503 Service Unavailable", HTTPStatus::ServiceUnavailable},
                                         StatusCase{"HTTP/1.1 404 Not Found", HTTPStatus::NotFound},
                                         StatusCase{"HTTP/1.1 299 Custom", HTTPStatus::OK},
                                         StatusCase{"HTTP/1.1 306 Unused", HTTPStatus::OK},
                                         StatusCase{"HTTP/1.1", HTTPStatus::OK},
                                         StatusCase{"HTTP/1.1 abc Broken", HTTPStatus::OK},
                                         StatusCase{"", HTTPStatus::OK}));

// The second argument is the error text; having one does not change the status.
TEST(HTTPResponseTest, WithoutAStatusEntryIsOk) {
    HeaderTable headers;
    headers["Content-Type"] = "text/plain";
    const HTTPResponse response(headers, "message");
    EXPECT_EQ(response.Status(), HTTPStatus::OK);
    EXPECT_EQ(response.ErrorText(), "message");
    EXPECT_TRUE(response.HasErrorText());
}

// A header with an empty value counts as absent: HeaderContains is false for it and GetHeader
// returns the fallback.
TEST(HTTPResponseTest, FindsHeadersInAnyLetterCase) {
    HeaderTable headers;
    headers["x-session-key"] = "lower";
    headers["X-Auth-Count"] = "3";
    headers["X-Empty"] = "";
    const HTTPResponse response(headers);
    EXPECT_EQ(response.GetHeader("X-SESSION-KEY"), "lower");
    EXPECT_EQ(response.GetHeader("x-auth-count"), "3");
    EXPECT_TRUE(response.HeaderContains("X-SESSION-KEY"));
    EXPECT_FALSE(response.HeaderContains("X-EMPTY"));
    EXPECT_EQ(response.GetHeader("X-Empty", "fallback"), "fallback");
    EXPECT_EQ(response.GetHeader("Missing", "fallback"), "fallback");
}

}  // namespace
