#include "sdk/net/Get.h"

#include "sdk/net/UriParts.h"

namespace Tessera::Network {

Get::Get(const std::string& url, HTTPRequestType type) : HTTPRequest(url, HTTPMethod::Get, type) {
    const UriParts parts = UriParts::Parse(Uri());
    if (!parts.Query().empty()) parameters_.AddParam(QueryParameter::ParseQuery(parts.Query()));
    base_ = parts.Query().empty() ? Uri() : parts.WithoutQuery();
    SetUri(base_);
}

void Get::OnBeforeSend() {
    // A URI the caller set since the last send is the new base.
    if (Uri() != sentUri_) base_ = Uri();
    sentUri_ = base_ + parameters_.ToQuery();
    SetUri(sentUri_);
}

}  // namespace Tessera::Network
