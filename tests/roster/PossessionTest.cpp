// The possession scene after a whole login against the development server: its entries, the category
// switch, the stat forms and their store, the filter tests, the sort buttons, the back key, and the
// item, character, element stone and equipment pages with the base panel.

#include "roster/possession/Possession.h"

#include "content/EquipmentCategory.h"
#include "content/Rarity.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "roster/possession/PossessionBaseUi.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/SaveMaterial.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "roster/party/PossesionThumSelected.h"
#include "ui/ElementStoneSortingOption.h"
#include "ui/EquipmentSortingOption.h"
#include "ui/SortedListScreens.h"
#include "ui/SortingMenuNumber.h"

#include "PossessionFixture.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using possession_testing::PossessionIdOf;
using possession_testing::PossessionShown;
using possession_testing::PossessionTextOf;
using SceneList::Scene;
using PossCategory = PossessionCategory;
using PossForm = Thum205x115ExtendForm;
using PossMenu = SortingMenuNumber;

// Adds readers for the grid, the selection frames, the forms and the tabs. They need a scene
// already reached, and the page readers dereference the page unchecked, so the category must be
// the one shown and the template argument its page type.
class PossessionTest : public possession_testing::PossessionFixture {
protected:
    /// The ids of the grid's thumbnails on the record page shown, in slot order.
    template <typename Page>
    std::vector<int32_t> GridIds(PossCategory category) const {
        std::vector<int32_t> ids;
        for (Thum205x115Extend* thum : PageOf<Page>(category)->GetThums()) ids.push_back(PossessionIdOf(*thum));
        return ids;
    }
    /// The ids whose selection frame shows.
    template <typename Page>
    std::vector<int32_t> Framed(PossCategory category) const {
        std::vector<int32_t> ids;
        for (Thum205x115Extend* thum : PageOf<Page>(category)->GetThums()) {
            const engine::Object& root = thum->GetObject();
            // The frame is a direct child of the thumbnail that carries PossesionThumSelected, and
            // only an active one counts. Comparing the result with a one-element list therefore
            // also proves that no earlier frame stayed behind.
            for (std::size_t i = 0; i < root.ChildCount(); ++i)
                if (root.Child(i).GetComponent<PossesionThumSelected>() && root.Child(i).ActiveSelf()) ids.push_back(PossessionIdOf(*thum));
        }
        return ids;
    }
    /// The form lines shown, one per thumbnail.
    std::vector<PossForm> FormsShown() const {
        std::vector<PossForm> forms;
        // The search starts at the category's page position instead of a page, so the same code
        // serves every page type. A thumbnail showing two form lines adds two entries, and a
        // leftover line is noticed by the caller's comparison.
        const engine::Object* position = scene->NodeGroup().CategoryPagePosition.at(scene->CurrentCategory()).Get();
        // Equipment shows its category beside the form's line (and then reports that as its form).
        for (Thum205x115Extend* thum : position->GetComponentsInChildren<Thum205x115Extend>(true))
            for (const auto& [form, node] : thum->NodeGroup().FormNodeDictionary)
                if (form != PossForm::Category && PossessionShown(node)) forms.push_back(form);
        return forms;
    }
    /// Only the category's view, selected tab and page; the other tabs tappable.
    void ExpectShows(PossCategory category) const {
        // The three maps are read together: the view and the selected tab show for the given
        // category alone, while the tappable tab shows for each of the others. Non-fatal checks
        // let one run report every mismatch, with the category's number as its message.
        for (const auto& [key, node] : scene->NodeGroup().CategoryView) EXPECT_EQ(PossessionShown(node), key == category) << int(key);
        for (const auto& [key, node] : scene->NodeGroup().OnButtonCategory) EXPECT_EQ(PossessionShown(node), key == category) << int(key);
        for (const auto& [key, button] : scene->NodeGroup().OffButtonCategory) EXPECT_EQ(PossessionShown(button), key != category) << int(key);
        // Counts the views under all positions, not just under the shown one. A page still going
        // through its disappearance would make this 2, so the scene has to be settled before the
        // call.
        int pages = 0;
        for (const auto& [key, position] : scene->NodeGroup().CategoryPagePosition)
            for (engine::Object* child : position->Children()) pages += child->GetComponent<ViewBase>() != nullptr;
        EXPECT_EQ(pages, 1) << "one page under the page positions";
    }
};

// Entries: the menu's item button, an in-app link, then the menu again.

TEST_F(PossessionTest, TheMenusItemButtonShowsItemsALinkShowsItsCategoryOnceAndTheNextEntryItemsAgain) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    const engine::Object* menuObject = manager->MainMenu();
    MainMenu* menu = menuObject ? menuObject->GetComponent<MainMenu>() : nullptr;
    ASSERT_TRUE(menu && menu->Footer());
    // This entry goes through the footer's own button, while the later ones call the scene manager
    // directly.
    ASSERT_NO_FATAL_FAILURE(Press(menu->Footer()->NodeGroup().ItemButton));
    ASSERT_TRUE(StepFrames([&] { return InScene(Scene::Possession); })) << Describe();
    ASSERT_TRUE(StepUntilSettled()) << Describe();
    ExpectShows(PossCategory::Item);
    ASSERT_NE(PageOf<PossessionItemPage>(PossCategory::Item), nullptr);
    EXPECT_EQ(PageOf<PossessionItemPage>(PossCategory::Item)->ItemTabType(), PossessionItemTabType::Item);
    EXPECT_TRUE(PossessionShown(scene->NodeGroup().ItemTabActive.at(PossessionItemTabType::Item)));
    EXPECT_FALSE(PossessionShown(scene->NodeGroup().ItemTabActive.at(PossessionItemTabType::Material)));
    // -1 means that nothing is chosen. The item page leaves it so, while the record pages choose
    // their first record when they are built.
    EXPECT_EQ(scene->SelectNumber(), -1);

    struct PossessionEntry {
        PossCategory link;
        PossCategory shown;
    };
    // An Item entry follows each of the two real links. If the Equipment link were kept, the
    // second round would show equipment again instead of items.
    for (const PossessionEntry entry : {PossessionEntry{PossCategory::Equipment, PossCategory::Equipment}, PossessionEntry{PossCategory::Item, PossCategory::Item},
                              PossessionEntry{PossCategory::Character, PossCategory::Character}, PossessionEntry{PossCategory::Item, PossCategory::Item}}) {
        SCOPED_TRACE(int(entry.link));
        manager->NextScene(Scene::MyPage);
        ASSERT_TRUE(StepFrames([&] { return InScene(Scene::MyPage); })) << Describe();
        // Written while home is shown, because the scene takes the link on entry. Item is also the
        // value left behind once a link has been taken.
        TemporaryPossessionData::DeeplinkCategory() = entry.link;
        ASSERT_NO_FATAL_FAILURE(ReachPossession());
        ExpectShows(entry.shown);
        EXPECT_EQ(TemporaryPossessionData::DeeplinkCategory(), PossCategory::Item) << "a link is taken once";
    }
}

TEST_F(PossessionTest, TheShownCategorySwitchedAgainRebuildsItsPageAndAChangeOfCategoryForgetsTheChoice) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachPossession());
    // 77 is only a marker to recognise later and need not belong to any record.
    scene->SetSelectNumber(77);
    // The reference turns false when its object is destroyed, which is how the test tells a
    // rebuilt page from one that was reused.
    const engine::Ref<ViewBase> items = scene->Page(PossCategory::Item);
    // Changing the item tab stays within the Item category. The page is rebuilt all the same, but
    // the choice survives.
    scene->SwitchItemListTab(PossessionItemTabType::Material);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_FALSE(items) << "the old page went through its disappear sequence";
    EXPECT_EQ(PageOf<PossessionItemPage>(PossCategory::Item)->ItemTabType(), PossessionItemTabType::Material);
    EXPECT_TRUE(PossessionShown(scene->NodeGroup().ItemTabActive.at(PossessionItemTabType::Material)));
    EXPECT_FALSE(PossessionShown(scene->NodeGroup().ItemTabInactive.at(PossessionItemTabType::Material)));
    EXPECT_TRUE(PossessionShown(scene->NodeGroup().ItemTabInactive.at(PossessionItemTabType::Item)));
    EXPECT_EQ(scene->SelectNumber(), 77) << "the same category keeps the choice";

    ASSERT_NO_FATAL_FAILURE(Switch(PossCategory::Character));
    // This refers to the list held by the page, so it may be used only until the category changes
    // below.
    const auto& characters = PageOf<PossessionCharacterPage>(PossCategory::Character)->Records();
    ASSERT_GE(characters.size(), 2u);
    EXPECT_EQ(scene->SelectNumber(), characters[0]->id) << "a built page chooses its first record";
    Thum205x115Extend* second = PageOf<PossessionCharacterPage>(PossCategory::Character)->GetThums().at(1);
    // Slot 1 holds the second record, so both the choice and the frame have to move from
    // characters[0] to characters[1].
    PageOf<PossessionCharacterPage>(PossCategory::Character)->OnClickThum(*second);
    EXPECT_EQ(scene->SelectNumber(), characters[1]->id);
    EXPECT_EQ(Framed<PossessionCharacterPage>(PossCategory::Character), std::vector<int32_t>{characters[1]->id});

    const engine::Ref<ViewBase> old = scene->Page(PossCategory::Character);
    // A tab tapped while the switch runs (here: as the old page goes) changes nothing.
    const engine::Ref<Possession> view = scene;
    bool switching = false;
    // The callback writes to a local through a reference, so it has to run before the test
    // returns; the wait below sees to that. The scene reference is captured by value.
    old->AddAfterDisappearAction([view, &switching](ViewBase&) {
        switching = view->IsSwitching();
        view->SwitchCategory(PossCategory::Item);
        view->SwitchItemListTab(PossessionItemTabType::Material);
    });
    ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().OffButtonCategory.at(PossCategory::Equipment)));
    ASSERT_TRUE(StepUntilSettled());
    // Shows that the callback ran, and ran during the switch. Without this check the ones below
    // would also pass if the two calls had never been made.
    EXPECT_TRUE(switching);
    EXPECT_EQ(scene->ItemListTab(), PossessionItemTabType::Material) << "the item tab as it was";
    EXPECT_FALSE(old);
    ExpectShows(PossCategory::Equipment);
    // The equipment page had made its own choice, so finding -1 again shows that the change of
    // category cleared it.
    ASSERT_NO_FATAL_FAILURE(Switch(PossCategory::Item));
    EXPECT_EQ(scene->SelectNumber(), -1) << "a change of category forgets the choice";
}

// The front of the cycle is the form expected on arrival and its back is the form expected in the
// store after the last press.
struct PossessionFormCase {
    const char* what;
    PossCategory category;
    std::vector<PossForm> cycle;  ///< the first visit's form, then one per press
};

// Seven character entries mean six presses, the last one coming round to Lv again. The sell page
// has two presses, from SalesValue to Lv to PassiveSkillName, and so ends on a form other than its
// first.
const PossessionFormCase PossessionFormCases[] = {
    {"CharactersCycleBackToLv", PossCategory::Character,
     {PossForm::Lv, PossForm::Hp, PossForm::Attack, PossForm::Defense, PossForm::AttackType, PossForm::AttackRange, PossForm::Lv}},
    {"TheSellPageStartsAtSalesValueThenLv", PossCategory::SellEquipment, {PossForm::SalesValue, PossForm::Lv, PossForm::PassiveSkillName}},
    {"EquipmentStartsAtLv", PossCategory::Equipment, {PossForm::Lv, PossForm::PassiveSkillName}},
};

// A parameterised test needs its own fixture class that also derives from the parameter interface.
// The classes like this one further down add nothing else.
class PossessionForms : public PossessionTest, public testing::WithParamInterface<PossessionFormCase> {};

TEST_P(PossessionForms, TheFormButtonCyclesTheCategorysFormsOnEveryThumbnailAndStoresTheForm) {
    const PossessionFormCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachPossession());
    ASSERT_NO_FATAL_FAILURE(Switch(row.category));
    EXPECT_EQ(scene->CurrentForm(), row.cycle.front());
    // Starts at 1 because entry 0 was checked on arrival, so press number n has to give entry n.
    for (std::size_t press = 1; press < row.cycle.size(); ++press) {
        ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().SwitchFormButton.at(row.category)));
        EXPECT_EQ(scene->CurrentForm(), row.cycle[press]) << press;
        for (const PossForm shown : FormsShown()) EXPECT_EQ(shown, row.cycle[press]) << press;
    }
    // The key is built from the category. Only its fixed start and end are checked here, and the
    // part between them is left open.
    const std::string key = Possession::KeyOf(row.category);
    EXPECT_TRUE(key.starts_with("thum205x115form(scene:possession_") && key.ends_with("_list)")) << key;
    // After a restart the store gives the form back to the next visit; the other categories keep theirs.
    PlayerCaches::Reset();
    // Loading after the reset means that the number compared below comes from what was stored, not
    // from what was still in memory.
    PlayerCaches::Load();
    EXPECT_EQ(PlayerCaches::GetInt(key, 0), static_cast<int32_t>(row.cycle.back()));
    // Going to the items and back makes the scene visit the category anew, so the form it shows
    // has to come from the reloaded store.
    ASSERT_NO_FATAL_FAILURE(Switch(PossCategory::Item));
    ASSERT_NO_FATAL_FAILURE(Switch(row.category));
    EXPECT_EQ(scene->CurrentForm(), row.cycle.back());
    for (const PossForm shown : FormsShown()) EXPECT_EQ(shown, row.cycle.back());
    // Picks a category this test has not visited: Equipment for the character row and Character
    // for the other two. A key found there would mean that a form had been stored for the wrong
    // category.
    const PossCategory other = row.category == PossCategory::Character ? PossCategory::Equipment : PossCategory::Character;
    EXPECT_FALSE(PlayerCaches::HasKey(Possession::KeyOf(other)));
}

// The generator names each case after its what field, so those strings must be unique within a
// table and hold only letters, digits and underscores. The same holds for the tables below.
INSTANTIATE_TEST_SUITE_P(Table, PossessionForms, testing::ValuesIn(PossessionFormCases),
                         [](const testing::TestParamInfo<PossessionFormCase>& info) { return info.param.what; });

TEST_F(PossessionTest, AFormNumberOutsideTheListIsKeptUntilTheNextPressMovesToTheFirst) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // SalesValue is a real form but not part of the character cycle. It is stored before the scene
    // is entered, so that the first visit to the characters finds it.
    PlayerCaches::SetInt(Possession::KeyOf(PossCategory::Character), static_cast<int32_t>(PossForm::SalesValue));
    ASSERT_NO_FATAL_FAILURE(ReachPossession());
    ASSERT_NO_FATAL_FAILURE(Switch(PossCategory::Character));
    EXPECT_EQ(scene->CurrentForm(), PossForm::SalesValue);
    // There is no place in the cycle to move on from, so the press goes to its first form, Lv.
    scene->SwitchForm();
    EXPECT_EQ(scene->CurrentForm(), PossForm::Lv);
}

// An unset list means that nothing was saved for that dimension. Despite the option's field names,
// the lists hold the values that are kept, so a shorter list filters more.
struct PossessionFilterCase {
    const char* what;
    std::optional<std::vector<Rarity>> rarities;
    std::optional<std::vector<EquipmentCategory>> categories;
    bool filtering;
};

// Has to name every category the filter knows. The second case relies on the full list counting as
// no filter, and the third drops the last entry, Other, to leave nine.
const std::vector<EquipmentCategory> PossessionAllCategories = {
    EquipmentCategory::Weapon, EquipmentCategory::Body,  EquipmentCategory::Head,   EquipmentCategory::Foot,
    EquipmentCategory::Arm,    EquipmentCategory::Finger, EquipmentCategory::Wrist, EquipmentCategory::Neck,
    EquipmentCategory::Ear,    EquipmentCategory::Other};

const PossessionFilterCase PossessionFilterCases[] = {
    {"NoOptionSaved", std::nullopt, std::nullopt, false},
    {"AllTenCategoriesKept", std::nullopt, PossessionAllCategories, false},
    {"CategoriesNarrowedToNine", std::nullopt, std::vector<EquipmentCategory>(PossessionAllCategories.begin(), PossessionAllCategories.end() - 1), true},
    {"RaritiesNarrowedToThree", std::vector<Rarity>{Rarity::R, Rarity::SR, Rarity::UR}, std::nullopt, true},
};

class PossessionFilters : public PossessionTest, public testing::WithParamInterface<PossessionFilterCase> {};

TEST_P(PossessionFilters, TheSellFilterTestCountsADimensionNarrowedWhenItsListLacksAValue) {
    const PossessionFilterCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // The first case writes nothing at all and so covers a menu without a saved option.
    if (row.rarities || row.categories) {
        EquipmentSortingOption option = EquipmentSortingOption::Defaults();
        option.ExclusionRarity = row.rarities;
        option.ExclusionEquipmentCategories = row.categories;
        // Saved for the sell menu alone. The equipment menu's answer below therefore has to stay
        // false in all four cases.
        SaveSortingOrder::Instance().WriteEquipmentSortingOption(option, PossMenu::PossessionSellEquipment);
    }
    // These are static and read the saved option, so they can be asked from home before the scene
    // exists.
    EXPECT_EQ(Possession::IsSellEquipmentFiltering(), row.filtering);
    EXPECT_FALSE(Possession::IsEquipmentFiltering()) << "each menu has its own option";
    ASSERT_NO_FATAL_FAILURE(ReachPossession());
    ASSERT_NO_FATAL_FAILURE(Switch(PossCategory::SellEquipment));
    const bool plain = PossessionShown(scene->NodeGroup().SortingButton.at(PossCategory::SellEquipment));
    const bool now = PossessionShown(scene->NodeGroup().SortingButtonNow.at(PossCategory::SellEquipment));
    EXPECT_NE(plain, now) << "never both";
    // The expected button comes from the store's own exclusion test and not from the row's
    // filtering value. The two are separate questions and are checked separately.
    EXPECT_EQ(now, SaveSortingOrder::Instance().isEquipmentExclusion(PossMenu::PossessionSellEquipment));
}

INSTANTIATE_TEST_SUITE_P(Table, PossessionFilters, testing::ValuesIn(PossessionFilterCases),
                         [](const testing::TestParamInfo<PossessionFilterCase>& info) { return info.param.what; });

TEST_F(PossessionTest, ASortSavedForAMenuRebuildsItsPageWithTheFirstRecordInTheBasePanelAndFramed) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachPossession());
    ASSERT_NO_FATAL_FAILURE(Switch(PossCategory::Equipment));
    EXPECT_TRUE(PossessionShown(scene->NodeGroup().SortingButton.at(PossCategory::Equipment)));
    EXPECT_FALSE(PossessionShown(scene->NodeGroup().SortingButtonNow.at(PossCategory::Equipment)));
    EXPECT_EQ(PossessionTextOf(scene->NodeGroup().EquipmentPossessionCountText.at(PossCategory::Equipment)), "22/100");

    // Highest level first, only rings and bodies kept, as the sort popup saves it; then its call.
    EquipmentSortingOption option = EquipmentSortingOption::Defaults();
    option.SortingOrder = EquipmentSortingOrder::LvDesc;
    option.ExclusionEquipmentCategories = std::vector<EquipmentCategory>{EquipmentCategory::Finger, EquipmentCategory::Body};
    SaveSortingOrder::Instance().WriteEquipmentSortingOption(option, PossMenu::PossessionEquipment);
    const engine::Ref<ViewBase> old = scene->Page(PossCategory::Equipment);
    // Asks for the category already shown, by the way the sort popup uses. The page has to be
    // rebuilt even so, as the old one was filled before the option was saved.
    GetSortedListScreens().SwitchPossessionCategory(*SceneCanvases::MainCanvas(), PossCategory::Equipment);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_FALSE(old) << "rebuilt";
    // Taken only after the wait, because the switch destroys the previous page. Taps replace the
    // base panel but not the page, so this reference stays good to the end of the test.
    PossessionEquipmentPage& page = *PageOf<PossessionEquipmentPage>(PossCategory::Equipment);
    std::vector<int32_t> listed;
    for (const auto& piece : page.Records()) listed.push_back(piece->id);
    // Piece 7 leads with level 80. The other seven share level 1, and among equals the higher id
    // comes first, from 22 down to 3.
    EXPECT_EQ(listed, (std::vector<int32_t>{7, 22, 20, 18, 16, 14, 11, 3})) << "level 80 ring, then the level 1 bodies";
    EXPECT_EQ(scene->SelectNumber(), 7);
    EXPECT_EQ(Framed<PossessionEquipmentPage>(PossCategory::Equipment), std::vector<int32_t>{7});
    ASSERT_NE(page.BaseUi(), nullptr);
    EXPECT_EQ(PossessionTextOf(page.BaseUi()->NodeGroup().EquipmentInfo.LevelText), "80");
    // One panel type serves characters, stones and equipment, so the test checks that the
    // equipment part alone of these two is active.
    EXPECT_TRUE(PossessionShown(page.BaseUi()->NodeGroup().BaseEquipment));
    EXPECT_FALSE(PossessionShown(page.BaseUi()->NodeGroup().BaseCharacter));
    EXPECT_FALSE(PossessionShown(scene->NodeGroup().SortingButton.at(PossCategory::Equipment)));
    EXPECT_TRUE(PossessionShown(scene->NodeGroup().SortingButtonNow.at(PossCategory::Equipment)));

    // A tap on another piece: a new base panel, the frame moves; the chosen one tapped again keeps it.
    Thum205x115Extend* body = page.GetThums().at(1);
    // Kept as an engine reference so that the test can see the panel go. The step after the tap
    // gives the destruction a frame to finish.
    const engine::Ref<PossessionBaseUi> firstPanel = page.BaseUi();
    page.OnClickThum(*body);
    runtime.Step();
    EXPECT_FALSE(firstPanel) << "the old panel went";
    EXPECT_EQ(scene->SelectNumber(), 22);
    EXPECT_EQ(Framed<PossessionEquipmentPage>(PossCategory::Equipment), std::vector<int32_t>{22});
    // The second tap hits the piece already chosen. It must neither clear the frame nor add
    // another, and the panel still shows level 1.
    page.OnClickThum(*body);
    EXPECT_EQ(Framed<PossessionEquipmentPage>(PossCategory::Equipment), std::vector<int32_t>{22});
    EXPECT_EQ(PossessionTextOf(page.BaseUi()->NodeGroup().EquipmentInfo.LevelText), "1");
}

// The first two flags set up the case and the last two say which text is expected. No case expects
// both texts.
struct PossessionEmptyCase {
    const char* what;
    bool ownNothing;
    bool filter;
    bool plainText;
    bool filteredText;
};

// The second case filters for Ear and relies on the starter pieces having none of that category.
// The third shows that neither text appears when there is something to list.
const PossessionEmptyCase PossessionEmptyCases[] = {
    {"NothingOwnedNoFilter", true, false, true, false},
    {"AFilterThatLeavesNothing", false, true, false, true},
    {"ListedPieces", false, false, false, false},
};

class PossessionEquipmentEmpty : public PossessionTest, public testing::WithParamInterface<PossessionEmptyCase> {};

TEST_P(PossessionEquipmentEmpty, TheEquipmentPageShowsTheEmptyTextOfItsCase) {
    const PossessionEmptyCase& row = GetParam();
    // Emptied before the login, so that the client receives no pieces at all.
    if (row.ownNothing) Pieces() = nlohmann::json::array();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    if (row.filter) {
        EquipmentSortingOption option = EquipmentSortingOption::Defaults();
        option.ExclusionEquipmentCategories = std::vector<EquipmentCategory>{EquipmentCategory::Ear};
        // Saved before the scene is entered, so the first equipment page built already applies it.
        SaveSortingOrder::Instance().WriteEquipmentSortingOption(option, PossMenu::PossessionEquipment);
    }
    ASSERT_NO_FATAL_FAILURE(ReachPossession());
    ASSERT_NO_FATAL_FAILURE(Switch(PossCategory::Equipment));
    const PossessionEquipmentPage& page = *PageOf<PossessionEquipmentPage>(PossCategory::Equipment);
    EXPECT_EQ(PossessionShown(page.NodeGroup().NoData), row.plainText);
    EXPECT_EQ(PossessionShown(page.NodeGroup().SortingNoData), row.filteredText);
    // The panel needs a first record to show, so it is expected only when both texts are off,
    // which is the third case.
    EXPECT_EQ(page.BaseUi() != nullptr, !row.plainText && !row.filteredText) << "an empty page shows no base panel";
}

INSTANTIATE_TEST_SUITE_P(Table, PossessionEquipmentEmpty, testing::ValuesIn(PossessionEmptyCases),
                         [](const testing::TestParamInfo<PossessionEmptyCase>& info) { return info.param.what; });

// The rows replace the starter's own lists, and listed gives the ids expected in the grid, in
// order. The two flags are the texts expected on the page.
struct PossessionItemRowsCase {
    const char* what;
    nlohmann::json items;
    nlohmann::json materials;
    PossessionItemTabType tab;
    std::vector<int32_t> listed;  ///< master ids
    bool itemText;
    bool materialText;
};

// The text depends on whether the mirror has rows, not on whether the grid has entries: items 2
// and 3 are left out of the grid, yet their rows keep the text away. In the third case the rows
// come as 11, 3, 5, 4; 3 is left out, 5 has a count of 0, and the rest is sorted to 4, 11.
// Material 2 has a count of 0 too, which leaves only 1.
const PossessionItemRowsCase PossessionItemRowsCases[] = {
    {"OnlyGemAndGlintLeaveAnEmptyGridWithoutText",
     nlohmann::json::array({{{"id", "1"}, {"item_id", "2"}, {"number", "300"}}, {{"id", "2"}, {"item_id", "3"}, {"number", "9"}}}),
     nlohmann::json::array(), PossessionItemTabType::Item, {}, false, false},
    {"NoItemRowsShowTheText", nlohmann::json::array(), nlohmann::json::array(), PossessionItemTabType::Item, {}, true, false},
    {"ItemsInMasterIdOrderWithoutEmptyStacks",
     nlohmann::json::array({{{"id", "1"}, {"item_id", "11"}, {"number", "2"}}, {{"id", "2"}, {"item_id", "3"}, {"number", "9"}},
                            {{"id", "3"}, {"item_id", "5"}, {"number", "0"}}, {{"id", "4"}, {"item_id", "4"}, {"number", "1"}}}),
     nlohmann::json::array(), PossessionItemTabType::Item, {4, 11}, false, false},
    {"AMaterialOfNoneIsNotListed", nlohmann::json::array(),
     nlohmann::json::array({{{"id", "1"}, {"material_id", "2"}, {"number", "0"}}, {{"id", "2"}, {"material_id", "1"}, {"number", "3"}}}),
     PossessionItemTabType::Material, {1}, false, false},
    {"NoMaterialRowsShowTheText", nlohmann::json::array(), nlohmann::json::array(), PossessionItemTabType::Material, {}, false, true},
};

class PossessionItemRows : public PossessionTest, public testing::WithParamInterface<PossessionItemRowsCase> {};

TEST_P(PossessionItemRows, TheItemPageListsHeldStacksAndFollowsTheMirrorsListsForItsText) {
    const PossessionItemRowsCase& row = GetParam();
    // Both lists are replaced before the login, so nothing from the starter data can reach the
    // grid.
    Starter()["UserData"]["UserItemList"] = row.items;
    Starter()["UserData"]["UserMaterialList"] = row.materials;
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachPossession());
    // The scene opens on the item tab, so only the material cases need a press. The inactive tab's
    // button is the one that can be tapped.
    if (row.tab == PossessionItemTabType::Material) {
        ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().ItemTabInactive.at(PossessionItemTabType::Material)));
        ASSERT_TRUE(StepUntilSettled());
    }
    runtime.Step(3);
    const PossessionItemPage& page = *PageOf<PossessionItemPage>(PossCategory::Item);
    EXPECT_EQ(page.ItemTabType(), row.tab);
    std::vector<int32_t> listed;
    // Both lists are gathered into one, so rows of the other tab left on the page would show up as
    // extra ids.
    for (const auto& item : page.Items()) listed.push_back(item->ItemId);
    for (const auto& material : page.Materials()) listed.push_back(material->MaterialId);
    EXPECT_EQ(listed, row.listed);
    EXPECT_EQ(page.ThumInstances().size(), row.listed.size());
    // Stacks are shown with their count, whichever tab they are on.
    for (Thum205x115Extend* thum : page.ThumInstances()) EXPECT_EQ(thum->Form(), PossForm::PossessionCount);
    EXPECT_EQ(PossessionShown(page.NodeGroup().ItemNoDataText), row.itemText);
    EXPECT_EQ(PossessionShown(page.NodeGroup().MaterialNoDataText), row.materialText);
}

INSTANTIATE_TEST_SUITE_P(Table, PossessionItemRows, testing::ValuesIn(PossessionItemRowsCases),
                         [](const testing::TestParamInfo<PossessionItemRowsCase>& info) { return info.param.what; });

TEST_F(PossessionTest, TheBasePanelShowsAStonesAwakeningsAndMainSkillAndADashForEquipmentWithoutSkillLevels) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachPossession());
    ASSERT_NO_FATAL_FAILURE(Switch(PossCategory::ElementStone));
    const auto& stones = PageOf<PossessionElementStonePage>(PossCategory::ElementStone)->Records();
    ASSERT_FALSE(stones.empty());
    // Only the master record of the first owned stone is used. The stones shown below are made up
    // from it with chosen grades.
    const auto master = stones.front()->MasterElementStone();
    ASSERT_NE(master, nullptr);
    // The master text marks line breaks with a four-character tag, while the label holds real
    // newlines. Each round replaces one tag, and since a newline cannot form a new one the loop
    // ends.
    const auto withBreaks = [](std::string text) {
        for (std::size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>")) text.replace(at, 4, "\n");
        return text;
    };
    struct PossessionStoneCase {
        int32_t grade;
        std::size_t icons;
        bool changedSkill;
    };
    // One icon is lit for each grade above the first: grade 4 lights 3, grade 3 lights 2 and grade
    // 1 none. Of these three, only grade 4 shows the changed main skill.
    for (const PossessionStoneCase stoneCase : {PossessionStoneCase{4, 3, true}, PossessionStoneCase{3, 2, false}, PossessionStoneCase{1, 0, false}}) {
        SCOPED_TRACE(stoneCase.grade);
        // The last argument is the level, which the panel has to show as 2. The stone is never
        // added to the mirror, and its id, 904 for grade 4, is set by hand.
        auto stone = std::make_shared<SaveElementStone>(master->id(), stoneCase.grade, 2);
        stone->id = 900 + stoneCase.grade;
        PossessionBaseUi* panel = PossessionBaseUi::Create(stone);
        ASSERT_NE(panel, nullptr);
        const auto& info = panel->NodeGroup().ElementStoneInfo;
        std::size_t lit = 0;
        for (const auto& [step, node] : info.AwakeningIcons) lit += PossessionShown(node);
        EXPECT_EQ(lit, stoneCase.icons);
        EXPECT_EQ(PossessionTextOf(info.SkillName1), withBreaks(stoneCase.changedSkill ? master->ChangeMainSkillPassive().description()
                                                                              : master->MainSkillPassive().description()));
        EXPECT_EQ(PossessionTextOf(info.LevelText), "2");
        EXPECT_TRUE(PossessionShown(panel->NodeGroup().BaseElementStone));
        EXPECT_FALSE(PossessionShown(panel->NodeGroup().BaseEquipment));
        // The panel was created directly and no page owns it, so the test removes it before the
        // next case.
        runtime.runtime.Destroy(panel->GetObject());
    }

    struct PossessionPieceCase {
        int32_t id;
        const char* skillLevel;
    };
    // 30009 has no passive levels; 30002 rises to 5.
    for (const PossessionPieceCase pieceCase : {PossessionPieceCase{9, "-"}, PossessionPieceCase{2, "2"}}) {
        SCOPED_TRACE(pieceCase.id);
        std::shared_ptr<SaveEquipment> piece;
        // Looks the piece up in the client's mirror. If no owned piece has the id, the pointer
        // stays null and the assertion below stops the test.
        for (const auto& owned : SaveData::EquipmentList())
            if (owned->id == pieceCase.id) piece = owned;
        ASSERT_NE(piece, nullptr);
        PossessionBaseUi* panel = PossessionBaseUi::Create(piece);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(PossessionTextOf(panel->NodeGroup().EquipmentInfo.SkillLevelText), pieceCase.skillLevel);
        EXPECT_EQ(PossessionTextOf(panel->NodeGroup().EquipmentInfo.NameText), piece->GetNameWithPrefix());
        runtime.runtime.Destroy(panel->GetObject());
    }
}

// The first two flags say what is open when the key is pressed, and leaves says whether the scene
// is expected to change to home.
struct PossessionBackKeyCase {
    const char* what;
    bool menuOpen;
    bool popupOpen;
    bool leaves;
};

// The menu and the popup are each tried alone, so each has to hold the scene back without help
// from the other.
const PossessionBackKeyCase PossessionBackKeyCases[] = {
    {"NothingOpenGoesHome", false, false, true},
    {"TheMainMenuOpenStays", true, false, false},
    {"APopupOpenStays", false, true, false},
};

class PossessionBackKey : public PossessionTest, public testing::WithParamInterface<PossessionBackKeyCase> {};

TEST_P(PossessionBackKey, TheBackKeyGoesHomeOnlyWithNeitherTheMenuNorAPopupOpen) {
    const PossessionBackKeyCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachPossession());
    MainMenu* menu = manager->MainMenu() ? manager->MainMenu()->GetComponent<MainMenu>() : nullptr;
    ASSERT_NE(menu, nullptr);
    // The menu is brought to the state of the case from either side. If it is already open in a
    // case that wants it closed, it is closed first and the test waits until that is done.
    if (row.menuOpen) {
        menu->OpenImmediately();
        runtime.Step();
        ASSERT_TRUE(menu->IsOpen());
    } else if (menu->IsOpen()) {
        menu->Close();
        ASSERT_TRUE(StepFrames([&] { return !menu->IsOpen(); }));
    }
    if (row.popupOpen) {
        // The popup gets a handler that makes it disappear. Two frames pass so that it is up
        // before the key arrives.
        ASSERT_NE(CommonPopup::Open(CommonPopupSmallNode::EquipmentSell, [](CommonPopup& popup) { popup.Disappear(); }), nullptr);
        runtime.Step(2);
    }
    // Without a listener the key would go unheard, and the two staying cases would pass for the
    // wrong reason.
    ASSERT_TRUE(scene->GetInputListener());
    PressBackKey();
    runtime.Step(5);
    // After five frames a departure may still be running or may already have ended, so either sign
    // counts. In the staying cases neither may be seen.
    EXPECT_EQ(manager->Switching() || manager->ActiveScene() == Scene::MyPage, row.leaves) << Describe();
    if (row.leaves) {
        EXPECT_TRUE(StepFrames([&] { return InScene(Scene::MyPage); })) << Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PossessionBackKey, testing::ValuesIn(PossessionBackKeyCases),
                         [](const testing::TestParamInfo<PossessionBackKeyCase>& info) { return info.param.what; });

}  // namespace
