#pragma once
// A certificate authority and a server certificate it signed (the development server's own maker),
// made for one test in a fresh directory that goes with it.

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
