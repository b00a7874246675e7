/*
 * Checks two mappings of an attribute against one table, each row giving an attribute with the
 * party attribute and the advantage expected for it.
 */
#include "ui/extensions/AttributeExtentions.h"

#include <gtest/gtest.h>

namespace {

struct AttributeCase {
    Attribute attribute;
    PartyAttribute party;
    Attribute advantage;
};

class AttributeExtentionsMapping : public testing::TestWithParam<AttributeCase> {};

TEST_P(AttributeExtentionsMapping, GivesThePartyAttributeAndTheAdvantage) {
    EXPECT_EQ(AttributeExtentions::ToPartyAttribute(GetParam().attribute), GetParam().party);
    EXPECT_EQ(AttributeExtentions::ToAdvantage(GetParam().attribute), GetParam().advantage);
}

// The advantages form a ring: Fire gives Water, Water gives Earth, Earth gives Wind and Wind gives
// Fire again. The cast 9 is none of the attributes listed above it and must fall back to the same
// results as None.
INSTANTIATE_TEST_SUITE_P(
    Elements, AttributeExtentionsMapping,
    testing::Values(AttributeCase{Attribute::None, PartyAttribute::Invalid, Attribute::None},
                    AttributeCase{Attribute::Fire, PartyAttribute::Fire, Attribute::Water},
                    AttributeCase{Attribute::Water, PartyAttribute::Water, Attribute::Earth},
                    AttributeCase{Attribute::Earth, PartyAttribute::Earth, Attribute::Wind},
                    AttributeCase{Attribute::Wind, PartyAttribute::Wind, Attribute::Fire},
                    AttributeCase{static_cast<Attribute>(9), PartyAttribute::Invalid, Attribute::None}));

}  // namespace
