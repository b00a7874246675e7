#include "sdk/net/TrustStore.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace Tessera::Network {

namespace {

struct StoreReference {
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};

/// The stores read so far, by extra authority file, each with one reference of its own. An authority
/// file is read once: a file changed under the same name is not read again.
std::map<std::string, std::unique_ptr<X509_STORE, StoreReference>>& Stores() {
    static std::map<std::string, std::unique_ptr<X509_STORE, StoreReference>> stores;
    return stores;
}

X509_STORE* Read(const std::string& extraCaFile) {
    X509_STORE* store = X509_STORE_new();
    if (!store) return nullptr;
    if (X509_STORE_set_default_paths(store) != 1 ||
        (!extraCaFile.empty() && X509_STORE_load_file(store, extraCaFile.c_str()) != 1)) {
        X509_STORE_free(store);
        return nullptr;
    }
    return store;
}

}  // namespace

X509_STORE* TrustStore::Acquire(const std::string& extraCaFile) {
    static std::mutex lock;
    const std::lock_guard guard(lock);
    auto& stores = Stores();
    auto found = stores.find(extraCaFile);
    if (found == stores.end()) {
        X509_STORE* store = Read(extraCaFile);
        if (!store) return nullptr;  // not kept, so that a file that appears later is read then
        found = stores.emplace(extraCaFile, store).first;
    }
    X509_STORE* shared = found->second.get();
    return X509_STORE_up_ref(shared) == 1 ? shared : nullptr;
}

std::future<void> TrustStore::ReadAhead(std::string extraCaFile) {
    return std::async(std::launch::async, [file = std::move(extraCaFile)] { X509_STORE_free(Acquire(file)); });
}

bool TrustStore::UseSystemAuthorities(SSL_CTX* context) {
    X509_STORE* store = Acquire("");
    if (!store) return false;
    // The context takes a reference of its own.
    SSL_CTX_set1_cert_store(context, store);
    X509_STORE_free(store);
    return true;
}

}  // namespace Tessera::Network
