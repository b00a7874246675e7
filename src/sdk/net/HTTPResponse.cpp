#include "sdk/net/HTTPResponse.h"

#include <charconv>

namespace Tessera::Network {

HTTPResponse::HTTPResponse(HTTPStatus status, std::string errorText) : status_(status), errorText_(std::move(errorText)) {}

HTTPResponse::HTTPResponse(HeaderTable headers, std::string errorText)
    : headers_(std::move(headers)), errorText_(std::move(errorText)) {
    if (const auto found = headers_.find(StatusKey); found != headers_.end()) status_ = ExtractStatus(found->second);
}

HTTPStatus HTTPResponse::ExtractStatus(std::string_view statusLine) {
    const auto first = statusLine.find(' ');
    if (first == std::string_view::npos) return HTTPStatus::OK;
    std::string_view piece = statusLine.substr(first + 1);
    piece = piece.substr(0, piece.find(' '));
    std::int32_t code = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), code);
    if (error != std::errc() || end != piece.data() + piece.size() || !IsHTTPStatus(code)) return HTTPStatus::OK;
    return static_cast<HTTPStatus>(code);
}

bool HTTPResponse::HeaderContains(const std::string& name) const {
    const auto found = headers_.find(name);
    return found != headers_.end() && !found->second.empty();
}

std::string HTTPResponse::GetHeader(const std::string& name, const std::string& defaultValue) const {
    return HeaderContains(name) ? headers_.at(name) : defaultValue;
}

}  // namespace Tessera::Network
