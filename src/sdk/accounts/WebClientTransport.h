#pragma once
// The engine's web requests carried by the SDK's web client: each request is one web-client transfer
// on a thread of its own, polled by the engine-request worker. Bundles are kept by address and version,
// so that a second load of a version already fetched needs no transfer.

#include "sdk/accounts/EngineWebRequest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Tessera::Network {

/// Main thread only, like the workers that use it.
class WebClientTransport final : public EngineWebTransport {
public:
    static constexpr const char* ChecksumError = "The bundle's CRC-32 does not match the checksum asked for.";

    WebClientTransport();
    ~WebClientTransport() override;

    std::unique_ptr<EngineWebRequest> Get(const std::string& url, const HeaderTable& headers) override;
    std::unique_ptr<EngineWebRequest> Post(const std::string& url, const std::vector<std::uint8_t>& body,
                                           const HeaderTable& headers) override;
    /// A version other than the one kept for the address fetches the bundle again and replaces it.
    std::unique_ptr<EngineWebRequest> LoadFromCacheOrDownload(const std::string& url, std::int32_t version,
                                                              std::uint32_t checksum) override;

    struct KeptBundle {
        std::int32_t version = 0;
        std::shared_ptr<engine::Bundle> bundle;
    };
    /// Shared with the requests still running, which may outlive the transport.
    using BundleCache = std::map<std::string, KeptBundle>;

private:
    std::shared_ptr<BundleCache> bundles_;
};

}  // namespace Tessera::Network
