// The possession road in the assembled client against the development server, as a player walks it:
// the scene through the main menu's item button, every category, a sort that rebuilds the equipment
// page, a lock from the detail popup that drops a pick on the sell page, and the sale of three pieces
// with its completion message; then, restarted, the pieces and the glint as the server holds them.
#include "ClientLoginFixture.h"

#include "content/MasterEquipment.h"
#include "content/Rarity.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "roster/detail/EquipmentDetail.h"
#include "roster/possession/EquipmentSellConfirm.h"
#include "roster/possession/Possession.h"
#include "roster/possession/PossessionRecordPage.h"
#include "roster/possession/PossessionSellEquipmentPage.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/ViewBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/session/TemporaryPossessionData.h"
#include "ui/SortingOrder.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Scene = SceneList::Scene;
using RoadCategory = PossessionCategory;

// Walks one login through a chain of void stages that each start from the screen the last one
// left, so their order in the test is fixed. Settled finds the live scene and keeps it in a member
// that the later helpers read without looking it up again. Taps go through Press, and waits poll
// with StepUntil, looking views up afresh because popups and pages come and go between steps. What
// the client holds and what the server holds are both reduced to sorted piece ids plus a count, so
// a stage or a restart can be checked with one comparison.
class PossessionRoadTest : public app_test::ClientLoginFixture {
protected:
    // Asks the server over TLS, checked against the fixture's own CA, for the user whose search id
    // the client has stored, so a client must have logged in first. No answer or a status other
    // than 200 gives a null value; a body that does not parse gives a discarded value instead of
    // an exception.
    nlohmann::json ServerUser() {
        httplib::SSLClient client("127.0.0.1", port);
        client.set_ca_cert_path(certificates.ca.c_str());
        client.enable_server_certificate_verification(true);
        const nlohmann::json body{{"searchId", Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey())}};
        const auto answer = client.Post("/control/user", body.dump(), "application/json");
        return answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
    }
    /// The piece ids in ascending order and the count of item 3 the server holds.
    std::pair<std::vector<int32_t>, int32_t> ServerHolding() {
        // The server sends ids and numbers as strings, hence the stoi on each; a missing field
        // falls back to "0".
        const nlohmann::json data = ServerUser().value("UserData", nlohmann::json::object());
        std::vector<int32_t> ids;
        for (const nlohmann::json& row : data.value("UserEquipmentList", nlohmann::json::array()))
            ids.push_back(std::stoi(row.value("id", "0")));
        // Stays -1 when the server has no row for item 3, which keeps a missing row apart from a
        // balance of 0.
        int32_t glint = -1;
        for (const nlohmann::json& row : data.value("UserItemList", nlohmann::json::array()))
            if (row.value("item_id", "") == "3") glint = std::stoi(row.value("number", "0"));
        // Pairs are compared element by element, so both holdings are sorted; otherwise a mere
        // difference in row order would fail the test.
        std::sort(ids.begin(), ids.end());
        return {ids, glint};
    }
    // Has the same shape as ServerHolding but reads the client's own save data, without a request.
    // It therefore shows what the client believes, and only a comparison with ServerHolding shows
    // that the server agrees.
    static std::pair<std::vector<int32_t>, int32_t> MirrorHolding() {
        std::vector<int32_t> ids;
        for (const auto& piece : SaveData::EquipmentList()) ids.push_back(piece->id);
        std::sort(ids.begin(), ids.end());
        return {ids, SaveData::GetGlint()};
    }
    // The two steps after the tap let the client act on it before the caller looks at the result.
    // Being void, it can use the fatal assertions, and callers wrap it in ASSERT_NO_FATAL_FAILURE
    // because a fatal failure leaves only the function it happens in.
    void Press(const engine::Object& target) {
        ASSERT_NO_FATAL_FAILURE(TapOn(target));
        app->Step(2);
    }
    /// The live popup of the type once it takes input; nullptr when none came.
    template <typename View>
    View* AnswerablePopup() {
        View* found = nullptr;
        // The outcome of the wait is not checked here: when it runs out, found is still nullptr
        // and the caller's assertion reports it with its own message.
        StepUntil([&] {
            found = nullptr;
            // A popup that is on its way out can still hang under the parent node, so it is passed
            // over. If several qualify, the last one in the list wins.
            for (View* view : PopupBase::ParentNode()->GetComponentsInChildren<View>())
                if (!view->IsRunningDisappearEnumeartor() && view->GetInputListener()) found = view;
            return found != nullptr;
        });
        return found;
    }
    /// Until no view of the type is left and the popups' back cover has gone with the last one.
    template <typename View>
    bool StepUntilClosed() {
        return StepUntil([] {
            const engine::Object* root = PopupBase::ParentNode();
            if (!root->GetComponentsInChildren<View>().empty()) return false;
            // The cover is looked for among the direct children only, and an inactive one counts
            // as gone. Without this check the next tap could come while the cover still lies over
            // the page.
            for (std::size_t i = 0; i < root->ChildCount(); ++i)
                if (root->Child(i).Name() == PopupBase::BackCoverName && root->Child(i).ActiveInHierarchy()) return false;
            return true;
        });
    }
    // Searches depth first, a node before its children, and accepts only active nodes, so a hidden
    // node of the same name does not end the search.
    static const engine::Object* Named(const engine::Object& root, const std::string& name) {
        if (root.Name() == name && root.ActiveInHierarchy()) return &root;
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (const engine::Object* found = Named(root.Child(i), name)) return found;
        return nullptr;
    }
    /// Taps the OK of a message popup once it takes input.
    void TapOk(CommonPopup& popup) {
        // The reference turns empty when the popup is destroyed, which a plain pointer could not
        // tell. The wait therefore also ends for a popup that vanishes early, and the next
        // assertion then fails instead of the loop running on.
        const engine::Ref<CommonPopup> shown = &popup;
        ASSERT_TRUE(StepUntil([&] { return !shown || shown->GetInputListener(); }));
        ASSERT_TRUE(shown);
        const engine::Object* ok = shown->ActiveNode() ? Named(*shown->ActiveNode(), CommonPopup::OkButtonName) : nullptr;
        ASSERT_NE(ok, nullptr);
        ASSERT_NO_FATAL_FAILURE(Press(*ok));
        // Ends as soon as the popup starts to leave, or is already gone if that happened between
        // two polls. A caller that needs the screen free again has to wait for that itself.
        ASSERT_TRUE(StepUntil([&] { return !shown || shown->IsRunningDisappearEnumeartor(); }));
    }

    /// The scene with its category's page shown, filled and taking input.
    bool Settled(RoadCategory category) {
        // Stores the scene it finds in the member, so ShowCategory, SellPage and the stages depend
        // on a Settled that succeeded before them.
        return StepUntil([&] {
            scene = app->Runtime().FindObjectOfType<Possession>();
            if (!scene || !scene->GetInputListener() || scene->IsSwitching() || scene->CurrentCategory() != category)
                return false;
            ViewBase* page = scene->Page(category);
            // Both checks are needed: a page that has not begun to appear is not running its
            // appearance either, and would pass the second check alone.
            return page && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor();
        });
    }
    void ShowCategory(RoadCategory category) {
        // Presses the tab's off button, so the category must not be the one already shown.
        ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().OffButtonCategory.at(category)->GetObject()));
        ASSERT_TRUE(Settled(category)) << static_cast<int>(category);
        app->Step(5);
        EXPECT_TRUE(scene->NodeGroup().OnButtonCategory.at(category)->ActiveInHierarchy());
        EXPECT_TRUE(scene->NodeGroup().CategoryView.at(category)->ActiveInHierarchy());
    }
    // Gives nullptr while the scene or its sell page does not exist, which lets SellThum go on
    // polling through a page change.
    PossessionSellEquipmentPage* SellPage() const {
        ViewBase* page = scene ? scene->Page(RoadCategory::SellEquipment) : nullptr;
        return page ? page->GetComponent<PossessionSellEquipmentPage>() : nullptr;
    }
    Thum205x115Extend* SellThum(int32_t id) {
        Thum205x115Extend* found = nullptr;
        StepUntil([&] {
            found = nullptr;
            // The thums are read from the page on every poll, and one that refers to no piece yet
            // is skipped.
            if (PossessionSellEquipmentPage* page = SellPage())
                for (Thum205x115Extend* thum : page->GetThums())
                    if (const auto piece = thum->ReferencedSaveEquipmentData(); piece && piece->id == id) found = thum;
            return found && found->NodeGroup().ButtonArea && found->NodeGroup().ButtonArea->ActiveInHierarchy();
        });
        return found;
    }
    void Pick(int32_t id) {
        Thum205x115Extend* thum = SellThum(id);
        ASSERT_NE(thum, nullptr) << id;
        ASSERT_NO_FATAL_FAILURE(Press(*thum->NodeGroup().ButtonArea));
    }

    /// Through the menu's item button, every category shown by its tab.
    void EveryCategory() {
        // Drops the requests recorded up to here, so what is recorded from now on belongs to the
        // road.
        ClearRequests();
        const MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
        // The menu is looked up again in each poll and its footer and button are checked one by
        // one, since any of them may not stand yet right after login.
        ASSERT_TRUE(StepUntil([&] {
            menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
            return menu && menu->Footer() && menu->Footer()->NodeGroup().ItemButton &&
                   menu->Footer()->NodeGroup().ItemButton->GetObject().ActiveInHierarchy();
        }));
        app->Step(15);
        ASSERT_NO_FATAL_FAILURE(Press(menu->Footer()->NodeGroup().ItemButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::Possession));
        ASSERT_TRUE(Settled(RoadCategory::Item)) << "the item button opens the items";
        // Item comes last because it is the category already open when the loop starts; its tab
        // can be pressed only after another category has been shown.
        for (const RoadCategory category : {RoadCategory::Character, RoadCategory::ElementStone, RoadCategory::Equipment,
                                            RoadCategory::SellEquipment, RoadCategory::Item})
            ASSERT_NO_FATAL_FAILURE(ShowCategory(category));
    }

    /// The R pieces left out in the sort popup: the equipment page is built again without them.
    void SortOutRarityR() {
        ASSERT_NO_FATAL_FAILURE(ShowCategory(RoadCategory::Equipment));
        // Held as a reference so that its turning empty later proves the old page was destroyed.
        const engine::Ref<ViewBase> before = scene->Page(RoadCategory::Equipment);
        ASSERT_TRUE(before);
        const auto* page = before->GetComponent<PossessionRecordPage<SaveEquipment>>();
        ASSERT_NE(page, nullptr);
        // Copied now, as the page and its records do not survive the rebuild.
        const std::size_t listed = page->Records().size();
        ASSERT_GT(listed, 0u);
        const auto& nodes = scene->NodeGroup();
        ASSERT_TRUE(nodes.SortingButton.at(RoadCategory::Equipment)->GetObject().ActiveInHierarchy());
        ASSERT_NO_FATAL_FAILURE(Press(nodes.SortingButton.at(RoadCategory::Equipment)->GetObject()));
        SortingOrder* sort = AnswerablePopup<SortingOrder>();
        ASSERT_NE(sort, nullptr) << "the sort button opens the sort popup";
        ASSERT_NO_FATAL_FAILURE(Press(sort->NodeGroup().Equipment.RarityType.at(Rarity::R)->GetObject()));
        ASSERT_NO_FATAL_FAILURE(Press(sort->NodeGroup().Common.DecideButton->GetObject()));
        ASSERT_TRUE(StepUntilClosed<SortingOrder>());
        // Waiting for Settled alone could succeed at once on the old page, and the checks below
        // would then read the unsorted list.
        ASSERT_TRUE(StepUntil([&] { return !before && Settled(RoadCategory::Equipment); })) << "the page is built again";
        const auto* rebuilt = scene->Page(RoadCategory::Equipment)->GetComponent<PossessionRecordPage<SaveEquipment>>();
        ASSERT_NE(rebuilt, nullptr);
        // Strictly fewer, so at least one R piece must have been listed before; the loop after it
        // would also pass on a list that never held any.
        EXPECT_LT(rebuilt->Records().size(), listed);
        for (const auto& piece : rebuilt->Records()) EXPECT_NE(piece->MasterEquipment().rarity(), Rarity::R) << piece->id;
        // The two buttons swap places: the "Now" one stands while a sort is in force, the plain
        // one otherwise.
        EXPECT_TRUE(nodes.SortingButtonNow.at(RoadCategory::Equipment)->GetObject().ActiveInHierarchy());
        EXPECT_FALSE(nodes.SortingButton.at(RoadCategory::Equipment)->GetObject().ActiveInHierarchy());
    }

    /// Four picks, the last locked in its detail popup and so dropped, and the other three sold.
    void LockOneAndSellThree() {
        // The sort made on the equipment page must not reach this page: two of the three pieces
        // sold below are R and have to be listed here to be picked.
        ASSERT_NO_FATAL_FAILURE(ShowCategory(RoadCategory::SellEquipment));
        // The R pieces first in view: the newest, the starter's last ten being many.
        for (const int32_t id : {22, 21, 4, 6}) ASSERT_NO_FATAL_FAILURE(Pick(id));
        // The ids are kept in the order of the taps, not sorted, so the order is part of what is
        // expected.
        ASSERT_EQ(TemporaryPossessionData::SelectedEquipmentIdList(), (std::vector<int32_t>{22, 21, 4, 6}));

        Thum205x115Extend* locked = SellThum(6);
        ASSERT_NE(locked, nullptr);
        // A long press on the same area that a tap uses for picking opens the detail.
        ASSERT_NO_FATAL_FAILURE(LongPressOn(*locked->NodeGroup().ButtonArea));
        EquipmentDetail* detail = AnswerablePopup<EquipmentDetail>();
        ASSERT_NE(detail, nullptr) << "a long press opens the piece's detail";
        ASSERT_NO_FATAL_FAILURE(Press(detail->NodeGroup().LockButton.Off->GetObject()));
        // The first lock of the device tells what a lock does.
        CommonPopup* notice = StepUntilQuestion(CommonPopupMiddleNode::Favorite);
        ASSERT_NE(notice, nullptr) << "the notice of the first lock";
        ASSERT_NO_FATAL_FAILURE(TapOk(*notice));
        const engine::Ref<EquipmentDetail> open = detail;
        // The notice has to be gone, no request may be covering the screen and the detail must
        // take input again; a tap on its close button before that could be lost.
        ASSERT_TRUE(StepUntil([&] {
            return !ShownIndicator() && PopupBase::ParentNode()->GetComponentsInChildren<CommonPopup>().empty() && open &&
                   open->GetInputListener();
        }));
        app->Step(15);
        ASSERT_NO_FATAL_FAILURE(Press(detail->NodeGroup().CloseButton->GetObject()));
        ASSERT_TRUE(StepUntilClosed<EquipmentDetail>());
        EXPECT_EQ(TemporaryPossessionData::SelectedEquipmentIdList(), (std::vector<int32_t>{22, 21, 4})) << "the lock drops the pick";

        // Cleared so that the count of "equipment/sell" below covers this sale alone.
        ClearRequests();
        ASSERT_NO_FATAL_FAILURE(Press(SellPage()->NodeGroup().DecisionButton->GetObject()));
        EquipmentSellConfirm* confirm = AnswerablePopup<EquipmentSellConfirm>();
        ASSERT_NE(confirm, nullptr) << "the decision opens the confirmation";
        ASSERT_NO_FATAL_FAILURE(Press(confirm->NodeGroup().SellButton->GetObject()));
        CommonPopup* done = StepUntilNotice(CommonPopupSmallNode::EquipmentSell);
        ASSERT_NE(done, nullptr) << "the completion message";
        ASSERT_NO_FATAL_FAILURE(TapOk(*done));
        const auto paths = Paths(Requests());
        EXPECT_EQ(std::count(paths.begin(), paths.end(), "equipment/sell"), 1);
        EXPECT_TRUE(TemporaryPossessionData::SelectedEquipmentIdList().empty());
        // 100 for each R piece and 200 for the SR one.
        EXPECT_EQ(MirrorHolding(), (std::pair<std::vector<int32_t>, int32_t>{
                                       {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 10400}));
        EXPECT_EQ(ServerHolding(), MirrorHolding());
    }

    // Empty until Settled first finds the scene, and set again at each poll of Settled.
    engine::Ref<Possession> scene;
};

TEST_F(PossessionRoadTest, PiecesAndGlintSoldOnTheRoadAreWhatTheServerHoldsAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_NO_FATAL_FAILURE(EveryCategory());
    ASSERT_NO_FATAL_FAILURE(SortOutRarityR());
    ASSERT_NO_FATAL_FAILURE(LockOneAndSellThree());
    // Taken before the restart, since afterwards the save data is filled anew and could no longer
    // show what the sale had left.
    const auto sold = MirrorHolding();

    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    EXPECT_EQ(MirrorHolding(), sold);
    EXPECT_EQ(ServerHolding(), MirrorHolding());
    // The loop checks nothing if piece 6 is absent; that case is caught by the comparison with the
    // holdings from before the restart.
    for (const auto& piece : SaveData::EquipmentList()) {
        if (piece->id == 6) {
            EXPECT_NE(piece->locked, 0) << "the lock is kept";
        }
    }
    StopClient();
}

}  // namespace
