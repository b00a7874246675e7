// The tall portrait card on its sample template: the character, element stone and equipment fills, the
// frame of combined equipment, the stone layout and the owned record the card refers to.

#include "ui/Thum205x500.h"

#include "ThumbnailFixture.h"
#include "content/MasterLayoutElementStone.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace thum_testing;

// Prefix of the rarity bases and frames, which CardPath completes with a file name.
constexpr std::string_view Thum205x500Bundle = "Download/UiParts/Pack_Thum205x500/";
// The sample rows here: the UR witch (10009), the R flame stone (20001, with a layout row), the SR earth stone
// (20003, without one), the SR sword (30002, group 1).

std::string CardPath(std::string_view name) { return std::string(Thum205x500Bundle) + std::string(name); }

class Thum205x500Test : public ThumbnailTest {
protected:
    // The path must exist in the template, as the result is dereferenced without a check.
    static engine::Object& Node(const Thum205x500& card, const char* path) { return *card.GetObject().Find(path); }
    /// The names of the shown picture masks.
    static std::vector<std::string> ShownMasks(const Thum205x500& card) {
        // Goes through all three masks in a fixed order, so one comparison with a single name
        // proves both that this mask is shown and that the other two are hidden.
        std::vector<std::string> shown;
        for (const char* mask : {"Ref_ImageMask_Character", "Ref_ImageMask_Elementstone", "Ref_ImageMask_Equipment"})
            if (Node(card, mask).ActiveSelf()) shown.emplace_back(mask);
        return shown;
    }
};

// Made from an owned record, the card refers to it; made from the master row of the same
// character, it has no owned record to refer to.
TEST_F(Thum205x500Test, ACharacterCardShowsTheLargePictureOnTheRarityBackground) {
    const auto character = OwnCharacter(WitchUR);
    Thum205x500& card = Made(Thum205x500::Create(character));
    EXPECT_TRUE(Shows(&Node(card, "Ref_Background"), CardPath("thum_L_base_UR.png")));
    EXPECT_TRUE(Shows(&Node(card, "Ref_Frame"), CardPath("thum_L_frame_UR.png")));
    EXPECT_EQ(card.ThumImageNode().Get(), &Node(card, "Ref_ImageMask_Character/Image_character"));
    EXPECT_EQ(SpriteOf(card.ThumImageNode()), Sprite("Download/Character/Pack_c10009/Image/thum_1024x1024.png"));
    EXPECT_EQ(ShownMasks(card), std::vector<std::string>{"Ref_ImageMask_Character"});
    EXPECT_EQ(card.ReferencedSaveCharacterData(), character);
    // The three references exclude each other: a character fill leaves the other two null.
    EXPECT_EQ(card.ReferencedSaveEquipmentData(), nullptr);
    EXPECT_EQ(card.ReferencedSaveElementStoneData(), nullptr);
    EXPECT_TRUE(Borrows(Thum205x500::BundlePath, card));

    Thum205x500& master = Made(Thum205x500::Create(*MasterData::charaList().at(WitchUR)));
    EXPECT_EQ(master.ReferencedSaveCharacterData(), nullptr);
}

// The layout is written for the large card, which uses it whole; this card takes 0.64 of the
// offsets.
TEST_F(Thum205x500Test, AStoneCardPlacesThePictureBySixtyFourHundredthsOfItsLayout) {
    const auto stone = OwnStone(FlameStone);
    Thum205x500& card = Made(Thum205x500::Create(stone));
    const engine::Object& picture = Node(card, "Ref_ImageMask_Elementstone/Image_elementstone");
    EXPECT_EQ(card.ThumImageNode().Get(), &picture);
    EXPECT_EQ(SpriteOf(card.ThumImageNode()), Sprite("Download/ElementStone/Pack_el20001/Image/standing.png"));
    EXPECT_EQ(ShownMasks(card), std::vector<std::string>{"Ref_ImageMask_Elementstone"});
    // The row: long 10, -20 and scale 0.9, 0.8 over the template's place at the origin, scale 1.
    const auto& layout = *MasterData::layoutElementStone().at(FlameStone);
    // With the row's 10 and -20 this gives 6.4 and -12.8.
    EXPECT_FLOAT_EQ(picture.LocalPosition().x, layout.long_x() * 0.64f);
    EXPECT_FLOAT_EQ(picture.LocalPosition().y, layout.long_y() * 0.64f);
    // The fill sets the depth to 1, where a picture without a layout row stays at 0, as the next
    // test shows.
    EXPECT_FLOAT_EQ(picture.LocalPosition().z, 1);
    // The scale is taken from the row as it is; the 0.64 applies to the position alone.
    EXPECT_FLOAT_EQ(picture.LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(picture.LocalScale().y, 0.8f);
    EXPECT_EQ(card.ReferencedSaveElementStoneData(), stone);
    EXPECT_TRUE(Shows(&Node(card, "Ref_Background"), CardPath("thum_L_base_R.png")));
}

TEST_F(Thum205x500Test, AStoneWithoutALayoutRowKeepsItsPlace) {
    // Uses the master row directly, as no owned stone is needed to see the placement.
    Thum205x500& card = Made(Thum205x500::Create(*MasterData::elementStoneList().at(EarthStone)));
    const engine::Object& picture = *card.ThumImageNode();
    // Exact comparison is fine here, since nothing has been computed and the template's values
    // must be unchanged.
    EXPECT_EQ(picture.LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(picture.LocalScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(Thum205x500Test, AnEquipmentCardDrawsTheStandingPictureAtItsSizeScaledToTheCard) {
    Thum205x500& card = Made(Thum205x500::Create(*MasterData::equipmentList().at(SwordSR)));
    const engine::Object& picture = *card.ThumImageNode();
    EXPECT_EQ(&picture, &Node(card, "Ref_ImageMask_Equipment/Image_equipment"));
    // The pack number comes from the row's group, 1, and not from its id 30002; character and
    // stone packs carry the id.
    EXPECT_EQ(SpriteOf(card.ThumImageNode()), Sprite("Download/Equipment/Pack_eq00001/Image/standing.png"));
    EXPECT_EQ(picture.GetComponent<engine::RectTransform>()->Size(), (engine::Vector2{512, 512}));
    // The factor is 205 / 512, so the 512 x 512 picture is drawn 205 wide and 205 high. The size
    // itself must stay at 512, or the picture would be reduced twice.
    EXPECT_FLOAT_EQ(picture.LocalScale().x, 0.400390625f);
    EXPECT_FLOAT_EQ(picture.LocalScale().y, 0.400390625f);
    EXPECT_EQ(ShownMasks(card), std::vector<std::string>{"Ref_ImageMask_Equipment"});
}

struct CombinedFrameCase {
    const char* what;
    // Passed to OwnPiece as the combine count of the record; the rarity of the row stays SR in
    // every case.
    int32_t combineCount;
    std::string frame;
};

class Thum205x500CombinedFrame : public Thum205x500Test, public testing::WithParamInterface<CombinedFrameCase> {};

// The plus frame is tied to a count of exactly one. A piece combined twice goes back to the plain
// frame, so a test for "at least one" would break the last case.
TEST_P(Thum205x500CombinedFrame, MarksOnlyAPieceCombinedOnce) {
    const auto piece = OwnPiece(SwordSR, GetParam().combineCount);
    Thum205x500& card = Made(Thum205x500::Create(piece));
    EXPECT_TRUE(Shows(&Node(card, "Ref_Frame"), CardPath(GetParam().frame)));
    EXPECT_EQ(card.ReferencedSaveEquipmentData(), piece);
}

INSTANTIATE_TEST_SUITE_P(Table, Thum205x500CombinedFrame,
                         testing::Values(CombinedFrameCase{"never combined", 0, "thum_L_frame_SR.png"},
                                         CombinedFrameCase{"combined once", 1, "thum_L_frame_SR+.png"},
                                         CombinedFrameCase{"combined twice", 2, "thum_L_frame_SR.png"}),
                         testing_support::NameFromWhat{});

TEST_F(Thum205x500Test, AnOwnedRecordOfAMissingRowLeavesTheTemplateButIsReferenced) {
    // The record is built by hand and not added to the saved list, so the card can only have it
    // from the argument.
    auto piece = std::make_shared<SaveEquipment>();
    piece->equipment_id = 39999;
    Thum205x500& card = Made(Thum205x500::Create(piece));
    // The reference is kept even though the fill found no row, so code that reads it later must
    // not take it as proof that the card shows the piece.
    EXPECT_EQ(card.ReferencedSaveEquipmentData(), piece);
    // The picture node exists but has had no sprite put in it.
    EXPECT_EQ(SpriteOf(card.ThumImageNode()), nullptr);
    EXPECT_NE(Logged().find("no equipment row 39999"), std::string::npos) << Logged();
}

}  // namespace
