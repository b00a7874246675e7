/*
 * Tests how a URL that opens the application reaches the registered receivers. Init creates one
 * persistent object with a component for each receiver type, and a native message with the URL
 * text is parsed and handed to those components at the next frame. Text that isn't an absolute URI
 * is dropped with a warning. The last URL can also be asked for directly, which has separate
 * results for no URL and for a bad one.
 */
#include "sdk/core/PlatformMessageSetting.h"

#include "NativeFixture.h"
#include "sdk/core/PlatformMessageReceiverBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tessera::PlatformMessage::PlatformMessageSetting;

// Init takes receiver types, not objects, so a test can't pass them a log of its own; they write
// here, and SetUp clears it.
std::vector<std::string> heard;

// The number makes distinct component types from one body and marks each line with the receiver
// that wrote it.
template <int N>
class Receiver final : public Tessera::PlatformMessage::PlatformMessageReceiverBase {
protected:
    void OnUrlSchemeReceived(const Tessera::Uri& uri) override {
        heard.push_back(std::to_string(N) + " " + uri.Scheme() + " " + uri.Host() + " " + uri.AbsolutePath() + " " +
                        uri.Query() + " " + uri.Fragment());
    }
};

struct PlatformMessageSettingTest : sdk_core_test::NativeFixture {
    void SetUp() override {
        NativeFixture::SetUp();
        heard.clear();
    }
    void OpenWith(const std::string& url) {
        // The native side finds its target by object and method name. The URL arrives on another
        // thread, and the step that follows delivers it.
        native.SendFromNativeThread("PlatformMessageReceiver", "OnLaunchWithUrlScheme", url);
        runtime.Step();
    }
};

TEST_F(PlatformMessageSettingTest, AUrlReachesEveryReceiverParsed) {
    PlatformMessageSetting::Init<Receiver<1>, Receiver<2>>();
    ASSERT_TRUE(PlatformMessageSetting::Initialized());
    EXPECT_TRUE(PlatformMessageSetting::Receiver()->Persistent());
    OpenWith("quillhaven://signin/done?code=a1&state=x#top");
    // The query keeps its question mark and the fragment its hash sign, and receivers are called
    // in the order given to Init.
    EXPECT_EQ(heard, (std::vector<std::string>{"1 quillhaven signin /done ?code=a1&state=x #top",
                                               "2 quillhaven signin /done ?code=a1&state=x #top"}));
    // Receiving a URL must not send it back out to be opened.
    EXPECT_EQ(native.Calls("OpenUrl"), 0);
}

TEST_F(PlatformMessageSettingTest, ASecondInitAddsNothing) {
    PlatformMessageSetting::Init<Receiver<1>>();
    engine::Object* receiver = PlatformMessageSetting::Receiver();
    // Ignored as a whole, even though it names another type: the object stays the same and still
    // has its single component.
    PlatformMessageSetting::Init<Receiver<2>>();
    EXPECT_EQ(PlatformMessageSetting::Receiver(), receiver);
    EXPECT_EQ(receiver->Components().size(), 1u);
    OpenWith("app://x");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(PlatformMessageSettingTest, WithoutReceiversAUrlReachesNobody) {
    PlatformMessageSetting::Init<>();
    OpenWith("app://x");
    EXPECT_TRUE(heard.empty());
}

TEST_F(PlatformMessageSettingTest, ATextThatIsNoAbsoluteUriIsDropped) {
    PlatformMessageSetting::Init<Receiver<1>>();
    OpenWith("not a url");
    OpenWith("relative/path");
    EXPECT_TRUE(heard.empty());
    // One warning for each of the two rejected texts, as "relative/path" is a path without a
    // scheme.
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Warn).size(), 2u);
}

TEST_F(PlatformMessageSettingTest, ADestroyedReceiverIsMadeAgain) {
    PlatformMessageSetting::Init<Receiver<1>>();
    runtime.runtime.DestroyImmediate(*PlatformMessageSetting::Receiver());
    EXPECT_FALSE(PlatformMessageSetting::Initialized());
    PlatformMessageSetting::Init<Receiver<2>>();
    OpenWith("app://x");
    ASSERT_EQ(heard.size(), 1u);
    // The line comes from Receiver<2>: once the object is destroyed, Init works afresh with the
    // new types and nothing of the old list remains.
    EXPECT_EQ(heard[0].front(), '2');
}

TEST_F(PlatformMessageSettingTest, LastOpenUrlIsAbsentForAnEmptyAnswer) {
    auto none = PlatformMessageSetting::LastOpenUrl();
    ASSERT_TRUE(none.Ok());
    // An empty answer is a success without a value, so callers must check both Ok() and
    // has_value() before using the URL.
    EXPECT_FALSE(none->has_value());
    native.answers.lastOpenUrl = "app://open/page";
    auto last = PlatformMessageSetting::LastOpenUrl();
    ASSERT_TRUE(last.Ok() && last->has_value());
    EXPECT_EQ((*last)->Host(), "open");
    native.answers.lastOpenUrl = "::";
    // Text that can't be parsed is a failed result, not an absent URL and not an exception.
    EXPECT_FALSE(PlatformMessageSetting::LastOpenUrl().Ok());
}

}  // namespace
