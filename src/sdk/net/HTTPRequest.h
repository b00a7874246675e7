#pragma once
// One transfer as its caller describes it: address, method, response form, headers, body, limits
// and handlers. Requests live in shared_ptr: Send hands the service a share of this one.

#include "sdk/core/QueryParameter.h"
#include "sdk/net/HTTPMethod.h"
#include "sdk/net/HTTPRequestType.h"
#include "sdk/net/HeaderTable.h"
#include "sdk/storage/Memory.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Tessera::Network {

class HTTPResponse;

/// Raised for a URL that is not absolute.
class UriFormatException : public std::invalid_argument {
public:
    explicit UriFormatException(const std::string& message) : std::invalid_argument(message) {}
};

class HTTPRequest : public std::enable_shared_from_this<HTTPRequest> {
public:
    using ResponseDelegate = std::function<void(HTTPRequest& request, const HTTPResponse& response)>;
    using ErrorDelegate = std::function<void(HTTPRequest& request, const HTTPResponse& response)>;
    using ProgressDelegate = std::function<void(HTTPRequest& request, float progress)>;
    using BodyMap = QueryParameter::ParameterMap;

    /// Throws UriFormatException for a URL that is not absolute.
    HTTPRequest(const std::string& url, HTTPMethod method, HTTPRequestType type);
    HTTPRequest(const std::string& url, HTTPRequestType type, HTTPMethod method) : HTTPRequest(url, method, type) {}
    virtual ~HTTPRequest() = default;

    const std::string& Uri() const { return uri_; }
    void SetUri(std::string uri) { uri_ = std::move(uri); }
    HTTPMethod Method() const { return method_; }
    void SetMethod(HTTPMethod method) { method_ = method; }
    HTTPRequestType Type() const { return type_; }
    void SetType(HTTPRequestType type) { type_ = type; }
    const ResponseDelegate& ResponseHandler() const { return responseHandler_; }
    void SetResponseHandler(ResponseDelegate handler) { responseHandler_ = std::move(handler); }
    const ErrorDelegate& ErrorHandler() const { return errorHandler_; }
    void SetErrorHandler(ErrorDelegate handler) { errorHandler_ = std::move(handler); }
    const ProgressDelegate& ProgressHandler() const { return progressHandler_; }
    void SetProgressHandler(ProgressDelegate handler) { progressHandler_ = std::move(handler); }
    bool Sync() const { return sync_; }
    void SetSync(bool sync) { sync_ = sync; }
    bool Stub() const { return stub_; }
    void SetStub(bool stub) { stub_ = stub; }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
    /// A proxy URL for the web-client transport; empty for the platform's default.
    const std::string& Proxy() const { return proxy_; }
    void SetProxy(std::string proxy) { proxy_ = std::move(proxy); }

    /// Seconds for one attempt: above Config::MaxTimeout it is capped, then a negative value becomes
    /// Config::Timeout.
    float Timeout() const { return timeout_; }
    void SetTimeout(float seconds);
    /// Further attempts after a failed one: capped at Config::MaxRetryCount, negative gives Config::RetryCount.
    std::int32_t RetryCount() const { return retryCount_; }
    void SetRetryCount(std::int32_t count);
    /// Least seconds between two progress calls; negative gives 0.
    float ProgressInterval() const { return progressInterval_; }
    void SetProgressInterval(float seconds) { progressInterval_ = seconds < 0 ? 0 : seconds; }
    /// Negative gives Config::BundleVersion.
    std::int32_t BundleVersion() const { return bundleVersion_; }
    void SetBundleVersion(std::int32_t version);

    /// Name and value are trimmed; names compare without regard to case, one value per name.
    void SetHeader(std::string_view name, std::string_view value);
    /// The name as given, untrimmed.
    void RemoveHeader(const std::string& name) { headers_.erase(name); }
    /// The value, or the empty text; the name is trimmed.
    std::string GetHeader(std::string_view name) const;
    HeaderTable GetAllHeaders() const { return headers_; }
    bool HeaderIsEmpty() const { return headers_.empty(); }

    /// Form fields: values are appended under the name, duplicates kept.
    void AddBody(const std::string& name, const std::string& value, std::initializer_list<std::string> moreValues = {});
    void AddBody(const QueryParameter::ValueMap& pairs);
    std::string GetBody(const std::string& name) const;
    std::vector<std::string> GetBodies(const std::string& name) const;
    BodyMap GetAllBodies() const { return body_; }
    bool BodyIsEmpty() const { return body_.empty(); }

    /// The UTF-8 bytes of the text.
    void SetRawBody(std::string_view text) { rawBody_.emplace(text.begin(), text.end()); }
    void SetRawBody(std::vector<std::uint8_t> bytes) { rawBody_ = std::move(bytes); }
    const std::optional<std::vector<std::uint8_t>>& GetRawBody() const { return rawBody_; }

    template <class T>
    void SetAttribute(const std::string& key, T value) { attributes_.Set(key, std::move(value)); }
    template <class T>
    T GetAttribute(const std::string& key) const { return attributes_.Get<T>(key); }
    template <class T>
    T GetAttribute(const std::string& key, T defaultValue) const { return attributes_.Get<T>(key, std::move(defaultValue)); }
    bool ContainsAttribute(const std::string& key) const { return attributes_.Contains(key); }
    void RemoveAttribute(const std::string& key) { attributes_.Remove(key); }
    void RemoveAllAttributes() { attributes_.RemoveAll(); }

    /// OnBeforeSend, HTTPService::Request, OnAfterSend, all on the calling (main) thread.
    void Send();
    void Cancel();

protected:
    virtual void OnBeforeSend() {}
    virtual void OnAfterSend() {}

private:
    std::string uri_;
    HTTPMethod method_;
    HTTPRequestType type_;
    ResponseDelegate responseHandler_;
    ErrorDelegate errorHandler_;
    ProgressDelegate progressHandler_;
    bool sync_;
    bool stub_;
    std::string fileName_;
    std::string proxy_;
    float timeout_;
    std::int32_t retryCount_;
    float progressInterval_ = 0;
    std::int32_t bundleVersion_;
    HeaderTable headers_;
    BodyMap body_;
    Memory attributes_;
    std::optional<std::vector<std::uint8_t>> rawBody_;
};

}  // namespace Tessera::Network
