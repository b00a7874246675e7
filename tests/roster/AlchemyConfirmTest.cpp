// The alchemy confirmations after a whole login against the development server, opened over the home
// scene: the shares and warnings they show, the two calls and what their answers change (the teams
// included), a refusal, a lost answer retried and a restart at the retry popup; and the answer's
// application on its own.

#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirm.h"
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"

#include "net/ResponseData.h"
#include "roster/alchemy/AlchemyAnswer.h"
#include "roster/alchemy/AlchemyCombineResult.h"
#include "roster/alchemy/AlchemyEffectAfter.h"
#include "roster/alchemy/AlchemyEffectBefor.h"
#include "shell/CommonPopup.h"
#include "state/SaveData.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryEnhancementData.h"

#include "PossessionFixture.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using possession_testing::PossessionShown;
using possession_testing::PossessionTextOf;

/// The starter's ten uncombined R pieces at level 1 and skill level 1.
const std::vector<int32_t> TenPieces = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

// Works on two copies of the player's data: the development server's, read through ServerState,
// and the client's mirror in SaveData. Changes to the starter go in before ReachHome logs in; the
// selection is set with Choose after it.
class AlchemyConfirmTest : public possession_testing::PossessionFixture {
protected:
    void SetUp() override {
        PossessionFixture::SetUp();
        // The chosen pieces and the mode are static, so they are cleared on both sides of a test.
        TemporaryEnhancementData::Reset();
    }
    void TearDown() override {
        TemporaryEnhancementData::Reset();
        PossessionFixture::TearDown();
    }

    // Returns the row inside the starter itself, so an assignment to it changes what the login
    // will deliver. Ids are text in this JSON, hence the conversion.
    nlohmann::json& StarterPiece(int32_t id) {
        for (auto& row : Pieces())
            if (row.value("id", "") == std::to_string(id)) return row;
        ADD_FAILURE() << "no starter piece " << id;
        // Something has to be returned by reference after the failure is recorded; a write to this
        // object reaches no starter data.
        static nlohmann::json none;
        return none;
    }
    /// The piece worn in the first equipment slot of the team row.
    void Wear(int32_t id, std::size_t teamRow) {
        // teamRow is the zero-based place in the party list, not a team's number or id.
        Starter()["UserData"]["UserPartyList"][teamRow]["user_equipment_id_1"] = std::to_string(id);
    }
    // Puts into the session what the selection scene would have left there. The order of the
    // pieces is kept, and the combine popup fills its cells in that order.
    static void Choose(const std::vector<int32_t>& pieces, bool auxiliary) {
        TemporaryEnhancementData::SelectedCombineItem() = auxiliary;
        TemporaryEnhancementData::SelectedMaterialIdList() = pieces;
    }
    template <typename Popup>
    static Popup* Shown() {
        // A popup that exists but has no input listener yet counts as not shown, so the tests do
        // not press a button before the popup takes input.
        Popup* popup = Popup::Find();
        return popup && popup->GetInputListener() ? popup : nullptr;
    }
    /// The popup created and shown as the selection scene's confirm button does.
    template <typename Popup>
    Popup* Open() {
        Popup* popup = Popup::Create();
        // EXPECT followed by a return, because GoogleTest's fatal assertions cannot be used in a
        // function that returns a value. Callers check for null themselves.
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->Appear();
        EXPECT_TRUE(StepFrames([&] { return Shown<Popup>() != nullptr; })) << Describe();
        return Shown<Popup>();
    }
    // Used to tell that a call and what follows it are over; both the wait count and the network
    // indicator have to be clear.
    bool AtRest() { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); }
    static void Press(engine::Object* button) {
        ASSERT_NE(button, nullptr);
        // Raises the click event directly, without a pointer position or a frame in between, so
        // two presses can follow each other within the same frame.
        button->GetComponent<engine::Button>()->OnClick().Raise();
    }
    /// The thumbnail in the cell at index of the popup's thumbnail layout.
    static Thum205x115Extend* Cell(const ViewBase& popup, std::size_t index) {
        engine::Object* layout = popup.GetObject().FindDescendant("layout_thum");
        // A missing layout gives an empty list, so it ends in the same null as an index beyond the
        // last cell.
        const auto cells = layout ? layout->Children() : std::vector<engine::Object*>{};
        if (index >= cells.size()) return nullptr;
        const auto thums = cells[index]->GetComponentsInChildren<Thum205x115Extend>();
        return thums.empty() ? nullptr : thums.front();
    }
    static std::string Percent(const ViewBase& popup, std::size_t index) {
        const Thum205x115Extend* thum = Cell(popup, index);
        return thum ? PossessionTextOf(thum->NodeGroup().CombinePercent.PercentText) : "<no thumbnail>";
    }
    // Looks the node up by its name in the prefab. A node that is not found reads as hidden, so
    // the rows that expect an alert are the ones that prove the name is right.
    static bool AlertShown(const ViewBase& popup, const char* name) {
        const engine::Object* node = popup.GetObject().FindDescendant(name);
        return node && node->ActiveSelf();
    }
    static std::string TextNamed(const ViewBase& popup, const char* name) {
        return PossessionTextOf(popup.GetObject().FindDescendant(name));
    }
    // The effect is searched for under the common parent of the popups, since it is not a child of
    // the confirmation. Null means that none has started.
    static AlchemyEffectBefor* Effect() {
        const auto effects = PopupBase::ParentNode()->GetComponentsInChildren<AlchemyEffectBefor>();
        return effects.empty() ? nullptr : effects.front();
    }
    static std::shared_ptr<SaveEquipment> MirrorPiece(int32_t id) {
        for (const auto& piece : SaveData::EquipmentList())
            if (piece->id == id) return piece;
        return nullptr;
    }
    // The client's view of the teams. ServerTeamWears asks the server the same question, and the
    // combine test needs both to agree.
    static bool AnyTeamWears(int32_t id) {
        const auto& slots = SaveData::PartyList();
        return std::any_of(slots.begin(), slots.end(), [id](const auto& slot) { return slot->IsEquipping(id); });
    }
    bool ServerTeamWears(int32_t id) {
        // Kept in a local because the loop reads rows by reference out of it; a temporary could be
        // gone while they are still in use.
        const nlohmann::json state = ServerState();
        for (const auto& row : state["UserData"]["UserPartyList"])
            for (const char* slot : {"user_equipment_id_1", "user_equipment_id_2", "user_equipment_id_3"})
                if (row.contains(slot) && row[slot].is_string() && row[slot] == std::to_string(id)) return true;
        return false;
    }
    // Returns -1 when the server has no row for the item, which keeps that apart from a row whose
    // number is 0.
    int32_t ServerItem(const char* itemId) {
        const nlohmann::json state = ServerState();
        for (const auto& row : state["UserData"]["UserItemList"])
            if (row.value("item_id", "") == itemId) return std::stoi(row.value("number", "0"));
        return -1;
    }
    /// The mirror's overwrite moves the result to the end of its list: the ids compared as sets.
    static std::vector<int32_t> Sorted(std::vector<int32_t> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Compares the ids of the pieces, the glint and the count of item 15. Levels, combine counts
    // and teams are not part of it, so tests check those on their own.
    void ExpectMirrorIsServer() {
        EXPECT_EQ(Sorted(MirrorPieces()), Sorted(ServerPieces()));
        EXPECT_EQ(SaveData::GetGlint(), ServerGlint());
        EXPECT_EQ(SaveData::GetItemCount(15), ServerItem("15"));
    }
    CommonPopup* RetryPopup() const {
        // Other common popups may be open as well, so the retry popup is told apart by the node it
        // shows.
        for (CommonPopup* popup : Popups())
            if (popup->SmallNode() == CommonPopupSmallNode::SystemErrorRetry) return popup;
        return nullptr;
    }
};

// The share is 100 * skill * skill / total, where total is the sum of the squares over all chosen
// pieces. With exactly one piece at ten, that piece gets 100 and the others 0.
TEST(AlchemyCombineSameEquipmentsConfirmRate, FollowsTheSquaresOfTheSkillLevelsUnlessExactlyOneIsAtTen) {
    struct Case {
        int32_t skill, lv10Count, total;
        float rate;
    };
    // Nine pieces at 1 and one at 3 total 9 + 9 = 18, so the 3 gets 900 / 18 = 50. Eight at 1 and
    // two at 10 total 8 + 200 = 208, which is 10000 / 208 for each ten. One ten among nine ones
    // totals 109, but there the total is not used. A total of 0 must give 0 and not a division by
    // zero.
    for (const Case& c : {Case{1, 0, 10, 10.0f}, Case{1, 0, 18, 100.0f / 18}, Case{3, 0, 18, 50.0f}, Case{10, 1, 109, 100.0f},
                          Case{1, 1, 109, 0.0f}, Case{10, 2, 208, 10000.0f / 208}, Case{1, 2, 208, 100.0f / 208},
                          Case{0, 0, 0, 0.0f}}) {
        SaveEquipment piece;
        piece.skill_level = c.skill;
        EXPECT_FLOAT_EQ(AlchemyCombineSameEquipmentsConfirm::GetRate(piece, c.lv10Count, c.total), c.rate)
            << "skill " << c.skill << ", " << c.lv10Count << " at ten, total " << c.total;
    }
}

// What the combine confirmation shows for the ten pieces 13 to 22 of the starter.
struct CombineShownCase {
    // Becomes the test's name, so it may hold only letters, digits and underscores and must be
    // unique in the table.
    const char* name;
    std::map<int32_t, int32_t> skills;  ///< skill levels other than 1
    int32_t grown;                      ///< a piece at level 2; 0 for none
    int32_t worn;                       ///< a piece worn in team 1; 0 for none
    std::vector<std::string> percents;  ///< per cell, in selection order
    bool levelAlert, skillAlert, equipmentAlert;
};

// GoogleTest uses this to print the parameter; without it a failing row would be shown as raw
// bytes.
void PrintTo(const CombineShownCase& c, std::ostream* out) { *out << c.name; }

class AlchemyCombineShown : public AlchemyConfirmTest, public testing::WithParamInterface<CombineShownCase> {};

TEST_P(AlchemyCombineShown, SharesWarningsAndGlint) {
    const CombineShownCase& c = GetParam();
    // Written to the starter before ReachHome, so the values travel the normal way through the
    // login into the mirror.
    for (const auto& [id, skill] : c.skills) StarterPiece(id)["skill_passive_level"] = std::to_string(skill);
    if (c.grown) StarterPiece(c.grown)["level"] = "2";
    if (c.worn) Wear(c.worn, 0);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Pieces 13 to 22 are chosen in order, so cell 0 shows 13 and cell 9 shows 22.
    Choose(TenPieces, false);
    auto* popup = Open<AlchemyCombineSameEquipmentsConfirm>();
    ASSERT_NE(popup, nullptr);
    runtime.Step(2);
    // The number is looked for inside the text, so whatever stands around it does not matter. 100
    // / 18 is 5.55..., and a label rounded to 5.6 would not match the expected 5.5.
    for (std::size_t index = 0; index < c.percents.size(); ++index)
        EXPECT_NE(Percent(*popup, index).find(c.percents[index]), std::string::npos)
            << "cell " << index << ": " << Percent(*popup, index);
    EXPECT_EQ(AlertShown(*popup, "text_to_LV1alert"), c.levelAlert);
    EXPECT_EQ(AlertShown(*popup, "text_to_skillLV10alert"), c.skillAlert);
    EXPECT_EQ(AlertShown(*popup, "text_to_equipmentalert"), c.equipmentAlert);
    // The cost of an R combine against the starter's glint. Opening the popup spends nothing, so
    // the held amount is still the full 10000.
    EXPECT_EQ(TextNamed(*popup, "costGlintText"), "500");
    EXPECT_EQ(TextNamed(*popup, "possesGlintText"), "10000");
}

// The skill warning needs two pieces at ten: a single ten takes 100 percent, so nothing is left to
// chance, while two share 48.0 each (10000 / 208) and the eight ones keep 0.4. The level and
// equipment rows change a single piece each and leave all shares at 10.0.
INSTANTIATE_TEST_SUITE_P(
    Table, AlchemyCombineShown,
    testing::Values(
        CombineShownCase{"TenAtSkillLevelOneShowTenEach", {}, 0, 0, std::vector<std::string>(10, "10.0"), false, false, false},
        CombineShownCase{"NineAtOneAndOneAtThree",
                         {{22, 3}},
                         0,
                         0,
                         {"5.5", "5.5", "5.5", "5.5", "5.5", "5.5", "5.5", "5.5", "5.5", "50.0"},
                         false,
                         false,
                         false},
        CombineShownCase{"OneAtTenTakesAllWithTheWarningHidden",
                         {{13, 10}},
                         0,
                         0,
                         {"100.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"},
                         false,
                         false,
                         false},
        CombineShownCase{"TwoAtTenWarnAndFollowTheSquares",
                         {{21, 10}, {22, 10}},
                         0,
                         0,
                         {"0.4", "0.4", "0.4", "0.4", "0.4", "0.4", "0.4", "0.4", "48.0", "48.0"},
                         false,
                         true,
                         false},
        CombineShownCase{"OneAboveLevelOneWarns", {}, 16, 0, std::vector<std::string>(10, "10.0"), true, false, false},
        CombineShownCase{"AWornPieceWarns", {}, 0, 18, std::vector<std::string>(10, "10.0"), false, false, true}),
    [](const testing::TestParamInfo<CombineShownCase>& info) { return std::string(info.param.name); });

// What the transform confirmation shows for one piece.
struct TransformShownCase {
    // A piece of 13 or 14 comes from the ten at level 1. Piece 12 is expected to warn without any
    // change to the starter, so it is already grown there.
    const char* name;
    int32_t piece;
    bool worn;
    bool auxiliaryHeld;
    bool levelAlert, equipmentAlert;
};

void PrintTo(const TransformShownCase& c, std::ostream* out) { *out << c.name; }

class AlchemyTransformShown : public AlchemyConfirmTest, public testing::WithParamInterface<TransformShownCase> {};

TEST_P(AlchemyTransformShown, AHundredTheItemRequiredOnceWarningsAndGlint) {
    const TransformShownCase& c = GetParam();
    if (c.worn) Wear(c.piece, 0);
    // Takes the row out altogether instead of setting it to 0, so the popup has to cope with an
    // item that has no record.
    if (!c.auxiliaryHeld) {
        auto& items = Starter()["UserData"]["UserItemList"];
        items.erase(std::remove_if(items.begin(), items.end(), [](const auto& row) { return row.value("item_id", "") == "15"; }),
                    items.end());
    }
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose({c.piece}, true);
    auto* popup = Open<AlchemyCombineEquipmentAndItemConfirm>();
    ASSERT_NE(popup, nullptr);
    runtime.Step(2);
    // One piece alone has nothing to share with, so its cell reads 100.0.
    EXPECT_NE(Percent(*popup, 0).find("100.0"), std::string::npos) << Percent(*popup, 0);
    // Cell 0 is the piece and cell 1 the auxiliary item. The starter holds two of item 15, so the
    // counts read 1 required and 2 held, or 0 held once the row is removed.
    const Thum205x115Extend* item = Cell(*popup, 1);
    ASSERT_NE(item, nullptr) << "the auxiliary item is shown, held or not";
    EXPECT_EQ(PossessionTextOf(item->NodeGroup().RequiredCount.RequiredCountText), "1");
    EXPECT_EQ(PossessionTextOf(item->NodeGroup().RequiredCount.PossessionCountText), c.auxiliaryHeld ? "2" : "0");
    EXPECT_EQ(AlertShown(*popup, "text_to_LV1alert"), c.levelAlert);
    EXPECT_EQ(AlertShown(*popup, "text_to_equipmentalert"), c.equipmentAlert);
    EXPECT_EQ(TextNamed(*popup, "costGlintText"), "500");
    EXPECT_EQ(TextNamed(*popup, "possesGlintText"), "10000");
}

INSTANTIATE_TEST_SUITE_P(
    Table, AlchemyTransformShown,
    testing::Values(TransformShownCase{"APieceAtLevelOne", 13, false, true, false, false},
                    TransformShownCase{"AGrownPieceWarns", 12, false, true, true, false},
                    TransformShownCase{"AWornPieceWarns", 14, true, true, false, true},
                    TransformShownCase{"WithoutTheItemHeldItShowsNone", 13, false, false, false, false}),
    [](const testing::TestParamInfo<TransformShownCase>& info) { return std::string(info.param.name); });

TEST_F(AlchemyConfirmTest, ACombineKeepsTheSurvivorInItsTeamTakesTheOthersOutOfTheirsAndStartsTheEffect) {
    // Three of the ten are worn, each in a different party row. The later survivor 15 is one of
    // them, so the test sees a slot that is kept next to two that have to be emptied.
    Wear(13, 0);
    Wear(15, 4);
    Wear(14, 5);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Fixes the outcome on the server. Without it the test could not name the piece that stays.
    Control("alchemy", {{"searchId", searchId}, {"survivor", 15}});
    Choose(TenPieces, false);
    // Drops the calls made by the login, so that the count below starts from here.
    ClearRequests();
    auto* popup = Open<AlchemyCombineSameEquipmentsConfirm>();
    ASSERT_NE(popup, nullptr);
    // The raw pointer cannot tell when the popup is destroyed; this reference turns false and is
    // what the wait below looks at.
    const engine::Ref<AlchemyCombineSameEquipmentsConfirm> sending = popup;
    Press(popup->OkButton());
    Press(popup->OkButton());  // before the indicator shows: nothing more is sent
    // Unlike the transform, a successful combine closes its confirmation by itself.
    ASSERT_TRUE(StepFrames([&] { return !sending && AtRest(); })) << Describe();
    EXPECT_EQ(CallsTo("alchemy/combine"), 1);
    EXPECT_NE(Effect(), nullptr) << "the effect started";
    EXPECT_TRUE(TemporaryEnhancementData::SelectedMaterialIdList().empty());
    const auto survivor = MirrorPiece(15);
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(survivor->combine_cnt, 1);
    // The other nine must be gone from the mirror, not merely marked as used.
    for (const int32_t id : TenPieces) {
        if (id == 15) continue;
        EXPECT_EQ(MirrorPiece(id), nullptr) << id;
    }
    EXPECT_TRUE(AnyTeamWears(15)) << "the survivor keeps its slot";
    EXPECT_FALSE(AnyTeamWears(13) || AnyTeamWears(14));
    EXPECT_TRUE(ServerTeamWears(15));
    EXPECT_FALSE(ServerTeamWears(13) || ServerTeamWears(14));
    // 10000 less the cost of 500, once, although OK was pressed twice.
    EXPECT_EQ(SaveData::GetGlint(), 9500);
    ExpectMirrorIsServer();
}

TEST_F(AlchemyConfirmTest, ATransformSpendsTheItemAndStaysUnderTheEffectUntilTheResultClosesIt) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    Choose({13}, true);
    ClearRequests();
    auto* popup = Open<AlchemyCombineEquipmentAndItemConfirm>();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<AlchemyCombineEquipmentAndItemConfirm> kept = popup;
    Press(popup->OkButton());
    Press(popup->OkButton());
    // The effect is part of the condition, because the popup stays open here and its disappearance
    // cannot serve as the sign that the call is done.
    ASSERT_TRUE(StepFrames([&] { return AtRest() && Effect() != nullptr; })) << Describe();
    EXPECT_EQ(CallsTo("alchemy/transform"), 1);
    ASSERT_TRUE(kept) << "the confirmation stays below the effect";
    EXPECT_TRUE(TemporaryEnhancementData::SelectedMaterialIdList().empty());
    // The transformed piece keeps its id and is changed in place; of the two auxiliary items one
    // is spent.
    ASSERT_NE(MirrorPiece(13), nullptr);
    EXPECT_EQ(MirrorPiece(13)->combine_cnt, 1);
    EXPECT_EQ(SaveData::GetItemCount(15), 1);
    EXPECT_EQ(SaveData::GetGlint(), 9500);
    ExpectMirrorIsServer();
    // The confirmation is still there under the effect, so a back key that reached it would start
    // its disappearance.
    PressBackKey();
    runtime.Step(2);
    EXPECT_TRUE(kept && !kept->IsRunningDisappearEnumeartor()) << "the back key leaves it to the result";

    // Skips ahead to the result popup, which can be closed only after its input listener is there.
    Effect()->Skip();
    ASSERT_TRUE(StepFrames([&] {
        const auto results = PopupBase::ParentNode()->GetComponentsInChildren<AlchemyCombineResult>();
        return !results.empty() && results.front()->GetInputListener();
    })) << Describe();
    PopupBase::ParentNode()->GetComponentsInChildren<AlchemyCombineResult>().front()->Close();
    ASSERT_TRUE(StepFrames([&] { return !kept; })) << "the result's close takes the confirmation with it";
}

TEST_F(AlchemyConfirmTest, ARefusedCallChangesNothingAndKeepsThePopup) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // A piece the client believes it holds and the server does not know.
    net::wire::UserEquipment row;
    // The row is added to the client's mirror alone. Together with nine real pieces it makes up
    // the ten that a combine needs, so the client sends the call and the refusal comes from the
    // server.
    row.id = "99";
    row.equipment_id = "30001";
    row.level = "1";
    row.combine_cnt = "0";
    row.locked = "0";
    SaveData::EquipmentList().push_back(std::make_shared<SaveEquipment>(row));
    const std::vector<int32_t> chosen = {13, 14, 15, 16, 17, 18, 19, 20, 21, 99};
    Choose(chosen, false);
    // Compared without sorting: a refusal must leave even the order of the pieces as it was.
    const std::vector<int32_t> serverBefore = ServerPieces();
    const std::vector<int32_t> mirrorBefore = MirrorPieces();
    auto* popup = Open<AlchemyCombineSameEquipmentsConfirm>();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<AlchemyCombineSameEquipmentsConfirm> kept = popup;
    Press(popup->OkButton());
    ASSERT_TRUE(StepFrames([&] { return AtRest(); })) << Describe();
    runtime.Step(2);
    ASSERT_TRUE(kept) << "the confirmation stays";
    // Sending has to be false again, or the popup that stays would take no further press.
    EXPECT_FALSE(kept->Sending());
    EXPECT_EQ(Effect(), nullptr);
    // The selection is kept as well, in contrast to a success, which empties it.
    EXPECT_EQ(TemporaryEnhancementData::SelectedMaterialIdList(), chosen);
    EXPECT_EQ(ServerPieces(), serverBefore);
    EXPECT_EQ(MirrorPieces(), mirrorBefore);
    EXPECT_EQ(SaveData::GetGlint(), 10000);
    EXPECT_EQ(ServerGlint(), 10000);
}

TEST_F(AlchemyConfirmTest, CancelAndTheBackKeyCloseEitherPopupWithoutACall) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ClearRequests();
    Choose(TenPieces, false);
    auto* combine = Open<AlchemyCombineSameEquipmentsConfirm>();
    ASSERT_NE(combine, nullptr);
    engine::Ref<AlchemyCombineSameEquipmentsConfirm> shownCombine = combine;
    Press(combine->CancelButton());
    ASSERT_TRUE(StepFrames([&] { return !shownCombine; }));
    // Opened a second time over the same selection, so the back key is tried on a fresh popup and
    // not on one that Cancel is already closing.
    shownCombine = Open<AlchemyCombineSameEquipmentsConfirm>();
    ASSERT_TRUE(shownCombine);
    PressBackKey();
    ASSERT_TRUE(StepFrames([&] { return !shownCombine; }));
    // Leaving the confirmation does not touch the selection, so the player returns to the scene
    // with the same pieces chosen.
    EXPECT_EQ(TemporaryEnhancementData::SelectedMaterialIdList(), TenPieces);

    Choose({13}, true);
    engine::Ref<AlchemyCombineEquipmentAndItemConfirm> shownTransform = Open<AlchemyCombineEquipmentAndItemConfirm>();
    ASSERT_TRUE(shownTransform);
    Press(shownTransform->CancelButton());
    ASSERT_TRUE(StepFrames([&] { return !shownTransform; }));
    shownTransform = Open<AlchemyCombineEquipmentAndItemConfirm>();
    ASSERT_TRUE(shownTransform);
    PressBackKey();
    ASSERT_TRUE(StepFrames([&] { return !shownTransform; }));
    EXPECT_EQ(TemporaryEnhancementData::SelectedMaterialIdList(), std::vector<int32_t>{13});
    // One sum over both paths for the whole test, so a call from any of the four closings would
    // show.
    EXPECT_EQ(CallsTo("alchemy/combine") + CallsTo("alchemy/transform"), 0);
}

// A lost answer: the server has done the alchemy, the retry gets the first answer again.
struct AlchemyFaultCase {
    const char* name;
    // Serves twice: as the path on which the fault is set and as the one whose calls are counted.
    const char* path;
    bool auxiliary;
    std::vector<int32_t> chosen;
    int32_t auxiliaryLeft;
    std::size_t piecesLeft;
};

void PrintTo(const AlchemyFaultCase& c, std::ostream* out) { *out << c.name; }

class AlchemyConfirmFaults : public AlchemyConfirmTest, public testing::WithParamInterface<AlchemyFaultCase> {
protected:
    // Brings either kind of alchemy to the retry popup. On return the two sides disagree on
    // purpose: the server has 9500 glint and the client still 10000.
    void Send() {
        Choose(GetParam().chosen, GetParam().auxiliary);
        // Set before OK is pressed. The server carries the alchemy out and then drops the answer,
        // which is harder than a lost request, since a plain repeat could spend twice.
        Control("fault", {{"path", GetParam().path}, {"applyThenDrop", true}});
        if (GetParam().auxiliary) {
            auto* popup = Open<AlchemyCombineEquipmentAndItemConfirm>();
            ASSERT_NE(popup, nullptr);
            Press(popup->OkButton());
        } else {
            auto* popup = Open<AlchemyCombineSameEquipmentsConfirm>();
            ASSERT_NE(popup, nullptr);
            Press(popup->OkButton());
        }
        ASSERT_TRUE(StepFrames([&] { return RetryPopup() != nullptr; })) << Describe();
        EXPECT_EQ(ServerGlint(), 9500) << "the server did the alchemy";
        EXPECT_EQ(SaveData::GetGlint(), 10000) << "the client has not heard";
        // Lifts the fault, so that the next call gets its answer.
        Control("clear", nlohmann::json::object());
    }
    // Shared by the retry and the restart, which have to end in the same state. A second spending
    // would show as 9000 glint.
    void ExpectSpentOnce() {
        EXPECT_EQ(SaveData::GetGlint(), 9500);
        EXPECT_EQ(ServerGlint(), 9500) << "spent once";
        EXPECT_EQ(SaveData::GetItemCount(15), GetParam().auxiliaryLeft);
        EXPECT_EQ(MirrorPieces().size(), GetParam().piecesLeft) << "nothing else lost";
        ExpectMirrorIsServer();
        // No survivor is set for these rows, so the combine is expected to keep the first chosen
        // piece, 13, which is also the one that the transform changes.
        ASSERT_NE(MirrorPiece(GetParam().chosen.front()), nullptr);
        EXPECT_EQ(MirrorPiece(GetParam().chosen.front())->combine_cnt, 1);
    }
};

TEST_P(AlchemyConfirmFaults, AnAnswerLostAfterTheAlchemyIsRetriedToTheFirstAnswerAndSpendsOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(Send());
    // Answers yes to the retry, which sends the call again. The effect can start only if that
    // second call is answered like a success.
    RetryPopup()->InvokeClickYesEvent();
    ASSERT_TRUE(StepFrames([&] { return AtRest() && Effect() != nullptr; })) << Describe();
    ExpectSpentOnce();
    EXPECT_TRUE(TemporaryEnhancementData::SelectedMaterialIdList().empty());
}

TEST_P(AlchemyConfirmFaults, AClientStoppedAtTheRetryPopupLogsInToTheAlchemySpentOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(Send());
    // Taken after the first run has stopped at the popup, then compared after the restart. The
    // count itself is only required to be at least one.
    const int sent = CallsTo(GetParam().path);
    EXPECT_GE(sent, 1);
    ASSERT_NO_FATAL_FAILURE(Restart());
    // Gives a call that the new run might still send time to go out before the count is compared.
    runtime.Step(30);
    EXPECT_EQ(CallsTo(GetParam().path), sent) << "the new run sends no alchemy";
    // Here the client never received the answer to its call; the login alone has to bring the
    // mirror up to date.
    ExpectSpentOnce();
    EXPECT_EQ(RetryPopup(), nullptr);
}

// The starter holds 22 pieces. A combine takes nine of its ten, leaving 13, and does not touch the
// two auxiliary items; a transform leaves all 22 and one item.
INSTANTIATE_TEST_SUITE_P(Table, AlchemyConfirmFaults,
                         testing::Values(AlchemyFaultCase{"Combine", "alchemy/combine", false, TenPieces, 2, 13},
                                         AlchemyFaultCase{"Transform", "alchemy/transform", true, {13}, 1, 22}),
                         [](const testing::TestParamInfo<AlchemyFaultCase>& info) { return std::string(info.param.name); });

// The answer on its own, over the starter's mirror with piece 13 worn: the chosen pieces 13 to 15 go
// but the one with the result's id, which takes the result in place; a result of another id is added.
struct AlchemyAnswerCase {
    const char* name;
    AlchemyAnswer::Kind kind;
    // The ids are text, as in the wire format, so that a row can hold one that is not a number.
    const char* resultId;
    const char* resultMaster;
    std::vector<int32_t> gone;
    int32_t resultHeld;  ///< the id the result is held under; 0 for none
    bool resultWorn;
    // The list and the single item are separate fields of the answer. The rows fill one or the
    // other to show which of them each kind reads.
    net::wire::List<net::wire::UserItem> items;
    net::wire::UserItem item;
    int32_t glint;
};

void PrintTo(const AlchemyAnswerCase& c, std::ostream* out) { *out << c.name; }

// The number is passed as text, so that a row can carry one that does not read as a number. The
// row's own id is the same for each item, since the item is told by item_id.
net::wire::UserItem AlchemyItemRow(const char* itemId, const char* number) {
    net::wire::UserItem row;
    row.id = "2";
    row.item_id = itemId;
    row.number = number;
    return row;
}

class AlchemyAnswers : public AlchemyConfirmTest, public testing::WithParamInterface<AlchemyAnswerCase> {};

TEST_P(AlchemyAnswers, TakeTheChosenPiecesAndKeepOrAddTheResult) {
    const AlchemyAnswerCase& c = GetParam();
    // Only 13 is worn, so whether a team still wears it afterwards shows if its record was
    // overwritten in place or taken out.
    Wear(13, 0);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    const std::size_t heldBefore = SaveData::EquipmentList().size();
    net::wire::ResponseData answer;
    answer.UserEquipment.id = c.resultId;
    answer.UserEquipment.equipment_id = c.resultMaster;
    answer.UserEquipment.level = "1";
    answer.UserEquipment.combine_cnt = "1";
    answer.UserEquipment.skill_passive_level = "1";
    answer.UserEquipment.locked = "0";
    answer.UserItemList = c.items;
    answer.UserItem = c.item;
    // 999 is not held. It is in the list to show that an unknown id is passed over and does not
    // stop the others from being removed.
    const auto result = AlchemyAnswer::Apply(c.kind, answer, {13, 14, 15, 999});
    EXPECT_EQ(result != nullptr, c.resultHeld != 0);
    for (const int32_t id : c.gone) EXPECT_EQ(MirrorPiece(id), nullptr) << id;
    if (c.resultHeld) {
        ASSERT_NE(MirrorPiece(c.resultHeld), nullptr);
        EXPECT_EQ(MirrorPiece(c.resultHeld)->combine_cnt, 1);
        // Compares the pointers, so the caller gets the very record in the mirror and not an equal
        // copy.
        EXPECT_EQ(MirrorPiece(c.resultHeld), result) << "the result itself is held";
    }
    EXPECT_EQ(AnyTeamWears(13), c.resultWorn);
    // The one result id above 15 is 500, which is new and adds a piece: three gone and one added
    // make two fewer. With 13 as the survivor two are gone and nothing is added, which is two
    // fewer as well.
    EXPECT_EQ(SaveData::EquipmentList().size(), heldBefore - c.gone.size() + (c.resultHeld > 15 ? 1 : 0));
    EXPECT_EQ(SaveData::GetGlint(), c.glint);
    const auto& held = SaveData::EquipmentList();
    // Compares each pair once, to catch a result that was added beside the old record of the same
    // id instead of replacing it.
    for (std::size_t i = 0; i < held.size(); ++i)
        for (std::size_t j = i + 1; j < held.size(); ++j) EXPECT_NE(held[i]->id, held[j]->id);
}

// The last two rows have no usable result: the chosen pieces still go, 13 included, and the glint
// is still updated to 9500, but null is returned. Without a list a combine falls back to the
// single item and reads 9000, while a transform leaves the glint at 10000. An item row with an
// unreadable id or number is skipped and the piece is still applied.
INSTANTIATE_TEST_SUITE_P(
    Table, AlchemyAnswers,
    testing::Values(
        AlchemyAnswerCase{"TheSurvivorKeepsItsSlot", AlchemyAnswer::Kind::Combine, "13", "30001", {14, 15}, 13, true,
                          {AlchemyItemRow("3", "9500")}, {}, 9500},
        AlchemyAnswerCase{"AnotherSurvivor", AlchemyAnswer::Kind::Combine, "14", "30003", {13, 15}, 14, false,
                          {AlchemyItemRow("3", "9500")}, {}, 9500},
        AlchemyAnswerCase{"AResultOfNoneOfTheChosenIsAdded", AlchemyAnswer::Kind::Combine, "500", "30001", {13, 14, 15}, 500, false,
                          {AlchemyItemRow("3", "9500")}, {}, 9500},
        AlchemyAnswerCase{"ACombineWithoutAListTakesTheOneItem", AlchemyAnswer::Kind::Combine, "13", "30001", {14, 15}, 13, true, {},
                          AlchemyItemRow("3", "9000"), 9000},
        AlchemyAnswerCase{"ATransformNeverReadsTheOneItem", AlchemyAnswer::Kind::Transform, "13", "30001", {14, 15}, 13, true, {},
                          AlchemyItemRow("3", "9000"), 10000},
        AlchemyAnswerCase{"ItemRowsThatDoNotReadAreSkipped", AlchemyAnswer::Kind::Combine, "13", "30001", {14, 15}, 13, true,
                          {AlchemyItemRow("3", "many"), AlchemyItemRow("3x", "1")}, {}, 10000},
        AlchemyAnswerCase{"AResultOfAnUnknownMasterAddsNothing", AlchemyAnswer::Kind::Combine, "13", "99999", {13, 14, 15}, 0, false,
                          {AlchemyItemRow("3", "9500")}, {}, 9500},
        AlchemyAnswerCase{"AResultWithoutAnIdAddsNothing", AlchemyAnswer::Kind::Transform, "none", "30001", {13, 14, 15}, 0, false,
                          {AlchemyItemRow("3", "9500")}, {}, 9500}),
    [](const testing::TestParamInfo<AlchemyAnswerCase>& info) { return std::string(info.param.name); });

}  // namespace
