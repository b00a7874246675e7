/*
 * Holds the name table for PartyRole; the argument only selects the overload.
 */
#include "ui/PartyRole.h"

namespace {

// Must match the enum's values.
constexpr EnumMember PartyRoleNames[] = {{"None", 0}, {"Leader", 1}, {"Second", 2},  {"Third", 3},
                                         {"Sub", 4},  {"Friend", 5}, {"Support", 6}, {"Guest", 101}};

}  // namespace

std::span<const EnumMember> EnumNames(PartyRole) { return PartyRoleNames; }
