/*
 * Clears what the previous session left, shows the title and takes the player from one touch to
 * the next step. The touch requests the terms version; the answer leads either to the agreement
 * popup or straight to ProceedWithAccount, which picks login, recovery or registration by the
 * stored search id. A search id of "0" means that there is no account on this device. The start
 * button stays off from the touch until PlayReturn gives it back.
 */
#include "shell/scenes/Title.h"

#include "content/MasterData.h"
#include "content/SoundManager.h"
#include "content/AssetBundleCache.h"
#include "content/WaitingAnimationPlacer.h"
#include "content/download/AssetDownload.h"
#include "content/download/DownloadIndicator.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/core/Logger.h"
#include "sdk/net/HTTPResponse.h"
#include "shell/DeviceManager.h"
#include "shell/ViewNodeLookup.h"
#include "shell/InputListener.h"
#include "shell/NetworkIndicatorPopup.h"
#include "shell/TalvaneDebug.h"
#include "shell/scenes/AccountScreens.h"
#include "shell/scenes/BillingInfoCache.h"
#include "shell/scenes/LoginProcedure.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/TitleInputListner.h"
#include "shell/scenes/UserName.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"

using Tessera::Accounts::StoredPreferences;

namespace {

/// The stored search id; an empty value is stored as "0".
std::string StoredSearchId() {
    // Writing "0" back makes later direct reads of the key, such as the one in UpdateSearchId, see
    // the same value as the callers of this function.
    std::string searchId = StoredPreferences::GetString(Title::SearchIdKey());
    if (searchId.empty()) {
        searchId = "0";
        StoredPreferences::SetString(Title::SearchIdKey(), searchId);
    }
    return searchId;
}

}  // namespace

TitleNodeGroup::TitleNodeGroup(const engine::Object& root)
    : TouchToStart(FindNodeComponent<engine::Button>(root, "Ref_TouchToStartObj/Ref_TouchToStart")),
      ButtonSupport(FindNodeComponent<engine::Button>(root, "Ref_Button_Support")),
      ButtonDataTransfer(FindNodeComponent<engine::Button>(root, "Ref_Button_DataTransfer")),
      Version(FindNodeComponent<engine::Text>(root, "Ref_Ver")),
      PlayerId(FindNodeComponent<engine::Text>(root, "Ref_Player_id")) {}

// With the host in the key, accounts and agreed terms on different game servers don't overwrite
// each other.
std::string Title::SearchIdKey() { return "SearchId_" + GameConfig::Host(); }
std::string Title::TermVersionKey() { return "TERM_VERSION_" + GameConfig::Host(); }

std::optional<InputListenerClass> Title::InputListenerType() const {
    return InputListenerClass::Of<TitleInputListner>();
}

void Title::SetUp() {
    ViewBase::SetUp();
    m_TermVersion = "0";
    // The old session's state is dropped in SetUp, before Start fills the screen.
    SaveData::Clear();
    TemporaryData::Clear();
}

void Title::Start() {
    Tessera::Logger::SetLogLevel(Tessera::LogLevel::Error);
    TalvaneDebug::Log("TemporaryPath:\n" + GameConfig::GameCachePath(), TalvaneDebug::LogTarget::Standard);
    // The nodes are looked up first because the version text and UpdateSearchId below use them.
    m_NodeGroup = TitleNodeGroup(GetObject());
    MasterData::ClearMasterData();
    GetBillingInfoCache().Initialize();
    InputListener::m_AndroidBackButtonEndTutorial = true;
    if (m_NodeGroup.Version) m_NodeGroup.Version->SetText(DeviceManager::GetAppVersionName().value_or(""));
    UpdateSearchId();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(TitleBgm, 0, 0);
    if (auto* manager = Talvane::SceneManager::Instance()) manager->FadeFinish();
    AppearImmediately();
    // The touch opens the network indicator and the login may open the download popup with its download
    // indicator: their templates and pictures, and the waiting animation they place, are decoded on
    // workers while the player reads the title.
    StartRoutine(AssetBundleCache::DecodeTemplatesAsync(
        {NetworkIndicatorPopup::BundlePath, AssetDownload::BundlePath, DownloadIndicator::BundlePath}));
    StartRoutine(GetWaitingAnimationPlacer().Preload());
}

void Title::UpdateSearchId() {
    const std::string searchId = StoredPreferences::GetString(SearchIdKey());
    // "0" leaves the text as it is, so the placeholder is never shown as a player id.
    if (searchId != "0" && m_NodeGroup.PlayerId) m_NodeGroup.PlayerId->SetText(searchId);
}

engine::Animator* Title::TitleAnimator() const { return GetObject().GetComponent<engine::Animator>(); }

void Title::OnTouchToStart() {
    // Switching the button off before the request keeps a second touch from opening a second
    // indicator.
    if (m_NodeGroup.TouchToStart) m_NodeGroup.TouchToStart->SetInteractable(false);
    // Called for its side effect: an empty search id becomes "0" in the preferences.
    StoredSearchId();
    auto indicator = NetworkIndicator::Create("other/term");
    // The answer may arrive after the title is gone, so the action tests its reference before
    // using it.
    indicator->SetSuccessAction([self = engine::Ref<Title>(this)](NetworkIndicator& done) {
        if (self) self->TermVersionRequestSuccess(done);
    });
    indicator->Appear();
    if (engine::Animator* animator = TitleAnimator()) animator->Play("Out");
}

void Title::TermVersionRequestSuccess(NetworkIndicator& indicator) {
    // Without a response the version becomes empty, which the check below treats as nothing new to
    // agree to.
    m_TermVersion = indicator.Response() ? indicator.Response()->GetHeader(TermVersionHeader) : std::string();
    StoredSearchId();
    std::string agreed = StoredPreferences::GetString(TermVersionKey());
    if (agreed.empty()) agreed = "0";
    // With "2" agreed and "3" in the header the agreement opens; with "3" on both sides the flow
    // goes on. On a first start the agreed version counts as "0", so a header of "1" opens it too.
    // The return matters: the popup itself continues with ProceedWithAccount.
    if (agreed != m_TermVersion && !m_TermVersion.empty()) {
        GetAccountScreens().OpenAgreement();
        return;
    }
    ProceedWithAccount();
}

void Title::ProceedWithAccount() {
    const std::string searchId = StoredSearchId();
    if (searchId != "0") {
        GetLoginProcedure().Start();
        return;
    }
    engine::Ref<Title> self(this);
    // The first callback handles a recovered account and the second leads to registration. The
    // first doesn't log in by itself: the next touch runs the whole check again, now with the
    // stored id.
    GetAccountScreens().AutoRecovery(
        [self] {
            // The taken-over account is shown, and the start button takes the touch that logs it in.
            if (!self) return;
            self->UpdateSearchId();
            self->PlayReturn();
        },
        [] {
            if (UserName* popup = UserName::Create()) popup->Appear();
        });
}

void Title::PlayReturn() {
    // Undoes the "Out" animation of OnTouchToStart; a missing animator doesn't keep the button
    // from coming back.
    if (engine::Animator* animator = TitleAnimator()) animator->Play("Return");
    // The animation cannot switch a button, so the start button is given back here.
    if (m_NodeGroup.TouchToStart) m_NodeGroup.TouchToStart->SetInteractable(true);
}
