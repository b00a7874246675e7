#include "sdk/net/KeptAliveConnections.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace Tessera::Network {

/// A multi handle and its one easy handle. The multi's cache holds the connections, so they stay
/// open while the handles wait between transfers.
struct KeptAliveConnections::Handles {
    explicit Handles(std::string point) : point(std::move(point)), multi(curl_multi_init()), easy(curl_easy_init()) {}
    ~Handles() {
        if (multi) curl_multi_cleanup(multi);
        if (easy) curl_easy_cleanup(easy);
    }
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;

    std::string point;
    CURLM* multi;
    CURL* easy;
};

namespace {

constexpr double NotStamped = std::numeric_limits<double>::quiet_NaN();

}  // namespace

struct KeptAliveConnections::State {
    struct Idle {
        std::unique_ptr<Handles> handles;
        /// When CloseIdle first saw it idle; NaN until then.
        double since = NotStamped;
    };

    mutable std::mutex lock;
    /// Oldest first.
    std::vector<Idle> idle;
    std::uint64_t generation = 0;
    std::size_t closedIdle = 0;
};

KeptAliveConnections::Lease::Lease(KeptAliveConnections& owner, std::unique_ptr<Handles> handles,
                                   std::uint64_t generation)
    : owner_(&owner), handles_(std::move(handles)), generation_(generation) {}

KeptAliveConnections::Lease::Lease(Lease&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)),
      handles_(std::move(other.handles_)),
      generation_(other.generation_),
      keep_(other.keep_) {}

KeptAliveConnections::Lease::~Lease() {
    if (owner_ && handles_) owner_->Return(std::move(handles_), generation_, keep_);
}

CURLM* KeptAliveConnections::Lease::Multi() const { return handles_ ? handles_->multi : nullptr; }
CURL* KeptAliveConnections::Lease::Easy() const { return handles_ ? handles_->easy : nullptr; }

KeptAliveConnections::KeptAliveConnections() : state_(std::make_unique<State>()) {}
KeptAliveConnections::~KeptAliveConnections() = default;

KeptAliveConnections& KeptAliveConnections::Shared() {
    static KeptAliveConnections* shared = new KeptAliveConnections();
    return *shared;
}

KeptAliveConnections::Lease KeptAliveConnections::Take(const std::string& point) {
    std::unique_ptr<Handles> handles;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(state_->lock);
        generation = state_->generation;
        auto& idle = state_->idle;
        const auto found = std::find_if(idle.rbegin(), idle.rend(),
                                        [&](const State::Idle& entry) { return entry.handles->point == point; });
        if (found != idle.rend()) {
            handles = std::move(found->handles);
            idle.erase(std::next(found).base());
        }
    }
    if (!handles) {
        handles = std::make_unique<Handles>(point);
        if (!handles->multi || !handles->easy) return {};
    }
    return Lease(*this, std::move(handles), generation);
}

void KeptAliveConnections::Return(std::unique_ptr<Handles> handles, std::uint64_t generation, bool keep) {
    // Options of this transfer point into its own buffers: none may outlive it.
    curl_easy_reset(handles->easy);
    if (!keep) return;
    std::lock_guard lock(state_->lock);
    if (generation != state_->generation) return;
    state_->idle.push_back({std::move(handles), NotStamped});
}

void KeptAliveConnections::CloseIdle(double now) {
    std::vector<std::unique_ptr<Handles>> closing;
    {
        std::lock_guard lock(state_->lock);
        for (State::Idle& entry : state_->idle) {
            // A clock that went back (another runtime's) restarts the count.
            if (std::isnan(entry.since) || entry.since > now) entry.since = now;
            if (now - entry.since >= MaxIdleSeconds) closing.push_back(std::move(entry.handles));
        }
        std::erase_if(state_->idle, [](const State::Idle& entry) { return !entry.handles; });
        state_->closedIdle += closing.size();
    }
    // Closing sends the TLS close alerts: outside the lock.
    closing.clear();
}

void KeptAliveConnections::CloseAll() {
    std::vector<State::Idle> closing;
    {
        std::lock_guard lock(state_->lock);
        ++state_->generation;
        closing.swap(state_->idle);
    }
}

std::size_t KeptAliveConnections::IdleCount() const {
    std::lock_guard lock(state_->lock);
    return state_->idle.size();
}

std::size_t KeptAliveConnections::ClosedIdleCount() const {
    std::lock_guard lock(state_->lock);
    return state_->closedIdle;
}

}  // namespace Tessera::Network
