#pragma once
// A certificate authority and a server certificate it signed, made for one test and written as PEM
// files into a fresh directory.

#include <filesystem>
#include <string>
#include <vector>

namespace sdk_net_test {

struct TestCertificates {
    /// The server certificate names the given DNS names and IP addresses.
    TestCertificates(const std::vector<std::string>& dnsNames, const std::vector<std::string>& ipAddresses);
    ~TestCertificates();

    std::filesystem::path directory;
    std::string caFile;
    std::string certificateFile;
    std::string keyFile;
};

}  // namespace sdk_net_test
