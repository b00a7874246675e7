#pragma once
// The one live instance of a cache class: created on the main thread at the first request, gone when
// destroyed, created anew by the next request.

#include "sdk/storage/MainThreadSend.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Tessera {

template <class TCache>
class CacheLifecycle {
public:
    /// Any thread. Null when no instance could be created (the dispatcher shuts down).
    std::shared_ptr<TCache> Instance() {
        // No lock is held while waiting for the main thread: a main-thread caller, or the destruction,
        // would otherwise wait for a worker that itself waits for the main thread. The creation takes
        // the lock on the main thread, so concurrent first requests still make a single instance.
        if (!isAlive_.load()) MainThreadSend::Run([this] { Create(); });
        std::lock_guard lock(lock_);
        return instance_;
    }

    /// A plain flag read; may be stale by the time the caller acts on it.
    bool IsAlive() const { return isAlive_.load(); }

    /// The destruction: the instance and its values go; holders of the old instance keep their store.
    void Destroy() {
        std::shared_ptr<TCache> released;  // released after the lock
        std::lock_guard lock(lock_);
        released = std::move(instance_);
        isAlive_ = false;
    }

private:
    void Create() {
        std::lock_guard lock(lock_);
        if (instance_) return;
        instance_ = std::shared_ptr<TCache>(new TCache());
        isAlive_ = true;
    }

    std::mutex lock_;
    std::shared_ptr<TCache> instance_;
    std::atomic<bool> isAlive_{false};
};

}  // namespace Tessera
