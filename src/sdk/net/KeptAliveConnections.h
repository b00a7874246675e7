#pragma once
// The connections that transfers keep open between requests. Each stays in the cache of the transfer
// handles that opened it; idle handles wait by connection point (scheme, host, port and proxy) for the
// next transfer to that point, on whichever thread it runs, and are closed once idle for MaxIdleSeconds.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

typedef void CURL;
typedef void CURLM;

namespace Tessera::Network {

class KeptAliveConnections {
public:
    /// The idle time after which a connection point's kept-alive connections are closed.
    static constexpr double MaxIdleSeconds = 30.0;

    struct Handles;

    /// A transfer's hold on handles of its point, used by one thread at a time. When the hold ends,
    /// the handles go back to their point with their connections if Keep was called and no CloseAll
    /// came meanwhile; otherwise they are closed.
    class Lease {
    public:
        Lease() = default;
        Lease(KeptAliveConnections& owner, std::unique_ptr<Handles> handles, std::uint64_t generation);
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&&) = delete;
        ~Lease();

        explicit operator bool() const { return handles_ != nullptr; }
        CURLM* Multi() const;
        /// Reset to libcurl's defaults: options of an earlier transfer do not carry over.
        CURL* Easy() const;
        /// The transfer ended with its connection fit for another request.
        void Keep() { keep_ = true; }

    private:
        KeptAliveConnections* owner_ = nullptr;
        std::unique_ptr<Handles> handles_;
        std::uint64_t generation_ = 0;
        bool keep_ = false;
    };

    KeptAliveConnections();
    ~KeptAliveConnections();
    KeptAliveConnections(const KeptAliveConnections&) = delete;
    KeptAliveConnections& operator=(const KeptAliveConnections&) = delete;

    /// The process's connections, shared by every transfer. Never destroyed, since a cancelled
    /// transfer's thread may still run while the process ends.
    static KeptAliveConnections& Shared();

    /// The most recently used idle handles of the point, else new ones; an empty lease when libcurl
    /// cannot make them. Any thread.
    Lease Take(const std::string& point);
    /// Closes the handles that have been idle for MaxIdleSeconds or longer by `now`, in seconds of
    /// the caller's monotonic clock; handles that went idle since the last call count from this one.
    /// The main thread calls it once a frame. Any thread.
    void CloseIdle(double now);
    /// Closes every idle connection now; those in use are closed when their transfer ends. Any thread.
    void CloseAll();
    /// Idle handles with the connections they keep.
    std::size_t IdleCount() const;
    /// The idle handles CloseIdle has closed so far, each with its connection.
    std::size_t ClosedIdleCount() const;

private:
    struct State;

    void Return(std::unique_ptr<Handles> handles, std::uint64_t generation, bool keep);

    std::unique_ptr<State> state_;
};

}  // namespace Tessera::Network
