#pragma once
// Faults injected per path for tests: what the server does instead of, or besides, answering.

#include "engine/Result.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

struct Fault {
    std::optional<std::int32_t> resultCode;  ///< answer an error envelope with this code
    std::chrono::milliseconds delay{0};      ///< wait this long before answering
    int httpStatus = 0;                      ///< answer with this status (500 to 599)
    bool truncateBody = false;               ///< announce the whole body, send half of it, close
    bool badSignature = false;               ///< sign the answer with a wrong "X-SIGNATURE"
    bool dropConnection = false;             ///< close the connection without any answer, the call not applied
    bool applyThenDrop = false;              ///< apply the call, then close the connection unanswered
    bool outdatedMaster = false;             ///< the master data moved on: newer versions, or code 51
};

class FaultTable {
public:
    /// The path every download by hash is looked up under.
    static constexpr std::string_view DownloadPath = "download";

    /// One fault as JSON: {"path": "user/data", "result": 700, "delayMs": 2000, "status": 503,
    /// "truncate": true, "badSignature": true, "drop": true, "applyThenDrop": true, "outdatedMaster":
    /// true}; every key but "path" is optional. It replaces an earlier fault of the path.
    engine::Result<void> Set(std::string_view json);
    void Set(const std::string& path, const Fault& fault);
    void Clear();
    /// The fault of the path (without its leading "/"); none when no fault is set.
    std::optional<Fault> Find(std::string_view path) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, Fault, std::less<>> faults_;
};

}  // namespace devserver
