/*
 * Checks the item detail popup made from an owned stack and from a master row. A table opens both
 * forms for one item and one material and compares each with a single expected look, which a
 * helper reads from the popup's nodes and thumbnail. The remaining tests need the popup shown:
 * they long-press thumbnails inside and outside it, ask for stacks without a master row, and close
 * two stacked popups by back key and button.
 */
#include "roster/detail/ItemDetail.h"

#include "DetailPopupFixture.h"
#include "content/MasterData.h"
#include "content/MasterItem.h"
#include "content/MasterMaterial.h"
#include "state/SaveItem.h"
#include "state/SaveMaterial.h"
#include "ui/Thum205x115.h"

#include <functional>
#include <memory>
#include <string>

namespace {

using roster_testing::TextOf;

struct ItemDetailLook {
    std::string name;
    std::string description;
    int32_t thumbnailRow;
};

// The row stays 0 when the popup has no thumbnail or the thumbnail refers to neither kind of
// master data, so a missing picture fails against the expected 5 or 2.
ItemDetailLook LookOf(ItemDetail& popup) {
    const ItemDetail_NodeGroup nodes = popup.NodeGroup();
    const Thum205x115* thum =
        nodes.Thum205x115Position ? nodes.Thum205x115Position->GetComponentInChildren<Thum205x115>() : nullptr;
    int32_t row = 0;
    if (thum && thum->ReferenceMasterItemData()) row = thum->ReferenceMasterItemData()->item_id();
    if (thum && thum->ReferenceMasterMaterialData()) row = thum->ReferenceMasterMaterialData()->material_id();
    return {TextOf(nodes.NameText), TextOf(nodes.DescriptionText), row};
}

struct ItemDetailCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold letters
    // and digits without spaces.
    const char* name;
    // Both openers are functions because the table's values are built before any fixture's set-up
    // runs; the master rows are looked up when the test body calls them.
    std::function<ItemDetail*()> owned;
    std::function<ItemDetail*()> master;
    ItemDetailLook look;
};

// Lets a failure name the case; the framework would otherwise print the struct's raw bytes.
void PrintTo(const ItemDetailCase& c, std::ostream* out) { *out << c.name; }

class ItemDetailForms : public roster_testing::DetailPopupTest, public testing::WithParamInterface<ItemDetailCase> {};

TEST_P(ItemDetailForms, AnOwnedStackAndItsMasterRowShowTheSame) {
    const ItemDetailCase& c = GetParam();
    for (const auto& [form, open] : {std::pair{"owned", c.owned}, std::pair{"master", c.master}}) {
        SCOPED_TRACE(form);
        ItemDetail& popup = Made(open());
        const ItemDetailLook look = LookOf(popup);
        EXPECT_EQ(look.name, c.look.name);
        EXPECT_EQ(look.description, c.look.description);
        EXPECT_EQ(look.thumbnailRow, c.look.thumbnailRow);
        // The texts and the picture must already be in place before the appear animation starts.
        EXPECT_FALSE(popup.HasStartedAppear());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ItemDetailForms,
    testing::Values(
        ItemDetailCase{"APotion",
                       [] {
                           SaveItem potion;
                           // The stack's own id differs from its master id, so a popup that looked
                           // up its row by Id would ask for 4 instead of 5 and fail.
                           potion.Id = 4;
                           potion.ItemId = 5;
                           potion.Number = 2;
                           return ItemDetail::Create(potion);
                       },
                       [] { return ItemDetail::Create(*MasterData::itemList().at(5)); },
                       {"ポーション", "APを全回復します。", 5}},
        ItemDetailCase{"AMaterial",
                       [] {
                           SaveMaterial stone;
                           stone.Id = 9;
                           stone.MaterialId = 2;
                           stone.Number = 30;
                           return ItemDetail::Create(stone);
                       },
                       [] { return ItemDetail::Create(*MasterData::materialList().at(2)); },
                       {"魔石", "キャラクターの経験値を上げます。", 2}}),
    [](const testing::TestParamInfo<ItemDetailCase>& info) { return std::string(info.param.name); });

class ItemDetailTest : public roster_testing::DetailPopupTest {};

TEST_F(ItemDetailTest, TheInnerThumbnailsLongPressOpensNoSecondPopupWhereAnyOtherOpensOne) {
    ItemDetail& popup = Shown(ItemDetail::Create(*MasterData::itemList().at(5)));
    Thum205x115* inner = popup.NodeGroup().Thum205x115Position->GetComponentInChildren<Thum205x115>();
    ASSERT_NE(inner, nullptr);
    inner->OnLongPress();
    test.Step();
    EXPECT_EQ(PopupsOf<ItemDetail>().size(), 1u);
    // Same item as the popup's inner thumbnail, so the place where it sits is what makes the
    // difference: the count goes from 1 to 2.
    Thum205x115* loose = Thum205x115::Create(*MasterData::itemList().at(5), &MainCanvas());
    ASSERT_NE(loose, nullptr);
    loose->OnLongPress();
    test.Step();
    EXPECT_EQ(PopupsOf<ItemDetail>().size(), 2u) << "the registered detail popups answer other thumbnails";
}

TEST_F(ItemDetailTest, AStackWhoseRowTheTableLacksOpensNothingAndCloseAndTheTopmostBackKeyCloseIt) {
    SaveItem stranger;
    stranger.ItemId = 999;
    EXPECT_EQ(ItemDetail::Create(stranger), nullptr);
    SaveMaterial lost;
    lost.MaterialId = 998;
    EXPECT_EQ(ItemDetail::Create(lost), nullptr);
    EXPECT_NE(Logged().find("no item row 999"), std::string::npos) << Logged();
    EXPECT_NE(Logged().find("no material row 998"), std::string::npos) << Logged();

    ItemDetail& below = Shown(ItemDetail::Create(*MasterData::itemList().at(5)));
    ItemDetail& above = Shown(ItemDetail::Create(*MasterData::itemList().at(3)));
    // These handles turn false once their popup is destroyed, which the plain references could not
    // tell.
    const engine::Ref<ItemDetail> belowRef = &below, aboveRef = &above;
    // One key press must close just the upper popup; the lower one has to survive it and is then
    // closed by its own button.
    PressBack();
    EXPECT_TRUE(StepUntilGone(aboveRef));
    EXPECT_TRUE(belowRef);
    Click(below.NodeGroup().CloseButton);
    EXPECT_TRUE(StepUntilGone(belowRef));
}

}  // namespace
