/*
 * Checks when TrustStore shares a store and when it gives none, by comparing the X509_STORE
 * pointers that Acquire returns. Each test makes its own authority in a fresh directory, and each
 * pointer goes straight into a StoreRef, so a failing assertion still gives the reference back.
 */
#include "sdk/net/TrustStore.h"

#include "TestCertificates.h"

#include <gtest/gtest.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>

namespace {

using Tessera::Network::TrustStore;

// X509_STORE_free drops one reference and destroys the store with the last, so two StoreRefs may
// hold one address if each came from its own Acquire.
struct Released {
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
using StoreRef = std::unique_ptr<X509_STORE, Released>;

TEST(TrustStoreTest, EachAuthoritySetIsReadOnceAndShared) {
    const sdk_net_test::TestCertificates certificates{{"localhost"}, {"127.0.0.1"}};
    const StoreRef system(TrustStore::Acquire("")), again(TrustStore::Acquire(""));
    const StoreRef extra(TrustStore::Acquire(certificates.caFile)), extraAgain(TrustStore::Acquire(certificates.caFile));
    ASSERT_TRUE(system && extra);
    EXPECT_EQ(system.get(), again.get());
    EXPECT_EQ(extra.get(), extraAgain.get());
    EXPECT_NE(system.get(), extra.get()) << "the extra authority is trusted only where it is named";
}

TEST(TrustStoreTest, AnAuthorityFileThatCannotBeReadGivesNoStoreUntilItExists) {
    const sdk_net_test::TestCertificates certificates{{"localhost"}, {"127.0.0.1"}};
    const std::filesystem::path later = certificates.directory / "later-ca.pem";
    // The failure must not be remembered, because the same path is asked for again once the file
    // exists.
    EXPECT_EQ(StoreRef(TrustStore::Acquire(later.string())), nullptr);
    std::filesystem::copy_file(certificates.caFile, later);
    EXPECT_NE(StoreRef(TrustStore::Acquire(later.string())), nullptr);
}

TEST(TrustStoreTest, AStoreReadAheadIsTheOneAcquiredLaterEvenWhenItsFileIsGoneMeanwhile) {
    const sdk_net_test::TestCertificates certificates{{"localhost"}, {"127.0.0.1"}};
    const std::filesystem::path ahead = certificates.directory / "ahead-ca.pem";
    std::filesystem::copy_file(certificates.caFile, ahead);
    // Waits until the reading is done; otherwise the file could be removed before it was read.
    TrustStore::ReadAhead(ahead.string()).get();
    std::filesystem::remove(ahead);
    EXPECT_NE(StoreRef(TrustStore::Acquire(ahead.string())), nullptr);
}

}  // namespace
