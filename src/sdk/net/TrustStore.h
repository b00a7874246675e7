#pragma once
// The certificate authorities a check trusts: the system's, plus an extra authority file when one is
// named. Reading the system's bundle costs tens of milliseconds, so each set is read once and shared by
// every connection and every check.

#include <future>
#include <string>

struct ssl_ctx_st;
struct x509_store_st;

namespace Tessera::Network {

class TrustStore {
public:
    /// A new reference to the shared store of the system authorities and extraCaFile (none when
    /// empty); the caller releases it with X509_STORE_free. Null when an authority file cannot be read.
    /// Thread-safe.
    static x509_store_st* Acquire(const std::string& extraCaFile);
    /// Reads the store of extraCaFile on a thread of its own, so that the first check that needs it
    /// (on the main thread, say) finds it read; the future is ready once it is (waited for when dropped).
    static std::future<void> ReadAhead(std::string extraCaFile);
    /// Lets the connection's context verify against the shared store of the system authorities; false
    /// when they cannot be read. Thread-safe.
    static bool UseSystemAuthorities(ssl_ctx_st* context);
};

}  // namespace Tessera::Network
