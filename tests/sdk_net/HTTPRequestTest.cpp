/*
 * Checks the values a request holds before it is sent: limits and defaults taken from the
 * settings, headers, form values, raw bodies, attributes and the query of a Get. Nothing here goes
 * over the network; requests are built, changed and read back, and a Get's preparation for sending
 * is called directly. The settings are static and some tests change them, so the fixture restores
 * the defaults before and after each test.
 */
#include "sdk/net/HTTPRequest.h"

#include "sdk/net/Config.h"
#include "sdk/net/Get.h"
#include "sdk/net/Post.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Tessera::Network;

struct HTTPRequestTest : testing::Test {
    void SetUp() override { Config::FillDefault(); }
    void TearDown() override { Config::FillDefault(); }
};

// One setter and its getter: set calls the setter and returns what the request then holds. The
// result is a double so that whole-number and fractional settings fit one table. A null configure
// becomes an empty function, which the test skips.
struct GuardCase {
    const char* name;
    std::function<void()> configure;
    std::function<double(Post&)> set;
    double expected;
};

class HTTPRequestGuardedSetters : public HTTPRequestTest, public testing::WithParamInterface<GuardCase> {};

TEST_P(HTTPRequestGuardedSetters, StoreTheClampedValue) {
    // Runs before the request is built, so the changed limit applies whether it is read on
    // construction or in the setter.
    if (GetParam().configure) GetParam().configure();
    Post request("http://127.0.0.1/api");
    EXPECT_DOUBLE_EQ(GetParam().set(request), GetParam().expected);
}

// Values above a maximum are cut to it: a timeout of 100 becomes 60 and a retry count of 5 becomes
// 3. Negative values do not all end at zero: a timeout of -1 becomes 10 and a bundle version of -3
// becomes 1, while the retry count and the progress interval become 0. Raising the maximum to 180
// lets a timeout of 180 through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Defaults, HTTPRequestGuardedSetters,
    testing::Values(
        GuardCase{"TimeoutAboveMaximum", nullptr, [](Post& r) { r.SetTimeout(100); return r.Timeout(); }, 60},
        GuardCase{"NegativeTimeout", nullptr, [](Post& r) { r.SetTimeout(-1); return r.Timeout(); }, 10},
        GuardCase{"TimeoutUnderRaisedMaximum", [] { Config::SetMaxTimeout(180); },
                  [](Post& r) { r.SetTimeout(180); return r.Timeout(); }, 180},
        GuardCase{"RetryCountAboveMaximum", nullptr, [](Post& r) { r.SetRetryCount(5); return r.RetryCount(); }, 3},
        GuardCase{"NegativeRetryCount", nullptr, [](Post& r) { r.SetRetryCount(-2); return r.RetryCount(); }, 0},
        GuardCase{"NegativeProgressInterval", nullptr,
                  [](Post& r) { r.SetProgressInterval(-1); return r.ProgressInterval(); }, 0},
        GuardCase{"NegativeBundleVersion", nullptr, [](Post& r) { r.SetBundleVersion(-3); return r.BundleVersion(); }, 1}),
    [](const testing::TestParamInfo<GuardCase>& info) { return info.param.name; });

TEST_F(HTTPRequestTest, StartsWithTheConfiguredDefaults) {
    Config::SetTimeout(20);
    Config::SetRetryCount(2);
    Post request("http://127.0.0.1/api");
    EXPECT_FLOAT_EQ(request.Timeout(), 20);
    EXPECT_EQ(request.RetryCount(), 2);
    EXPECT_FLOAT_EQ(request.ProgressInterval(), 0);
    EXPECT_EQ(request.Method(), HTTPMethod::Post);
    EXPECT_EQ(request.Type(), HTTPRequestType::Text);
}

// The constructor throws, so no request with an unusable address comes into being. A path alone is
// refused too, as it names no host.
TEST_F(HTTPRequestTest, RefusesAUrlThatIsNotAbsolute) {
    EXPECT_THROW(Post("not a url"), UriFormatException);
    EXPECT_THROW(Get("/relative/path"), UriFormatException);
}

TEST_F(HTTPRequestTest, TrimsHeadersAndKeepsOneValuePerNameInAnyLetterCase) {
    Post request("http://127.0.0.1/api");
    request.SetHeader("  X-Signature \t", "  abc ");
    EXPECT_EQ(request.GetHeader("X-Signature"), "abc");
    EXPECT_EQ(request.GetHeader(" x-signature "), "abc");
    request.SetHeader("x-signature", "def");
    EXPECT_EQ(request.GetAllHeaders().size(), 1u);
    EXPECT_EQ(request.GetHeader("X-SIGNATURE"), "def");
    // SetHeader and GetHeader trim the name, but RemoveHeader takes it as given: with the spaces
    // it matches nothing and the header stays. Letter case is still ignored, so the next removal
    // succeeds.
    request.RemoveHeader(" x-signature ");
    EXPECT_FALSE(request.HeaderIsEmpty());
    request.RemoveHeader("X-Signature");
    EXPECT_TRUE(request.HeaderIsEmpty());
    EXPECT_EQ(request.GetHeader("Missing"), "");
}

// The third argument holds further values for the same name, and a later AddBody appends to them.
// GetBody gives the first value, or an empty string for an unknown name.
TEST_F(HTTPRequestTest, KeepsEveryFormValueOfANameInOrder) {
    Post request("http://127.0.0.1/api");
    request.AddBody("n", "1", {"2"});
    request.AddBody("n", "3");
    EXPECT_EQ(request.GetBodies("n"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(request.GetBody("n"), "1");
    EXPECT_EQ(request.GetBody("absent"), "");
    EXPECT_TRUE(request.GetBodies("absent").empty());
}

TEST_F(HTTPRequestTest, StoresTextRawBodiesAsUtf8) {
    Post request("http://127.0.0.1/api");
    request.SetRawBody("{\"a\":\"\xE3\x81\x82\"}");
    ASSERT_TRUE(request.GetRawBody().has_value());
    // The size counts bytes, not characters: 6 before the letter, 3 for the letter itself and 2
    // after it make 11.
    EXPECT_EQ(request.GetRawBody()->size(), 11u);
}

TEST_F(HTTPRequestTest, KeepsAttributesByKey) {
    Post request("http://127.0.0.1/api");
    request.SetAttribute<int>("tries", 2);
    EXPECT_TRUE(request.ContainsAttribute("tries"));
    EXPECT_EQ(request.GetAttribute<int>("tries"), 2);
    EXPECT_EQ(request.GetAttribute<int>("missing", 7), 7);
    request.RemoveAllAttributes();
    EXPECT_FALSE(request.ContainsAttribute("tries"));
}

// Makes OnBeforeSend callable from a test, so that the final address can be read without sending.
struct ExposedGet : Get {
    using Get::Get;
    using Get::OnBeforeSend;
};

TEST_F(HTTPRequestTest, GetMovesTheQueryIntoItsParameters) {
    ExposedGet request("http://127.0.0.1/files?a=1&b=2&a=3");
    EXPECT_EQ(request.GetParams("a"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(request.GetParam("b"), "2");
    EXPECT_EQ(request.Uri(), "http://127.0.0.1/files");
    request.OnBeforeSend();
    // The query is rebuilt from the parameters grouped by name, so the second "a" moves ahead of
    // "b".
    EXPECT_EQ(request.Uri(), "http://127.0.0.1/files?a=1&a=3&b=2");
}

// A request may be prepared more than once, for instance when it is sent again. The second call
// must replace the query and not append to it; the space in the new value is written as %20.
TEST_F(HTTPRequestTest, GetSentAgainCarriesItsQueryOnce) {
    ExposedGet request("http://127.0.0.1/files?a=1");
    request.OnBeforeSend();
    request.AddParam("c", "x y");
    request.OnBeforeSend();
    EXPECT_EQ(request.Uri(), "http://127.0.0.1/files?a=1&c=x%20y");
}

// With no parameters, not even a lone question mark is added.
TEST_F(HTTPRequestTest, GetWithoutParametersKeepsItsUri) {
    ExposedGet request("http://127.0.0.1/files/a.bin", HTTPRequestType::Download);
    request.OnBeforeSend();
    EXPECT_EQ(request.Uri(), "http://127.0.0.1/files/a.bin");
    EXPECT_EQ(request.Type(), HTTPRequestType::Download);
}

}  // namespace
