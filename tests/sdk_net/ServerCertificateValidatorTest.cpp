/*
 * Checks which server certificates the client accepts, at three levels: whole HTTPS requests to a
 * loopback server, the verifier called directly with certificate chains, and the validator given
 * checks made by hand. The first two get their trusted authority through Config, a setting shared
 * by the process, so each test has to set it before it verifies. The validator tests that expect a
 * wait run Validate on a second thread, with the test's own thread in the role of the main thread.
 */
#include "sdk/net/ServerCertificateValidator.h"

#include "LoopbackServer.h"
#include "NetFixture.h"
#include "Outcome.h"
#include "TestCertificates.h"
#include "devserver/tls/DevelopmentCertificates.h"
#include "sdk/net/CertificateVerifier.h"
#include "sdk/net/Post.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using namespace Tessera::Network;
using sdk_net_test::Outcome;

struct TlsCase {
    const char* name;
    std::vector<std::string> dnsNames;
    std::vector<std::string> ipAddresses;
    // When false, the certificate is sound and fits the host, but nothing vouches for its
    // authority.
    bool configureCa;
    bool accepted;
};

class ServerCertificateValidatorTest : public sdk_net_test::NetFixture, public testing::WithParamInterface<TlsCase> {};

TEST_P(ServerCertificateValidatorTest, AcceptsOnlyATrustedChainForTheHost) {
    const TlsCase& tls = GetParam();
    const sdk_net_test::TestCertificates certificates(tls.dnsNames, tls.ipAddresses);
    sdk_net_test::LoopbackServer server(certificates.certificateFile, certificates.keyFile);
    server.Http().Post("/api", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secure", "application/octet-stream");
    });
    server.Start();
    if (tls.configureCa) Config::SetExtraCaFile(certificates.caFile);

    // Declared before the request so that it is destroyed after it, since the request's handlers
    // write into it.
    Outcome outcome;
    auto request = std::make_shared<Post>(server.Url("/api"));
    outcome.Watch(*request);
    request->Send();
    // An error counts as an answer too, so the branches below check which handler ran.
    ASSERT_TRUE(StepUntil([&] { return outcome.Answered(); }));
    if (tls.accepted) {
        ASSERT_EQ(outcome.responses, 1);
        EXPECT_EQ(outcome.response->Text(), "secure");
    } else {
        ASSERT_EQ(outcome.errors, 1);
        // The server sends no such status; this is how a refused handshake reaches the error
        // handler.
        EXPECT_EQ(outcome.response->Status(), HTTPStatus::BadRequest);
    }
    Tessera::Network::HTTPService::Clean();
    // The destructor calls Stop again, which then returns at once because the thread has been
    // joined.
    server.Stop();
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ServerCertificateValidatorTest,
    testing::Values(TlsCase{"SelfSignedCaNotConfigured", {"localhost"}, {"127.0.0.1"}, false, false},
                    TlsCase{"SelfSignedCaConfigured", {"localhost"}, {"127.0.0.1"}, true, true},
                    TlsCase{"WrongHostWithCaConfigured", {"elsewhere.example"}, {}, true, false}),
    [](const testing::TestParamInfo<TlsCase>& info) { return info.param.name; });

TEST(CertificateVerifierTest, RefusesAnEmptyChainAndUnreadableCertificates) {
    EXPECT_FALSE(CertificateVerifier::Verify({}, "127.0.0.1"));
    // Bytes that are no certificate must lead to a refusal just as a chain with nothing in it
    // does.
    EXPECT_FALSE(CertificateVerifier::Verify({{0x30, 0x03, 0x01, 0x02}}, "127.0.0.1"));
}

TEST(CertificateVerifierTest, EveryCheckOfAChainSeenBeforeVerifiesItAnew) {
    const sdk_net_test::TestCertificates certificates({"localhost"}, {"127.0.0.1"});
    const std::vector<std::uint8_t> leaf = devserver::DevelopmentCertificates::Der(certificates.certificateFile);
    ASSERT_FALSE(leaf.empty());
    std::vector<std::uint8_t> forged = leaf;
    // Flipping one bit leaves the names and the length as they were, so only the signature can
    // explain a refusal.
    forged.back() ^= 0x01;  // the signature's last byte

    struct Check {
        const char* what;
        std::vector<std::uint8_t> der;
        std::string host;
        bool trustTheAuthority;
        bool accepted;
    };
    // The order matters: each row follows one whose verdict would be wrong for it if it were
    // remembered by chain or host alone, and the last row shows that refusals do not stick to a
    // good chain.
    const Check checks[] = {
        {"the chain for its host", leaf, "127.0.0.1", true, true},
        {"the same chain again", leaf, "127.0.0.1", true, true},
        {"the same chain by its name", leaf, "localhost", true, true},
        {"the same chain for another host", leaf, "elsewhere.example", true, false},
        {"the same chain without its authority", leaf, "127.0.0.1", false, false},
        {"the chain with a forged signature", forged, "127.0.0.1", true, false},
        {"the forged chain again", forged, "127.0.0.1", true, false},
        {"the chain once more", leaf, "127.0.0.1", true, true},
    };
    for (const Check& check : checks) {
        // Set for every row, so that no row inherits the trust of the one before.
        Config::SetExtraCaFile(check.trustTheAuthority ? certificates.caFile : std::string());
        EXPECT_EQ(CertificateVerifier::Verify({check.der}, check.host), check.accepted) << check.what;
    }
    // No fixture cleans the configuration for this test, so the path to files about to be deleted
    // is replaced by hand.
    Config::SetExtraCaFile(std::string());
}

/// A check the TLS layer faulted, waiting at most the given time for its verdict.
ServerCertificateCheck FaultedCheck(std::chrono::milliseconds wait) {
    ServerCertificateCheck check;
    check.policyErrors = true;
    check.host = "127.0.0.1";
    check.chain = {{0x30}};
    // The deadline is a fixed moment counted from this call, so time spent before Validate starts
    // is part of the wait.
    check.deadline = std::chrono::steady_clock::now() + wait;
    return check;
}

TEST(ServerCertificateValidatorCheck, AcceptsAFaultlessCertificateWithoutTheMainThread) {
    testing_support::TestRuntime runtime;
    ServerCertificateCheck check;
    check.policyErrors = false;
    // Called on the test's own thread, which steps no frames meanwhile: a verdict that needed the
    // main thread could not arrive.
    EXPECT_TRUE(ServerCertificateValidator().Validate(check));
    Tessera::MainThreadDispatcher::Reset();
}

TEST(ServerCertificateValidatorCheck, RefusesWhenTheMainThreadDoesNotAnswerInTime) {
    testing_support::TestRuntime runtime;
    const ServerCertificateValidator validator;
    const ServerCertificateCheck check = FaultedCheck(std::chrono::milliseconds(50));
    bool verdict = true;
    std::thread network([&] { verdict = validator.Validate(check); });
    // The test's thread blocks here and runs no frame, so the 50 milliseconds run out. The verdict
    // starts as true to show that the refusal was really written, and join makes it readable here.
    network.join();
    EXPECT_FALSE(verdict);
    Tessera::MainThreadDispatcher::Reset();
}

TEST(ServerCertificateValidatorCheck, RefusesWhenTheApplicationQuitsDuringTheCheck) {
    testing_support::TestRuntime runtime;
    const ServerCertificateValidator validator;
    // Long enough that the quit, not the deadline, ends the wait.
    const ServerCertificateCheck check = FaultedCheck(std::chrono::seconds(30));
    std::atomic<bool> done{false};
    bool verdict = true;
    std::thread network([&] {
        verdict = validator.Validate(check);
        done.store(true);
    });
    while (Tessera::MainThreadDispatcher::Instance()->Count() < 1) std::this_thread::yield();
    // The loop above has seen the check queued on the dispatcher, so the quit comes while the
    // verdict is still open.
    runtime.runtime.NotifyApplicationQuit();
    network.join();
    EXPECT_FALSE(verdict);
    EXPECT_TRUE(done.load());
    Tessera::MainThreadDispatcher::Reset();
}

}  // namespace
