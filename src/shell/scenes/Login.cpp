/*
 * Carries the login from the handshake to the question whether a quest is in progress. Start sends
 * the signed request; a checked answer fills the save data, the push subscriptions are set, and
 * the account link or the master list request follows. UserDataRequest takes the chain up again
 * once the assets are in place, waits for the tables and sends for the user data, which is applied
 * before the quest is asked for. The steps hand over through success actions and shared static
 * state, so their order is fixed.
 */
#include "shell/scenes/Login.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterDataReadAhead.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "net/ResponseData.h"
#include "net/request/NetworkErrorHandlingMethods.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/ResultScreens.h"
#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/AuthRequestSignature.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/MaskData.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/ResponseSignature.h"
#include "sdk/accounts/SessionKey.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/core/TryParseInt32.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "shell/AchievementManager.h"
#include "shell/CommonPopup.h"
#include "shell/PushMessagingManager.h"
#include "shell/scenes/BillingInfoCache.h"
#include "shell/scenes/DataLinkAutoLink.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "shell/TutorialSteps.h"
#include "shell/scenes/UserDataAnswer.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "state/SaveLoginTermSendLog.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDataReadAhead.h"

#include <fmt/format.h>

#include <ctime>
#include <exception>
#include <optional>

namespace {

using namespace Tessera::Accounts;

constexpr const char* AutoLinkFlagKey = "AutoLinkFlag";
constexpr int32_t RandomStringLength = 32;

/// CPU time at the attempt's Start; none once its hand-off was logged.
std::optional<std::clock_t> attemptStartedAt;

/// The first text of the popup's node with its placeholders filled.
void FillErrorText(CommonPopup& popup, NetworkErrorCode code, const std::string& message) {
    // A popup without an active node or without a text in it is left as it is.
    if (engine::Object* node = popup.ActiveNode())
        if (auto* text = node->GetComponentInChildren<engine::Text>(true))
            text->SetText(NetworkErrorHandlingMethods::FillPlaceholders(text->GetText(), code, message));
}

/// The signature check leaves the title where it stopped; its start button takes touches again.
void CloseAndReturnToTitle(CommonPopup& popup) {
    popup.Disappear();
    GetResultScreens().PlayTitleReturn();
}

/// The session key when the answer's signature matches; the count sent is then stored.
std::optional<SessionKey> CheckLoginAnswer(NetworkIndicator& done, const RandomString& random,
                                           const CommonKey& commonKey) {
    // A missing response leaves both headers empty and so ends in the same popup as a wrong
    // signature.
    const Tessera::Network::HTTPResponse* response = done.Response();
    const std::string maskedKey = response ? response->GetHeader("X-SESSION-KEY", "") : "";
    const std::string received = response ? response->GetHeader("X-SIGNATURE", "") : "";
    // The masked key is opened with the random string and common key of this very request, which
    // is why the success action carries both of them here.
    auto sessionKey = SessionKey::Create(maskedKey, commonKey, random);
    // The tests run left to right: sessionKey is dereferenced only after it is known to exist. The
    // expected signature is computed from that key and this request's id, so an answer is held
    // against the request it belongs to.
    const bool matched = sessionKey && !received.empty() &&
                         ResponseSignature::Create(*sessionKey, done.RequestId(), "").Equals(received);
    if (!matched) {
        if (CommonPopup* popup = CommonPopup::Open(CommonPopupMiddleNode::SystemErrorOk, CloseAndReturnToTitle))
            FillErrorText(*popup, NetworkErrorCode::LoginResponseSignatureUnmatched,
                          NetworkIndicator::DEFAULT_ERROR_MESSAGE);
        return std::nullopt;
    }
    // The count is read back from the request header, so what is stored is the number this answer
    // confirmed: a header of "8" stores 8. Text that is not a number stores 0. A mismatch has
    // returned above and stores nothing here.
    const auto sent = Tessera::TryParseInt32(done.Request()->GetHeader("X-AUTH-COUNT"));
    AuthCount::Store(AuthCount::Create(sent.value_or(0)), true);
    return *sessionKey;
}

}  // namespace

void Login::Start() {
    attemptStartedAt = std::clock();
    // From here until ApplyLoginResponse no session key is held, so an attempt that stops in
    // between leaves none of an earlier login behind.
    SaveData::SessionKey().reset();
    SaveData::LoginTermSendLog().Clear();
    auto indicator = NetworkIndicator::Create("user/login");

    const std::string stored = StoredPreferences::GetString(Title::SearchIdKey());
    // A device without a stored id logs in as "0". Writing it back keeps the stored id equal to
    // the one signed and sent below.
    const std::string searchId = stored.empty() ? "0" : stored;
    if (stored.empty()) StoredPreferences::SetString(Title::SearchIdKey(), searchId);
    const AuthCount count = AuthCount::Resolve().Increment();
    const RandomString random = RandomString::Create(RandomStringLength);
    const CommonKey commonKey = CommonKey::Resolve("_" + GameConfig::Host());
    // The signature is made from the same search id and count that go into the headers below; a
    // header changed on its own would no longer agree with it.
    const auto signature = AuthRequestSignature::Create(commonKey, searchId, count, "");
    if (!signature) {
        FailToTitle("login: " + signature.Error());
        return;
    }
    // Like a failed signature, a failed mask ends the attempt before Appear, so no request goes
    // out with part of its headers.
    const auto mask = MaskData::Create(GameConfig::PublicKey(), random);
    if (!mask) {
        FailToTitle("login: the configured public key cannot mask the handshake: " + mask.Error());
        return;
    }
    Tessera::Network::HTTPRequest& request = *indicator->Request();
    request.SetHeader("X-SEARCH-ID", searchId);
    request.SetHeader("X-AUTH-COUNT", count.ToString());
    request.SetHeader("X-AUTHORIZATION", signature->ToString());
    request.SetHeader("X-MASK-DATA", mask->ToString());
    // The answer arrives after Start has returned, so the random string and the common key are
    // captured by value.
    indicator->SetSuccessAction([random, commonKey](NetworkIndicator& done) {
        if (const auto sessionKey = CheckLoginAnswer(done, random, commonKey)) ApplyLoginResponse(*sessionKey, done);
    });
    indicator->Appear();
}

// Runs only after the signature has matched. It spreads the answer over the save data, the
// tutorial steps, the billing cache and the achievements, then goes on through the push setup.
void Login::ApplyLoginResponse(const SessionKey& sessionKey, const NetworkIndicator& indicator) {
    const net::wire::ResponseData& response = *indicator.ReceivedData();
    SaveData::ApplyLoginResponse(sessionKey, response);
    TutorialSteps& tutorial = GetTutorialSteps();
    tutorial.SetActivetutorialList(response.TutorialProgress);
    tutorial.SetDescriptionOfFunctionProgressList(response.DescriptionOfFunctionProgress);
    GetBillingInfoCache().UpdateBillingInfo(response.BillingInfo);
    if (GameConfig::AchivementEnable) AchievementManager::Instance().SetReceiveAchievementId(response.AchievementIds, false);

    // The push component may wait for its token over several frames, beyond the answer's life.
    const net::wire::UserPushNotificationConfig config = response.UserPushNotificationConfig;
    engine::Runtime* runtime = engine::Runtime::Current();
    PushMessagingManager* push = runtime ? runtime->FindObjectOfType<PushMessagingManager>() : nullptr;
    // Push is optional to the login: without its component the subscriptions are still set, and
    // the chain goes on at once.
    if (!push) {
        engine::Log(engine::LogLevel::Warning, "login: no push messaging manager in the scene");
        AfterPushSetup(config);
        return;
    }
    push->Init([config] { AfterPushSetup(config); });
}

// Both branches lead to the master list request, one directly and one through the account link's
// completion.
void Login::AfterPushSetup(const net::wire::UserPushNotificationConfig& config) {
    PushMessagingManager::SetNewsSubscription(config.is_receive_announce);
    PushMessagingManager::SetEventSubscription(config.is_receive_event);
    // A non-zero flag means that an earlier login has already been through the automatic link, so
    // it is not tried again.
    if (StoredPreferences::GetInt(AutoLinkFlagKey) != 0) {
        UpdateAssetProcedure::StartMasterListRequest();
        return;
    }
    // The completion may run inside this call, as the default link does, so the master list
    // request can start before the flag is written. The flag records that the link was tried, not
    // that it succeeded.
    GetDataLinkAutoLink().AutoLink(UpdateAssetProcedure::Start);
    StoredPreferences::SetInt(AutoLinkFlagKey, 1);
    StoredPreferences::Save(true);
}

void Login::UserDataRequest() {
    passedAssetDownloadFlow_ = true;
    // The downloaded tables are final now: workers read them while the title goes on drawing, and the
    // frame that finds them read only swaps them in.
    MasterDataReadAhead::Start();
    TemporaryDataReadAhead::Start();
    // The wait needs a scene manager to run the routine on. Without one it is skipped, and
    // SendUserData asks the read-aheads for their tables straight away.
    Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    if (!manager) {
        SendUserData();
        return;
    }
    manager->StartRoutine(SendUserDataOnceRead());
}

engine::Routine Login::SendUserDataOnceRead() {
    // Finished does not mean successful: this waits only until neither worker runs, and
    // SendUserData learns from Take whether there is something to use.
    co_await engine::WaitUntil(
        [] { return !MasterDataReadAhead::IsRunning() && !TemporaryDataReadAhead::IsRunning(); });
    SendUserData();
}

// Brings in the resident bundles, the master tables and the session tables in that order, and
// sends the request only when both sets of tables are there.
void Login::SendUserData() {
    // Missing resident bundles are only logged and the login goes on, unlike the table failures
    // below, which end it.
    if (auto residents = AssetBundleCache::LoadResidents(); !residents)
        engine::Log(engine::LogLevel::Warning, "login: resident bundles: " + residents.Error());
    // A read-ahead that failed or whose archives changed meanwhile is read again here, in the words
    // of the plain read.
    auto masters = MasterDataReadAhead::Take();
    if (!masters) masters = MasterData::ReadMasterData();
    // The value has two layers: the outer one is empty when the read-ahead had nothing usable, and
    // by now it has been filled by the plain read. The inner one is the outcome of the reading,
    // and only its failure stops the login.
    if (!*masters) {
        // A partial load would pass for data: the next attempt reads every table again.
        TemporaryDataReadAhead::Drop();
        MasterData::ClearMasterData();
        FailToTitle("login: master data: " + masters->Error());
        return;
    }
    if (!TemporaryDataReadAhead::Take()) {
        // The loads run in the listed order and the first failure ends the loop, so later tables
        // are not read.
        for (auto load : {TemporaryData::CreateBattleCharacterVoiceList, TemporaryData::CreateBattleMonsterVoiceList,
                          TemporaryData::CreateBattleBossVoiceList, TemporaryData::CreateMenuCharacterVoiceList,
                          TemporaryData::CreateGachaList, TemporaryData::CreateGachaOddsList}) {
            if (auto loaded = load(); !loaded) {
                // The master tables were read successfully but are dropped too, so that the next
                // attempt does not build on half of a set.
                MasterData::ClearMasterData();
                FailToTitle("login: session tables: " + loaded.Error());
                return;
            }
        }
    }
    auto indicator = NetworkIndicator::Create("user/data");
    indicator->SetSuccessAction(OnUserDataSuccess);
    indicator->Appear();
}

// Reading comes before applying: an answer that cannot be read is turned away before Apply is
// called. The quest is asked for only after Apply has succeeded.
void Login::OnUserDataSuccess(NetworkIndicator& indicator) {
    const net::wire::ResponseData& response = *indicator.ReceivedData();
    auto answer = UserDataAnswer::Read(response);
    if (!answer) {
        FailToTitle("login: user data: " + answer.Error());
        return;
    }
    if (auto applied = answer->Apply(); !applied) {
        FailToTitle("login: user data: " + applied.Error());
        return;
    }
    QuestResumeRequest();
    SaveData::IsBeginner() = response.Extra.IsBeginner;
}

// Needs the master tables loaded, since the hash sent to the server is calculated from them.
// Without a hash no request is sent.
void Login::QuestResumeRequest() {
    auto hash = MasterData::CalcImportantMasterHash();
    if (!hash) {
        FailToTitle("login: master hash: " + hash.Error());
        return;
    }
    auto indicator = NetworkIndicator::Create("quest/resume");
    indicator->Request()->SetHeader("X-MASTER-HASH", *hash);
    indicator->SetSuccessAction(OnQuestResumeSuccess);
    indicator->Appear();
}

// The reason goes to the log before the popup is opened, so it is kept even when no popup can be
// shown. The player sees the default message instead of the reason.
void Login::FailToTitle(const std::string& reason) {
    engine::Log(engine::LogLevel::Error, reason);
    CommonPopup* popup = CommonPopup::Open(CommonPopupMiddleNode::SystemErrorOk, [](CommonPopup& shown) {
        if (auto* manager = Talvane::SceneManager::Instance()) manager->NextScene(SceneList::Scene::Title, true);
        shown.Disappear();
    });
    if (!popup) return;
    popup->MoveToErrorParentNode();
    FillErrorText(*popup, NetworkErrorCode::UnknownError, NetworkIndicator::DEFAULT_ERROR_MESSAGE);
}

// The figure is processor time, so time spent idle waiting for the server hardly shows in it. With
// 1000000 clocks per second, 250000 clocks are logged as 250.0 ms. Clearing the start time makes a
// second call in the same attempt return without a line.
void Login::LogHandOff(const std::string& destination) {
    if (!attemptStartedAt) return;
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - *attemptStartedAt) / CLOCKS_PER_SEC;
    attemptStartedAt.reset();
    engine::Log(engine::LogLevel::Info, fmt::format("login: {} after {:.1f} ms of CPU time", destination, milliseconds));
}

void Login::Reset() {
    passedAssetDownloadFlow_ = false;
    attemptStartedAt.reset();
}
