/*
 * Runs an HTTP or HTTPS listener on loopback that answers API posts, content downloads, web pages
 * and control calls. Start loads the fixtures and tables, builds the API objects on them, binds
 * the port and hands the accept loop to a listener thread, while a pool of worker threads runs the
 * handlers. The handlers for API posts, downloads and pages share one order: record the request,
 * look up its fault, wait out the delay, then drop or answer. Stop wakes the delayed handlers,
 * ends the accept loop, unblocks idle connections and joins the listener, in that order.
 */
#include "devserver/core/DevServer.h"

#include "devserver/core/ContentCatalogue.h"
#include "devserver/core/CsvTable.h"
#include "devserver/core/ControlApi.h"
#include "devserver/core/FaultTable.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/GameApi.h"
#include "devserver/core/RequestLog.h"
#include "devserver/core/PossessionTables.h"
#include "devserver/core/ProvisionalCharacterRules.h"
#include "devserver/core/EnhancementTables.h"
#include "devserver/core/EventPointRules.h"
#include "devserver/core/RewardTables.h"
#include "devserver/core/ShopTables.h"
#include "devserver/core/UserStore.h"
#include "devserver/signing/ServerKeyPair.h"
#include "devserver/signing/SignatureRules.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace devserver {
namespace {

namespace fs = std::filesystem;

// A connection ends after 1000 requests or 60 idle seconds, whichever comes first.
constexpr std::size_t KeepAliveRequests = 1000;
constexpr time_t KeepAliveSeconds = 60;

// The certificate path alone picks the server type. Scheme and Connections test the same option,
// so the three must change together.
std::unique_ptr<httplib::Server> MakeServer(const DevServerOptions& options) {
    if (options.tlsCertificate.empty()) return std::make_unique<httplib::Server>();
    return std::make_unique<httplib::SSLServer>(options.tlsCertificate.c_str(), options.tlsKey.c_str());
}

// Strips one leading slash, so "/master/list" becomes "master/list", the form in which the
// handlers look up faults and fixtures.
ApiRequest ToApiRequest(const httplib::Request& request) {
    ApiRequest api{request.path.substr(request.path.starts_with('/') ? 1 : 0), request.get_header_value("Host"), {},
                   request.body};
    for (const auto& [name, value] : request.headers) {
        // Header names are case-insensitive in HTTP, so they are stored in lower case and looked
        // up that way ("x-os-type"). Of a header sent twice, the later value stays. The lambda
        // takes unsigned char because tolower is undefined for negative values.
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        api.headers[lower] = value;
    }
    return api;
}

/// The process's connected IPv4 sockets whose local and peer ports the filter takes. The HTTP library
/// does not hand its sockets out, so they are found by their two ends (a client in this process has
/// its socket's ends swapped).
template <class Filter>
std::vector<int> ConnectedSockets(Filter takes) {
    std::vector<int> sockets;
    std::error_code error;
    // With the error code, a folder that does not open gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in peer{}, local{};
        socklen_t peerLength = sizeof peer, localLength = sizeof local;
        // getpeername fails for plain files, pipes and the listening socket, so only connected
        // sockets reach the filter. Ports arrive in network byte order and are turned round before
        // the filter sees them.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0 || peer.sin_family != AF_INET ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0)
            continue;
        if (takes(static_cast<int>(ntohs(local.sin_port)), static_cast<int>(ntohs(peer.sin_port)))) sockets.push_back(fd);
    }
    return sockets;
}

/// Shuts the connection the request came on, so that the client gets no answer at all.
void DropConnection(const httplib::Request& request) {
    // Both ports must match. With the server on 8080 and a client on 50000, the server's end is
    // (8080, 50000); a client in this process holds (50000, 8080) and is left alone. The socket is
    // shut down and not closed, because the library still owns the descriptor and closes it
    // itself.
    for (const int fd : ConnectedSockets([&](int local, int peer) {
             return peer == request.remote_port && local == request.local_port;
         }))
        shutdown(fd, SHUT_RDWR);
}

/// Worker threads for the connections, counting them. A kept-alive connection holds its thread while
/// it waits for the next request, so there are more threads than clients keep connections.
class CountingThreads final : public httplib::ThreadPool {
public:
    static constexpr std::size_t Threads = 64;
    explicit CountingThreads(std::atomic<int>& accepted) : ThreadPool(Threads), accepted_(accepted) {}
    // The library enqueues one task per accepted connection, not per request, so this counts
    // connections even when they are kept alive.
    void enqueue(std::function<void()> connection) override {
        ++accepted_;
        ThreadPool::enqueue(std::move(connection));
    }

private:
    std::atomic<int>& accepted_;
};

/// Sends the head and half of the body, then closes the connection.
void SetTruncated(httplib::Response& response, std::string body, const std::string& contentType) {
    // The length is taken before the capture below moves the body away.
    const std::size_t length = body.size();
    response.set_content_provider(length, contentType.c_str(),
                                  [body = std::move(body)](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      // The head announces the full length, but half is written
                                      // and false ends the transfer: of a 1000-byte body the
                                      // client gets 500 bytes and then the end of the connection.
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

// A status fault replaces just the status; headers and body are still sent. Truncation is applied
// here too, so the two faults can be combined.
void Write(httplib::Response& response, const ApiAnswer& answer, const Fault& fault) {
    response.status = fault.httpStatus != 0 ? fault.httpStatus : 200;
    for (const auto& [name, value] : answer.headers) response.set_header(name.c_str(), value);
    if (fault.truncateBody) SetTruncated(response, answer.body, answer.contentType);
    else response.set_content(answer.body, answer.contentType.c_str());
}

}  // namespace

// Members are destroyed in reverse order, so the control and game APIs go before the tables, users
// and keys they were built on. The listener must be joined by then, since destroying a joinable
// thread ends the process; the destructor's Stop sees to that.
struct DevServer::Impl {
    Impl(DevServerOptions options, ServerKeyPair keys, UserStore users)
        : options(std::move(options)), keys(std::move(keys)), users(std::move(users)) {}

    DevServerOptions options;
    ServerKeyPair keys;
    UserStore users;
    Fixtures fixtures;
    ShopTables shop;
    PossessionTables possession;
    EnhancementTables enhancement;
    EventPointTables eventPoints;
    RewardCharacterTable rewardCharacters;
    RewardTables rewards;
    std::unique_ptr<ContentCatalogue> content;
    std::unique_ptr<GameApi> api;
    // Neither the faults nor the request log is replaced by Start, so both carry over a restart.
    FaultTable faults;
    RequestLog requests;
    std::unique_ptr<ControlApi> control;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int port = 0;
    std::atomic<int> accepted{0};
    // Guards the stopping flag, which the workers read in Wait while Stop sets it from another
    // thread.
    std::mutex stopMutex;
    std::condition_variable stopChanged;
    bool stopping = false;

    /// False when the server stops during the wait.
    bool Wait(std::chrono::milliseconds delay) {
        std::unique_lock lock(stopMutex);
        // The predicate is also checked for a delay of zero, so an undelayed request still notices
        // a stop. It also keeps a spurious wake-up from cutting the delay short.
        return !stopChanged.wait_for(lock, delay, [this] { return stopping; });
    }

    /// What a fault leaves of the answer: the delay and the dropped connection are the caller's.
    ApiAnswer Faulted(const ApiRequest& request, const Fault& fault) {
        // The first matching fault wins: HTTP status, then result code, then outdated master.
        // These three refuse the call without running it, so no user state changes through Answer.
        if (fault.httpStatus != 0) return api->Refuse(request, 1, "injected HTTP status");
        if (fault.resultCode) return api->Refuse(request, *fault.resultCode, "injected result code");
        // The master list itself stays reachable under this fault and is answered with the flag
        // set; a client told to update needs that call to get on.
        if (fault.outdatedMaster && request.path != "master/list")
            return api->Refuse(request, GameApi::MasterUpdate, "the master data is out of date");
        ApiAnswer answer = api->Answer(request, fault.outdatedMaster);
        if (fault.badSignature) {
            // The genuine signature is removed first, so that the answer carries one X-SIGNATURE
            // header and not a good and a bad one. Refusals returned above keep theirs.
            std::erase_if(answer.headers, [](const auto& header) { return header.first == "X-SIGNATURE"; });
            answer.headers.emplace_back("X-SIGNATURE", SignatureRules::Sign({}, "not the session's signature"));
        }
        return answer;
    }

    void ServeApi(const httplib::Request& request, httplib::Response& response) {
        const ApiRequest api = ToApiRequest(request);
        // Recorded before the wait and the faults, so that a dropped or delayed request shows up
        // in the log as well.
        requests.Record(api.path, api.headers, api.body);
        const Fault fault = faults.Find(api.path).value_or(Fault{});
        // False means the server is stopping: the handler leaves without running the call, so Stop
        // need not sit out the delay.
        if (!Wait(fault.delay)) return;
        if (fault.dropConnection) return DropConnection(request);
        ApiAnswer answer = Faulted(api, fault);
        // Applied, and then the connection is gone before the answer: the client cannot tell the two apart.
        if (fault.applyThenDrop) return DropConnection(request);
        Write(response, answer, fault);
    }

    void ServeDownload(const httplib::Request& request, httplib::Response& response) {
        // The log gets the path with the file's own hash, while the fault is looked up under one
        // key shared by all downloads: a fault set there hits whichever file is asked for next.
        const std::string path = std::string(GameApi::DownloadFolder) + "/" + request.matches[1].str();
        requests.Record(path, ToApiRequest(request).headers, {});
        const Fault fault = faults.Find(FaultTable::DownloadPath).value_or(Fault{});
        if (!Wait(fault.delay)) return;
        if (fault.dropConnection) return DropConnection(request);
        auto bytes = content->Read(request.matches[1].str());
        // An unknown hash is answered before Write, so status and truncate faults do not alter
        // this 404.
        if (!bytes) {
            response.status = 404;
            response.set_content("no file with this hash", "text/plain");
            return;
        }
        Write(response, {std::move(*bytes), "application/octet-stream", {}}, fault);
    }

    void ServeControl(const httplib::Request& request, httplib::Response& response) {
        // Checked per request on the peer's address, apart from the option that decides whether
        // the control routes exist at all.
        if (request.remote_addr != "127.0.0.1") {
            response.status = 403;
            return;
        }
        const ControlAnswer answer = control->Handle(request.method, request.path, request.body);
        response.status = answer.status;
        response.set_content(answer.body, answer.IsJson() ? "application/json" : "text/plain");
    }

    /// The commerce pages answer only an Android client, as the game server does.
    static bool NeedsOsType(std::string_view path) {
        return path == "other/specialCommercial" || path == "other/fundSettlement";
    }

    /// A page answers the delay, drop, status and truncate faults of its path.
    void ServePage(const httplib::Request& request, httplib::Response& response) {
        const ApiRequest api = ToApiRequest(request);
        requests.Record(api.path, api.headers, {});
        const Fault fault = faults.Find(api.path).value_or(Fault{});
        if (!Wait(fault.delay)) return;
        if (fault.dropConnection) return DropConnection(request);
        // The header is checked before the fixtures are searched, so a commerce page refuses a
        // client without it even when no such page is loaded.
        const auto osType = api.headers.find("x-os-type");
        if (NeedsOsType(api.path) && (osType == api.headers.end() || osType->second != "2")) {
            response.status = 400;
            response.set_content("this page needs the header X-OS-TYPE: 2", "text/plain");
            return;
        }
        // Asset files come first: a path that is both an asset and a page is served as the asset,
        // with its own content type.
        if (const Fixtures::PageFile* asset = fixtures.PageAsset(api.path))
            return Write(response, {asset->bytes, asset->contentType, {}}, fault);
        const auto page = fixtures.Page(api.path);
        if (!page) {
            response.status = 404;
            return;
        }
        Write(response, {*page, "text/html; charset=utf-8", {}}, fault);
    }

    // The library takes the first route that matches, so the catch-all patterns must come last.
    // With control off, "/control/..." falls through to them and is handled like any other page or
    // API path.
    void Route() {
        if (options.control) {
            const auto control = [this](const httplib::Request& request, httplib::Response& response) {
                ServeControl(request, response);
            };
            server->Post("/control/.*", control);
            server->Get("/control/.*", control);
        }
        // Exactly 64 lower-case hex digits match. A shorter or upper-case hash goes on to the page
        // handler below. The bracketed group is what ServeDownload reads as matches[1].
        server->Get(R"(/download/([0-9a-f]{64}))", [this](const httplib::Request& request, httplib::Response& response) {
            ServeDownload(request, response);
        });
        server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            ServePage(request, response);
        });
        // Refusals are HTTP 200 with an error envelope: the client reads a 400 as a lost connection.
        server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            ServeApi(request, response);
        });
    }
};

// Only stores its arguments; files are read and the port is opened in Start, which is where errors
// can be reported.
DevServer::DevServer(DevServerOptions options, ServerKeyPair keys, UserStore users)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(keys), std::move(users))) {}

DevServer::~DevServer() { Stop(); }

// Stops a running server first, so no worker uses the tables while they are replaced. Everything
// is loaded before the port is bound, so a bad file fails the call without a client ever getting
// through. Parts loaded before the failure stay replaced.
engine::Result<int> DevServer::Start(int port) {
    Stop();
    Impl& impl = *impl_;
    if (!impl.options.dataFolder.empty()) {
        auto fixtures = Fixtures::Load(impl.options.dataFolder);
        if (!fixtures) return engine::Fail("devserver: " + fixtures.Error());
        impl.fixtures = std::move(*fixtures);
    }
    // Must follow the load above, which replaces the whole fixtures object and would undo the
    // override.
    if (impl.options.termVersion) impl.fixtures.SetTermVersion(*impl.options.termVersion);
    if (!impl.options.masterFolder.empty()) {
        auto shop = ShopTables::Load(impl.options.masterFolder);
        if (!shop) return engine::Fail("devserver: " + shop.Error());
        impl.shop = std::move(*shop);
        auto possession = PossessionTables::Load(impl.options.masterFolder);
        if (!possession) return engine::Fail("devserver: " + possession.Error());
        impl.possession = std::move(*possession);
        auto enhancement = EnhancementTables::Load(impl.options.masterFolder);
        if (!enhancement) return engine::Fail("devserver: " + enhancement.Error());
        impl.enhancement = std::move(*enhancement);
        auto eventPoints = EventPointTables::Load(impl.options.masterFolder);
        if (!eventPoints) return engine::Fail("devserver: " + eventPoints.Error());
        impl.eventPoints = std::move(*eventPoints);
        auto rewardCharacters = RewardCharacterTable::Load(impl.options.masterFolder);
        if (!rewardCharacters) return engine::Fail("devserver: " + rewardCharacters.Error());
        impl.rewardCharacters = std::move(*rewardCharacters);
        auto rewards = RewardTables::Load(impl.options.masterFolder);
        if (!rewards) return engine::Fail("devserver: " + rewards.Error());
        impl.rewards = std::move(*rewards);
        // The ranks' action-point maxima are the master table's, as the client counts them.
        auto ranks = ReadNumberColumns(fs::path(impl.options.masterFolder) / "rank.csv", {"action_point"});
        if (!ranks) return engine::Fail("devserver: " + ranks.Error());
        std::vector<std::int32_t> maxima;
        // Kept in the table's row order, one maximum per row. This too goes into the fixtures and
        // so has to come after they are loaded.
        for (const auto& row : *ranks) maxima.push_back(static_cast<std::int32_t>(row[0]));
        impl.fixtures.SetRankActionPoints(std::move(maxima));
    }
    impl.content = std::make_unique<ContentCatalogue>(
        std::vector<fs::path>(impl.options.contentFolders.begin(), impl.options.contentFolders.end()));
    // Built anew on each start, after the content catalogue it takes. The tables are handed over
    // even when no master folder was given; they are then whatever the members hold.
    impl.api = std::make_unique<GameApi>(impl.keys, impl.users, impl.fixtures, *impl.content);
    impl.api->UseShop(impl.shop, impl.options.developmentStore);
    impl.api->UsePossessionTables(impl.possession);
    impl.api->UseEnhancementTables(impl.enhancement);
    impl.api->UseEventPointTables(impl.eventPoints);
    impl.api->UseRewardCharacters(impl.rewardCharacters);
    impl.api->UseRewardTables(impl.rewards);
    impl.api->ListContentFiles(impl.options.archivePassword);
    impl.control = std::make_unique<ControlApi>(*impl.api, impl.faults, impl.requests);
    // Checked before the port is bound, so that an unusable player name fails the start and not a
    // later registration.
    if (auto player = impl.api->StartRegistrationsAs(impl.options.player); !player)
        return engine::Fail("devserver: " + player.Error());
    impl.server = MakeServer(impl.options);
    // A TLS server whose files do not load is still constructed, and this is where that shows.
    if (!impl.server->is_valid()) return engine::Fail("devserver: the TLS certificate or key does not load");
    impl.Route();
    impl.accepted = 0;
    // The library calls this when the loop starts and deletes the pool itself, hence the bare new.
    // The counter is reset just above, so it covers one run.
    impl.server->new_task_queue = [&impl] { return new CountingThreads(impl.accepted); };
    // Connections stay open longer than a client keeps an idle one (30 s), so that the client closes
    // them, never the server under a request on its way.
    impl.server->set_keep_alive_max_count(KeepAliveRequests);
    impl.server->set_keep_alive_timeout(KeepAliveSeconds);
    // The library's default also sets SO_REUSEPORT, which would let a second server share a taken port.
    impl.server->set_socket_options([](int socket) {
        // Lets a restart take the same port again while old connections to it still linger in
        // TIME_WAIT.
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const char* host = "127.0.0.1";
    // Brings both library calls to one form: the port listened on, or a value of 0 or less on
    // failure. Port 8080 gives 8080 or -1; port 0 gives the free port found.
    const int bound = port == 0 ? impl.server->bind_to_any_port(host)
                                : (impl.server->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) return engine::Fail("devserver: cannot listen on " + std::string(host) + ":" + std::to_string(port));
    impl.port = bound;
    {
        std::lock_guard lock(impl.stopMutex);
        // Left true from an earlier Stop, the flag would make every Wait return false and each
        // request go unanswered. It is cleared before the listener thread exists.
        impl.stopping = false;
    }
    // The thread holds a bare pointer to the server, so the server may be replaced only after the
    // join in Stop.
    impl.listener = std::thread([server = impl.server.get()] {
        // A write to a connection the peer (or a dropping fault) closed must fail, not kill the
        // process; the worker threads the loop starts inherit this mask.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        server->listen_after_bind();
    });
    // A stop before the loop runs would be lost, so Start returns only once the server accepts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!impl.server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    if (!impl.server->is_running()) {
        impl.server->stop();
        impl.listener.join();
        return engine::Fail("devserver: the server did not start");
    }
    return bound;
}

// A joinable listener is the mark of a running server. A second call, or one before any Start,
// when there is no server object yet, returns here.
void DevServer::Stop() {
    if (!impl_->listener.joinable()) return;
    {
        // Set under the lock: otherwise a worker that has just read false but is not yet asleep
        // would miss the notification and wait out its full delay.
        std::lock_guard lock(impl_->stopMutex);
        impl_->stopping = true;
    }
    impl_->stopChanged.notify_all();
    // Ends accepting first, so that no new connection can slip in after the sockets are collected
    // below.
    impl_->server->stop();
    // A kept-alive connection waits for the next request up to its time-out: it reads the end now, while
    // an answer under way is still written.
    const int port = impl_->port;
    for (const int fd : ConnectedSockets([port](int local, int) { return local == port; })) shutdown(fd, SHUT_RD);
    // The loop shuts its thread pool down before it returns, so this also waits for the answers
    // still being written.
    impl_->listener.join();
    impl_->port = 0;
}

int DevServer::Port() const { return impl_->port; }

// Connections come from the pool's counter, handshakes from the TLS context. Each Start resets the
// first and makes a new context, so both cover the same run. The cast holds because MakeServer
// builds an SSLServer under the same certificate test.
DevServer::ConnectionCounts DevServer::Connections() const {
    ConnectionCounts counts;
    counts.connections = impl_->accepted.load();
    if (!impl_->options.tlsCertificate.empty() && impl_->server)
        counts.handshakes = static_cast<int>(
            SSL_CTX_sess_accept_good(static_cast<httplib::SSLServer&>(*impl_->server).ssl_context()));
    return counts;
}

std::string DevServer::Scheme() const { return impl_->options.tlsCertificate.empty() ? "http" : "https"; }

}  // namespace devserver
