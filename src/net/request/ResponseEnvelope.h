#pragma once
// Turning a finished game-server call into its result: status, envelope, response signature.

#include "net/DateTime.h"
#include "net/request/NetworkErrorCode.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Network {
class HTTPResponse;
}  // namespace Tessera::Network
namespace net::wire {
struct ResponseData;
}  // namespace net::wire

struct ExtractedResponse {
    NetworkErrorCode code = NetworkErrorCode::None;
    /// The payload of an envelope that was read; null otherwise.
    std::shared_ptr<const net::wire::ResponseData> data;
    /// The server time, the zero date until one was read.
    DateTime dateTime = ZeroDateTime();
    std::string errorMessage;
};

class ResponseEnvelope {
public:
    static constexpr const char* DEFAULT_ERROR_MESSAGE = "予期せぬエラーが発生しました。";

    /// The path of an absolute URL, from the "/" after the host up to any query; "/" for none.
    static std::string AbsolutePath(std::string_view url);
    /// Answers of these paths carry no response signature the client checks (the catalogue's rule).
    static bool IsSignatureExempt(std::string_view absolutePath);
    /// Never throws: every outcome is a code. The response signature is checked against the session key
    /// held in SaveData; without one, a signed path yields ResponseSignatureUnmatched.
    static ExtractedResponse ExtractResponse(const Tessera::Network::HTTPResponse& response,
                                             std::string_view absolutePath,
                                             const std::optional<std::string>& requestId);
    /// The body with the value of every "AuthorizationKey" and "AuthCount" left out, for the log.
    static std::string WithoutKeyMaterial(std::string_view body);
};
