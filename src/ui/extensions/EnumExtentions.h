#pragma once
// Flag tests and the reading of enumeration names, for any enumeration or integer.

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

/// One row of an enumeration's name table. An enumeration takes part in TryParse by a function
/// `EnumNames(E)` beside it, found by argument-dependent lookup, that returns a range of rows with
/// `name` and `value` members (this struct, or an equivalent one of its own folder).
struct EnumMember {
    std::string_view name;
    int64_t value;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e).begin()->name } -> std::convertible_to<std::string_view>;
    EnumNames(e).begin()->value;
};

class EnumExtentions {
public:
    /// True when value and flag share at least one set bit, both read as unsigned 64-bit numbers.
    /// A flag of several bits matches when any one of them is set; a flag of 0 never matches.
    template <typename V, typename F>
    static bool HasFlag(V value, F flag) {
        return (Bits(value) & Bits(flag)) != 0;
    }

    /// Sets result to the zero value, then to the member whose name is exactly text. False when no
    /// member has that name (numbers are no names).
    template <NamedEnum E>
    static bool TryParse(std::string_view text, E& result) {
        result = E{};
        for (const auto& member : EnumNames(E{})) {
            if (std::string_view(member.name) != text) continue;
            result = static_cast<E>(member.value);
            return true;
        }
        return false;
    }

private:
    template <typename T>
    static uint64_t Bits(T value) {
        if constexpr (std::is_enum_v<T>)
            return static_cast<uint64_t>(static_cast<std::underlying_type_t<T>>(value));
        else
            return static_cast<uint64_t>(value);
    }
};
