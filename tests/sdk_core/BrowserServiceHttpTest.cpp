#include "sdk/core/BrowserServiceHttp.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using Tessera::Web::BrowserServiceHttp;

/// A loopback service that echoes the method and the body and names a header in mixed case.
class EchoService {
public:
    EchoService() {
        server_.Get("/ready", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Browser-Service-Token", "abc");
            response.set_content("GET", "text/plain");
        });
        server_.Post("/render", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 202;
            response.set_content("POST " + request.get_header_value("Content-Type") + " " + request.body, "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~EchoService() {
        server_.stop();
        thread_.join();
    }
    uint16_t Port() const { return static_cast<uint16_t>(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

TEST(BrowserServiceHttpTest, AGetWithoutBodyAndAFormPostWithOne) {
    EchoService service;
    const auto ready = BrowserServiceHttp::Exchange("127.0.0.1", service.Port(), "/ready", std::nullopt, 5000);
    ASSERT_TRUE(ready) << ready.Error();
    EXPECT_EQ(ready->status, 200);
    EXPECT_EQ(ready->body, "GET");
    EXPECT_EQ(ready->Header("x-browser-service-token"), "abc");
    EXPECT_EQ(ready->Header("X-Missing"), "");

    const auto render = BrowserServiceHttp::Exchange("127.0.0.1", service.Port(), "/render", "url=a%20b", 5000);
    ASSERT_TRUE(render) << render.Error();
    EXPECT_EQ(render->status, 202);
    EXPECT_EQ(render->body, "POST application/x-www-form-urlencoded url=a%20b");
    EXPECT_TRUE(BrowserServiceHttp::Listening("127.0.0.1", service.Port(), 100));
}

TEST(BrowserServiceHttpTest, AServiceThatIsNotThereFails) {
    uint16_t freePort = 0;
    {
        EchoService gone;
        freePort = gone.Port();
    }
    EXPECT_FALSE(BrowserServiceHttp::Exchange("127.0.0.1", freePort, "/render", std::nullopt, 1000));
    EXPECT_FALSE(BrowserServiceHttp::Listening("127.0.0.1", freePort, 100));
}

}  // namespace
