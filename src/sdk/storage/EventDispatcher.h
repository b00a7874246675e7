#pragma once
// The one event mechanism of the observables: an ordered list of registrations, swept of dead ones on
// every walk, and a dispatch that calls a snapshot of the live handlers in registration order.

#include "sdk/storage/EventHandler.h"
#include "sdk/storage/EventTarget.h"
#include "sdk/storage/HardEventHandlerReference.h"
#include "sdk/storage/MissingReferenceException.h"
#include "sdk/storage/StorageLog.h"
#include "sdk/storage/WeakEventHandlerReference.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Tessera {

/// One thread at a time; re-entry from handlers (binding, unbinding, dispatching again) is allowed.
template <class TEventArgs>
class EventDispatcher {
public:
    using Reference = EventHandlerReference<TEventArgs>;
    using References = std::vector<std::shared_ptr<Reference>>;

    EventDispatcher() : references_(std::make_shared<References>()) {}
    /// Shares the very registration list of that (not a copy); the depth is this dispatcher's own.
    EventDispatcher(const EventDispatcher& that) : references_(that.references_) {}
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    /// Empties the registration list, also for every dispatcher that shares it.
    ~EventDispatcher() { references_->clear(); }

    /// Dead registrations that no sweep has dropped yet included.
    int32_t HandlersCount() const { return static_cast<int32_t>(references_->size()); }
    bool IsDispatching() const { return dispatchingCount_ > 0; }
    bool HandlerIsEmpty() const { return HandlersCount() < 1; }
    bool OnceHandlerIsEmpty() const {
        return std::none_of(references_->begin(), references_->end(), [](const auto& reference) { return reference->IsHandleOnce(); });
    }

    /// Registers handler, dropping an earlier registration of it first: it moves to the end with the new
    /// once flag and target. A present target makes the registration weak.
    void AddHandler(const EventHandler<TEventArgs>& handler, bool isHandleOnce) { AddHandler(nullptr, handler, isHandleOnce); }
    void AddHandler(const EventTarget& target, const EventHandler<TEventArgs>& handler, bool isHandleOnce) {
        RemoveHandler(handler);
        if (target.IsPresent())
            references_->push_back(std::make_shared<WeakEventHandlerReference<TEventArgs>>(target, handler, isHandleOnce));
        else
            references_->push_back(std::make_shared<HardEventHandlerReference<TEventArgs>>(handler, isHandleOnce));
    }

    /// With isHandleOnce, only a once registration of handler counts.
    bool ContainsHandler(const EventHandler<TEventArgs>& handler, bool isHandleOnce) {
        if (!handler) return false;
        bool found = false;
        Sweep([&](const std::shared_ptr<Reference>& reference) {
            found = reference->Handler() == handler && (!isHandleOnce || reference->IsHandleOnce());
            return found;
        });
        return found;
    }

    void RemoveHandler(const EventHandler<TEventArgs>& handler) {
        Sweep([&](const std::shared_ptr<Reference>& reference) {
            if (reference->Handler() != handler) return false;
            Drop(reference);
            return true;
        });
    }

    void RemoveAllHandlers() { references_->clear(); }
    void RemoveNotAlivedReferences() { Sweep(nullptr); }

    void Dispatch(const TEventArgs& eventArgs) { Dispatch(this, eventArgs); }

    /// A handler that throws MissingReferenceException is logged at debug level and the dispatch goes
    /// on; any other exception ends it and reaches the caller. Once registrations are gone before the
    /// first handler runs.
    void Dispatch(const void* sender, const TEventArgs& eventArgs) {
        std::vector<EventHandler<TEventArgs>> snapshot;
        Sweep([&](const std::shared_ptr<Reference>& reference) {
            snapshot.push_back(reference->Handler());
            if (reference->IsHandleOnce()) Drop(reference);
            return false;
        });
        // The depth goes back to what it was also when a handler throws, so that a caller that catches
        // the error inside an outer dispatch still sees that one running.
        const Depth depth(dispatchingCount_);
        for (const auto& handler : snapshot) {
            try {
                (*handler)(sender, eventArgs);
            } catch (const MissingReferenceException& error) {
                StorageLog::Write("Tessera.EventDispatcher", StorageLogLevel::Debug, error.what());
            }
        }
    }

private:
    struct Depth {
        explicit Depth(int32_t& count) : count_(count) { ++count_; }
        ~Depth() { --count_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        int32_t& count_;
    };

    /// Walks a copy of the list, dropping dead registrations from the live one, and hands each live one
    /// to callback until it returns true.
    void Sweep(const std::function<bool(const std::shared_ptr<Reference>&)>& callback) {
        const References copy = *references_;
        for (const auto& reference : copy) {
            if (!reference->IsAlive()) {
                Drop(reference);
                continue;
            }
            if (callback && callback(reference)) return;
        }
    }

    void Drop(const std::shared_ptr<Reference>& reference) { std::erase(*references_, reference); }

    std::shared_ptr<References> references_;
    int32_t dispatchingCount_ = 0;
};

}  // namespace Tessera
