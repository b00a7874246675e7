#pragma once
// The condition of one of a skill effect row's four condition pairs; the server data fixes the codes.

#include <cstdint>

enum class SpecialCondition : int32_t {
    /// Always holds.
    None = 0,
    /// The pair's value is an Attribute number that the target must have.
    TargetAttribute = 1,
    /// The pair's value is an element stone id.
    ElementStone = 2,
};
