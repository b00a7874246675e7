#pragma once
// A read of one cache key that, on a miss, asks a fallback which reports its value later; the value is
// stored in the cache and handed to the success callback, an error goes to the failure callback.

#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ArgumentNullException.h"
#include "sdk/storage/AsyncFallbackDelegate.h"
#include "sdk/storage/Context.h"
#include "sdk/storage/ICacheAdapter.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Tessera {

/// Immutable: OnSuccess and OnFailure return new objects with the same Id. Each Execute reads the cache
/// afresh; no lock is held between the read and the store, so two fills of one key may both call
/// their fallback. Nothing is marshalled: a hit calls back on the executing thread, a miss on the
/// thread from which the fallback reports.
template <class T>
class CacheAdapterAsync final : public Context {
public:
    using SuccessCallback = std::function<void(T)>;
    using FailureCallback = std::function<void(std::exception_ptr)>;

    /// Takes a new Id, also when a check then throws ArgumentNullException naming "cache", "key" or
    /// "fallback". The expiry is not checked here.
    CacheAdapterAsync(std::shared_ptr<ICacheAdapter> cache, std::string key, int32_t expireSeconds,
                      AsyncFallbackDelegate<T> fallback)
        : Context(), cache_(std::move(cache)), key_(std::move(key)), expireSeconds_(expireSeconds), fallback_(std::move(fallback)) {
        CheckCacheAndKey();
        CheckFallback();
    }

    /// A copy with this success callback; throws ArgumentException when the expiry is below -1.
    CacheAdapterAsync OnSuccess(SuccessCallback successCallback) const {
        return CacheAdapterAsync(*this, std::move(successCallback), failureCallback_);
    }
    CacheAdapterAsync OnFailure(FailureCallback failureCallback) const {
        return CacheAdapterAsync(*this, successCallback_, std::move(failureCallback));
    }

    /// A hit calls the success callback before returning; a miss calls the fallback on this thread.
    void Execute() override {
        T value;
        if (cache_->template TryGet<T>(key_, value)) {
            InvokeSuccessCallback(value);
            return;
        }
        InvokeFallback();
    }

private:
    CacheAdapterAsync(const CacheAdapterAsync& that, SuccessCallback successCallback, FailureCallback failureCallback)
        : Context(that.Id()), cache_(that.cache_), key_(that.key_), expireSeconds_(that.expireSeconds_),
          fallback_(that.fallback_), successCallback_(std::move(successCallback)), failureCallback_(std::move(failureCallback)) {
        CheckCacheAndKey();
        if (expireSeconds_ < -1)
            throw ArgumentException("Expected argument expireSeconds was greater than -1(-1 means Timeout.Infinite), but was " +
                                    std::to_string(expireSeconds_));
        CheckFallback();
    }

    void CheckCacheAndKey() const {
        if (!cache_) throw ArgumentNullException("cache");
        if (key_.empty()) throw ArgumentNullException("key");
    }
    void CheckFallback() const {
        if (!fallback_) throw ArgumentNullException("fallback");
    }

    void InvokeFallback() const {
        // The actions hold a copy of this object, so they stay usable after Execute has returned.
        std::function<void(T)> onSuccess = [self = *this](T cacheValue) {
            self.cache_->Set(self.key_, self.expireSeconds_, cacheValue);
            self.InvokeSuccessCallback(std::move(cacheValue));
        };
        std::function<void(std::exception_ptr)> onFailure = [self = *this](std::exception_ptr error) {
            self.InvokeFailureCallback(std::move(error));
        };
        try {
            fallback_(std::move(onSuccess), std::move(onFailure));
        } catch (...) {
            InvokeFailureCallback(std::current_exception());
        }
    }

    /// A callback that throws has the key removed, so the next run does not hit the value again.
    void InvokeSuccessCallback(T result) const {
        if (!successCallback_) return;
        try {
            successCallback_(std::move(result));
        } catch (...) {
            cache_->Remove(key_);
            throw;
        }
    }

    void InvokeFailureCallback(std::exception_ptr error) const {
        try {
            if (failureCallback_) failureCallback_(std::move(error));
        } catch (...) {
            cache_->Remove(key_);
            throw;
        }
        cache_->Remove(key_);
    }

    std::shared_ptr<ICacheAdapter> cache_;
    std::string key_;
    int32_t expireSeconds_;
    AsyncFallbackDelegate<T> fallback_;
    SuccessCallback successCallback_;
    FailureCallback failureCallback_;
};

}  // namespace Tessera
