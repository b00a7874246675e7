// The title's support menu: its buttons to the notices, the contact popup and the cache clear, its
// close, and the back key it lets act.
#include "settings/options/Support.h"

#include "OptionScreensFixture.h"
#include "TestSoundService.h"
#include "settings/options/CacheClearConfirm.h"
#include "settings/options/Contact.h"
#include "shell/Information.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using options_testing::Shown;

class SupportTest : public options_testing::OptionScreensTest {
protected:
    void SetUp() override {
        OptionScreensTest::SetUp();
        if (IsSkipped()) return;
        // The menu is opened for each test here, with its in-animation finished, so the tests can
        // click at once.
        support = Support::Create();
        ASSERT_NE(support, nullptr);
        support->Appear();
        Settle();
    }

    // Declared in the derived class, so it is built after the base's runtime it is given and
    // destroyed before it.
    shell_testing::TestSoundService sounds{test, {{Support::InformationSe, 0.5}, {"se_cmn_popup_open", 0.5}}};
    Support* support = nullptr;
};

TEST_F(SupportTest, IsBuiltUnderThePopupRootFromItsBundle) {
    EXPECT_EQ(support->GetObject().Parent(), &PopupRoot());
    EXPECT_TRUE(Borrows(Support::BundlePath, *support));
    const Support_NodeGroup& nodes = support->NodeGroup();
    EXPECT_TRUE(nodes.InformationButton && nodes.ContactButton && nodes.CashClearButton && nodes.CloseButton);
}

// The flag is static, and the menu opened by SetUp may have raised it already. That menu is
// therefore closed and the flag lowered by hand before a second menu is watched.
TEST_F(SupportTest, SettingUpItsListenerLetsTheBackKeyActBeforeTheTutorial) {
    support->Disappear();
    Settle();
    InputListener::m_AndroidBackButtonEndTutorial = false;
    Support* again = Support::Create();
    again->Appear();
    // Appear alone leaves the flag down; it goes up during the frames that follow, when the menu
    // sets up its listener.
    EXPECT_FALSE(InputListener::m_AndroidBackButtonEndTutorial) << "not before the listener";
    Settle();
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndTutorial);
    const engine::Ref<Support> held = again;
    PressBack();
    Settle();
    EXPECT_FALSE(held) << "and the back key closes it";
}

// No frame is stepped between the click and the checks, so both sounds and the notice list must
// come from the click itself.
TEST_F(SupportTest, TheNoticesButtonPlaysOkAndShowsTheNoticeList) {
    Click(support->NodeGroup().InformationButton);
    EXPECT_TRUE(shell_testing::TestSoundService::Playing(Support::InformationSe));
    EXPECT_TRUE(shell_testing::TestSoundService::Playing("se_cmn_popup_open")) << "then the popup's own sound";
    ASSERT_EQ(Shown<Information>().size(), 1u);
    EXPECT_NE(Shown<Information>().front()->GetInputListener(), nullptr) << "shown";
}

// The button is a pointer to a member, applied to the menu of the running test; the function
// counts the popups of the expected type when called.
struct SupportButtonCase {
    const char* name;
    engine::Ref<engine::Button> Support_NodeGroup::*button;
    std::function<std::size_t()> opened;
    friend void PrintTo(const SupportButtonCase& c, std::ostream* os) { *os << c.name; }
};

class SupportButtons : public SupportTest, public testing::WithParamInterface<SupportButtonCase> {};

TEST_P(SupportButtons, OpenTheirPopupAboveTheSupportMenu) {
    Click(support->NodeGroup().*GetParam().button);
    Settle();
    EXPECT_EQ(GetParam().opened(), 1u);
    // The menu stays open beneath its popup and is no longer the topmost one. The sound of the
    // notices button must stay silent for these two buttons.
    EXPECT_FALSE(support->IsNeareset()) << "the new popup lies above";
    EXPECT_FALSE(shell_testing::TestSoundService::Playing(Support::InformationSe));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SupportButtons,
    testing::Values(SupportButtonCase{"Contact", &Support_NodeGroup::ContactButton,
                                      [] { return Shown<Contact>().size(); }},
                    SupportButtonCase{"CacheClear", &Support_NodeGroup::CashClearButton,
                                      [] { return Shown<CacheClearConfirm>().size(); }}),
    [](const testing::TestParamInfo<SupportButtonCase>& info) { return info.param.name; });

TEST_F(SupportTest, TheCloseButtonClosesIt) {
    const engine::Ref<Support> held = support;
    Click(support->NodeGroup().CloseButton);
    Settle();
    EXPECT_FALSE(held);
    // Unlike the screens reached from the options hub, this menu must not ask for a hub when it
    // closes.
    EXPECT_EQ(options.opened, 0);
}

// Two presses close two popups in order: the first takes the contact popup and leaves the menu,
// and the second, with the menu topmost again, takes the menu.
TEST_F(SupportTest, TheBackKeyActsOnlyWhileItIsTopmost) {
    Click(support->NodeGroup().ContactButton);
    Settle();
    const engine::Ref<Support> held = support;
    PressBack();
    Settle();
    EXPECT_TRUE(held) << "the back key went to the contact popup";
    EXPECT_TRUE(Shown<Contact>().empty());
    PressBack();
    Settle();
    EXPECT_FALSE(held);
}

}  // namespace
