/*
 * Opens sort popups for different menus, clicks their buttons and checks the tints, labels,
 * sounds, saved options and list refreshes that follow. A stored option fills the popup's flags at
 * opening, clicks change flags and tints together, and Decide writes the flags and the order back
 * to the store. Whatever the popup reads at opening, such as the saved option or the selected
 * enhancement item, has to be set before Open. The lists named Exclusion hold the values that are
 * switched on, so a full list means no filter and an empty one means everything is off.
 */
#include "ui/SortingOrder.h"

#include "state/PlayerCaches.h"
#include "state/session/TemporaryEnhancementData.h"
#include "support/CaseNames.h"
#include "ui/CharacterSortingOption.h"
#include "ui/ElementStoneSortingOption.h"
#include "ui/EquipmentSortingOption.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SceneObjectExtentions.h"
#include "SortPopupFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace sorting_testing;
using Menu = SortingMenuNumber;
using Names = std::vector<std::string>;

// The helpers turn widgets into plain vectors, so one comparison covers a whole group of toggles
// and a failure prints the group rather than a single button.
class SortingOrderTest : public SortPopupTest {
protected:
    static const SaveSortingOrder& Store() { return SaveSortingOrder::Instance(); }

    // Reads the colour from the button's object, so the tests see what is displayed and not just
    // what the flags say.
    static engine::Color Tint(const engine::Ref<engine::Button>& button) {
        return SceneObjectExtentions::GetMultiplicativeColor(button->GetObject());
    }
    template <typename Buttons>
    static std::vector<engine::Color> Tints(const Buttons& buttons) {
        // The colours come in the order of the button group. An expected vector has to follow that
        // order, not the order of a saved list.
        std::vector<engine::Color> tints;
        for (const auto& [value, button] : buttons) tints.push_back(Tint(button));
        return tints;
    }
    static std::vector<engine::Color> All(engine::Color color, std::size_t count) { return std::vector(count, color); }
    /// The names of the shown sort-order labels.
    static Names ShownLabels(const std::vector<engine::Ref<engine::Object>>& labels) {
        // Collects all active labels instead of stopping at the first, so comparing with a single
        // name also proves that the others are hidden.
        Names shown;
        for (const auto& label : labels)
            if (label->ActiveSelf()) shown.push_back(label->Name());
        return shown;
    }
};

// With nothing stored the popup falls back to Defaults(), which lists every value and so switches
// on 4 rarities, 4 attack types and 10 categories.
TEST_F(SortingOrderTest, OpeningThePossessionEquipmentPageWithNothingSavedShowsEveryToggleAtFullColour) {
    SortingOrder& popup = Open(Menu::PossessionEquipment);
    const SortingOrderNodeGroup& nodes = popup.NodeGroup();
    EXPECT_EQ(popup.GetSortingType(), SortingType::Equipment);
    EXPECT_TRUE(nodes.Equipment.TopNode->ActiveSelf());
    EXPECT_FALSE(nodes.Character.TopNode->ActiveSelf());
    EXPECT_FALSE(nodes.ElementStone.TopNode->ActiveSelf());
    EXPECT_FALSE(nodes.FavoritesSelectionEquipment->ActiveSelf());
    EXPECT_EQ(Tints(nodes.Equipment.RarityType), All(SortingOrder::m_EnableColor, 4));
    EXPECT_EQ(Tints(nodes.Equipment.Type), All(SortingOrder::m_EnableColor, 4));
    EXPECT_EQ(Tints(nodes.Equipment.Category), All(SortingOrder::m_EnableColor, 10));
    EXPECT_EQ(ShownLabels(nodes.Equipment.SortingOrderText), Names{"Ref_Rarity_desc"});
    // Stops the test before the dereference below if the flags are missing. An equipment popup has
    // no character flags.
    ASSERT_TRUE(popup.EquipmentFlags());
    EXPECT_FALSE(popup.CharacterFlags());
    // Option combines the flags with the order passed in, so this compares the toggles and says
    // nothing about the popup's own order.
    EXPECT_EQ(popup.EquipmentFlags()->Option(EquipmentSortingOrder::RarityDesc), EquipmentSortingOption::Defaults());
}

TEST_F(SortingOrderTest, TheSavedOptionSetsTheTintsAndTheLabel) {
    ElementStoneSortingOption saved = ElementStoneSortingOption::Defaults();
    saved.SortingOrder = ElementStoneSortingOrder::FormationLvAsc;
    // These two are switched on, not left out. Being in the list is what counts: Earth comes first
    // here, while the tints below follow the buttons and start with Fire.
    saved.ExclusionAttributes = {{Attribute::Earth, Attribute::Fire}};
    Store().WriteElementStoneSortingOption(saved, Menu::PartyEditElementStone);
    SortingOrder& popup = Open(Menu::PartyEditElementStone);
    const auto& nodes = popup.NodeGroup().ElementStone;
    const engine::Color on = SortingOrder::m_EnableColor, off = SortingOrder::m_DisableColor;
    EXPECT_EQ(Tints(nodes.RarityType), All(on, 4));
    // Fire, Water, Wind, Earth.
    EXPECT_EQ(Tints(nodes.FourElements), (std::vector{on, off, off, on}));
    EXPECT_EQ(ShownLabels(nodes.SortingOrderText), Names{"Ref_FormationLv_asc"});
    // The index is the number of the saved order, and FormationLvAsc is 3.
    EXPECT_EQ(popup.PulldownSortingIndex(), 3);
}

TEST_F(SortingOrderTest, ClickingAToggleFlipsItsValueAndItsTint) {
    SortingOrder& popup = Open(Menu::PossessionCharacter);
    const auto& nodes = popup.NodeGroup().Character;
    // Nothing is saved, so the toggles start switched on: the first click turns Long off and the
    // second turns it on again. Mid is checked in between to show that a click leaves its
    // neighbours alone.
    Click(nodes.Range.at(AttackRange::Long));
    EXPECT_FALSE(popup.CharacterFlags()->Range.at(AttackRange::Long));
    EXPECT_EQ(Tint(nodes.Range.at(AttackRange::Long)), SortingOrder::m_DisableColor);
    EXPECT_EQ(Tint(nodes.Range.at(AttackRange::Mid)), SortingOrder::m_EnableColor);
    Click(nodes.Range.at(AttackRange::Long));
    EXPECT_TRUE(popup.CharacterFlags()->Range.at(AttackRange::Long));
    EXPECT_EQ(Tint(nodes.Range.at(AttackRange::Long)), SortingOrder::m_EnableColor);
}

TEST_F(SortingOrderTest, AllOnAfterACustomOrderResetsTheLabelToTheFirstOrder) {
    CharacterSortingOption saved = CharacterSortingOption::Defaults();
    saved.SortingOrder = CharacterSortingOrder::AttackAsc;
    // Leaves UR as the only rarity switched on, so the button has three others to turn back on.
    saved.ExclusionRarity = {{Rarity::UR}};
    Store().WriteCharacterSortingOption(saved, Menu::PossessionCharacter);
    SortingOrder& popup = Open(Menu::PossessionCharacter);
    const auto& nodes = popup.NodeGroup().Character;
    EXPECT_EQ(ShownLabels(nodes.SortingOrderText), Names{"Ref_Attack_asc"});
    // Besides switching the toggles on, this button puts the order back to index 0, so the saved
    // AttackAsc is lost.
    Click(popup.NodeGroup().Common.AllOnButton);
    EXPECT_EQ(ShownLabels(nodes.SortingOrderText), Names{"Ref_Rarity_desc"});
    EXPECT_EQ(popup.PulldownSortingIndex(), 0);
    EXPECT_EQ(Tints(nodes.RarityType), All(SortingOrder::m_EnableColor, 4));
    EXPECT_EQ(popup.CharacterFlags()->Option(CharacterSortingOrder::RarityDesc), CharacterSortingOption::Defaults());
}

TEST_F(SortingOrderTest, AllOffTurnsEveryToggleOffAndDecidingSavesEmptyLists) {
    SortingOrder& popup = Open(Menu::PossessionSellEquipment);
    // Any index other than 0 would do: the click below has to reset the order as well, which is
    // why RarityDesc is saved and not order 9.
    popup.SetSortingIndex(9);
    Click(popup.NodeGroup().Common.AllOffButton);
    EXPECT_EQ(Tints(popup.NodeGroup().Equipment.Category), All(SortingOrder::m_DisableColor, 10));
    Click(popup.NodeGroup().Common.DecideButton);
    const EquipmentSortingOption saved = Store().ReadEquipmentSortingOption(Menu::PossessionSellEquipment);
    EXPECT_EQ(saved.SortingOrder, EquipmentSortingOrder::RarityDesc);
    // An unset optional does not equal an empty vector, so these checks also prove that the lists
    // were saved as present and empty.
    EXPECT_EQ(saved.ExclusionRarity, std::vector<Rarity>{});
    EXPECT_EQ(saved.ExclusionAttackTypes, std::vector<AttackType>{});
    EXPECT_EQ(saved.ExclusionEquipmentCategories, std::vector<EquipmentCategory>{});
}

TEST_F(SortingOrderTest, ROffAndDecideOnThePartyEditorsCharactersWritesTheFilterAndRefreshesTheEditor) {
    SortingOrder& popup = Open(Menu::PartyEditCharacter);
    // Switching off R leaves the other three rarities in the list, and one missing value is enough
    // for isCharacterExclusion to report a filter.
    Click(popup.NodeGroup().Character.RarityType.at(Rarity::R));
    Click(popup.NodeGroup().Common.DecideButton);
    const CharacterSortingOption saved = Store().ReadCharacterSortingOption(Menu::PartyEditCharacter);
    EXPECT_EQ(saved.ExclusionRarity, (std::vector{Rarity::SR, Rarity::UR, Rarity::LE}));
    EXPECT_EQ(saved.ExclusionAttributes,
              (std::vector{Attribute::Fire, Attribute::Water, Attribute::Wind, Attribute::Earth}));
    EXPECT_TRUE(Store().isCharacterExclusion(Menu::PartyEditCharacter));
    EXPECT_EQ(screens.calls, Names{"PartyEdit"});
    EXPECT_EQ(screens.canvases, (std::vector<engine::Object*>{test.runtime.Find("SystemCanvas")}));
    // Written through to the file at once.
    PlayerCaches::Reset();
    PlayerCaches::Load();
    EXPECT_EQ(Store().ReadCharacterSortingOption(Menu::PartyEditCharacter), saved);

    // Taken while the popup still exists: Decide only starts the disappearance. After Gone the
    // popup reference must not be used, and the Ref alone can tell that the object has been
    // destroyed.
    engine::Ref<engine::Object> object = popup.GetObject();
    EXPECT_TRUE(popup.IsRunningDisappearEnumeartor());
    Gone();
    EXPECT_FALSE(object);
}

// Order 5 is HpAsc. Choosing another order is not a filter, so isCharacterExclusion stays false as
// long as the lists are complete.
TEST_F(SortingOrderTest, EveryToggleOnWithOrderFiveWritesTheDefaultListsAndNoFilter) {
    SortingOrder& popup = Open(Menu::PossessionCharacter);
    popup.SetSortingIndex(5);
    Click(popup.NodeGroup().Common.DecideButton);
    CharacterSortingOption expected = CharacterSortingOption::Defaults();
    expected.SortingOrder = CharacterSortingOrder::HpAsc;
    EXPECT_EQ(Store().ReadCharacterSortingOption(Menu::PossessionCharacter), expected);
    EXPECT_FALSE(Store().isCharacterExclusion(Menu::PossessionCharacter));
}

// opened is the menu handed to the popup, top the enhancement item chosen before, and resolved the
// menu the popup works with from then on. refreshed lists the screen calls expected after Decide
// and is empty when no list is refreshed.
struct ResolutionCase {
    const char* what;
    Menu opened;
    EnhancementTopItem top;
    Menu resolved;
    SortingType kind;
    Names refreshed;
};
class SortingOrderResolution : public SortingOrderTest, public testing::WithParamInterface<ResolutionCase> {};

TEST_P(SortingOrderResolution, ResolvesTheMenuShowsItsKindAndRefreshesItsList) {
    // Set before Open, because the popup works out its menu from the chosen item.
    TemporaryEnhancementData::SelectedTopItem() = GetParam().top;
    SortingOrder& popup = Open(GetParam().opened);
    EXPECT_EQ(popup.SortingMenuNum(), GetParam().resolved);
    EXPECT_EQ(popup.GetSortingType(), GetParam().kind);
    Click(popup.NodeGroup().Common.DecideButton);
    EXPECT_EQ(screens.calls, GetParam().refreshed);
    // Cases without a refresh record no canvas, and calling front() on an empty vector is
    // undefined.
    if (!screens.canvases.empty()) {
        // The comparison relies on the party editor's menus having higher numbers than the others
        // in the table. A menu added after them would be expected on SystemCanvas too.
        const char* canvas = GetParam().resolved >= Menu::PartyEditCharacter ? "SystemCanvas" : "MainCanvas";
        EXPECT_EQ(screens.canvases.front(), test.runtime.Find(canvas));
    }
}

using Top = EnhancementTopItem;
// The base and material menus depend on the chosen item. A base menu takes over the item's kind,
// while the three resolved material menus show equipment whatever is being enhanced. With no item,
// or an awakening on the material menu, the number stays as opened, the kind is Character and
// nothing is refreshed. Alchemy, possession and party menus ignore the item, so their cases pair
// them with unrelated ones or none.
INSTANTIATE_TEST_SUITE_P(
    Menus, SortingOrderResolution,
    testing::Values(
        ResolutionCase{"BaseForCharacters", Menu::EnhancementBaseSelect, Top::EnhancementCharacter,
                       Menu::EnhancementBaseCharacter, SortingType::Character, {"EnhancementBaseSelect"}},
        ResolutionCase{"BaseForStones", Menu::EnhancementBaseSelect, Top::EnhancementElementStone,
                       Menu::EnhancementBaseElementStone, SortingType::ElementStone, {"EnhancementBaseSelect"}},
        ResolutionCase{"BaseForEquipment", Menu::EnhancementBaseSelect, Top::EnhancementEquipment,
                       Menu::EnhancementBaseEquipment, SortingType::Equipment, {"EnhancementBaseSelect"}},
        ResolutionCase{"BaseForCharacterAwakening", Menu::EnhancementBaseSelect, Top::AwakeningCharacter,
                       Menu::AwakeningBaseCharacter, SortingType::Character, {"EnhancementBaseSelect"}},
        ResolutionCase{"BaseForStoneAwakening", Menu::EnhancementBaseSelect, Top::AwakeningElementStone,
                       Menu::AwakeningBaseElementStone, SortingType::ElementStone, {"EnhancementBaseSelect"}},
        ResolutionCase{"BaseWithNothingChosen", Menu::EnhancementBaseSelect, Top::None, Menu::EnhancementBaseSelect,
                       SortingType::Character, {}},
        ResolutionCase{"MaterialsForCharacters", Menu::EnhancementMaterialSelect, Top::EnhancementCharacter,
                       Menu::EnhancementMaterialCharacter, SortingType::Equipment, {"EnhancementMaterialSelect"}},
        ResolutionCase{"MaterialsForStones", Menu::EnhancementMaterialSelect, Top::EnhancementElementStone,
                       Menu::EnhancementMaterialElementStone, SortingType::Equipment, {"EnhancementMaterialSelect"}},
        ResolutionCase{"MaterialsForEquipment", Menu::EnhancementMaterialSelect, Top::EnhancementEquipment,
                       Menu::EnhancementMaterialEquipment, SortingType::Equipment, {"EnhancementMaterialSelect"}},
        ResolutionCase{"MaterialsForAnAwakening", Menu::EnhancementMaterialSelect, Top::AwakeningCharacter,
                       Menu::EnhancementMaterialSelect, SortingType::Character, {}},
        ResolutionCase{"MaterialsWithNothingChosen", Menu::EnhancementMaterialSelect, Top::None,
                       Menu::EnhancementMaterialSelect, SortingType::Character, {}},
        ResolutionCase{"AlchemyWhateverIsChosen", Menu::AlchemyMaterial, Top::EnhancementCharacter,
                       Menu::AlchemyMaterial, SortingType::Equipment, {"AlchemyCombineSelect"}},
        ResolutionCase{"PossessionCharacters", Menu::PossessionCharacter, Top::EnhancementEquipment,
                       Menu::PossessionCharacter, SortingType::Character, {"Possession 1"}},
        ResolutionCase{"PossessionStones", Menu::PossessionElementStone, Top::None, Menu::PossessionElementStone,
                       SortingType::ElementStone, {"Possession 2"}},
        ResolutionCase{"PossessionEquipment", Menu::PossessionEquipment, Top::None, Menu::PossessionEquipment,
                       SortingType::Equipment, {"Possession 3"}},
        ResolutionCase{"PossessionSellPage", Menu::PossessionSellEquipment, Top::None, Menu::PossessionSellEquipment,
                       SortingType::Equipment, {"Possession 4"}},
        ResolutionCase{"PartyEditStones", Menu::PartyEditElementStone, Top::AwakeningElementStone,
                       Menu::PartyEditElementStone, SortingType::ElementStone, {"PartyEdit"}},
        ResolutionCase{"PartyEditEquipment", Menu::PartyEditEquipment, Top::None, Menu::PartyEditEquipment,
                       SortingType::Equipment, {"PartyEdit"}}),
    testing_support::NameFromWhat{});

TEST_F(SortingOrderTest, TheMainCanvasBelowItsAdjustingParentIsTheOneRefreshed) {
    // Adds a second object of the same name outside the adjusting parent, so a lookup by bare name
    // could find the wrong one. The nested canvas is fetched by its path for the comparison.
    test.Create("MainCanvas");
    engine::Object& canvas = *test.runtime.Find("MainAdjustmentCanvas/MainCanvas");
    SortingOrder& popup = Open(Menu::AlchemyMaterial);
    Click(popup.NodeGroup().Common.DecideButton);
    EXPECT_EQ(screens.canvases, (std::vector<engine::Object*>{&canvas}));
}

// Runs through the controls of one popup in sequence, so each sound has to end before the next
// click and the picker has to be gone before the popup itself is closed.
TEST_F(SortingOrderTest, EachControlPlaysItsSound) {
    const std::vector<std::string> cues{"se_cmn_choice", "se_cmn_ok"};
    // Reports which of the two cues are playing right now, then steps long enough for them to end,
    // so that a cue is not counted again at the next call. It has to be called straight after a
    // click.
    const auto heard = [&] {
        std::vector<std::string> playing;
        for (const std::string& cue : cues)
            if (sounds->Playing(cue)) playing.push_back(cue);
        test.Step(CueFrames);
        return playing;
    };
    SortingOrder& popup = Open(Menu::PossessionEquipment);
    const SortingOrderNodeGroup& nodes = popup.NodeGroup();
    test.Step();
    Click(nodes.Equipment.Category.at(EquipmentCategory::Ear));
    EXPECT_EQ(heard(), Names{"se_cmn_choice"});
    Click(nodes.Equipment.Type.at(AttackType::Magic));
    EXPECT_EQ(heard(), Names{"se_cmn_choice"});
    Click(nodes.Common.AllOffButton);
    EXPECT_EQ(heard(), Names{"se_cmn_choice"});
    Click(nodes.Common.AllOnButton);
    EXPECT_EQ(heard(), Names{"se_cmn_choice"});
    Click(nodes.Equipment.Pulldown);
    EXPECT_EQ(heard(), Names{"se_cmn_ok"});
    // Takes away the picker opened by the pulldown, so the next click is on a popup that is on top
    // again.
    popup.Drumroll()->DisappearImmediately();
    test.Step();
    Click(nodes.Common.CloseButton);
    // An empty result means that neither of the two listed cues plays; other sounds are not looked
    // at here.
    EXPECT_EQ(heard(), Names{});
}

TEST_F(SortingOrderTest, DecidePlaysTheOkSound) {
    SortingOrder& popup = Open(Menu::PossessionEquipment);
    Click(popup.NodeGroup().Common.DecideButton);
    EXPECT_TRUE(sounds->Playing("se_cmn_ok"));
}

// Changes a toggle in each popup before leaving, once by the button and once by the key. Without a
// change, a wrongly saved option would differ from the defaults in nothing but its presence.
TEST_F(SortingOrderTest, CloseAndTheBackKeySaveNothing) {
    SortingOrder& closed = Open(Menu::PossessionCharacter);
    Click(closed.NodeGroup().Character.RarityType.at(Rarity::SR));
    Click(closed.NodeGroup().Common.CloseButton);
    engine::Ref<engine::Object> first = closed.GetObject();
    Gone();
    EXPECT_FALSE(first);

    SortingOrder& backed = Open(Menu::PossessionCharacter);
    Click(backed.NodeGroup().Character.FourElements.at(Attribute::Wind));
    engine::Ref<engine::Object> second = backed.GetObject();
    PressBack();
    Gone();
    EXPECT_FALSE(second);
    // The missing key proves that nothing was written at all, which reading the option could not
    // show, since a missing one reads as the defaults.
    EXPECT_FALSE(PlayerCaches::HasKey("PossessionCharacterSortingOption"));
    EXPECT_TRUE(screens.calls.empty());
}

// The key goes to the popup opened last. If both reacted, one press would close the whole stack.
TEST_F(SortingOrderTest, TheBackKeyDoesNothingWhileAnotherPopupIsOnTop) {
    SortingOrder& below = Open(Menu::PossessionCharacter);
    SortingOrder& above = Open(Menu::PossessionEquipment);
    PressBack();
    EXPECT_FALSE(below.IsRunningDisappearEnumeartor());
    EXPECT_TRUE(above.IsRunningDisappearEnumeartor());
}

TEST_F(SortingOrderTest, ThePulldownOpensThePickerAtTheCurrentOrder) {
    SortingOrder& popup = Open(Menu::PartyEditEquipment);
    // An index other than 0 tells the popup's current order apart from a picker that simply starts
    // at the first row.
    popup.SetSortingIndex(11);
    SortingDrumroll& picker = OpenPicker(popup);
    EXPECT_EQ(picker.InitIndex(), 11);
    // The picker hangs below the popup root and not below the sort popup that opened it.
    EXPECT_EQ(picker.GetObject().Parent(), &PopupRoot());
}

}  // namespace
