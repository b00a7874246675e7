/*
 * Decides what the player sees and where the game goes after a call ends with an error code.
 * DefaultHandlers pairs codes with handlers, many of which open a popup through Open, whose OK
 * action closes it, returns to the title or leaves the current scene. Timeout, BadRequest and
 * InvalidAuthCount can instead lead to Retry, which makes a new indicator from the finished one.
 * The state kept here between calls is the counter of resends after InvalidAuthCount, which Reset
 * clears.
 */
#include "net/request/NetworkErrorHandlingMethods.h"

#include "engine/Log.h"
#include "net/request/RequestPopups.h"
#include "net/request/ResultScreens.h"
#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/AuthRequestSignature.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/core/TryParseInt32.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "state/GameConfig.h"

#include <limits>
#include <utility>

namespace {

using Code = NetworkErrorCode;
using Methods = NetworkErrorHandlingMethods;

// Resends made since the last Reset or give-up. It lives outside the indicators because each
// resend runs under a new one.
int32_t retryCountByInvalidAuthCount = 0;

enum class Fill { No, Yes };
enum class Root { Ordinary, Error };

void Open(const NetworkIndicator& invoker, PopupWindow window, std::string node, Fill fill, Root root,
          RequestPopups::Action ok) {
    MessagePopup popup{window, std::move(node), root == Root::Error, {}};
    // Code and message are captured by value, so the text can still be filled after the invoker is
    // gone. With Fill::No the function stays empty and the text is not touched here.
    if (fill == Fill::Yes)
        popup.fillText = [code = invoker.ErrorCode(), message = invoker.ErrorMessage()](const std::string& text) {
            return Methods::FillPlaceholders(text, code, message);
        };
    GetRequestPopups().OpenMessage(popup, std::move(ok));
}

void ToTitle(OpenedPopup& popup) {
    GetResultScreens().NextSceneTitle();
    popup.Close();
}

void CloseOnly(OpenedPopup& popup) { popup.Close(); }

// The finished indicator is not shown again itself: a new one is created from it, so whatever the
// resend needs must be set on the invoker before this call.
void Retry(const NetworkIndicator& invoker) { NetworkIndicator::CreateForRetry(invoker)->Appear(); }

/// What 311 and 700 do in the battle and on the quest map; false for any other scene.
bool LeaveQuest(const NetworkIndicator& invoker, const char* node, int32_t scene) {
    if (scene == ResultScreens::SceneBattle) {
        // In the battle the scene jump is handed to Close as its follow-up, while on the quest map
        // the entry form is closed and the episode ended before the popup closes.
        Open(invoker, PopupWindow::Small, node, Fill::No, Root::Ordinary,
             [](OpenedPopup& popup) { popup.Close([] { GetResultScreens().JumpBattleToNextScene(); }); });
        return true;
    }
    if (scene == ResultScreens::SceneQuestMap) {
        Open(invoker, PopupWindow::Small, node, Fill::No, Root::Ordinary, [](OpenedPopup& popup) {
            GetResultScreens().CloseQuestEntryFormAndEndEpisode();
            popup.Close();
        });
        return true;
    }
    // Nothing was opened, so the caller has to show a popup of its own.
    return false;
}

void Middle(const NetworkIndicator& invoker, const char* node) {
    Open(invoker, PopupWindow::Middle, node, Fill::No, Root::Ordinary, CloseOnly);
}

}  // namespace

const NetworkIndicator::HandlerTable& NetworkErrorHandlingMethods::DefaultHandlers() {
    // Built on the first call and shared by later ones. Codes not listed, such as NotEnoughNumber
    // or JsonExtractFrailed, have no default handler.
    static const NetworkIndicator::HandlerTable table = [] {
        NetworkIndicator::HandlerTable filled;
        const std::pair<Code, void (*)(NetworkIndicator&)> entries[] = {
            {Code::UnknownError, OnUnknownError},
            {Code::InvalidAuthCount, OnInvalidAuthCount},
            {Code::BanWord, OnBanWord},
            {Code::Maintenance, OnMaintenance},
            {Code::AppUpdate, OnAppUpdate},
            {Code::RequestSignatureUnmatched, OnRequestSignatureUnmatched},
            {Code::MasterUpdate, OnAssetUpdate},
            {Code::ResourceUpdate, OnAssetUpdate},
            {Code::IllegalRequest, OnIllegalRequest},
            {Code::ApNotEnough, OnApNotEnough},
            {Code::QuestEpisodeClearLimitOver, OnQuestEpisodeClearLimitOver},
            {Code::OutsidePeriodError, OnOutsidePeriodError},
            {Code::FollowOver, OnFollowOverError},
            {Code::FollowerOver, OnFollowerOverError},
            {Code::AlreadyFollow, OnAlreadyFollowError},
            {Code::AlreadyUnfollow, OnAlreadyUnfollowError},
            {Code::AlreadyUnfollower, OnAlreadyUnfollowerError},
            {Code::UndefinedUser, OnUndefinedUserError},
            {Code::NotSearchMyself, OnNotSearchMyselfError},
            {Code::Timeout, OnTimeout},
            {Code::BadRequest, OnBadRequest},
            {Code::ExchangeOutsidePeriod, OnExchangeOutsidePeriod},
            {Code::ChallengeOutsidePeriod, OnChallengeOutsidePeriod},
            {Code::TermWebView, OnTermWebViewError},
        };
        for (const auto& [code, handler] : entries) filled.emplace(code, handler);
        return filled;
    }();
    return table;
}

int32_t NetworkErrorHandlingMethods::RetryCountByInvalidAuthCount() { return retryCountByInvalidAuthCount; }
void NetworkErrorHandlingMethods::Reset() { retryCountByInvalidAuthCount = 0; }

// The codes whose handlers can send the call again; keep this in step with OnTimeout, OnBadRequest
// and OnInvalidAuthCount. InvalidAuthCount gives true even when its handler then gives up.
bool NetworkErrorHandlingMethods::Resends(NetworkErrorCode code) {
    return code == Code::Timeout || code == Code::BadRequest || code == Code::InvalidAuthCount;
}

std::string NetworkErrorHandlingMethods::FillPlaceholders(std::string text, NetworkErrorCode code,
                                                          const std::string& message) {
    const auto replaceAll = [&text](std::string_view from, const std::string& to) {
        // The search goes on behind the inserted text, so a message that itself holds the
        // placeholder is not expanded again and the loop ends.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    // The code is filled in before the message, so an "<error_code>" inside the message stays as
    // written. With Timeout, "E<error_code>" becomes "E9999".
    replaceAll("<error_code>", std::to_string(static_cast<int32_t>(code)));
    replaceAll("<error_message>", message);
    return text;
}

void NetworkErrorHandlingMethods::OnUnknownError(NetworkIndicator& invoker) {
    Open(invoker, PopupWindow::Middle, "SystemErrorOk", Fill::Yes, Root::Error, ToTitle);
}

// The same popup as in OnUnknownError for callers without an indicator: it shows code 1 with the
// default message, and the caller chooses what OK does.
void NetworkErrorHandlingMethods::OpenUnusableAnswer(RequestPopups::Action ok) {
    GetRequestPopups().OpenMessage({PopupWindow::Middle, "SystemErrorOk", true,
                                    [](const std::string& text) {
                                        return FillPlaceholders(text, Code::UnknownError,
                                                                NetworkIndicator::DEFAULT_ERROR_MESSAGE);
                                    }},
                                   std::move(ok));
}

void NetworkErrorHandlingMethods::OnInvalidAuthCount(NetworkIndicator& invoker) {
    // Without a response the text is "-1", the same value passed as the header's fallback, and it
    // counts as malformed below.
    const std::string header = invoker.Response() ? invoker.Response()->GetHeader("X-AUTH-COUNT", "-1") : "-1";
    const int32_t serverCount = Tessera::TryParseInt32(header).value_or(0);
    // The resend counts one on from the server's count: the largest count has no next one.
    const bool malformed = serverCount == -1 || serverCount == std::numeric_limits<int32_t>::max();
    // Ends the series of resends: the popup leads to the title, and the counter goes back to 0 so
    // that a later login has its full number of resends again.
    const auto giveUp = [&invoker] {
        OnUnknownError(invoker);
        retryCountByInvalidAuthCount = 0;
    };
    // Checked before anything is stored, so a malformed count does not replace the stored one. The
    // counter starts at 0, so exactly the maximum number of resends is made before the next
    // failure gives up.
    if (retryCountByInvalidAuthCount >= MAX_RETRY_COUNT_BY_INVALID_AUTH_COUNT || malformed) {
        giveUp();
        return;
    }
    using namespace Tessera::Accounts;
    // The server's count must be stored before Resolve, because the resend counts on from it: a
    // server count of 7 makes the resend carry 8.
    AuthCount::Store(AuthCount::Create(serverCount), true);
    const AuthCount count = AuthCount::Resolve().Increment();
    const std::string host = GameConfig::Host();
    const std::string searchId = StoredPreferences::GetString("SearchId_" + host);
    // The signature is made from the new count, so the count and signature headers have to be
    // replaced together. The common key and the search id are both looked up by host.
    const auto signature = AuthRequestSignature::Create(CommonKey::Resolve("_" + host), searchId, count, "");
    if (!signature) {
        engine::Log(engine::LogLevel::Error, "login retry: " + signature.Error());
        giveUp();
        return;
    }
    // Both headers are changed on the invoker's request before Retry, which builds the resend from
    // the invoker.
    invoker.Request()->SetHeader("X-AUTH-COUNT", count.ToString());
    invoker.Request()->SetHeader("X-AUTHORIZATION", signature->ToString());
    Retry(invoker);
    ++retryCountByInvalidAuthCount;
}

void NetworkErrorHandlingMethods::OnRequestSignatureUnmatched(NetworkIndicator& invoker) {
    Open(invoker, PopupWindow::Small, "DatalinkMultiDevicesError", Fill::Yes, Root::Error, ToTitle);
}

void NetworkErrorHandlingMethods::OnBanWord(NetworkIndicator& invoker) {
    Open(invoker, PopupWindow::Middle, "SystemErrorOk", Fill::Yes, Root::Ordinary, CloseOnly);
}

void NetworkErrorHandlingMethods::OnMaintenance(NetworkIndicator& invoker) {
    // Outside the title scene OK leads back to the title. On the title scene there is nowhere to
    // return to, so OK opens the information screen, closes the popup and then plays the title's
    // return.
    if (GetResultScreens().ActiveScene() != ResultScreens::SceneTitle) {
        Open(invoker, PopupWindow::Middle, "MaintenanceMode", Fill::No, Root::Error, ToTitle);
        return;
    }
    Open(invoker, PopupWindow::Middle, "MaintenanceModeTitle", Fill::No, Root::Error, [](OpenedPopup& popup) {
        GetResultScreens().OpenInformation("");
        popup.Close();
        GetResultScreens().PlayTitleReturn();
    });
}

void NetworkErrorHandlingMethods::OnAppUpdate(NetworkIndicator& invoker) {
    // The popup stays: the player can only leave for the store page.
    Open(invoker, PopupWindow::Middle, "VersionUpgrade", Fill::No, Root::Error,
         [](OpenedPopup&) { GetResultScreens().OpenMarketPage(); });
}

void NetworkErrorHandlingMethods::OnAssetUpdate(NetworkIndicator& invoker) {
    // Serves both MasterUpdate and ResourceUpdate; the player goes back to the title in either
    // case.
    Open(invoker, PopupWindow::Middle, "UpdateAssets", Fill::No, Root::Error, ToTitle);
}

void NetworkErrorHandlingMethods::OnIllegalRequest(NetworkIndicator& invoker) {
    Open(invoker, PopupWindow::Small, "CommunicationError", Fill::No, Root::Error, ToTitle);
}

// Opens no message popup of its own, since the result screens have a screen for this case; the
// invoker is not needed.
void NetworkErrorHandlingMethods::OnApNotEnough(NetworkIndicator&) { GetResultScreens().OpenLackOfQuestStartAp(); }

void NetworkErrorHandlingMethods::OnQuestEpisodeClearLimitOver(NetworkIndicator& invoker) {
    // In the battle and on the quest map the player has to leave the quest; in other scenes the
    // same text appears and OK just closes it.
    if (LeaveQuest(invoker, "QuestBattleLimit", GetResultScreens().ActiveScene())) return;
    Open(invoker, PopupWindow::Small, "QuestBattleLimit", Fill::No, Root::Ordinary, CloseOnly);
}

// One code with a meaning that depends on the scene: the title has its own follow-up, the gacha
// scene returns to the title, and the battle and quest map leave the quest. Any other scene gets
// the unknown-error popup.
void NetworkErrorHandlingMethods::OnOutsidePeriodError(NetworkIndicator& invoker) {
    const int32_t scene = GetResultScreens().ActiveScene();
    if (scene == ResultScreens::SceneTitle) {
        Open(invoker, PopupWindow::Small, "EventOutPeriodResumeConfirm", Fill::No, Root::Ordinary,
             [](OpenedPopup& popup) {
                 GetResultScreens().OnOutsidePeriodError();
                 popup.Close();
             });
    } else if (scene == ResultScreens::SceneGacha) {
        Open(invoker, PopupWindow::Small, "GachaEndError", Fill::No, Root::Ordinary, ToTitle);
    } else if (!LeaveQuest(invoker, "QuestOutPeriod", scene)) {
        OnUnknownError(invoker);
    }
}

void NetworkErrorHandlingMethods::OnFollowOverError(NetworkIndicator& invoker) { Middle(invoker, "FollowUpperLimitError"); }

void NetworkErrorHandlingMethods::OnFollowerOverError(NetworkIndicator& invoker) {
    Middle(invoker, "FollowerUpperLimitError");
}

void NetworkErrorHandlingMethods::OnAlreadyFollowError(NetworkIndicator& invoker) {
    Open(invoker, PopupWindow::Middle, "SystemErrorOk", Fill::Yes, Root::Ordinary, CloseOnly);
}

// The shared popup is filled from the invoker, so the player still sees 403 here and not 402.
void NetworkErrorHandlingMethods::OnAlreadyUnfollowError(NetworkIndicator& invoker) { OnAlreadyFollowError(invoker); }

void NetworkErrorHandlingMethods::OnAlreadyUnfollowerError(NetworkIndicator& invoker) { OnAlreadyFollowError(invoker); }

void NetworkErrorHandlingMethods::OnUndefinedUserError(NetworkIndicator& invoker) { Middle(invoker, "IdSearchError"); }

void NetworkErrorHandlingMethods::OnNotSearchMyselfError(NetworkIndicator& invoker) { Middle(invoker, "IdSearchError2"); }

void NetworkErrorHandlingMethods::OnTimeout(NetworkIndicator& invoker) {
    // The shared pointer keeps the finished indicator alive until the player answers; a captured
    // reference could dangle by then. The invoker must therefore be owned by a shared_ptr.
    GetRequestPopups().OpenRetry(true, [finished = invoker.shared_from_this()] { Retry(*finished); });
}

void NetworkErrorHandlingMethods::OnBadRequest(NetworkIndicator& invoker) { OnTimeout(invoker); }

void NetworkErrorHandlingMethods::OnExchangeOutsidePeriod(NetworkIndicator& invoker) {
    Open(invoker, PopupWindow::Small, "ExchangeOutPeriod", Fill::No, Root::Ordinary, [](OpenedPopup& popup) {
        // The popup closes first, and then the confirmation beneath it is closed and the recipe
        // list rebuilt, as the exchange is no longer on offer.
        popup.Close();
        GetResultScreens().CloseExchangeConfirmAndRefreshList();
    });
}

// Unlike the exchange case, OK just closes the popup and no list is refreshed.
void NetworkErrorHandlingMethods::OnChallengeOutsidePeriod(NetworkIndicator& invoker) {
    Open(invoker, PopupWindow::Small, "ChallengetOutPeriod", Fill::No, Root::Ordinary, CloseOnly);
}

void NetworkErrorHandlingMethods::OnTermWebViewError(NetworkIndicator& invoker) {
    // Handled like a success: the handler registered on the invoker for None runs. If there is
    // none, or it is empty, nothing happens and no popup opens. ErrorHandlers must return the same
    // table on both calls, or the iterators could not be compared.
    const auto success = invoker.ErrorHandlers().find(NetworkErrorCode::None);
    if (success != invoker.ErrorHandlers().end() && success->second) success->second(invoker);
}
