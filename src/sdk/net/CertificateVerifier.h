#pragma once
// The desktop stand-in for the phone's certificate validator: verifies a chain for a host name with
// OpenSSL against the system trust store plus Config::ExtraCaFile.

#include <cstdint>
#include <string>
#include <vector>

namespace Tessera::Network {

class CertificateVerifier {
public:
    /// DER certificates, server certificate first. False for an empty chain, an unreadable
    /// certificate or CA file, an untrusted chain and a name that does not match; never throws.
    static bool Verify(const std::vector<std::vector<std::uint8_t>>& chain, const std::string& host);
};

}  // namespace Tessera::Network
