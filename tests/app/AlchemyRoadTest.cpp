// The alchemy road in the assembled client against the development server, as a player walks it: as
// the veteran, from home through the menu's alchemy entry and the top scene to the selection; ten R
// pieces combined with both fire effects played to the result, then one piece transformed with the
// effects skipped; the result closed each time over the rebuilt grid; then, restarted, the possession
// as the server holds it.
#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/ScriptedInputSource.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "roster/alchemy/AlchemyCombineEquipmentAndItemConfirm.h"
#include "roster/alchemy/AlchemyCombineResult.h"
#include "roster/alchemy/AlchemyCombineSameEquipmentsConfirm.h"
#include "roster/alchemy/AlchemyCombineSelect.h"
#include "roster/alchemy/AlchemyCombineSelectPage.h"
#include "roster/alchemy/AlchemyEffectAfter.h"
#include "roster/alchemy/AlchemyEffectBefor.h"
#include "roster/alchemy/AlchemyTop.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/tutorial/TutorialPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

// The starter's ten uncombined R swords and cloaks, listed newest first, and an R sword of its own to
// transform.
constexpr int32_t FirstNewPiece = 13;
// 13 to 22 are ten pieces. As the newest, 22 is picked first, and the piece picked first is the
// one that survives the combination.
constexpr int32_t LastNewPiece = 22;
// Outside the range above, so the combination does not use it up.
constexpr int32_t TransformedPiece = 1;

/// What the road saw of the effects after one request.
struct AlchemySeen {
    bool firstEffect = false;
    bool secondEffect = false;
    // Unlike the two flags above, rewritten on each poll that finds a result, so the last poll
    // decides.
    bool resultOverSecond = false;
};

// The steps of the road as helpers. Those with fatal assertions return void, as the ASSERT macros
// demand, and are called inside ASSERT_NO_FATAL_FAILURE, because a fatal failure leaves just the
// function it occurs in and the test would otherwise walk on.
class AlchemyRoadTest : public app_test::ClientLoginFixture {
protected:
    // Asks the server's control interface for the user's stored data, found by search id. A failed
    // request, another status or a body that is no JSON object gives an empty object instead of an
    // exception, so the comparisons that follow fail with a readable difference.
    nlohmann::json ServerData() {
        httplib::SSLClient client("127.0.0.1", port);
        // Verification is on, so the request succeeds only if the server's certificate checks out
        // against the fixture's authority file.
        client.set_ca_cert_path(certificates.ca.c_str());
        client.enable_server_certificate_verification(true);
        const nlohmann::json body{{"searchId", SearchId()}};
        const auto answer = client.Post("/control/user", body.dump(), "application/json");
        const nlohmann::json user =
            answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
        return user.is_object() ? user.value("UserData", nlohmann::json::object()) : nlohmann::json::object();
    }
    // Read from the stored preferences at each call, so the client must have obtained its id
    // before ServerData is used.
    static std::string SearchId() { return Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey()); }

    /// The pieces as "piece id: master/level/combined", the glint and the auxiliary items.
    static std::map<std::string, std::string> ServerHolding(const nlohmann::json& data) {
        // The columns are expected as strings: a missing one becomes empty text, while a number
        // would make value() throw. Piece 22 of master 5 at level 1, combined once, becomes "piece
        // 22" with "5/1/1". The map sorts its keys, so the order of the server's rows does not
        // matter.
        std::map<std::string, std::string> held;
        for (const nlohmann::json& row : data.value("UserEquipmentList", nlohmann::json::array()))
            held["piece " + row.value("id", "")] =
                row.value("equipment_id", "") + "/" + row.value("level", "") + "/" + row.value("combine_cnt", "");
        for (const nlohmann::json& row : data.value("UserItemList", nlohmann::json::array())) {
            const std::string item = row.value("item_id", "");
            // MirrorHolding picks the same item ids by a range test; change both together, or the
            // two maps differ without cause.
            if (item == "3" || item == "15" || item == "16" || item == "17" || item == "18")
                held["item " + item] = row.value("number", "");
        }
        return held;
    }
    // The client's own view in the same keys and texts as ServerHolding, its numbers turned into
    // strings, so that the two can be compared with ==.
    static std::map<std::string, std::string> MirrorHolding() {
        std::map<std::string, std::string> held;
        for (const auto& piece : SaveData::EquipmentList())
            held["piece " + std::to_string(piece->id)] = std::to_string(piece->equipment_id) + "/" +
                                                         std::to_string(piece->level) + "/" +
                                                         std::to_string(piece->combine_cnt);
        for (const auto& item : SaveData::ItemList())
            if (item->ItemId == 3 || (item->ItemId >= 15 && item->ItemId <= 18))
                held["item " + std::to_string(item->ItemId)] = std::to_string(item->Number);
        return held;
    }
    // The pointer belongs to the SaveData list, so the test looks a piece up again after each
    // request instead of keeping it. Null means the piece is no longer held.
    static const SaveEquipment* HeldPiece(int32_t id) {
        for (const auto& piece : SaveData::EquipmentList())
            if (piece->id == id) return piece.get();
        return nullptr;
    }

    // Null until the popup has its input listener, so a popup that is still appearing does not
    // count as shown.
    static TutorialPopup* ShownDescription() {
        const engine::Object* root = PopupBase::ParentNode();
        TutorialPopup* popup = root ? root->GetComponentInChildren<TutorialPopup>() : nullptr;
        return popup && popup->GetInputListener() ? popup : nullptr;
    }
    /// Home, the menu's alchemy entry, the top scene's combine entry, the selection with its grid.
    void OpenSelection() {
        // Filled by the polls below and used after them for the tap.
        MainMenuRightArea* area = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            engine::Object* object = Talvane::SceneManager::Instance()->MainMenu();
            const MainMenu* menu = object ? object->GetComponent<MainMenu>() : nullptr;
            area = menu ? menu->RightArea() : nullptr;
            const engine::Button* entry = area ? area->NodeGroup().AlchemyButton.Get() : nullptr;
            // Visibility alone is not enough: the area must also have its input listener before
            // the button is tapped.
            return entry && entry->GetObject().ActiveInHierarchy() && area->GetInputListener();
        })) << "the alchemy entry";
        ASSERT_TRUE(MainMenuRightArea::IsAlchemyUnlocked()) << "episode 2 cleared opens it";
        app->Step(15);
        ASSERT_NO_FATAL_FAILURE(TapOn(area->NodeGroup().AlchemyButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::AlchemyTop));
        AlchemyTop* top = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            top = app->Runtime().FindObjectOfType<AlchemyTop>();
            // The indicator must be gone as well, which ShownIndicator reports as null.
            return top && top->GetInputListener() && ShownIndicator() == nullptr;
        })) << "the top scene";
        // The first visit describes the alchemy.
        ASSERT_TRUE(StepUntil([] { return ShownDescription() != nullptr && ShownIndicator() == nullptr; }));
        app->Step(15);
        ASSERT_NO_FATAL_FAILURE(TapOn(*ShownDescription()->GetObject().Find(TutorialPopup::CloseButtonPath)));
        // Searches for the popup itself rather than asking ShownDescription, which would already
        // return null for a popup that has lost its listener but still exists. No parent node
        // counts as closed too.
        ASSERT_TRUE(StepUntil([] {
            const engine::Object* root = PopupBase::ParentNode();
            return !root || !root->GetComponentInChildren<TutorialPopup>();
        }));
        app->Step(10);
        ASSERT_NO_FATAL_FAILURE(TapOn(top->NodeGroup().AlchemyMixButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::AlchemyCombine));
        // Also sets scene, which the helpers for the selection depend on.
        ASSERT_NO_FATAL_FAILURE(SelectionSettled());
    }
    /// The selection once it takes input and its grid has appeared.
    void SelectionSettled() {
        // Used both on entering and after a result closes. Scene is looked up on each poll, so
        // afterwards it refers to the selection that is there now.
        ASSERT_TRUE(StepUntil([&] {
            scene = AlchemyCombineSelect::Find();
            if (!scene || !scene->GetInputListener() || scene->IsRunningAnyEnumerators()) return false;
            const AlchemyCombineSelectPage* page = scene->Page();
            // An appear sequence that has not begun is not running either, so its start is asked
            // for as well.
            return page && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor();
        })) << "the selection";
        app->Step(10);
    }
    // The ids of the page's whole list in its order, whether or not a thumbnail is in view. Empty
    // without a scene or page.
    std::vector<int32_t> Listed() const {
        std::vector<int32_t> ids;
        if (const AlchemyCombineSelectPage* page = scene ? scene->Page() : nullptr)
            for (const auto& piece : page->Equipments()) ids.push_back(piece->id);
        return ids;
    }
    /// Whether a tap on the middle of the object reaches it.
    bool Touchable(const engine::Object& target) {
        // No screen position counts as untouchable.
        const auto middle = ScreenMiddle(target);
        if (!middle) return false;
        // The first hit is taken as the topmost. It may be the target or something inside it; if
        // another object covers the middle, the answer is false.
        const auto hits = app->Runtime().Service<engine::InputServices>().GetEventSystem().RaycastAll(*middle);
        if (hits.empty()) return false;
        const engine::Object& top = hits.front()->GetObject();
        return &top == &target || top.IsChildOf(target);
    }
    /// The thumbnails a tap reaches, in grid order.
    std::vector<Thum205x115Extend*> InView() {
        // Thumbnails without a piece are passed over. The tests run from cheap to costly and check
        // ButtonArea before it is dereferenced, so their order matters.
        std::vector<Thum205x115Extend*> shown;
        if (AlchemyCombineSelectPage* page = scene ? scene->Page() : nullptr)
            for (Thum205x115Extend* thum : page->GetThums())
                if (thum->ReferencedSaveEquipmentData() && thum->NodeGroup().ButtonArea &&
                    thum->NodeGroup().ButtonArea->ActiveInHierarchy() && Touchable(*thum->NodeGroup().ButtonArea))
                    shown.push_back(thum);
        return shown;
    }
    // Polls until the piece is in view or the limit of 2 is reached. It returns null instead of
    // failing, because Pick answers a miss by scrolling on.
    Thum205x115Extend* Thum(int32_t id) {
        Thum205x115Extend* found = nullptr;
        StepUntil(
            [&] {
                // Cleared on each poll, so the result comes from the latest view and not from an
                // earlier one.
                found = nullptr;
                for (Thum205x115Extend* thum : InView())
                    if (thum->ReferencedSaveEquipmentData()->id == id) found = thum;
                return found != nullptr;
            },
            2);
        return found;
    }
    /// Drags the grid up by the rows in view, from the last thumbnail in view to the first.
    void ScrollOn() {
        const std::vector<Thum205x115Extend*> shown = InView();
        // With a single thumbnail the drag would start and end at the same point and move nothing.
        ASSERT_GE(shown.size(), 2u);
        const auto from = ScreenMiddle(*shown.back()->NodeGroup().ButtonArea);
        const auto to = ScreenMiddle(*shown.front()->NodeGroup().ButtonArea);
        engine::ScriptedInputSource* input = app->ScriptedInput();
        ASSERT_TRUE(from && to && input);
        // The press is stepped once before the pointer moves, so that the input system sees it at
        // the starting point.
        input->Press(*from);
        app->Step();
        constexpr int Steps = 12;
        for (int step = 1; step <= Steps; ++step) {
            // A fraction of the way: step 6 of 12 gives 0.5. Without the cast, integer division
            // would stay at 0 until the last step.
            const float t = static_cast<float>(step) / Steps;
            input->Move({from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t});
            app->Step();
        }
        // The pointer rests at its end point before the release, and more steps follow it, so the
        // grid can settle before thumbnails are located again.
        app->Step(5);
        input->Release();
        app->Step(30);
    }
    // Searches the view, then drags up to three times, searching again after each. The drags go
    // one way only, so pieces must be picked in grid order: one that has already scrolled out at
    // the top is not found.
    void Pick(int32_t id) {
        Thum205x115Extend* thum = Thum(id);
        for (int drag = 0; drag < 3 && !thum; ++drag) {
            ASSERT_NO_FATAL_FAILURE(ScrollOn());
            thum = Thum(id);
        }
        ASSERT_NE(thum, nullptr) << "piece " << id << " is listed";
        ASSERT_NO_FATAL_FAILURE(TapOn(*thum->NodeGroup().ButtonArea));
        app->Step(2);
    }
    // A button that is missing or not interactable fails here, with its name where there is one,
    // instead of showing up later as a wait that runs out.
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->Interactable()) << button->GetObject().Name();
        ASSERT_NO_FATAL_FAILURE(TapOn(button->GetObject()));
        app->Step(2);
    }
    /// The confirm button, the popup's OK once it takes input, and one request of the path.
    template <typename Popup>
    void Confirm(const std::string& path) {
        // Emptied before the press, so that the count at the end covers this confirmation alone.
        ClearRequests();
        ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().ConfirmButton));
        Popup* popup = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            // Looked up on each poll, since the popup opens some time after the press; its
            // listener tells that it takes input.
            popup = Popup::Find();
            return popup && popup->GetInputListener();
        })) << "the confirmation";
        app->Step(10);
        ASSERT_NE(popup->OkButton(), nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(*popup->OkButton()));
        // The first effect stands for the arrival of the answer, so the requests are read after
        // this wait. It also leaves that effect present for WatchUntilResult, which needs it when
        // skipping.
        ASSERT_TRUE(StepUntil([&] { return app->Runtime().FindObjectOfType<AlchemyEffectBefor>() != nullptr; }))
            << "the answer starts the first effect";
        const auto paths = Paths(Requests());
        // Exactly one: neither missing nor sent twice by the tap.
        EXPECT_EQ(std::count(paths.begin(), paths.end(), path), 1) << path;
    }
    /// Watches the effects until a result is open: played through, or the first one skipped.
    AlchemySeen WatchUntilResult(bool skip) {
        // Returns a value, so it uses EXPECT throughout; failures are recorded and the caller
        // still gets what was seen.
        AlchemySeen seen;
        engine::Runtime& runtime = app->Runtime();
        if (skip) {
            AlchemyEffectBefor* first = runtime.FindObjectOfType<AlchemyEffectBefor>();
            seen.firstEffect = first != nullptr;
            app->Step(10);
            engine::Object* button = first ? first->GetObject().FindDescendant("Ref_Skip") : nullptr;
            EXPECT_NE(button, nullptr);
            // The failed expectation above does not stop the function, hence the check before the
            // dereference.
            if (button) TapOn(*button);
        }
        EXPECT_TRUE(StepUntil([&] {
            // Kept once true: the first effect may be gone by the time the result opens, so
            // looking at the end would miss it.
            seen.firstEffect = seen.firstEffect || runtime.FindObjectOfType<AlchemyEffectBefor>() != nullptr;
            const AlchemyEffectAfter* second = runtime.FindObjectOfType<AlchemyEffectAfter>();
            seen.secondEffect = seen.secondEffect || second != nullptr;
            const AlchemyCombineResult* result = runtime.FindObjectOfType<AlchemyCombineResult>();
            // The result must stand on the second effect's own object, not merely exist at the
            // same time. After a skip there is no second effect, and this stays false.
            if (result) seen.resultOverSecond = second && result->Base() == &second->GetObject();
            return result && result->GetInputListener();
        })) << "the result";
        return seen;
    }
    /// The result's OK; the result and what stood behind it go, the selection takes input again.
    void CloseResult() {
        // Needs an open result, as WatchUntilResult leaves it.
        AlchemyCombineResult* result = app->Runtime().FindObjectOfType<AlchemyCombineResult>();
        ASSERT_NE(result, nullptr);
        app->Step(10);
        engine::Object* ok = result->GetObject().FindDescendant("ConfirmButton");
        ASSERT_NE(ok, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(*ok));
        // Both confirmation types are checked, so the same helper serves the combination and the
        // transformation.
        ASSERT_TRUE(StepUntil([&] {
            engine::Runtime& runtime = app->Runtime();
            return !runtime.FindObjectOfType<AlchemyCombineResult>() && !runtime.FindObjectOfType<AlchemyEffectAfter>() &&
                   !AlchemyCombineSameEquipmentsConfirm::Find() && !AlchemyCombineEquipmentAndItemConfirm::Find();
        })) << "the result closes with the effect and the confirmation";
        ASSERT_NO_FATAL_FAILURE(SelectionSettled());
    }

    // Null until SelectionSettled has run; Confirm and the test body dereference it without a
    // check.
    engine::Ref<AlchemyCombineSelect> scene;
};

TEST_F(AlchemyRoadTest, TenPiecesCombinedAndOneTransformedOnTheRoadAreWhatTheServerHoldsAfterARestart) {
    // Chosen before the first start, so that the login already finds the veteran's data.
    Control("/control/player", {{"player", "veteran"}});
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_NO_FATAL_FAILURE(OpenSelection());
    // Taken before any alchemy, as the reference that the final holding must differ from.
    const nlohmann::json start = ServerData();
    const std::vector<int32_t> before = Listed();

    // Checked up front, so a wrong starting stock fails here and not halfway through the picking.
    for (int32_t id = FirstNewPiece; id <= LastNewPiece; ++id)
        ASSERT_NE(std::find(before.begin(), before.end(), id), before.end()) << "piece " << id << " is listed";

    // Ten R pieces combined in grid order, both effects played to the result over the second.
    for (int32_t id = LastNewPiece; id >= FirstNewPiece; --id) ASSERT_NO_FATAL_FAILURE(Pick(id));
    // The helper is given the popup that belongs to this kind of alchemy and the one request path
    // expected from it.
    ASSERT_NO_FATAL_FAILURE(Confirm<AlchemyCombineSameEquipmentsConfirm>("alchemy/combine"));
    const AlchemySeen combined = WatchUntilResult(false);
    EXPECT_TRUE(combined.firstEffect);
    EXPECT_TRUE(combined.secondEffect);
    EXPECT_TRUE(combined.resultOverSecond);
    ASSERT_NE(HeldPiece(LastNewPiece), nullptr) << "the first piece chosen survives";
    EXPECT_EQ(HeldPiece(LastNewPiece)->combine_cnt, 1);
    // The other nine, 13 to 21, are used up.
    for (int32_t id = FirstNewPiece; id < LastNewPiece; ++id) EXPECT_EQ(HeldPiece(id), nullptr) << id;
    ASSERT_NO_FATAL_FAILURE(CloseResult());
    // Includes 22, which is still held: once combined it is no longer offered for combination.
    for (int32_t id = FirstNewPiece; id <= LastNewPiece; ++id) {
        const std::vector<int32_t> listed = Listed();
        EXPECT_EQ(std::find(listed.begin(), listed.end(), id), listed.end()) << "the rebuilt grid lacks " << id;
    }
    // Compares after the first alchemy already, so a difference can be told apart from one caused
    // by the transformation.
    EXPECT_EQ(ServerHolding(ServerData()), MirrorHolding());

    // One piece transformed with its auxiliary material, the effects skipped.
    ASSERT_NO_FATAL_FAILURE(Press(scene->NodeGroup().CombineAuxiliaryButton));
    // Picked after the switch to the auxiliary mode; Pick's polling gives the grid time to show
    // the piece.
    ASSERT_NO_FATAL_FAILURE(Pick(TransformedPiece));
    ASSERT_NO_FATAL_FAILURE(Confirm<AlchemyCombineEquipmentAndItemConfirm>("alchemy/transform"));
    const AlchemySeen transformed = WatchUntilResult(true);
    EXPECT_TRUE(transformed.firstEffect);
    // Holds only if no poll between the skip and the result saw the second effect.
    EXPECT_FALSE(transformed.secondEffect) << "the skip leads straight to the result";
    ASSERT_NE(HeldPiece(TransformedPiece), nullptr);
    EXPECT_EQ(HeldPiece(TransformedPiece)->combine_cnt, 1);
    ASSERT_NO_FATAL_FAILURE(CloseResult());
    const std::vector<int32_t> listed = Listed();
    // The piece is still held, as checked above, but has left the list.
    EXPECT_EQ(std::find(listed.begin(), listed.end(), TransformedPiece), listed.end());
    // Kept for the comparison after the restart.
    const auto alchemised = ServerHolding(ServerData());
    EXPECT_EQ(alchemised, MirrorHolding());
    // Agreement alone would also hold if nothing had been changed on either side; this rules that
    // out.
    EXPECT_NE(alchemised, ServerHolding(start));
    // A missing entry makes at() throw, which fails the test as well.
    EXPECT_EQ(alchemised.at("item 15"), "1") << "one auxiliary item of R spent";

    // A new start of the client, this time through the title by hand, so the holding compared
    // below has to come from a login and not from the answers to the alchemy requests.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    EXPECT_EQ(MirrorHolding(), alchemised) << "the restarted client holds what the server holds";
    StopClient();
}

}  // namespace
