// The possession scene's sell page and the sale's confirmation after a whole login against the
// development server: what is offered, the picks and their marks, the warnings, a lock from the detail
// popup, and the sale with its faults and a restart at the retry popup, the server's state compared with
// the mirror each time.

#include "roster/possession/EquipmentSellConfirm.h"

#include "roster/detail/EquipmentDetail.h"
#include "roster/possession/EquipmentSaleAnswer.h"
#include "shell/CommonPopup.h"
#include "engine/RectTransform.h"
#include "state/SaveData.h"
#include "support/GridScroll.h"

#include "PossessionFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using possession_testing::PossessionDimmed;
using possession_testing::PossessionIdOf;
using possession_testing::PossessionPieceRow;
using possession_testing::PossessionShown;
using possession_testing::PossessionTextOf;
using SellCategory = PossessionCategory;

// The state of both sides starts from the starter's data, which the tests edit before the login.
// Afterwards the page, the picks and the mirror are read on the client and compared with what the
// server reports.
class EquipmentSellTest : public possession_testing::PossessionFixture {
protected:
    /// The starter's pieces, piece 2 worn by the first member; optionally pieces 101 and on at level 1.
    void LayPieces(int extra = 0) {
        // The rows go in before the login, so the server and the mirror both start with them.
        // Fourteen extras get the ids 101 to 114.
        for (int i = 0; i < extra; ++i) Pieces().push_back(PossessionPieceRow(101 + i, 30003, 1));
        for (nlohmann::json& row : Starter()["UserData"]["UserPartyList"])
            if (row.value("id", "") == "2") row["user_equipment_id_1"] = "2";
    }
    void ReachSellPage(int extra = 0) {
        ASSERT_NO_FATAL_FAILURE(LayPieces(extra));
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        ASSERT_NO_FATAL_FAILURE(ReachPossession());
        ASSERT_NO_FATAL_FAILURE(Switch(SellCategory::SellEquipment));
        // The content node is looked up on each frame because it may not exist yet. Thumbnails are
        // used only after the cells in view are filled.
        ASSERT_TRUE(StepFrames([&] {
            const engine::Object* content = SellPage().NodeGroup().ScrollContent.Get();
            return content && testing_support::GridCellsInViewFilled(*content, static_cast<int32_t>(SellPage().Equipments().size()));
        })) << "every cell in view filled";
    }
    /// The grid scrolled so that the piece's slot lies in view, and filled.
    void Reveal(int32_t id) {
        // Thumbnails exist only for cells in view, so a piece that already has one needs no
        // scrolling.
        if (SellThum(id)) return;
        const auto& listed = SellPage().Equipments();
        const auto found = std::find_if(listed.begin(), listed.end(), [id](const auto& piece) { return piece->id == id; });
        // The piece has to be among those offered; its position in the page's list is also its
        // slot in the grid.
        ASSERT_NE(found, listed.end()) << id;
        auto* content = SellPage().NodeGroup().ScrollContent->GetComponent<engine::RectTransform>();
        ASSERT_NE(content, nullptr);
        ASSERT_TRUE(testing_support::ScrollGridRowIntoView(*content, static_cast<int32_t>(found - listed.begin())));
        runtime.Step(2);
    }
    // Looks the thumbnail up after Reveal, because scrolling decides which thumbnails exist. The
    // tap goes through the thumbnail's own click, so a refused piece is refused by the page and
    // not by the test.
    void Tap(int32_t id) {
        ASSERT_NO_FATAL_FAILURE(Reveal(id));
        Thum205x115Extend* thum = SellThum(id);
        ASSERT_NE(thum, nullptr) << id;
        thum->OnClick();
    }
    static bool Picked(int32_t id) {
        const std::vector<int32_t>& picks = TemporaryPossessionData::SelectedEquipmentIdList();
        return std::find(picks.begin(), picks.end(), id) != picks.end();
    }
    // Sorted by id, so the expectations do not depend on the order the page shows.
    static std::vector<int32_t> Offered(const PossessionSellEquipmentPage& page) {
        std::vector<int32_t> ids;
        for (const auto& piece : page.Equipments()) ids.push_back(piece->id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Scrolls the piece into view first and gives 0 when it shows no active number, so 0 means not
    // picked; the numbers start at 1.
    int32_t Number(int32_t id) {
        Reveal(id);
        const Thum205x115* inner = SellThum(id) ? SellThum(id)->InnerThum() : nullptr;
        if (!inner || !inner->NodeGroup().SelectNumberIcon || !inner->NodeGroup().SelectNumberIcon->ActiveSelf()) return 0;
        return std::stoi(PossessionTextOf(inner->NodeGroup().SelectNumberText));
    }
    // Passes over a confirmation that is already disappearing, since it stays in the tree until
    // its closing ends.
    EquipmentSellConfirm* Confirm() const {
        for (EquipmentSellConfirm* popup : PopupBase::ParentNode()->GetComponentsInChildren<EquipmentSellConfirm>())
            if (!popup->IsRunningDisappearEnumeartor()) return popup;
        return nullptr;
    }
    /// The decision button, the confirmation shown with its listener.
    EquipmentSellConfirm& OpenConfirm() {
        // Needs at least one pick, because the decision button cannot be pressed with none.
        Press(SellPage().NodeGroup().DecisionButton);
        StepFrames([&] { return Confirm() && Confirm()->GetInputListener(); });
        return *Confirm();
    }
    // Counts the messages rather than looking for one, so a message shown twice is told apart from
    // one shown once.
    int CompletionMessages() const {
        int shown = 0;
        for (CommonPopup* popup : Popups()) shown += popup->SmallNode() == CommonPopupSmallNode::EquipmentSell;
        return shown;
    }
    CommonPopup* RetryPopup() const {
        for (CommonPopup* popup : Popups())
            if (popup->SmallNode() == CommonPopupSmallNode::SystemErrorRetry) return popup;
        return nullptr;
    }
    void ExpectMirrorIsServer() {
        EXPECT_EQ(MirrorPieces(), ServerPieces());
        EXPECT_EQ(SaveData::GetGlint(), ServerGlint());
    }
    // Quiet only when no popup is in wait and no indicator is shown; either alone can hold while a
    // request is still on its way to a result.
    bool AtRest() { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); }
};

TEST_F(EquipmentSellTest, WornAndHiddenPiecesAreNeverOfferedLockedOnesAreDimmedAndRefused) {
    ASSERT_NO_FATAL_FAILURE(ReachSellPage());
    PossessionSellEquipmentPage& page = SellPage();
    // Nineteen of the 22 held pieces. The possession count below still says 22, because it
    // includes the worn and the hidden ones.
    EXPECT_EQ(Offered(page), (std::vector<int32_t>{1, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22})) << "2 is worn, 9 and 10 are hidden";
    EXPECT_EQ(PossessionTextOf(scene->NodeGroup().EquipmentPossessionCountText.at(SellCategory::SellEquipment)), "22/100");
    EXPECT_EQ(PossessionTextOf(page.NodeGroup().SelectNumberText), "0/20");
    EXPECT_EQ(PossessionTextOf(page.NodeGroup().PossessionGlintNumberText), "10000");
    EXPECT_FALSE(page.NodeGroup().DecisionButton->Interactable());
    EXPECT_FALSE(page.NodeGroup().ClearButton->Interactable());
    std::vector<int32_t> dimmed;
    auto* content = page.NodeGroup().ScrollContent->GetComponent<engine::RectTransform>();
    ASSERT_NE(content, nullptr);
    // Cells get their thumbnails only while in view, so the grid is walked row by row and the
    // dimmed ids are collected on the way.
    ASSERT_TRUE(testing_support::ReadGridRowByRow(*content, [&] { runtime.Step(); }, [&](int32_t, const engine::Object& item) {
        if (const auto* thum = item.GetComponent<Thum205x115Extend>(); thum && PossessionDimmed(*thum))
            dimmed.push_back(PossessionIdOf(*thum));
    })) << "every row's cells get their thumbnails in view";
    EXPECT_EQ(dimmed, std::vector<int32_t>{5}) << "only the locked piece is dimmed";
    Tap(5);
    EXPECT_TRUE(Picks().empty()) << "a locked piece is refused";
    EXPECT_EQ(PossessionTextOf(page.NodeGroup().SelectNumberText), "0/20");
    EXPECT_FALSE(PossessionShown(page.NodeGroup().SellEquipmentNoData));
}

TEST_F(EquipmentSellTest, PicksAreNumberedInOrderRenumberedOnARemovalAndTwentyDimTheRest) {
    ASSERT_NO_FATAL_FAILURE(ReachSellPage(14));
    PossessionSellEquipmentPage& page = SellPage();
    // The 19 offered starter pieces and 14 extras; more than twenty are needed to reach the limit
    // with pieces left over.
    ASSERT_EQ(page.Equipments().size(), 33u);
    Tap(1);
    Tap(3);
    Tap(4);
    EXPECT_EQ(Picks(), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ((std::vector<int32_t>{Number(1), Number(3), Number(4)}), (std::vector<int32_t>{1, 2, 3}));
    // A second tap takes the pick back. Picks 1, 3, 4 become 1, 4, so piece 4 moves from number 3
    // to number 2 and piece 3 loses its mark.
    Tap(3);
    EXPECT_EQ(Picks(), (std::vector<int32_t>{1, 4})) << "the request lists 1 before 4";
    EXPECT_EQ(Number(4), 2);
    EXPECT_EQ(Number(3), 0);
    EXPECT_EQ(PossessionTextOf(page.NodeGroup().SelectNumberText), "2/20");
    // 100 for the R piece 1 and 200 for the SR piece 4; the removed piece 3 no longer counts.
    EXPECT_EQ(PossessionTextOf(page.NodeGroup().GetGlintNumberText), std::to_string(100 + 200));
    EXPECT_TRUE(page.NodeGroup().DecisionButton->Interactable());

    std::vector<int32_t> more;
    // Leaves out piece 5, which is locked and would be refused, and piece 12, which is kept for
    // the twenty-first tap. The ids are gathered first because the picks change during the taps:
    // 29 candidates remain for the 18 places left.
    for (const auto& piece : page.Equipments())
        if (piece->id != 5 && piece->id != 12 && !Picked(piece->id)) more.push_back(piece->id);
    for (std::size_t i = 0; Picks().size() < 20 && i < more.size(); ++i) ASSERT_NO_FATAL_FAILURE(Tap(more[i]));
    EXPECT_EQ(PossessionTextOf(page.NodeGroup().SelectNumberText), "20/20");
    // At the limit the whole view is dimmed: the picks, the locked piece and the rest that can no
    // longer be added.
    for (Thum205x115Extend* thum : page.ThumInstances()) EXPECT_TRUE(PossessionDimmed(*thum)) << PossessionIdOf(*thum);
    const std::vector<int32_t> full = Picks();
    Tap(12);
    EXPECT_EQ(Picks(), full) << "a twenty-first pick is refused";
    // A picked piece still answers a tap at the limit. With 19 picks the others become available
    // again, so only the picks and the locked piece 5 stay dimmed.
    Tap(1);
    EXPECT_EQ(Picks().size(), 19u);
    for (Thum205x115Extend* thum : page.ThumInstances()) {
        const bool picked = Picked(PossessionIdOf(*thum));
        EXPECT_EQ(PossessionDimmed(*thum), picked || PossessionIdOf(*thum) == 5) << PossessionIdOf(*thum);
    }
    Press(page.NodeGroup().ClearButton);
    EXPECT_TRUE(Picks().empty());
    EXPECT_EQ(PossessionTextOf(page.NodeGroup().SelectNumberText), "0/20");
}

// A row's picks leave out piece 60, the SR piece the test adds itself, which is why the first row
// has no picks and still expects a rarity warning.
struct SellWarningCase {
    const char* what;
    std::vector<int32_t> picks;
    bool levelWarning;
    const char* rarities;  ///< nullptr: no rarity warning
};

// 1 R level 1, 3 R level 1, 12 R level 40, 4 SR level 5, 6 UR level 1, 7 LE level 80, 11 LE level 1.
const SellWarningCase SellWarningCases[] = {
    {"OneSrAtLevelOneWarnsOfItsRarityOnly", {}, false, "SR"},
    {"LeAndSr", {11}, false, "LE・SR"},
    {"UrAndSr", {6}, false, "UR・SR"},
    {"LeUrAndSr", {11, 6, 7}, true, "LE・UR・SR"},
    {"RAtLevelTwoAndMoreWarnsOfLevelsOnly", {12, 1}, true, nullptr},
    {"RAtLevelOneWarnsOfNothing", {1, 3}, false, nullptr},
};

class EquipmentSellWarnings : public EquipmentSellTest, public testing::WithParamInterface<SellWarningCase> {};

TEST_P(EquipmentSellWarnings, TheConfirmationWarnsOfGrownPiecesAndNamesThePickedRarities) {
    const SellWarningCase& row = GetParam();
    // An SR piece at level 1 for the first case.
    Pieces().push_back(PossessionPieceRow(60, 30004, 1));
    ASSERT_NO_FATAL_FAILURE(ReachSellPage());
    std::vector<int32_t> picks = row.picks;
    // Each row that names rarities ends with SR, and those rows get piece 60 as their first pick.
    // LeAndSr thus picks 60 and 11.
    if (row.rarities && std::string(row.rarities).ends_with("SR")) picks.insert(picks.begin(), 60);
    for (const int32_t id : picks) Tap(id);
    ASSERT_EQ(Picks(), picks);
    EquipmentSellConfirm& popup = OpenConfirm();
    const EquipmentSellConfirm_NodeGroup& nodes = popup.NodeGroup();
    // A level above 1 is not enough alone to see which piece warns, so the rows differ: pieces 7
    // at level 80 and 12 at level 40 bring the warning, while the level 1 picks do not.
    EXPECT_EQ(PossessionShown(nodes.LevelAlertText), row.levelWarning);
    EXPECT_EQ(PossessionShown(nodes.RarityAlertText), row.rarities != nullptr);
    if (row.rarities) {
        // The rarities are named in a fixed order, not the order of the picks: 60, 11, 6, 7 are
        // SR, LE, UR, LE and give LE, UR, SR, with LE named once.
        EXPECT_NE(PossessionTextOf(nodes.RarityAlertText).find(row.rarities), std::string::npos) << PossessionTextOf(nodes.RarityAlertText);
        // The placeholder of the message text has to be replaced, not left standing beside the
        // names.
        EXPECT_EQ(PossessionTextOf(nodes.RarityAlertText).find("<select_rarity>"), std::string::npos);
    }
    EXPECT_EQ(PossessionTextOf(nodes.GetGlintText), PossessionTextOf(SellPage().NodeGroup().GetGlintNumberText));
    EXPECT_EQ(PossessionTextOf(nodes.PossessGlintText), "10000");
    EXPECT_EQ(nodes.ThumGroup->GetComponentsInChildren<Thum205x115>().size(), picks.size());
    // Cancelled: no message, the picks kept.
    const engine::Ref<EquipmentSellConfirm> closing = &popup;
    Press(nodes.CancelButton);
    // Waits until the popup is destroyed, since a message tied to its closing could only be seen
    // after that.
    ASSERT_TRUE(StepFrames([&] { return !closing; }));
    runtime.Step(2);
    EXPECT_EQ(CompletionMessages(), 0);
    EXPECT_EQ(Picks(), picks);
}

// The names of the rows become test names, so they have to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EquipmentSellWarnings, testing::ValuesIn(SellWarningCases),
                         [](const testing::TestParamInfo<SellWarningCase>& info) { return info.param.what; });

TEST_F(EquipmentSellTest, ALockFromTheDetailPopupDropsThePickAndUpdatesCountAndTotal) {
    ASSERT_NO_FATAL_FAILURE(ReachSellPage());
    Tap(1);
    Tap(3);
    ASSERT_EQ(PossessionTextOf(SellPage().NodeGroup().GetGlintNumberText), "200");
    std::shared_ptr<SaveEquipment> piece;
    for (const auto& owned : SaveData::EquipmentList())
        if (owned->id == 3) piece = owned;
    EquipmentDetail* detail = EquipmentDetail::Create(piece, false);
    ASSERT_NE(detail, nullptr);
    detail->Appear();
    ASSERT_TRUE(StepFrames([&] { return detail->GetInputListener() != nullptr; }));
    // Presses the side shown for an unlocked piece, which sends the lock while piece 3 is still
    // picked on the page underneath.
    detail->NodeGroup().LockButton.Off->OnClick().Raise();
    ASSERT_TRUE(StepFrames([&] { return AtRest(); }));
    runtime.Step(2);
    // The lock drops piece 3 from the picks, so the count goes from 2 to 1 and the total from 200
    // to 100.
    EXPECT_EQ(Picks(), std::vector<int32_t>{1});
    EXPECT_EQ(PossessionTextOf(SellPage().NodeGroup().SelectNumberText), "1/20");
    EXPECT_EQ(PossessionTextOf(SellPage().NodeGroup().GetGlintNumberText), "100");
    ASSERT_NO_FATAL_FAILURE(Reveal(3));
    ASSERT_NE(SellThum(3), nullptr);
    EXPECT_TRUE(PossessionDimmed(*SellThum(3)));
    // Clicks the thumbnail directly, since it was just brought into view; the refusal must now
    // come from the new lock.
    SellThum(3)->OnClick();
    EXPECT_EQ(Picks(), std::vector<int32_t>{1}) << "now locked";
}

TEST_F(EquipmentSellTest, ASaleOfThreeDropsThePiecesTakesTheServersGlintAndShowsTheMessageOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachSellPage());
    Tap(4);
    Tap(8);
    Tap(1);
    ClearRequests();
    EquipmentSellConfirm& popup = OpenConfirm();
    // The sale closes and destroys the confirmation, so its end is watched through a Ref.
    const engine::Ref<EquipmentSellConfirm> selling = &popup;
    Press(popup.NodeGroup().SellButton);
    Press(popup.NodeGroup().SellButton);  // before the indicator shows: nothing more is sent
    // Waits for all three ends of a sale: the popup destroyed, the request settled and the message
    // shown. Checking after only one of them could read a state halfway through.
    ASSERT_TRUE(StepFrames([&] { return !selling && AtRest() && CompletionMessages() == 1; })) << Describe();
    runtime.Step(3);
    EXPECT_EQ(CallsTo("equipment/sell"), 1);
    // 200 for the SR piece, 800 × 50 / 100 for the combined LE one, 100 for the R one.
    EXPECT_EQ(SaveData::GetGlint(), 10000 + 200 + 400 + 100);
    ExpectMirrorIsServer();
    // The sold 1, 4 and 8 are gone, which leaves 19. The page offers 16 of them, without the worn
    // piece 2 and the hidden 9 and 10.
    EXPECT_EQ(MirrorPieces(), (std::vector<int32_t>{2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    PossessionSellEquipmentPage& page = SellPage();
    EXPECT_TRUE(Picks().empty());
    EXPECT_EQ(PossessionTextOf(page.NodeGroup().SelectNumberText), "0/20");
    EXPECT_EQ(PossessionTextOf(page.NodeGroup().PossessionGlintNumberText), "10700");
    EXPECT_EQ(PossessionTextOf(scene->NodeGroup().EquipmentPossessionCountText.at(SellCategory::SellEquipment)), "19/100");
    EXPECT_EQ(Offered(page), (std::vector<int32_t>{3, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(CompletionMessages(), 1);
    // Gives a late second message thirty frames to appear before the count is read again.
    runtime.Step(30);
    EXPECT_EQ(CompletionMessages(), 1) << "once";
}

TEST_F(EquipmentSellTest, ARefusedSaleChangesNothingKeepsThePicksAndClosesWithoutAMessage) {
    ASSERT_NO_FATAL_FAILURE(ReachSellPage());
    // A piece the client believes it holds and the server does not know.
    net::wire::UserEquipment row;
    row.id = "99";
    row.equipment_id = "30003";
    row.level = "1";
    row.locked = "0";
    // Goes into the mirror alone and after the page was built, so the page has to be refreshed
    // before it can offer the piece.
    SaveData::EquipmentList().push_back(std::make_shared<SaveEquipment>(row));
    SellPage().Refresh();
    ASSERT_TRUE(StepFrames([&] { return SellThum(99) != nullptr; }));
    Tap(1);
    Tap(99);
    // Each side is compared with its own earlier state. The two differ from the start, because
    // only the mirror holds piece 99.
    const std::vector<int32_t> serverBefore = ServerPieces();
    const std::vector<int32_t> mirrorBefore = MirrorPieces();
    EquipmentSellConfirm& popup = OpenConfirm();
    const engine::Ref<EquipmentSellConfirm> kept = &popup;
    Press(popup.NodeGroup().SellButton);
    ASSERT_TRUE(StepFrames([&] { return AtRest(); })) << Describe();
    runtime.Step(2);
    ASSERT_TRUE(kept) << "the confirmation stays";
    EXPECT_FALSE(kept->Sending()) << "a failure lets the player try again";
    // Piece 1 could have been sold, yet it stays picked and held: one unknown piece refuses the
    // whole sale.
    EXPECT_EQ(Picks(), (std::vector<int32_t>{1, 99}));
    EXPECT_EQ(ServerPieces(), serverBefore);
    EXPECT_EQ(MirrorPieces(), mirrorBefore);
    EXPECT_EQ(SaveData::GetGlint(), 10000);
    EXPECT_EQ(ServerGlint(), 10000);
    // The error message is answered first, so that the confirmation is cancelled with nothing left
    // above it.
    for (CommonPopup* shown : Popups())
        if (shown->SmallNode() == CommonPopupSmallNode::CommunicationError) shown->InvokeClickOkEvent();
    runtime.Step(10);
    kept->CancelExec();
    ASSERT_TRUE(StepFrames([&] { return !kept; }));
    runtime.Step(3);
    EXPECT_EQ(CompletionMessages(), 0);
}

TEST_F(EquipmentSellTest, AConfirmationClosedWithoutASaleAnsweredShowsNoMessage) {
    // The return to the title after a failed sale closes every popup, the confirmation with them.
    ASSERT_NO_FATAL_FAILURE(ReachSellPage());
    Tap(4);
    EquipmentSellConfirm& popup = OpenConfirm();
    const engine::Ref<EquipmentSellConfirm> closed = &popup;
    // Closes the popup directly, with neither Sell nor Cancel pressed, so the message must depend
    // on an answered sale and not on the closing.
    popup.Disappear();
    ASSERT_TRUE(StepFrames([&] { return !closed; }));
    runtime.Step(3);
    EXPECT_EQ(CompletionMessages(), 0);
    EXPECT_EQ(CallsTo("equipment/sell"), 0);
}

TEST_F(EquipmentSellTest, AnAnswerLostAfterTheSaleIsRetriedToTheFirstAnswerAndCountsTheGlintOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachSellPage());
    Tap(3);
    Tap(6);
    EquipmentSellConfirm& popup = OpenConfirm();
    const engine::Ref<EquipmentSellConfirm> selling = &popup;
    Control("fault", {{"path", "equipment/sell"}, {"applyThenDrop", true}});
    Press(popup.NodeGroup().SellButton);
    ASSERT_TRUE(StepFrames([&] { return RetryPopup() != nullptr; })) << Describe();
    // 100 for the R piece 3 and 400 for the UR piece 6. The server's state is read while the
    // client still waits at the retry popup, which shows the two sides apart.
    EXPECT_EQ(ServerGlint(), 10000 + 100 + 400) << "the server sold";
    EXPECT_EQ(SaveData::GetGlint(), 10000) << "the client has not heard";
    EXPECT_EQ(Picks(), (std::vector<int32_t>{3, 6}));
    // Cleared before Yes, so that the resent sale can be answered.
    Control("clear", nlohmann::json::object());
    RetryPopup()->InvokeClickYesEvent();
    ASSERT_TRUE(StepFrames([&] { return !selling && AtRest() && CompletionMessages() == 1; })) << Describe();
    // A sale counted again on the retry would give 11000.
    EXPECT_EQ(SaveData::GetGlint(), 10500);
    ExpectMirrorIsServer();
    const std::vector<int32_t> held = MirrorPieces();
    EXPECT_EQ(std::count(held.begin(), held.end(), 3), 0);
    EXPECT_EQ(std::count(held.begin(), held.end(), 6), 0);
}

TEST_F(EquipmentSellTest, AClientStoppedAtTheRetryPopupAfterTheSaleLogsInToTheSaleCountedOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachSellPage());
    Tap(3);
    Tap(6);
    EquipmentSellConfirm& popup = OpenConfirm();
    Control("fault", {{"path", "equipment/sell"}, {"applyThenDrop", true}});
    ClearRequests();
    Press(popup.NodeGroup().SellButton);
    ASSERT_TRUE(StepFrames([&] { return RetryPopup() != nullptr; })) << Describe();
    EXPECT_EQ(SaveData::GetGlint(), 10000) << "the client has not heard";
    Control("clear", nlohmann::json::object());
    // Taken while the client stands at the retry popup, because it may have sent the sale more
    // than once by itself. After the restart this number must not grow.
    const int sent = CallsTo("equipment/sell");
    EXPECT_GE(sent, 1);

    // From here on `popup` belongs to the run that ended and must not be used.
    ASSERT_NO_FATAL_FAILURE(Restart());
    runtime.Step(30);
    EXPECT_EQ(CallsTo("equipment/sell"), sent) << "the new run sends no sale";
    EXPECT_EQ(ServerGlint(), 10000 + 100 + 400) << "counted once";
    // The new run learns the glint from the login, not from a sale answer: 10000 + 100 + 400.
    EXPECT_EQ(SaveData::GetGlint(), 10500);
    ExpectMirrorIsServer();
    EXPECT_EQ(MirrorPieces(), (std::vector<int32_t>{1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_TRUE(Picks().empty());
    EXPECT_EQ(RetryPopup(), nullptr);
    EXPECT_EQ(CompletionMessages(), 0) << "the message belonged to the answer that never came";

    // The sell page of the new run offers what is left.
    ASSERT_NO_FATAL_FAILURE(ReachPossession());
    ASSERT_NO_FATAL_FAILURE(Switch(SellCategory::SellEquipment));
    // Twenty pieces are left after the sale, and the worn piece 2 and the hidden 9 and 10 are not
    // offered.
    EXPECT_EQ(Offered(SellPage()), (std::vector<int32_t>{1, 4, 5, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(PossessionTextOf(SellPage().NodeGroup().PossessionGlintNumberText), "10500");
}

// The answer on its own: rows that do not count an item keep the held glint.
struct SellAnswerCase {
    const char* what;
    // Holds strings as on the wire: the id comes first and the count last, and an absent field is
    // nullopt.
    net::wire::UserItem item;
    int32_t glint;
};

// Only the first row has both an id and a count that is a number and not negative, so it alone
// sets the glint to 12345; the others leave the starting 10000.
const SellAnswerCase SellAnswerCases[] = {
    {"ACountedRowReplacesTheStack", {"2", "3", "12345"}, 12345},
    {"NoRowKeepsTheGlint", {std::nullopt, std::nullopt, std::nullopt}, 10000},
    {"ANumberThatIsNoNumberKeepsTheGlint", {"2", "3", "many"}, 10000},
    {"ANegativeCountKeepsTheGlint", {"2", "3", "-5"}, 10000},
    {"AnEmptyIdKeepsTheGlint", {"", "3", "12345"}, 10000},
    {"NoIdKeepsTheGlint", {std::nullopt, "3", "12345"}, 10000},
};

class EquipmentSaleAnswers : public EquipmentSellTest, public testing::WithParamInterface<SellAnswerCase> {};

// Applies the answer without a request, after a login that fills the mirror with the starter's
// pieces. The pieces go in each row, whatever the item row holds.
TEST_P(EquipmentSaleAnswers, TheSoldPiecesGoAndOnlyACountedItemRowReplacesTheGlint) {
    const SellAnswerCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    net::wire::ResponseData answer;
    answer.UserItem = row.item;
    // Piece 99 is not held and sits between two that are, so an unknown id must neither stop the
    // removal nor take another piece with it.
    EquipmentSaleAnswer::Apply(answer, {3, 99, 6});
    EXPECT_EQ(MirrorPieces(), (std::vector<int32_t>{1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(SaveData::GetGlint(), row.glint);
}

INSTANTIATE_TEST_SUITE_P(Table, EquipmentSaleAnswers, testing::ValuesIn(SellAnswerCases),
                         [](const testing::TestParamInfo<SellAnswerCase>& info) { return info.param.what; });

}  // namespace
