/*
 * Checks how a request's URL becomes the name of a canned text resource, and when a request is
 * answered from that resource or passed on to the network. The fixture writes text files into a
 * temporary folder and hands the provider a resources object rooted there; a test then registers
 * rules, sends a request and reads the result and the debug log. Rules are registered through
 * StubConnectionSupport or on the provider itself, and both ways feed the same lookup. Rules and
 * resources are static state of the provider, so they are cleared on both sides of a test.
 */
#include "sdk/net/DefaultStubRequestProvider.h"

#include "engine/BuiltinResources.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/StubConnectionSupport.h"
#include "sdk_core/LogRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Tessera::Network::DefaultStubRequestProvider;
using Tessera::Network::HTTPMethod;
using Tessera::Network::HTTPRequest;
using Tessera::Network::HTTPRequestType;
using Tessera::Network::StubConnectionSupport;
using Rule = DefaultStubRequestProvider::PathRules;

struct DefaultStubRequestProviderTest : sdk_core_test::RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        DefaultStubRequestProvider::Clean();
        DefaultStubRequestProvider::UseResources(&resources);
    }
    void TearDown() override {
        DefaultStubRequestProvider::Clean();
        // The provider keeps a bare pointer to a member of this fixture, so it has to be let go
        // before the fixture is destroyed.
        DefaultStubRequestProvider::UseResources(nullptr);
        RecordedLog::TearDown();
    }
    // Takes the name as the provider uses it, without extension: "Stub/Mock/UserLogin" becomes
    // Stub/Mock/UserLogin.txt under root. The parent folders are made first because an ofstream
    // does not create them, and the temporary stream closes at the end of its statement, so the
    // text is on disk before a request looks for it.
    void Canned(const std::string& resourcePath, const std::string& text) {
        const auto file = root / (resourcePath + ".txt");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // The type defaults to Text because that is the one type the provider answers; the method is
    // Post throughout.
    static Tessera::Network::StubRequestResult Ask(const std::string& url, HTTPRequestType type = HTTPRequestType::Text) {
        return DefaultStubRequestProvider::Request(HTTPRequest(url, HTTPMethod::Post, type));
    }
    // Compares whole messages, so a change in the wording of a log line fails the tests that ask
    // for it.
    bool Logged(const std::string& line) const {
        const auto debug = recorder->Messages(Tessera::LogLevel::Debug);
        return std::find(debug.begin(), debug.end(), line) != debug.end();
    }

    // Members are initialized in this order, and each one uses the one before it. Destruction runs
    // the other way, so the folder outlives the resources that read from it.
    TempFolder folder;
    const std::filesystem::path& base = folder.Path();
    const std::filesystem::path root = base / "resources";
    engine::BuiltinResources resources{root};
};

struct PathCase {
    const char* name;
    const char* path;
    Rule rule;
    const char* resourceName;
};

class DefaultStubRequestProviderPath : public testing::TestWithParam<PathCase> {};

// Calls the name conversion alone; it needs neither a registered rule nor a file.
TEST_P(DefaultStubRequestProviderPath, TurnsTheRequestPathIntoAResourceName) {
    EXPECT_EQ(DefaultStubRequestProvider::ResourceName(GetParam().path, GetParam().rule), GetParam().resourceName);
}

// Only the first letter of a segment changes, and only a slash starts a segment:
// "data_link/getRecoveryData" gives "Data_linkGetRecoveryData", with the letter after the
// underscore left alone. Empty segments are kept while separators are kept, so "a//b" gives
// "A//B", but they vanish when the parts are joined, giving "AB".
INSTANTIATE_TEST_SUITE_P(
    Rules, DefaultStubRequestProviderPath,
    testing::Values(PathCase{"Joined", "user/login", Rule::CapitalizeAndRemoveSeparator, "UserLogin"},
                    PathCase{"Separated", "user/login", Rule::Capitalize, "User/Login"},
                    PathCase{"Untouched", "user/login", Rule::Untouched, "user/login"},
                    PathCase{"OneSegment", "title", Rule::CapitalizeAndRemoveSeparator, "Title"},
                    PathCase{"EmptySegmentJoined", "a//b", Rule::CapitalizeAndRemoveSeparator, "AB"},
                    PathCase{"EmptySegmentSeparated", "a//b", Rule::Capitalize, "A//B"},
                    PathCase{"TrailingSlash", "api/", Rule::Capitalize, "Api/"},
                    PathCase{"Empty", "", Rule::CapitalizeAndRemoveSeparator, ""},
                    PathCase{"KeepsTheRestOfASegment", "data_link/getRecoveryData", Rule::CapitalizeAndRemoveSeparator,
                             "Data_linkGetRecoveryData"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HostCase {
    const char* name;
    // An empty string still registers a rule; it just adds no folder between "Stub" and the
    // converted path.
    const char* basePath;  // nullptr: no host rule
    StubConnectionSupport::PathRules rule;
    const char* resourcePath;
};

class DefaultStubRequestProviderHost : public DefaultStubRequestProviderTest, public testing::WithParamInterface<HostCase> {};

TEST_P(DefaultStubRequestProviderHost, AnswersFromTheResourceTheHostRuleNames) {
    if (GetParam().basePath) StubConnectionSupport::RegisterRuleByHost("api.example", GetParam().basePath, GetParam().rule);
    Canned(GetParam().resourcePath, "canned");
    // The query is there to show that it has no part in the resource name.
    const auto result = Ask("https://api.example/user/login?x=1");
    // Stops here if the request passed, because Response is then null and the lines below
    // dereference it.
    ASSERT_FALSE(result.Passed);
    EXPECT_TRUE(result.IsSuccess);
    EXPECT_EQ(result.Response->Status(), Tessera::Network::HTTPStatus::OK);
    EXPECT_EQ(result.Response->Text(), "canned");
    EXPECT_TRUE(Logged(std::string("alternative load from Resources/") + GetParam().resourcePath));
}

// Without a rule the path is joined as with CapitalizeAndRemoveSeparator. "Mock" and "Mock/" lead
// to the same resource, so a slash at the end of the base path is not doubled. The value 5, cast
// to the enum, behaves like Untouched.
INSTANTIATE_TEST_SUITE_P(
    Hosts, DefaultStubRequestProviderHost,
    testing::Values(HostCase{"NoRule", nullptr, {}, "Stub/UserLogin"},
                    HostCase{"Capitalize", "", StubConnectionSupport::PathRules::Capitalize, "Stub/User/Login"},
                    HostCase{"Untouched", "", StubConnectionSupport::PathRules::Untouched, "Stub/user/login"},
                    HostCase{"BasePath", "Mock", StubConnectionSupport::PathRules::CapitalizeAndRemoveSeparator, "Stub/Mock/UserLogin"},
                    HostCase{"BasePathWithSlash", "Mock/", StubConnectionSupport::PathRules::CapitalizeAndRemoveSeparator, "Stub/Mock/UserLogin"},
                    HostCase{"UnknownRuleValue", "", static_cast<StubConnectionSupport::PathRules>(5), "Stub/user/login"}),
    [](const auto& info) { return std::string(info.param.name); });

// The log names the resource that was looked for, which shows the default naming even though
// nothing was found.
TEST_F(DefaultStubRequestProviderTest, WithoutRuleOrResourceTheRequestPassesToTheNetwork) {
    const auto result = Ask("https://api.example/user/login");
    EXPECT_TRUE(result.Passed);
    EXPECT_EQ(result.Response, nullptr);
    EXPECT_TRUE(Logged("pass thru load from Resources/Stub/UserLogin"));
}

TEST_F(DefaultStubRequestProviderTest, AUrlRuleIgnoresTheQuery) {
    StubConnectionSupport::RegisterRuleByUrl("https://api.example/user/login", "Login");
    Canned("Stub/Login", "by url");
    EXPECT_EQ(Ask("https://api.example/user/login?a=1").Response->Text(), "by url");
    EXPECT_EQ(Ask("https://api.example/user/login?a=2#f").Response->Text(), "by url");
}

// The URL rule is tried first, and a missing file does not end the lookup. No host rule is
// registered here, so the second try uses the default name, Stub/UserLogin.
TEST_F(DefaultStubRequestProviderTest, AUrlRuleWithoutItsResourceFallsBackToTheHostRule) {
    StubConnectionSupport::RegisterRuleByUrl("https://api.example/user/login", "Missing");
    Canned("Stub/UserLogin", "by host");
    EXPECT_EQ(Ask("https://api.example/user/login").Response->Text(), "by host");
}

// The second registration leaves out the path rule, which then takes its default instead of
// keeping Untouched from the first. The log line shows that default.
TEST_F(DefaultStubRequestProviderTest, ASecondHostRuleReplacesBasePathAndPathRule) {
    DefaultStubRequestProvider::RegisterRuleByHost("api.example", "One", Rule::Untouched);
    DefaultStubRequestProvider::RegisterRuleByHost("api.example", "Two");
    Canned("Stub/Two/UserLogin", "second");
    EXPECT_EQ(Ask("https://api.example/user/login").Response->Text(), "second");
    EXPECT_TRUE(Logged("registered rule. host: api.example, mappedPath: Two, pathRule: CapitalizeAndRemoveSeparator"));
}

// The resource exists, so the type alone decides that these requests pass.
TEST_F(DefaultStubRequestProviderTest, OnlyTextRequestsAreAnswered) {
    Canned("Stub/UserLogin", "canned");
    for (auto type : {HTTPRequestType::Binary, HTTPRequestType::Download, HTTPRequestType::Texture})
        EXPECT_TRUE(Ask("https://api.example/user/login", type).Passed);
}

TEST_F(DefaultStubRequestProviderTest, PathsThatWouldLeaveTheResourcesPass) {
    std::filesystem::create_directories(root);
    std::ofstream(base / "secret.txt") << "outside";
    DefaultStubRequestProvider::RegisterRuleByHost("api.example", "", Rule::Untouched);
    EXPECT_TRUE(Ask("https://api.example/../../secret").Passed);
}

// The file stays in place. Once the rule is gone the lookup asks for Stub/UserLogin instead of
// Stub/Mock/UserLogin, finds nothing and passes.
TEST_F(DefaultStubRequestProviderTest, CleanForgetsEveryRule) {
    StubConnectionSupport::RegisterRuleByHost("api.example", "Mock");
    Canned("Stub/Mock/UserLogin", "mocked");
    StubConnectionSupport::Clean();
    EXPECT_TRUE(Ask("https://api.example/user/login").Passed);
}

// Same check through the network settings: clearing them must clear the stub rules as well.
TEST_F(DefaultStubRequestProviderTest, TheSettingsCleanForgetsEveryRuleToo) {
    StubConnectionSupport::RegisterRuleByHost("api.example", "Mock");
    Canned("Stub/Mock/UserLogin", "mocked");
    Tessera::Network::Config::Clean();
    EXPECT_TRUE(Ask("https://api.example/user/login").Passed);
}

}  // namespace
