#pragma once
// A stub provider's answer to a request: a canned response, or "pass" to the network.

#include "sdk/net/HTTPResponse.h"

#include <memory>
#include <string>

namespace Tessera::Network {

struct StubRequestResult {
    std::shared_ptr<HTTPResponse> Response;
    bool IsSuccess = true;
    bool Passed = true;

    bool IsFailure() const { return !IsSuccess; }

    static StubRequestResult Success(std::string text) {
        auto response = std::make_shared<HTTPResponse>(HTTPStatus::OK);
        response->SetText(std::move(text));
        return {std::move(response), true, false};
    }
    static StubRequestResult Success(std::shared_ptr<HTTPResponse> response) { return {std::move(response), true, false}; }
    static StubRequestResult Failure(std::shared_ptr<HTTPResponse> response) { return {std::move(response), false, false}; }
    static StubRequestResult Pass() { return {nullptr, true, true}; }
};

}  // namespace Tessera::Network
