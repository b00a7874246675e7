/*
 * Checks a server's certificate chain and its host name in a single OpenSSL verification. Verify
 * takes a store of trust anchors, decodes the chain through a small process-wide cache, binds the
 * expected name to the context and only then runs the check. Every failure on the way ends in
 * false. The cache is shared between threads under a lock, and the OpenSSL objects are held by
 * owning pointers, so early returns release them.
 */
#include "sdk/net/CertificateVerifier.h"

#include "sdk/net/Config.h"
#include "sdk/net/TrustStore.h"

#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <map>
#include <memory>
#include <mutex>

namespace Tessera::Network {

namespace {

struct StoreDeleter {
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
struct StoreContextDeleter {
    void operator()(X509_STORE_CTX* context) const { X509_STORE_CTX_free(context); }
};
struct CertificateDeleter {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
// Drops one reference per certificate as well as the stack itself, so the stack must own a
// reference to whatever is pushed.
struct StackDeleter {
    void operator()(STACK_OF(X509) * stack) const { sk_X509_pop_free(stack, X509_free); }
};

std::unique_ptr<X509, CertificateDeleter> Parse(const std::vector<std::uint8_t>& der) {
    const unsigned char* data = der.data();
    X509* certificate = d2i_X509(nullptr, &data, static_cast<long>(der.size()));
    // d2i_X509 moves data past the bytes it consumed, so anything left over means trailing bytes.
    // A 900-byte buffer whose certificate takes 896 is rejected.
    if (certificate && data != der.data() + der.size()) {
        X509_free(certificate);
        certificate = nullptr;
    }
    return std::unique_ptr<X509, CertificateDeleter>(certificate);
}

/// The certificate of the DER bytes, each encoding parsed once: parsing a certificate's public key costs
/// more than checking its signature, and a server shows the same chain at every handshake. Only the
/// parse is kept; every check verifies the chain anew. Certificates that do not parse are not kept.
std::unique_ptr<X509, CertificateDeleter> Decode(const std::vector<std::uint8_t>& der) {
    constexpr std::size_t MaxKept = 16;
    static std::mutex lock;
    static std::map<std::vector<std::uint8_t>, std::unique_ptr<X509, CertificateDeleter>> parsed;
    const std::lock_guard guard(lock);
    auto found = parsed.find(der);
    if (found == parsed.end()) {
        auto certificate = Parse(der);
        if (!certificate) return certificate;
        // The 17th distinct certificate empties the map before it is added, so at most 16 are
        // kept. Callers still using a dropped one hold their own reference.
        if (parsed.size() >= MaxKept) parsed.clear();
        found = parsed.emplace(der, std::move(certificate)).first;
    }
    X509* shared = found->second.get();
    // The caller gets an additional reference, so its deleter leaves the cached one alive. If the
    // count cannot be raised, the result is null and Verify fails.
    return std::unique_ptr<X509, CertificateDeleter>(X509_up_ref(shared) == 1 ? shared : nullptr);
}

bool IsIpAddress(const std::string& host) {
    // Sixteen bytes fit an IPv6 address, the larger of the two forms; the parsed value itself is
    // not used.
    unsigned char buffer[16];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

}  // namespace

bool CertificateVerifier::Verify(const std::vector<std::vector<std::uint8_t>>& chain, const std::string& host) {
    if (chain.empty() || host.empty()) return false;
    const std::unique_ptr<X509_STORE, StoreDeleter> store(TrustStore::Acquire(Config::ExtraCaFile()));
    if (!store) return false;

    const auto leaf = Decode(chain.front());
    const std::unique_ptr<STACK_OF(X509), StackDeleter> untrusted(sk_X509_new_null());
    if (!leaf || !untrusted) return false;
    // Starts at 1 because the leaf is handed to the context separately. These certificates only
    // help to build a path; being sent by the server does not make them trusted.
    for (std::size_t i = 1; i < chain.size(); ++i) {
        auto certificate = Decode(chain[i]);
        if (!certificate || !sk_X509_push(untrusted.get(), certificate.get())) return false;
        // The stack owns the reference after a successful push; keeping it here too would free it
        // twice. After a failed push the pointer still frees it.
        certificate.release();
    }

    // Declared last so that it is destroyed first: the context refers to the store, leaf and stack
    // without owning them.
    const std::unique_ptr<X509_STORE_CTX, StoreContextDeleter> context(X509_STORE_CTX_new());
    if (!context || X509_STORE_CTX_init(context.get(), store.get(), leaf.get(), untrusted.get()) != 1) return false;
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(context.get());
    X509_STORE_CTX_set_purpose(context.get(), X509_PURPOSE_SSL_SERVER);
    const int named = IsIpAddress(host) ? X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str())
                                        : X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
    if (named != 1) return false;
    return X509_verify_cert(context.get()) == 1;
}

}  // namespace Tessera::Network
