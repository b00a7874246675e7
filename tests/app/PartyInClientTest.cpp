// The party scene in the assembled client, reached from home through the menu as a player would: team
// switches, the stat panels, Recommend and Save, the saved team after a restart; then the party popup
// over the quest entry form, whose save on another team leaves the form on that team; and the member
// picker's equipment slots, two pieces for the leader and one of them moved to the second member.
#include "ClientLoginFixture.h"

#include "content/MasterData.h"
#include "content/MasterQuestGroup.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "home/MainMenuRightArea.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/entry/QuestEntryFormPartyListItem.h"
#include "quest/map/Map.h"
#include "roster/party/CharacterColumn.h"
#include "roster/party/EquipmentChangeConfirm.h"
#include "roster/party/EquipmentConfirm.h"
#include "roster/party/Party.h"
#include "roster/party/PartyEdit.h"
#include "roster/party/PartyPopup.h"
#include "shell/ButtonExtra.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveUser.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/Thum205x115Extend.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

/// The member ids of the team list's rows from the first on, as the wire writes them ("" for none).
std::vector<std::string> ClientTeamRows(std::size_t first) {
    std::vector<std::string> rows;
    const auto& list = SaveData::PartyList();
    for (std::size_t i = first; i < first + 4 && i < list.size(); ++i) {
        const SaveParty& row = *list[i];
        rows.push_back(std::to_string(row.user_character_id) + "/" + std::to_string(row.user_element_stone_id) + "/" +
                       std::to_string(row.user_equipment_id_1) + "/" + std::to_string(row.user_equipment_id_2) + "/" +
                       std::to_string(row.user_equipment_id_3));
    }
    return rows;
}

std::string WireId(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return "0";
}

/// The same from the rows of a "party/save" body.
std::vector<std::string> SentTeamRows(const nlohmann::json& body, std::size_t first) {
    std::vector<std::string> rows;
    const nlohmann::json list = body.value("UserPartyList", nlohmann::json::array());
    for (std::size_t i = first; i < first + 4 && i < list.size(); ++i) {
        const nlohmann::json& row = list[i];
        rows.push_back(WireId(row.value("user_character_id", nlohmann::json())) + "/" +
                       WireId(row.value("user_element_stone_id", nlohmann::json())) + "/" +
                       WireId(row.value("user_equipment_id_1", nlohmann::json())) + "/" +
                       WireId(row.value("user_equipment_id_2", nlohmann::json())) + "/" +
                       WireId(row.value("user_equipment_id_3", nlohmann::json())));
    }
    return rows;
}

class PartyInClientTest : public app_test::ClientLoginFixture {
protected:
    Party* ShownParty() {
        Party* party = app->Runtime().FindObjectOfType<Party>();
        return party && party->GetInputListener() ? party : nullptr;
    }
    /// Taps the button and lets the frame run.
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_NO_FATAL_FAILURE(TapOn(button->GetObject()));
        app->Step(2);
    }
    bool SaveOn(const Party& party) const { return party.NodeGroup().SaveButton && party.NodeGroup().SaveButton->Interactable(); }
    /// Presses Save and steps until its request has been answered; the body the server logged.
    nlohmann::json SaveAndWait(const Party& party) {
        ClearRequests();
        Press(party.NodeGroup().SaveButton);
        nlohmann::json body;
        StepUntil([&] {
            for (const auto& request : Requests())
                if (request.value("path", "") == Party::SaveApi)
                    body = nlohmann::json::parse(request.value("body", ""), nullptr, false);
            return !body.is_null() && !ShownIndicator();
        });
        app->Step(5);
        return body;
    }
    /// The popup of the type under the popup root once it takes input; nullptr when none came.
    template <typename View>
    View* AnswerablePopup() {
        View* found = nullptr;
        StepUntil([&] {
            found = PopupBase::ParentNode()->GetComponentInChildren<View>();
            return found && found->GetInputListener() && !found->IsRunningDisappearEnumeartor();
        });
        return found && found->GetInputListener() ? found : nullptr;
    }
    /// Taps the picker's grid thumbnail of the piece once it is built and takes taps.
    void TapPiece(const PartyEdit& picker, int32_t pieceId) {
        Thum205x115Extend* shown = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            for (Thum205x115Extend* thum : picker.GetThums()) {
                const auto piece = thum->ReferencedSaveEquipmentData();
                if (piece && piece->id == pieceId && thum->GetInputListener()) shown = thum;
            }
            return shown != nullptr;
        })) << "no grid thumbnail of piece " << pieceId;
        ASSERT_NO_FATAL_FAILURE(TapOn(*shown->NodeGroup().ButtonArea));
        app->Step(2);
    }
    /// Opens the picker from the member's equipment slot.
    PartyEdit* OpenSlot(const Party& party, PartyRole role, CharacterColumnType slot) {
        const CharacterColumn* column = party.Columns().at(role).Get();
        if (!column) return nullptr;
        // The equipment slots lie below the view's first screen: scrolled to its end as a player would.
        const engine::Object* view = party.GetObject().Find("Ref_Scroll View");
        if (auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr) {
            scroll->SetVerticalNormalizedPosition(0);
            app->Step(2);
        }
        const auto& nodes = column->NodeGroup().Slots.at(slot);
        if (nodes.NotButton && nodes.NotButton->GetObject().ActiveInHierarchy()) TapOn(nodes.NotButton->GetObject());
        else if (nodes.ThumButton) TapOn(nodes.ThumButton->GetObject());
        return AnswerablePopup<PartyEdit>();
    }
    /// Decide in the picker, then OK in the before-and-after confirmation.
    void DecideAndConfirm(const PartyEdit& picker) {
        Press(picker.NodeGroup().DecideButton.at(picker.SelectType()));
        EquipmentConfirm* confirm = AnswerablePopup<EquipmentConfirm>();
        ASSERT_NE(confirm, nullptr) << "the before-and-after confirmation";
        Press(confirm->NodeGroup().OkButton);
        ASSERT_TRUE(StepUntil([] { return !PopupBase::ParentNode()->GetComponentInChildren<PartyEdit>(); }))
            << "the picker closes";
    }
};

TEST_F(PartyInClientTest, TheMenusPartyButtonSavesTheRecommendedTeamAndTheEntryFormsPopupSavesWind) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    ASSERT_TRUE(menu->Footer() && menu->Footer()->NodeGroup().PartyButton);
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().PartyButton->GetObject()));
    ASSERT_TRUE(ReachScene(Scene::Party));
    Party* party = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (party = ShownParty()) != nullptr; })) << "the party scene takes input";
    EXPECT_EQ(party->GetNowPartyAttribute(), PartyAttribute::Free_1) << "the current team";
    EXPECT_FALSE(party->IsPopupSetting());

    Press(party->NodeGroup().RightArrow);
    EXPECT_EQ(party->GetNowPartyAttribute(), PartyAttribute::Free_2);
    Press(party->NodeGroup().LeftArrow);
    Press(party->NodeGroup().LeftArrow);
    EXPECT_EQ(party->GetNowPartyAttribute(), PartyAttribute::Wind) << "the left arrow wraps at Free_1";
    Press(party->NodeGroup().Teams.at(PartyAttribute::Free_1).Tab);
    EXPECT_EQ(party->GetNowPartyAttribute(), PartyAttribute::Free_1);
    Press(party->NodeGroup().StatusButton);
    EXPECT_TRUE(party->IsStatusActive());
    Press(party->NodeGroup().StatusButton);
    EXPECT_FALSE(party->IsStatusActive());

    Press(party->NodeGroup().RecommendButton);
    EXPECT_TRUE(SaveOn(*party));
    const std::vector<std::string> recommended = ClientTeamRows(0);
    ASSERT_EQ(recommended.size(), 4u);
    EXPECT_NE(recommended[0].substr(0, 2), "0/") << "the recommended team has a leader";
    const nlohmann::json body = SaveAndWait(*party);
    ASSERT_TRUE(body.is_object()) << "a party/save body";
    EXPECT_EQ(body["UserPartyList"].size(), 24u);
    EXPECT_EQ(SentTeamRows(body, 0), recommended) << "the recommended rows in the server's log";
    EXPECT_EQ(body["UserMaster"].value("current_party_number", ""), "1");
    EXPECT_FALSE(SaveOn(*party)) << "saved";

    // A restarted client logs in with the saved team.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    EXPECT_EQ(ClientTeamRows(0), recommended) << "the login reports the saved rows";

    // The quest map's entry form: its party button opens the popup on the form's team.
    menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    TemporaryData::QuestData().episode_id = 1;
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->RightArea()->NodeGroup().QuestButton->GetObject()));
    ASSERT_TRUE(ReachScene(Scene::QuestMap));
    Map* map = Map::Instance(app->Runtime());
    ASSERT_NE(map, nullptr);
    const auto& groups = MasterData::questGroup();
    const auto group = std::find_if(groups.begin(), groups.end(), [](const auto& row) { return row->id() == 1; });
    ASSERT_NE(group, groups.end());
    app->Step(60);
    TemporaryData::QuestData().selected_group_id = 1;
    map->OpenQuestEntryForm(*group);
    QuestEntryForm* form = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        form = QuestEntryForm::Instance(app->Runtime());
        return form && form->GetInputListener() && form->SelectedPartyListItem();
    })) << "the entry form takes input";
    app->Step(30);
    EXPECT_EQ(form->SelectedPartyListItem()->PartyAttribute(), PartyAttribute::Free_1);
    ASSERT_NO_FATAL_FAILURE(TapOn(form->NodeGroup().PartyEditButton->GetObject()));
    ASSERT_TRUE(StepUntil([&] { return (party = ShownParty()) != nullptr; })) << "the party popup takes input";
    EXPECT_TRUE(party->IsPopupSetting());
    ASSERT_NE(PopupBase::ParentNode()->Find(PartyPopup::ObjectName), nullptr);
    EXPECT_TRUE(party->NodeGroup().QuestButton->GetObject().ActiveSelf());
    EXPECT_FALSE(party->NodeGroup().MenuButton->GetObject().ActiveSelf());

    Press(party->NodeGroup().Teams.at(PartyAttribute::Wind).Tab);
    EXPECT_EQ(party->GetNowPartyAttribute(), PartyAttribute::Wind);
    // No starter character is of Wind, whose recommended team stays empty: the leader of Free_1 leads
    // it as the member picker would place it.
    SaveParty& windLeader = *SaveData::PartyList().at(20);
    windLeader.user_character_id = SaveData::PartyList().at(0)->user_character_id;
    party->Refresh();
    ASSERT_TRUE(SaveOn(*party));
    const nlohmann::json wind = SaveAndWait(*party);
    ASSERT_TRUE(wind.is_object());
    EXPECT_EQ(wind["UserMaster"].value("current_party_number", ""), "6");
    EXPECT_EQ(SaveData::User()->CurrentPartyAttribute(), PartyAttribute::Wind);
    Press(party->NodeGroup().QuestButton);
    ASSERT_TRUE(StepUntil([] { return !PopupBase::ParentNode()->Find(PartyPopup::ObjectName); })) << "the popup closes";
    app->Step(5);
    ASSERT_NE(form->SelectedPartyListItem(), nullptr);
    EXPECT_EQ(form->SelectedPartyListItem()->PartyAttribute(), PartyAttribute::Wind) << "the form shows Wind";
    StopClient();
}

TEST_F(PartyInClientTest, TheMemberPickerPutsTwoPiecesOnTheLeaderAndMovesOneToTheSecondThroughItsConfirmation) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
    ASSERT_NE(menu, nullptr);
    app->Step(15);
    ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().PartyButton->GetObject()));
    ASSERT_TRUE(ReachScene(Scene::Party));
    Party* party = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (party = ShownParty()) != nullptr; }));
    const std::vector<std::string> before = ClientTeamRows(0);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_NE(before[1].substr(0, 2), "0/") << "the starter team has a second member";

    // The leader: a sword of the starter (21) in slot A, a cloak (22) in slot B, the newest in the grid.
    PartyEdit* picker = OpenSlot(*party, PartyRole::Leader, CharacterColumnType::Equipment_1);
    ASSERT_NE(picker, nullptr) << "the picker takes input";
    ASSERT_NO_FATAL_FAILURE(TapPiece(*picker, 21));
    Press(picker->NodeGroup().EquipmentNode.SelectButton.at(CharacterColumnType::Equipment_2));
    ASSERT_NO_FATAL_FAILURE(TapPiece(*picker, 22));
    ASSERT_NO_FATAL_FAILURE(DecideAndConfirm(*picker));
    const std::string leader = before[0].substr(0, before[0].find('/', before[0].find('/') + 1));
    EXPECT_EQ(ClientTeamRows(0)[0], leader + "/21/22/0");
    EXPECT_TRUE(SaveOn(*party));

    // The second takes the sword through the change confirmation.
    picker = OpenSlot(*party, PartyRole::Second, CharacterColumnType::Equipment_1);
    ASSERT_NE(picker, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapPiece(*picker, 21));
    EquipmentChangeConfirm* change = AnswerablePopup<EquipmentChangeConfirm>();
    ASSERT_NE(change, nullptr) << "the leader wears it";
    const engine::Ref<EquipmentChangeConfirm> answered = change;
    Press(change->NodeGroup().OkButton);
    ASSERT_TRUE(StepUntil([&] { return !answered; })) << "the change confirmation closes";
    ASSERT_NO_FATAL_FAILURE(DecideAndConfirm(*picker));
    const std::vector<std::string> edited = ClientTeamRows(0);
    const std::string second = before[1].substr(0, before[1].find('/', before[1].find('/') + 1));
    EXPECT_EQ(edited[0], leader + "/22/0/0") << "the party view's refresh compacts the leader's pieces";
    EXPECT_EQ(edited[1], second + "/21/0/0");
    const nlohmann::json body = SaveAndWait(*party);
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(SentTeamRows(body, 0), edited);

    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    EXPECT_EQ(ClientTeamRows(0), edited) << "the login reports the saved rows";
    StopClient();
}

}  // namespace
