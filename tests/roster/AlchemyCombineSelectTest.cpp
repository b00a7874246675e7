// The alchemy selection scene and its grid over the packed sample templates: what the grid lists, the
// rarity the first piece fixes, the mode's limit, the cost against the glint held, locks, the sort
// popup's rebuild through the registered list screens, the held auxiliary materials and the stat form.

#include "roster/alchemy/AlchemyCombineSelect.h"

#include "DetailPopupFixture.h"
#include "content/EquipmentCategory.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/Rarity.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirm.h"
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"
#include "roster/alchemy/AlchemyCombineSelectInputListener.h"
#include "roster/alchemy/AlchemyCombineSelectPage.h"
#include "roster/detail/LockRefreshPages.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryEnhancementData.h"
#include "support/GridScroll.h"
#include "ui/EquipmentSortingOption.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SortingMenuNumber.h"
#include "ui/SortedListScreens.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using roster_testing::Active;
using roster_testing::TextOf;

/// Test rows: plain pieces of R and SR, a piece only for enhancement.
constexpr int32_t AlchemyBladeR = 39101;
// The SR row differs from the R row in id and rarity alone, so when one of the two is dimmed or
// refused the cause is its rarity and not its stats.
constexpr int32_t AlchemyBladeSR = 39102;
constexpr int32_t AlchemyEnhanceOnly = 39103;
/// The sample's cost constant of R.
constexpr int32_t AlchemyCostR = 500;

// An empty reference counts as not shown, so a button that was never bound fails a check for shown
// and passes one for hidden.
bool AlchemyButtonShown(const engine::Ref<engine::Button>& button) { return button && button->GetObject().ActiveSelf(); }

// Writes the row into the master list under its id and replaces a row already there. The three
// test rows share every other value, so rarity and the enhancement flag are the only things that
// can make the scene treat them differently.
void AddAlchemyRow(int32_t id, Rarity rarity, int32_t enhanceOnly) {
    MasterData::equipmentList()[id] = std::make_shared<const MasterEquipment>(
        id, 1, "試しの杖" + std::to_string(id), EquipmentCategory{1}, rarity, AttackType{1}, 0, 0, 30, 150, 0, 0, 40, 5,
        3001, 0.1f, 100, 50, 100, 10, enhanceOnly, "", 0);
}

// Fixture that opens the scene over hand-made save data. A test first fills SaveData through
// HoldItem and Own, then calls Open, and only then uses Page, Nodes, Thum or Tap, because these
// reach through the scene reference that Open sets.
class AlchemyCombineSelectTest : public roster_testing::DetailPopupTest {
protected:
    void SetUp() override {
        DetailPopupTest::SetUp();
        // A skip or a fatal failure in the base set-up returns from that function only, so it is
        // checked here before anything is built on a base that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // The selection and the stored form are static and outlive a test. Without both resets a
        // piece chosen or a form stored by an earlier test would show up in the next one.
        TemporaryEnhancementData::Reset();
        PlayerCaches::Reset();
        AddAlchemyRow(AlchemyBladeR, Rarity::R, 0);
        AddAlchemyRow(AlchemyBladeSR, Rarity::SR, 0);
        AddAlchemyRow(AlchemyEnhanceOnly, Rarity::R, 1);
    }
    void TearDown() override {
        TemporaryEnhancementData::Reset();
        PlayerCaches::Reset();
        DetailPopupTest::TearDown();
    }

    // Appends a record without looking for one of the same item, so call it once per item. Item 3
    // is the glint that the cost is compared with; items 15 to 18 are the auxiliary materials of
    // R, SR, UR and LE.
    static void HoldItem(int32_t itemId, int32_t number) {
        auto item = std::make_shared<SaveItem>();
        item->ItemId = itemId;
        item->Number = number;
        SaveData::ItemList().push_back(item);
    }
    // Makes count pieces of one master with consecutive ids: Own(201, 3, ...) gives 201, 202 and
    // 203. The ranges used within one test must not overlap, since Piece and Thum find a piece by
    // its id alone.
    static std::vector<int32_t> Own(int32_t first, int32_t count, int32_t equipmentId) {
        std::vector<int32_t> ids;
        for (int32_t id = first; id < first + count; ++id) {
            roster_testing::OwnPiece(id, equipmentId, 1);
            ids.push_back(id);
        }
        return ids;
    }
    // Hands out the record that SaveData itself holds, so writing to combine_cnt or locked through
    // it changes what the scene reads. It is null for an id not owned, so Own has to come first.
    static std::shared_ptr<SaveEquipment> Piece(int32_t id) {
        for (const auto& piece : SaveData::EquipmentList())
            if (piece->id == id) return piece;
        return nullptr;
    }

    /// The scene made under the main canvas, stepped until its grid page has appeared and filled.
    void Open() {
        AlchemyCombineSelect* made = ViewBase::CreateView<AlchemyCombineSelect>(
            AlchemyCombineSelectPage::BundlePath, "AlchemyCombine.prefab", &MainCanvas());
        // A fatal assertion leaves only this function, which is why each caller wraps Open in
        // ASSERT_NO_FATAL_FAILURE; otherwise the test would go on to use an empty scene.
        ASSERT_NE(made, nullptr) << Logged();
        made->GetObject().SetName(AlchemyCombineSelect::SceneName);
        scene = made;
        ASSERT_TRUE(StepUntilPage()) << Logged();
    }
    // Returns false after the given number of frames instead of failing, so the caller asserts on
    // the result. Besides Open it serves the rebuild after the sort popup, where a new page takes
    // the old one's place.
    bool StepUntilPage(int frames = 90) {
        for (int frame = 0; frame < frames; ++frame) {
            test.Step();
            // Read again in each frame, because the page may not exist yet, or may be replaced
            // while the loop is stepping.
            AlchemyCombineSelectPage* page = scene ? scene->Page() : nullptr;
            // HasStartedAppear is needed beside the check that no appear is running: a page that
            // has not begun to appear is not running one either and would pass for finished.
            if (page && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor() &&
                !scene->IsRunningAnyEnumerators() && scene->GetInputListener()) {
                test.Step(2);
                return true;
            }
        }
        return false;
    }
    // Only valid once StepUntilPage has succeeded. Do not keep the reference over a rebuild, which
    // destroys the page it points to.
    AlchemyCombineSelectPage& Page() const { return *scene->Page(); }
    const AlchemyCombineSelect_NodeGroup& Nodes() const { return scene->NodeGroup(); }
    // A reference to the live session list, not a copy. Its order is the order of the taps, and
    // the numbers on the thumbnails follow it.
    static std::vector<int32_t>& Picks() { return TemporaryEnhancementData::SelectedMaterialIdList(); }

    // Reads the page's own list, so pieces scrolled out of view are included and the order is that
    // of the grid. Thum, by contrast, finds only pieces that have a thumbnail at the moment.
    std::vector<int32_t> ListedIds() const {
        std::vector<int32_t> ids;
        for (const auto& piece : Page().Equipments()) ids.push_back(piece->id);
        return ids;
    }
    // Thumbnails can be without a piece, hence the null check before the id is compared. The
    // result is null when the piece has no thumbnail in view, and scrolling can change which
    // thumbnail shows it.
    Thum205x115Extend* Thum(int32_t id) const {
        for (Thum205x115Extend* thum : Page().GetThums())
            if (const auto piece = thum->ReferencedSaveEquipmentData(); piece && piece->id == id) return thum;
        return nullptr;
    }
    /// Taps the piece's thumbnail, its row first scrolled into view when the piece has none there.
    void Tap(int32_t id) {
        if (!Thum(id)) {
            ASSERT_NO_FATAL_FAILURE(ScrollIntoView(id));
        }
        // Looked up afresh after the scroll, since the piece had no thumbnail before it.
        Thum205x115Extend* thum = Thum(id);
        ASSERT_NE(thum, nullptr) << id << " has no thumbnail in view";
        // Goes straight to the page's click handler, so a tap on a dimmed piece still arrives
        // there and the tests can see the page refuse it.
        Page().OnClickListItem(*thum);
    }
    // Turns the id into its zero-based place in the page's list and lets ShowGridRow bring that
    // place into view, stepping frames through the callback so that the grid can fill the row.
    void ScrollIntoView(int32_t id) {
        const std::vector<int32_t> listed = ListedIds();
        const auto at = std::find(listed.begin(), listed.end(), id);
        ASSERT_NE(at, listed.end()) << id << " is not listed";
        engine::Object* content = Page().ScrollContent();
        auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr;
        // One check covers both failures: no scroll content, and content without a RectTransform.
        ASSERT_NE(rect, nullptr);
        ASSERT_TRUE(testing_support::ShowGridRow(*rect, static_cast<int32_t>(at - listed.begin()), [&] { test.Step(); }))
            << "the row of " << id << " comes into view filled";
    }
    // A piece without a thumbnail in view reads as not dimmed, so ask this only about pieces that
    // are in view.
    bool Dimmed(int32_t id) const {
        Thum205x115Extend* thum = Thum(id);
        return thum && thum->GetAlphaEnable();
    }
    // The selection number counts from 1, and 0 stands for no number shown. The icon is checked
    // before the text, because the text is only meaningful while its icon is active.
    static int32_t NumberOf(const Thum205x115Extend& thum) {
        const Thum205x115* inner = thum.InnerThum();
        if (!inner || !Active(inner->NodeGroup().SelectNumberIcon)) return 0;
        return std::stoi(TextOf(inner->NodeGroup().SelectNumberText));
    }
    /// Whether the thumbnail shows the form's stat line.
    static bool FormShown(const Thum205x115Extend& thum, Thum205x115ExtendForm form) {
        const auto& forms = thum.NodeGroup().FormNodeDictionary;
        // A form with no node in the dictionary counts as not shown.
        const auto found = forms.find(form);
        return found != forms.end() && Active(found->second);
    }
    bool ConfirmOn() const { return Nodes().ConfirmButton && Nodes().ConfirmButton->Interactable(); }
    bool ShortageShown() const { return Active(Nodes().GlintShortage); }
    // Each mode shows only the button that leads to the other one, so the assertion also catches a
    // call that asks for the mode already active. The frame afterwards lets the scene react to the
    // click.
    void SwitchTo(bool auxiliary) {
        const auto& button = auxiliary ? Nodes().CombineAuxiliaryButton : Nodes().CombineNormalButton;
        ASSERT_TRUE(AlchemyButtonShown(button)) << "the button to the other mode is shown";
        Click(button);
        test.Step();
    }

    // The reference tests false once the object is gone, which StepUntilPage relies on when it
    // checks the scene before asking for its page.
    engine::Ref<AlchemyCombineSelect> scene;
};

// One reason for an empty grid per row. An equipmentId of 0 means that no piece is made at all;
// otherwise combineCount is written to each piece made.
struct AlchemyNothingCase {
    const char* what;
    int32_t equipmentId;
    int32_t combineCount;
};

class AlchemyCombineSelectNothing : public AlchemyCombineSelectTest,
                                    public testing::WithParamInterface<AlchemyNothingCase> {};

TEST_P(AlchemyCombineSelectNothing, ListsNothingShowsTheNoticeAndKeepsConfirmOff) {
    const AlchemyNothingCase& row = GetParam();
    // Plenty of glint, so that the confirm button can be off only for want of pieces.
    HoldItem(3, 100000);
    // Twelve pieces would be enough for the normal mode's ten, so an empty list comes from the
    // filter and not from owning too few.
    if (row.equipmentId != 0)
        for (int32_t id : Own(201, 12, row.equipmentId)) Piece(id)->combine_cnt = row.combineCount;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_TRUE(Active(Nodes().NoData));
    EXPECT_FALSE(ConfirmOn());
    EXPECT_FALSE(Nodes().ClearButton->Interactable());
    EXPECT_EQ(TextOf(Nodes().SelectCountText), "0");
    // With nothing chosen the cost reads 0, not the cost of some rarity, as there is no first
    // piece to take a rarity from.
    for (const auto& label : Nodes().CostGlintTexts) EXPECT_EQ(TextOf(label), "0");
}

// The two combined rows use a count of 1 and of 2, so a filter that compared with 1 alone would
// fail the second. The last row leaves the count at 0, so only its master's flag keeps it out.
// GoogleTest builds the test names from the what texts, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, AlchemyCombineSelectNothing,
                         testing::Values(AlchemyNothingCase{"NoEquipment", 0, 0},
                                         AlchemyNothingCase{"OnlyCombinedPieces", AlchemyBladeR, 1},
                                         AlchemyNothingCase{"OnlyTwiceCombinedPieces", AlchemyBladeSR, 2},
                                         AlchemyNothingCase{"OnlyEnhancementOnlyPieces", AlchemyEnhanceOnly, 0}),
                         [](const testing::TestParamInfo<AlchemyNothingCase>& info) { return info.param.what; });

TEST_F(AlchemyCombineSelectTest, ListsNeitherCombinedNorEnhancementOnlyPiecesAndHidesTheNotice) {
    const std::vector<int32_t> plain = Own(201, 3, AlchemyBladeR);
    Own(211, 1, AlchemyBladeR);
    // Piece 211 has the same master as 201 to 203, so its combine count is the only thing that can
    // keep it off the list.
    Piece(211)->combine_cnt = 1;
    Own(221, 2, AlchemyEnhanceOnly);
    const std::vector<int32_t> higher = Own(231, 2, AlchemyBladeSR);
    ASSERT_NO_FATAL_FAILURE(Open());
    std::vector<int32_t> listed = ListedIds();
    // Sorted because this test is about which pieces are listed; the grid's order depends on the
    // sorting option.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int32_t>{201, 202, 203, 231, 232}));
    EXPECT_FALSE(Active(Nodes().NoData));
}

TEST_F(AlchemyCombineSelectTest, TheFirstPiecesRarityDimsAndRefusesTheOthersUntilTheSelectionIsEmpty) {
    HoldItem(3, 100000);
    Own(201, 3, AlchemyBladeR);
    Own(211, 3, AlchemyBladeSR);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tap(201));
    EXPECT_EQ(Picks(), (std::vector<int32_t>{201}));
    // 201 is R, so the SR piece 211 goes dim while 202, an R piece not yet chosen, stays bright.
    EXPECT_TRUE(Dimmed(211));
    EXPECT_TRUE(Dimmed(201)) << "a chosen piece is dimmed too";
    EXPECT_FALSE(Dimmed(202));
    ASSERT_NO_FATAL_FAILURE(Tap(211));
    EXPECT_EQ(Picks(), (std::vector<int32_t>{201})) << "another rarity is refused";
    ASSERT_NO_FATAL_FAILURE(Tap(202));
    EXPECT_EQ(NumberOf(*Thum(202)), 2);
    // Dropping both frees the other rarity again.
    ASSERT_NO_FATAL_FAILURE(Tap(201));
    // After 201 is dropped, 202 still holds the rarity at R. Only this second tap empties the list
    // and frees the SR pieces.
    ASSERT_NO_FATAL_FAILURE(Tap(202));
    EXPECT_TRUE(Picks().empty());
    EXPECT_FALSE(Dimmed(211));
    // The same rule the other way round: now SR is fixed by the first piece and the R pieces are
    // the dimmed ones.
    ASSERT_NO_FATAL_FAILURE(Tap(211));
    EXPECT_EQ(Picks(), (std::vector<int32_t>{211}));
    EXPECT_TRUE(Dimmed(201));
}

// Confirm and shortage are separate expectations, because confirm can be off without a shortage:
// nine pieces with 100000 glint give false for both.
struct AlchemyLimitCase {
    const char* what;
    bool auxiliary;
    int32_t chosen;
    int32_t glint;
    bool confirm;
    bool shortage;
};

class AlchemyCombineSelectLimit : public AlchemyCombineSelectTest,
                                  public testing::WithParamInterface<AlchemyLimitCase> {};

TEST_P(AlchemyCombineSelectLimit, TheConfirmationOpensWithTheModesCountAndEnoughGlint) {
    const AlchemyLimitCase& row = GetParam();
    HoldItem(3, row.glint);
    // Twelve pieces leave some over at the limit of ten, so there is one to tap beyond it.
    const std::vector<int32_t> pieces = Own(201, 12, AlchemyBladeR);
    ASSERT_NO_FATAL_FAILURE(Open());
    if (row.auxiliary) {
        ASSERT_NO_FATAL_FAILURE(SwitchTo(true));
    }
    // Chosen in list order, the later rows scrolled into view as a player would.
    const std::vector<int32_t> listed = ListedIds();
    for (int32_t at = 0; at < row.chosen; ++at) ASSERT_NO_FATAL_FAILURE(Tap(listed[static_cast<std::size_t>(at)]));
    test.Step();
    EXPECT_EQ(static_cast<int32_t>(Picks().size()), row.chosen);
    EXPECT_EQ(ConfirmOn(), row.confirm);
    EXPECT_EQ(ShortageShown(), row.shortage);
    EXPECT_EQ(TextOf(Nodes().SelectCountText), std::to_string(row.chosen));
    // The cost is that of the rarity, not a price per piece: nine or ten R pieces show 500, as
    // does the single piece of the auxiliary mode, and an empty selection shows 0.
    for (const auto& label : Nodes().CostGlintTexts) EXPECT_EQ(TextOf(label), std::to_string(row.chosen ? AlchemyCostR : 0));
    for (const auto& label : Nodes().PossesGlintTexts) EXPECT_EQ(TextOf(label), std::to_string(row.glint));
    // The normal mode takes ten pieces and the auxiliary mode one. Rows that stop short of the
    // limit skip the check of the full selection.
    const int32_t limit = row.auxiliary ? 1 : 10;
    if (row.chosen == limit) {
        // Full: every other thumbnail is dimmed and a further tap adds nothing.
        for (Thum205x115Extend* thum : Page().GetThums()) EXPECT_TRUE(thum->GetAlphaEnable());
        // Places 0 to limit - 1 were chosen above, so this is the first piece not chosen. Tapping
        // a chosen one would drop it instead of testing the limit.
        ASSERT_NO_FATAL_FAILURE(Tap(listed[static_cast<std::size_t>(limit)]));
        EXPECT_EQ(static_cast<int32_t>(Picks().size()), limit);
    }
}

// The glint rows sit on the boundary: 500 held against a cost of 500 confirms, 499 is short. With
// nothing chosen and no glint the cost is 0, so no shortage shows.
INSTANTIATE_TEST_SUITE_P(
    Table, AlchemyCombineSelectLimit,
    testing::Values(AlchemyLimitCase{"NineOfTen", false, 9, 100000, false, false},
                    AlchemyLimitCase{"TenWithEnoughGlint", false, 10, 100000, true, false},
                    AlchemyLimitCase{"TenWithGlintEqualToTheCost", false, 10, AlchemyCostR, true, false},
                    AlchemyLimitCase{"TenOneGlintShort", false, 10, AlchemyCostR - 1, false, true},
                    AlchemyLimitCase{"NothingChosenWithNoGlint", false, 0, 0, false, false},
                    AlchemyLimitCase{"OneInTheAuxiliaryMode", true, 1, 100000, true, false},
                    AlchemyLimitCase{"OneInTheAuxiliaryModeShort", true, 1, 10, false, true}),
    [](const testing::TestParamInfo<AlchemyLimitCase>& info) { return info.param.what; });

// The last two numbers are how many popups of each kind are open after the click, so a row also
// shows that the other kind stayed closed.
struct AlchemyConfirmCase {
    const char* what;
    bool auxiliary;
    int32_t chosen;
    std::size_t combines;
    std::size_t transforms;
};

class AlchemyCombineSelectConfirm : public AlchemyCombineSelectTest,
                                    public testing::WithParamInterface<AlchemyConfirmCase> {};

TEST_P(AlchemyCombineSelectConfirm, TheConfirmButtonOpensTheConfirmationOfTheCount) {
    const AlchemyConfirmCase& row = GetParam();
    HoldItem(3, 100000);
    Own(201, 12, AlchemyBladeR);
    ASSERT_NO_FATAL_FAILURE(Open());
    if (row.auxiliary) {
        ASSERT_NO_FATAL_FAILURE(SwitchTo(true));
    }
    // Read after the mode switch, so the places used for the taps belong to the list as the
    // current mode shows it.
    const std::vector<int32_t> listed = ListedIds();
    for (int32_t at = 0; at < row.chosen; ++at) ASSERT_NO_FATAL_FAILURE(Tap(listed[static_cast<std::size_t>(at)]));
    test.Step();
    // Raised whether the button is interactable or not: the count alone decides.
    Click(Nodes().ConfirmButton);
    test.Step(2);
    EXPECT_EQ(PopupsOf<AlchemyCombineSameEquipmentsConfirm>().size(), row.combines) << Logged();
    EXPECT_EQ(PopupsOf<AlchemyCombineEquipmentAndItemConfirm>().size(), row.transforms) << Logged();
}

INSTANTIATE_TEST_SUITE_P(Table, AlchemyCombineSelectConfirm,
                         testing::Values(AlchemyConfirmCase{"TenCombine", false, 10, 1, 0},
                                         AlchemyConfirmCase{"OneTransforms", true, 1, 0, 1},
                                         AlchemyConfirmCase{"NineOpenNothing", false, 9, 0, 0},
                                         AlchemyConfirmCase{"NoneOpensNothing", false, 0, 0, 0}),
                         [](const testing::TestParamInfo<AlchemyConfirmCase>& info) { return info.param.what; });

TEST_F(AlchemyCombineSelectTest, TheModeSwitchShowsTheOtherModesNodesAndEmptiesTheSelection) {
    HoldItem(3, 100000);
    Own(201, 3, AlchemyBladeR);
    ASSERT_NO_FATAL_FAILURE(Open());
    // The reset in SetUp leaves the session in the normal mode, so the scene opens there with the
    // button to that mode hidden.
    EXPECT_FALSE(TemporaryEnhancementData::SelectedCombineItem());
    EXPECT_FALSE(AlchemyButtonShown(Nodes().CombineNormalButton));
    ASSERT_NO_FATAL_FAILURE(Tap(201));
    ASSERT_NO_FATAL_FAILURE(SwitchTo(true));
    EXPECT_TRUE(TemporaryEnhancementData::SelectedCombineItem());
    EXPECT_TRUE(Picks().empty());
    // The mark must go with the selection: 201 carried the number 1 before the switch.
    EXPECT_EQ(NumberOf(*Thum(201)), 0);
    EXPECT_TRUE(Active(Nodes().DescriptionAuxiliary));
    EXPECT_TRUE(Active(Nodes().FooterAuxiliary));
    EXPECT_FALSE(Active(Nodes().DescriptionNormal));
    EXPECT_FALSE(Active(Nodes().FooterNormal));
    EXPECT_FALSE(AlchemyButtonShown(Nodes().CombineAuxiliaryButton));
    ASSERT_NO_FATAL_FAILURE(SwitchTo(false));
    EXPECT_FALSE(TemporaryEnhancementData::SelectedCombineItem());
    EXPECT_TRUE(Active(Nodes().FooterNormal));
    EXPECT_FALSE(AlchemyButtonShown(Nodes().CombineNormalButton));
}

TEST_F(AlchemyCombineSelectTest, AnEquippedPieceIsChosenALockedOneNotAndALockDropsAChosenOne) {
    HoldItem(3, 100000);
    Own(201, 3, AlchemyBladeR);
    // Locked before the scene opens, so the dimming comes from the first fill of the grid and not
    // from a refresh.
    Piece(202)->locked = 1;
    auto team = std::make_shared<SaveParty>();
    team->id = 1;
    team->party_number = 1;
    team->user_equipment_id_1 = 201;
    SaveData::PartyList().push_back(team);
    // Confirms the premise: if the team row did not make 201 equipped, choosing it below would
    // show nothing about equipped pieces.
    ASSERT_TRUE(Piece(201)->IsEquiped());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(Dimmed(202));
    ASSERT_NO_FATAL_FAILURE(Tap(202));
    EXPECT_TRUE(Picks().empty()) << "a locked piece is refused";
    ASSERT_NO_FATAL_FAILURE(Tap(201));
    ASSERT_NO_FATAL_FAILURE(Tap(203));
    EXPECT_EQ(Picks(), (std::vector<int32_t>{201, 203}));
    // The detail popup locks 201 and tells the open pages.
    Piece(201)->locked = 1;
    // The flag alone is a plain write to the record; this call makes the registered page look at
    // it. 201 leaves the selection and 203, the second chosen, moves up to number 1.
    test.runtime.Service<LockRefreshPages>().LockRefresh();
    EXPECT_EQ(Picks(), (std::vector<int32_t>{203}));
    EXPECT_EQ(NumberOf(*Thum(203)), 1);
    EXPECT_TRUE(Dimmed(201));
}

TEST_F(AlchemyCombineSelectTest, TheSortPopupsRebuildEmptiesTheSelectionAndShowsTheFilterLook) {
    HoldItem(3, 100000);
    Own(201, 3, AlchemyBladeR);
    Own(211, 2, AlchemyBladeSR);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(ListedIds().size(), 5u);
    EXPECT_TRUE(AlchemyButtonShown(Nodes().SortButton));
    EXPECT_FALSE(AlchemyButtonShown(Nodes().SortButtonNow));
    ASSERT_NO_FATAL_FAILURE(Tap(201));
    // Held as a reference that empties when its object is destroyed, so the test can tell
    // afterwards that the old page is gone.
    const engine::Ref<AlchemyCombineSelectPage> before = &Page();
    // What the sort popup saves and then calls: only R kept.
    EquipmentSortingOption option = EquipmentSortingOption::Defaults();
    // The listed rarities are the ones that stay: with R in it, the three R pieces remain of the
    // five and the two SR pieces go.
    option.ExclusionRarity = std::vector<Rarity>{Rarity::R};
    // Must be written before the transition starts, since the new page is to be built from the
    // saved option.
    SaveSortingOrder::Instance().WriteEquipmentSortingOption(option, SortingMenuNumber::AlchemyMaterial);
    GetSortedListScreens().StartAlchemyCombinePageTransition(MainCanvas());
    ASSERT_TRUE(StepUntilPage()) << Logged();
    EXPECT_FALSE(before) << "the old page is gone";
    EXPECT_TRUE(Picks().empty());
    EXPECT_EQ(ListedIds().size(), 3u);
    EXPECT_FALSE(AlchemyButtonShown(Nodes().SortButton));
    EXPECT_TRUE(AlchemyButtonShown(Nodes().SortButtonNow));
    // A page left behind in the registry would still be told about locks after its destruction, so
    // the old one has to sign off when it goes.
    EXPECT_EQ(test.runtime.Service<LockRefreshPages>().Count(), 1u) << "only the new page is in the registry";
}

TEST_F(AlchemyCombineSelectTest, ClearEmptiesTheSelectionAndItsMarks) {
    HoldItem(3, 100000);
    Own(201, 3, AlchemyBladeR);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Tap(201));
    ASSERT_NO_FATAL_FAILURE(Tap(202));
    // A frame has to pass before the button's state is read, here and after the click.
    test.Step();
    EXPECT_TRUE(Nodes().ClearButton->Interactable());
    Click(Nodes().ClearButton);
    test.Step();
    EXPECT_TRUE(Picks().empty());
    for (int32_t id : {201, 202}) {
        EXPECT_EQ(NumberOf(*Thum(id)), 0);
        EXPECT_FALSE(Dimmed(id));
    }
    EXPECT_FALSE(Nodes().ClearButton->Interactable());
}

// Each shown text belongs to the held item at the same place: 15, 16, 17 and 18 in that order.
struct AlchemyAuxiliaryCase {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> held;  // item id, number
    std::vector<std::string> shown;                 // R, SR, UR, LE
};

class AlchemyCombineSelectAuxiliary : public AlchemyCombineSelectTest,
                                      public testing::WithParamInterface<AlchemyAuxiliaryCase> {};

TEST_P(AlchemyCombineSelectAuxiliary, ShowsEachHeldAuxiliaryMaterialAndZeroWithoutARecord) {
    const AlchemyAuxiliaryCase& row = GetParam();
    // No piece is owned here, so the counts are shown to be independent of the grid.
    for (const auto& [item, number] : row.held) HoldItem(item, number);
    ASSERT_NO_FATAL_FAILURE(Open());
    for (std::size_t at = 0; at < 4; ++at) EXPECT_EQ(TextOf(Nodes().AuxiliaryCountTexts[at]), row.shown[at]) << at;
}

// In the last row item 18 has a record with number 0 while 15 and 17 have none; all three read 0.
INSTANTIATE_TEST_SUITE_P(
    Table, AlchemyCombineSelectAuxiliary,
    testing::Values(AlchemyAuxiliaryCase{"NoneHeld", {}, {"0", "0", "0", "0"}},
                    AlchemyAuxiliaryCase{"EachHeld", {{15, 2}, {16, 3}, {17, 4}, {18, 5}}, {"2", "3", "4", "5"}},
                    AlchemyAuxiliaryCase{"SomeHeld", {{16, 7}, {18, 0}}, {"0", "7", "0", "0"}}),
    [](const testing::TestParamInfo<AlchemyAuxiliaryCase>& info) { return info.param.what; });

TEST_F(AlchemyCombineSelectTest, TheHeldAuxiliaryCountFollowsTheRecordAndItsLoss) {
    HoldItem(15, 2);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(TextOf(Nodes().AuxiliaryCountTexts[0]), "2");
    // Nothing is notified of the change. One frame is enough for the new number to show, so the
    // scene has to read the record again by itself.
    SaveData::ItemList().back()->Number = 1;
    test.Step();
    EXPECT_EQ(TextOf(Nodes().AuxiliaryCountTexts[0]), "1");
    // HoldItem appended the record last, so this removes it altogether. The label has to fall back
    // to 0 and not keep the last number seen.
    SaveData::ItemList().pop_back();
    test.Step();
    EXPECT_EQ(TextOf(Nodes().AuxiliaryCountTexts[0]), "0");
}

TEST_F(AlchemyCombineSelectTest, TheFormStartsAtTheSkillLevelAndIsStoredWithoutASave) {
    Own(201, 2, AlchemyBladeR);
    const std::filesystem::path file = PlayerCaches::FilePath();
    std::error_code ignored;
    // The error code overload is used so that a file that does not exist raises no exception.
    // Removing it before Open means that a save made while opening would be noticed too.
    std::filesystem::remove(file, ignored);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Page().Form(), Thum205x115ExtendForm::PassiveSkillLv);
    EXPECT_TRUE(FormShown(*Thum(201), Thum205x115ExtendForm::PassiveSkillLv));
    Click(Nodes().InfoSwitchButton);
    EXPECT_EQ(Page().Form(), Thum205x115ExtendForm::Hp);
    EXPECT_TRUE(FormShown(*Thum(201), Thum205x115ExtendForm::Hp));
    EXPECT_FALSE(FormShown(*Thum(201), Thum205x115ExtendForm::PassiveSkillLv));
    // The switch writes the form into the store in memory, where the next page can read it, and
    // the check below shows that no file is written for it.
    EXPECT_EQ(PlayerCaches::GetInt(AlchemyCombineSelectPage::FormKey), static_cast<int32_t>(Thum205x115ExtendForm::Hp));
    EXPECT_FALSE(std::filesystem::exists(file)) << "the store is not saved";
}

TEST_F(AlchemyCombineSelectTest, AStoredFormOutsideTheListStartsTheNextSwitchAtTheLevel) {
    Own(201, 1, AlchemyBladeR);
    // SalesValue is a valid form but not one the switch steps through. The page shows it as
    // stored, and the next switch, finding no place to go on from, starts at Lv.
    PlayerCaches::SetInt(AlchemyCombineSelectPage::FormKey, static_cast<int32_t>(Thum205x115ExtendForm::SalesValue));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Page().Form(), Thum205x115ExtendForm::SalesValue);
    Page().ChangeThumInfo();
    EXPECT_EQ(Page().Form(), Thum205x115ExtendForm::Lv);
}

}  // namespace
