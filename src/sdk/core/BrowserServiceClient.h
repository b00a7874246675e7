#pragma once
// Requests to one desktop browser service on loopback, made one after another on a thread of their own.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Tessera::Web {

class BrowserServiceClient {
public:
    /// Form fields in the order they are sent.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// Header in which the service presents the token it was started with.
    static constexpr const char* TokenHeader = "X-Browser-Service-Token";
    /// Longest wait for the connection and for each part of the answer.
    static constexpr int TimeoutMs = 5000;

    /// Work on an answer's body done on the client's thread before the request is Done(), so that
    /// the asking thread finds its result ready. Runs only for a 200 answer that carried the token, and
    /// may run after the asker has gone: it must hold what it writes to.
    using Digest = std::function<void(const std::string& body)>;

    /// The result of one request, filled on the client's thread; read it once Done().
    class Pending {
    public:
        bool Done() const { return done_.load(std::memory_order_acquire); }
        /// The body of a 200 answer that carried the token; empty otherwise.
        const std::string& Body() const { return body_; }
        /// The service answered, but without this run's token.
        bool Rejected() const { return rejected_; }

    private:
        friend class BrowserServiceClient;
        std::string body_;
        bool rejected_ = false;
        std::atomic<bool> done_{false};
    };

    BrowserServiceClient(std::string host, uint16_t port, std::string token);
    /// Waits for the request in flight; queued ones are dropped.
    ~BrowserServiceClient();
    BrowserServiceClient(const BrowserServiceClient&) = delete;
    BrowserServiceClient& operator=(const BrowserServiceClient&) = delete;

    /// "http://host:port/action". No fields: a GET; fields: a form-encoded POST.
    std::shared_ptr<const Pending> Request(const std::string& action, std::optional<Fields> fields = std::nullopt,
                                           Digest digest = {});
    static std::string FormEncoded(const Fields& fields);

private:
    struct Job {
        std::string action;
        std::optional<Fields> fields;
        Digest digest;
        std::shared_ptr<Pending> pending;
    };
    void Run();
    void Perform(const Job& job) const;

    const std::string host_;
    const uint16_t port_;
    const std::string token_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Tessera::Web
