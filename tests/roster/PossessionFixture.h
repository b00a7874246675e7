/*
 * Drives a real client through login into the possession scene and lets tests compare what the
 * views show, what the client mirrors and what the server holds. A test edits the starter data
 * first, calls ReachHome and then ReachPossession, and from there switches categories or presses
 * buttons. Work in the client runs over frames, so the helpers step the runtime until the page is
 * settled and look the scene up again as they do so. Much of the client's state is static, which
 * is why it is reset around a test and in Restart.
 */
#pragma once
// The possession scene reached from home after a whole login against the development server: the
// scene's accessors, its pages, taps and the server's state of the user.

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "home/HomeViews.h"
#include "home/MainMenuSceneOverlay.h"
#include "roster/RosterViews.h"
#include "roster/possession/Possession.h"
#include "roster/possession/PossessionItemPage.h"
#include "roster/possession/PossessionRecordPage.h"
#include "roster/possession/PossessionSellEquipmentPage.h"
#include "shell_scenes/LoginFixture.h"
#include "state/PlayerCaches.h"
#include "state/SaveEquipment.h"
#include "state/SaveItem.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/session/TemporaryEnhancementData.h"
#include "state/session/TemporaryPossessionData.h"
#include "support/PointerScript.h"
#include "ui/SaveSortingOrder.h"
#include "ui/SceneCanvases.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"
#include "ui/UiViews.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace possession_testing {

using SceneList::Scene;

// Builds an equipment row in the server's shape, where numbers and flags are strings as well.
// PossessionPieceRow(7, 30002, 80) gives level "80" and locked "0".
inline nlohmann::json PossessionPieceRow(int id, int equipmentId, int level, bool locked = false) {
    return {{"id", std::to_string(id)}, {"equipment_id", std::to_string(equipmentId)}, {"experience", "0"},
            {"combine_cnt", "0"},       {"level", std::to_string(level)},              {"skill_passive_level", "1"},
            {"stock_room", "0"},        {"locked", locked ? "1" : "0"}};
}

// A missing node and a node without a text component both give the marker text, so a comparison
// fails with a readable message instead of dereferencing null.
inline std::string PossessionTextOf(const engine::Ref<engine::Object>& node) {
    const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string("<no text>");
}
// Asks for the node's own flag and ignores its parents. A null reference counts as not shown.
inline bool PossessionShown(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
inline bool PossessionShown(const engine::Ref<engine::Button>& button) { return button && button->GetObject().ActiveSelf(); }

// Tries character, stone and piece in that order and gives 0 for a thumbnail that refers to none
// of them. The id alone does not tell which kind it belongs to.
inline int32_t PossessionIdOf(const Thum205x115Extend& thum) {
    if (const auto character = thum.ReferencedSaveCharacterData()) return character->id;
    if (const auto stone = thum.ReferencedSaveElementStoneData()) return stone->id;
    if (const auto piece = thum.ReferencedSaveEquipmentData()) return piece->id;
    return 0;
}
// The mask belongs to the inner thumbnail. Without an inner thumbnail or a mask the answer is
// false.
inline bool PossessionDimmed(const Thum205x115Extend& thum) {
    const Thum205x115* inner = thum.InnerThum();
    return inner && inner->NodeGroup().SelectMask && inner->NodeGroup().SelectMask->ActiveSelf();
}

class PossessionFixture : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the runtime is used.
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryPossessionData::Reset();
        RegisterUiViews(runtime.runtime.Registry());
        RegisterHomeViews(runtime.runtime.Registry());
        RegisterRosterViews(runtime.runtime.Registry());
        overlay.Register();
    }
    void TearDown() override {
        // The pointer script was built on the runtime, so it goes before the base tears down. The
        // overlay is a member that dies with the fixture, so the global menu overlay is cleared
        // while it still exists.
        pointer.reset();
        SetMainMenuOverlay(nullptr);
        UnregisterRosterSeams();
        TemporaryPossessionData::Reset();
        LoginFixture::TearDown();
    }

    // A reference into the starter data. Tests change it before ReachHome, so that the login
    // already brings the changed list.
    nlohmann::json& Pieces() { return Starter()["UserData"]["UserEquipmentList"]; }
    void ReachHome() {
        // A fatal assertion inside a helper only returns from that helper. The wrapper stops this
        // step too, and callers wrap ReachHome in the same way.
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
    }
    Possession* FindScene() const {
        engine::Object* root = runtime.runtime.Find(SceneList::Name(Scene::Possession));
        return root ? root->GetComponent<Possession>() : nullptr;
    }
    /// Whether the category's page has appeared and, for the grids, filled every slot in view.
    bool Settled() const {
        if (!scene || !scene->GetInputListener() || scene->IsSwitching()) return false;
        ViewBase* page = scene->Page(scene->CurrentCategory());
        return page && page->HasStartedAppear() && !page->IsRunningAppearEnumeartor();
    }
    /// Then a few frames more: the old page's destruction and the first fills of the new one.
    bool StepUntilSettled() {
        // The scene is looked up on each check because entering it again makes a new object. This
        // also refreshes the member that the other helpers use.
        const bool settled = StepFrames([&] {
            scene = FindScene();
            return Settled();
        });
        runtime.Step(3);
        // Asked a second time because the three extra frames could have started another switch.
        return settled && Settled();
    }
    /// The scene entered as the main menu's item button does.
    void ReachPossession() {
        manager->NextScene(Scene::Possession);
        ASSERT_TRUE(StepFrames([&] { return InScene(Scene::Possession); })) << Describe();
        ASSERT_TRUE(StepUntilSettled()) << Describe();
    }
    void Switch(PossessionCategory category) {
        // Needs a scene found by ReachPossession. A settled page may still be the old category's,
        // so the category is compared after the wait.
        scene->SwitchCategory(category);
        ASSERT_TRUE(StepUntilSettled()) << Describe();
        ASSERT_EQ(scene->CurrentCategory(), category);
    }
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        // Unlike PossessionShown this takes the parents into account. The click is then raised
        // directly on the button, without a pointer position.
        ASSERT_TRUE(button->GetObject().ActiveInHierarchy());
        button->OnClick().Raise();
    }
    void PressBackKey() {
        if (!pointer) pointer = std::make_unique<testing_support::PointerScript>(runtime);
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step();
    }

    template <typename Page>
    Page* PageOf(PossessionCategory category) const {
        // Gives null without a scene, without a page for the category, or when the page is of
        // another type than asked for.
        ViewBase* page = scene ? scene->Page(category) : nullptr;
        return page ? page->GetComponent<Page>() : nullptr;
    }
    PossessionSellEquipmentPage& SellPage() const { return *PageOf<PossessionSellEquipmentPage>(PossessionCategory::SellEquipment); }
    Thum205x115Extend* SellThum(int32_t id) const {
        for (Thum205x115Extend* thum : SellPage().GetThums())
            if (PossessionIdOf(*thum) == id) return thum;
        return nullptr;
    }
    static std::vector<int32_t> Picks() { return TemporaryPossessionData::SelectedEquipmentIdList(); }

    /// The state the server keeps for the user.
    nlohmann::json ServerState() {
        httplib::SSLClient client(Host, port);
        client.set_ca_cert_path(certificates.caFile.c_str());
        // The user is picked by the search id in the body. A failed request is recorded as a
        // non-fatal failure and yields a null value.
        const nlohmann::json body = {{"searchId", searchId}};
        const auto answer = client.Post("/control/user", body.dump(), "application/json");
        EXPECT_TRUE(answer && answer->status == 200) << (answer ? answer->body : "no answer");
        return answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
    }
    /// The piece ids the server holds for the user, in its order.
    std::vector<int32_t> ServerPieces() {
        std::vector<int32_t> ids;
        const nlohmann::json state = ServerState();
        for (const auto& row : state["UserData"]["UserEquipmentList"]) ids.push_back(std::stoi(row.value("id", "0")));
        return ids;
    }
    static std::vector<int32_t> MirrorPieces() {
        std::vector<int32_t> ids;
        for (const auto& piece : SaveData::EquipmentList()) ids.push_back(piece->id);
        return ids;
    }
    /// The server's count of item 3; -1 without a row.
    int32_t ServerGlint() {
        const nlohmann::json state = ServerState();
        for (const auto& row : state["UserData"]["UserItemList"])
            if (row.value("item_id", "") == "3") return std::stoi(row.value("number", "0"));
        return -1;
    }
    int CallsTo(const std::string& path) {
        int calls = 0;
        // Counts exact matches of the path, each adding 1.
        for (const std::string& called : RequestPaths()) calls += called == path;
        return calls;
    }

    /// The process gone and started again on the same data folder: the views, the requests and every
    /// store in memory forgotten, the title built anew and the whole login run to the home scene.
    void Restart() {
        // The views go before the stores, so none of them is left running on emptied data.
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.DestroyImmediate(*root);
        Tessera::Network::HTTPService::Clean();
        SaveData::Reset();
        TemporaryData::Reset();
        TemporaryEventData::Reset();
        TemporaryPossessionData::Reset();
        TemporaryEnhancementData::Reset();
        MasterData::Reset();
        PlayerCaches::Reset();
        NetworkIndicator::Reset();
        NetworkErrorHandlingMethods::Reset();
        InputListener::Reset();
        Login::Reset();
        engine::Object& push = runtime.Create("PushMessagingManager");
        runtime.runtime.DontDestroyOnLoad(push);
        push.AddComponent<PushMessagingManager>();
        // The fixture's manager is pointed at the new start scene. Pointers into the old views
        // must not be used after this, and the possession scene has to be reached again.
        manager = &BuildStartScene(runtime.runtime);
        ASSERT_TRUE(StepFrames([&] { return InScene(SceneList::Scene::Title); })) << Describe();
        runtime.Step();
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(SceneList::Scene::MyPage); }));
    }

    MainMenuSceneOverlay overlay;
    std::unique_ptr<testing_support::PointerScript> pointer;
    engine::Ref<Possession> scene;
};

}  // namespace possession_testing
