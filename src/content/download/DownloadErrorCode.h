#pragma once
// The result of one download batch.

#include <cstdint>

enum class DownloadErrorCode : int32_t {
    None = 0,
    UnknownError = 10001,
    /// Some answer is 400: the transport's mark for a transfer without a (complete) answer.
    BadRequest = 19993,
    HttpStatusCodeIsNot2xx = 19997,
    /// Some answer is 408: the transport's mark for a time-out.
    Timeout = 19999,
};
