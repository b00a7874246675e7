#pragma once
// An in-memory cache with an expiry per key, as callers hold it. Expiries are seconds: -1 keeps the
// value until it is removed, 0 stores nothing, a positive count removes the key that long after it was
// stored; below -1 is refused.

#include "sdk/storage/ArgumentNullException.h"
#include "sdk/storage/AsyncFallbackDelegate.h"
#include "sdk/storage/StoredValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Tessera {

template <class T>
class CacheAdapterAsync;

/// Any thread. Values come back only as their exact stored type (as from IMemory).
class ICacheAdapter : public std::enable_shared_from_this<ICacheAdapter> {
public:
    /// The expiry of Set and Get without one; it is not ExpireSeconds.
    static constexpr int32_t DefaultExpireSeconds = 30;

    virtual ~ICacheAdapter() = default;

    virtual const std::string& Id() const = 0;
    /// The expiry of GetAsync without one.
    virtual int32_t ExpireSeconds() const = 0;
    /// Throws ArgumentException for a value below -1 and keeps the old one.
    virtual void ExpireSeconds(int32_t value) = 0;

    /// The value under key when it is a T; otherwise fallback's value, stored for 30 s. Get calls on one
    /// adapter run one at a time, fallback included.
    template <class T>
    T Get(const std::string& key, const std::function<T()>& fallback) { return Get(key, DefaultExpireSeconds, fallback); }
    template <class T>
    T Get(const std::string& key, int32_t expireSeconds, const std::function<T()>& fallback);

    /// Throws ArgumentNullException naming "key" for an empty key.
    template <class T>
    bool TryGet(const std::string& key, T& value) const;

    /// A fill object for key with ExpireSeconds as it is now; nothing is read until it is executed.
    template <class T>
    CacheAdapterAsync<T> GetAsync(const std::string& key, AsyncFallbackDelegate<T> fallback) {
        return GetAsync(key, ExpireSeconds(), std::move(fallback));
    }
    template <class T>
    CacheAdapterAsync<T> GetAsync(const std::string& key, int32_t expireSeconds, AsyncFallbackDelegate<T> fallback);

    /// Stores for 30 s.
    template <class T>
    void Set(const std::string& key, T value) { Put(key, DefaultExpireSeconds, StoredValue::Of(std::move(value))); }
    template <class T>
    void Set(const std::string& key, int32_t expireSeconds, T value) {
        Put(key, expireSeconds, StoredValue::Of(std::move(value)));
    }

    /// A stored null counts as present.
    virtual bool ContainsKey(const std::string& key) const = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual void Clear() = 0;

    /// The entry under key, shared out; throws ArgumentNullException naming "key" for an empty key.
    virtual std::optional<StoredValue> Find(const std::string& key) const = 0;
    /// Set of any value: checks key and expiry, stores and arms the expiry.
    virtual void Put(const std::string& key, int32_t expireSeconds, StoredValue value) = 0;
    /// Get of any value: the entry when isWanted accepts it, else fallback's value after Put.
    virtual StoredValue GetOrFill(const std::string& key, int32_t expireSeconds,
                                  const std::function<bool(const StoredValue&)>& isWanted,
                                  const std::function<StoredValue()>& fallback) = 0;
};

template <class T>
T ICacheAdapter::Get(const std::string& key, int32_t expireSeconds, const std::function<T()>& fallback) {
    if (key.empty()) throw ArgumentNullException("key");
    if (!fallback) throw ArgumentNullException("fallback");
    const StoredValue value = GetOrFill(
        key, expireSeconds, [](const StoredValue& stored) { return stored.As<T>().has_value(); },
        [&fallback] { return StoredValue::Of(fallback()); });
    return *value.As<T>();
}

template <class T>
bool ICacheAdapter::TryGet(const std::string& key, T& value) const {
    if (const auto stored = Find(key)) {
        if (auto typed = stored->As<T>()) {
            value = std::move(*typed);
            return true;
        }
    }
    value = T{};
    return false;
}

template <class T>
CacheAdapterAsync<T> ICacheAdapter::GetAsync(const std::string& key, int32_t expireSeconds, AsyncFallbackDelegate<T> fallback) {
    return CacheAdapterAsync<T>(shared_from_this(), key, expireSeconds, std::move(fallback));
}

}  // namespace Tessera

// The result type of GetAsync, which itself needs the complete interface above.
#include "sdk/storage/CacheAdapterAsync.h"  // IWYU pragma: export
