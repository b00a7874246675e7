/*
 * Checks how key input travels from the engine's input service through a shared dispatcher to the
 * native Android web views. Tests script the input, step the runtime and read the forwarded key
 * codes from the fake native part's call log. A web view joins the dispatcher when it is
 * initialised and leaves it when disposed or destroyed. The dispatcher is static state with a
 * special condition after the application quits, so the fixture resets it before and after each
 * test.
 */
#include "sdk/core/WebViewAndroidInputDispatcher.h"

#include "NativeFixture.h"
#include "engine/InputServices.h"
#include "engine/ScriptedInputSource.h"
#include "sdk/core/WebView.h"
#include "sdk/core/WebViewAndroid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tessera::Web;
using engine::KeyCode;

struct WebViewAndroidInputDispatcherTest : sdk_core_test::NativeFixture {
    void SetUp() override {
        NativeFixture::SetUp();
        WebViewAndroidInputDispatcher::Reset();
        auto source = std::make_unique<engine::ScriptedInputSource>();
        // Taken before the move below, which hands the source to the input service; the raw
        // pointer is for scripting and owns nothing.
        input = source.get();
        runtime.runtime.Service<engine::InputServices>().GetInput().SetSource(std::move(source));
        // Makes each WebView created from here on use the Android back end, whatever platform the
        // tests run on.
        WebView::SetBackEndFactory([] { return std::make_unique<WebViewAndroid>(); });
    }
    void TearDown() override {
        // The native web views must go before the fake native part that made them.
        for (engine::Object* object : runtime.runtime.Roots())
            if (object->GetComponent<WebView>()) runtime.runtime.DestroyImmediate(*object);
        WebView::SetBackEndFactory(nullptr);
        WebViewAndroidInputDispatcher::Reset();
        NativeFixture::TearDown();
    }

    // The runtime owns the component; the reference is good until the object is destroyed.
    WebView& Initialized(const char* name) {
        WebView& view = runtime.Create(name).AddComponent<WebView>();
        view.Initialize();
        return view;
    }
    /// The key codes each native web view received, in the order of the call log.
    std::vector<std::string> Forwarded() const {
        std::vector<std::string> keys;
        for (const auto& call : native.CallLog())
            if (call.method == "fireKeyDownEvent") keys.push_back(call.arguments.at(0));
        return keys;
    }

    engine::ScriptedInputSource* input = nullptr;
};

struct KeyCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::vector<KeyCode> held;    // down in the frame before
    std::vector<KeyCode> pressed; // down in the frame itself
    // An empty string means that no text is typed in the frame.
    const char* typed;
    std::vector<std::string> forwarded;
};

class WebViewAndroidInputDispatcherKeys : public WebViewAndroidInputDispatcherTest,
                                          public testing::WithParamInterface<KeyCase> {};

TEST_P(WebViewAndroidInputDispatcherKeys, ForwardsTheAndroidCodeOfTheFramesKey) {
    Initialized("WebPopup");
    for (KeyCode key : GetParam().held) input->KeyDown(key);
    // Turns the held keys into keys that are still down but no longer newly pressed, which lets
    // typed text be considered.
    input->NextFrame();
    for (KeyCode key : GetParam().pressed) input->KeyDown(key);
    if (*GetParam().typed) input->TypeText(GetParam().typed);
    // Drops the calls made while initialising, so the log holds what the steps cause.
    native.ClearCallLog();
    // Two steps, yet no case expects more than one code: a key must not be forwarded again on the
    // second step.
    runtime.Step(2);
    EXPECT_EQ(Forwarded(), GetParam().forwarded);
}

// A newly pressed key takes precedence over typed text even when it has no table entry: Return
// together with "a" forwards nothing instead of falling back to the letter. Typed characters use
// the same kind of lookup, so "/" gives 76, while a capital "A" has no entry although the A key
// gives 29.
INSTANTIATE_TEST_SUITE_P(Keys, WebViewAndroidInputDispatcherKeys, testing::Values(
    KeyCase{"LetterA", {}, {KeyCode::A}, "", {"29"}},
    KeyCase{"DigitNine", {}, {KeyCode::Alpha9}, "", {"16"}},
    KeyCase{"Backspace", {}, {KeyCode::Backspace}, "", {"67"}},
    KeyCase{"LeftArrow", {}, {KeyCode::LeftArrow}, "", {"21"}},
    KeyCase{"ReturnHasNoEntry", {}, {KeyCode::Return}, "", {}},
    KeyCase{"UpArrowHasNoEntry", {}, {KeyCode::UpArrow}, "", {}},
    KeyCase{"KeyPressBeatsTypedText", {}, {KeyCode::Return}, "a", {}},
    KeyCase{"TypedSlashWhileShiftIsHeld", {KeyCode::LeftShift}, {}, "/", {"76"}},
    KeyCase{"TypedNewline", {KeyCode::LeftShift}, {}, "\n", {"66"}},
    KeyCase{"TypedTextWithoutATrackedKey", {}, {}, "+", {"81"}},
    KeyCase{"TypedLetterWithoutEntry", {KeyCode::LeftShift}, {}, "A", {}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(WebViewAndroidInputDispatcherTest, EveryWebViewGetsTheKeyInTheOrderTheyWereInitialised) {
    WebView& first = Initialized("First");
    Initialized("Second");
    auto* dispatcher = WebViewAndroidInputDispatcher::GetInstance();
    ASSERT_NE(dispatcher, nullptr);
    ASSERT_EQ(dispatcher->Handlers().size(), 2u);
    native.ClearCallLog();
    input->KeyPress(KeyCode::A);
    runtime.Step();
    EXPECT_EQ(Forwarded(), (std::vector<std::string>{"29", "29"}));
    EXPECT_EQ(native.WebViews().size(), 2u);

    // Disposing takes the view out of the handler list, so B arrives once, as 30, where A arrived
    // twice.
    first.Dispose();
    native.ClearCallLog();
    // Ends the frame of the A key; otherwise it could still count as pressed beside B.
    input->NextFrame();
    input->KeyPress(KeyCode::B);
    runtime.Step(2);
    EXPECT_EQ(Forwarded(), std::vector<std::string>{"30"});
    EXPECT_EQ(dispatcher->Handlers().size(), 1u);
}

TEST_F(WebViewAndroidInputDispatcherTest, AfterTheApplicationQuitsNothingIsRegistered) {
    Initialized("First");
    runtime.runtime.NotifyApplicationQuit();
    EXPECT_EQ(WebViewAndroidInputDispatcher::GetInstance(), nullptr);
    native.ClearCallLog();
    Initialized("Second");
    input->KeyPress(KeyCode::A);
    runtime.Step();
    // The second view still gets its native part after the quit; it just is not registered for
    // keys.
    EXPECT_EQ(native.Calls("initialize"), 1);
    EXPECT_EQ(Forwarded().size(), 1u);  // only the web view registered before the quit
}

TEST_F(WebViewAndroidInputDispatcherTest, AWebViewDestroyedAfterTheQuitGetsNoMoreKeys) {
    WebView& first = Initialized("First");
    Initialized("Second");
    runtime.runtime.NotifyApplicationQuit();
    // GetInstance() already returns null here, yet destroying the view must still unregister it,
    // or the next key would go to a destroyed view.
    runtime.runtime.DestroyImmediate(first.GetObject());
    native.ClearCallLog();
    input->KeyPress(KeyCode::A);
    runtime.Step();
    EXPECT_EQ(Forwarded(), std::vector<std::string>{"29"});
}

TEST(WebViewAndroidInputDispatcherMap, HoldsTheFortySevenKeysOfTheTable) {
    int entries = 0;
    // 0 means no entry, so counting non-zero results over 0 to 511 gives the table's size within
    // that range.
    for (int code = 0; code < 512; ++code)
        if (WebViewAndroidInputDispatcher::AndroidKeyCode(static_cast<int16_t>(code)) != 0) ++entries;
    EXPECT_EQ(entries, 47);
    // Letters follow Android's consecutive codes: 29 for A plus 25 gives 54 for Z.
    EXPECT_EQ(WebViewAndroidInputDispatcher::AndroidKeyCode('z'), 54);
    // Carriage return has no entry, whereas a typed newline is forwarded as 66.
    EXPECT_EQ(WebViewAndroidInputDispatcher::AndroidKeyCode(13), 0);
}

}  // namespace
