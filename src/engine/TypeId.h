#pragma once
// A small number for each type, given on first use: lookups by type without a cast or a type name.

#include <cstdint>

namespace engine {

using TypeId = std::uint32_t;

namespace detail {
TypeId NextTypeId();
}  // namespace detail

/// The same number for every use of the type in the process; the numbers count up from 0.
template <typename T>
TypeId TypeIdOf() {
    static const TypeId id = detail::NextTypeId();
    return id;
}

}  // namespace engine
