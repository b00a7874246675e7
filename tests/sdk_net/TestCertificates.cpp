#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace sdk_net_test {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Key MakeKey() { return Key(EVP_EC_gen("P-256"), &EVP_PKEY_free); }

void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension) throw std::runtime_error("test certificate: bad extension " + value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

Certificate MakeCertificate(const std::string& commonName, EVP_PKEY* key, X509* issuer, long serial) {
    Certificate certificate(X509_new(), &X509_free);
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), issuer ? X509_get_subject_name(issuer) : name);
    return certificate;
}

void Sign(X509* certificate, EVP_PKEY* key) {
    if (X509_sign(certificate, key, EVP_sha256()) <= 0) throw std::runtime_error("test certificate: signing failed");
}

template <class Write>
void WriteFile(const std::string& path, Write write) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) throw std::runtime_error("test certificate: cannot write " + path);
    write(file);
    std::fclose(file);
}

}  // namespace

TestCertificates::TestCertificates(const std::vector<std::string>& dnsNames, const std::vector<std::string>& ipAddresses) {
    static std::atomic<int> counter{0};
    directory = std::filesystem::temp_directory_path() /
                ("sdk_net_certs_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(directory);
    caFile = (directory / "ca.pem").string();
    certificateFile = (directory / "server.pem").string();
    keyFile = (directory / "server.key").string();

    const Key caKey = MakeKey();
    const Certificate ca = MakeCertificate("Test Root", caKey.get(), nullptr, 1);
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    Sign(ca.get(), caKey.get());

    const Key serverKey = MakeKey();
    const Certificate server = MakeCertificate("Test Server", serverKey.get(), ca.get(), 2);
    std::string names;
    for (const auto& dns : dnsNames) names += (names.empty() ? "" : ",") + std::string("DNS:") + dns;
    for (const auto& ip : ipAddresses) names += (names.empty() ? "" : ",") + std::string("IP:") + ip;
    AddExtension(server.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(server.get(), ca.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(server.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(server.get(), ca.get(), NID_authority_key_identifier, "keyid:always");
    if (!names.empty()) AddExtension(server.get(), ca.get(), NID_subject_alt_name, names);
    Sign(server.get(), caKey.get());

    WriteFile(caFile, [&](std::FILE* file) { PEM_write_X509(file, ca.get()); });
    WriteFile(certificateFile, [&](std::FILE* file) { PEM_write_X509(file, server.get()); });
    WriteFile(keyFile, [&](std::FILE* file) {
        PEM_write_PrivateKey(file, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
}

TestCertificates::~TestCertificates() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

}  // namespace sdk_net_test
