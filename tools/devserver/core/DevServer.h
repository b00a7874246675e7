#pragma once
// The development game server: answers the client's protocol on a loopback port from fixtures,
// serves content files by hash and the fixtures' web pages (the commerce pages only to a request with
// "X-OS-TYPE: 2"), and injects faults per path when asked on its control paths.

#include "engine/Result.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class ServerKeyPair;
class UserStore;

struct DevServerOptions {
    std::string tlsCertificate;  ///< PEM files; both empty for plain HTTP
    std::string tlsKey;
    std::string dataFolder;                   ///< the fixtures (Fixtures::Load); empty for none
    std::vector<std::string> contentFolders;  ///< every file below them is served by hash
    /// The terms version "other/term" reports instead of the fixtures'; empty: none, so that the
    /// client asks for no agreement.
    std::optional<std::string> termVersion;
    /// Answer the control paths below "/control/" (ControlApi) to loopback peers. Off, those paths
    /// are refused like any unknown path.
    bool control = false;
    /// The fixture player new users start as (GameApi::StartRegistrationsAs); empty: the starter alone.
    std::string player;
    /// The master tables' CSV sources the shop sells from (ShopTables) and the possession calls price
    /// by (PossessionTables); empty: nothing is sold.
    std::string masterFolder;
    /// The development-store mode: a purchase without proof is credited (ShopRules).
    bool developmentStore = false;
    /// The master archives' password, with which the server packs its content list of the content
    /// folders' files (GameApi::ListContentFiles); empty: no content list.
    std::string archivePassword;
};

class DevServer {
public:
    DevServer(DevServerOptions options, ServerKeyPair keys, UserStore users);
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;
    /// Stops the server when it still runs.
    ~DevServer();

    /// Reads the fixtures and listens on 127.0.0.1; port 0 takes a free port. Returns the port
    /// listened on.
    engine::Result<int> Start(int port);
    /// Stops listening and waits for the answers in progress (an injected delay ends at once), closing
    /// the kept-alive connections; the server can start again. Faults stay set.
    void Stop();
    int Port() const;
    struct ConnectionCounts {
        int connections = 0;  ///< TCP connections accepted
        int handshakes = 0;   ///< TLS handshakes completed; 0 over plain HTTP
    };
    /// Since the last Start.
    ConnectionCounts Connections() const;
    /// "http" or "https", for building base URLs.
    std::string Scheme() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
