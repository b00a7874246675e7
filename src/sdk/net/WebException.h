#pragma once
// A failure of the transport: what went wrong, and the answer's head when the server answered.

#include "sdk/net/WebResponse.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tessera::Network {

enum class WebExceptionStatus {
    ConnectFailure,
    NameResolutionFailure,
    SendFailure,
    ReceiveFailure,
    SecureChannelFailure,
    ProtocolError,  // an answer of status 400 or above; Response() holds its head
    Timeout,
    RequestCanceled,
    UnknownError,
};

class WebException : public std::runtime_error {
public:
    WebException(const std::string& message, WebExceptionStatus status,
                 std::shared_ptr<const WebResponse> response = nullptr,
                 std::optional<std::vector<std::uint8_t>> result = std::nullopt)
        : std::runtime_error(message), status_(status), response_(std::move(response)), result_(std::move(result)) {}

    WebExceptionStatus Status() const { return status_; }
    const std::shared_ptr<const WebResponse>& Response() const { return response_; }
    /// The body of an error answer, kept by the data and upload transfers.
    const std::optional<std::vector<std::uint8_t>>& Result() const { return result_; }

private:
    WebExceptionStatus status_;
    std::shared_ptr<const WebResponse> response_;
    std::optional<std::vector<std::uint8_t>> result_;
};

}  // namespace Tessera::Network
