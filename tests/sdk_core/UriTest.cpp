/*
 * Checks how absolute URIs are split into their parts and which texts are refused. Both suites
 * call Uri::ParseAbsolute(), whose result holds either a Uri or an error.
 */
#include "sdk/core/Uri.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Tessera::Uri;

struct UriCase {
    const char* text;
    const char* scheme;
    const char* userInfo;
    const char* host;
    // -1 stands for a URI that names no port.
    int32_t port;
    const char* path;
    const char* query;
    const char* fragment;
    friend void PrintTo(const UriCase& c, std::ostream* os) { *os << c.text; }
};

class UriParts : public testing::TestWithParam<UriCase> {};

TEST_P(UriParts, AreSplitByTheGenericSyntax) {
    const UriCase& c = GetParam();
    auto uri = Uri::ParseAbsolute(c.text);
    // Must be an ASSERT: the lines below dereference the result, which holds no Uri after a failed
    // parse.
    ASSERT_TRUE(uri.Ok()) << uri.Error();
    EXPECT_EQ(uri->Scheme(), c.scheme);
    EXPECT_EQ(uri->UserInfo(), c.userInfo);
    EXPECT_EQ(uri->Host(), c.host);
    EXPECT_EQ(uri->Port(), c.port);
    EXPECT_EQ(uri->AbsolutePath(), c.path);
    EXPECT_EQ(uri->Query(), c.query);
    EXPECT_EQ(uri->Fragment(), c.fragment);
    EXPECT_EQ(uri->OriginalString(), c.text);
}

// The scheme is lowered while OriginalString() keeps its capitals. An empty path after a host
// becomes "/", but mailto has no host and keeps its path bare. Query and fragment include their
// "?" and "#", and a "?" after the "#" belongs to the fragment.
INSTANTIATE_TEST_SUITE_P(
    Uri, UriParts,
    testing::Values(UriCase{"https://user:pw@example.com:8443/a/b?x=1#f", "https", "user:pw", "example.com", 8443,
                            "/a/b", "?x=1", "#f"},
                    UriCase{"Quillhaven://callback", "quillhaven", "", "callback", -1, "/", "", ""},
                    UriCase{"mailto:someone@example.com", "mailto", "", "", -1, "someone@example.com", "", ""},
                    UriCase{"app://[::1]:80/p?q", "app", "", "[::1]", 80, "/p", "?q", ""},
                    UriCase{"app://h/p#frag?notquery", "app", "", "h", -1, "/p", "", "#frag?notquery"}));

class BadUris : public testing::TestWithParam<const char*> {};

TEST_P(BadUris, AreRejected) { EXPECT_FALSE(Uri::ParseAbsolute(GetParam()).Ok()) << GetParam(); }

// Among the causes are a scheme starting with a digit, a port above 65535 and a space in the host.
INSTANTIATE_TEST_SUITE_P(Uri, BadUris,
                         testing::Values("", "no-scheme", "/abs/path", "1app://x", "app://host:99999/",
                                         "app://host:x1/", "app://has space", "::"));

}  // namespace
