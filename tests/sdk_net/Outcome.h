#pragma once
// What a request's handlers received, for the tests that send through the HTTP service.

#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"

#include <memory>
#include <optional>
#include <vector>

namespace sdk_net_test {

struct Outcome {
    int responses = 0;
    int errors = 0;
    std::optional<Tessera::Network::HTTPResponse> response;
    std::vector<float> progress;

    bool Answered() const { return responses + errors > 0; }

    /// Installs handlers on the request that record into this outcome.
    void Watch(Tessera::Network::HTTPRequest& request) {
        request.SetResponseHandler([this](Tessera::Network::HTTPRequest&, const Tessera::Network::HTTPResponse& r) {
            ++responses;
            response = r;
        });
        request.SetErrorHandler([this](Tessera::Network::HTTPRequest&, const Tessera::Network::HTTPResponse& r) {
            ++errors;
            response = r;
        });
        request.SetProgressHandler([this](Tessera::Network::HTTPRequest&, float value) { progress.push_back(value); });
    }
};

}  // namespace sdk_net_test
