/*
 * Holds a request's settings and hands it to the service. Construction copies the Config defaults,
 * so later Config changes leave an existing request alone, except where a setter is given a
 * negative value and reads Config again. Send wraps the hand-over in two hooks for subclasses.
 */
#include "sdk/net/HTTPRequest.h"

#include "sdk/net/Config.h"
#include "sdk/net/HTTPService.h"
#include "sdk/net/UriParts.h"

namespace Tessera::Network {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// The URL is parsed and rebuilt here, so a malformed one throws before a request exists. SetUri
// makes no such check.
HTTPRequest::HTTPRequest(const std::string& url, HTTPMethod method, HTTPRequestType type)
    : uri_(UriParts::Parse(url).ToString()),
      method_(method),
      type_(type),
      sync_(Config::SyncRequest()),
      stub_(Config::StubRequest()),
      timeout_(Config::Timeout()),
      retryCount_(Config::RetryCount()),
      bundleVersion_(Config::BundleVersion()) {}

void HTTPRequest::SetTimeout(float seconds) {
    // With the default settings 90 becomes 60 and -1 becomes 10. The fallback comes after the cap,
    // so it is not capped itself.
    if (seconds > Config::MaxTimeout()) seconds = Config::MaxTimeout();
    if (seconds < 0) seconds = Config::Timeout();
    timeout_ = seconds;
}

void HTTPRequest::SetRetryCount(std::int32_t count) {
    // With the default settings 5 becomes 3 and -1 becomes 0.
    if (count > Config::MaxRetryCount()) count = Config::MaxRetryCount();
    if (count < 0) count = Config::RetryCount();
    retryCount_ = count;
}

void HTTPRequest::SetBundleVersion(std::int32_t version) {
    bundleVersion_ = version < 0 ? Config::BundleVersion() : version;
}

void HTTPRequest::SetHeader(std::string_view name, std::string_view value) {
    const std::string trimmed(Trim(name));
    // emplace keeps an existing entry, so the old one must go first; this also takes over the new
    // spelling of the name.
    headers_.erase(trimmed);
    headers_.emplace(trimmed, std::string(Trim(value)));
}

std::string HTTPRequest::GetHeader(std::string_view name) const {
    const auto found = headers_.find(std::string(Trim(name)));
    return found == headers_.end() ? std::string() : found->second;
}

void HTTPRequest::AddBody(const std::string& name, const std::string& value, std::initializer_list<std::string> moreValues) {
    auto& values = body_[name];
    values.push_back(value);
    values.insert(values.end(), moreValues.begin(), moreValues.end());
}

void HTTPRequest::AddBody(const QueryParameter::ValueMap& pairs) {
    for (const auto& [name, value] : pairs) AddBody(name, value);
}

std::string HTTPRequest::GetBody(const std::string& name) const {
    const auto found = body_.find(name);
    // Only the first value is returned; GetBodies gives them all.
    return found == body_.end() || found->second.empty() ? std::string() : found->second.front();
}

std::vector<std::string> HTTPRequest::GetBodies(const std::string& name) const {
    const auto found = body_.find(name);
    return found == body_.end() ? std::vector<std::string>() : found->second;
}

void HTTPRequest::Send() {
    // Must come first: Get writes its query into the URI here, before the service sees the
    // request.
    OnBeforeSend();
    // shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the request.
    HTTPService::Instance().Request(shared_from_this());
    OnAfterSend();
}

void HTTPRequest::Cancel() { HTTPService::Instance().Cancel(shared_from_this()); }

}  // namespace Tessera::Network
