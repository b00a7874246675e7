#include "sdk/net/UriParts.h"

#include "sdk/net/HTTPRequest.h"

#include <curl/curl.h>

#include <memory>

namespace Tessera::Network {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

std::string Part(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || !text) return {};
    std::string result(text);
    curl_free(text);
    return result;
}

}  // namespace

UriParts UriParts::Parse(std::string_view url) {
    const UrlHandle handle(curl_url());
    const std::string text(url);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        throw UriFormatException("Invalid URI: The format of the URI could not be determined.");
    UriParts parts;
    parts.text_ = Part(handle.get(), CURLUPART_URL);
    parts.query_ = Part(handle.get(), CURLUPART_QUERY);
    parts.scheme_ = Part(handle.get(), CURLUPART_SCHEME);
    parts.host_ = Part(handle.get(), CURLUPART_HOST);
    if (parts.host_.size() > 1 && parts.host_.front() == '[') parts.host_ = parts.host_.substr(1, parts.host_.size() - 2);
    parts.port_ = Part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    curl_url_set(handle.get(), CURLUPART_QUERY, nullptr, 0);
    curl_url_set(handle.get(), CURLUPART_FRAGMENT, nullptr, 0);
    parts.withoutQuery_ = Part(handle.get(), CURLUPART_URL);
    return parts;
}

}  // namespace Tessera::Network
