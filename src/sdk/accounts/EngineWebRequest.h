#pragma once
// The engine's own web request as the engine-request workers see it: advanced by the engine in the
// background and polled from the main thread. EngineWebTransport makes them.

#include "sdk/net/HeaderTable.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Bundle;
class Texture;
}  // namespace engine

namespace Tessera::Network {

class EngineWebRequest {
public:
    virtual ~EngineWebRequest() = default;

    virtual bool IsDone() const = 0;
    /// Blocks until IsDone() or the time, for a synchronous request; returns IsDone().
    virtual bool WaitDone(std::chrono::steady_clock::time_point until) const = 0;
    /// The transfer's error text; empty when there is none.
    virtual std::string Error() const = 0;
    /// 0 to 1 each.
    virtual float UploadProgress() const = 0;
    virtual float DownloadProgress() const = 0;

    /// The content and the response headers (status line under "STATUS", or "NULL"). Each throws
    /// when it cannot be read (yet).
    virtual std::string Text() const = 0;
    virtual std::vector<std::uint8_t> Bytes() const = 0;
    virtual std::shared_ptr<engine::Texture> Texture() const = 0;
    virtual std::shared_ptr<engine::Bundle> AssetBundle() const = 0;
    virtual HeaderTable ResponseHeaders() const = 0;
};

/// How the engine starts its web requests. Headers are sent as given.
class EngineWebTransport {
public:
    virtual ~EngineWebTransport() = default;

    virtual std::unique_ptr<EngineWebRequest> Get(const std::string& url, const HeaderTable& headers) = 0;
    /// An empty body posts no data.
    virtual std::unique_ptr<EngineWebRequest> Post(const std::string& url, const std::vector<std::uint8_t>& body,
                                                   const HeaderTable& headers) = 0;
    /// Through the engine's versioned bundle cache; a checksum of 0 skips the check.
    virtual std::unique_ptr<EngineWebRequest> LoadFromCacheOrDownload(const std::string& url, std::int32_t version,
                                                                      std::uint32_t checksum) = 0;
};

}  // namespace Tessera::Network
