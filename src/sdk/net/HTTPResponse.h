#pragma once
// The outcome of one transfer as the request's handler sees it.

#include "sdk/net/HTTPStatus.h"
#include "sdk/net/HeaderTable.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Bundle;
class Texture;
}  // namespace engine

namespace Tessera::Network {

class HTTPResponse {
public:
    /// The header entry that carries the status line ("HTTP/1.1 404 Not Found").
    static constexpr const char* StatusKey = "STATUS";

    HTTPResponse() = default;
    explicit HTTPResponse(HTTPStatus status, std::string errorText = {});
    /// The status comes from the StatusKey entry (ExtractStatus), OK without one.
    explicit HTTPResponse(HeaderTable headers, std::string errorText = {});

    /// The second blank-separated piece of a status line as a known status; OK for anything else.
    static HTTPStatus ExtractStatus(std::string_view statusLine);

    const HeaderTable& Headers() const { return headers_; }
    void SetHeaders(HeaderTable headers) { headers_ = std::move(headers); }
    HTTPStatus Status() const { return status_; }
    void SetStatus(HTTPStatus status) { status_ = status; }
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    void SetBytes(std::vector<std::uint8_t> bytes) { bytes_ = std::move(bytes); }
    const std::shared_ptr<engine::Texture>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<engine::Texture> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<engine::Bundle>& Bundle() const { return bundle_; }
    void SetBundle(std::shared_ptr<engine::Bundle> bundle) { bundle_ = std::move(bundle); }
    const std::string& ErrorText() const { return errorText_; }
    void SetErrorText(std::string errorText) { errorText_ = std::move(errorText); }
    bool HasErrorText() const { return !errorText_.empty(); }
    /// The transport's failure, when there was one.
    const std::exception_ptr& Exception() const { return exception_; }
    void SetException(std::exception_ptr exception) { exception_ = std::move(exception); }

    /// Names compare without regard to case; an entry with an empty value counts as absent.
    bool HeaderContains(const std::string& name) const;
    std::string GetHeader(const std::string& name, const std::string& defaultValue = {}) const;

private:
    HeaderTable headers_;
    HTTPStatus status_ = HTTPStatus::OK;
    std::string text_;
    std::vector<std::uint8_t> bytes_;
    std::shared_ptr<engine::Texture> texture_;
    std::shared_ptr<engine::Bundle> bundle_;
    std::string errorText_;
    std::exception_ptr exception_;
};

}  // namespace Tessera::Network
