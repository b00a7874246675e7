/*
 * Keeps the network settings of the process in one static object that the accessors read and write
 * directly. Its member initialisers carry the defaults, so a reset is the assignment of a fresh
 * object. Only the extra CA path is guarded by a lock, because certificate checks may read it
 * while it is being set; the other accessors take none and belong on the main thread. Clean also
 * resets the HTTP service and the default stub provider.
 */
#include "sdk/net/Config.h"

#include "sdk/net/DefaultStubRequestProvider.h"
#include "sdk/net/HTTPService.h"

#include <mutex>

namespace Tessera::Network {

namespace {

// A new setting needs its default as an initialiser here; FillDefault relies on that and names no
// field itself.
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
    // Copies a vector that is itself built during static initialisation, so the settings must not
    // be touched from another file's static initialiser that may run earlier.
    std::optional<std::vector<HTTPRequestType>> typesUsingWebClient = Config::DefaultHTTPRequestTypesUsingWebClient;
    std::string extraCaFile;
};

Settings& CurrentSettings() {
    // Built on the first call, which the language makes safe even when two threads arrive
    // together. That covers construction only, not later access to the fields.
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

std::int32_t Config::WwwConnectionPoolSize() { return CurrentSettings().wwwConnectionPoolSize; }
void Config::SetWwwConnectionPoolSize(std::int32_t size) { CurrentSettings().wwwConnectionPoolSize = size; }
std::int32_t Config::WebClientConnectionPoolSize() { return CurrentSettings().webClientConnectionPoolSize; }
void Config::SetWebClientConnectionPoolSize(std::int32_t size) { CurrentSettings().webClientConnectionPoolSize = size; }
float Config::Timeout() { return CurrentSettings().timeout; }
void Config::SetTimeout(float seconds) { CurrentSettings().timeout = seconds; }
float Config::MaxTimeout() { return CurrentSettings().maxTimeout; }
void Config::SetMaxTimeout(float seconds) { CurrentSettings().maxTimeout = seconds; }
std::int32_t Config::RetryCount() { return CurrentSettings().retryCount; }
void Config::SetRetryCount(std::int32_t count) { CurrentSettings().retryCount = count; }
std::int32_t Config::MaxRetryCount() { return CurrentSettings().maxRetryCount; }
void Config::SetMaxRetryCount(std::int32_t count) { CurrentSettings().maxRetryCount = count; }
float Config::ProgressInterval() { return CurrentSettings().progressInterval; }
void Config::SetProgressInterval(float seconds) { CurrentSettings().progressInterval = seconds; }
std::int32_t Config::BundleVersion() { return CurrentSettings().bundleVersion; }
void Config::SetBundleVersion(std::int32_t version) { CurrentSettings().bundleVersion = version; }
bool Config::SyncRequest() { return CurrentSettings().syncRequest; }
void Config::SetSyncRequest(bool sync) { CurrentSettings().syncRequest = sync; }
bool Config::StubRequest() { return CurrentSettings().stubRequest; }
void Config::SetStubRequest(bool stub) { CurrentSettings().stubRequest = stub; }
std::int64_t Config::MaxResponseBytes() { return CurrentSettings().maxResponseBytes; }
// Any limit below 1 selects the default: 0 and -5 both do, while 1 is kept. The other setters
// store their argument unchecked.
void Config::SetMaxResponseBytes(std::int64_t bytes) {
    CurrentSettings().maxResponseBytes = bytes < 1 ? DefaultMaxResponseBytes : bytes;
}
// Refers to the live setting, so a later set or FillDefault changes what the caller sees. Copy it
// to keep the current provider.
const Config::StubRequestProvider& Config::StubRequestProviderFunc() { return CurrentSettings().stubRequestProvider; }
void Config::SetStubRequestProviderFunc(StubRequestProvider provider) {
    CurrentSettings().stubRequestProvider = std::move(provider);
}

const std::optional<std::vector<HTTPRequestType>>& Config::HTTPRequestTypesUsingWebClient() {
    return CurrentSettings().typesUsingWebClient;
}

// An empty optional and an empty list are stored as distinct values, and readers have to handle
// both.
void Config::SetHTTPRequestTypesUsingWebClient(std::optional<std::vector<HTTPRequestType>> types) {
    CurrentSettings().typesUsingWebClient = std::move(types);
}

// Returns a copy made under the lock; a reference would be read after the lock is released and
// could meet a concurrent set.
std::string Config::ExtraCaFile() {
    std::lock_guard lock(CaFileLock());
    return CurrentSettings().extraCaFile;
}

// A verification that has already fetched the path continues with the old one; the next Verify
// call reads the new one.
void Config::SetExtraCaFile(std::string path) {
    std::lock_guard lock(CaFileLock());
    CurrentSettings().extraCaFile = std::move(path);
}

void Config::FillDefault() {
    // Needed because the assignment below also replaces the CA path. The mutex is not recursive,
    // so ExtraCaFile and SetExtraCaFile must not be called while it is held.
    std::lock_guard lock(CaFileLock());
    CurrentSettings() = Settings{};
}

void Config::Clean() {
    // Runs first, so the default stub provider is selected again before its own state is cleaned.
    // The CA lock is released on return, leaving the later steps free to read the path.
    FillDefault();
    HTTPService::Clean();
    DefaultStubRequestProvider::Clean();
}

}  // namespace Tessera::Network
