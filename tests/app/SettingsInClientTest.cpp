// The notices, the support menu, the contact mails and the cache clear in the whole client against the
// development server, whose pages the desktop web view fetches; the mails go to a recording opener.
#include "ClientLoginFixture.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "home/MainMenu.h"
#include "home/MainMenuLeftArea.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/options/CacheClearConfirm.h"
#include "settings/options/CacheClearResult.h"
#include "settings/options/Contact.h"
#include "settings/options/Support.h"
#include "settings/options/SupportMail.h"
#include "shell/CommonPopup.h"
#include "shell/Information.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using SceneList::Scene;
using Tessera::Accounts::StoredPreferences;

/// The topmost popup of the type under either popup root; nullptr when none is shown.
template <typename T>
T* TopmostShown() {
    // The error root is searched first, so an error popup wins over an ordinary one of the same
    // type. Within a root the children are walked from the last to the first, and a popup without
    // an input listener is passed over, which leaves out those still appearing or already closing.
    for (engine::Object* root : {PopupBase::ErrorParentNode(), PopupBase::ParentNode()}) {
        if (!root) continue;
        const auto& children = root->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (T* popup = (*it)->GetComponent<T>(); popup && popup->GetInputListener()) return popup;
    }
    return nullptr;
}

// Puts a small shell script in the place of the program that opens addresses, so that a test can
// read back the mail addresses the client tried to open. The popup helpers step the client until a
// popup takes input or has left the tree, and the tests tap only after such a wait.
class SettingsInClientTest : public app_test::ClientLoginFixture {
protected:
    // The base SetUp comes first because the script is placed in its folder. A fatal failure in
    // there only leaves the base method, hence the check before going on.
    void SetUp() override {
        ClientLoginFixture::SetUp();
        if (HasFatalFailure()) return;
        // The opener writes each address it is given as a line of its own.
        urlOpener = (folder / "open-url").string();
        std::ofstream(urlOpener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (folder / "opened.txt").string() << "'\n";
        // The script is started as a program, so it needs the execute permission.
        fs::permissions(urlOpener, fs::perms::owner_all);
    }

    // Until the script has run there is no file, the stream fails to open and the list is empty;
    // the tests poll for the first entry on that basis.
    std::vector<std::string> OpenedAddresses() const {
        std::ifstream in(folder / "opened.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Looks through the requests the server has recorded; tests call ClearRequests first where an
    // earlier fetch of the same page must not count.
    bool PageRequested(const std::string& path) {
        const auto paths = Paths(Requests());
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    }
    template <typename T>
    T* StepUntilShown() {
        T* popup = nullptr;
        // The result of StepUntil can be dropped: if the wait runs out, popup holds the null of
        // the last try and the caller's assertion fails on it.
        StepUntil([&] { return (popup = TopmostShown<T>()) != nullptr; });
        return popup;
    }
    /// Until no popup of the type is left, disappearing ones included.
    template <typename T>
    bool StepUntilGone() {
        // Needs a running client with both popup roots, as each is searched in full.
        return StepUntil([] {
            return PopupBase::ParentNode()->GetComponentsInChildren<T>().empty() &&
                   PopupBase::ErrorParentNode()->GetComponentsInChildren<T>().empty();
        });
    }
};

TEST_F(SettingsInClientTest, OnAFreshTitleSupportLeadsToTheRequestMailAndMaintenanceShowsTheNotices) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);

    // The support menu's contact popup composes the request mail; its close leads back to the menu.
    TapOn(title->NodeGroup().ButtonSupport->GetObject());
    Support* support = StepUntilShown<Support>();
    ASSERT_NE(support, nullptr) << "the registered account screens open the support menu";
    TapOn(support->NodeGroup().ContactButton->GetObject());
    Contact* contact = StepUntilShown<Contact>();
    ASSERT_NE(contact, nullptr);
    TapOn(contact->NodeGroup().RequestButton->GetObject());
    // The script runs as a process of its own, so its line turns up some frames after the tap.
    ASSERT_TRUE(StepUntil([&] { return !OpenedAddresses().empty(); })) << "the opener was started";
    const SupportMailFacts facts = SupportMail::CurrentFacts();
    EXPECT_EQ(facts.searchId, "") << "no account yet";
    EXPECT_EQ(facts.userName, "");
    // The expected address comes from the same SupportMail functions the client uses, so this
    // proves that one mail of the Request kind with these facts was opened; the next check pins
    // the recipient as literal text.
    EXPECT_EQ(OpenedAddresses(), std::vector<std::string>{SupportMail::MailtoUrl(GameConfig::SupportMailAddress(),
                                                                                 SupportMailKind::Request, facts)});
    EXPECT_EQ(OpenedAddresses().front().rfind("mailto:support@quillhaven.example.invalid?subject=", 0), 0u);

    TapOn(contact->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntilGone<Contact>());
    // The same pointer as before: the menu stayed open beneath the contact popup and takes input
    // again. The count of one below shows that no further popup was opened along the way.
    EXPECT_EQ(TopmostShown<Support>(), support) << "back on the support menu, without an options hub";
    EXPECT_EQ(PopupBase::ParentNode()->GetComponentsInChildren<PopupBase>().size(), 1u);
    TapOn(support->NodeGroup().CloseButton->GetObject());
    EXPECT_TRUE(StepUntilGone<Support>());

    // A maintenance answer to the registration: its OK shows the notice list over the title.
    Control("/control/fault", {{"path", "user/regist"}, {"result", 40}});
    // Drops the requests made so far, so that a later match on "information/list" can only come
    // from the notices opened after the maintenance message.
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(Register("テスト"));
    CommonPopup* maintenance = nullptr;
    // Another CommonPopup may be on top for a while, so the wait also looks at the kind of message
    // and not just at the type.
    ASSERT_TRUE(StepUntil([&] {
        maintenance = TopmostShown<CommonPopup>();
        return maintenance && maintenance->MiddleNode() == CommonPopupMiddleNode::MaintenanceModeTitle;
    }));
    ASSERT_NO_FATAL_FAILURE(TapOk(*maintenance));
    Information* notices = StepUntilShown<Information>();
    ASSERT_NE(notices, nullptr) << "the notices over the title";
    EXPECT_EQ(app->ActiveScene(), Scene::Title);
    EXPECT_EQ(title->GetObject().GetComponent<engine::Animator>()->CurrentStateName(), "Return");
    ASSERT_TRUE(StepUntil([&] { return PageRequested("information/list"); })) << "the page is fetched";
    // The message may still be disappearing while the notices are up; it has to be gone before the
    // test goes on to close them.
    ASSERT_TRUE(StepUntilGone<CommonPopup>()) << "the maintenance message has gone";
    TapOn(notices->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntilGone<Information>());
    Control("/control/clear", nlohmann::json::object());
}

TEST_F(SettingsInClientTest, AtHomeTheNoticesLoadOrCloseOnAFaultAndACacheClearDownloadsEverythingAgain) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    // Kept for the end of the test, where the restarted client must still have the same id.
    const std::string searchId = StoredPreferences::GetString(Title::SearchIdKey());
    ASSERT_NE(searchId, "0");
    const auto* manager = Talvane::SceneManager::Instance();
    MainMenu* menu = manager->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu->LeftArea(), nullptr);
    engine::Button& noticesButton = *menu->LeftArea()->NodeGroup().InformationButton;
    app->Step(15);

    // The notices button: the list is fetched and shown until its close.
    ClearRequests();
    TapOn(noticesButton.GetObject());
    Information* notices = StepUntilShown<Information>();
    ASSERT_NE(notices, nullptr);
    ASSERT_TRUE(StepUntil([&] { return PageRequested("information/list"); }));
    const auto requests = Requests();
    // A commerce page would carry the X-OS-TYPE header; the notices list is fetched without it.
    for (const auto& request : requests) {
        if (request.value("path", "") == "information/list") {
            EXPECT_FALSE(request["headers"].contains("X-OS-TYPE")) << "no commerce page";
        }
    }
    TapOn(notices->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntilGone<Information>());

    // A page the server cannot give closes the popup and shows the communication error.
    Control("/control/fault", {{"path", "information/list"}, {"status", 503}});
    TapOn(noticesButton.GetObject());
    CommonPopup* error = StepUntilNotice(CommonPopupSmallNode::CommunicationError);
    ASSERT_NE(error, nullptr);
    // Checked at the moment the error is found, which fixes the order: the notices no longer take
    // input by then.
    EXPECT_EQ(TopmostShown<Information>(), nullptr) << "the notices closed first";
    // The error can be found before it takes input, and a tap on OK before that would be lost.
    ASSERT_TRUE(StepUntil([&] { return error->GetInputListener() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(TapOk(*error));
    ASSERT_TRUE(StepUntilGone<CommonPopup>());
    Control("/control/clear", nlohmann::json::object());

    // The title's support menu clears the cache.
    GetResultScreens().NextSceneTitle();
    // The scene change is asked for directly, without a button; the Title is fetched after it,
    // since this is a new visit to the scene.
    ASSERT_TRUE(ReachScene(Scene::Title));
    Title* title = app_test::AgreeingAccountScreens::ShownTitle();
    ASSERT_NE(title, nullptr);
    app->Step(30);
    TapOn(title->NodeGroup().ButtonSupport->GetObject());
    Support* support = StepUntilShown<Support>();
    ASSERT_NE(support, nullptr);
    TapOn(support->NodeGroup().CashClearButton->GetObject());
    CacheClearConfirm* confirm = StepUntilShown<CacheClearConfirm>();
    ASSERT_NE(confirm, nullptr);
    TapOn(confirm->NodeGroup().ButtonYes->GetObject());
    CacheClearResult* result = StepUntilShown<CacheClearResult>();
    ASSERT_NE(result, nullptr);
    // Files and folders are both counted, at any depth, so one entry means that a single file lies
    // directly in the cache folder. The iterator throws if the folder itself is missing, which
    // fails the test as well.
    std::size_t cacheEntries = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(GameConfig::GameCachePath())) ++cacheEntries;
    EXPECT_EQ(cacheEntries, 1u) << "the new store file alone";
    TapOn(result->NodeGroup().ButtonYes->GetObject());
    ASSERT_TRUE(StepUntilGone<CacheClearResult>());
    EXPECT_TRUE(StepUntilGone<Support>()) << "the support menu closes with the result";

    // A restarted client downloads the master archives again and logs in as the same player.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    // The counts at the end are to cover the restarted client alone.
    ClearRequests();
    title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    const auto paths = Paths(Requests());
    // Downloads under "download/" show that the cache was really emptied; no registration and a
    // single login show that the stored account outlived the clear.
    EXPECT_GT(std::count_if(paths.begin(), paths.end(), [](const std::string& path) { return path.starts_with("download/"); }),
              0) << "the master archives came again";
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "user/regist"), 0);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "user/login"), 1);
    EXPECT_EQ(StoredPreferences::GetString(Title::SearchIdKey()), searchId);
    // The pointer is checked before it is used below, and value_or turns a missing id into "",
    // which fails the comparison instead of throwing.
    ASSERT_NE(SaveData::User(), nullptr);
    EXPECT_EQ(SaveData::User()->SearchId.value_or(""), searchId) << "the same player";
}

}  // namespace
