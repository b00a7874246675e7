/*
 * Writes development certificates into temporary folders and reads them back with OpenSSL to check
 * their issuer, names, key permissions and renewal. Write replaces the files each time, while
 * WriteUnlessValid keeps those that are still valid long enough. Both return the paths of the
 * authority, the certificate and the key, or an error.
 */
#include "devserver/tls/DevelopmentCertificates.h"

#include "engine/FileBytes.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using devserver::DevelopmentCertificates;

std::string ReadText(const fs::path& file) { return engine::ReadFileBytes(file).value_or(""); }

// Gives null when the file cannot be opened or holds no PEM certificate; callers must check before
// passing it to OpenSSL. The file is closed on return, and the certificate is freed by its own
// deleter.
std::unique_ptr<X509, decltype(&X509_free)> ReadCertificate(const fs::path& file) {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> in(std::fopen(file.c_str(), "r"), &std::fclose);
    return {in ? PEM_read_X509(in.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free};
}

TEST(DevelopmentCertificates, TheAuthoritySignsACertificateForTheLoopbackNames) {
    platform_tests::TemporaryFolder folder;
    const auto files = DevelopmentCertificates::Write(folder.Path() / "tls", DevelopmentCertificates::Loopback(), 30);
    ASSERT_TRUE(files) << files.Error();
    const auto ca = ReadCertificate(files->ca);
    const auto server = ReadCertificate(files->certificate);
    ASSERT_TRUE(ca && server);
    // The issuer goes first and the subject second; swapped, the check would ask whether the
    // server certificate issued the authority.
    EXPECT_EQ(X509_check_issued(ca.get(), server.get()), X509_V_OK);
    // These checks return 1 for a match, 0 for none and a negative number on error, so the exact
    // value is compared.
    EXPECT_EQ(X509_check_host(server.get(), "localhost", 0, 0, nullptr), 1);
    EXPECT_EQ(X509_check_ip_asc(server.get(), "127.0.0.1", 0), 1);
    EXPECT_EQ(X509_check_host(server.get(), "example.org", 0, 0, nullptr), 0);
    EXPECT_EQ(fs::status(files->key).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << "the key is its owner's only";
}

TEST(DevelopmentCertificates, KeepsValidFilesAndRenewsOnesAboutToExpire) {
    platform_tests::TemporaryFolder folder;
    const auto names = DevelopmentCertificates::Loopback();
    const auto first = DevelopmentCertificates::WriteUnlessValid(folder.Path(), names, 30);
    ASSERT_TRUE(first) << first.Error();
    const auto authority = ReadText(first->ca);
    ASSERT_TRUE(DevelopmentCertificates::WriteUnlessValid(folder.Path(), names, 30));
    EXPECT_EQ(ReadText(first->ca), authority) << "still valid for a month";

    // Zero days of validity make files that are due for renewal at once, without waiting or
    // changing the clock.
    ASSERT_TRUE(DevelopmentCertificates::Write(folder.Path(), names, 0));
    const auto expiring = ReadText(first->ca);
    ASSERT_TRUE(DevelopmentCertificates::WriteUnlessValid(folder.Path(), names, 30));
    EXPECT_NE(ReadText(first->ca), expiring) << "valid for less than a day";
}

}  // namespace
