/*
 * Supplies the table in which DownloadIndicator looks up the action for a failed batch. The
 * actions end in one of two popups: one receives the indicator's RetryAction, the other leaves for
 * the title scene.
 */
#include "content/download/DownloadErrorHandlingMethods.h"

#include "content/download/DownloadIndicator.h"
#include "net/request/NetworkErrorHandlingMethods.h"
#include "net/request/RequestPopups.h"
#include "net/request/ResultScreens.h"

#include <string>

namespace {

void OpenRetry(DownloadIndicator& failed) { GetRequestPopups().OpenRetry(true, failed.RetryAction()); }

/// The request popups' placeholders, filled with the download's own code.
void OpenSystemError(DownloadErrorCode code, std::string message) {
    // Code and message are captured by value, because the popup may ask for its text when the
    // failed indicator no longer exists.
    MessagePopup popup{PopupWindow::Middle, "SystemErrorOk", true, [code, message](const std::string& text) {
                           return NetworkErrorHandlingMethods::FillPlaceholders(
                               text, static_cast<NetworkErrorCode>(static_cast<int32_t>(code)), message);
                       }};
    GetRequestPopups().OpenMessage(popup, [](OpenedPopup& opened) {
        GetResultScreens().NextSceneTitle();
        opened.Close();
    });
}

}  // namespace

std::map<DownloadErrorCode, DownloadBatch::Action> DownloadErrorHandlingMethods::DefaultHandlers() {
    // HttpStatusCodeIsNot2xx has no entry, so DownloadIndicator falls back to the UnknownError
    // action, which still passes on the indicator's own code.
    return {{DownloadErrorCode::Timeout, &OnTimeout},
            {DownloadErrorCode::BadRequest, &OnBadRequest},
            {DownloadErrorCode::UnknownError, &OnUnknownError}};
}

void DownloadErrorHandlingMethods::OnTimeout(DownloadIndicator& failed) { OpenRetry(failed); }

void DownloadErrorHandlingMethods::OnBadRequest(DownloadIndicator& failed) { OpenRetry(failed); }

void DownloadErrorHandlingMethods::OnUnknownError(DownloadIndicator& failed) {
    OpenSystemError(failed.ErrorCode(), failed.ErrorMessage());
}

void DownloadErrorHandlingMethods::OnIndicatorMissing() {
    OpenSystemError(DownloadErrorCode::UnknownError, DownloadIndicator::DEFAULT_ERROR_MESSAGE);
}
