/*
 * Keeps values by key in memory, removes them when their time is up, and hands out adapters by id.
 * Create finds or makes an adapter in a pool that is itself an entry of the application cache,
 * while the default adapter lives outside that pool. Within an adapter, expireSlim_ guards the
 * values, the timers and the default lifetime. Put stores a value and starts its timer, whose
 * callback ends in Expire; a generation number ties each callback to the Put that started it.
 */
#include "sdk/storage/CacheAdapter.h"

#include "sdk/storage/ApplicationCache.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ArgumentNullException.h"
#include "sdk/storage/ThreadTimerQueue.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace Tessera {

namespace {

constexpr const char* CacheAdapterPoolKey = "Tessera.CacheAdapterPool";

using CacheAdapterPool = std::unordered_map<std::string, std::shared_ptr<ICacheAdapter>>;

std::mutex& AdapterPoolLifecycleLock() {
    static std::mutex lock;
    return lock;
}

std::mutex& TimerQueueLock() {
    static std::mutex lock;
    return lock;
}

std::shared_ptr<ITimerQueue>& InstalledTimerQueue() {
    static std::shared_ptr<ITimerQueue> queue;
    return queue;
}

/// The caller holds LifecycleLock.
std::shared_ptr<CacheAdapterPool> GetCacheAdapterPool(ApplicationCache& cache) {
    if (auto pool = cache.Get<std::shared_ptr<CacheAdapterPool>>(CacheAdapterPoolKey)) return pool;
    auto pool = std::make_shared<CacheAdapterPool>();
    cache.Set(CacheAdapterPoolKey, pool);
    return pool;
}

}  // namespace

// Goes through the setter, so a lifetime below -1 throws from the constructor as well.
CacheAdapter::CacheAdapter(std::string id, int32_t expireSeconds) : id_(std::move(id)) { ExpireSeconds(expireSeconds); }

CacheAdapter::~CacheAdapter() = default;

std::shared_ptr<ICacheAdapter> CacheAdapter::Default() {
    static const std::shared_ptr<ICacheAdapter> adapter(new CacheAdapter(DefaultCacheAdapterId, DefaultExpireSeconds));
    return adapter;
}

std::shared_ptr<ICacheAdapter> CacheAdapter::Create(const std::string& id) {
    if (id == DefaultCacheAdapterId) return Default();
    // Asked before LifecycleLock: the first request of a worker waits for the main thread, which may
    // itself be about to call Create.
    const auto cache = ApplicationCache::Require();
    std::lock_guard lock(AdapterPoolLifecycleLock());
    const auto pool = GetCacheAdapterPool(*cache);
    // Inserts a null slot for a new id, filled on the next line. Should construction throw, the
    // null slot stays and the next Create fills it.
    auto& adapter = (*pool)[id];
    if (!adapter) adapter.reset(new CacheAdapter(id, DefaultExpireSeconds));
    return adapter;
}

// The default adapter is only emptied. Any other leaves the pool as well: holders of the old
// pointer keep an emptied adapter, and the next Create with that id makes a separate one.
void CacheAdapter::Delete(const std::string& id) {
    if (id == DefaultCacheAdapterId) {
        Default()->Clear();
        return;
    }
    const auto cache = ApplicationCache::Instance();
    if (!cache) return;  // no cache, so no pool to delete from
    std::shared_ptr<ICacheAdapter> deleted;  // released after the lock
    std::lock_guard lock(AdapterPoolLifecycleLock());
    const auto pool = GetCacheAdapterPool(*cache);
    const auto found = pool->find(id);
    if (found == pool->end()) return;
    deleted = std::move(found->second);
    pool->erase(found);
    if (deleted) deleted->Clear();
}

// Null brings back the built-in thread queue. Put asks for the queue each time, so a new one
// serves later Puts.
void CacheAdapter::SetTimerQueue(std::shared_ptr<ITimerQueue> queue) {
    std::lock_guard lock(TimerQueueLock());
    InstalledTimerQueue() = std::move(queue);
}

std::shared_ptr<ITimerQueue> CacheAdapter::TimerQueue() {
    std::lock_guard lock(TimerQueueLock());
    if (auto& installed = InstalledTimerQueue()) return installed;
    static const std::shared_ptr<ITimerQueue> thread = std::make_shared<ThreadTimerQueue>();
    return thread;
}

int32_t CacheAdapter::ExpireSeconds() const {
    UpgradeableLock::Read read(expireSlim_);
    return expireSeconds_;
}

void CacheAdapter::ExpireSeconds(int32_t value) {
    UpgradeableLock::Write write(expireSlim_);
    if (value < -1)
        throw ArgumentException("Expected argument was greater than -1(-1 means Timeout.Infinite), but was " +
                                std::to_string(value));
    expireSeconds_ = value;
}

bool CacheAdapter::ContainsKey(const std::string& key) const {
    UpgradeableLock::Read read(expireSlim_);
    return memory_.ContainsKey(key);
}

void CacheAdapter::Remove(const std::string& key) {
    // Locals are destroyed in reverse order, so declaring this before the lock lets a value's
    // destructor run once the lock is free.
    std::optional<StoredValue> released;  // destroyed after the lock
    UpgradeableLock::Write write(expireSlim_);
    released = memory_.Find(key);
    memory_.Remove(key);
    RemoveExpireTimerInternal(key);
}

void CacheAdapter::Clear() {
    Memory released;  // destroyed after the lock
    UpgradeableLock::Write write(expireSlim_);
    released = std::exchange(memory_, Memory());
    // A callback already under way finds no entry in Expire and does nothing. generations_ keeps
    // counting, so it cannot match a later Put either.
    expireTimers_.clear();
}

std::optional<StoredValue> CacheAdapter::Find(const std::string& key) const {
    if (key.empty()) throw ArgumentNullException("key");
    UpgradeableLock::Read read(expireSlim_);
    return memory_.Find(key);
}

void CacheAdapter::Put(const std::string& key, int32_t expireSeconds, StoredValue value) {
    if (key.empty()) throw ArgumentNullException("key");
    if (expireSeconds < -1)
        throw ArgumentException("Expected argument expireSeconds was greater than -1(-1 means Timeout.Infinite), but was " +
                                std::to_string(expireSeconds));
    // Stores nothing and leaves an earlier value and its timer in place.
    if (expireSeconds == 0) return;
    // Null stands for -1: the value is stored and any old timer dropped, but no new one is
    // started.
    const auto queue = expireSeconds > 0 ? TimerQueue() : nullptr;
    std::optional<StoredValue> released;  // destroyed after the lock
    UpgradeableLock::Write write(expireSlim_);
    released = memory_.Find(key);
    memory_.Put(key, std::move(value));
    RemoveExpireTimerInternal(key);
    if (!queue) return;
    const uint64_t generation = ++generations_;
    // Weak, so a pending timer does not keep the adapter alive. shared_from_this needs an adapter
    // owned by a shared_ptr, as Default and Create provide.
    const std::weak_ptr<CacheAdapter> self = std::static_pointer_cast<CacheAdapter>(shared_from_this());
    // Widened before multiplying: 3,000,000 seconds make 3,000,000,000 ms, too many for 32 bits.
    // The write lock is held until the entry is recorded, so even an early callback on another
    // thread finds its generation; the queue must not run the callback inside Start.
    auto timer = queue->Start(std::chrono::milliseconds(int64_t{expireSeconds} * 1000), [self, key, generation] {
        if (const auto adapter = self.lock()) adapter->Expire(key, generation);
    });
    expireTimers_[key] = ExpireTimer{generation, std::move(timer)};
}

StoredValue CacheAdapter::GetOrFill(const std::string& key, int32_t expireSeconds,
                                    const std::function<bool(const StoredValue&)>& isWanted,
                                    const std::function<StoredValue()>& fallback) {
    // Held across the lookup, fallback and Put, which takes the write lock on the same expireSlim_
    // from this thread. If fallback throws, nothing is stored; with expireSeconds 0 its value is
    // returned but not kept.
    UpgradeableLock::Upgradeable upgradeable(expireSlim_);
    if (auto stored = memory_.Find(key); stored && isWanted(*stored)) return *stored;
    StoredValue value = fallback();
    Put(key, expireSeconds, value);
    return value;
}

void CacheAdapter::Expire(const std::string& key, uint64_t generation) {
    std::optional<StoredValue> released;  // destroyed after the lock
    ExpireTimer expired;
    UpgradeableLock::Write write(expireSlim_);
    const auto found = expireTimers_.find(key);
    // If a key is put twice, giving generations 1 and 2, a late callback of the first arrives with
    // 1, finds 2 and leaves the newer value alone.
    if (found == expireTimers_.end() || found->second.generation != generation) return;
    released = memory_.Find(key);
    memory_.Remove(key);
    expired = std::move(found->second);
    expireTimers_.erase(found);
}

// Remove and Put call this with the write lock held; a key without a timer is no error.
void CacheAdapter::RemoveExpireTimerInternal(const std::string& key) { expireTimers_.erase(key); }

}  // namespace Tessera
