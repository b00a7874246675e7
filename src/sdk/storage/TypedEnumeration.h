#pragma once
// Enumeration<TValue>: members that carry an ordered value of another type; their integer value is the
// value's hash code.

#include "sdk/storage/Enumeration.h"
#include "sdk/storage/ValueSemantics.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

namespace Tessera {

template <class TValue>
class Enumeration : public Enumeration<void> {
    static_assert(std::totally_ordered<TValue>, "enumeration values need a natural ordering");

public:
    const TValue& Value() const { return value_; }

    int32_t GetHashCode() const override { return ValueSemantics::HashCode(value_); }
    /// Equal values in the same concrete class; false for null and for other kinds of member.
    bool Equals(const Enumeration<void>* that) const override {
        if (that == this) return true;
        const auto* other = dynamic_cast<const Enumeration*>(that);
        return other && ValueSemantics::Equals(value_, other->value_) && typeid(*other) == typeid(*this);
    }
    /// The values' ordering; 1 for null and for other kinds of member.
    int32_t CompareTo(const Enumeration<void>* that) const override {
        if (that == this) return 0;
        const auto* other = dynamic_cast<const Enumeration*>(that);
        return other ? ValueSemantics::Compare(value_, other->value_) : 1;
    }

    /// The member whose value equals value, else the class's default.
    template <class TEnum>
    static const TEnum* FromValue(const TValue& value) { return FromValue<TEnum>(value, Default<TEnum>()); }
    template <class TEnum>
    static const TEnum* FromValue(const TValue& value, const TEnum* defaultValue) {
        return FromValue<TEnum>(value, defaultValue, ValueEquals);
    }
    /// equalityComparer(value, member's value) decides.
    template <class TEnum, class F>
    static const TEnum* FromValue(const TValue& value, const TEnum* defaultValue, F&& equalityComparer) {
        return Parse<TEnum>([&](const TEnum& member) { return equalityComparer(value, member.Value()); }, defaultValue);
    }
    /// Throws std::invalid_argument "Failed to parse {class}. The value was {value}".
    template <class TEnum>
    static const TEnum& FromValueStrictly(const TValue& value) { return FromValueStrictly<TEnum>(value, ValueEquals); }
    template <class TEnum, class F>
    static const TEnum& FromValueStrictly(const TValue& value, F&& equalityComparer) {
        return Strictly<TEnum>([&](const TEnum& member) { return equalityComparer(value, member.Value()); },
                               "The value was " + ValueSemantics::Text(value));
    }

protected:
    Enumeration(TValue value, std::string name, bool isDefault = false)
        : Enumeration<void>(ValueSemantics::HashCode(value), std::move(name), isDefault), value_(std::move(value)) {}

private:
    static bool ValueEquals(const TValue& sought, const TValue& member) {
        return !ValueSemantics::IsMissing(sought) && ValueSemantics::Equals(sought, member);
    }

    TValue value_;
};

}  // namespace Tessera
