// The agreements popup: its three tabs and their pages, the reload of the shown tab, its sounds, its
// close and a page that fails to load.
#include "settings/options/Agreements.h"

#include "OptionScreensFixture.h"
#include "TestSoundService.h"
#include "sdk/core/Config.h"
#include "sdk/core/WebView.h"
#include "sdk_core/RecordingWebView.h"
#include "shell/CommonPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using options_testing::Shown;
using Tessera::Web::WebView;

// Drives the popup over a recording web view, so a test learns what the pages did from a shared
// log of "load <url>" and "dispose" entries and reads the rest from the tab nodes, the sound
// service and the options hub. SetUp opens the popup, so each test starts on the first tab with
// one load already logged. A test then clicks a tab, closes the popup or reports a failed load,
// and compares with that start. The back end factory and the web configuration are shared statics,
// so TearDown puts them back.
constexpr const char* TermsBase = "http://127.0.0.1:8080/";

class AgreementsTest : public options_testing::OptionScreensTest {
protected:
    // A skip in the base SetUp returns from the base function alone, so IsSkipped is asked before
    // going on. The factory is set before Create, so that the first page already goes to the
    // recorder.
    void SetUp() override {
        OptionScreensTest::SetUp();
        if (IsSkipped()) return;
        Tessera::Web::Config::Reset();
        // The lambda holds its own copy of the shared pointer: the back ends it makes write to one
        // log, and that log lives as long as any of them needs it.
        WebView::SetBackEndFactory([log = log] { return std::make_unique<sdk_core_test::RecordingWebView>(log); });
        popup = Agreements::Create();
        ASSERT_NE(popup, nullptr);
        popup->Appear();
        Settle();
    }
    // This runs after a skipped or failed SetUp too, so it doesn't touch popup, which may still be
    // null.
    void TearDown() override {
        WebView::SetBackEndFactory(nullptr);
        Tessera::Web::Config::Reset();
        OptionScreensTest::TearDown();
    }
    int Loads(const std::string& path) const {
        return static_cast<int>(std::count(log->begin(), log->end(), "load " + std::string(TermsBase) + path));
    }
    int Disposed() const { return static_cast<int>(std::count(log->begin(), log->end(), "dispose")); }
    /// Which tabs show their active mark and their page, in the order of Agreements::Tabs.
    std::vector<bool> Marks() const {
        std::vector<bool> shown;
        for (const auto& tab : popup->NodeGroup().Tabs) shown.push_back(tab.activeMark->ActiveSelf());
        return shown;
    }
    std::vector<bool> Pages() const {
        std::vector<bool> shown;
        for (const auto& tab : popup->NodeGroup().Tabs) shown.push_back(tab.page->ActiveSelf());
        return shown;
    }

    std::shared_ptr<sdk_core_test::RecordingWebView::Log> log = std::make_shared<sdk_core_test::RecordingWebView::Log>();
    shell_testing::TestSoundService sounds{test,
                                           {{Agreements::OpenSe, 0.5}, {Agreements::CloseSe, 0.5}, {Agreements::TabSe, 0.5}}};
    Agreements* popup = nullptr;
};

TEST_F(AgreementsTest, OpensOnTheTermsWithItsSound) {
    EXPECT_EQ(popup->GetObject().Parent(), &PopupRoot());
    EXPECT_TRUE(Borrows(Agreements::BundlePath, *popup));
    EXPECT_TRUE(shell_testing::TestSoundService::Playing(Agreements::OpenSe));
    EXPECT_EQ(Loads("other/term"), 1);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Pages(), (std::vector<bool>{true, false, false}));
    ASSERT_NE(popup->WebPage(), nullptr);
    // The view is a component of the tab's page node itself, not of a child, so the two objects
    // must be the same one.
    EXPECT_EQ(&popup->WebPage()->WebView()->GetObject(), popup->NodeGroup().Tabs[0].page.Get());
}

struct TabCase {
    const char* name;
    std::size_t tab;
    const char* path;
};

std::ostream& operator<<(std::ostream& out, const TabCase& c) { return out << c.name; }

class AgreementsTabs : public AgreementsTest, public testing::WithParamInterface<TabCase> {};

TEST_P(AgreementsTabs, ShowTheirPageAndLoadItWithTheTabSound) {
    const TabCase& c = GetParam();
    // Counted before the click because SetUp has loaded the terms once: for that case the count
    // goes from 1 to 2, for the other tabs from 0 to 1.
    const int before = Loads(c.path);
    Click(popup->NodeGroup().Tabs[c.tab].button);
    EXPECT_TRUE(shell_testing::TestSoundService::Playing(Agreements::TabSe));
    EXPECT_EQ(Loads(c.path), before + 1) << "the shown tab loads again too";
    std::vector<bool> expected(3, false);
    expected[c.tab] = true;
    EXPECT_EQ(Marks(), expected);
    EXPECT_EQ(Pages(), expected);
    EXPECT_EQ(Disposed(), 1) << "the page shown before is closed";
    // The closed page's view gets a frame to go before the components are counted; a tab that was
    // not shown yet may have none.
    test.Step();
    for (const auto& tab : popup->NodeGroup().Tabs)
        EXPECT_LE(tab.page->GetComponents<WebView>().size(), 1u) << "a page node keeps only its page's view";
    EXPECT_EQ(&popup->WebPage()->WebView()->GetObject(), popup->NodeGroup().Tabs[c.tab].page.Get());
}

INSTANTIATE_TEST_SUITE_P(Tabs, AgreementsTabs,
                         testing::Values(TabCase{"Terms", 0, "other/term"}, TabCase{"Privacy", 1, "other/privacy"},
                                         TabCase{"Copyright", 2, "other/copy"}),
                         [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

class AgreementsClosing : public AgreementsTest, public testing::WithParamInterface<bool> {};

TEST_P(AgreementsClosing, ClosesThePageAndReopensTheHubAwayFromTheTitle) {
    // The popup is destroyed by the end of the test, after which the raw pointer dangles. The Ref
    // turns false instead, so it is what can be asked after Settle.
    const engine::Ref<Agreements> held = popup;
    if (GetParam()) PressBack();
    else Click(popup->NodeGroup().CloseButton);
    // The page, the sound and the hub are checked before Settle: they react to the press itself,
    // while the popup's own removal may take more frames.
    EXPECT_EQ(Disposed(), 1);
    EXPECT_TRUE(shell_testing::TestSoundService::Playing(Agreements::CloseSe));
    EXPECT_EQ(options.opened, 1);
    Settle();
    EXPECT_FALSE(held);
}

INSTANTIATE_TEST_SUITE_P(Controls, AgreementsClosing, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "CloseButton"; });

TEST_F(AgreementsTest, AFailedPageClosesThePopupAndShowsTheCommunicationError) {
    // Moves off the opening tab first, so the failure comes from a page loaded by a tab click.
    Click(popup->NodeGroup().Tabs[2].button);
    const engine::Ref<Agreements> held = popup;
    // The failure is handed straight to the view's handler, with no real load behind it.
    popup->WebPage()->WebView()->HandleFailureLoad("page");
    EXPECT_EQ(options.opened, 1);
    Settle();
    EXPECT_FALSE(held);
    const auto messages = Shown<CommonPopup>();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front()->SmallNode(), CommonPopupSmallNode::CommunicationError);
}

}  // namespace
