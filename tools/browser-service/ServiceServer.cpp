#include "browser-service/ServiceServer.h"

#include "browser-service/BrowserSession.h"

#include <httplib.h>

#include <sys/socket.h>

namespace browserservice {

struct ServiceServer::Impl {
    httplib::Server server;
};

ServiceServer::ServiceServer(BrowserSession& session, std::string token) : impl_(std::make_unique<Impl>()) {
    const auto handle = [&session, token](const httplib::Request& request, httplib::Response& response) {
        FormFields fields;
        for (const auto& [name, value] : request.params) fields.emplace(name, value);
        response.set_header(TokenHeader, token);
        const std::optional<std::string> answer = session.Handle(request.matches[1], fields);
        if (!answer) {
            response.status = 404;
            return;
        }
        response.set_content(*answer, "text/plain; charset=utf-8");
    };
    // The library's default shares the port with every other listener that asks for the same
    // (SO_REUSEPORT): two web views' services would then split each other's requests. Only one service
    // listens on a port; a second one fails to bind and ends.
    impl_->server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    impl_->server.Get(R"(/(\w+))", handle);
    impl_->server.Post(R"(/(\w+))", handle);
    // A whole frame in Base64 goes out in one answer; the web view waits 5 s for each part of it.
    impl_->server.set_payload_max_length(8u << 20);
}

ServiceServer::~ServiceServer() { Stop(); }

bool ServiceServer::Bind(const std::string& host, uint16_t port) { return impl_->server.bind_to_port(host.c_str(), port); }

void ServiceServer::Listen() { impl_->server.listen_after_bind(); }

void ServiceServer::Stop() { impl_->server.stop(); }

}  // namespace browserservice
