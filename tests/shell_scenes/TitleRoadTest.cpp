// The title's road against the development server: the terms check, the agreement, the automatic
// recovery and the registration whose key and search id reach the preferences file together.
#include "shell/scenes/Title.h"

#include "SceneTestSupport.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "net_request/RequestRoadFixture.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/BaseScene.h"
#include "shell/PopupBase.h"
#include "shell/scenes/UserName.h"

namespace {

using Tessera::Accounts::StoredPreferences;

class TitleRoadTest : public net_request_test::RequestRoadFixture {
protected:
    void SetUp() override {
        RequestRoadFixture::SetUp();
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
        AssetBundleCache::Reset();
        RequestRoadFixture::TearDown();
    }

    Title& ShowTitle() {
        Title* title = AssetBundleCache::CreateView<Title>("Download/UiScene/Pack_Title", "Title.prefab");
        EXPECT_NE(title, nullptr);
        runtime.Step(2);
        return *title;
    }
    void Touch(Title& title) { title.NodeGroup().TouchToStart->OnClick().Raise(); }
    UserName* OpenRegistration() const {
        engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<UserName>() : nullptr;
    }
    static std::string HostSuffix() { return std::string("_") + Host; }

    scenes_testing::RecordingAccountScreens accounts;
    scenes_testing::RecordingLogin login;
};

TEST_F(TitleRoadTest, AChangedTermsVersionOpensTheAgreement) {
    Title& title = ShowTitle();
    Touch(title);
    ASSERT_TRUE(StepUntil([&] { return title.TermVersion() != "0"; }, 20));
    EXPECT_EQ(title.TermVersion(), "1");
    runtime.Step();
    EXPECT_EQ(accounts.steps, std::vector<std::string>{"OpenAgreement"});
    EXPECT_EQ(login.starts, 0);
    EXPECT_EQ(OpenRegistration(), nullptr);
}

TEST_F(TitleRoadTest, WithoutAnAccountRecoveryRunsAndThenRegistrationStoresKeyAndSearchIdTogether) {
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
    name.SetText(" テスト ");
    runtime.Step();
    ASSERT_TRUE(decide.Interactable());
    decide.OnClick().Raise();
    ASSERT_TRUE(StepUntil([&] { return popup.LoginPending(); }, 20));
    ASSERT_TRUE(StepUntil([&] { return login.starts == 1; }, 5)) << "once the popup has disappeared";

    // Both values are in the file, not only in memory.
    engine::Preferences reread(folder / "prefs");
    ASSERT_TRUE(reread.Load());
    Tessera::Accounts::Config::UsePreferences(&reread);
    EXPECT_TRUE(Tessera::Accounts::CommonKey::Exists(HostSuffix()));
    const std::string searchId = StoredPreferences::GetString(Title::SearchIdKey());
    EXPECT_NE(searchId, "");
    EXPECT_NE(searchId, "0");
    Tessera::Accounts::Config::UsePreferences(preferences.get());
    // The stored key is the server's: the login handshake accepts it.
    EXPECT_EQ(Login()->ErrorCode(), NetworkErrorCode::None);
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

}  // namespace
