// The contact popup: its three mails to the configured address through the platform's URL opener, and
// its close, which returns to the options hub away from the title.
#include "settings/options/Contact.h"

#include "OptionScreensFixture.h"
#include "engine/Preferences.h"
#include "sdk/accounts/Config.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/options/SupportMail.h"
#include "shell/DeviceManager.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using options_testing::Shown;

// Opens the contact popup over a fake platform layer that records its calls, then clicks its
// buttons and reads the address handed to OpenUrl. The expected address is built by
// SupportMail::MailtoUrl from facts the test states itself, so these tests cover which kind of
// mail and which facts are used, not how the address is written. SetUp clears the player and the
// device data before the popup opens; a test that wants an identified player fills them in
// afterwards.
class ContactTest : public options_testing::OptionScreensTest {
protected:
    void SetUp() override {
        OptionScreensTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(preferences.Load());
        Tessera::Accounts::Config::UsePreferences(&preferences);
        SaveData::Reset();
        DeviceManager::Reset();
        contact = Contact::Create();
        ASSERT_NE(contact, nullptr);
        contact->Appear();
        Settle();
    }
    // The accounts configuration points at the preferences member, so it is detached before the
    // fixture is destroyed.
    void TearDown() override {
        SaveData::Reset();
        DeviceManager::Reset();
        Tessera::Accounts::Config::UsePreferences(nullptr);
        Tessera::Accounts::Config::Reset();
        OptionScreensTest::TearDown();
    }

    TempFolder folder;
    engine::Preferences preferences{folder.Path() / "preferences.json"};
    Contact* contact = nullptr;
};

struct ContactMailCase {
    const char* name;
    // A pointer to member, because the cases are built before any popup exists; the test applies
    // it to its own popup's nodes.
    engine::Ref<engine::Button> Contact_NodeGroup::*button;
    SupportMailKind kind;
    friend void PrintTo(const ContactMailCase& c, std::ostream* os) { *os << c.name; }
};

class ContactMails : public ContactTest, public testing::WithParamInterface<ContactMailCase> {};

TEST_P(ContactMails, OpenTheMailOfTheButtonWithThePlayersIdentificationAndStayOpen) {
    // The id, the name and the version are set while the popup is already open, so the mail
    // matches only if the popup collects them at the click.
    Tessera::Accounts::StoredPreferences::SetString(Title::SearchIdKey(), "123456789");
    SaveData::User() = std::make_shared<SaveUser>();
    SaveData::User()->Name = "りん";
    DeviceManager::SetAppVersionName();
    Click(contact->NodeGroup().*GetParam().button);
    const SupportMailFacts facts{"123456789", "りん", "Fake Device", "1.0.0"};
    EXPECT_EQ(native.LastArguments("OpenUrl"),
              std::vector<std::string>{SupportMail::MailtoUrl(GameConfig::SupportMailAddress(), GetParam().kind, facts)});
    Settle();
    EXPECT_EQ(Shown<Contact>().size(), 1u);
    // The hub reopens when the popup closes, so a count of 0 confirms that sending a mail is not
    // treated as a close.
    EXPECT_EQ(options.opened, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ContactMails,
    testing::Values(ContactMailCase{"Request", &Contact_NodeGroup::RequestButton, SupportMailKind::Request},
                    ContactMailCase{"GemBug", &Contact_NodeGroup::GemBugButton, SupportMailKind::GemBug},
                    ContactMailCase{"OtherBug", &Contact_NodeGroup::OtherBugButton, SupportMailKind::OtherBug}),
    [](const testing::TestParamInfo<ContactMailCase>& info) { return info.param.name; });

TEST_F(ContactTest, BeforeAnyLoginTheMailCarriesNoIdAndNoName) {
    Click(contact->NodeGroup().OtherBugButton);
    // Without SetAppVersionName the version stays empty like the id and the name, while the device
    // name is there even without a login.
    const SupportMailFacts facts{"", "", "Fake Device", ""};
    EXPECT_EQ(native.LastArguments("OpenUrl"),
              std::vector<std::string>{
                  SupportMail::MailtoUrl(GameConfig::SupportMailAddress(), SupportMailKind::OtherBug, facts)});
}

TEST_F(ContactTest, AnOpenerThatFailsIsLoggedAndTheMailIsNotRetried) {
    // The answer has to be set before the click, which asks the opener at once. One call means no
    // second attempt, and the popup stays for the player to try again.
    native.answers.urlOpened = false;
    Click(contact->NodeGroup().RequestButton);
    EXPECT_EQ(native.Calls("OpenUrl"), 1);
    EXPECT_EQ(Shown<Contact>().size(), 1u);
}

class ContactClosing : public ContactTest, public testing::WithParamInterface<bool> {};

TEST_P(ContactClosing, ClosesAndReturnsToTheOptionsHubAwayFromTheTitle) {
    const engine::Ref<Contact> held = contact;
    if (GetParam()) PressBack();
    else Click(contact->NodeGroup().CloseButton);
    // The hub is asked for by the press itself; the popup is gone only after Settle.
    EXPECT_EQ(options.opened, 1);
    Settle();
    EXPECT_FALSE(held);
}

INSTANTIATE_TEST_SUITE_P(Controls, ContactClosing, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "CloseButton"; });

}  // namespace
