#pragma once
// The reactions to a failed download batch: the retry popup for time-outs and missing answers, the
// system-error popup that returns to the title for everything else.

#include "content/download/DownloadBatch.h"

class DownloadErrorHandlingMethods {
public:
    /// Timeout, BadRequest and UnknownError; the caller adds the success action.
    static std::map<DownloadErrorCode, DownloadBatch::Action> DefaultHandlers();

    /// The retry popup on the error layer; its retry sends the whole batch again.
    static void OnTimeout(DownloadIndicator& failed);
    static void OnBadRequest(DownloadIndicator& failed);
    /// The middle popup "SystemErrorOk" on the error layer with the indicator's code and message;
    /// its OK switches to the title scene.
    static void OnUnknownError(DownloadIndicator& failed);
    /// The same popup with UnknownError and the default message, for a batch whose indicator could
    /// not be made.
    static void OnIndicatorMissing();
};
