#pragma once
// Enumerations whose members are objects with a value, a name and a default flag; Enumeration<> is the
// base with integer values, Enumeration<TValue> (TypedEnumeration.h) carries a value of another type.

#include "sdk/storage/Memory.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tessera {

template <class TValue = void>
class Enumeration;

/// A class declares its members as static const fields of its own type and lists them, in declaration
/// order, in `static std::vector<const TEnum*> DeclaredMembers()`; a class without that function has none.
/// Lookups walk that list (kept in the application cache) from the first member and take the first match.
/// They are made from one thread at a time.
template <>
class Enumeration<void> {
public:
    virtual ~Enumeration() = default;

    int32_t Value() const { return value_; }
    const std::string& Name() const { return name_; }
    bool IsDefault() const { return isDefault_; }
    explicit operator int32_t() const { return value_; }

    virtual std::string ToString() const { return name_; }
    virtual int32_t GetHashCode() const { return value_; }
    /// The same value in the same concrete class; false for null.
    virtual bool Equals(const Enumeration* that) const;
    /// By value whatever the class; 1 for null.
    virtual int32_t CompareTo(const Enumeration* that) const;
    /// Whether Equals accepts member or one of moreMembers; null entries are skipped.
    bool IsAnyOf(const Enumeration* member, std::initializer_list<const Enumeration*> moreMembers = {}) const;

    /// The same list object on every call while the application cache keeps it.
    template <class TEnum>
    static std::shared_ptr<const std::vector<const TEnum*>> All();
    /// The given members without repeats (by Equals), first occurrences in order.
    template <class TEnum>
    static std::vector<const TEnum*> Of(const TEnum* member, std::initializer_list<const TEnum*> moreMembers = {});

    /// The member with value, else the class's default (null when it has none).
    template <class TEnum>
    static const TEnum* FromValue(int32_t value) { return FromValue<TEnum>(value, Default<TEnum>()); }
    template <class TEnum>
    static const TEnum* FromValue(int32_t value, const TEnum* defaultValue) {
        return Parse<TEnum>([value](const Enumeration& member) { return member.Value() == value; }, defaultValue);
    }
    /// Throws std::invalid_argument "Failed to parse {class}. The value was {value}".
    template <class TEnum>
    static const TEnum& FromValueStrictly(int32_t value) {
        return Strictly<TEnum>([value](const Enumeration& member) { return member.Value() == value; },
                               "The value was " + std::to_string(value));
    }

    /// The member named name exactly (case-sensitive), else the class's default.
    template <class TEnum>
    static const TEnum* FromName(std::string_view name) { return FromName<TEnum>(name, Default<TEnum>()); }
    template <class TEnum>
    static const TEnum* FromName(std::string_view name, const TEnum* defaultValue) {
        return Parse<TEnum>([name](const Enumeration& member) { return member.Name() == name; }, defaultValue);
    }
    /// Throws std::invalid_argument "Failed to parse {class}. The name was {name}".
    template <class TEnum>
    static const TEnum& FromNameStrictly(std::string_view name) {
        return Strictly<TEnum>([name](const Enumeration& member) { return member.Name() == name; },
                               "The name was " + std::string(name));
    }

protected:
    static constexpr const char* EnumerationsCacheKey = "Tessera.Enumeration.ValuesCache";
    static constexpr const char* DefaultValueCacheKey = "Tessera.Enumeration.DefaultValueCache";

    Enumeration(int32_t value, std::string name, bool isDefault = false);

    /// The memory store under key in the application cache, put there when missing.
    static std::shared_ptr<Memory> Cache(const std::string& key);

    /// The first member for which predicate holds, else defaultValue.
    template <class TEnum, class P>
    static const TEnum* Parse(P&& predicate, const TEnum* defaultValue) {
        const TEnum* found = Find<TEnum>(predicate);
        return found ? found : defaultValue;
    }

    /// The first member flagged as default, or null. Only a found member is cached.
    template <class TEnum>
    static const TEnum* Default();

    template <class TEnum, class P>
    static const TEnum& Strictly(P&& predicate, const std::string& sought) {
        if (const TEnum* found = Find<TEnum>(predicate)) return *found;
        throw std::invalid_argument("Failed to parse " + FullName(typeid(TEnum)) + ". " + sought);
    }

    /// The qualified C++ name of a class, for the cache keys and the strict lookups' messages.
    static std::string FullName(const std::type_info& type);

private:
    template <class TEnum, class P>
    static const TEnum* Find(P& predicate) {
        for (const TEnum* member : *All<TEnum>())
            if (predicate(*member)) return member;
        return nullptr;
    }

    int32_t value_;
    std::string name_;
    bool isDefault_;
};

template <class TEnum>
std::shared_ptr<const std::vector<const TEnum*>> Enumeration<void>::All() {
    using List = std::shared_ptr<const std::vector<const TEnum*>>;
    const auto store = Cache(EnumerationsCacheKey);
    const std::string key = FullName(typeid(TEnum));
    if (List held = store->Get<List>(key)) return held;
    std::vector<const TEnum*> members;
    // Inheriting a base class's list does not count: only a list of the class's own type is its own.
    if constexpr (requires { { TEnum::DeclaredMembers() } -> std::same_as<std::vector<const TEnum*>>; }) {
        for (const TEnum* member : TEnum::DeclaredMembers())
            if (member) members.push_back(member);
    }
    auto list = std::make_shared<const std::vector<const TEnum*>>(std::move(members));
    store->Set<List>(key, list);
    return list;
}

template <class TEnum>
std::vector<const TEnum*> Enumeration<void>::Of(const TEnum* member, std::initializer_list<const TEnum*> moreMembers) {
    std::vector<const TEnum*> list;
    const auto add = [&list](const TEnum* candidate) {
        for (const TEnum* held : list)
            if (held == candidate || (held && held->Equals(candidate))) return;
        list.push_back(candidate);
    };
    add(member);
    for (const TEnum* more : moreMembers) add(more);
    return list;
}

template <class TEnum>
const TEnum* Enumeration<void>::Default() {
    const auto store = Cache(DefaultValueCacheKey);
    const std::string key = FullName(typeid(TEnum));
    if (const TEnum* held = store->Get<const TEnum*>(key)) return held;
    const auto isDefault = [](const Enumeration& member) { return member.IsDefault(); };
    const TEnum* found = Find<TEnum>(isDefault);
    if (found) store->Set(key, found);
    return found;
}

}  // namespace Tessera
