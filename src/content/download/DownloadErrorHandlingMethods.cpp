#include "content/download/DownloadErrorHandlingMethods.h"

#include "content/download/DownloadIndicator.h"
#include "net/request/RequestPopups.h"
#include "net/request/ResultScreens.h"

#include <string>

namespace {

void Replace(std::string& text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

void OpenRetry(DownloadIndicator& failed) { GetRequestPopups().OpenRetry(true, failed.RetryAction()); }

}  // namespace

std::map<DownloadErrorCode, DownloadBatch::Action> DownloadErrorHandlingMethods::DefaultHandlers() {
    return {{DownloadErrorCode::Timeout, &OnTimeout},
            {DownloadErrorCode::BadRequest, &OnBadRequest},
            {DownloadErrorCode::UnknownError, &OnUnknownError}};
}

void DownloadErrorHandlingMethods::OnTimeout(DownloadIndicator& failed) { OpenRetry(failed); }

void DownloadErrorHandlingMethods::OnBadRequest(DownloadIndicator& failed) { OpenRetry(failed); }

void DownloadErrorHandlingMethods::OnUnknownError(DownloadIndicator& failed) {
    const std::string code = std::to_string(static_cast<int32_t>(failed.ErrorCode()));
    const std::string message = failed.ErrorMessage();
    MessagePopup popup{PopupWindow::Middle, "SystemErrorOk", true, [code, message](const std::string& text) {
                           std::string filled = text;
                           Replace(filled, "<error_code>", code);
                           Replace(filled, "<error_message>", message);
                           return filled;
                       }};
    GetRequestPopups().OpenMessage(popup, [](OpenedPopup& opened) {
        GetResultScreens().NextSceneTitle();
        opened.Close();
    });
}
