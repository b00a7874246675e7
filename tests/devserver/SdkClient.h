#pragma once
// A client of the development server built from the SDK's HTTP layer and account classes, doing with
// them what the game's request indicator and start-up steps do: common headers, request id and
// signature, the registration and login handshakes, and the envelope, signature and status checks
// that turn an answer into the game's result code.

#include "sdk/accounts/SessionKey.h"
#include "sdk/net/HTTPResponse.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tessera::Network {
class HTTPRequest;
}  // namespace Tessera::Network

namespace devserver_test {

struct CallOutcome {
    std::string path;
    bool viaErrorHandler = false;
    Tessera::Network::HTTPResponse response;
    std::optional<std::string> requestId;
    std::optional<Tessera::Accounts::SessionKey> sessionKey;  ///< held when the answer arrived
};

class SdkClient {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    /// Steps frames until the condition holds; false when it never did.
    using WaitUntil = std::function<bool(const std::function<bool()>&)>;

    static constexpr std::int32_t LoginResponseSignatureUnmatched = 9995;
    static constexpr std::int32_t ResponseSignatureUnmatched = 9996;
    static constexpr std::int32_t HttpStatusCodeIsNot2xx = 9997;
    static constexpr std::int32_t JsonExtractFrailed = 9998;
    static constexpr std::int32_t Timeout = 9999;
    static constexpr std::int32_t BadRequest = 9993;
    static constexpr std::int32_t NoAnswer = -1;

    SdkClient(std::string baseUrl, std::string publicKeyXml, std::string host, WaitUntil waitUntil);

    /// A POST of the path below the base URL with the common headers, answered or not; with a request
    /// id, a retry of the call that carried it, else a new call.
    CallOutcome Call(const std::string& path, const std::string& body = {}, const Headers& headers = {},
                     float timeoutSeconds = -1, const std::string& requestId = {});
    /// The game's result code of an outcome: the status rules, then the envelope's "r", then the
    /// response signature unless the path is exempt.
    static std::int32_t ResultCode(const CallOutcome& outcome);

    /// "user/regist" with a fresh masked random string; on success keeps the common key and search id.
    std::int32_t Register(const std::string& name);
    /// "user/login" with the next auth count; on success keeps the session key (verified by the answer's
    /// signature) and stores the count.
    std::int32_t Login();
    /// A GET download of the URL into the file, as the content download does.
    CallOutcome Download(const std::string& url, const std::filesystem::path& file);

    const std::string& SearchId() const { return searchId_; }
    bool HasSession() const { return sessionKey_.has_value(); }

private:
    CallOutcome Send(std::shared_ptr<Tessera::Network::HTTPRequest> request, CallOutcome outcome);

    std::string baseUrl_;
    std::string publicKeyXml_;
    std::string host_;
    WaitUntil waitUntil_;
    std::string searchId_ = "0";
    std::optional<Tessera::Accounts::SessionKey> sessionKey_;
};

}  // namespace devserver_test
