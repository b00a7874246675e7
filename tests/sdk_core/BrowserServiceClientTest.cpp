#include "sdk/core/BrowserServiceClient.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

namespace {

using Tessera::Web::BrowserServiceClient;

/// A loopback service that answers "/render" with its token and "/forged" with another one.
class TokenService {
public:
    TokenService() {
        server_.Get("/render", [](const httplib::Request&, httplib::Response& response) {
            response.set_header(BrowserServiceClient::TokenHeader, "abc");
            response.set_content("image:QUJD\r\n", "text/plain");
        });
        server_.Get("/forged", [](const httplib::Request&, httplib::Response& response) {
            response.set_header(BrowserServiceClient::TokenHeader, "xyz");
            response.set_content("image:QUJD\r\n", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~TokenService() {
        server_.stop();
        thread_.join();
    }
    uint16_t Port() const { return static_cast<uint16_t>(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

struct Digested {
    std::string body;
    std::thread::id thread;
    bool ran = false;
};

void AwaitDone(const BrowserServiceClient::Pending& pending) {
    while (!pending.Done()) std::this_thread::yield();
}

TEST(BrowserServiceClientTest, TheDigestRunsOnTheClientsThreadBeforeTheRequestIsDone) {
    TokenService service;
    BrowserServiceClient client("127.0.0.1", service.Port(), "abc");
    auto digested = std::make_shared<Digested>();
    auto pending = client.Request("render", std::nullopt, [digested](const std::string& body) {
        *digested = {body, std::this_thread::get_id(), true};
    });
    AwaitDone(*pending);
    ASSERT_TRUE(digested->ran);
    EXPECT_EQ(digested->body, "image:QUJD\r\n");
    EXPECT_NE(digested->thread, std::this_thread::get_id());
    EXPECT_EQ(pending->Body(), "image:QUJD\r\n");
}

TEST(BrowserServiceClientTest, AnAnswerWithoutTheTokenIsNotDigested) {
    TokenService service;
    BrowserServiceClient client("127.0.0.1", service.Port(), "abc");
    auto digested = std::make_shared<Digested>();
    auto pending = client.Request("forged", std::nullopt, [digested](const std::string&) { digested->ran = true; });
    AwaitDone(*pending);
    EXPECT_TRUE(pending->Rejected());
    EXPECT_FALSE(digested->ran);
    EXPECT_TRUE(pending->Body().empty());
}

}  // namespace
