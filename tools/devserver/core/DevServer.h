#pragma once
// The development game server: answers the client's protocol on a loopback port from fixtures.

#include "engine/Result.h"

#include <memory>
#include <string>

namespace devserver {

class ServerKeyPair;
class UserStore;

struct DevServerOptions {
    std::string tlsCertificate;  ///< PEM files; both empty for plain HTTP
    std::string tlsKey;
};

class DevServer {
public:
    DevServer(DevServerOptions options, ServerKeyPair keys, UserStore users);
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;
    /// Stops the server when it still runs.
    ~DevServer();

    /// Listens on 127.0.0.1; port 0 takes a free port. Returns the port listened on.
    engine::Result<int> Start(int port);
    /// Stops listening and waits for the answers in progress; the server can start again.
    void Stop();
    int Port() const;
    /// "http" or "https", for building base URLs.
    std::string Scheme() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
