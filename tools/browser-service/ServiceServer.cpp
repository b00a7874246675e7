#include "browser-service/ServiceServer.h"

#include "browser-service/BrowserSession.h"

#include <httplib.h>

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
