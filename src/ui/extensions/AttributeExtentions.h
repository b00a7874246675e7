#pragma once
// The party attribute of an element, and the element that has the advantage over it.

#include "state/SaveUser.h"
#include "ui/extensions/Attribute.h"

class AttributeExtentions {
public:
    /// Fire, Water, Earth and Wind map to the party attribute of the same name; the rest to Invalid.
    static PartyAttribute ToPartyAttribute(Attribute attribute);
    /// Fire -> Water -> Earth -> Wind -> Fire; None and unknown values give None.
    static Attribute ToAdvantage(Attribute attribute);
};
