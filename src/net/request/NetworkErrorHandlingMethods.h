#pragma once
// The default reaction to each result code of a game-server call: which popup opens, under which
// root, and what its button does.

#include "net/request/NetworkIndicator.h"
#include "net/request/RequestPopups.h"

#include <cstdint>

/// Main thread only.
class NetworkErrorHandlingMethods {
public:
    static constexpr int32_t MAX_RETRY_COUNT_BY_INVALID_AUTH_COUNT = 3;

    /// The table a new indicator starts with; code None is left to the caller.
    static const NetworkIndicator::HandlerTable& DefaultHandlers();
    /// Resends for InvalidAuthCount since the handler last gave up.
    static int32_t RetryCountByInvalidAuthCount();
    /// Tests only: the resend count back to 0.
    static void Reset();
    /// Whether the default handler of the code may send the request again, at once or from its retry
    /// popup (whose other way leaves for the title).
    static bool Resends(NetworkErrorCode code);

    static void OnUnknownError(NetworkIndicator& invoker);
    /// The unknown-error popup for a successful answer the client cannot take up (code 1, the default
    /// message); ok runs on its button.
    static void OpenUnusableAnswer(RequestPopups::Action ok);
    static void OnInvalidAuthCount(NetworkIndicator& invoker);
    static void OnRequestSignatureUnmatched(NetworkIndicator& invoker);
    static void OnBanWord(NetworkIndicator& invoker);
    static void OnMaintenance(NetworkIndicator& invoker);
    static void OnAppUpdate(NetworkIndicator& invoker);
    static void OnAssetUpdate(NetworkIndicator& invoker);
    static void OnIllegalRequest(NetworkIndicator& invoker);
    static void OnApNotEnough(NetworkIndicator& invoker);
    static void OnQuestEpisodeClearLimitOver(NetworkIndicator& invoker);
    static void OnOutsidePeriodError(NetworkIndicator& invoker);
    static void OnFollowOverError(NetworkIndicator& invoker);
    static void OnFollowerOverError(NetworkIndicator& invoker);
    static void OnAlreadyFollowError(NetworkIndicator& invoker);
    static void OnAlreadyUnfollowError(NetworkIndicator& invoker);
    static void OnAlreadyUnfollowerError(NetworkIndicator& invoker);
    static void OnUndefinedUserError(NetworkIndicator& invoker);
    static void OnNotSearchMyselfError(NetworkIndicator& invoker);
    static void OnTimeout(NetworkIndicator& invoker);
    static void OnBadRequest(NetworkIndicator& invoker);
    static void OnExchangeOutsidePeriod(NetworkIndicator& invoker);
    static void OnChallengeOutsidePeriod(NetworkIndicator& invoker);
    static void OnTermWebViewError(NetworkIndicator& invoker);

    /// "<error_code>" becomes the code in decimal, then "<error_message>" the message.
    static std::string FillPlaceholders(std::string text, NetworkErrorCode code, const std::string& message);
};
