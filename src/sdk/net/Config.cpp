#include "sdk/net/Config.h"

#include "sdk/net/DefaultStubRequestProvider.h"
#include "sdk/net/HTTPService.h"

#include <mutex>

namespace Tessera::Network {

namespace {

struct Settings {
    std::int32_t wwwConnectionPoolSize = Config::DefaultWwwConnectionPoolSize;
    std::int32_t webClientConnectionPoolSize = Config::DefaultWebClientConnectionPoolSize;
    float timeout = Config::DefaultTimeout;
    float maxTimeout = Config::DefaultMaxTimeout;
    std::int32_t retryCount = Config::DefaultRetryCount;
    std::int32_t maxRetryCount = Config::DefaultMaxRetryCount;
    float progressInterval = Config::DefaultProgressInterval;
    std::int32_t bundleVersion = Config::DefaultBundleVersion;
    bool syncRequest = Config::DefaultSyncRequest;
    bool stubRequest = Config::DefaultStubRequest;
    std::int64_t maxResponseBytes = Config::DefaultMaxResponseBytes;
    Config::StubRequestProvider stubRequestProvider = &DefaultStubRequestProvider::Request;
    std::optional<std::vector<HTTPRequestType>> typesUsingWebClient = Config::DefaultHTTPRequestTypesUsingWebClient;
    std::string extraCaFile;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

// The verifier reads the CA file on the main thread while a test may set it; the rest is main-thread only.
std::mutex& CaFileLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

const std::vector<HTTPRequestType> Config::DefaultHTTPRequestTypesUsingWebClient = {
    HTTPRequestType::Binary, HTTPRequestType::Text, HTTPRequestType::Download};

std::int32_t Config::WwwConnectionPoolSize() { return Current().wwwConnectionPoolSize; }
void Config::SetWwwConnectionPoolSize(std::int32_t size) { Current().wwwConnectionPoolSize = size; }
std::int32_t Config::WebClientConnectionPoolSize() { return Current().webClientConnectionPoolSize; }
void Config::SetWebClientConnectionPoolSize(std::int32_t size) { Current().webClientConnectionPoolSize = size; }
float Config::Timeout() { return Current().timeout; }
void Config::SetTimeout(float seconds) { Current().timeout = seconds; }
float Config::MaxTimeout() { return Current().maxTimeout; }
void Config::SetMaxTimeout(float seconds) { Current().maxTimeout = seconds; }
std::int32_t Config::RetryCount() { return Current().retryCount; }
void Config::SetRetryCount(std::int32_t count) { Current().retryCount = count; }
std::int32_t Config::MaxRetryCount() { return Current().maxRetryCount; }
void Config::SetMaxRetryCount(std::int32_t count) { Current().maxRetryCount = count; }
float Config::ProgressInterval() { return Current().progressInterval; }
void Config::SetProgressInterval(float seconds) { Current().progressInterval = seconds; }
std::int32_t Config::BundleVersion() { return Current().bundleVersion; }
void Config::SetBundleVersion(std::int32_t version) { Current().bundleVersion = version; }
bool Config::SyncRequest() { return Current().syncRequest; }
void Config::SetSyncRequest(bool sync) { Current().syncRequest = sync; }
bool Config::StubRequest() { return Current().stubRequest; }
void Config::SetStubRequest(bool stub) { Current().stubRequest = stub; }
std::int64_t Config::MaxResponseBytes() { return Current().maxResponseBytes; }
void Config::SetMaxResponseBytes(std::int64_t bytes) {
    Current().maxResponseBytes = bytes < 1 ? DefaultMaxResponseBytes : bytes;
}
const Config::StubRequestProvider& Config::StubRequestProviderFunc() { return Current().stubRequestProvider; }
void Config::SetStubRequestProviderFunc(StubRequestProvider provider) { Current().stubRequestProvider = std::move(provider); }

const std::optional<std::vector<HTTPRequestType>>& Config::HTTPRequestTypesUsingWebClient() {
    return Current().typesUsingWebClient;
}

void Config::SetHTTPRequestTypesUsingWebClient(std::optional<std::vector<HTTPRequestType>> types) {
    Current().typesUsingWebClient = std::move(types);
}

std::string Config::ExtraCaFile() {
    std::lock_guard lock(CaFileLock());
    return Current().extraCaFile;
}

void Config::SetExtraCaFile(std::string path) {
    std::lock_guard lock(CaFileLock());
    Current().extraCaFile = std::move(path);
}

void Config::FillDefault() {
    std::lock_guard lock(CaFileLock());
    Current() = Settings{};
}

void Config::Clean() {
    FillDefault();
    HTTPService::Clean();
    DefaultStubRequestProvider::Clean();
}

}  // namespace Tessera::Network
