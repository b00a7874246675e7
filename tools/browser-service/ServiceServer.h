#pragma once
// The service's loopback HTTP side: "http://host:port/action", each answer 200 with the token of the
// run, GET for the actions without fields and form-encoded POST for the others.

#include <cstdint>
#include <memory>
#include <string>

namespace browserservice {

class BrowserSession;

class ServiceServer {
public:
    static constexpr const char* TokenHeader = "X-Browser-Service-Token";

    /// The session must outlive the server.
    ServiceServer(BrowserSession& session, std::string token);
    ~ServiceServer();

    /// False when the address cannot be listened on.
    bool Bind(const std::string& host, uint16_t port);
    /// Answers until Stop.
    void Listen();
    /// From any thread.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace browserservice
