#pragma once
// The HTTP layer's process-wide settings. Changed from the main thread; requests read them when
// they are made, the service when it starts.

#include "sdk/net/HTTPRequestType.h"
#include "sdk/net/StubRequestResult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tessera::Network {

class HTTPRequest;

class Config {
public:
    using StubRequestProvider = std::function<StubRequestResult(HTTPRequest&)>;

    static constexpr std::int32_t DefaultWwwConnectionPoolSize = 5;
    static constexpr std::int32_t DefaultWebClientConnectionPoolSize = 5;
    static constexpr float DefaultTimeout = 10.0f;
    static constexpr float DefaultMaxTimeout = 60.0f;
    static constexpr std::int32_t DefaultRetryCount = 0;
    static constexpr std::int32_t DefaultMaxRetryCount = 3;
    static constexpr float DefaultProgressInterval = 0.5f;
    static constexpr std::int32_t DefaultBundleVersion = 1;
    static constexpr bool DefaultSyncRequest = false;
    static constexpr bool DefaultStubRequest = false;
    static constexpr std::int64_t DefaultMaxResponseBytes = std::int64_t{64} << 20;
    static const std::vector<HTTPRequestType> DefaultHTTPRequestTypesUsingWebClient;

    static std::int32_t WwwConnectionPoolSize();
    static void SetWwwConnectionPoolSize(std::int32_t size);
    static std::int32_t WebClientConnectionPoolSize();
    static void SetWebClientConnectionPoolSize(std::int32_t size);
    /// Seconds.
    static float Timeout();
    static void SetTimeout(float seconds);
    static float MaxTimeout();
    static void SetMaxTimeout(float seconds);
    static std::int32_t RetryCount();
    static void SetRetryCount(std::int32_t count);
    static std::int32_t MaxRetryCount();
    static void SetMaxRetryCount(std::int32_t count);
    static float ProgressInterval();
    static void SetProgressInterval(float seconds);
    static std::int32_t BundleVersion();
    static void SetBundleVersion(std::int32_t version);
    static bool SyncRequest();
    static void SetSyncRequest(bool sync);
    static bool StubRequest();
    static void SetStubRequest(bool stub);
    /// The largest answer body a transfer keeps in memory, after decoding; a larger one fails as a
    /// receive failure. A value below 1 gives the default.
    static std::int64_t MaxResponseBytes();
    static void SetMaxResponseBytes(std::int64_t bytes);
    /// Asked by the workers for requests marked Stub; DefaultStubRequestProvider::Request by default.
    static const StubRequestProvider& StubRequestProviderFunc();
    static void SetStubRequestProviderFunc(StubRequestProvider provider);
    /// Unset: every request goes to the engine-request pool.
    static const std::optional<std::vector<HTTPRequestType>>& HTTPRequestTypesUsingWebClient();
    static void SetHTTPRequestTypesUsingWebClient(std::optional<std::vector<HTTPRequestType>> types);
    /// A PEM file of certificate authorities the certificate verifier trusts besides the system's
    /// (the development server's own); empty for none.
    static std::string ExtraCaFile();
    static void SetExtraCaFile(std::string path);

    static void FillDefault();
    /// FillDefault, then HTTPService::Clean, then DefaultStubRequestProvider::Clean.
    static void Clean();
};

}  // namespace Tessera::Network
