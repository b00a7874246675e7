/*
 * Computes HMACs through OpenSSL's EVP_MAC interface. Construction checks that the digest exists
 * and keeps its name, the key and the fetched MAC; each ComputeHash then sets up a context of its
 * own from them, so one object can hash many messages without carrying anything over between them.
 */
#include "sdk/accounts/HmacAlgorithm.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Tessera {

struct HmacAlgorithm::Impl {
    std::string digest;
    std::vector<std::uint8_t> key;
    EVP_MAC* mac = nullptr;
    // This also runs when a constructor throws, since impl_ is built by then; freeing a null
    // handle does nothing.
    ~Impl() { EVP_MAC_free(mac); }
};

HmacAlgorithm::HmacAlgorithm(const std::string& digest, std::span<const std::uint8_t> key) : impl_(std::make_unique<Impl>()) {
    impl_->digest = digest;
    impl_->key.assign(key.begin(), key.end());
    impl_->mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    // Fetched just to learn whether the digest exists, so a bad name fails at construction;
    // ComputeHash passes the name instead.
    EVP_MD* md = EVP_MD_fetch(nullptr, digest.c_str(), nullptr);
    const bool known = md != nullptr;
    EVP_MD_free(md);
    if (!impl_->mac || !known) throw std::runtime_error("HMAC-" + digest + " is not available");
}

// Delegates with an empty key first, which throws for an unknown digest, so the fetch below is for
// a digest already found. The key then grows to the block size, 64 bytes for SHA1 or 128 for
// SHA512, and is filled at random.
HmacAlgorithm::HmacAlgorithm(const std::string& digest) : HmacAlgorithm(digest, {}) {
    EVP_MD* md = EVP_MD_fetch(nullptr, digest.c_str(), nullptr);
    impl_->key.resize(static_cast<std::size_t>(EVP_MD_get_block_size(md)));
    EVP_MD_free(md);
    if (RAND_bytes(impl_->key.data(), static_cast<int>(impl_->key.size())) != 1)
        throw std::runtime_error("HMAC: no random key");
}

// Defined here because unique_ptr needs the complete Impl to delete it.
HmacAlgorithm::~HmacAlgorithm() = default;

std::vector<std::uint8_t> HmacAlgorithm::ComputeHash(std::span<const std::uint8_t> data) const {
    EVP_MAC_CTX* ctx = EVP_MAC_CTX_new(impl_->mac);
    if (!ctx) throw std::runtime_error("HMAC: no context");
    // The parameter points into impl_->digest rather than copying it; the length 0 makes OpenSSL
    // measure the string itself.
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, impl_->digest.data(), 0),
        OSSL_PARAM_construct_end(),
    };
    // A zero-length key is legal for HMAC; OpenSSL wants a non-null pointer for it.
    static const unsigned char emptyKey[1] = {0};
    const unsigned char* key = impl_->key.empty() ? emptyKey : impl_->key.data();
    // Sized for the largest digest, then cut to the length that EVP_MAC_final reports.
    std::vector<std::uint8_t> out(EVP_MAX_MD_SIZE);
    std::size_t length = 0;
    const bool ok = EVP_MAC_init(ctx, key, impl_->key.size(), params) == 1 &&
                    EVP_MAC_update(ctx, data.data(), data.size()) == 1 &&
                    EVP_MAC_final(ctx, out.data(), &length, out.size()) == 1;
    // Freed before the result is judged, so the throw below does not leak the context.
    EVP_MAC_CTX_free(ctx);
    if (!ok) throw std::runtime_error("HMAC-" + impl_->digest + " failed");
    out.resize(length);
    return out;
}

}  // namespace Tessera
