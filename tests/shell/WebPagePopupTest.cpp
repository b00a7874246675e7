// The web page popups: the notices, the monster guide and the commerce notice, with their pages, sounds,
// close buttons, back keys and failed loads.
#include "shell/Information.h"
#include "shell/MonsterGuide.h"
#include "shell/SpecificTrade.h"

#include "TestSoundService.h"
#include "ViewTestSupport.h"
#include "engine/Button.h"
#include "sdk/core/Config.h"
#include "sdk/core/WebView.h"
#include "sdk_core/RecordingWebView.h"
#include "shell/CommonPopup.h"
#include "state/GameConfig.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tessera::Web::WebView;
using PageLog = std::vector<std::string>;

// Prefix of the pages' addresses. Loaded compares whole log entries, so the settings loaded in
// SetUp have to give exactly this base.
constexpr const char* PagesBase = "http://127.0.0.1:8080/";

// Fixture that swaps the real web view back end for a recording one. Each back end the factory
// makes writes to the same log, so the counts taken from it cover all pages opened in a test, not
// just the latest.
class WebPagePopupTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the set-up
        // would go on with a runtime that has no base scene.
        if (IsSkipped()) return;
        ASSERT_TRUE(GameConfig::Load(CLIENT_DEV_SETTINGS));
        Tessera::Web::Config::Reset();
        // The lambda holds its own shared pointer to the log, so the log lives as long as the
        // factory or a back end that took it.
        WebView::SetBackEndFactory([log = log] { return std::make_unique<sdk_core_test::RecordingWebView>(log); });
    }
    void TearDown() override {
        WebView::SetBackEndFactory(nullptr);
        Tessera::Web::Config::Reset();
        ViewTest::TearDown();
    }

    // The key press is only queued on the input source; the single step gives the views a frame in
    // which to react to it.
    void PressBack() {
        pointer.Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }
    /// Steps past a popup's in- or out-animation.
    void Settle() { test.Step(SectionFrames + 3); }
    template <typename T>
    static int Live() {
        // Looks at the direct children of the popups' parent node only, so a component deeper in a
        // popup is not counted.
        int count = 0;
        for (engine::Object* child : PopupBase::ParentNode()->Children())
            if (child->GetComponent<T>()) ++count;
        return count;
    }
    int Disposed() const { return static_cast<int>(std::count(log->begin(), log->end(), "dispose")); }
    bool Loaded(const std::string& path) const {
        // Matches the full entry, so a load of "information/10" would not pass for
        // "information/1".
        return std::find(log->begin(), log->end(), "load " + std::string(PagesBase) + path) != log->end();
    }

    // Needs the base class's runtime, which is built before this member and destroyed after it.
    shell_testing::TestSoundService sounds{test, {{WebPagePopup::OpenSe, 0.5}, {Information::CloseSe, 0.5}}};
    testing_support::PointerScript pointer{test};
    std::shared_ptr<PageLog> log = std::make_shared<PageLog>();
};

TEST_F(WebPagePopupTest, TheNoticesShowTheListForAnEmptyLinkWithoutAnimation) {
    Information* information = Information::Create("");
    ASSERT_NE(information, nullptr);
    EXPECT_TRUE(Loaded("information/list"));
    EXPECT_TRUE(shell_testing::TestSoundService::Playing(WebPagePopup::OpenSe));
    EXPECT_TRUE(Borrows(Information::BundlePath, *information));
    ASSERT_NE(information->WebPage(), nullptr);
    EXPECT_EQ(&information->WebPage()->WebView()->GetObject(), information->NodeGroup().WebView.Get());
    information->Appear();
    // No frame is stepped between Appear and this check, so an in-animation would still be running
    // here and the listener would be missing.
    EXPECT_NE(information->GetInputListener(), nullptr) << "shown within the call";
}

TEST_F(WebPagePopupTest, TheNoticesShowOneNoticeForALink) {
    ASSERT_NE(Information::Create("/1"), nullptr);
    EXPECT_TRUE(Loaded("information/1"));
}

TEST_F(WebPagePopupTest, TheGuideAndTheCommerceNoticeLoadTheirPagesTheCommerceOneAsAnAndroidClient) {
    ASSERT_NE(MonsterGuide::Create(), nullptr);
    EXPECT_TRUE(Loaded("other/monsterGuide"));
    // The guide shares the log with the commerce popup. Finding zero here ties the single header
    // entry counted below to the commerce page.
    EXPECT_EQ(std::count(log->begin(), log->end(), "headers X-OS-TYPE=2"), 0);
    ASSERT_NE(SpecificTrade::Create(), nullptr);
    EXPECT_TRUE(Loaded("other/specialCommercial"));
    EXPECT_EQ(std::count(log->begin(), log->end(), "headers X-OS-TYPE=2"), 1);
}

// One way of closing one popup, with the expected outcome. The failing-page suite reuses the type
// but reads only the name and create.
struct ClosingCase {
    const char* name;
    std::function<WebPagePopup*()> create;
    bool byBackKey;
    bool pageClosedFirst;  ///< the page is gone while the popup is still disappearing
    bool closeSound;
    // GoogleTest calls this to print a parameter; without it a failure would show the raw bytes of
    // the struct.
    friend void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }
};

class WebPagePopupClosing : public WebPagePopupTest, public testing::WithParamInterface<ClosingCase> {};

TEST_P(WebPagePopupClosing, ClosesThePageAndThePopup) {
    const ClosingCase& c = GetParam();
    WebPagePopup* popup = c.create();
    ASSERT_NE(popup, nullptr);
    popup->Appear();
    Settle();
    ASSERT_NE(popup->GetInputListener(), nullptr);
    // The raw pointer must not be used once the popup is destroyed; this reference turns false
    // instead.
    const engine::Ref<WebPagePopup> held = popup;
    // The back key path steps one frame, while the button's event is raised directly with none, so
    // the next checks see the popup before its out-animation has ended.
    if (c.byBackKey) PressBack();
    else popup->NodeGroup().CloseButton->OnClick().Raise();
    // For the guide's back key this is 0 and becomes 1 only after Settle; in the other cases it is
    // 1 already and must stay 1.
    EXPECT_EQ(Disposed(), c.pageClosedFirst ? 1 : 0);
    EXPECT_EQ(shell_testing::TestSoundService::Playing(Information::CloseSe), c.closeSound);
    Settle();
    EXPECT_FALSE(held) << "the popup is gone";
    EXPECT_EQ(Disposed(), 1) << "and its page with it, once";
}

// The create lambdas run inside the test body, because no runtime exists yet when the suite is
// registered. The names become part of the test names, so they must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Controls, WebPagePopupClosing,
    testing::Values(
        ClosingCase{"NoticesCloseButton", [] { return Information::Create(""); }, false, true, true},
        ClosingCase{"NoticesBackKey", [] { return Information::Create(""); }, true, true, true},
        ClosingCase{"GuideCloseButton", [] { return MonsterGuide::Create(); }, false, true, false},
        ClosingCase{"GuideBackKeyLeavesThePageToThePopup", [] { return MonsterGuide::Create(); }, true, false, false},
        ClosingCase{"CommerceCloseButton", [] { return SpecificTrade::Create(); }, false, true, false},
        ClosingCase{"CommerceBackKey", [] { return SpecificTrade::Create(); }, true, true, false}),
    [](const testing::TestParamInfo<ClosingCase>& info) { return info.param.name; });

TEST_F(WebPagePopupTest, TheBackKeyUnderAMessagePopupLeavesTheNoticesOpen) {
    Information* information = Information::Create("");
    information->Appear();
    CommonPopup::Open(CommonPopupSmallNode::CommunicationError, [](CommonPopup& popup) { popup.Disappear(); });
    Settle();
    const engine::Ref<Information> held = information;
    PressBack();
    // Gives a wrongly started close its full six frames to finish; otherwise the checks below
    // could pass while the popup was still disappearing.
    Settle();
    EXPECT_TRUE(held);
    EXPECT_EQ(Disposed(), 0);
}

class WebPagePopupFailing : public WebPagePopupTest, public testing::WithParamInterface<ClosingCase> {};

TEST_P(WebPagePopupFailing, AFailedPageLeavesNoPopupAndOneCommunicationError) {
    WebPagePopup* popup = GetParam().create();
    ASSERT_NE(popup, nullptr);
    popup->Appear();
    Settle();
    // Reports the failure straight to the web view, so no real page or server is involved. The
    // page must be disposed within this call, as no frame is stepped before the check.
    popup->WebPage()->WebView()->HandleFailureLoad("page");
    EXPECT_EQ(Disposed(), 1);
    Settle();
    EXPECT_EQ(Live<WebPagePopup>(), 0);
    // Has to stop the test on a mismatch: with no message popup the loop below would check nothing
    // and pass.
    ASSERT_EQ(Live<CommonPopup>(), 1);
    for (engine::Object* child : PopupBase::ParentNode()->Children()) {
        if (auto* message = child->GetComponent<CommonPopup>()) {
            EXPECT_EQ(message->SmallNode(), CommonPopupSmallNode::CommunicationError);
        }
    }
}

// The last three values of each case have no effect here, since this suite does not read them.
INSTANTIATE_TEST_SUITE_P(Popups, WebPagePopupFailing,
                         testing::Values(ClosingCase{"Notices", [] { return Information::Create(""); }, false, true, true},
                                         ClosingCase{"Guide", [] { return MonsterGuide::Create(); }, false, true, false},
                                         ClosingCase{"Commerce", [] { return SpecificTrade::Create(); }, false, true,
                                                     false}),
                         [](const testing::TestParamInfo<ClosingCase>& info) { return info.param.name; });

}  // namespace
