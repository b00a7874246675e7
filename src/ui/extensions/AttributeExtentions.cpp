/*
 * Maps elements by arithmetic for the party attribute and by a fixed cycle for the advantage.
 */
#include "ui/extensions/AttributeExtentions.h"

PartyAttribute AttributeExtentions::ToPartyAttribute(Attribute attribute) {
    switch (attribute) {
    case Attribute::Fire:
    case Attribute::Water:
    case Attribute::Earth:
    case Attribute::Wind:
        // Relies on the four party values standing in the same order, two higher: Fire, 1, becomes
        // 3.
        return static_cast<PartyAttribute>(static_cast<int32_t>(attribute) + 2);
    default:
        return PartyAttribute::Invalid;
    }
}

// The result beats the argument, not the reverse: Fire gives Water.
Attribute AttributeExtentions::ToAdvantage(Attribute attribute) {
    switch (attribute) {
    case Attribute::Fire: return Attribute::Water;
    case Attribute::Water: return Attribute::Earth;
    case Attribute::Earth: return Attribute::Wind;
    case Attribute::Wind: return Attribute::Fire;
    default: return Attribute::None;
    }
}
