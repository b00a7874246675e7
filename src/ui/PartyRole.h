#pragma once
// The role of a party member slot, as the party screens and the thumbnails' labels name it.

#include "ui/extensions/EnumExtentions.h"

#include <cstdint>
#include <span>

enum class PartyRole : int32_t {
    None = 0,
    Leader = 1,
    Second = 2,
    Third = 3,
    Sub = 4,
    Friend = 5,
    Support = 6,
    Guest = 101
};

std::span<const EnumMember> EnumNames(PartyRole);
