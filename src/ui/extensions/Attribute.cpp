/*
 * Supplies the name table that EnumExtentions::TryParse searches for Attribute.
 */
#include "ui/extensions/Attribute.h"

namespace {

constexpr EnumMember AttributeNames[] = {{"None", 0}, {"Fire", 1}, {"Water", 2}, {"Earth", 3}, {"Wind", 4}};

}  // namespace

std::span<const EnumMember> EnumNames(Attribute) { return AttributeNames; }
