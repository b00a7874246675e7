#pragma once
// The progress and completion records the transfer layer raises on a transfer's thread.

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace Tessera::Network {

struct DownloadProgressChangedEventArgs {
    std::int64_t BytesReceived = 0;
    /// -1 when unknown (no Content-Length, or a decoded body).
    std::int64_t TotalBytesToReceive = -1;
    /// BytesReceived * 100 / TotalBytesToReceive; 0 while the total is unknown.
    std::int32_t ProgressPercentage = 0;
};

struct UploadProgressChangedEventArgs {
    std::int64_t BytesReceived = 0;
    std::int64_t TotalBytesToReceive = 0;
    std::int64_t BytesSent = 0;
    std::int64_t TotalBytesToSend = 0;
    std::int32_t ProgressPercentage = 0;
};

/// The end of a data download or an upload.
struct DataCompletedEventArgs {
    std::optional<std::vector<std::uint8_t>> Result;
    std::exception_ptr Error;
    bool Cancelled = false;
};

struct FileCompletedEventArgs {
    std::exception_ptr Error;
    bool Cancelled = false;
};

}  // namespace Tessera::Network
