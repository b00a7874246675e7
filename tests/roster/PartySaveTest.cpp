// The party scene reached from home after a whole login against the development server: the save of
// every row, its refusal, the real back key of the scene and leaving by its menu button.
#include "roster/party/Party.h"

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "home/HomeViews.h"
#include "home/MainMenu.h"
#include "home/MainMenuSceneOverlay.h"
#include "roster/RosterViews.h"
#include "shell/CommonPopup.h"
#include "shell_scenes/LoginFixture.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveParty.h"
#include "support/PointerScript.h"
#include "ui/UiViews.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

/// Character / stone / three pieces of a row, "0" for an empty place.
std::string SavedRowText(const SaveParty& row) {
    // The five ids are joined in a fixed order, so two rows read the same only when every place
    // matches: character 1 with stone 1 and piece 3 in the last place gives "1/1/0/0/3". The row's
    // own id and team number are left out.
    return std::to_string(row.user_character_id) + "/" + std::to_string(row.user_element_stone_id) + "/" +
           std::to_string(row.user_equipment_id_1) + "/" + std::to_string(row.user_equipment_id_2) + "/" +
           std::to_string(row.user_equipment_id_3);
}

// Copies the rows out as text, so a list taken before a save keeps its values whatever the save
// then writes into the rows.
std::vector<std::string> SavedRows() {
    std::vector<std::string> rows;
    for (const auto& row : SaveData::PartyList()) rows.push_back(SavedRowText(*row));
    return rows;
}

// Its tests start with ReachParty, then drive the view through its buttons or methods and read the
// outcome from SaveData, the open popups and the server's request log.
class PartySaveTest : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip or fatal failure in the base set-up ends only that function, so it has to be
        // asked for here. GoogleTest runs TearDown even then, so TearDown must cope with nothing
        // having been registered.
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterUiViews(runtime.runtime.Registry());
        RegisterHomeViews(runtime.runtime.Registry());
        RegisterRosterViews(runtime.runtime.Registry());
        overlay.Register();
    }
    void TearDown() override {
        // The overlay registered in SetUp is a member of this fixture, so it is taken out of use
        // while the member still exists.
        SetMainMenuOverlay(nullptr);
        UnregisterRosterSeams();
        LoginFixture::TearDown();
    }

    /// A new player on the party scene, its first refresh done.
    void ReachParty() {
        // A fatal assertion returns only from the function it stands in; without the wrappers a
        // failed login would run on into the scene change.
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
        // Six teams of four rows each, in team order: team n begins at row (n - 1) * 4.
        ASSERT_EQ(SaveData::PartyList().size(), 24u);
        manager->NextScene(Scene::Party);
        ASSERT_TRUE(StepFrames([&] { return InScene(Scene::Party); })) << Describe();
        engine::Object* scene = runtime.runtime.Find(SceneList::Name(Scene::Party));
        party = scene ? scene->GetComponent<Party>() : nullptr;
        ASSERT_TRUE(party);
        runtime.Step(2);
    }
    bool SaveOn() const { return party->NodeGroup().SaveButton && party->NodeGroup().SaveButton->Interactable(); }
    /// Presses Save and steps until its request and the popups it opened have come to rest.
    void PressSave() {
        ASSERT_TRUE(party->NodeGroup().SaveButton);
        party->NodeGroup().SaveButton->OnClick().Raise();
        ASSERT_TRUE(StepFrames([&] { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); }, 30 * 120));
        runtime.Step(2);
    }
    /// The bodies of the "party/save" calls the server logged.
    std::vector<nlohmann::json> SaveBodies() {
        httplib::SSLClient client(Host, port);
        client.set_ca_cert_path(certificates.caFile.c_str());
        const auto answer = client.Get("/control/requests");
        std::vector<nlohmann::json> bodies;
        if (!answer || answer->status != 200) {
            // ADD_FAILURE stands here because a function that returns a value cannot hold an
            // ASSERT. The empty list then fails the caller's size check as well.
            ADD_FAILURE() << "no request log";
            return bodies;
        }
        // The log itself must parse or this throws, while each saved body is parsed with
        // exceptions off: an unreadable one becomes a discarded value that still counts as a call
        // and fails the caller's checks on its content.
        for (const auto& entry : nlohmann::json::parse(answer->body))
            if (entry.value("path", "") == Party::SaveApi)
                bodies.push_back(nlohmann::json::parse(entry.value("body", ""), nullptr, false));
        return bodies;
    }

    // Reads as empty once the view is destroyed, which lets a test ask whether the scene survived.
    engine::Ref<Party> party;
    MainMenuSceneOverlay overlay;
};

TEST_F(PartySaveTest, EditsOnTwoTeamsAndOneSaveSendEveryRowInListOrderAndTheShownTeam) {
    ASSERT_NO_FATAL_FAILURE(ReachParty());
    EXPECT_EQ(party->GetNowPartyAttribute(), PartyAttribute::Free_1);
    EXPECT_TRUE(SaveOn()) << "the starter's Free_1 team with its open third place was compacted";
    // Free_1 is edited and left unsaved before Fire is shown and edited, so the one save has to
    // carry rows of a team that is no longer on screen.
    party->ReccommendExec();
    party->PartyNameChange(PartyAttribute::Fire);
    party->ReccommendExec();
    const std::vector<std::string> edited = SavedRows();
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(PressSave());

    const std::vector<nlohmann::json> bodies = SaveBodies();
    ASSERT_EQ(bodies.size(), 1u);
    const nlohmann::json& body = bodies[0];
    ASSERT_TRUE(body.contains("UserPartyList") && body["UserPartyList"].is_array()) << body.dump();
    ASSERT_EQ(body["UserPartyList"].size(), 24u);
    // The string default makes this demand ids sent as strings; an id sent as a number would throw
    // a type error here.
    for (std::size_t i = 0; i < 24; ++i)
        EXPECT_EQ(body["UserPartyList"][i].value("id", ""), std::to_string(SaveData::PartyList()[i]->id)) << i;
    // Fire is team 3, the one shown when Save was pressed, although the scene opened on Free_1.
    EXPECT_EQ(body["UserMaster"].value("current_party_number", ""), "3");

    EXPECT_EQ(SavedRows(), edited) << "the answered rows are those sent";
    EXPECT_EQ(SaveData::User()->CurrentPartyAttribute(), PartyAttribute::Fire);
    EXPECT_FALSE(SaveOn());
    // The rows still hold both edits, so what has changed is the backup they are compared with.
    EXPECT_FALSE(party->IsChangeParty());
    party->ExitExec();
    runtime.Step(2);
    EXPECT_EQ(PopupOf(CommonPopupMiddleNode::PartyExitConfirm), nullptr) << "nothing is left unsaved";
}

TEST_F(PartySaveTest, ARefusedSaveLeavesRowsBackupAndSaveAsTheyWereSoThatLeavingStillAsks) {
    ASSERT_NO_FATAL_FAILURE(ReachParty());
    party->PartyNameChange(PartyAttribute::Water);
    party->ReccommendExec();
    const std::vector<std::string> edited = SavedRows();
    // A copy by value, so it stays as it was if the view should renew its own backup during the
    // refused save.
    const std::vector<SaveParty> backup = party->DiffPartyList();
    ASSERT_TRUE(SaveOn());
    // Code 13's message closes by itself and leaves the scene as it is.
    Control("fault", {{"path", Party::SaveApi}, {"result", 13}});
    ASSERT_NO_FATAL_FAILURE(PressSave());

    // The call did reach the server, so what follows is the handling of an answer and not of a
    // save held back on the client.
    EXPECT_EQ(SaveBodies().size(), 1u);
    EXPECT_EQ(SavedRows(), edited);
    ASSERT_EQ(party->DiffPartyList().size(), backup.size());
    for (std::size_t i = 0; i < backup.size(); ++i)
        EXPECT_EQ(SavedRowText(party->DiffPartyList()[i]), SavedRowText(backup[i])) << i;
    EXPECT_TRUE(SaveOn());
    EXPECT_EQ(SaveData::User()->CurrentPartyAttribute(), PartyAttribute::Water)
        << "the shown team became the current one before the request";
    bool refusal = false;
    for (CommonPopup* shown : Popups()) {
        refusal |= shown->MiddleNode() == CommonPopupMiddleNode::SystemErrorOk;
        if (shown->MiddleNode() == CommonPopupMiddleNode::SystemErrorOk) shown->InvokeClickOkEvent();
    }
    EXPECT_TRUE(refusal) << "code 13's own reaction followed: " << Describe();
    Control("clear", nlohmann::json::object());
    ASSERT_TRUE(StepFrames([&] { return Popups().empty(); }, 120)) << Describe();
    ASSERT_TRUE(party) << "the refusal's reaction keeps the scene";
    EXPECT_TRUE(InScene(Scene::Party)) << Describe();
    // Asked only after the popups have gone, so the confirmation found below comes from this call.
    party->ExitExec();
    runtime.Step(2);
    EXPECT_NE(PopupOf(CommonPopupMiddleNode::PartyExitConfirm), nullptr) << "leaving still asks";
}

// With asks and leavesHome both false the key is expected to do nothing. No row sets both.
struct PartyBackKeyCase {
    const char* name;
    bool unsaved;
    bool popupOpen;
    bool menuOpen;
    bool asks;
    bool leavesHome;
};

class PartyBackKey : public PartySaveTest, public testing::WithParamInterface<PartyBackKeyCase> {
protected:
    void PressBackKey() {
        pointer.Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step();
    }
    // Built from the base fixture's runtime, which exists by then because bases are constructed
    // before members.
    testing_support::PointerScript pointer{runtime};
};

// The real key, through the scene's listener and its gate: no popup, no loading and the menu closed.
TEST_P(PartyBackKey, OnTheSceneAsksLeavesHomeOrWaits) {
    const PartyBackKeyCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachParty());
    // A new player's first refresh compacts the starter team, so the scene is already unsaved on
    // arrival. The unsaved rows need no edit; the others take the present rows as the backup and
    // redraw.
    if (!row.unsaved) {
        party->UpdateDiffPartyList();
        party->Refresh();
    }
    ASSERT_EQ(party->IsChangeParty(), row.unsaved);
    MainMenu* menu = party->FoundMainMenu();
    ASSERT_NE(menu, nullptr);
    if (row.menuOpen) {
        menu->OpenImmediately();
        runtime.Step();
        ASSERT_TRUE(menu->IsOpen());
    }
    // Any popup but the exit confirmation will do, since the check below looks for that one by its
    // middle node.
    if (row.popupOpen) CommonPopup::Open(CommonPopupMiddleNode::Favorite, {}, {});
    runtime.Step(2);
    // Without a listener the rows that expect nothing would pass for the wrong reason.
    ASSERT_NE(party->GetInputListener(), nullptr);
    PressBackKey();
    runtime.Step(2);
    EXPECT_EQ(PopupOf(CommonPopupMiddleNode::PartyExitConfirm) != nullptr, row.asks) << Describe();
    // A few frames after the key the change of scene may be under way or already done, so either
    // counts as leaving.
    EXPECT_EQ(manager->Switching() || manager->ActiveScene() == Scene::MyPage, row.leavesHome) << Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Table, PartyBackKey,
    testing::Values(PartyBackKeyCase{"NothingUnsavedGoesHome", false, false, false, false, true},
                    PartyBackKeyCase{"NothingUnsavedUnderAPopupWaits", false, true, false, false, false},
                    PartyBackKeyCase{"NothingUnsavedUnderTheOpenMenuWaits", false, false, true, false, false},
                    PartyBackKeyCase{"UnsavedAsks", true, false, false, true, false},
                    PartyBackKeyCase{"UnsavedUnderAPopupWaits", true, true, false, false, false}),
    [](const testing::TestParamInfo<PartyBackKeyCase>& info) { return info.param.name; });

TEST_F(PartySaveTest, TheMenuButtonWithNothingUnsavedOpensTheMainMenuWithItsButtonShown) {
    ASSERT_NO_FATAL_FAILURE(ReachParty());
    // Renewing the backup clears the unsaved state left by the first compaction; otherwise the
    // menu button would meet unsaved rows.
    party->UpdateDiffPartyList();
    party->Refresh();
    MainMenu* menu = party->FoundMainMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->IsOpen());
    ASSERT_TRUE(menu->NodeGroup().MenuButton);
    EXPECT_FALSE(menu->NodeGroup().MenuButton->ActiveSelf()) << "the scene's own button stands in for it";
    ASSERT_TRUE(party->NodeGroup().MenuButton);
    party->NodeGroup().MenuButton->OnClick().Raise();
    ASSERT_TRUE(StepFrames([&] { return menu->IsOpen(); }, 60)) << Describe();
    EXPECT_TRUE(menu->NodeGroup().MenuButton->ActiveSelf());
    EXPECT_EQ(PopupOf(CommonPopupMiddleNode::PartyExitConfirm), nullptr);
    EXPECT_EQ(manager->ActiveScene(), Scene::Party) << "the menu opens over the scene";
}

}  // namespace
