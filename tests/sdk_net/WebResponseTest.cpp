/*
 * Feeds header lines to a WebResponse and checks what it keeps of an answer's head and which lines
 * it refuses.
 */
#include "sdk/net/WebResponse.h"

#include <gtest/gtest.h>

namespace {

using Tessera::Network::WebResponse;

TEST(WebResponseTest, ReadsAHeadLineByLine) {
    WebResponse head;
    for (const char* line : {"HTTP/1.1 100 Continue\r\n", "\r\n", "HTTP/1.1 200 OK\r\n", "x-signature: abc\r\n",
                             "Set-Cookie: a=1\r\n", "Set-Cookie: b=2\r\n", "Content-Length:  12 \r\n", "\r\n"})
        ASSERT_TRUE(head.AddHeaderLine(line)) << line;
    EXPECT_TRUE(head.Complete());
    // The status line after the interim 100 answer starts a new head, which replaces the first.
    EXPECT_EQ(head.StatusLine(), "HTTP/1.1 200 OK");
    EXPECT_EQ(head.Header("X-SIGNATURE"), "abc");
    // Names are stored in lower case here and the last cookie wins, while Headers keeps both and
    // so counts four.
    EXPECT_EQ(head.LastValues().at("set-cookie"), "b=2");
    EXPECT_EQ(head.ContentLength(), 12);
    EXPECT_EQ(head.Headers().size(), 4u);
}

TEST(WebResponseTest, RefusesMalformedLines) {
    WebResponse head;
    EXPECT_FALSE(head.AddHeaderLine("Name: before any status line"));
    EXPECT_FALSE(head.AddHeaderLine("HTTP/1.1 2x0 Broken"));
    ASSERT_TRUE(head.AddHeaderLine("HTTP/1.1 404 Not Found"));
    EXPECT_FALSE(head.AddHeaderLine("no colon here"));
    EXPECT_FALSE(head.AddHeaderLine("bad name: x"));
    EXPECT_EQ(head.StatusCode(), 404);
    // Without a length header the value is -1, which differs from a declared length of 0.
    EXPECT_EQ(head.ContentLength(), -1);
}

}  // namespace
