/*
 * Checks that copied text reaches the native clipboard through the installed bridge, with a fake
 * native part that records calls and their arguments.
 */
#include "ui/ClipBoard.h"

#include "engine/MessageRouter.h"
#include "platform/FakeNative.h"
#include "sdk/core/NativeBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ClipBoardTest : public testing::Test {
protected:
    void SetUp() override { Tessera::NativeBridge::Install(&native); }
    // The bridge is global and holds a pointer to this fixture's fake, so it must be cleared
    // before the fake is destroyed.
    void TearDown() override { Tessera::NativeBridge::Install(nullptr); }

    // Declared before native, which is constructed from it.
    engine::MessageRouter router;
    platform::FakeNative native{router};
};

TEST_F(ClipBoardTest, AnEmptyTextGivesAnEmptyClip) {
    native.SetClipboardText("before");
    ClipBoard::SetText("");
    EXPECT_EQ(native.Clipboard(), "");
    // An empty text is still handed on as an argument; skipping the call would leave "before" in
    // place.
    EXPECT_EQ(native.LastArguments("SetClipboardText"), (std::vector<std::string>{""}));
}

TEST_F(ClipBoardTest, TwoCopiesInARowLeaveTheSecond) {
    ClipBoard::SetText("ABC123");
    ClipBoard::SetText("検索ID 987654");
    EXPECT_EQ(native.Clipboard(), "検索ID 987654");
    EXPECT_EQ(native.Calls("SetClipboardText"), 2);
}

TEST_F(ClipBoardTest, AFailingOrMissingNativePartLeavesTheClipboardAndThrowsNothing) {
    native.SetClipboardText("kept");
    native.FailCalls("SetClipboardText", "clipboard service gone", 1);
    EXPECT_NO_THROW(ClipBoard::SetText("lost"));
    EXPECT_EQ(native.Clipboard(), "kept");
    // From here on no native part is installed at all, the second way a copy can fail.
    Tessera::NativeBridge::Install(nullptr);
    EXPECT_NO_THROW(ClipBoard::SetText("nowhere"));
}

}  // namespace
