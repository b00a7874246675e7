#pragma once
// Content-Type values the SDK's callers send.

namespace Tessera::Network {

struct ContentType {
    static constexpr const char* ApplicationFormUrlEncoded = "application/x-www-form-urlencoded";
    static constexpr const char* ApplicationJson = "application/json;charset=utf-8";
};

}  // namespace Tessera::Network
