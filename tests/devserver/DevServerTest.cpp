/*
 * Runs real servers on the loopback interface and talks to them over HTTP and HTTPS, so that
 * starting, stopping, ports, refusals and TLS are tested through the socket. Each test builds its
 * own server, usually starts it on port 0 and sends requests to the port that Start returned.
 * Start gives either a port or an error, so the tests assert on it before they read the port. A
 * bad setup makes Start fail, while a refused request still gets status 200 with a nonzero r in
 * its JSON body.
 */
#include "devserver/core/DevServer.h"

#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "sdk_net/TestCertificates.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

namespace {

using devserver::DevServer;

class DevServerTest : public testing::Test {
protected:
    // Returns a temporary that is built straight in the caller's variable, so DevServer needs no
    // copy or move here. The options are the defaults: no fixture folder, no TLS files.
    static DevServer MakeServer() { return DevServer({}, devserver::ServerKeyPair::Generate(1024), {}); }
    // Both arguments are paths of PEM files, not their contents; the other options keep their
    // defaults.
    static devserver::DevServerOptions Tls(std::string certificate, std::string key) {
        devserver::DevServerOptions options;
        options.tlsCertificate = std::move(certificate);
        options.tlsKey = std::move(key);
        return options;
    }

    // The result is false only when no HTTP response came back, so a true result says nothing
    // about the status. The five-second limits make a silent server fail the test instead of
    // hanging it.
    static httplib::Result Post(int port, const std::string& path) {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        return client.Post(path, "", "application/json");
    }
};

// Both servers have to run at the same time, or the system could hand the same free port out twice
// and the comparison of the ports would mean nothing.
TEST_F(DevServerTest, ListensOnAFreeLoopbackPortWhenGivenPortZero) {
    DevServer first = MakeServer();
    DevServer second = MakeServer();
    const auto firstPort = first.Start(0);
    const auto secondPort = second.Start(0);
    ASSERT_TRUE(firstPort) << firstPort.Error();
    ASSERT_TRUE(secondPort) << secondPort.Error();
    EXPECT_GT(*firstPort, 0);
    EXPECT_NE(*firstPort, *secondPort);
    EXPECT_EQ(first.Port(), *firstPort);
    EXPECT_EQ(first.Scheme(), "http");
    EXPECT_TRUE(Post(*firstPort, "/api/other/term"));
    EXPECT_TRUE(Post(*secondPort, "/api/other/term"));
}

TEST_F(DevServerTest, RefusesAnUnservedPathWithAnErrorEnvelopeOnStatus200) {
    DevServer server = MakeServer();
    const auto port = server.Start(0);
    ASSERT_TRUE(port) << port.Error();
    const auto response = Post(*port, "/api/no/such/path");
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    const auto envelope = nlohmann::json::parse(response->body);
    // Checked before get<int>, which throws on a value that is not a number.
    ASSERT_TRUE(envelope["r"].is_number_integer());
    EXPECT_NE(envelope["r"].get<int>(), 0);
    EXPECT_TRUE(envelope["d"].is_string());
    EXPECT_TRUE(envelope["t"].is_string());
}

// Control paths are off in the default options. The second request shows that the refusal had no
// effect: a fault that was set would have turned the answer for user/data into a 503.
TEST_F(DevServerTest, RefusesTheControlPathsUnlessTheyAreEnabled) {
    DevServer server = MakeServer();
    const auto port = server.Start(0);
    ASSERT_TRUE(port) << port.Error();
    httplib::Client client("127.0.0.1", *port);
    const auto set = client.Post("/control/fault", R"({"path":"user/data","status":503})", "application/json");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->status, 200);
    EXPECT_NE(nlohmann::json::parse(set->body)["r"].get<int>(), 0);
    const auto data = Post(*port, "/user/data");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->status, 200) << "no fault was set";
}

TEST_F(DevServerTest, ReportsTheTermsVersionGivenInsteadOfTheFixtures) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
    // An unset version and an empty one differ: without a value the header carries the fixtures'
    // "1", while an empty string replaces it and is reported as empty.
    for (const std::optional<std::string>& version : {std::optional<std::string>(), std::optional<std::string>("")}) {
        devserver::DevServerOptions options;
        options.dataFolder = std::string(source) + "/data/devserver";
        options.termVersion = version;
        DevServer server(options, devserver::ServerKeyPair::Generate(1024), {});
        const auto port = server.Start(0);
        ASSERT_TRUE(port) << port.Error();
        const auto term = Post(*port, "/other/term");
        ASSERT_TRUE(term);
        EXPECT_EQ(term->get_header_value("X-TERM-VERSION"), version.value_or("1"));
    }
}

TEST_F(DevServerTest, ReportsAFixtureFolderThatDoesNotLoad) {
    devserver::DevServerOptions options;
    options.dataFolder = "/nonexistent/fixtures";
    DevServer server(options, devserver::ServerKeyPair::Generate(1024), {});
    // The constructor takes the bad folder without complaint; the failure comes out of Start.
    EXPECT_FALSE(server.Start(0));
}

TEST_F(DevServerTest, StopsListeningAndStartsAgain) {
    DevServer server = MakeServer();
    const auto port = server.Start(0);
    ASSERT_TRUE(port) << port.Error();
    server.Stop();
    EXPECT_EQ(server.Port(), 0);
    // The old port must refuse connections once Stop returns. The restart asks for port 0 again
    // and may get another number, so the last request uses the new one.
    EXPECT_FALSE(Post(*port, "/api/user/data"));
    const auto again = server.Start(0);
    ASSERT_TRUE(again) << again.Error();
    EXPECT_TRUE(Post(*again, "/api/user/data"));
}

TEST_F(DevServerTest, ReportsAPortThatIsTaken) {
    DevServer first = MakeServer();
    const auto port = first.Start(0);
    ASSERT_TRUE(port) << port.Error();
    DevServer second = MakeServer();
    // A specific port is taken literally: Start fails rather than moving to a free one. The first
    // server must still be alive here to hold it.
    EXPECT_FALSE(second.Start(*port));
}

TEST_F(DevServerTest, ServesHttpsWithTheGivenCertificate) {
    const sdk_net_test::TestCertificates certificates({"localhost"}, {"127.0.0.1"});
    DevServer server(Tls(certificates.certificateFile, certificates.keyFile), devserver::ServerKeyPair::Generate(1024),
                     {});
    const auto port = server.Start(0);
    ASSERT_TRUE(port) << port.Error();
    EXPECT_EQ(server.Scheme(), "https");
    httplib::SSLClient client("127.0.0.1", *port);
    client.set_ca_cert_path(certificates.caFile.c_str());
    client.enable_server_certificate_verification(true);
    const auto response = client.Post("/api/user/data", "", "application/json");
    ASSERT_TRUE(response) << httplib::to_string(response.error());
    EXPECT_EQ(response->status, 200);
    EXPECT_TRUE(nlohmann::json::parse(response->body).contains("t"));
}

TEST_F(DevServerTest, ReportsATlsCertificateThatDoesNotLoad) {
    DevServer server(Tls("/nonexistent/cert.pem", "/nonexistent/key.pem"), devserver::ServerKeyPair::Generate(1024), {});
    // Start fails when the TLS files cannot be read; it does not fall back to plain HTTP.
    EXPECT_FALSE(server.Start(0));
}

}  // namespace
