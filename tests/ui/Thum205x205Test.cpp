// The square party-slot card on its sample template: the party-slot, character and element stone fills,
// the labels, and the long press that opens the slot's or the stone's detail.

#include "ui/Thum205x205.h"

#include "ThumbnailFixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace thum_testing;

// Holds the rarity backgrounds and frames of this card alone; the attribute, attack type and label
// pictures checked below come from CommonBundle.
constexpr std::string_view Thum205x205Bundle = "Download/UiParts/Pack_Thum205x205/";
// The sample rows here: the UR Fire witch (10009, Defense type) and the SR Earth stone (20003).

class Thum205x205Test : public ThumbnailTest {
protected:
    // The path runs from the card's own object and must name a node of the template, since the
    // result of Find is dereferenced at once.
    engine::Object& Picture(const Thum205x205& card, const char* path) { return *card.GetObject().Find(path); }
};

// Fills the card through a party slot: the slot carries only the character's id, so the record has
// to be in the saved list first, which OwnCharacter sees to.
TEST_F(Thum205x205Test, APartySlotShowsItsCharacterWithTheRoleAndWithoutTheAttackType) {
    const auto slot = Slot(PartyAttribute::Fire, OwnCharacter(WitchUR));
    Thum205x205& card = Made(Thum205x205::Create(slot, PartyRole::Third));
    const Thum205x205_NodeGroup& nodes = card.NodeGroup();
    EXPECT_TRUE(Active(nodes.SetNode));
    EXPECT_FALSE(Active(nodes.NotSetNode));
    EXPECT_TRUE(Shows(nodes.Background, Path(Thum205x205Bundle, "Background_205x205_UR.png")));
    EXPECT_TRUE(Shows(nodes.Frame, Path(Thum205x205Bundle, "Frame_205x205_UR.png")));
    EXPECT_TRUE(Shows(nodes.AttributeIcon, Path(CommonBundle, "Attribute/icon_attribute_Fire.png")));
    // The role picks the numbered label, so PartyRole::Third is expected as icon_partymember_03.
    EXPECT_TRUE(Shows(nodes.PartyRoleLabel, Path(CommonBundle, "Label/icon_partymember_03.png")));
    EXPECT_FALSE(Active(nodes.AttackTypeIcon));
    // The icon gets its sprite even while its node is hidden, so switching the node on at the end
    // of the test is enough to show it. Shows would reject a hidden node, hence the direct
    // comparison through SpriteOf.
    EXPECT_EQ(SpriteOf(nodes.AttackTypeIcon), Sprite(Path(CommonBundle, "AttackType/icon_type_Defense.png")));
    EXPECT_FALSE(Active(nodes.ProvisionalLabel));
    EXPECT_FALSE(Active(nodes.QuestLimitNode));
    // The level that OwnCharacter writes into its records.
    EXPECT_EQ(TextOf(nodes.LevelText), "12");
    // The template has one picture node for characters and one for stones. Comparing addresses
    // proves which of them the node group now points to.
    EXPECT_EQ(nodes.ThumImage.Get(), &Picture(card, "Ref_Thum/Ref_ImageMask_Character/Image_character"));
    EXPECT_EQ(SpriteOf(nodes.ThumImage), Sprite("Download/Character/Pack_c10009/Image/thum_1024x1024.png"));
    EXPECT_FALSE(Picture(card, "Ref_Thum/Ref_ImageMask_Elementstone").ActiveSelf());
    EXPECT_EQ(card.ReferencedParty(), slot);
    EXPECT_TRUE(Borrows("Download/Character/Pack_c10009", card));
    // The icon left hidden by the fill is turned on by the caller, with no refill in between.
    card.AttackTypeIconSetActive(true);
    EXPECT_TRUE(Active(nodes.AttackTypeIcon));
}

// A slot without a character stores 0 as its character id. The card still refers to that slot,
// although it has nothing to draw from it.
TEST_F(Thum205x205Test, AnEmptySlotShowsOnlyTheEmptyNodeAndALongPressDoesNothing) {
    const auto slot = Slot(PartyAttribute::Fire, nullptr);
    Thum205x205& card = Made(Thum205x205::Create(slot, PartyRole::Leader, &PopupRoot()));
    EXPECT_FALSE(Active(card.NodeGroup().SetNode));
    EXPECT_TRUE(Active(card.NodeGroup().NotSetNode));
    EXPECT_EQ(card.ReferencedParty(), slot);
    card.Appear();
    // Lets the appearing section run its frames, and two more, before any input is sent.
    test.Step(SectionFrames + 2);
    // Without this check the empty call list below could also come from a card that takes no input
    // at all.
    ASSERT_NE(card.GetInputListener(), nullptr);
    // The press goes to the card's whole object, as SetNode, which the other presses use, is
    // inactive here.
    LongPress(card.GetObject());
    EXPECT_TRUE(popups.calls.empty());
}

// Three cards take a long press in turn. The first two are dismissed, with a step to let that take
// effect, before the next one is made, so that one card at a time is there to be pressed.
TEST_F(Thum205x205Test, ALongPressOpensTheSlotsCharacterOrTheStone) {
    const auto slot = Slot(PartyAttribute::Free_1, OwnCharacter(WitchUR));
    Thum205x205& party = Made(Thum205x205::Create(slot, PartyRole::Leader, &PopupRoot()));
    party.Appear();
    test.Step(SectionFrames + 2);
    LongPress(*party.NodeGroup().SetNode);
    // The id is 1 because the stores start empty and Slot numbers its records from the length of
    // the list plus one.
    EXPECT_EQ(popups.calls, std::vector<std::string>{"CharacterDetail(SaveParty 1)"});
    Tap(*party.NodeGroup().SetNode);
    // The call list is never cleared within the test, so a size still at 1 means that the tap
    // added nothing.
    EXPECT_EQ(popups.calls.size(), 1u) << "no tap of its own";
    party.DisappearImmediately();
    test.Step();

    Thum205x205& stone = Made(Thum205x205::Create(OwnStone(EarthStone), &PopupRoot()));
    stone.Appear();
    test.Step(SectionFrames + 2);
    LongPress(*stone.NodeGroup().SetNode);
    // Ids are counted per list, so the first stone is number 1 just as the first slot is. The
    // earlier call is still in the list, hence back().
    EXPECT_EQ(popups.calls.back(), "ElementStoneDetail(SaveElementStone 1)");
    stone.DisappearImmediately();
    test.Step();

    // The record is passed by reference and not through a slot, so the card has neither a party
    // nor a stone to open.
    Thum205x205& character = Made(Thum205x205::Create(*OwnCharacter(WitchUR), &PopupRoot()));
    character.Appear();
    test.Step(SectionFrames + 2);
    LongPress(*character.NodeGroup().SetNode);
    // Still the two calls from the slot and the stone.
    EXPECT_EQ(popups.calls.size(), 2u) << "a character card refers to nothing";
}

// The role may come after the fill: None leaves the label hidden, Support brings in its sprite,
// and None hides it again.
TEST_F(Thum205x205Test, ASupportSlotFilledWithoutARoleTakesItsLabelLater) {
    Thum205x205& card = Made(Thum205x205::Create(Slot(PartyAttribute::Fire, OwnCharacter(WitchUR)), PartyRole::None));
    EXPECT_FALSE(Active(card.NodeGroup().PartyRoleLabel));
    card.AttachPartyRoleLabel(PartyRole::Support);
    EXPECT_TRUE(Shows(card.NodeGroup().PartyRoleLabel, Path(CommonBundle, "Label/icon_partymember_Support.png")));
    card.AttachPartyRoleLabel(PartyRole::None);
    EXPECT_FALSE(Active(card.NodeGroup().PartyRoleLabel));
}

// A filled expire_time is what makes the character an event one. The same record is shown through
// a slot and directly, so the differences between the two cards come from the way they were
// filled.
TEST_F(Thum205x205Test, AnEventCharacterShowsTheEventLabelInAPartySlotOnly) {
    const auto character = OwnCharacter(WitchUR);
    character->expire_time = "2026-12-31 23:59:59";
    Thum205x205& slot = Made(Thum205x205::Create(Slot(PartyAttribute::Fire, character), PartyRole::Leader));
    EXPECT_TRUE(Active(slot.NodeGroup().ProvisionalLabel));
    // Filled from the character itself, the card shows the attack type that a slot hides, and has
    // no role label and no referenced record.
    Thum205x205& own = Made(Thum205x205::Create(*character));
    EXPECT_FALSE(Active(own.NodeGroup().ProvisionalLabel));
    EXPECT_TRUE(Active(own.NodeGroup().AttackTypeIcon));
    EXPECT_FALSE(Active(own.NodeGroup().PartyRoleLabel));
    EXPECT_EQ(own.ReferencedParty(), nullptr);
    EXPECT_EQ(own.ReferencedElementStone(), nullptr);
    character->expire_time = "";
    // The record was changed behind the card, so the card is filled again from the slot it already
    // refers to. The slot leads to the same character object, whose expire_time is now empty.
    slot.SetSaveData(slot.ReferencedParty(), PartyRole::Leader);
    EXPECT_FALSE(Active(slot.NodeGroup().ProvisionalLabel));
}

// Goes from a stone fill to a party fill on one card, which shows that a fill also undoes what the
// one before it has hidden.
TEST_F(Thum205x205Test, AStoneShowsItsBustUpWithoutTheLevel) {
    const auto stone = OwnStone(EarthStone);
    Thum205x205& card = Made(Thum205x205::Create(stone));
    const Thum205x205_NodeGroup& nodes = card.NodeGroup();
    EXPECT_FALSE(Active(nodes.LevelNode));
    EXPECT_FALSE(Active(nodes.LevelText));
    EXPECT_TRUE(Shows(nodes.Background, Path(Thum205x205Bundle, "Background_205x205_SR.png")));
    EXPECT_TRUE(Shows(nodes.AttributeIcon, Path(CommonBundle, "Attribute/icon_attribute_Earth.png")));
    // For a stone the node group points to the other picture node, and the character's mask is
    // switched off.
    EXPECT_EQ(nodes.ThumImage.Get(), &Picture(card, "Ref_Thum/Ref_ImageMask_Elementstone/Image_elementstone"));
    EXPECT_EQ(SpriteOf(nodes.ThumImage), Sprite("Download/ElementStone/Pack_el20003/Image/thum_bustup.png"));
    EXPECT_FALSE(Picture(card, "Ref_Thum/Ref_ImageMask_Character").ActiveSelf());
    EXPECT_EQ(card.ReferencedElementStone(), stone);

    // Refilled with a party slot, the card shows the character's picture and level again.
    card.SetSaveData(Slot(PartyAttribute::Fire, OwnCharacter(WitchUR)), PartyRole::Leader);
    // The stone fill had hidden this mask and both level nodes. Each fill therefore has to set the
    // nodes in both directions, or a reused card would keep the state of its last content.
    EXPECT_TRUE(Picture(card, "Ref_Thum/Ref_ImageMask_Character").ActiveSelf());
    EXPECT_FALSE(Picture(card, "Ref_Thum/Ref_ImageMask_Elementstone").ActiveSelf());
    EXPECT_TRUE(Active(nodes.LevelNode));
    EXPECT_TRUE(Active(nodes.LevelText));
}

TEST_F(Thum205x205Test, NoStoneShowsTheEmptyNode) {
    // The empty pointer is given its type so that the stone's overload of Create is chosen.
    Thum205x205& card = Made(Thum205x205::Create(std::shared_ptr<SaveElementStone>{}));
    EXPECT_FALSE(Active(card.NodeGroup().SetNode));
    EXPECT_TRUE(Active(card.NodeGroup().NotSetNode));
    EXPECT_EQ(card.ReferencedElementStone(), nullptr);
}

}  // namespace
