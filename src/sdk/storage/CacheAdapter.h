#pragma once
// The SDK's expiring in-memory caches, named by id and pooled in the application cache, and the
// default one that exists from the start.

#include "sdk/storage/ICacheAdapter.h"
#include "sdk/storage/ITimer.h"
#include "sdk/storage/ITimerQueue.h"
#include "sdk/storage/Memory.h"
#include "sdk/storage/UpgradeableLock.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Tessera {

/// Every Set disposes the key's earlier timer, also one that stores with -1; an expiry that fires after
/// the key was stored again leaves the new value alone.
class CacheAdapter final : public ICacheAdapter {
public:
    static constexpr const char* DefaultCacheAdapterId = "Tessera.CacheAdapter.Default";

    /// The default adapter (ExpireSeconds 30); never in the pool.
    static std::shared_ptr<ICacheAdapter> Default();
    /// The default adapter for its id, else the pooled adapter of id, made on first request. Throws
    /// std::runtime_error when there is no application cache (the dispatcher shuts down).
    static std::shared_ptr<ICacheAdapter> Create(const std::string& id);
    /// Empties the adapter of id and, unless it is the default one, takes it out of the pool; its holders
    /// keep a working, empty adapter.
    static void Delete(const std::string& id);

    /// Where expiry timers run; null restores the process's timer thread. Adapters start timers on the
    /// queue that is set when they store; timers already started stay where they are.
    static void SetTimerQueue(std::shared_ptr<ITimerQueue> queue);

    ~CacheAdapter() override;

    const std::string& Id() const override { return id_; }
    int32_t ExpireSeconds() const override;
    void ExpireSeconds(int32_t value) override;

    bool ContainsKey(const std::string& key) const override;
    void Remove(const std::string& key) override;
    void Clear() override;

    std::optional<StoredValue> Find(const std::string& key) const override;
    void Put(const std::string& key, int32_t expireSeconds, StoredValue value) override;
    StoredValue GetOrFill(const std::string& key, int32_t expireSeconds,
                          const std::function<bool(const StoredValue&)>& isWanted,
                          const std::function<StoredValue()>& fallback) override;

private:
    struct ExpireTimer {
        uint64_t generation = 0;
        std::unique_ptr<ITimer> timer;
    };

    CacheAdapter(std::string id, int32_t expireSeconds);

    static std::shared_ptr<ITimerQueue> TimerQueue();

    /// The expiry of the store of key that got generation.
    void Expire(const std::string& key, uint64_t generation);
    /// The caller holds the write mode.
    void RemoveExpireTimerInternal(const std::string& key);

    std::string id_;
    mutable UpgradeableLock expireSlim_;
    std::unordered_map<std::string, ExpireTimer> expireTimers_;
    Memory memory_;
    int32_t expireSeconds_ = DefaultExpireSeconds;
    uint64_t generations_ = 0;
};

}  // namespace Tessera
