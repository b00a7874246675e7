#pragma once
// A value read from any thread as an immutable snapshot and changed by replacing it whole, so that
// readers never hold a lock while they use it and never see a change half made.

#include <memory>
#include <mutex>
#include <utility>

namespace Tessera {

template <class T>
class CopyOnWrite {
public:
    /// The lock is held only to copy the pointer.
    std::shared_ptr<const T> Snapshot() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    /// change(T&) edits a copy, which then replaces the value; changes are serialised.
    template <class Edit>
    void Change(Edit&& change) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<T>(*value_);
        change(*next);
        value_ = std::move(next);
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const T> value_ = std::make_shared<const T>();
};

}  // namespace Tessera
