#pragma once
// Servers on 127.0.0.1 and a free port for the HTTP tests: an HTTP(S) server with handlers, a gate
// that blocking handlers wait on until the test opens it, a raw server that answers every
// connection with fixed bytes, and a raw server that keeps its connections alive until it drops one.

#include "sdk/net/KeptAliveConnections.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk_net_test {

/// Handlers wait here until the test opens it; it opens by itself when destroyed.
class Gate {
public:
    ~Gate() { Open(); }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    int Waiting() {
        std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int waiting_ = 0;
};

class LoopbackServer {
public:
    /// Plain HTTP.
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) { CountConnections(); }
    /// HTTPS with the given PEM certificate and key.
    LoopbackServer(const std::string& certificateFile, const std::string& keyFile)
        : server_(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())), tls_(true) {
        CountConnections();
    }
    ~LoopbackServer() { Stop(); }

    httplib::Server& Http() { return *server_; }
    /// TCP connections accepted so far.
    int Connections() const { return accepted_->load(); }
    /// TLS handshakes completed so far; 0 over plain HTTP.
    int Handshakes() const {
        return tls_ ? static_cast<int>(SSL_CTX_sess_accept_good(static_cast<httplib::SSLServer&>(*server_).ssl_context()))
                    : 0;
    }

    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }
    /// The client's kept-alive connections close first: the server's threads wait on an idle
    /// connection for seconds before they see the stop.
    void Stop() {
        if (!thread_.joinable()) return;
        Tessera::Network::KeptAliveConnections::Shared().CloseAll();
        server_->stop();
        thread_.join();
    }
    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    /// The library's thread pool, counting the connections it is given.
    class CountingThreads final : public httplib::ThreadPool {
    public:
        explicit CountingThreads(std::shared_ptr<std::atomic<int>> accepted)
            : ThreadPool(CPPHTTPLIB_THREAD_POOL_COUNT), accepted_(std::move(accepted)) {}
        void enqueue(std::function<void()> connection) override {
            ++*accepted_;
            ThreadPool::enqueue(std::move(connection));
        }

    private:
        std::shared_ptr<std::atomic<int>> accepted_;
    };
    void CountConnections() {
        server_->new_task_queue = [accepted = accepted_] { return new CountingThreads(accepted); };
    }

    std::unique_ptr<httplib::Server> server_;
    std::shared_ptr<std::atomic<int>> accepted_ = std::make_shared<std::atomic<int>>(0);
    bool tls_ = false;
    int port_ = 0;
    std::thread thread_;
};

/// Answers each connection with the same bytes once its request head has arrived (or at once, for
/// protocols whose request is no HTTP head), then closes it.
class RawServer {
public:
    explicit RawServer(std::string answer, bool waitForHead = true);
    ~RawServer();
    int Port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    /// Connections taken so far.
    int Accepted() const { return accepted_.load(); }

private:
    void Serve();

    std::string answer_;
    bool waitForHead_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

/// Keeps each connection open and answers each request, counted over all connections, with its
/// number; then either reads one request and closes without answering it, or closes the connection
/// as soon as it answered that request.
class KeepAliveServer {
public:
    enum class Close { AfterReading, AfterAnswering };
    KeepAliveServer(Close close, int request);
    ~KeepAliveServer();
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    /// Connections taken so far.
    int Accepted() const { return accepted_.load(); }
    /// Requests read so far, whole.
    int Requests() const { return requests_.load(); }
    /// Connections this server closed so far.
    int Closed() const { return closed_.load(); }

private:
    void Serve();
    void Converse(int connection);
    /// The next request's head and body; false when the peer closed or the server stops.
    bool ReadRequest(int connection, std::string& pending);

    Close close_;
    int request_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> accepted_{0};
    std::atomic<int> requests_{0};
    std::atomic<int> closed_{0};
    std::vector<std::thread> conversations_;
    std::thread thread_;
};

/// A port on which nothing listens (bound, never listened on, then released).
int RefusingPort();

}  // namespace sdk_net_test
