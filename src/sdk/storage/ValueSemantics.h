#pragma once
// The default equality, hash, ordering and text form of a value, as tuples and enumerations use them.

#include "sdk/storage/ITuple.h"
#include "sdk/storage/StoredValue.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Tessera {

template <class T>
concept OptionalValue = requires { typename T::value_type; } && std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept ReferenceValue = std::is_pointer_v<T> || SharedReference<T>;
template <class T>
concept NullableValue = ReferenceValue<T> || OptionalValue<T>;

/// Pointers (raw and shared) are references: equal and hashed by identity, missing when null. A missing
/// item equals only a missing one, hashes to 0, sorts first and prints as empty text.
class ValueSemantics {
public:
    template <class T>
    static bool Equals(const T& a, const T& b) {
        if constexpr (std::derived_from<T, ITuple>) return a.Equals(&b);
        else if constexpr (std::equality_comparable<T>) return a == b;
        else return &a == &b;
    }

    template <class T>
    static int32_t HashCode(const T& value) {
        if constexpr (std::derived_from<T, ITuple>) return value.GetHashCode();
        else if constexpr (std::is_same_v<T, bool>) return value ? 1 : 0;
        else if constexpr ((std::is_integral_v<T> || std::is_enum_v<T>) && sizeof(T) <= 4) return static_cast<int32_t>(value);
        else if constexpr (std::is_integral_v<T>) return static_cast<int32_t>(value) ^ static_cast<int32_t>(value >> 32);
        else if constexpr (NullableValue<T>) return IsMissing(value) ? 0 : NonNullHash(value);
        else if constexpr (requires { std::hash<T>{}(value); }) return static_cast<int32_t>(std::hash<T>{}(value));
        else if constexpr (std::ranges::range<T>) {
            int32_t hash = 0;
            for (const auto& element : value) hash = static_cast<int32_t>((static_cast<uint32_t>(hash) * 33u) ^ static_cast<uint32_t>(HashCode(element)));
            return hash;
        } else return 0;
    }

    /// -1, 0 or 1; throws std::invalid_argument for two present values without a natural ordering.
    template <class T>
    static int32_t Compare(const T& a, const T& b) {
        if constexpr (std::derived_from<T, ITuple>) {
            return a.CompareTo(&b);
        } else if constexpr (NullableValue<T>) {
            if (IsMissing(a) || IsMissing(b)) return IsMissing(a) == IsMissing(b) ? 0 : (IsMissing(a) ? -1 : 1);
            if constexpr (ReferenceValue<T>) {
                if (a == b) return 0;
            }
            return Compare(*a, *b);
        } else if constexpr (std::totally_ordered<T>) {
            return a < b ? -1 : (b < a ? 1 : 0);
        } else {
            throw std::invalid_argument(std::string("no natural ordering for ") + typeid(T).name());
        }
    }

    /// Integers in decimal, flags as True or False, texts as they are, tuples with their parentheses.
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::derived_from<T, ITuple>) return value.ToString();
        else if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
        else if constexpr (std::is_convertible_v<const T&, std::string_view>) return IsNullText(value) ? std::string() : std::string(std::string_view(value));
        else if constexpr (std::is_same_v<T, char>) return std::string(1, value);
        else if constexpr (std::is_arithmetic_v<T>) {
            char text[32];
            return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
        } else if constexpr (NullableValue<T>) return IsMissing(value) ? std::string() : Text(*value);
        else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) return value.ToString();
        else if constexpr (requires(std::ostream& out) { out << value; }) {
            std::ostringstream out;
            out << value;
            return out.str();
        } else return typeid(T).name();
    }

    template <class T>
    static bool IsMissing(const T& value) {
        if constexpr (NullableValue<T>) return !value;
        else return false;
    }

private:
    template <class T>
    static int32_t NonNullHash(const T& value) {
        if constexpr (ReferenceValue<T>) return static_cast<int32_t>(std::hash<const void*>{}(std::to_address(value)));
        else return HashCode(*value);
    }
    template <class T>
    static bool IsNullText(const T& value) {
        if constexpr (std::is_pointer_v<T>) return value == nullptr;
        else return false;
    }
};

}  // namespace Tessera
