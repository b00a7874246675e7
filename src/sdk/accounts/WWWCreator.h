#pragma once
// Turns an HTTPRequest into an engine web request: GET, form or raw POST, or a bundle-cache load.

#include "sdk/accounts/EngineWebRequest.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tessera::Network {

class HTTPRequest;
class WWWForm;

class WWWCreator {
public:
    /// The engine's transport. Must outlive its use; with none (the default) every request fails at
    /// once with NoTransportError.
    static void UseTransport(EngineWebTransport* transport);
    static constexpr const char* NoTransportError = "No engine web transport is installed.";

    std::unique_ptr<EngineWebRequest> Create(const HTTPRequest& request) const;
    std::unique_ptr<EngineWebRequest> CreateGet(const HTTPRequest& request) const;
    std::unique_ptr<EngineWebRequest> CreatePost(const HTTPRequest& request) const;
    std::unique_ptr<EngineWebRequest> CreateAssetBundle(const std::string& url, std::int32_t version, std::uint32_t checksum) const;

    /// The form's headers, then the request's, a request header replacing a form header of its name.
    static HeaderTable MergeHeaders(const WWWForm* form, const HeaderTable& headers);
    /// Every value of every field name; a single "dummy=dummy" when there are none, so that a
    /// form post never goes out empty.
    static void SetFields(WWWForm* form, const HTTPRequest& request);
};

}  // namespace Tessera::Network
