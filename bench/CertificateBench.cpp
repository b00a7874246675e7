// The main-thread step of a new connection to the development server: its certificate chain checked
// against the system authorities and the development authority for the loopback address.

#include "devserver/tls/DevelopmentCertificates.h"
#include "sdk/net/CertificateVerifier.h"
#include "sdk/net/Config.h"

#include <benchmark/benchmark.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> DerOf(const std::filesystem::path& pemFile) {
    std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(pemFile.c_str(), "r"), &BIO_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(file ? PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr)
                                                                 : nullptr,
                                                            &X509_free);
    if (!certificate) return {};
    const int size = i2d_X509(certificate.get(), nullptr);
    std::vector<std::uint8_t> der(static_cast<std::size_t>(size > 0 ? size : 0));
    unsigned char* out = der.data();
    i2d_X509(certificate.get(), &out);
    return der;
}

void BM_VerifyTheDevelopmentServersChain(benchmark::State& state) {
    // The trust store reads an authority file once, so each run's new authority gets a file of its own.
    static int runs = 0;
    const std::filesystem::path directory = std::filesystem::temp_directory_path() /
                                            ("certificate_bench_" + std::to_string(::getpid()) + "_" + std::to_string(runs++));
    const auto files = devserver::DevelopmentCertificates::Write(directory, devserver::DevelopmentCertificates::Loopback(), 1);
    if (!files) {
        state.SkipWithError(files.Error().c_str());
        return;
    }
    Tessera::Network::Config::SetExtraCaFile(files->ca.string());
    const std::vector<std::vector<std::uint8_t>> chain{DerOf(files->certificate)};
    std::int64_t refused = 0;
    for (auto _ : state)
        if (!Tessera::Network::CertificateVerifier::Verify(chain, "127.0.0.1")) ++refused;
    state.counters["refused"] = static_cast<double>(refused);
    state.counters["frame_share"] = benchmark::Counter(static_cast<double>(state.iterations()) / 30.0,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Tessera::Network::Config::SetExtraCaFile(std::string());
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}
BENCHMARK(BM_VerifyTheDevelopmentServersChain)->Unit(benchmark::kMicrosecond);

}  // namespace
