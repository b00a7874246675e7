#pragma once
// Type-erased shapes of the wire records, built once per type from their field descriptions; the
// JSON reader and writer walk these instead of code written per record.

#include "net/RecordFields.h"

#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

namespace net::schema {

enum class Kind : uint8_t {
    Text,      // optional string, none written as null
    String,    // plain string (list elements)
    Int32,
    Int64,
    Bool,
    Enum,      // 32-bit enumeration, written as its number
    Record,
    OptionalRecord,
    OptionalInt64,
    List,
};

struct Type;

struct Field {
    std::string_view name;
    const Type* type;
    std::ptrdiff_t offset;
};

struct Type {
    Kind kind;
    std::vector<Field> fields;           // Record; OptionalRecord uses element's
    const Type* element = nullptr;       // List element, OptionalRecord record
    void* (*emplace)(void* target) = nullptr;              // List: append; OptionalRecord: engage
    std::size_t (*size)(const void* target) = nullptr;     // List
    const void* (*at)(const void* target, std::size_t index) = nullptr;  // List; OptionalRecord: value or null
};

template <typename T>
const Type& TypeOf();

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
Type MakeType() {
    if constexpr (std::is_same_v<T, wire::Text>) {
        return Type{Kind::Text, {}};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Type{Kind::String, {}};
    } else if constexpr (std::is_same_v<T, bool>) {
        return Type{Kind::Bool, {}};
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return Type{Kind::Int32, {}};
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return Type{Kind::Int64, {}};
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>, "wire enumerations are 32-bit");
        return Type{Kind::Enum, {}};
    } else if constexpr (std::is_same_v<T, std::optional<int64_t>>) {
        return Type{Kind::OptionalInt64, {}};
    } else if constexpr (IsOptional<T>::value) {
        using R = typename T::value_type;
        Type type{Kind::OptionalRecord, {}};
        type.element = &TypeOf<R>();
        type.emplace = [](void* target) -> void* { return &static_cast<T*>(target)->emplace(); };
        type.at = [](const void* target, std::size_t) -> const void* {
            const auto& value = *static_cast<const T*>(target);
            return value ? &*value : nullptr;
        };
        return type;
    } else if constexpr (IsVector<T>::value) {
        Type type{Kind::List, {}};
        type.element = &TypeOf<typename T::value_type>();
        type.emplace = [](void* target) -> void* { return &static_cast<T*>(target)->emplace_back(); };
        type.size = [](const void* target) { return static_cast<const T*>(target)->size(); };
        type.at = [](const void* target, std::size_t index) -> const void* {
            return &(*static_cast<const T*>(target))[index];
        };
        return type;
    } else {
        static_assert(std::is_class_v<T>, "not a wire type");
        Type type{Kind::Record, {}};
        static T sample{};
        const auto* base = reinterpret_cast<const char*>(&sample);
        auto collect = [&](std::string_view name, auto& member) {
            using M = std::remove_cvref_t<decltype(member)>;
            type.fields.push_back(Field{name, &TypeOf<M>(), reinterpret_cast<const char*>(&member) - base});
        };
        wire::Fields(collect, sample);
        return type;
    }
}

/// The shape of T, built on first use.
template <typename T>
const Type& TypeOf() {
    static const Type type = MakeType<T>();
    return type;
}

}  // namespace net::schema
