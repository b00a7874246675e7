#include "sdk/core/ConfigAndroid.h"

#include "NativeFixture.h"
#include "platform/NativeError.h"
#include "sdk/core/Config.h"

#include <gtest/gtest.h>

namespace {

using namespace Tessera::Web;

struct ConfigAndroidTest : sdk_core_test::NativeFixture {
    void SetUp() override {
        NativeFixture::SetUp();
        Config::Reset();
        Config::SetPlatformConfig(&ConfigAndroid::Instance());
    }
    void TearDown() override {
        Config::Reset();
        NativeFixture::TearDown();
    }
};

TEST_F(ConfigAndroidTest, EverySettingIsOneStaticNativeCall) {
    Config::SetUserAgent("/app/v:1", "/app");
    Config::SetPluginScript("js", "plugin://app/");
    Config::AddAllowingUrl("https://api.example/", {"https://help.example/"});
    Config::EnableDebugging();
    Config::EnableWkwebview();
    std::vector<std::string> methods;
    for (const auto& call : native.CallLog()) methods.push_back(call.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"setUserAgent", "setPluginScript", "addAllowingUrl", "addAllowingUrl",
                                                 "enableDebugging"}));
    EXPECT_EQ(native.LastArguments("addAllowingUrl"), std::vector<std::string>{"https://help.example/"});
}

TEST_F(ConfigAndroidTest, CookiesGoOverAsMapsWithTheExpiryInRfc1123) {
    Config::SetCookie("https://api.example/", "sid", "abc");
    EXPECT_EQ(native.LastArguments("setCookie"), (std::vector<std::string>{"https://api.example/", "name=sid,value=abc"}));
    Config::SetCookie("https://api.example/", "sid", "abc", 784111777);
    EXPECT_EQ(native.LastArguments("setCookie"),
              (std::vector<std::string>{"https://api.example/", "expires=Sun, 06 Nov 1994 08:49:37 GMT,name=sid,value=abc"}));
}

TEST_F(ConfigAndroidTest, AFailingNativeCallReachesTheCaller) {
    native.FailCalls("addAllowingUrl", "java.lang.RuntimeException");
    EXPECT_THROW(Config::AddAllowingUrl("https://api.example/"), platform::NativeError);
}

}  // namespace
