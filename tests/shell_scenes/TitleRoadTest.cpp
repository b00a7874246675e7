// The title's road against the development server: the terms check, the agreement, the automatic
// recovery and the registration whose key and search id reach the preferences file together, or
// neither when the answer cannot give them.
#include "shell/scenes/Title.h"

#include "SceneTestSupport.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "net_request/RequestRoadFixture.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/StubRequestResult.h"
#include "shell/BaseScene.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/UserName.h"

namespace {

using Tessera::Accounts::StoredPreferences;

// Touches the title's start button and follows the road to where it ends: the agreement, the
// recovery, the registration popup or the login. The base fixture supplies the server side, the
// runtime and the preferences; SetUp adds the resident bundles, the registered views and the base
// scene that the popups open in. The recording account screens and login take the place of the
// real ones, so a test reads the road taken from their steps and start count. What is stored
// before the touch, a terms version or an account, selects the branch.
class TitleRoadTest : public net_request_test::RequestRoadFixture {
protected:
    void SetUp() override {
        RequestRoadFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before building on a half-prepared fixture.
        if (HasFatalFailure()) return;
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        ASSERT_TRUE(bundles);
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        engine::RegisterEngineComponents(runtime.runtime.Registry());
        RegisterShellControls(runtime.runtime.Registry());
        RegisterShellViews(runtime.runtime.Registry());
        RegisterSceneViews(runtime.runtime.Registry());
        BuildBaseScene(runtime.runtime);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the bundle cache was filled after the base fixture
        // was ready, so it is emptied before that goes.
        AssetBundleCache::Reset();
        RequestRoadFixture::TearDown();
    }

    Title& ShowTitle() {
        // The view comes straight from its bundle, with no scene manager and no splash before it,
        // so these tests cover the touch and its consequences but no scene switch.
        Title* title = AssetBundleCache::CreateView<Title>("Download/UiScene/Pack_Title", "Title.prefab");
        EXPECT_NE(title, nullptr);
        runtime.Step(2);
        return *title;
    }
    // Raises the click event directly, without a pointer; a test that cares whether the player
    // could press the button checks Interactable itself.
    void Touch(Title& title) { title.NodeGroup().TouchToStart->OnClick().Raise(); }
    // Null both when there is no popup root and when no registration is under it, so it serves to
    // wait for the popup as well as to prove that none opened.
    UserName* OpenRegistration() const {
        engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<UserName>() : nullptr;
    }
    // Keys are looked up per host, so the checks need the suffix of the host this fixture talks
    // to.
    static std::string HostSuffix() { return std::string("_") + Host; }

    // Both recorders install themselves when constructed and withdraw when destroyed; as members
    // they are in place from before SetUp until after TearDown.
    scenes_testing::RecordingAccountScreens accounts;
    scenes_testing::RecordingLogin login;
};

TEST_F(TitleRoadTest, AChangedTermsVersionOpensTheAgreement) {
    Title& title = ShowTitle();
    Touch(title);
    // Nothing is stored here, so the version starts as "0" and the server's "1" counts as a
    // change.
    ASSERT_TRUE(StepUntil([&] { return title.TermVersion() != "0"; }, 20));
    EXPECT_EQ(title.TermVersion(), "1");
    // The wait ends as soon as the version differs; one more frame lets the title act on it before
    // the steps are compared.
    runtime.Step();
    EXPECT_EQ(accounts.steps, std::vector<std::string>{"OpenAgreement"});
    EXPECT_EQ(login.starts, 0);
    EXPECT_EQ(OpenRegistration(), nullptr);
}

// Runs the same road from several stored versions, since an answer without the version header must
// not count as a change from any of them.
class TitleRoadWithoutTermsVersion : public TitleRoadTest, public testing::WithParamInterface<const char*> {};

TEST_P(TitleRoadWithoutTermsVersion, NeverOpensTheAgreement) {
    // With an account on the device the road can end at the login; without one it would turn off
    // into the recovery.
    SignIn();
    StoredPreferences::SetString(Title::TermVersionKey(), GetParam());
    Tessera::Network::Config::SetStubRequest(true);
    Tessera::Network::Config::SetStubRequestProviderFunc([](Tessera::Network::HTTPRequest& request) {
        // Only the terms request gets the canned answer; Pass leaves every other request to its
        // usual way.
        if (!request.Uri().ends_with("other/term")) return Tessera::Network::StubRequestResult::Pass();
        return Tessera::Network::StubRequestResult::Success("<html>terms</html>");  // no X-TERM-VERSION
    });
    Title& title = ShowTitle();
    Touch(title);
    ASSERT_TRUE(StepUntil([&] { return login.starts == 1; }, 20));
    EXPECT_EQ(title.TermVersion(), "");
    EXPECT_TRUE(accounts.steps.empty());
}

INSTANTIATE_TEST_SUITE_P(AgreedVersions, TitleRoadWithoutTermsVersion, testing::Values("", "0", "1"));

TEST_F(TitleRoadTest, WithoutAnAccountRecoveryRunsAndThenRegistrationStoresKeyAndSearchIdTogether) {
    // Equal to the version the server reports, so the agreement is passed over and the missing
    // account decides the road. The recording screens have no search id to give, so the recovery
    // cancels and the registration opens.
    StoredPreferences::SetString(Title::TermVersionKey(), "1");
    Title& title = ShowTitle();
    Touch(title);
    ASSERT_TRUE(StepUntil([&] { return OpenRegistration() != nullptr; }, 20));
    EXPECT_EQ(accounts.steps, std::vector<std::string>{"AutoRecovery"});
    UserName& popup = *OpenRegistration();
    runtime.Step(5);
    engine::InputField& name = *popup.NodeGroup().UserNameText;
    engine::Button& decide = *popup.NodeGroup().ButtonClose;
    name.SetText("   ");
    runtime.Step();
    EXPECT_FALSE(decide.Interactable()) << "blanks only";
    // U+3000 is the ideographic space that Japanese input produces; a check for ASCII blanks alone
    // would accept this name.
    name.SetText("\u3000\u3000");
    runtime.Step();
    EXPECT_FALSE(decide.Interactable()) << "full-width blanks only";
    name.SetText(" テスト ");
    runtime.Step();
    ASSERT_TRUE(decide.Interactable());
    decide.OnClick().Raise();
    // Two separate waits: the popup first marks the login as pending, and the login starts only
    // after that, within 5 frames.
    ASSERT_TRUE(StepUntil([&] { return popup.LoginPending(); }, 20));
    ASSERT_TRUE(StepUntil([&] { return login.starts == 1; }, 5)) << "once the popup has disappeared";

    // Both values are in the file, not only in memory.
    engine::Preferences reread(folder / "prefs");
    ASSERT_TRUE(reread.Load());
    // Points the accounts code at the copy just read from disk, so the next checks see what was
    // saved and not what is held in memory.
    Tessera::Accounts::Config::UsePreferences(&reread);
    EXPECT_TRUE(Tessera::Accounts::CommonKey::Exists(HostSuffix()));
    const std::string searchId = StoredPreferences::GetString(Title::SearchIdKey());
    EXPECT_NE(searchId, "");
    // "0" is what the key reads as when no account is stored, so a real id must differ from it
    // too.
    EXPECT_NE(searchId, "0");
    // Must happen before the local copy goes out of scope. The checks in between are not fatal, so
    // this line is reached even when one of them fails.
    Tessera::Accounts::Config::UsePreferences(preferences.get());
    // The stored key is the server's: the login handshake accepts it.
    EXPECT_EQ(Login()->ErrorCode(), NetworkErrorCode::None);
}

TEST_F(TitleRoadTest, ARecoveredAccountIsShownAndTheNextTouchLogsItIn) {
    StoredPreferences::SetString(Title::TermVersionKey(), "1");
    // Makes the recording screens store this id and report success, where otherwise they would
    // cancel and lead to the registration.
    accounts.recoveredSearchId = "200000002";
    Title& title = ShowTitle();
    Touch(title);
    ASSERT_TRUE(StepUntil([&] { return !accounts.steps.empty(); }, 20));
    // The steps are recorded before the success callback runs; a few more frames let the title
    // show the id, and would also expose a login started too early.
    runtime.Step(5);
    EXPECT_EQ(accounts.steps, std::vector<std::string>{"AutoRecovery"});
    EXPECT_EQ(title.NodeGroup().PlayerId->GetText(), "200000002");
    EXPECT_EQ(OpenRegistration(), nullptr);
    EXPECT_EQ(login.starts, 0) << "the player sees the account before it logs in";
    ASSERT_TRUE(title.NodeGroup().TouchToStart->Interactable()) << "the start button takes touches again";
    Touch(title);
    ASSERT_TRUE(StepUntil([&] { return login.starts == 1; }, 20));
    EXPECT_EQ(accounts.steps, std::vector<std::string>{"AutoRecovery"}) << "no second recovery";
}

TEST_F(TitleRoadTest, ADeviceWithAnAccountAndAgreedTermsGoesStraightToTheLogin) {
    SignIn();
    StoredPreferences::SetString(Title::TermVersionKey(), "1");
    Title& title = ShowTitle();
    Touch(title);
    ASSERT_TRUE(StepUntil([&] { return login.starts == 1; }, 20));
    EXPECT_TRUE(accounts.steps.empty());
    EXPECT_EQ(OpenRegistration(), nullptr);
}

/// A registration answer the server gave after it made the account, from which the device cannot
/// take its key and search id.
struct BrokenRegistrationCase {
    // Becomes the suffix of the test's name, so it has to be unique among the rows and made of
    // letters, digits or underscores.
    const char* name;
    // Raw JSON pasted in as the value of "d", so it must be one complete JSON value, including its
    // own quotes when it is a string.
    const char* data;
};

class TitleRoadBrokenRegistration : public TitleRoadTest, public testing::WithParamInterface<BrokenRegistrationCase> {};

TEST_P(TitleRoadBrokenRegistration, ShowsTheErrorPopupStoresNothingAndStartsNoLogin) {
    StoredPreferences::SetString(Title::TermVersionKey(), "1");
    Title& title = ShowTitle();
    Touch(title);
    ASSERT_TRUE(StepUntil([&] { return OpenRegistration() != nullptr; }, 20));
    UserName& popup = *OpenRegistration();
    runtime.Step(5);
    // The envelope itself reports success, so only the payload is at fault. The NoPayload row, for
    // instance, gives {"r":0,"d":"", followed by the time.
    const std::string answer =
        std::string(R"({"r":0,"d":)") + GetParam().data + R"(,"t":"2026-01-01 00:00:00"})";
    // Installed only once the registration is open, so the requests that led there were not
    // stubbed.
    Tessera::Network::Config::SetStubRequest(true);
    Tessera::Network::Config::SetStubRequestProviderFunc([answer](Tessera::Network::HTTPRequest& request) {
        if (!request.Uri().ends_with("user/regist")) return Tessera::Network::StubRequestResult::Pass();
        return Tessera::Network::StubRequestResult::Success(answer);
    });
    popup.NodeGroup().UserNameText->SetText("テスト");
    runtime.Step();
    popup.NodeGroup().ButtonClose->OnClick().Raise();
    ASSERT_TRUE(StepUntil([] { return PopupBase::ErrorParentNode()->GetComponentInChildren<CommonPopup>() != nullptr; }, 20))
        << "the error popup opens";
    EXPECT_EQ(PopupBase::ErrorParentNode()->GetComponentInChildren<CommonPopup>()->MiddleNode(),
              CommonPopupMiddleNode::SystemErrorOk);
    // Another 30 frames, so that a login started late would still be caught by the checks below.
    runtime.Step(30);
    EXPECT_FALSE(popup.LoginPending());
    EXPECT_EQ(login.starts, 0);
    EXPECT_FALSE(Tessera::Accounts::CommonKey::Exists(HostSuffix()));
    // Still the value for no account: in the two rows whose answer does carry a search id, it must
    // not be stored without its key.
    EXPECT_EQ(StoredPreferences::GetString(Title::SearchIdKey()), "0");
}

// Each row spoils the answer in one way: a key without a search id, no object at all, a search id
// without a key, and a search id whose key cannot be read.
INSTANTIATE_TEST_SUITE_P(
    Answers, TitleRoadBrokenRegistration,
    testing::Values(
        BrokenRegistrationCase{"NoSearchId", R"({"UserMaster":{},"Extra":{"AuthorizationKey":"QUJDRA=="}})"},
        BrokenRegistrationCase{"NoPayload", R"("")"},
        BrokenRegistrationCase{"NoAuthorizationKey", R"({"UserMaster":{"search_id":"123456789"},"Extra":{}})"},
        BrokenRegistrationCase{"UnreadableKey",
                               R"({"UserMaster":{"search_id":"123456789"},"Extra":{"AuthorizationKey":"***"}})"}),
    [](const testing::TestParamInfo<BrokenRegistrationCase>& info) { return std::string(info.param.name); });

}  // namespace
