#pragma once
// A POST request of type Text; game calls add a raw JSON body and their headers.

#include "sdk/net/HTTPRequest.h"

#include <string>

namespace Tessera::Network {

class Post : public HTTPRequest {
public:
    /// Throws UriFormatException for a malformed URL.
    explicit Post(const std::string& url) : HTTPRequest(url, HTTPMethod::Post, HTTPRequestType::Text) {}
};

}  // namespace Tessera::Network
