// The main-thread step of a new connection to the development server: its certificate chain checked
// against the system authorities and the development authority for the loopback address.

#include "devserver/tls/DevelopmentCertificates.h"
#include "sdk/net/CertificateVerifier.h"
#include "sdk/net/Config.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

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
    const std::vector<std::vector<std::uint8_t>> chain{devserver::DevelopmentCertificates::Der(files->certificate)};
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
