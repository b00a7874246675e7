// The large element stone and equipment card on its sample template: the fills, the rarity of combined
// equipment, the stone layout without the tall card's factor, and the owned record it refers to.

#include "ui/Thum320x500.h"

#include "ThumbnailFixture.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace thum_testing;

// Prefix of this card's rarity bases and frames; the rarity icon is shared and comes from
// CommonBundle.
constexpr std::string_view Thum320x500Bundle = "Download/UiParts/Pack_Thum320x500/";
// The sample rows here: the R flame stone (20001, with a layout row), the SR sword (30002, group 1).

class Thum320x500Test : public ThumbnailTest {
protected:
    // On this template the masks lie under Ref_Main and not directly under the card, and the mask
    // must be one of the template's, as Find's result is used unchecked.
    static bool MaskShown(const Thum320x500& card, const char* mask) {
        return card.GetObject().Find(std::string("Ref_Main/") + mask)->ActiveSelf();
    }
};

// The same row that the tall card reduces to 6.4 and -12.8 is used here in full, at 10 and -20.
TEST_F(Thum320x500Test, AStoneCardPlacesThePictureByTheWholeLayout) {
    const auto stone = OwnStone(FlameStone);
    Thum320x500& card = Made(Thum320x500::Create(stone));
    const Thum320x500_NodeGroup& nodes = card.NodeGroup();
    EXPECT_TRUE(Shows(nodes.Background, Path(Thum320x500Bundle, "thum_LL_base_R.png")));
    EXPECT_TRUE(Shows(nodes.Frame, Path(Thum320x500Bundle, "thum_LL_frame_R.png")));
    EXPECT_TRUE(Shows(nodes.RarityIcon, Path(CommonBundle, "Icon/icon_rarity_R.png")));
    EXPECT_EQ(nodes.ThumImage.Get(), card.GetObject().Find("Ref_Main/Ref_ImageMask_Elementstone/Image_elementstone"));
    EXPECT_EQ(SpriteOf(nodes.ThumImage), Sprite("Download/ElementStone/Pack_el20001/Image/standing.png"));
    EXPECT_TRUE(nodes.ThumImage->GetComponent<engine::Image>()->PreserveAspect());
    // These whole numbers are exact in a float, so the vectors can be compared directly; 0.9 and
    // 0.8 are not, hence the tolerant checks for the scale.
    EXPECT_EQ(nodes.ThumImage->LocalPosition(), (engine::Vector3{10, -20, 1}));
    EXPECT_FLOAT_EQ(nodes.ThumImage->LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(nodes.ThumImage->LocalScale().y, 0.8f);
    EXPECT_TRUE(MaskShown(card, "Ref_ImageMask_Elementstone"));
    EXPECT_FALSE(MaskShown(card, "Ref_ImageMask_Equipment"));
    EXPECT_EQ(card.ReferencedSaveElementStoneData(), stone);
    EXPECT_EQ(card.ReferencedSaveEquipmentData(), nullptr);
    // The card holds its own bundle and that of the stone's pictures.
    EXPECT_TRUE(Borrows(Thum320x500::BundlePath, card));
    EXPECT_TRUE(Borrows("Download/ElementStone/Pack_el20001", card));
}

// Equipment uses thum_512x512 here, where the tall card takes the standing picture of the same
// pack.
TEST_F(Thum320x500Test, AnEquipmentCardShowsTheMiddlePicture) {
    Thum320x500& card = Made(Thum320x500::Create(*MasterData::equipmentList().at(SwordSR)));
    const Thum320x500_NodeGroup& nodes = card.NodeGroup();
    EXPECT_EQ(nodes.ThumImage.Get(), card.GetObject().Find("Ref_Main/Ref_ImageMask_Equipment/Image_equipment"));
    EXPECT_EQ(SpriteOf(nodes.ThumImage), Sprite("Download/Equipment/Pack_eq00001/Image/thum_512x512.png"));
    EXPECT_FALSE(MaskShown(card, "Ref_ImageMask_Elementstone"));
    EXPECT_TRUE(Shows(nodes.RarityIcon, Path(CommonBundle, "Icon/icon_rarity_SR.png")));
    // The card was made from the master row, so there is no owned record behind it.
    EXPECT_EQ(card.ReferencedSaveEquipmentData(), nullptr);
}

// One row per combine count; the rarity is the path of the icon inside CommonBundle.
struct CombinedRarityCase {
    const char* what;
    int32_t combineCount;
    std::string rarity;
};

class Thum320x500CombinedRarity : public Thum320x500Test, public testing::WithParamInterface<CombinedRarityCase> {};

// The plus icon is used from the first combination on, so counts of 1 and 2 look alike. This
// differs from the tall card, which marks a count of exactly one and does so on its frame.
TEST_P(Thum320x500CombinedRarity, MarksEveryCombinedPiece) {
    const auto piece = OwnPiece(SwordSR, GetParam().combineCount);
    Thum320x500& card = Made(Thum320x500::Create(piece));
    EXPECT_TRUE(Shows(card.NodeGroup().RarityIcon, Path(CommonBundle, GetParam().rarity)));
    // The frame follows the rarity of the row alone and has no plus form in any of the cases.
    EXPECT_TRUE(Shows(card.NodeGroup().Frame, Path(Thum320x500Bundle, "thum_LL_frame_SR.png")));
    EXPECT_EQ(card.ReferencedSaveEquipmentData(), piece);
}

INSTANTIATE_TEST_SUITE_P(Table, Thum320x500CombinedRarity,
                         testing::Values(CombinedRarityCase{"never combined", 0, "Icon/icon_rarity_SR.png"},
                                         CombinedRarityCase{"combined once", 1, "Icon/icon_rarity_SR+.png"},
                                         CombinedRarityCase{"combined twice", 2, "Icon/icon_rarity_SR+.png"}),
                         testing_support::NameFromWhat{});

}  // namespace
