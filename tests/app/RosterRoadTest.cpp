// The roster road in the assembled client against the development server, as a player walks it: the
// party scene's Recommend, a piece changed in the member picker and Save; the shop's storage expansion
// of two steps with its result; then, restarted, the teams, the storage and the gems as the server
// holds them.
#include "ClientLoginFixture.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "roster/party/CharacterColumn.h"
#include "roster/party/EquipmentChangeConfirm.h"
#include "roster/party/EquipmentConfirm.h"
#include "roster/party/Party.h"
#include "roster/party/PartyEdit.h"
#include "roster/possession/EquipmentExtensionConfirm.h"
#include "roster/possession/EquipmentExtensionResult.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/ButtonExtra.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "shop/BillingManager.h"
#include "shop/Shop.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveUser.h"
#include "state/possession/SaveParty.h"
#include "ui/Thum205x115Extend.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

// Compares two views of the same user: the client's mirror in SaveData and the server's rows,
// fetched over the control path. The Mirror and Server helpers return the same shape, so the two
// can be compared directly, before the restart and after it.
class RosterRoadTest : public app_test::ClientLoginFixture {
protected:
    /// Every member id of the 24 team rows, as the mirror holds them.
    static std::vector<int32_t> MirrorTeams() {
        // Row by row, character, stone, then three pieces: 24 rows give 120 numbers. ServerTeams
        // has to keep this order, because the vectors are compared position by position.
        std::vector<int32_t> ids;
        for (const auto& row : SaveData::PartyList())
            for (int32_t id : {row->user_character_id, row->user_element_stone_id, row->user_equipment_id_1,
                               row->user_equipment_id_2, row->user_equipment_id_3})
                ids.push_back(id);
        return ids;
    }
    nlohmann::json ServerUser() {
        httplib::SSLClient client("127.0.0.1", port);
        // The server's certificate is checked against the test's own authority, so the request
        // fails if anything else answers on the port.
        client.set_ca_cert_path(certificates.ca.c_str());
        client.enable_server_certificate_verification(true);
        // The search id the client stored at login names the user, so the method needs a client
        // that has logged in.
        const nlohmann::json body{{"searchId", Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey())}};
        const auto answer = client.Post("/control/user", body.dump(), "application/json");
        // A failed request gives a null value, not an empty object. The value() calls of the
        // callers throw on it, so a failed fetch cannot pass for a user without teams.
        return answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
    }
    /// The same from the server's own rows.
    std::vector<int32_t> ServerTeams() {
        std::vector<int32_t> ids;
        const nlohmann::json rows =
            ServerUser().value("UserData", nlohmann::json::object()).value("UserPartyList", nlohmann::json::array());
        for (const nlohmann::json& row : rows)
            for (const char* key : {"user_character_id", "user_element_stone_id", "user_equipment_id_1",
                                    "user_equipment_id_2", "user_equipment_id_3"}) {
                // Members come as text or as numbers. Empty text, "<null>", a null and a missing
                // key count as 0, the mirror's empty slot: "17" gives 17 and "<null>" gives 0.
                const nlohmann::json value = row.value(key, nlohmann::json());
                ids.push_back(value.is_string() && !value.get<std::string>().empty() && value != "<null>"
                                  ? std::stoi(value.get<std::string>())
                                  : value.is_number_integer() ? value.get<int32_t>() : 0);
            }
        return ids;
    }
    /// Storage size and all gems on the server.
    std::pair<int32_t, int32_t> ServerHolding() {
        const nlohmann::json user = ServerUser();
        // The amounts arrive as text, and a missing table or key counts as "0".
        const auto amount = [&](const char* table, const char* key) {
            return std::stoi(user.value(table, nlohmann::json::object()).value(key, "0"));
        };
        // Gems are kept in three amounts on the server and are added up here, to match the single
        // total the client reports.
        return {amount("UserMaster", "inventory"), amount("UserVirtualMoneySummary", "free_amount") +
                                                       amount("UserVirtualMoneySummary", "apple_amount") +
                                                       amount("UserVirtualMoneySummary", "google_amount")};
    }
    static std::pair<int32_t, int32_t> MirrorHolding() {
        // Without a user the size is -1, which tells a missing mirror from an empty storage.
        return {SaveData::User() ? SaveData::User()->Inventory : -1, BillingManager::TotalGemAmount()};
    }
    MainMenu* Menu() {
        MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
        // Gives the menu time to settle before its footer is used. A menu without a footer is
        // returned as null, so callers need one check for both.
        if (menu) app->Step(15);
        return menu && menu->Footer() ? menu : nullptr;
    }
    // The two frames let the tap take effect. An assertion failing in here leaves this function
    // alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Press(const engine::Object& target) {
        ASSERT_NO_FATAL_FAILURE(TapOn(target));
        app->Step(2);
    }
    /// The live popup of the type once it takes input; nullptr when none came.
    template <typename View>
    View* AnswerablePopup() {
        View* found = nullptr;
        // Starts from null on each poll, so a popup that has begun to close since is not returned.
        // With several candidates the last one found wins.
        StepUntil([&] {
            found = nullptr;
            for (View* view : PopupBase::ParentNode()->GetComponentsInChildren<View>())
                if (!view->IsRunningDisappearEnumeartor() && view->GetInputListener()) found = view;
            return found != nullptr;
        });
        return found;
    }
    // Two lookups: the user's piece id leads to its equipment number, and that to the master row.
    // Null means either is missing, which also covers the 0 of an empty slot.
    static std::shared_ptr<const MasterEquipment> MasterOf(int32_t pieceId) {
        for (const auto& piece : SaveData::EquipmentList())
            if (piece && piece->id == pieceId) {
                const auto found = MasterData::equipmentList().find(piece->equipment_id);
                return found == MasterData::equipmentList().end() ? nullptr : found->second;
            }
        return nullptr;
    }

    /// Recommend on the shown team, the leader's first slot given another piece in the picker, Save;
    /// the team rows saved.
    void RecommendChangeAndSave(std::vector<int32_t>& saved) {
        MainMenu* menu = Menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().PartyButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::Party));
        Party* party = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            party = app->Runtime().FindObjectOfType<Party>();
            return party && party->GetInputListener();
        })) << "the party scene takes input";
        ASSERT_NO_FATAL_FAILURE(Press(party->NodeGroup().RecommendButton->GetObject()));
        // A copy, not a reference: the row itself changes when the new piece is decided, and the
        // search below needs the team as Recommend left it.
        const SaveParty recommended = *SaveData::PartyList().at(0);
        ASSERT_NE(recommended.user_character_id, 0) << "the recommended team has a leader";

        // The equipment slots lie below the view's first screen: scrolled to its end as a player would.
        if (const engine::Object* view = party->GetObject().Find("Ref_Scroll View"))
            if (auto* scroll = view->GetComponent<engine::ScrollRect>()) {
                scroll->SetVerticalNormalizedPosition(0);
                app->Step(2);
            }
        // The slot has one button for the empty state and one for a worn piece. The first is
        // tapped when it is visible, otherwise the second.
        const auto& slot = party->Columns().at(PartyRole::Leader)->NodeGroup().Slots.at(CharacterColumnType::Equipment_1);
        if (slot.NotButton && slot.NotButton->GetObject().ActiveInHierarchy()) TapOn(slot.NotButton->GetObject());
        else TapOn(slot.ThumButton->GetObject());
        PartyEdit* picker = AnswerablePopup<PartyEdit>();
        ASSERT_NE(picker, nullptr) << "the member picker takes input";
        // A piece the leader does not wear, of no category its other two slots hold.
        const auto taken = [&](int32_t id) -> std::optional<EquipmentCategory> {
            // An empty slot gives no category. An empty optional equals no category, so such a
            // slot rules out nothing in the search.
            const auto master = MasterOf(id);
            if (!master) return std::nullopt;
            return master->category_id();
        };
        Thum205x115Extend* other = nullptr;
        // Polled because the thumbnails may not take input at once. The search skips pieces
        // already worn and those sharing a category with slots 2 and 3, and takes the first one
        // left.
        ASSERT_TRUE(StepUntil([&] {
            for (Thum205x115Extend* thum : picker->GetThums()) {
                const auto piece = thum->ReferencedSaveEquipmentData();
                const auto master = piece ? MasterOf(piece->id) : nullptr;
                if (!master || !thum->GetInputListener() || recommended.IsEquipping(piece->id)) continue;
                if (master->category_id() == taken(recommended.user_equipment_id_2) ||
                    master->category_id() == taken(recommended.user_equipment_id_3))
                    continue;
                other = thum;
                return true;
            }
            return false;
        })) << "a piece to change to";
        // The id is copied before the tap, as the thumbnail need not outlive the picker it belongs
        // to.
        const int32_t chosen = other->ReferencedSaveEquipmentData()->id;
        ASSERT_NO_FATAL_FAILURE(Press(*other->NodeGroup().ButtonArea));
        // Worn by another member: it moves through the change confirmation.
        app->Step(10);
        // The list is empty when nobody else wears the piece, and the loop then does nothing.
        for (EquipmentChangeConfirm* change : PopupBase::ParentNode()->GetComponentsInChildren<EquipmentChangeConfirm>()) {
            const engine::Ref<EquipmentChangeConfirm> answered = change;
            // Waits until the popup takes input or has gone by itself; the Ref is tested again
            // before the press for the second case.
            ASSERT_TRUE(StepUntil([&] { return !answered || answered->GetInputListener(); }));
            if (answered) {
                ASSERT_NO_FATAL_FAILURE(Press(answered->NodeGroup().OkButton->GetObject()));
            }
            ASSERT_TRUE(StepUntil([&] { return !answered; }));
        }
        ASSERT_NO_FATAL_FAILURE(Press(picker->NodeGroup().DecideButton.at(picker->SelectType())->GetObject()));
        EquipmentConfirm* confirm = AnswerablePopup<EquipmentConfirm>();
        ASSERT_NE(confirm, nullptr) << "the before-and-after confirmation";
        ASSERT_NO_FATAL_FAILURE(Press(confirm->NodeGroup().OkButton->GetObject()));
        // Waits for the picker to go as well, since the Save button lies on the party scene
        // beneath it.
        ASSERT_TRUE(StepUntil([] { return !PopupBase::ParentNode()->GetComponentInChildren<PartyEdit>(); }));
        // Read from the list again, because the copy taken above still holds the old piece.
        EXPECT_TRUE(SaveData::PartyList().at(0)->IsEquipping(chosen)) << "the leader wears the piece chosen";

        ClearRequests();
        ASSERT_NO_FATAL_FAILURE(Press(party->NodeGroup().SaveButton->GetObject()));
        // The request being logged is not enough: the indicator has to be hidden too, so the
        // answer has been handled before the mirror is read.
        ASSERT_TRUE(StepUntil([&] {
            const auto paths = Paths(Requests());
            return std::find(paths.begin(), paths.end(), Party::SaveApi) != paths.end() && !ShownIndicator();
        })) << "the team is saved";
        app->Step(5);
        // Handed out to the caller, who compares it after the restart. The server is asked right
        // away as well, so a save that went wrong is noticed here and not after the restart.
        saved = MirrorTeams();
        EXPECT_EQ(ServerTeams(), saved);
        // Nothing is left unsaved: the menu button opens the main menu at once.
        ASSERT_NO_FATAL_FAILURE(Press(party->NodeGroup().MenuButton->GetObject()));
        // An unsaved team would put something in the way of the menu, so its opening is the proof.
        // The shop button must be visible too, since the next step taps it.
        ASSERT_TRUE(StepUntil([] {
            const MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
            return menu && menu->IsOpen() && menu->Footer() && menu->Footer()->NodeGroup().ShopButton &&
                   menu->Footer()->NodeGroup().ShopButton->GetObject().ActiveInHierarchy();
        }, 20)) << "the main menu opens over the party scene";
    }

    /// Two steps of storage bought in the shop, the result read and closed.
    void ExpandTwoSteps() {
        MainMenu* menu = Menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOn(menu->Footer()->NodeGroup().ShopButton->GetObject()));
        ASSERT_TRUE(ReachScene(Scene::Shop));
        Shop* shop = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            shop = app->Runtime().FindObjectOfType<Shop>();
            return shop && shop->GetInputListener();
        })) << "the shop takes input";
        // Reads the node at each call, so the same lambda serves before the purchase and after it.
        const auto storageText = [&] {
            const auto* text = shop->NodeGroup().EquipmentExtensionText->GetComponent<engine::Text>();
            return text ? text->GetText() : std::string();
        };
        EXPECT_EQ(storageText(), "100/300");
        ASSERT_NO_FATAL_FAILURE(Press(*shop->NodeGroup().EquipmentExtensionButton));
        EquipmentExtensionConfirm* confirm = AnswerablePopup<EquipmentExtensionConfirm>();
        ASSERT_NE(confirm, nullptr) << "the storage button opens the confirmation";
        // The confirmation starts at one step, and one press makes it two. Two steps are worth 10
        // places and cost 20 gems.
        ASSERT_NO_FATAL_FAILURE(Press(confirm->NodeGroup().PlusButton->GetObject()));
        EXPECT_EQ(confirm->ExpandNumber(), 2);
        ClearRequests();
        ASSERT_NO_FATAL_FAILURE(Press(confirm->NodeGroup().ExpandButton->GetObject()));
        EquipmentExtensionResult* result = AnswerablePopup<EquipmentExtensionResult>();
        ASSERT_NE(result, nullptr) << "the result";
        const auto textOf = [](const engine::Ref<engine::Object>& node) {
            const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
            return text ? text->GetText() : std::string();
        };
        EXPECT_EQ(textOf(result->NodeGroup().EquipmentExtensionResultText), "装備所持枠を10拡張しました。");
        EXPECT_EQ(textOf(result->NodeGroup().EquipmentPossessionBeforeText), "100");
        EXPECT_EQ(textOf(result->NodeGroup().EquipmentPossessionAfterText), "110");
        // The starter's 300 free gems and the first login bonus's 50, less the expansion's 20.
        EXPECT_EQ(textOf(result->NodeGroup().GemBeforeText), "350");
        EXPECT_EQ(textOf(result->NodeGroup().GemAfterText), "330");
        // The shop lies under the result popup and has to show the new size before that is closed.
        EXPECT_EQ(storageText(), "110/300") << "the shop redrew its storage figures";
        const engine::Ref<EquipmentExtensionResult> shown = result;
        ASSERT_NO_FATAL_FAILURE(Press(result->NodeGroup().OkButton->GetObject()));
        ASSERT_TRUE(StepUntil([&] { return !shown || shown->IsRunningDisappearEnumeartor(); }));
        // Checks the saved figures and not just the texts: 100 and 10 places, 350 less 20 gems.
        // The server's own figures then have to agree.
        EXPECT_EQ(MirrorHolding(), (std::pair<int32_t, int32_t>{110, 330}));
        EXPECT_EQ(ServerHolding(), MirrorHolding());
    }
};

TEST_F(RosterRoadTest, TeamsStorageAndGemsBoughtOnTheRoadAreWhatTheServerHoldsAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    // Lives in the test and not in the client, so it keeps the team rows from before the restart.
    std::vector<int32_t> saved;
    ASSERT_NO_FATAL_FAILURE(RecommendChangeAndSave(saved));
    ASSERT_NO_FATAL_FAILURE(ExpandTwoSteps());

    // A second start of the client. What the mirror holds afterwards comes from a new login and
    // not from the session that made the changes.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    // Compared with the rows kept from before, and then with the server. Comparing the two sides
    // alone would also pass if both had lost the change.
    EXPECT_EQ(MirrorTeams(), saved);
    EXPECT_EQ(ServerTeams(), MirrorTeams());
    EXPECT_EQ(MirrorHolding(), (std::pair<int32_t, int32_t>{110, 330}));
    EXPECT_EQ(ServerHolding(), MirrorHolding());
    StopClient();
}

}  // namespace
