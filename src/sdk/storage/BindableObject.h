#pragma once
// An observable single value: replacing it by one that differs by the change policy, or forcing a
// refresh, raises a PropertyChangedEventArgs record.

#include "sdk/storage/Cloneables.h"
#include "sdk/storage/Observable.h"
#include "sdk/storage/PropertyChangedEventArgs.h"
#include "sdk/storage/ValueSemantics.h"

#include <string>
#include <utility>

namespace Tessera {

/// One thread at a time. Neither copyable nor movable: handlers know it by address; Clone makes another.
template <class T>
class BindableObject final : public Observable<BindableObject<T>, PropertyChangedEventArgs<T>, T> {
    using Base = Observable<BindableObject<T>, PropertyChangedEventArgs<T>, T>;

public:
    using EventArgs = PropertyChangedEventArgs<T>;

    /// Both missing: no change; one missing: a change; otherwise whether they differ.
    static bool DefaultChangesPolicy(const T& before, const T& after) {
        if (ValueSemantics::IsMissing(before) || ValueSemantics::IsMissing(after))
            return ValueSemantics::IsMissing(before) != ValueSemantics::IsMissing(after);
        return !ValueSemantics::Equals(before, after);
    }

    BindableObject() : BindableObject(T{}) {}
    explicit BindableObject(T value, BindableRules rule = BindableRules::NotAllowCallStackChanging)
        : Base(rule, &DefaultChangesPolicy), value_(std::move(value)) {}
    /// The rule and policy of that; with withCopyBinding its registration list; with withCopyValue a
    /// clone of a cloneable value, else the value itself.
    BindableObject(const BindableObject& that, bool withCopyBinding, bool withCopyValue = false)
        : Base(that, withCopyBinding), value_(withCopyValue ? Cloneables::CloneIfCloneable(that.value_) : that.value_) {}

    const T& Value() const { return value_; }
    /// Stores value in every case; raises Update (old value as it was) when the policy sees a change.
    void Value(T value) {
        this->ValidateCallStackChanging();
        T before = std::exchange(value_, std::move(value));
        if (!this->AreDifferByChangesPolicy(before, value_)) return;
        if (this->DispatcherIsDispatchable()) this->Raise(EventArgs::Update(std::move(before), value_));
    }

    /// Takes effect for the next change.
    void Rule(BindableRules rule) { this->rule_ = rule; }
    using Base::Rule;

    void Unbind(const EventHandler<EventArgs>& handler) { this->RemoveBinding(handler); }

    void ForceUpdate() {
        this->ValidateCallStackChanging();
        if (this->DispatcherIsDispatchable()) this->Raise(EventArgs::ForceUpdate(value_));
    }

    /// Shares the registrations and the value.
    BindableObject Clone() const { return Clone(true); }
    BindableObject Clone(bool withCopyBinding, bool withCopyValue = false) const {
        return BindableObject(*this, withCopyBinding, withCopyValue);
    }

    /// The value's text; empty when it is missing.
    std::string ToString() const { return ValueSemantics::Text(value_); }

private:
    T value_;
};

}  // namespace Tessera
