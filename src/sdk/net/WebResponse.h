#pragma once
// The head of an HTTP answer as the transport receives it, line by line.

#include "engine/Result.h"
#include "sdk/net/HeaderTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessera::Network {

class WebResponse {
public:
    /// One line of the head with or without its line break: a status line ("HTTP/1.1 200 OK") starts
    /// a new head (after an interim 1xx answer or a redirect), "Name: value" adds a header, the empty
    /// line ends the head. Fails on a malformed line; the head keeps what it had.
    engine::Result<void> AddHeaderLine(std::string_view line);

    /// The empty line after a status line has arrived.
    bool Complete() const { return complete_; }
    /// "1.1".
    const std::string& ProtocolVersion() const { return version_; }
    std::int32_t StatusCode() const { return statusCode_; }
    const std::string& StatusDescription() const { return description_; }
    /// Every header as received, in order, repeated names included.
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }
    /// The last value of a name (any letter case); empty when absent.
    std::string Header(std::string_view name) const;
    /// The Content-Length as a count, -1 when absent or not a count.
    std::int64_t ContentLength() const;
    /// The plain table: the last value per name.
    HeaderTable LastValues() const;
    /// "HTTP/1.1 200 OK".
    std::string StatusLine() const;

private:
    std::string version_;
    std::int32_t statusCode_ = 0;
    std::string description_;
    std::vector<std::pair<std::string, std::string>> headers_;
    bool started_ = false;
    bool complete_ = false;
};

}  // namespace Tessera::Network
