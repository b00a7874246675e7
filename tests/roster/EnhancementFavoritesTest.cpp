// The favourites popup over the sort popup's packed template: the toggles as the flow's stored setting
// has them, their flips, Set storing them, and Reset, Close and the back key storing nothing.

#include "roster/growth/EnhancementFavorites.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "roster/RosterViews.h"
#include "roster/growth/SaveEnhancementFavoritesOrder.h"
#include "state/PlayerCaches.h"
#include "state/session/TemporaryEnhancementData.h"
#include "support/CaseNames.h"
#include "ui/SceneObjectExtentions.h"
#include "SortPopupFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Other = EnhancementFavoritesOtherOrder;
using Top = EnhancementTopItem;
using Tints = std::vector<engine::Color>;

// The expected tints come from the popup's own constants, so a change of those colours does not
// break these tests; a toggle showing the wrong one of the two does.
constexpr engine::Color FavoriteOn = EnhancementFavorites::m_EnableColor;
constexpr engine::Color FavoriteOff = EnhancementFavorites::m_DisableColor;

// Opens the favourites popup on the sort popup's fixture. OpenFavorites chooses the flow and
// brings the popup up, the tests click its nodes, and FlagsOf and TintsOf turn the toggles' values
// and their looks into plain lists. The two are compared separately, since a flip has to change
// both. The lasting result is the text in PlayerCaches under the flow's key.
class EnhancementFavoritesTest : public sorting_testing::SortPopupTest {
protected:
    void SetUp() override {
        SortPopupTest::SetUp();
        // A skip inside the base's SetUp returns from that method only, so it has to be asked for
        // here before going on.
        if (IsSkipped()) return;
        RegisterRosterViews(test.runtime.Registry());
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the roster's part first, then the base fixture it
        // was put on.
        UnregisterRosterSeams();
        SortPopupTest::TearDown();
    }

    // The flow must be selected before Create, because Create takes no argument and the popup
    // finds its flow, and with it the key it loads and stores, in the session data. A setting to
    // be read has to be in PlayerCaches before this call.
    EnhancementFavorites& OpenFavorites(Top flow) {
        TemporaryEnhancementData::SelectedTopItem() = flow;
        EnhancementFavorites* popup = EnhancementFavorites::Create();
        EXPECT_NE(popup, nullptr);
        popup->Appear();
        Shown();
        return *popup;
    }
    // Works on both button groups, whatever their key type. The tints come in the container's
    // order, the same order in which the expected lists are written: R, SR, UR, LE for the
    // rarities.
    template <typename Buttons>
    static Tints TintsOf(const Buttons& buttons) {
        Tints tints;
        for (const auto& [value, button] : buttons)
            tints.push_back(SceneObjectExtentions::GetMultiplicativeColor(button->GetObject()));
        return tints;
    }
    // The counterpart for the popup's flags. It keeps the values and drops the keys, so the
    // position in the list is what identifies a toggle.
    template <typename Flags>
    static std::vector<bool> FlagsOf(const Flags& flags) {
        std::vector<bool> values;
        for (const auto& [value, on] : flags) values.push_back(on);
        return values;
    }
    static bool Shows(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
};

// One stored text for one flow, with the toggles it should give. With stored unset the key is not
// written at all, which is a different case from a stored text with empty lists.
struct FavoritesOpenCase {
    const char* what;
    Top flow;
    std::optional<std::string> stored;
    /// R, SR, UR, LE.
    std::vector<bool> rarities;
    /// LevelOne, ExpEnahancement, SkillUp, Evolution, TypeMatch.
    std::vector<bool> others;
    // Whether the TypeMatch button is active. It is off only in the element stone row; its flag
    // and tint are checked in that row all the same.
    bool typeMatchShown;
    /// The store after the popup opened.
    std::string storedAfter;
};

class EnhancementFavoritesOpen : public EnhancementFavoritesTest,
                                 public testing::WithParamInterface<FavoritesOpenCase> {};

TEST_P(EnhancementFavoritesOpen, ShowsTheTogglesAsTheStoredSettingHasThemAndHidesTheSortParts) {
    const FavoritesOpenCase& row = GetParam();
    const std::string key = SaveEnhancementFavoritesOrder::GetSaveKey(row.flow);
    // Written before the popup opens, as the toggles are taken from the store at that point.
    if (row.stored) PlayerCaches::SetString(key, *row.stored);
    EnhancementFavorites& popup = OpenFavorites(row.flow);
    const EnhancementFavoritesNodeGroup& nodes = popup.NodeGroup();

    EXPECT_EQ(FlagsOf(popup.SortFlag().RarityType), row.rarities);
    EXPECT_EQ(FlagsOf(popup.SortFlag().Other), row.others);
    Tints rarityTints, otherTints;
    // Built from the same flags as the check above: {true, false, false, false} gives one
    // FavoriteOn followed by three FavoriteOff.
    for (const bool on : row.rarities) rarityTints.push_back(on ? FavoriteOn : FavoriteOff);
    for (const bool on : row.others) otherTints.push_back(on ? FavoriteOn : FavoriteOff);
    EXPECT_EQ(TintsOf(nodes.RarityType), rarityTints);
    EXPECT_EQ(TintsOf(nodes.Other), otherTints);
    EXPECT_EQ(nodes.Other.at(Other::TypeMatch)->GetObject().ActiveSelf(), row.typeMatchShown);
    // Opening can write. A missing or unreadable text is replaced by the defaults, while a
    // readable one keeps its exact wording: [4,2] is not rewritten as [2,4].
    EXPECT_EQ(PlayerCaches::GetString(key), row.storedAfter);

    EXPECT_TRUE(Shows(nodes.FavoritesSelection));
    EXPECT_TRUE(nodes.Common.Close && nodes.Common.Set && nodes.Common.Reset);
    // The template is shared with the sort popup, so the parts that belong to sorting must be
    // there but switched off. The ASSERT comes first because the next line dereferences the node.
    for (const auto& node : {nodes.Character, nodes.ElementStone, nodes.Equipment, nodes.Common.On, nodes.Common.Off,
                             nodes.Common.Decide}) {
        ASSERT_TRUE(node);
        EXPECT_FALSE(node->ActiveSelf()) << node->Name();
    }
}

// The numbers are the toggles' stored values. Rarities count from 1, so [4,2] turns on LE and SR
// and gives {false, true, false, true}; the others count from 0, so [4,3] turns on TypeMatch and
// Evolution, the last two of five.
INSTANTIATE_TEST_SUITE_P(
    Table, EnhancementFavoritesOpen,
    testing::Values(
        FavoritesOpenCase{"NothingStoredShowsAndStoresTheDefaults", Top::EnhancementCharacter, std::nullopt,
                          {true, false, false, false}, {true, false, false, false, false}, true,
                          R"({"ExclusionRarity":[1],"ExclusionOther":[0]})"},
        FavoritesOpenCase{"AStoredSettingInAnyOrder", Top::EnhancementEquipment,
                          R"({"ExclusionRarity":[4,2],"ExclusionOther":[4,3]})", {false, true, false, true},
                          {false, false, false, true, true}, true, R"({"ExclusionRarity":[4,2],"ExclusionOther":[4,3]})"},
        FavoritesOpenCase{"EverythingOffInTheStoneFlowWithoutTypeMatch", Top::EnhancementElementStone,
                          R"({"ExclusionRarity":[],"ExclusionOther":[]})", {false, false, false, false},
                          {false, false, false, false, false}, false, R"({"ExclusionRarity":[],"ExclusionOther":[]})"},
        FavoritesOpenCase{"AnUnreadableTextShowsTheDefaultsThatReplaceIt", Top::EnhancementEquipment, "{broken",
                          {true, false, false, false}, {true, false, false, false, false}, true,
                          R"({"ExclusionRarity":[1],"ExclusionOther":[0]})"}),
    testing_support::NameFromWhat());

TEST_F(EnhancementFavoritesTest, ClickingATogglePlaysTheChoiceCueAndFlipsItsValueAndTint) {
    EnhancementFavorites& popup = OpenFavorites(Top::EnhancementCharacter);
    const EnhancementFavoritesNodeGroup& nodes = popup.NodeGroup();
    // With nothing stored the popup starts from the defaults, R and LevelOne on. This click turns
    // UR on beside R, so the rarities are not exclusive.
    Click(nodes.RarityType.at(Rarity::UR));
    EXPECT_TRUE(sounds->Playing("se_cmn_choice"));
    // The opposite direction: LevelOne was on by default and goes off, which leaves all five
    // others off. An empty group is accepted.
    Click(nodes.Other.at(Other::LevelOne));
    EXPECT_EQ(FlagsOf(popup.SortFlag().RarityType), (std::vector{true, false, true, false}));
    EXPECT_EQ(FlagsOf(popup.SortFlag().Other), (std::vector{false, false, false, false, false}));
    EXPECT_EQ(TintsOf(nodes.RarityType), (Tints{FavoriteOn, FavoriteOff, FavoriteOn, FavoriteOff}));
    EXPECT_EQ(TintsOf(nodes.Other), Tints(5, FavoriteOff));
}

TEST_F(EnhancementFavoritesTest, SetStoresTheTogglesInKeyOrderAndCloses) {
    EnhancementFavorites& popup = OpenFavorites(Top::EnhancementEquipment);
    const EnhancementFavoritesNodeGroup& nodes = popup.NodeGroup();
    // Clicked highest first, so stored numbers in click order would read [1,4,2]. R is on by
    // default and stays on, and the expected list is [1,2,4].
    for (const Rarity rarity : {Rarity::LE, Rarity::SR}) Click(nodes.RarityType.at(rarity));
    // LevelOne is the one toggle here that goes off. The other three come on, which makes [2,3,4]
    // out of the default [0].
    for (const Other other : {Other::TypeMatch, Other::LevelOne, Other::SkillUp, Other::Evolution})
        Click(nodes.Other.at(other));
    // Taken before Set, since the popup itself must not be used once its object is gone. The
    // reference can still be asked afterwards and then reads as empty.
    engine::Ref<engine::Object> object = popup.GetObject();
    Click(nodes.Common.Set);
    EXPECT_TRUE(sounds->Playing("se_cmn_ok"));
    Gone();
    EXPECT_FALSE(object);
    constexpr const char* expected = R"({"ExclusionRarity":[1,2,4],"ExclusionOther":[2,3,4]})";
    EXPECT_EQ(PlayerCaches::GetString("EnhancementFavoritesEquipment"), expected);
    // Saved to the file at once.
    PlayerCaches::Reset();
    // Load after Reset, so the next check reads what was saved and not the values still held from
    // the click on Set.
    PlayerCaches::Load();
    EXPECT_EQ(PlayerCaches::GetString("EnhancementFavoritesEquipment"), expected);
    // Set writes the key of the flow the popup was opened for and leaves the other flows' settings
    // alone.
    EXPECT_FALSE(PlayerCaches::HasKey("EnhancementFavoritesCharacter"));
}

TEST_F(EnhancementFavoritesTest, ResetThenCloseStoresNothing) {
    // Chosen to differ from the defaults in both lists, so the checks can tell whether Reset went
    // back to the defaults or to this stored setting.
    constexpr const char* stored = R"({"ExclusionRarity":[3],"ExclusionOther":[1,3]})";
    PlayerCaches::SetString("EnhancementFavoritesCharacter", stored);
    EnhancementFavorites& popup = OpenFavorites(Top::EnhancementCharacter);
    const EnhancementFavoritesNodeGroup& nodes = popup.NodeGroup();
    Click(nodes.RarityType.at(Rarity::LE));
    // UR from the store and LE from the click are on at this point. Reset drops both and turns R
    // on, so it returns to the defaults and not to the state at opening.
    Click(nodes.Common.Reset);
    EXPECT_TRUE(sounds->Playing("se_cmn_choice"));
    EXPECT_EQ(FlagsOf(popup.SortFlag().RarityType), (std::vector{true, false, false, false}));
    EXPECT_EQ(FlagsOf(popup.SortFlag().Other), (std::vector{true, false, false, false, false}));
    EXPECT_EQ(TintsOf(nodes.RarityType), (Tints{FavoriteOn, FavoriteOff, FavoriteOff, FavoriteOff}));
    EXPECT_EQ(TintsOf(nodes.Other), (Tints{FavoriteOn, FavoriteOff, FavoriteOff, FavoriteOff, FavoriteOff}));
    // Checked before Close and again after it, so that a write by either of the two would be
    // noticed.
    EXPECT_EQ(PlayerCaches::GetString("EnhancementFavoritesCharacter"), stored);
    engine::Ref<engine::Object> object = popup.GetObject();
    Click(nodes.Common.Close);
    Gone();
    EXPECT_FALSE(object);
    EXPECT_EQ(PlayerCaches::GetString("EnhancementFavoritesCharacter"), stored);
}

TEST_F(EnhancementFavoritesTest, TheBackKeyClosesOnlyTheTopmostPopupAndStoresNothing) {
    EnhancementFavorites& below = OpenFavorites(Top::EnhancementCharacter);
    // Leaves an unsaved change in the lower popup. If the back key stored it, the text at the end
    // would hold [1,2] instead of [1].
    Click(below.NodeGroup().RarityType.at(Rarity::SR));
    // A sort popup opened over the favourites popup, so two popups now listen for the same key.
    SortingOrder& above = Open(SortingMenuNumber::PossessionCharacter);
    PressBack();
    // Asked right after the key press, while the upper popup is still on its way out: only that
    // one may have begun to disappear.
    EXPECT_FALSE(below.IsRunningDisappearEnumeartor());
    EXPECT_TRUE(above.IsRunningDisappearEnumeartor());
    Gone();
    engine::Ref<engine::Object> object = below.GetObject();
    // With the upper popup gone the lower one is topmost, and the same key now closes it.
    PressBack();
    Gone();
    EXPECT_FALSE(object);
    // The defaults written when the popup opened on an empty store, unchanged by the click on SR.
    EXPECT_EQ(PlayerCaches::GetString("EnhancementFavoritesCharacter"), R"({"ExclusionRarity":[1],"ExclusionOther":[0]})");
}

}  // namespace
