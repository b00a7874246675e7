/*
 * Makes a throwaway certificate authority and a server certificate signed by it, and stores them
 * as PEM. Write does the work: it builds both certificates in memory with MakeCertificate and
 * AddExtension, signs them, and only then touches the three files through WritePem.
 * WriteUnlessValid stands in front of it and reuses files that are still good. The authority's
 * private key is not written, so it is gone when Write returns; a later Write makes a new
 * authority, which clients must be given again.
 */
#include "devserver/tls/DevelopmentCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace devserver {
namespace {

namespace fs = std::filesystem;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

Key MakeKey() { return Key(EVP_EC_gen("P-256"), &EVP_PKEY_free); }

// Adds one extension from OpenSSL's configuration text. The context supplies what the text refers
// to: "hash" is computed from the certificate's own public key and "keyid" is copied from the
// issuer, so both must be filled in before the call. For a self-signed certificate, issuer and
// certificate are the same object.
bool AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension) return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not the call succeeded.
    X509_EXTENSION_free(extension);
    return added;
}

// Returns an unsigned certificate; the caller adds extensions and signs. A null issuer makes it
// self-issued, with its own subject as the issuer name.
Certificate MakeCertificate(const std::string& commonName, EVP_PKEY* key, X509* issuer, long serial, int validDays) {
    Certificate certificate(X509_new(), &X509_free);
    // Versions count from zero, so 2 means X.509 v3, the version that may carry extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    // The hour in the past lets a client with a slightly slow clock accept a new certificate. The
    // end is counted from now, not from this start: validDays of 1 gives a span of 25 hours.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_time_adj_ex(X509_getm_notAfter(certificate.get()), validDays, 0, nullptr);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), issuer ? X509_get_subject_name(issuer) : name);
    return certificate;
}

// The write callback returns 1 on success, as OpenSSL's PEM_write functions do.
engine::Result<void> WritePem(const fs::path& path, bool ownerOnly, const auto& write) {
    std::error_code error;
    // Removing the old file first makes fopen create a new one instead of reusing the old one with
    // its permissions. A missing file is no error here.
    fs::remove(path, error);
    File file(std::fopen(path.c_str(), "w"), &std::fclose);
    if (!file) return engine::Fail(path.string() + ": cannot be written");
    // The mode is narrowed while the file is still empty, before the callback puts the key into
    // it.
    if (ownerOnly) fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
    // The flush brings out errors of buffered writes, which the closing deleter would drop.
    if (write(file.get()) != 1 || std::fflush(file.get()) != 0) return engine::Fail(path.string() + ": cannot be written");
    return {};
}

/// True when the certificate file reads and stays valid for at least another day.
bool ValidForADay(const fs::path& path) {
    File file(std::fopen(path.c_str(), "r"), &std::fclose);
    if (!file) return false;
    const Certificate certificate(PEM_read_X509(file.get(), nullptr, nullptr, nullptr), &X509_free);
    if (!certificate) return false;
    std::time_t tomorrow = std::time(nullptr) + 24 * 3600;
    // X509_cmp_time returns 0 for a time it cannot read, so that case also counts as not valid.
    return X509_cmp_time(X509_get0_notAfter(certificate.get()), &tomorrow) > 0;
}

}  // namespace

CertificateNames DevelopmentCertificates::Loopback() { return {{"localhost"}, {"127.0.0.1"}}; }

CertificateFiles DevelopmentCertificates::In(const fs::path& directory) {
    return {directory / "ca.pem", directory / "server.pem", directory / "server-key.pem"};
}

engine::Result<CertificateFiles> DevelopmentCertificates::Write(const fs::path& directory, const CertificateNames& names,
                                                                int validDays) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) return engine::Fail(directory.string() + ": " + error.message());

    const Key caKey = MakeKey();
    const Certificate ca = MakeCertificate("Development Root", caKey.get(), nullptr, 1, validDays);
    // Signing comes last because the signature covers the extensions. The subject key identifier
    // is needed later: the server certificate's "keyid:always" copies it from here and fails
    // without it.
    const bool caMade = AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE") &&
                        AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign") &&
                        AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash") &&
                        X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0;
    if (!caKey || !caMade) return engine::Fail("certificates: the authority cannot be made");

    std::string alternatives;
    for (const auto& dns : names.dnsNames) alternatives += (alternatives.empty() ? "DNS:" : ",DNS:") + dns;
    for (const auto& ip : names.ipAddresses) alternatives += (alternatives.empty() ? "IP:" : ",IP:") + ip;
    const Key serverKey = MakeKey();
    // Serial 2 differs from the authority's 1, since both certificates carry the same issuer name.
    const Certificate server = MakeCertificate("Development Server", serverKey.get(), ca.get(), 2, validDays);
    const bool serverMade =
        AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE") &&
        AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
        AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth") &&
        AddExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always") &&
        (alternatives.empty() || AddExtension(server.get(), ca.get(), NID_subject_alt_name, alternatives)) &&
        X509_sign(server.get(), caKey.get(), EVP_sha256()) > 0;
    if (!serverKey || !serverMade) return engine::Fail("certificates: the server certificate cannot be made");

    const CertificateFiles files = In(directory);
    if (auto written = WritePem(files.key, true, [&](std::FILE* file) {
            return PEM_write_PrivateKey(file, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });
        !written)
        return engine::Fail(written.Error());
    if (auto written = WritePem(files.certificate, false, [&](std::FILE* file) { return PEM_write_X509(file, server.get()); });
        !written)
        return engine::Fail(written.Error());
    if (auto written = WritePem(files.ca, false, [&](std::FILE* file) { return PEM_write_X509(file, ca.get()); }); !written)
        return engine::Fail(written.Error());
    return files;
}

engine::Result<CertificateFiles> DevelopmentCertificates::WriteUnlessValid(const fs::path& directory,
                                                                           const CertificateNames& names, int validDays) {
    const CertificateFiles files = In(directory);
    std::error_code error;
    // The names and validDays matter only when new files are made; they are not compared with the
    // kept certificate.
    if (fs::is_regular_file(files.ca, error) && fs::is_regular_file(files.key, error) && ValidForADay(files.certificate))
        return files;
    return Write(directory, names, validDays);
}

std::vector<std::uint8_t> DevelopmentCertificates::Der(const fs::path& pemFile) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(pemFile.c_str(), "r"), &BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        file ? PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free);
    // With a null output i2d_X509 only returns the encoded size, which the buffer is then made to
    // fit.
    const int size = certificate ? i2d_X509(certificate.get(), nullptr) : 0;
    if (size <= 0) return {};
    std::vector<std::uint8_t> der(static_cast<std::size_t>(size));
    // i2d_X509 moves the pointer it is given past the written bytes, so it gets a separate
    // variable.
    unsigned char* out = der.data();
    i2d_X509(certificate.get(), &out);
    return der;
}

}  // namespace devserver
