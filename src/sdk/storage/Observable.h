#pragma once
// What the bindable dictionary, list and object share: their dispatcher and rule, the binding
// operations, the change policy, and the rule checks around a change.

#include "sdk/storage/BindableRules.h"
#include "sdk/storage/EventDispatcher.h"
#include "sdk/storage/InvalidOperationException.h"

#include <functional>
#include <utility>

namespace Tessera {

/// TDerived is the observable, the sender of its events. TValue is what its change policy compares.
template <class TDerived, class TEventArgs, class TValue>
class Observable {
public:
    /// True when the value before and the value after differ enough to raise an update.
    using ChangesPolicy = std::function<bool(const TValue& before, const TValue& after)>;

    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    BindableRules Rule() const { return rule_; }

    void Bind(const EventHandler<TEventArgs>& handler) { dispatcher_.AddHandler(handler, false); }
    /// A weak registration, which ends when target or the handler object is gone.
    void Bind(const EventTarget& target, const EventHandler<TEventArgs>& handler) { dispatcher_.AddHandler(target, handler, false); }
    void BindOnce(const EventHandler<TEventArgs>& handler) { dispatcher_.AddHandler(handler, true); }
    void BindOnce(const EventTarget& target, const EventHandler<TEventArgs>& handler) { dispatcher_.AddHandler(target, handler, true); }
    bool IsBinding() const { return !dispatcher_.HandlerIsEmpty(); }
    bool IsBinding(const EventHandler<TEventArgs>& handler) { return dispatcher_.ContainsHandler(handler, false); }
    bool IsBindingOnce() const { return !dispatcher_.OnceHandlerIsEmpty(); }
    bool IsBindingOnce(const EventHandler<TEventArgs>& handler) { return dispatcher_.ContainsHandler(handler, true); }
    void UnBindAll() { dispatcher_.RemoveAllHandlers(); }

    /// An empty policy makes every update count as a change.
    void SetChangesPolicy(ChangesPolicy policy) { changesPolicy_ = std::move(policy); }

protected:
    Observable(BindableRules rule, ChangesPolicy policy) : rule_(rule), changesPolicy_(std::move(policy)) {}
    /// With shareHandlers, one registration list with that.
    Observable(const Observable& that, bool shareHandlers)
        : dispatcher_(shareHandlers ? EventDispatcher<TEventArgs>(that.dispatcher_) : EventDispatcher<TEventArgs>()),
          rule_(that.rule_), changesPolicy_(that.changesPolicy_) {}
    ~Observable() = default;

    void RemoveBinding(const EventHandler<TEventArgs>& handler) { dispatcher_.RemoveHandler(handler); }

    /// Throws InvalidOperationException under NotAllowCallStackChanging while dispatching.
    void ValidateCallStackChanging() const {
        if (rule_ == BindableRules::NotAllowCallStackChanging && dispatcher_.IsDispatching())
            throw InvalidOperationException("A value cannot be changed while dispatching data.");
    }
    /// Not dispatching, or allowed to dispatch from inside a handler.
    bool DispatcherIsDispatchable() const {
        return !dispatcher_.IsDispatching() || rule_ == BindableRules::AllowCallStackChanging;
    }
    bool AreDifferByChangesPolicy(const TValue& before, const TValue& after) const {
        return !changesPolicy_ || changesPolicy_(before, after);
    }
    void Raise(const TEventArgs& eventArgs) { dispatcher_.Dispatch(static_cast<const TDerived*>(this), eventArgs); }

    EventDispatcher<TEventArgs> dispatcher_;
    BindableRules rule_;
    ChangesPolicy changesPolicy_;
};

}  // namespace Tessera
