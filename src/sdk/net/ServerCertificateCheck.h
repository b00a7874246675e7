#pragma once
// What the transport asks of the process-wide server-certificate callback during a TLS handshake.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tessera::Network {

struct ServerCertificateCheck {
    /// DER encodings, server certificate first.
    std::vector<std::vector<std::uint8_t>> chain;
    /// The host part of the request's address, without port.
    std::string host;
    /// The TLS layer found a fault: an untrusted or incomplete chain, or a name that does not match.
    bool policyErrors = false;
    /// The transfer gives up on its answer at this time, or when this flag is set.
    std::chrono::steady_clock::time_point deadline;
    const std::atomic<bool>* abandoned = nullptr;
};

/// True accepts the server; false, or an exception, fails the handshake. Called on transfer threads.
using ServerCertificateValidationCallback = std::function<bool(const ServerCertificateCheck&)>;

}  // namespace Tessera::Network
