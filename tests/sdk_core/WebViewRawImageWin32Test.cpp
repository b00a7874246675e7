/*
 * Checks the port counter, the action addresses and the two JSON builders of the Win32 web image.
 * The counter is static and shared, so the fixture resets it on both sides of a test; without that
 * the expected numbers would depend on which tests ran before. The JSON cases feed one table of
 * texts through both builders and read the result back with a separate parser, so an escaping
 * mistake shows as a parse failure or a changed text.
 */
#include "sdk/core/WebViewRawImageWin32.h"

#include "NativeFixture.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Tessera::Web::WebViewRawImageWin32;

struct WebViewRawImageWin32Test : sdk_core_test::NativeFixture {
    void SetUp() override {
        NativeFixture::SetUp();
        WebViewRawImageWin32::ResetShared();
    }
    void TearDown() override {
        WebViewRawImageWin32::ResetShared();
        NativeFixture::TearDown();
    }
};

TEST_F(WebViewRawImageWin32Test, PortsAreHandedOutInTurnAndThenFromTheLowestAgain) {
    std::vector<int32_t> ports;
    // Ports 18080 to 18100 are 21 numbers, so index 20 holds the last of them and the 22nd call,
    // index 21, is the first to wrap round.
    for (int i = 0; i < 22; ++i) ports.push_back(WebViewRawImageWin32::NextPort());
    EXPECT_EQ(ports.front(), 18080);
    EXPECT_EQ(ports[20], 18100);
    EXPECT_EQ(ports[21], 18080);
}

TEST_F(WebViewRawImageWin32Test, EachImageTakesTheNextPort) {
    engine::Object& first = runtime.Create("First");
    first.AddComponent<engine::RectTransform>();
    engine::Object& second = runtime.Create("Second");
    second.AddComponent<engine::RectTransform>();
    const auto& a = first.AddComponent<WebViewRawImageWin32>();
    const auto& b = second.AddComponent<WebViewRawImageWin32>();
    EXPECT_EQ(a.Port(), 18080);
    EXPECT_EQ(b.Port(), 18081);
    EXPECT_EQ(b.GetPhantomJSActionURL("render"), "http://127.0.0.1:18081/render");
}

struct JsonCase {
    const char* name;
    std::string key;
    std::string value;
    bool roundTrips;  // broken UTF-8 comes back with replacement characters
};

class WebViewRawImageWin32Json : public WebViewRawImageWin32Test, public testing::WithParamInterface<JsonCase> {};

TEST_P(WebViewRawImageWin32Json, DictionariesAndListsAreValidJsonWhateverTheirText) {
    const std::string object = WebViewRawImageWin32::Dictionary2JsonString({{GetParam().key, GetParam().value}});
    // With exceptions off a parse error gives a discarded value, which fails the is_object check
    // and prints the offending text instead of ending the test with a throw.
    const auto parsed = nlohmann::json::parse(object, nullptr, false);
    ASSERT_TRUE(parsed.is_object()) << object;
    const std::string list = WebViewRawImageWin32::Enumerable2JsonString({GetParam().value, "b"});
    const auto items = nlohmann::json::parse(list, nullptr, false);
    ASSERT_TRUE(items.is_array()) << list;
    EXPECT_EQ(items.size(), 2u);
    if (GetParam().roundTrips) {
        EXPECT_EQ(parsed.begin().key(), GetParam().key);
        EXPECT_EQ(parsed.begin().value(), GetParam().value);
        EXPECT_EQ(items[0], GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, WebViewRawImageWin32Json, testing::Values(
    JsonCase{"Plain", "X-OS-TYPE", "2", true},
    JsonCase{"Quotes", "say \"hi\"", "\"quoted\"", true},
    JsonCase{"Backslash", "path", "C:\\temp\\", true},
    JsonCase{"ControlCharacters", "lines", "a\nb\tc", true},
    JsonCase{"Japanese", "name", "\xE3\x81\x82", true},
    JsonCase{"BrokenUtf8", "bad", "\xFF\xFE", false}),
    [](const testing::TestParamInfo<JsonCase>& info) { return std::string(info.param.name); });

TEST_F(WebViewRawImageWin32Test, CookieEntriesKeepTheirOrder) {
    // Compared as raw text because nlohmann::json sorts object keys by default, so a parsed
    // comparison would not notice a changed order.
    EXPECT_EQ(WebViewRawImageWin32::Dictionary2JsonString({{"name", "sid"}, {"value", "1"}, {"domain", "a"}, {"path", "/"}}),
              R"({"name":"sid","value":"1","domain":"a","path":"/"})");
}

}  // namespace
