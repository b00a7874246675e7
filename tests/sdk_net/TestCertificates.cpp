/*
 * Writes a certificate authority, a server certificate and its key to a temporary directory, and
 * deletes the directory with the object.
 */
#include "TestCertificates.h"

#include "devserver/tls/DevelopmentCertificates.h"

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace sdk_net_test {

TestCertificates::TestCertificates(const std::vector<std::string>& dnsNames, const std::vector<std::string>& ipAddresses) {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, the counter separates objects
    // within one.
    directory = std::filesystem::temp_directory_path() /
                ("sdk_net_certs_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    const auto files = devserver::DevelopmentCertificates::Write(directory, {dnsNames, ipAddresses}, 1);
    if (!files) throw std::runtime_error("test certificates: " + files.Error());
    caFile = files->ca.string();
    certificateFile = files->certificate.string();
    keyFile = files->key.string();
}

TestCertificates::~TestCertificates() {
    // With an error code remove_all reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

}  // namespace sdk_net_test
