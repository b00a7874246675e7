// The options hub: its template with the Game Center achievements hidden, its entries, each closing
// the hub before its screen opens, the close and the back key, and the screens that bring a fresh hub
// back through the registered hub.
#include "settings/options/Option.h"

#include "OptionScreensFixture.h"
#include "content/MasterData.h"
#include "settings/options/Agreements.h"
#include "settings/options/Contact.h"
#include "settings/options/Credit.h"
#include "settings/options/Help.h"
#include "shell/CommonPopup.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using options_testing::Shown;

/// The popups of the type under the popup root that are not leaving.
template <typename T>
std::size_t Staying() {
    // Shown lists the direct children of the popup root, and a popup still playing its
    // out-animation is among them. This count leaves such popups out, so a test can ask what stays
    // open right after a click, before a frame has run.
    std::size_t count = 0;
    for (T* popup : Shown<T>())
        if (!popup->IsRunningDisappearEnumeartor()) ++count;
    return count;
}

class OptionTest : public options_testing::OptionScreensTest {
protected:
    // A skip in the base method returns from that method alone, so it is checked again here before
    // more work is done.
    void SetUp() override {
        OptionScreensTest::SetUp();
        if (IsSkipped()) return;
        // These tables are reached through static calls and outlive a test. Emptying them keeps
        // the Help screen from depending on rows an earlier test loaded.
        MasterData::help() = {};
        MasterData::helpSub() = {};
    }

    // Builds the hub, starts its in-animation and steps past it, so the pointer handed back is a
    // hub ready for clicks. A failed Create is passed on as null, because the ASSERT macros need a
    // function that returns void; the check is left to the caller.
    Option* Open() {
        Option* option = Option::Create();
        if (!option) return nullptr;
        option->Appear();
        Settle();
        return option;
    }
};

// Create puts the hub under the popup root, but the in-animation waits for Appear. The Game Center
// button is checked both after Create and after Appear, since showing the hub must not switch it
// back on.
TEST_F(OptionTest, CreateBuildsTheHubWithOnlyTheGooglePlayAchievementsNotShownYet) {
    Option* option = Option::Create();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->GetObject().Parent(), &PopupRoot());
    EXPECT_TRUE(Borrows(Option::BundlePath, *option));
    EXPECT_FALSE(option->HasStartedAppear());
    const Option_NodeGroup& nodes = option->NodeGroup();
    // EXPECT lets the loop go on after an unresolved entry, so one run reports each of them.
    for (const engine::Ref<engine::Button>* button :
         {&nodes.CloseButton, &nodes.ProfileButton, &nodes.FriendListButton, &nodes.FriendSearchButton, &nodes.ArchiveButton,
          &nodes.SystemsettingsButton, &nodes.DatatransferButton, &nodes.HelpButton, &nodes.ContactButton,
          &nodes.AgreementsButton, &nodes.PurchaseHistoryButton, &nodes.CreditButton, &nodes.AchievementGCButton,
          &nodes.AchievementGPGSButton, &nodes.TitleButton})
        EXPECT_TRUE(*button) << "every entry is resolved";
    EXPECT_FALSE(nodes.AchievementGCButton->GetObject().ActiveSelf()) << "the Game Center button never shows";
    EXPECT_TRUE(nodes.AchievementGPGSButton->GetObject().ActiveSelf());
    option->Appear();
    Settle();
    EXPECT_FALSE(nodes.AchievementGCButton->GetObject().ActiveSelf());
}

struct OptionEntryCase {
    const char* name;
    // A pointer to a member, because the cases are built before a hub exists: the case names the
    // field and the test applies it to the hub it has opened.
    engine::Ref<engine::Button> Option_NodeGroup::*button;
    // A function rather than a number, so the count is taken anew at each call: once right after
    // the click and once after the animations.
    std::function<std::size_t()> opened;
    // GoogleTest finds this overload through the argument's type and prints the case's name
    // instead of the bytes of the struct.
    friend void PrintTo(const OptionEntryCase& c, std::ostream* os) { *os << c.name; }
};

class OptionEntry : public OptionTest, public testing::WithParamInterface<OptionEntryCase> {};

TEST_P(OptionEntry, ClosesTheHubAndOpensItsScreen) {
    Option* option = Open();
    ASSERT_NE(option, nullptr);
    // The raw pointer dangles once the hub is destroyed, while the Ref turns false, so the checks
    // after the click go through held.
    const engine::Ref<Option> held = option;
    Click(option->NodeGroup().*GetParam().button);
    // Gone already or still playing its out-animation both count as leaving. No frame has been
    // stepped since the click, so the click itself must have opened the screen.
    EXPECT_TRUE(!held || held->IsRunningDisappearEnumeartor()) << "the hub leaves first";
    EXPECT_EQ(GetParam().opened(), 1u);
    Settle();
    EXPECT_FALSE(held);
    EXPECT_EQ(GetParam().opened(), 1u);
    EXPECT_EQ(options.opened, 0) << "no hub comes back while the screen is open";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OptionEntry,
    testing::Values(OptionEntryCase{"Help", &Option_NodeGroup::HelpButton, [] { return Staying<Help>(); }},
                    OptionEntryCase{"Contact", &Option_NodeGroup::ContactButton, [] { return Staying<Contact>(); }},
                    OptionEntryCase{"Agreements", &Option_NodeGroup::AgreementsButton, [] { return Staying<Agreements>(); }},
                    OptionEntryCase{"Credit", &Option_NodeGroup::CreditButton, [] { return Staying<Credit>(); }}),
    [](const testing::TestParamInfo<OptionEntryCase>& info) { return std::string(info.param.name); });

class OptionClosing : public OptionTest, public testing::WithParamInterface<bool> {};

TEST_P(OptionClosing, TheHubDisappearsAndNothingOpens) {
    Option* option = Open();
    const engine::Ref<Option> held = option;
    // True presses the back key and false clicks the close button; both must end with the hub
    // destroyed, no popup left and no new hub asked for.
    if (GetParam())
        PressBack();
    else
        Click(option->NodeGroup().CloseButton);
    Settle();
    EXPECT_FALSE(held);
    EXPECT_TRUE(Shown<PopupBase>().empty());
    EXPECT_EQ(options.opened, 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, OptionClosing, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "CloseButton"; });

TEST_F(OptionTest, TheBackKeyUnderAnotherPopupLeavesTheHub) {
    Option* option = Open();
    const engine::Ref<Option> held = option;
    // The back key belongs to the topmost popup. With this one above, the hub must neither start
    // to disappear nor lose its input listener.
    CommonPopup* above = CommonPopup::Open(CommonPopupSmallNode::TitleConfirm, [](CommonPopup&) {});
    ASSERT_NE(above, nullptr);
    Settle();
    PressBack();
    Settle();
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->IsRunningDisappearEnumeartor());
    EXPECT_NE(held->GetInputListener(), nullptr);
}

/// The screens opened from the hub bring a fresh one back through the registered hub.
struct ReturningScreenCase {
    const char* name;
    engine::Ref<engine::Button> Option_NodeGroup::*entry;
    /// Presses the close button of the screen shown; none: the back key closes it.
    std::function<void()> close;
    friend void PrintTo(const ReturningScreenCase& c, std::ostream* os) { *os << c.name; }
};

class OptionReturn : public OptionTest, public testing::WithParamInterface<ReturningScreenCase> {
protected:
    void SetUp() override {
        OptionTest::SetUp();
        if (IsSkipped()) return;
        // Replaces the counting options of the base, which answer with null, so that a closing
        // screen gets a real hub. The base TearDown clears the registration before this member is
        // destroyed.
        SetQuestOptions(&hub);
    }
    OptionHubAnswer hub;
};

// Goes the whole way round: hub, entry, screen, close, hub. The first hub must be destroyed and
// none may be shown while the screen is open, so the one found at the end is surely a new one.
TEST_P(OptionReturn, ClosingTheScreenShowsANewHub) {
    Option* first = Open();
    ASSERT_NE(first, nullptr);
    const engine::Ref<Option> held = first;
    Click(first->NodeGroup().*GetParam().entry);
    Settle();
    EXPECT_FALSE(held);
    EXPECT_TRUE(Shown<Option>().empty());
    // An empty function converts to false and selects the back key.
    if (GetParam().close)
        GetParam().close();
    else
        PressBack();
    Settle();
    // Exactly one, so a screen that asked for the hub twice would fail here; the ASSERT also
    // guards the front() below against an empty list.
    ASSERT_EQ(Shown<Option>().size(), 1u);
    EXPECT_NE(Shown<Option>().front()->GetInputListener(), nullptr) << "shown and taking input";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OptionReturn,
    testing::Values(ReturningScreenCase{"Help", &Option_NodeGroup::HelpButton,
                                        [] { Shown<Help>().front()->NodeGroup().CloseButton->OnClick().Raise(); }},
                    ReturningScreenCase{"Credit", &Option_NodeGroup::CreditButton,
                                        [] { Shown<Credit>().front()->CloseButton()->OnClick().Raise(); }},
                    ReturningScreenCase{"Contact", &Option_NodeGroup::ContactButton,
                                        [] { Shown<Contact>().front()->NodeGroup().CloseButton->OnClick().Raise(); }},
                    ReturningScreenCase{"Agreements", &Option_NodeGroup::AgreementsButton,
                                        [] { Shown<Agreements>().front()->NodeGroup().CloseButton->OnClick().Raise(); }},
                    ReturningScreenCase{"HelpBackKey", &Option_NodeGroup::HelpButton, {}},
                    ReturningScreenCase{"CreditBackKey", &Option_NodeGroup::CreditButton, {}},
                    ReturningScreenCase{"ContactBackKey", &Option_NodeGroup::ContactButton, {}}),
    [](const testing::TestParamInfo<ReturningScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
