#include "shell/CommonRequestPopups.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "shell/CommonPopup.h"
#include "RecordingResultScreens.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class CommonRequestPopupsTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        SetRequestPopups(&popups);
    }
    void TearDown() override { SetRequestPopups(nullptr); }

    void Shown() { test.Step(SectionFrames + 2); }
    void Gone() { test.Step(SectionFrames + 3); }
    /// The one common popup under the root.
    static CommonPopup* Only(engine::Object& root) {
        CommonPopup* found = nullptr;
        for (engine::Object* child : root.Children())
            if (auto* popup = child->GetComponent<CommonPopup>()) {
                EXPECT_EQ(found, nullptr) << "more than one popup";
                found = popup;
            }
        return found;
    }
    static void Tap(CommonPopup& popup, const char* button) {
        popup.ActiveNode()->Find(button)->GetComponent<engine::Button>()->OnClick().Raise();
    }

    CommonRequestPopups popups;
    shell_testing::RecordingResultScreens screens;
    Names steps;
};

TEST_F(CommonRequestPopupsTest, AnErrorMessageFillsThePlaceholdersOfItsFirstTextOnTheErrorRoot) {
    MessagePopup message{PopupWindow::Middle, "SystemErrorOk", true, [](const std::string& text) {
                             std::string filled = text;
                             filled.replace(filled.find(CommonPopup::ErrorCodePlaceholder), 12, "503");
                             filled.replace(filled.find(CommonPopup::ErrorMessagePlaceholder), 15, "停止中");
                             return filled;
                         }};
    GetRequestPopups().OpenMessage(message, [](OpenedPopup&) {});
    EXPECT_EQ(Only(PopupRoot()), nullptr);
    CommonPopup* popup = Only(ErrorPopupRoot());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->MiddleNode(), CommonPopupMiddleNode::SystemErrorOk);
    const std::string shown = popup->ActiveNode()->GetComponentInChildren<engine::Text>(true)->GetText();
    EXPECT_NE(shown.find("503"), std::string::npos);
    EXPECT_NE(shown.find("停止中"), std::string::npos);
    EXPECT_EQ(shown.find('<'), std::string::npos);
}

TEST_F(CommonRequestPopupsTest, TheOkActionClosesThePopupAndItsFollowUpRunsOnceItHasGone) {
    GetRequestPopups().OpenMessage({PopupWindow::Small, "ExchangeOutPeriod", false, {}}, [this](OpenedPopup& opened) {
        steps.push_back("ok");
        opened.Close([this] { steps.push_back("gone"); });
    });
    CommonPopup* popup = Only(PopupRoot());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SmallNode(), CommonPopupSmallNode::ExchangeOutPeriod);
    Shown();
    Tap(*popup, CommonPopup::OkButtonName);
    EXPECT_EQ(steps, (Names{"ok"}));
    Gone();
    EXPECT_EQ(steps, (Names{"ok", "gone"}));
    EXPECT_EQ(Only(PopupRoot()), nullptr);
}

TEST_F(CommonRequestPopupsTest, AnUnknownNodeOpensNothing) {
    GetRequestPopups().OpenMessage({PopupWindow::Small, "StorageShortage", false, {}}, [](OpenedPopup&) {});
    GetRequestPopups().OpenMessage({PopupWindow::Middle, "NoSuchNode", false, {}}, [](OpenedPopup&) {});
    test.Step();
    EXPECT_TRUE(PopupRoot().Children().empty());
}

TEST_F(CommonRequestPopupsTest, TheRetryPopupOpensOnTheErrorRootAndRetriesOnYes) {
    int retries = 0;
    GetRequestPopups().OpenRetry(true, [&] { ++retries; });
    CommonPopup* popup = Only(ErrorPopupRoot());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SmallNode(), CommonPopupSmallNode::SystemErrorRetry);
    Shown();
    Tap(*popup, CommonPopup::YesButtonName);
    Gone();
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(screens.steps.empty());
}

}  // namespace
