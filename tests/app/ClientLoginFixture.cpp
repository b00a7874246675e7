/*
 * Drives a client from its splash to the home scene, and for resumed battles through a second
 * login, by stepping frames until a condition holds and then tapping or raising the shown buttons.
 * While a client runs, AgreeingAccountScreens answers the terms for it and passes the other
 * account screens on. BossQuestInProgress and ResumeBattle both begin with FirstStartToHome,
 * because they need the search id kept in the preferences to set up the player's quest on the
 * server before they start the next client. Helpers with fatal assertions return void and are
 * wrapped in ASSERT_NO_FATAL_FAILURE, since such an assertion leaves only its own function.
 */
#include "ClientLoginFixture.h"

#include "battle/flow/PauseMenu.h"
#include "battle/flow/PauseMenuInputListener.h"
#include "content/MasterData.h"
#include "content/MasterQuestGroup.h"
#include "content/SoundManager.h"
#include "content/download/AssetDownload.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/ScriptedInputSource.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "home/MyPage.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/map/Map.h"
#include "quest/results/QuestResult.h"
#include "quest/routes/EpisodeQuest.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/CommonPopup.h"
#include "shell/NetworkIndicatorPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "shell/scenes/UserName.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <algorithm>
#include <utility>

namespace app_test {

using Scene = SceneList::Scene;
using Tessera::Accounts::StoredPreferences;

// The early return matters: a second call would otherwise record this object as registered_, and
// forwarders such as Auth would then call themselves without end.
void AgreeingAccountScreens::Cover() {
    if (&GetAccountScreens() == this) return;
    registered_ = &GetAccountScreens();
    SetAccountScreens(this);
}

// Screens are put back only while this object is still the installed one, so a registration that
// replaced it stays. It runs from ClientStopping and again from the destructor; the later call
// finds another object installed and changes nothing but registered_, which is already null.
void AgreeingAccountScreens::Uncover() {
    if (&GetAccountScreens() == this) SetAccountScreens(registered_);
    registered_ = nullptr;
}

void AgreeingAccountScreens::Auth() {
    if (registered_) registered_->Auth();
}

void AgreeingAccountScreens::OpenSupport() {
    if (registered_) registered_->OpenSupport();
}

void AgreeingAccountScreens::AppearRecoveryView(std::function<void()> afterTakeOver) {
    if (registered_) registered_->AppearRecoveryView(std::move(afterTakeOver));
}

void AgreeingAccountScreens::AutoRecovery(std::function<void()> onSuccess, std::function<void()> onCancel) {
    // With nothing registered behind this object, the caller still gets one of its two answers.
    // onCancel must then hold a function, because calling an empty std::function throws.
    if (registered_) registered_->AutoRecovery(std::move(onSuccess), std::move(onCancel));
    else onCancel();
}

// The count goes up even when no title is shown, so it tells how often the client asked. The
// title's version is stored and saved before the title proceeds, so whatever that step reads from
// the preferences already holds the agreed version.
void AgreeingAccountScreens::OpenAgreement() {
    ++agreements;
    Title* title = ShownTitle();
    if (!title) return;
    StoredPreferences::SetString(Title::TermVersionKey(), title->TermVersion());
    StoredPreferences::Save(true);
    title->ProceedWithAccount();
}

// The scene manager may not exist yet, which gives nullptr just as a scene tree without a title
// does.
Title* AgreeingAccountScreens::ShownTitle() {
    const auto* manager = Talvane::SceneManager::Instance();
    return manager ? manager->GetObject().GetComponentInChildren<Title>() : nullptr;
}

Title* ClientLoginFixture::ReachTitle() {
    if (!ReachScene(Scene::Title)) return nullptr;
    // ReachScene holds as soon as the scene switch ends; the title gets these further frames
    // before it is looked up.
    app->Step(30);
    return AgreeingAccountScreens::ShownTitle();
}

void ClientLoginFixture::TouchToStart(Title& title) {
    ASSERT_TRUE(title.NodeGroup().TouchToStart);
    // The title can be on screen before its start button takes input, so the tap waits for the
    // button and not just for the scene.
    ASSERT_TRUE(StepUntil([&] { return title.NodeGroup().TouchToStart->Interactable(); }));
    TapOn(title.NodeGroup().TouchToStart->GetObject());
}

void ClientLoginFixture::BossQuestInProgress() {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    // The search id is how the control calls name the player on the server, so it can be read only
    // after the first client has registered one.
    const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    Control("/control/party", {{"searchId", searchId}});
    Control("/control/quest", {{"searchId", searchId}, {"questId", "3"}});
    // StartClient copies the seed into the client's options, so a value set after the next line
    // would not reach the second client.
    seed = 7;
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_NO_FATAL_FAILURE(AcceptTheBattleInProgress());
}

// `results` is looked up again on each check, so after a success it is the very popup whose OK was
// found active. The click event is raised directly instead of tapping, so it does not matter what
// lies over the button.
bool ClientLoginFixture::AcceptQuestResults() {
    QuestResult* results = nullptr;
    const bool offered = StepUntil([&] {
        results = QuestResult::Instance();
        const engine::Button* ok = results ? results->NodeGroup().OkButton.Get() : nullptr;
        return ok && ok->GetObject().ActiveInHierarchy();
    });
    if (offered) results->NodeGroup().OkButton->OnClick().Raise();
    return offered;
}

void ClientLoginFixture::AcceptTheBattleInProgress() {
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    // The question appears only when the server or the backup holds a battle for this player, so a
    // caller must have set one up before the client started.
    CommonPopup* question = StepUntilQuestion(CommonPopupMiddleNode::BattleResumeConfirm);
    ASSERT_NE(question, nullptr) << "the login offers the battle in progress";
    question->InvokeClickYesEvent();
}

// Looks at one message popup per root on each check, the ordinary root first. Returning from
// inside the loop leaves `popup` at the match.
CommonPopup* ClientLoginFixture::StepUntilPopup(const std::function<bool(const CommonPopup&)>& wanted) {
    CommonPopup* popup = nullptr;
    const bool shown = StepUntil([&] {
        // Error notices stand under their own root, above every ordinary popup.
        for (const engine::Object* root : {PopupBase::ParentNode(), PopupBase::ErrorParentNode()}) {
            popup = root ? root->GetComponentInChildren<CommonPopup>() : nullptr;
            if (popup && wanted(*popup)) return true;
        }
        return false;
    });
    // After a timeout `popup` can still point at a popup that was looked at and refused, so the
    // result of StepUntil decides and not the pointer.
    return shown ? popup : nullptr;
}

CommonPopup* ClientLoginFixture::StepUntilQuestion(CommonPopupMiddleNode node) {
    return StepUntilPopup([node](const CommonPopup& popup) { return popup.MiddleNode() == node; });
}

CommonPopup* ClientLoginFixture::StepUntilNotice(CommonPopupSmallNode node) {
    return StepUntilPopup([node](const CommonPopup& popup) { return popup.SmallNode() == node; });
}

// The button is searched by name under the active node only, so an OK button of one of the popup's
// other layouts is not picked.
void ClientLoginFixture::TapOk(const CommonPopup& popup) {
    engine::Object* button = popup.ActiveNode() ? popup.ActiveNode()->Find(CommonPopup::OkButtonName) : nullptr;
    ASSERT_NE(button, nullptr);
    TapOn(*button);
}

QuestEntryForm* ClientLoginFixture::OpenEntryForm(int32_t groupId) {
    const auto episode = TemporaryData::QuestData().episode();
    // Create runs only when no route map exists yet. Without a chosen episode the helper fails at
    // once, even if a map is open.
    if (!episode || (!EpisodeQuest::Instance() && !EpisodeQuest::Create(*episode))) {
        ADD_FAILURE() << "no route map of the chosen episode";
        return nullptr;
    }
    app->Step(60);
    const auto& groups = MasterData::questGroup();
    // The group comes from the loaded master table, so the id must be one that the sample data
    // contains.
    const auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& row) { return row->id() == groupId; });
    Map* map = Map::Instance(app->Runtime());
    if (group == groups.end() || !map) {
        ADD_FAILURE() << "no map or no group " << groupId;
        return nullptr;
    }
    // The route icon records its group before it opens the form.
    TemporaryData::QuestData().selected_group_id = groupId;
    map->OpenQuestEntryForm(*group);
    QuestEntryForm* form = nullptr;
    const bool shown = StepUntil([&] {
        form = QuestEntryForm::Instance(app->Runtime());
        // Both checks are needed: before the appearance starts, nothing is running either, so the
        // second check alone would accept a form that has not begun to appear.
        return form && form->HasStartedAppear() && !form->IsRunningAppearEnumeartor();
    });
    // EXPECT and ADD_FAILURE are used in this method because the fatal ASSERT macros cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(shown) << "the entry form of group " << groupId;
    return shown ? form : nullptr;
}

UserName* ClientLoginFixture::RegistrationPopup() {
    engine::Object* root = PopupBase::ParentNode();
    return root ? root->GetComponentInChildren<UserName>() : nullptr;
}

void ClientLoginFixture::Register(const std::string& name) {
    ASSERT_TRUE(StepUntil([] { return RegistrationPopup() != nullptr; })) << "the registration popup opens";
    UserName& popup = *RegistrationPopup();
    app->Step(15);
    engine::InputField& field = *popup.NodeGroup().UserNameText;
    TapOn(field.GetObject());
    // TypeText hands the name to the input source and not to this field, so the focus decides
    // where the text lands.
    ASSERT_TRUE(field.IsFocused()) << "a tap on the field focuses it";
    app->ScriptedInput()->TypeText(name);
    // The typed text reaches the field while frames run, so the field is read only after these
    // steps.
    app->Step(2);
    EXPECT_EQ(field.GetText(), name);
    engine::Button& decide = *popup.NodeGroup().ButtonClose;
    // The limit is 5 seconds of real time; the tap must wait because the button does not have to
    // take input right after the text changes.
    ASSERT_TRUE(StepUntil([&] { return decide.Interactable(); }, 5));
    TapOn(decide.GetObject());
    // The registration's indicator covers the button at once: a second tap reaches it, not the button.
    ASSERT_NE(ShownIndicator(), nullptr) << "the indicator blocks the screen while user/regist runs";
    // TapOn cannot be used for the second tap: TouchPoint fails when something lies over the
    // target, which is just what is expected here. The middle is therefore worked out from two
    // opposite corners; x values of 100 and 300 give 200.
    const auto* rect = decide.GetObject().GetComponent<engine::RectTransform>();
    const auto corners = rect->WorldCorners();
    app->Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

NetworkIndicatorPopup* ClientLoginFixture::ShownIndicator() {
    engine::Object* root = PopupBase::ParentNode();
    NetworkIndicatorPopup* view = root ? root->GetComponentInChildren<NetworkIndicatorPopup>() : nullptr;
    if (view && root->Children().back() != &view->GetObject()) return nullptr;  // not on top
    // The component alone is not enough: a view of the same type on an object with another name
    // does not count as the request indicator.
    return view && view->GetObject().Name() == NetworkIndicatorPopup::ObjectName ? view : nullptr;
}

// The notes are cleared first, so they describe this trip only and not an earlier login of the
// same test.
void ClientLoginFixture::ReachHome(HomeRequests home) {
    downloadPopupSeen = false;
    indicatorFrames = 0;
    ASSERT_TRUE(StepUntil([&] {
        const engine::Object* root = PopupBase::ParentNode();
        // Once seen, the flag stays set even if the popup has closed again by the time home is
        // reached.
        downloadPopupSeen = downloadPopupSeen || (root && root->GetComponentInChildren<AssetDownload>());
        // The comparison adds 1 or 0, so this counts checks with the indicator on top. StepUntil
        // checks once before its first frame, so an indicator already up when ReachHome is called
        // is counted too.
        indicatorFrames += ShownIndicator() != nullptr;
        return app->ActiveScene() == Scene::MyPage && !app->SwitchingScene();
    })) << "the login ends on the home scene";
    if (home == HomeRequests::None) {
        EXPECT_EQ(ShownIndicator(), nullptr) << "no indicator is left on the home scene";
    }
    // The board is optional: without one the method ends here, and the music checks below do not
    // run.
    boardSeen = LoginBonusManager::IsOpen();
    if (!boardSeen) return;
    // The day's board: its Skip closes the sequence and the home music comes back.
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), LoginBonusManager::LoginBonusBgm);
    const engine::Object* skip = Talvane::SceneManager::Instance()->GetObject().Find("LoginBonus/Skip");
    ASSERT_NE(skip, nullptr) << "the board has its Skip";
    app->Step(15);
    TapOn(*skip);
    // The music is compared only after the sequence has closed, because until then the board's own
    // music may still be the current one.
    ASSERT_TRUE(StepUntil([] { return !LoginBonusManager::IsOpen(); })) << "Skip closes the sequence";
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), MyPage::HomeBgm);
}

// This road expects a player who is not registered yet, since Register waits for the registration
// popup. Later clients of the same test find the kept data folder and go through
// AcceptTheBattleInProgress instead.
void ClientLoginFixture::FirstStartToHome() {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    WatchFirstClient();
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr) << "the splash leads to the title";
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(Register("テスト"));
    ReachHome();
}

void ClientLoginFixture::ResumeBattle(const TemporaryBattleData& record, PauseMenu*& menu,
                                      const std::function<void()>& started) {
    // The caller's pointer is cleared first, so it is null and not stale when an assertion below
    // ends the method early.
    menu = nullptr;
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const std::string searchId = StoredPreferences::GetString(Title::SearchIdKey());
    ASSERT_FALSE(searchId.empty());
    Control("/control/quest", {{"searchId", searchId}, {"questId", "1"}});
    // The server's quest and the backup must both be in place before the next client starts, as
    // its login is what offers the battle.
    ASSERT_TRUE(BattleBackupFile::Save(record));
    // The log is emptied here so that requests read afterwards leave out the first client's
    // registration and login.
    ClearRequests();

    ASSERT_NO_FATAL_FAILURE(StartClient());
    // `started` is empty by default, so it is tested before the call.
    if (started) started();
    ASSERT_NO_FATAL_FAILURE(AcceptTheBattleInProgress());
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }));
    ASSERT_TRUE(StepUntil([&] {
        const engine::Object* root = PopupBase::ParentNode();
        menu = root ? root->GetComponentInChildren<PauseMenu>() : nullptr;
        // The menu object alone does not count; its input listener must be there too, so a caller
        // can use the menu as soon as this returns.
        return menu && menu->GetComponent<PauseMenuInputListener>();
    })) << "a resumed battle opens paused with the pause menu";
}

}  // namespace app_test
