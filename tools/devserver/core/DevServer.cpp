#include "devserver/core/DevServer.h"

#include "devserver/core/Envelope.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"

#include <httplib.h>

#include <sys/socket.h>

#include <chrono>
#include <thread>

namespace devserver {
namespace {

// A result code that no handler of the client knows: it shows the generic error popup.
constexpr std::int32_t UnservedPathCode = 999;

std::unique_ptr<httplib::Server> MakeServer(const DevServerOptions& options) {
    if (options.tlsCertificate.empty()) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(options.tlsCertificate.c_str(), options.tlsKey.c_str());
}

}  // namespace

struct DevServer::Impl {
    DevServerOptions options;
    ServerKeyPair keys;
    UserStore users;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int port = 0;

    void Route() {
        // Refusals are HTTP 200 with an error envelope: the client reads a 400 as a lost connection.
        server->Post(".*", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(Envelope::Failure(UnservedPathCode, "not served: " + request.path,
                                                   std::chrono::system_clock::now()),
                                 "application/json");
        });
    }
};

DevServer::DevServer(DevServerOptions options, ServerKeyPair keys, UserStore users)
    : impl_(new Impl{std::move(options), std::move(keys), std::move(users), {}, {}, 0}) {}

DevServer::~DevServer() { Stop(); }

engine::Result<int> DevServer::Start(int port) {
    Stop();
    impl_->server = MakeServer(impl_->options);
    if (!impl_->server->is_valid()) return engine::Fail("devserver: the TLS certificate or key does not load");
    impl_->Route();
    // The library's default also sets SO_REUSEPORT, which would let a second server share a taken port.
    impl_->server->set_socket_options([](int socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const char* host = "127.0.0.1";
    const int bound = port == 0 ? impl_->server->bind_to_any_port(host)
                                : (impl_->server->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) return engine::Fail("devserver: cannot listen on " + std::string(host) + ":" + std::to_string(port));
    impl_->port = bound;
    impl_->listener = std::thread([server = impl_->server.get()] { server->listen_after_bind(); });
    // A stop before the loop runs would be lost, so Start returns only once the server accepts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl_->server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    if (!impl_->server->is_running()) {
        impl_->server->stop();
        impl_->listener.join();
        return engine::Fail("devserver: the server did not start");
    }
    return bound;
}

void DevServer::Stop() {
    if (!impl_->listener.joinable()) return;
    impl_->server->stop();
    impl_->listener.join();
    impl_->port = 0;
}

int DevServer::Port() const { return impl_->port; }

std::string DevServer::Scheme() const { return impl_->options.tlsCertificate.empty() ? "http" : "https"; }

}  // namespace devserver
