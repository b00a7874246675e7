#pragma once
// A certificate authority made on the spot and a server certificate it signed, as PEM files: the
// server serves the certificate and its key, the client trusts the authority as its extra CA.

#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace devserver {

struct CertificateFiles {
    std::filesystem::path ca;           ///< "ca.pem"
    std::filesystem::path certificate;  ///< "server.pem"
    std::filesystem::path key;          ///< "server-key.pem", readable by its owner only
};

struct CertificateNames {
    std::vector<std::string> dnsNames;
    std::vector<std::string> ipAddresses;
};

class DevelopmentCertificates {
public:
    /// Loopback: "localhost" and 127.0.0.1.
    static CertificateNames Loopback();
    /// The three files of a directory, whether they exist or not.
    static CertificateFiles In(const std::filesystem::path& directory);

    /// Makes a new authority and a server certificate for the names, valid from an hour ago for the
    /// given days, and writes them into the directory (made when missing).
    static engine::Result<CertificateFiles> Write(const std::filesystem::path& directory, const CertificateNames& names,
                                                  int validDays);
    /// Keeps the directory's files when all three exist and the server certificate is valid for at
    /// least another day; writes new ones otherwise.
    static engine::Result<CertificateFiles> WriteUnlessValid(const std::filesystem::path& directory,
                                                             const CertificateNames& names, int validDays);
    /// The DER encoding of a PEM file's first certificate; empty when there is none to read.
    static std::vector<std::uint8_t> Der(const std::filesystem::path& pemFile);
};

}  // namespace devserver
