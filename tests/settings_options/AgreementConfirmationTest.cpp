// The terms agreement over the title: disagreeing returns to the title and keeps the agreed version,
// agreeing stores the title's version and goes on to the login, or to the take-over offer and then
// registration; the terms open above it.
#include "settings/options/AgreementConfirmation.h"

#include "OptionScreensFixture.h"
#include "engine/Button.h"
#include "engine/Preferences.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/options/Agreements.h"
#include "shell/scenes/AccountScreens.h"
#include "shell/scenes/LoginProcedure.h"
#include "shell/scenes/StartScene.h"
#include "shell/scenes/Title.h"
#include "shell/scenes/UserName.h"
#include "state/SaveData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using options_testing::Shown;
using Tessera::Accounts::StoredPreferences;

/// The title's continuation as the client answers it: the take-over offer finds nothing to offer.
struct RecordedAccounts final : AccountScreens {
    // Answers within the call itself. Success stands for an account taken over; cancel is the way
    // that leads on to registration.
    void AutoRecovery(std::function<void()> onSuccess, std::function<void()> onCancel) override {
        steps.push_back("AutoRecovery");
        if (recovers) onSuccess();
        else onCancel();
    }
    // Also shows that the offer was not made: the list then stays empty.
    std::vector<std::string> steps;
    bool recovers = false;
};

// Counts the starts, so that a second login would be noticed as well as a missing one.
struct CountedLogin final : LoginProcedure {
    void Start() override { ++starts; }
    int starts = 0;
};

// Puts the confirmation over a real title, while the login and the account screens are recorders.
// What the popup decides shows in their records, in the stored preferences and in the title's
// start button.
class AgreementConfirmationTest : public options_testing::OptionScreensTest {
protected:
    void SetUp() override {
        OptionScreensTest::SetUp();
        if (IsSkipped()) return;
        RegisterSceneViews(test.runtime.Registry());
        // Loaded before it is handed to the account configuration, through which the stored values
        // are read and written.
        ASSERT_TRUE(preferences.Load());
        Tessera::Accounts::Config::UsePreferences(&preferences);
        SetAccountScreens(&accounts);
        SetLoginProcedure(&login);
        // Starts as not agreed, so that the change made by agreeing can be seen.
        SaveData::AgreementFlg() = false;
        // The title has to exist before the popup: the tests compare the stored version with its
        // TermVersion() and watch its start button.
        title = ViewBase::CreateView<Title>("Download/UiScene/Pack_Title", "Title.prefab");
        ASSERT_NE(title, nullptr);
        test.Step(2);
        popup = AgreementConfirmation::Create();
        ASSERT_NE(popup, nullptr);
        popup->Appear();
        Settle();
    }
    // Withdraws the pointers to this fixture's members before those members are destroyed.
    void TearDown() override {
        SetLoginProcedure(nullptr);
        SetAccountScreens(nullptr);
        Tessera::Accounts::Config::UsePreferences(nullptr);
        OptionScreensTest::TearDown();
    }
    // Null when the registration screen is not open, which several cases expect.
    static UserName* Registration() { return PopupBase::ParentNode()->GetComponentInChildren<UserName>(); }

    // Must stay above the preferences: members are initialised in the order of their declaration,
    // and the file's path comes from this folder. Destruction runs the other way, so the folder
    // outlives them.
    TempFolder folder;
    engine::Preferences preferences{folder.Path() / "prefs"};
    RecordedAccounts accounts;
    CountedLogin login;
    Title* title = nullptr;
    AgreementConfirmation* popup = nullptr;
};

TEST_F(AgreementConfirmationTest, IsBuiltUnderThePopupRootWithItsThreeButtons) {
    EXPECT_EQ(popup->GetObject().Parent(), &PopupRoot());
    EXPECT_TRUE(Borrows(AgreementConfirmation::BundlePath, *popup));
    const AgreementConfirmation_NodeGroup& nodes = popup->NodeGroup();
    EXPECT_TRUE(nodes.TOSButton && nodes.AgreeButton && nodes.DisagreeButton);
}

// The parameter picks the control: false for the disagree button, true for the back key. Both must
// have the same effect.
class AgreementDisagreeing : public AgreementConfirmationTest, public testing::WithParamInterface<bool> {};

TEST_P(AgreementDisagreeing, KeepsTheAgreedVersionAndReturnsToTheTitle) {
    StoredPreferences::SetString(Title::TermVersionKey(), "old");
    // Switched off first; otherwise the later check would pass even if the popup never switched it
    // on again.
    title->NodeGroup().TouchToStart->SetInteractable(false);
    // The popup goes away while the frames run. This reference then turns false, whereas the plain
    // pointer would still hold the old address.
    const engine::Ref<AgreementConfirmation> held = popup;
    if (GetParam()) PressBack();
    else Click(popup->NodeGroup().DisagreeButton);
    Settle();
    EXPECT_FALSE(held);
    EXPECT_FALSE(SaveData::AgreementFlg());
    EXPECT_EQ(StoredPreferences::GetString(Title::TermVersionKey()), "old") << "asked again at the next start";
    EXPECT_TRUE(title->NodeGroup().TouchToStart->Interactable()) << "the title's start takes a touch again";
    EXPECT_EQ(login.starts, 0);
    EXPECT_TRUE(accounts.steps.empty());
    EXPECT_EQ(Registration(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Controls, AgreementDisagreeing, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "Button"; });

// A device's stored search id and the take-over's result, followed by what should come of them:
// logins, recorded offers and whether registration opens.
struct AgreeCase {
    const char* name;
    const char* searchId;
    bool recovers;
    int logins;
    std::vector<std::string> recovery;
    bool registration;
};

std::ostream& operator<<(std::ostream& out, const AgreeCase& c) { return out << c.name; }

class AgreementAgreeing : public AgreementConfirmationTest, public testing::WithParamInterface<AgreeCase> {};

TEST_P(AgreementAgreeing, StoresTheTitlesVersionAndGoesOn) {
    const AgreeCase& c = GetParam();
    StoredPreferences::SetString(Title::SearchIdKey(), c.searchId);
    accounts.recovers = c.recovers;
    Click(popup->NodeGroup().AgreeButton);
    // Checked before any frame is stepped: flag and version must be set by the click itself, not
    // at the end of the closing.
    EXPECT_TRUE(SaveData::AgreementFlg());
    EXPECT_EQ(StoredPreferences::GetString(Title::TermVersionKey()), title->TermVersion());
    Settle();
    EXPECT_TRUE(Shown<AgreementConfirmation>().empty());
    EXPECT_EQ(login.starts, c.logins);
    EXPECT_EQ(accounts.steps, c.recovery);
    EXPECT_EQ(Registration() != nullptr, c.registration);

    // The version reached the file.
    engine::Preferences reread(folder.Path() / "prefs");
    // The second object reads the file afresh, so a version held only in memory would not pass.
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetString(Title::TermVersionKey()), title->TermVersion());
}

// With "123456789" stored, the login starts once and no take-over is offered. "0" and an empty
// text both count as no account: the offer comes first, and registration opens only when it is
// cancelled. A successful take-over ends with neither registration nor a login started from here.
INSTANTIATE_TEST_SUITE_P(Devices, AgreementAgreeing,
                         testing::Values(AgreeCase{"WithAnAccount", "123456789", false, 1, {}, false},
                                         AgreeCase{"WithoutAnAccount", "0", false, 0, {"AutoRecovery"}, true},
                                         AgreeCase{"NothingStored", "", false, 0, {"AutoRecovery"}, true},
                                         AgreeCase{"TakingAnAccountOver", "0", true, 0, {"AutoRecovery"}, false}),
                         [](const testing::TestParamInfo<AgreeCase>& info) { return std::string(info.param.name); });

TEST_F(AgreementConfirmationTest, TheTermsOpenAboveAndTheirCloseReturnsToTheConfirmation) {
    Click(popup->NodeGroup().TOSButton);
    Settle();
    const auto terms = Shown<Agreements>();
    // Stops the test here if the terms did not open, since front() on an empty list is undefined.
    ASSERT_EQ(terms.size(), 1u);
    // The last child of the popup root is the topmost one.
    ASSERT_EQ(PopupRoot().Children().back(), &terms.front()->GetObject()) << "above the confirmation";
    terms.front()->CloseExec();
    Settle();
    EXPECT_TRUE(Shown<Agreements>().empty());
    // The same confirmation has to survive the visit to the terms; a second one would mean it had
    // been opened again.
    EXPECT_EQ(Shown<AgreementConfirmation>().size(), 1u);
    EXPECT_TRUE(popup->IsNeareset()) << "the confirmation is on top again";
}

}  // namespace
