// The extended thumbnail on its sample template: the forms of each kind, the stat lines, the combine
// percentage, the owned and required counts, the awakening and episode icons, and the inner thumbnail
// kept across refills.

#include "ui/Thum205x115Extend.h"

#include "QuestTreeRows.h"
#include "ThumbnailFixture.h"
#include "content/MasterQuestEpisode.h"
#include "shell/NewLabel.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/progress/SaveQuestEpisode.h"
#include "support/CaseNames.h"
#include "ui/Thum205x115.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace thum_testing;
using Form = Thum205x115ExtendForm;
using net::wire::PresentType;
using Names = std::vector<std::string>;

// The sample rows here: the R swordsman (10001: Defense type, Long range), the SR mage (10005: Defense, Long), the UR
// witch (10009: Defense, Long), the R archer (10002: Magic type, All range), the R sword (30001, group 1, a
// weapon, passive "剣の心得", sold for 100 at 50 percent), the SR sword of the same group (30002), the cloak
// (30003, body), the potion (item 5), the small stone material (1), the flame stone (20001).

class Thum205x115ExtendTest : public ThumbnailTest {
protected:
    /// The names of the shown nodes of the map, in its order.
    template <typename Nodes>
    static Names ShownOf(const Nodes& nodes) {
        // The names come out in the key order of the map, so expected lists follow that order and
        // not the order in which nodes were switched on.
        Names shown;
        for (const auto& [key, node] : nodes)
            if (Active(node)) shown.push_back(node->Name());
        return shown;
    }
    static Names ShownForms(const Thum205x115Extend& cell) { return ShownOf(cell.NodeGroup().FormNodeDictionary); }
    static Names ShownBlocks(const Thum205x115Extend& cell) { return ShownOf(cell.NodeGroup().TypeNodeDictionary); }
    // The node must carry a Text component, as the result of the lookup is used without a check.
    static engine::Color ColorOf(const engine::Ref<engine::Object>& node) {
        return node->GetComponent<engine::Text>()->GetColor();
    }
};

TEST_F(Thum205x115ExtendTest, TheTemplateHoldsEveryNodeOfTheGroup) {
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*OwnPiece(Sword), Form::Lv));
    const Thum205x115ExtendNodeGroup& n = cell.NodeGroup();
    for (const auto& node : {n.ThumPosition,
                             n.Lv.LvText,
                             n.Hp.HpText,
                             n.Attack.AttackText,
                             n.Defense.DefenseText,
                             n.FormationLv.FormationLvText,
                             n.PassiveSkillLv.PassiveSkillLvText,
                             n.PassiveSkillName.PassiveSkillNameText,
                             n.RequiredCount.PossessionCountText,
                             n.RequiredCount.RequiredCountText,
                             n.CombinePercent.Root,
                             n.CombinePercent.PercentText,
                             n.CharacterName.Root,
                             n.CharacterName.CharacterNameText,
                             n.Category.Root,
                             n.PossessionCount.Root,
                             n.PossessionCount.PossessionCountText,
                             n.SalesValue.Root,
                             n.SalesValue.SalesValueText,
                             n.ButtonArea})
        EXPECT_TRUE(node);
    // Checks the size as well as the nodes: an entry missing from the map would otherwise go
    // unnoticed, because the loop sees just the entries that exist.
    const auto allFound = [](const auto& nodes, std::size_t count) {
        if (nodes.size() != count) return false;
        for (const auto& [key, node] : nodes)
            if (!node) return false;
        return true;
    };
    EXPECT_TRUE(allFound(n.Character.AwakeningIconDictionary, 3));
    EXPECT_TRUE(allFound(n.ElementStone.AwakeningIconDictionary, 3));
    EXPECT_TRUE(allFound(n.AttackType.AttackTypeIcons, 4));
    EXPECT_TRUE(allFound(n.AttackRange.AttackRangeIcons, 4));
    EXPECT_TRUE(allFound(n.Category.CategoryIcons, 10));
    EXPECT_TRUE(allFound(n.TypeNodeDictionary, 2));
    EXPECT_TRUE(allFound(n.FormNodeDictionary, 13));
    // The category block is reachable both as a form and through its own group. Both must be the
    // same object, or switching forms would show one node while the icons were set on another.
    EXPECT_EQ(n.FormNodeDictionary.at(Form::Category), n.Category.Root);
}

// Create and SwitchForm must agree: after either one, a single form node is on and Form() returns
// the form asked for. The stat texts are written whatever form is shown, so switching needs no
// refill.
TEST_F(Thum205x115ExtendTest, ACharacterCellShowsOnlyTheLineOfItsForm) {
    const auto character = OwnCharacter(Swordsman);
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*character, Form::AttackRange));
    EXPECT_EQ(ShownForms(cell), Names{"Ref_AttackRange"});
    EXPECT_EQ(cell.Form(), Form::AttackRange);
    cell.SwitchForm(Form::Lv);
    EXPECT_EQ(ShownForms(cell), Names{"Ref_Lv"});
    EXPECT_EQ(cell.Form(), Form::Lv);
    const auto& nodes = cell.NodeGroup();
    EXPECT_EQ(TextOf(nodes.Lv.LvText), "12");
    EXPECT_EQ(TextOf(nodes.Hp.HpText), "1000");
    EXPECT_EQ(TextOf(nodes.Attack.AttackText), "300");
    EXPECT_EQ(TextOf(nodes.Defense.DefenseText), "200");
    EXPECT_EQ(ShownBlocks(cell), Names{"Ref_Character"});
    EXPECT_FALSE(Active(nodes.CombinePercent.Root));
    EXPECT_FALSE(Active(nodes.CharacterName.Root));
    ASSERT_NE(cell.InnerThum(), nullptr);
    // The inner thumbnail is a separate object hung under the position node of the template.
    EXPECT_EQ(cell.InnerThum()->GetObject().Parent(), nodes.ThumPosition.Get());
    // Compares pointers, so the cell must refer to the very record it was made from and not to a
    // copy with equal values.
    EXPECT_EQ(cell.ReferencedSaveCharacterData(), character);
}

// The icons work as a ladder: the character's own step and the ones below it are on. Magic is the
// third type, so the archer shows Attack, Defense and Magic; All is the fourth range, so four
// range icons are on.
TEST_F(Thum205x115ExtendTest, TheTypeAndRangeIconsCountUpToTheCharactersOwn) {
    Thum205x115Extend& archer = Made(Thum205x115Extend::Create(*OwnCharacter(Archer), Form::AttackType));
    EXPECT_EQ(ShownOf(archer.NodeGroup().AttackType.AttackTypeIcons),
              (Names{"Ref_Attack", "Ref_Defense", "Ref_Magic"}));
    EXPECT_EQ(ShownOf(archer.NodeGroup().AttackRange.AttackRangeIcons),
              (Names{"Ref_Short", "Ref_Mid", "Ref_Long", "Ref_All"}));
    // One step lower on both ladders: Defense gives two type icons and Long gives three range
    // icons, which shows that the higher steps are switched off.
    Thum205x115Extend& swordsman = Made(Thum205x115Extend::Create(*OwnCharacter(Swordsman), Form::AttackType));
    EXPECT_EQ(ShownOf(swordsman.NodeGroup().AttackType.AttackTypeIcons), (Names{"Ref_Attack", "Ref_Defense"}));
    EXPECT_EQ(ShownOf(swordsman.NodeGroup().AttackRange.AttackRangeIcons), (Names{"Ref_Short", "Ref_Mid", "Ref_Long"}));
}

// One row of the form table: the form to ask for and the node names expected to be on, listed in
// map order. The text in what becomes part of the test's name.
struct EquipmentFormCase {
    const char* what;
    Form form;
    Names shown;
};

class Thum205x115ExtendEquipmentForm : public Thum205x115ExtendTest,
                                       public testing::WithParamInterface<EquipmentFormCase> {};

// The same form is set by two routes, at creation and through SwitchFormForEquip, and both must
// give the same nodes. A change to one route that forgets the category block fails here.
TEST_P(Thum205x115ExtendEquipmentForm, PutsTheCategoryBesideEveryLineButTheSkillName) {
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*OwnPiece(Sword), GetParam().form));
    EXPECT_EQ(ShownForms(cell), GetParam().shown);
    cell.SwitchFormForEquip(GetParam().form);
    EXPECT_EQ(ShownForms(cell), GetParam().shown);
}

// The skill name is the one form here without the category block beside it. In the sales value row
// the category comes first because its key precedes that of the sales value in the map.
INSTANTIATE_TEST_SUITE_P(
    Table, Thum205x115ExtendEquipmentForm,
    testing::Values(EquipmentFormCase{"level", Form::Lv, {"Ref_Lv", "Ref_Category"}},
                    EquipmentFormCase{"skill name", Form::PassiveSkillName, {"Ref_PassiveSkillName"}},
                    EquipmentFormCase{"skill level", Form::PassiveSkillLv, {"Ref_PassiveSkillLv", "Ref_Category"}},
                    EquipmentFormCase{"hp", Form::Hp, {"Ref_Hp", "Ref_Category"}},
                    EquipmentFormCase{"attack", Form::Attack, {"Ref_Attack", "Ref_Category"}},
                    EquipmentFormCase{"defense", Form::Defense, {"Ref_Defense", "Ref_Category"}},
                    EquipmentFormCase{"sales value", Form::SalesValue, {"Ref_Category", "Ref_SalesValue"}}),
    testing_support::NameFromWhat{});

TEST_F(Thum205x115ExtendTest, AnEquipmentCellWritesEveryLineOfThePiece) {
    // The second argument is the combine count, and it matters for the sales value below: the row
    // sells for 100 at 50 percent, so a piece combined once is worth 100 * 50 / 100 = 50.
    const auto piece = OwnPiece(Sword, 1);
    // Three different numbers, so that a line filled from the wrong stat cannot pass.
    piece->hp = 11;
    piece->attack = 22;
    piece->defense = 33;
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*piece, Form::Lv));
    const auto& nodes = cell.NodeGroup();
    // Level 5 and skill level 2 are what the fixture gives a new piece, as this test sets neither.
    EXPECT_EQ(TextOf(nodes.Lv.LvText), "5");
    EXPECT_EQ(TextOf(nodes.PassiveSkillLv.PassiveSkillLvText), "2");
    EXPECT_EQ(TextOf(nodes.PassiveSkillName.PassiveSkillNameText), "剣の心得");
    EXPECT_EQ(TextOf(nodes.Hp.HpText), "11");
    EXPECT_EQ(TextOf(nodes.Attack.AttackText), "22");
    EXPECT_EQ(TextOf(nodes.Defense.DefenseText), "33");
    EXPECT_EQ(TextOf(nodes.SalesValue.SalesValueText), "50");  // combined once: at the sale rate
    EXPECT_EQ(ShownOf(nodes.Category.CategoryIcons), Names{"Ref_Weapon"});
    // Neither the character block nor the element stone block belongs to equipment.
    EXPECT_TRUE(ShownBlocks(cell).empty());
    EXPECT_EQ(cell.ReferencedSaveEquipmentData(), piece);
    // A value set by hand replaces the worked-out one, here 75 in place of 50.
    cell.SetSalesValue(75);
    EXPECT_EQ(TextOf(nodes.SalesValue.SalesValueText), "75");
}

TEST_F(Thum205x115ExtendTest, ARefillWithTheSameRecordKeepsTheInnerThumbnailButRewritesTheLines) {
    const auto piece = OwnPiece(Sword);
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*piece, Form::Lv));
    Thum205x115* inner = cell.InnerThum();
    ASSERT_NE(inner, nullptr);
    // The selection number serves as a mark on the inner thumbnail. If it is still there after the
    // refill, the inner thumbnail was left alone.
    inner->Select(3);
    // The record changes in place, so the cell gets the same object with a new level. The outer
    // line must be rewritten to 9 even though the inner thumbnail skips its refill.
    piece->level = 9;
    cell.SetSaveData(*piece);
    EXPECT_EQ(cell.InnerThum(), inner);
    EXPECT_TRUE(Active(inner->NodeGroup().SelectNumberIcon)) << "the inner thumbnail was not refilled";
    EXPECT_EQ(TextOf(cell.NodeGroup().Lv.LvText), "9");

    // Another row does refill the inner thumbnail, but into the same object: the pointer stays and
    // what it refers to becomes the cloak.
    cell.SetMasterData(*MasterData::equipmentList().at(Cloak));
    EXPECT_EQ(cell.InnerThum(), inner);
    EXPECT_EQ(inner->ReferenceMasterEquipmentData()->id(), Cloak);
    EXPECT_EQ(ShownOf(cell.NodeGroup().Category.CategoryIcons), Names{"Ref_Body"});
}

// A percentage and the digits expected in the text, without the words and the percent sign around
// them.
struct PercentCase {
    float percent;
    std::string text;
};

class Thum205x115ExtendPercent : public Thum205x115ExtendTest, public testing::WithParamInterface<PercentCase> {};

// Digits after the first decimal are cut and not rounded: 12.99 gives 12.9 where rounding would
// give 13.0, so a chance is never shown higher than it is. A whole number keeps its decimal, as in
// 100.0.
TEST_P(Thum205x115ExtendPercent, CutsThePercentageDownToOneDecimal) {
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*OwnPiece(Sword), Form::Lv));
    cell.SetCombinePercent(GetParam().percent);
    // The percentage block is not one of the form nodes, so the forms can all be off while it is
    // on.
    EXPECT_TRUE(ShownForms(cell).empty());
    EXPECT_TRUE(Active(cell.NodeGroup().CombinePercent.Root));
    EXPECT_EQ(TextOf(cell.NodeGroup().CombinePercent.PercentText), "成功率 " + GetParam().text + "%");
}

// 33.36 would round up to 33.4 and must read 33.3; 0.04 must read 0.0 and not disappear. 5.5 and
// 100.0 check that values with nothing to cut come through unchanged.
INSTANTIATE_TEST_SUITE_P(Table, Thum205x115ExtendPercent,
                         testing::Values(PercentCase{12.99f, "12.9"}, PercentCase{33.36f, "33.3"},
                                         PercentCase{100.0f, "100.0"}, PercentCase{0.04f, "0.0"},
                                         PercentCase{0.0f, "0.0"}, PercentCase{5.5f, "5.5"}));

// The second text must not depend on anything the first call used up or left behind: after 40,
// setting 12.5 gives the same text as on a new cell.
TEST_F(Thum205x115ExtendTest, ASecondPercentageReplacesTheFirst) {
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*OwnPiece(Sword), Form::Lv));
    cell.SetCombinePercent(40);
    cell.SetCombinePercent(12.5f);
    EXPECT_EQ(TextOf(cell.NodeGroup().CombinePercent.PercentText), "成功率 12.5%");
}

TEST_F(Thum205x115ExtendTest, TheCharacterNameTakesThePlaceOfTheLinesAndTheBlocks) {
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*OwnCharacter(Swordsman), Form::Lv));
    // Makes sure the block is on beforehand, so that finding it off below is the work of
    // SetCharacterName.
    EXPECT_EQ(ShownBlocks(cell), Names{"Ref_Character"});
    cell.SetCharacterName("アルメ");
    EXPECT_TRUE(ShownForms(cell).empty());
    EXPECT_TRUE(ShownBlocks(cell).empty()) << "the awakening icons go with the block";
    EXPECT_TRUE(Active(cell.NodeGroup().CharacterName.Root));
    EXPECT_EQ(TextOf(cell.NodeGroup().CharacterName.CharacterNameText), "アルメ");
}

// The required count to set and the colour expected on the owned count, as red, green, blue and
// alpha from 0 to 1.
struct RequiredCase {
    const char* what;
    int32_t required;
    engine::Color color;
};

class Thum205x115ExtendRequired : public Thum205x115ExtendTest, public testing::WithParamInterface<RequiredCase> {};

// The owned count turns red just when it is smaller than the required one. With 2 held, 3 required
// is red, while 2 and 1 required are white, so an exact match is enough.
TEST_P(Thum205x115ExtendRequired, ColoursTheOwnedCountRedBelowTheRequiredCount) {
    // Held before the cell is made, because the owned count is already checked right after
    // creation.
    HoldMaterial(SmallStone, 2);
    Thum205x115Extend& cell =
        Made(Thum205x115Extend::Create(*MasterData::materialList().at(SmallStone), Form::RequiredCount));
    const auto& nodes = cell.NodeGroup().RequiredCount;
    EXPECT_EQ(TextOf(nodes.PossessionCountText), "2");
    // The owned count is written in two places, the required-count line and the possession-count
    // line, and both must agree.
    EXPECT_EQ(TextOf(cell.NodeGroup().PossessionCount.PossessionCountText), "2");
    cell.SetRequiredCount(GetParam().required);
    EXPECT_EQ(TextOf(nodes.RequiredCountText), std::to_string(GetParam().required));
    EXPECT_EQ(ColorOf(nodes.PossessionCountText), GetParam().color);
}

// The middle row guards the boundary: comparing with "less or equal" would colour 2 of 2 red.
INSTANTIATE_TEST_SUITE_P(Table, Thum205x115ExtendRequired,
                         testing::Values(RequiredCase{"more than owned", 3, {1, 0, 0, 1}},
                                         RequiredCase{"as many as owned", 2, {1, 1, 1, 1}},
                                         RequiredCase{"fewer than owned", 1, {1, 1, 1, 1}}),
                         testing_support::NameFromWhat{});

TEST_F(Thum205x115ExtendTest, ARequiredCountOverAnOwnedCountNeverWrittenChangesNothing) {
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*OwnCharacter(Swordsman), Form::Lv));
    const auto& nodes = cell.NodeGroup().RequiredCount;
    // The template's own text and colour are kept here, because the test compares against them and
    // not against fixed values.
    const std::string required = TextOf(nodes.RequiredCountText);
    const engine::Color color = ColorOf(nodes.PossessionCountText);
    // A character cell has no owned count written, so there is nothing to compare 3 with and the
    // call must leave both texts as they were.
    cell.SetRequiredCount(3);
    EXPECT_EQ(TextOf(nodes.RequiredCountText), required);
    EXPECT_EQ(ColorOf(nodes.PossessionCountText), color);
}

TEST_F(Thum205x115ExtendTest, ItemCellsCountTheHeldStackAndShowTheMasterRow) {
    // The stack goes in as an owned record, yet the cell uses it just for the count of 7 and shows
    // the master row of the item.
    const auto potions = HoldItem(Potion, 7);
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*potions, Form::PossessionCount));
    EXPECT_EQ(ShownForms(cell), Names{"Ref_PossessionCount"});
    EXPECT_EQ(TextOf(cell.NodeGroup().PossessionCount.PossessionCountText), "7");
    EXPECT_EQ(cell.ReferencedMasterItemData()->item_id(), Potion);
    EXPECT_EQ(cell.ReferencedSaveItemData(), nullptr) << "the inner thumbnail shows the row, not the stack";
    // No count is passed on this route, so the 7 has to come from the owned stack.
    Thum205x115Extend& byType = Made(Thum205x115Extend::Create(PresentType::Item, Potion, Form::PossessionCount));
    EXPECT_EQ(TextOf(byType.NodeGroup().PossessionCount.PossessionCountText), "7");
    // The present type decides whether a fill happens. For a character the call is ignored and the
    // potion stays.
    byType.SetMasterData(PresentType::Character, Swordsman);
    EXPECT_EQ(byType.ReferencedMasterItemData()->item_id(), Potion) << "a character type changes nothing";
}

struct AwakeningCase {
    const char* what;
    int32_t steps;  // awakening_cnt of a character, grade of a stone
    Names shown;
};

class Thum205x115ExtendAwakening : public Thum205x115ExtendTest, public testing::WithParamInterface<AwakeningCase> {};

// The stored number starts at 1 for something never awakened, so the icons shown are steps - 1: 1
// gives none, 3 gives two and 4 gives three. Characters and element stones follow the same rule
// from different fields.
TEST_P(Thum205x115ExtendAwakening, ShowsOneIconPerAwakening) {
    const auto character = OwnCharacter(Swordsman);
    // Set before the cell is made, as the icons are worked out while it is filled.
    character->awakening_cnt = GetParam().steps;
    Thum205x115Extend& characterCell = Made(Thum205x115Extend::Create(*character, Form::Lv));
    EXPECT_EQ(ShownOf(characterCell.NodeGroup().Character.AwakeningIconDictionary), GetParam().shown);
    Thum205x115Extend& stoneCell =
        Made(Thum205x115Extend::Create(*OwnStone(FlameStone, GetParam().steps), Form::FormationLv));
    EXPECT_EQ(ShownOf(stoneCell.NodeGroup().ElementStone.AwakeningIconDictionary), GetParam().shown);
    EXPECT_EQ(ShownBlocks(stoneCell), Names{"Ref_ElementStone"});
    // The formation level comes from the stone the fixture makes and does not change with the
    // grade.
    EXPECT_EQ(TextOf(stoneCell.NodeGroup().FormationLv.FormationLvText), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Thum205x115ExtendAwakening,
    testing::Values(AwakeningCase{"never awakened", 1, {}},
                    AwakeningCase{"awakened twice", 3, {"Ref_AwakeningIcon1", "Ref_AwakeningIcon2"}},
                    AwakeningCase{
                        "fully awakened", 4, {"Ref_AwakeningIcon1", "Ref_AwakeningIcon2", "Ref_AwakeningIcon3"}}),
    testing_support::NameFromWhat{});

TEST_F(Thum205x115ExtendTest, TheAwakeningRefreshReadsTheOwnedRecordAgain) {
    const auto character = OwnCharacter(Swordsman);
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*character, Form::Lv));
    // Changed after the cell was filled, so the icons are out of date until the refresh. It reads
    // the record again and shows 3 - 1 = 2 icons.
    character->awakening_cnt = 3;
    cell.CharacterAwakeningIconRefrash();
    EXPECT_EQ(ShownOf(cell.NodeGroup().Character.AwakeningIconDictionary),
              (Names{"Ref_AwakeningIcon1", "Ref_AwakeningIcon2"}));
    cell.ElementStoneAwakeningIconRefrash();  // no stone shown: nothing changes
    // The three stone icons are still on from the template. Their block is hidden in a character
    // cell, so this does not show.
    EXPECT_EQ(ShownOf(cell.NodeGroup().ElementStone.AwakeningIconDictionary),
              (Names{"Ref_AwakeningIcon1", "Ref_AwakeningIcon2", "Ref_AwakeningIcon3"}));

    Thum205x115Extend& piece = Made(Thum205x115Extend::Create(*OwnPiece(Sword), Form::Lv));
    // An equipment cell has no character to read, so the refresh must leave the icons as they are,
    // whatever state the template gave them.
    const Names before = ShownOf(piece.NodeGroup().Character.AwakeningIconDictionary);
    piece.CharacterAwakeningIconRefrash();
    EXPECT_EQ(ShownOf(piece.NodeGroup().Character.AwakeningIconDictionary), before);
}

// Without the exchange list an owned count covers the same master row alone: one sword of row
// 30001. With the list open it covers the group, so the SR sword 30002 counts too and the result
// is 2. The cloak belongs to neither count.
TEST_F(Thum205x115ExtendTest, OwnedEquipmentIsCountedByGroupWhileTheExchangeListIsOpen) {
    OwnPiece(Sword);
    OwnPiece(SwordSR);
    OwnPiece(Cloak);
    const auto& sword = *MasterData::equipmentList().at(Sword);
    Thum205x115Extend& alone = Made(Thum205x115Extend::Create(sword, Form::RequiredCount));
    EXPECT_EQ(TextOf(alone.NodeGroup().RequiredCount.PossessionCountText), "1");
    ExchangeListOpen open;
    // Set between the two cells, so that the same row and the same owned pieces give both results
    // and the open list is the sole difference.
    SetExchangeListPresence(&open);
    Thum205x115Extend& grouped = Made(Thum205x115Extend::Create(sword, Form::RequiredCount));
    EXPECT_EQ(TextOf(grouped.NodeGroup().RequiredCount.PossessionCountText), "2");
}

// The cell has no selection, lock or label nodes of its own for these calls; it passes them on.
// The checks therefore read the node group of the inner thumbnail.
TEST_F(Thum205x115ExtendTest, TheSettersReachTheInnerThumbnail) {
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*OwnPiece(Sword), Form::Lv));
    const Thum205x115_NodeGroup& inner = cell.InnerThum()->NodeGroup();
    cell.Select(2);
    EXPECT_EQ(TextOf(inner.SelectNumberText), "2");
    // GetAlphaEnable follows the selection: Select turns it on and Deselect turns it off again.
    EXPECT_TRUE(cell.GetAlphaEnable());
    cell.Deselect();
    EXPECT_FALSE(cell.GetAlphaEnable());
    cell.AlphaEnable(true);
    EXPECT_TRUE(Active(inner.SelectMask));
    cell.EnableSelect();
    EXPECT_FALSE(Active(inner.SelectMask));
    cell.SetLockIconVisible(true);
    cell.SetEquipedIconActive(true);
    cell.SetEventLableActive(true);
    EXPECT_TRUE(Active(inner.LockIcon));
    EXPECT_TRUE(Active(inner.EquipedIcon));
    EXPECT_TRUE(Active(inner.ProvisionalLabel));
    cell.SetLeftBottomIconVisible(false);
    EXPECT_FALSE(Active(inner.AttackTypeIcon));
    cell.SetRoleLabel(PartyRole::Second);
    // The sprite name joins role and column: Leader gives 01 and the third equipment slot gives c,
    // hence 01c.
    cell.SetRoleLabelForEquipment(PartyRole::Leader, CharacterColumnType::Equipment_3);
    EXPECT_FALSE(Active(inner.PartyRoleLabels.at(PartyRole::Second)));
    EXPECT_TRUE(Shows(inner.EquipmentLabel, "Download/UiScene/Pack_Common/Label/icon_partymember_01c.png"));
    cell.ResetRoleLabelForEquipment();
    EXPECT_FALSE(Active(inner.EquipmentLabel));
    cell.OpenDetailPopup();
    // The popup gets the owned record the cell was made from, not its master row.
    EXPECT_EQ(popups.calls, Names{"EquipmentDetail(SaveEquipment 1, false)"});
}

// Both the cell and the inner thumbnail can take touches, but the inner one is never made to
// appear. A touch therefore reaches the cell alone and is not handled twice.
TEST_F(Thum205x115ExtendTest, TouchesGoToTheCellOnceItHasAppeared) {
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*OwnCharacter(Swordsman), Form::Lv, &PopupRoot()));
    int taps = 0;
    cell.SetClickAction([&] { ++taps; });
    const engine::Object& area = *cell.NodeGroup().ButtonArea;
    LongPress(area);
    EXPECT_TRUE(popups.calls.empty());
    cell.Appear();
    // Appearing plays a section, so the test waits until it is over, with two frames to spare,
    // before it touches the cell.
    test.Step(SectionFrames + 2);
    Tap(area);
    EXPECT_EQ(taps, 1);
    LongPress(area);
    EXPECT_EQ(popups.calls, Names{"CharacterDetail(SaveCharacter 1, false)"});
    EXPECT_EQ(cell.InnerThum()->GetInputListener(), nullptr) << "the inner thumbnail never appears";
}

class Thum205x115ExtendEpisodes : public Thum205x115ExtendTest {
protected:
    // Four chapters of the swordsman's episodes after the sample's own: 100101 cleared, 100102
    // playable, 100103 locked behind it, and a fifth, 100105, that the cell has no icon for.
    void SetUp() override {
        Thum205x115ExtendTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone. Without
        // this check the rows below would be added to a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // The progress code now points at a member of this fixture, so TearDown has to take the
        // pointer back before the member is destroyed.
        SetQuestProgressPossessions(&possessions);
        possessions.owned[Swordsman] = {1, 50};
        for (const int32_t chapter : {1, 2, 3, 5}) {
            // Chapter 1 gives 100101 and chapter 5 gives 100105; no row is made for 100104.
            // Episode, group and quest share the same number, which keeps the tree easy to follow.
            const int32_t id = 100100 + chapter;
            quest_rows::CharaEpisode(id, Swordsman, 10 + chapter);
            quest_rows::Group(id, id, 0);
            quest_rows::Quest(id, id);
        }
        // The tree is built from the rows, so they have to be in place first. The clear comes
        // after, as it changes the progress of the finished tree.
        SaveQuestTree::Build();
        quest_rows::ClearGroup(100101);
    }
    void TearDown() override {
        // Unhooked before the base class tears down, so that nothing done there can reach the
        // fake.
        SetQuestProgressPossessions(nullptr);
        Thum205x115ExtendTest::TearDown();
    }
    // Keeps the order of the ids given, which decides the icon each episode gets.
    std::vector<std::shared_ptr<SaveQuestEpisode>> Episodes(std::initializer_list<int32_t> ids) {
        std::vector<std::shared_ptr<SaveQuestEpisode>> episodes;
        for (const int32_t id : ids) episodes.push_back(quest_rows::EpisodeNode(id));
        return episodes;
    }
    std::vector<std::shared_ptr<engine::Sprite>> Icons(const Thum205x115Extend& cell) {
        std::vector<std::shared_ptr<engine::Sprite>> icons;
        for (const auto& icon : cell.InnerThum()->NodeGroup().EpisodeState) icons.push_back(SpriteOf(icon));
        return icons;
    }
    static std::size_t NewLabels(const Thum205x115Extend& cell) {
        return cell.InnerThum()->NodeGroup().NewLabelPosition->GetComponentsInChildren<NewLabel>(true).size();
    }

    quest_rows::FakePossessions possessions;
};

TEST_F(Thum205x115ExtendEpisodes, ShowOpenCloseAndLockWithOneNewLabelForAReleasedEpisode) {
    // The release note for 100102 is what earns it a new label; the other three episodes have
    // none, hence a single label below.
    SaveData::ReleaseEpiosdeInfo().Add(100102);
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*OwnCharacter(Swordsman), Form::Lv));
    // The four episodes fill the four icons in this order. A cleared episode gets the open icon, a
    // playable one the close icon and a locked one the lock, so 100101 is open, 100102 is close
    // and 100103 is lock.
    auto episodes = Episodes({100001, 100101, 100102, 100103});
    cell.SetCharacterEpisodeState(episodes, Swordsman);
    const std::string icons = "Download/UiParts/Pack_Episode_Icon/icon_episode_";
    EXPECT_TRUE(Borrows(Thum205x115Extend::EpisodeIconBundle, cell));
    EXPECT_TRUE(Active(cell.InnerThum()->NodeGroup().EpisodeParent));
    // The sample's own episode, 100001, waits for its main episode and is locked.
    EXPECT_EQ(Icons(cell), (std::vector{Sprite(icons + "lock.png"), Sprite(icons + "open.png"),
                                        Sprite(icons + "close.png"), Sprite(icons + "lock.png")}));
    EXPECT_EQ(NewLabels(cell), 1u);
}

TEST_F(Thum205x115ExtendEpisodes, OtherCharactersMissingAndSurplusEpisodesLeaveTheIconsAlone) {
    // Released like 100102 in the test above, so a label would appear if the fifth episode were
    // given a place.
    SaveData::ReleaseEpiosdeInfo().Add(100105);
    Thum205x115Extend& cell = Made(Thum205x115Extend::Create(*OwnCharacter(Swordsman), Form::Lv));
    // Read before the fill, since the icon of the missing episode is compared with the template's.
    const auto templateIcons = Icons(cell);
    // An episode of the tree's line that the progress map no longer holds.
    auto gone = quest_rows::EpisodeNode(100103);
    // The node was fetched beforehand, so the list passed below can still hold it after its entry
    // has gone.
    SaveData::QuestEpisodeList().erase(100103);
    std::vector<std::shared_ptr<SaveQuestEpisode>> episodes{
        quest_rows::EpisodeNode(100002), gone,    quest_rows::EpisodeNode(100101),
        quest_rows::EpisodeNode(100102), nullptr, quest_rows::EpisodeNode(100001),
        quest_rows::EpisodeNode(100105)};
    // The episode of another character and the null entry take no place, but the missing one does.
    // The places are 0 for 100103, 1 for 100101, 2 for 100102 and 3 for 100001, which leaves
    // 100105 at place 4, past the last icon.
    cell.SetCharacterEpisodeState(episodes, Swordsman);
    const std::string icons = "Download/UiParts/Pack_Episode_Icon/icon_episode_";
    const auto shown = Icons(cell);
    EXPECT_EQ(shown[0], templateIcons[0]) << "the missing episode keeps its icon";
    EXPECT_EQ(shown[1], Sprite(icons + "open.png"));
    EXPECT_EQ(shown[2], Sprite(icons + "close.png"));
    EXPECT_EQ(shown[3], Sprite(icons + "lock.png"));
    EXPECT_EQ(NewLabels(cell), 0u) << "the fifth episode has no icon and no label";
}

}  // namespace
