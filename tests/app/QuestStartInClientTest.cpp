// The quest start from the entry form of the assembled client against the development server: the
// body it sends, the answer taken up before the hand-over, the direct end of a group without a battle,
// the unlock-item popups, the refusals and the action-point recoveries.
#include "ClientLoginFixture.h"

#include "content/MasterData.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "net/request/NetworkIndicator.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/entry/QuestEntryFormDifficultyButton.h"
#include "quest/entry/UnlockItemConfirm.h"
#include "quest/entry/UnlockItemResult.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/results/ItemUseConfirmation.h"
#include "quest/results/ItemUseResult.h"
#include "quest/results/LackOfQuestStartAp.h"
#include "quest/routes/EpisodeQuest.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/ProvisionalCharacters.h"
#include "shell/scenes/SceneManager.h"
#include "shop/ContinueGemPurchaseConfirm.h"
#include "state/GemBalance.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuest.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

/// Characters 1 and 2 of the user; the first quest lends character 10001 as a guest.
constexpr int32_t QuestStartOwnCharacters[] = {10002, 10003};
// The party number is added to this base, so the helper's characters get the ids 703 to 706. The
// user's own are 1 and 2, so a sent id tells at once whose character it is.
constexpr int32_t QuestStartHelperCharacterBase = 700;

/// A removal that is due; its notice only counts.
class QuestStartDueRemoval final : public ProvisionalCharacters {
public:
    // Registration lasts exactly as long as the object: the constructor puts it in place and the
    // destructor clears it. A test therefore keeps it in a block of its own and starts again after
    // the block.
    QuestStartDueRemoval() { SetProvisionalCharacters(this); }
    ~QuestStartDueRemoval() override { SetProvisionalCharacters(nullptr); }
    bool IsDeleteCharacter() const override { return true; }
    // Null means that no popup comes up. The counter is what shows that the client asked for the
    // notice.
    PopupBase* Create() override {
        ++notices;
        return nullptr;
    }
    int notices = 0;
};

// Tests begin with ReachRouteMap, which leaves the client on the route map with known parties, and
// then mostly take a form from OpenForm. ClearRequests goes before the step under test, because
// Sent and Requests read a log that also holds the login's traffic.
class QuestStartInClientTest : public app_test::ClientLoginFixture {
protected:
    /// Home, then the quest map on episode 1's route map, with the seated parties.
    void ReachRouteMap() {
        ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
        const auto* manager = Talvane::SceneManager::Instance();
        // A missing manager or menu object ends as a null pointer, so the assertion below reports
        // it instead of the chain crashing.
        MainMenu* home = manager && manager->MainMenu() ? manager->MainMenu()->GetComponent<MainMenu>() : nullptr;
        ASSERT_NE(home, nullptr);
        app->Step(15);
        // Has to be set before the tap and the scene change, since the route map further down is
        // created from the episode this id leads to.
        TemporaryData::QuestData().episode_id = 1;
        TapOn(home->RightArea()->NodeGroup().QuestButton->GetObject());
        ASSERT_TRUE(ReachScene(Scene::QuestMap));
        // The route map opens as an episode list's choice opens it.
        const auto episode = TemporaryData::QuestData().episode();
        ASSERT_NE(episode, nullptr);
        // Creates the route map when the scene has not brought one up itself, so that there are
        // not two of them.
        if (!EpisodeQuest::Instance()) {
            ASSERT_NE(EpisodeQuest::Create(*episode), nullptr);
        }
        app->Step(60);
        // Comes last, after the login and the scene change, so the lists written here are the ones
        // the entry form finds.
        SeatParties();
    }
    /// Slots 1 and 2 of every party hold the user's two characters, slots 3 and 4 are empty.
    static void SeatParties() {
        // Replaces the client's lists and sends nothing. Clearing first makes the helper
        // independent of what the login delivered.
        SaveData::CharacterList().clear();
        SaveData::PartyList().clear();
        for (int32_t index = 0; index < 2; ++index) {
            auto character = std::make_shared<SaveCharacter>();
            // The row id, 1 or 2, is not the character number, 10002 or 10003. Party rows and the
            // request body refer to the row id.
            character->id = index + 1;
            character->chara_id = QuestStartOwnCharacters[index];
            character->lv = 10;
            SaveData::CharacterList().push_back(character);
        }
        // Six parties of four slots make 24 rows with the ids 1 to 24; party 2, for example, takes
        // the rows 5 to 8. The slot is not written into a row, so the rows have to be added in
        // slot order.
        int32_t rowId = 1;
        for (int32_t number = 1; number <= 6; ++number)
            for (int32_t slot = 1; slot <= 4; ++slot) {
                auto entry = std::make_shared<SaveParty>();
                entry->id = rowId++;
                entry->party_number = number;
                // Gives 1, 2, 0, 0 in every party. Zero marks an empty slot, which must not turn
                // up in the member list of the start request.
                entry->user_character_id = slot <= 2 ? slot : 0;
                SaveData::PartyList().push_back(entry);
            }
    }
    /// A support candidate with one party of each elemental attribute, search id 123.
    static std::shared_ptr<SaveFriendDetail> AddHelper() {
        auto helper = std::make_shared<SaveFriendDetail>();
        helper->FriendMaster->Name = "旅の友";
        // Held as text here, but expected as the number 123 in the request body.
        helper->FriendMaster->SearchId = "123";
        // Party numbers 3 to 6 stand for the elemental attributes; Fire is 3, which is why the
        // friend test expects character 703.
        for (int32_t number = 3; number <= 6; ++number) {
            auto character = std::make_shared<SaveCharacter>();
            character->id = QuestStartHelperCharacterBase + number;
            character->chara_id = QuestStartOwnCharacters[0];
            helper->FriendCharacterList.push_back(character);
            auto entry = std::make_shared<SaveParty>();
            entry->id = 900 + number;
            entry->party_number = number;
            entry->user_character_id = character->id;
            // Links the row back to its owner, so that code holding a party row can get to the
            // helper.
            entry->FriendDetail = helper;
            helper->FriendPartyList.push_back(entry);
        }
        SaveData::HelperUserList().push_back(helper);
        return helper;
    }
    /// The entry form of the group, shown over the route map.
    QuestEntryForm* OpenForm(int32_t groupId) {
        const auto& groups = MasterData::questGroup();
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& row) { return row->id() == groupId; });
        // EXPECT with an explicit return, because GoogleTest's ASSERT macros need a function that
        // returns void. Callers get null and assert on it themselves.
        EXPECT_NE(group, groups.end()) << "group " << groupId;
        if (group == groups.end()) return nullptr;
        Map* map = Map::Instance(app->Runtime());
        EXPECT_NE(map, nullptr);
        if (!map) return nullptr;
        // The route icon records its group before it opens the form.
        TemporaryData::QuestData().selected_group_id = groupId;
        map->OpenQuestEntryForm(*group);
        // Lets the form finish appearing before a test clicks on it.
        app->Step(60);
        return QuestEntryForm::Instance(app->Runtime());
    }
    // Looks the form up anew at each call, so it can be polled after the form was destroyed
    // without touching the old pointer.
    bool FormGone() { return QuestEntryForm::Instance(app->Runtime()) == nullptr; }
    /// The logged requests of the path, in order.
    std::vector<nlohmann::json> Sent(const std::string& path) {
        std::vector<nlohmann::json> found;
        // An entry without a path reads as empty text and so matches none of the paths asked for.
        for (const auto& request : Requests())
            if (request.value("path", "") == path) found.push_back(request);
        return found;
    }
    static nlohmann::json BodyOf(const nlohmann::json& request) {
        // The false argument turns off exceptions: a missing or malformed body gives a discarded
        // value instead of ending the test inside the parser.
        return nlohmann::json::parse(request.value("body", ""), nullptr, false);
    }
    static std::vector<std::string> MemberIds(const nlohmann::json& body) {
        std::vector<std::string> ids;
        for (const auto& entry : body.value("UserPartyList", nlohmann::json::array()))
            ids.push_back(entry.value("user_character_id", "<none>"));
        return ids;
    }
    /// The client's points as the shortage popup reads them, well below the maximum.
    static void SetClientAp(int32_t points) {
        // Changes the client's side alone. The server keeps its own count, and the potion test
        // relies on that difference.
        SaveData::User()->ActionPoint = points;
        SaveData::LocalActionPoint() = points;
        // Dated with the client's present server time, or with the zero date while no server time
        // is known.
        SaveData::User()->ActionPointRecoveryTime = SaveData::ServerTime().value_or(ZeroDateTime());
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
};

/// What the session holds when the form has gone, which is the hand-over's last step.
struct QuestStartSnapshot {
    // Tells a snapshot that was taken from one whose callback never ran; the test asserts it
    // before it reads the other fields.
    bool taken = false;
    int32_t heldPotions = 0;
    PartyAttribute attribute = PartyAttribute::Invalid;
    std::size_t monsters = 0;
    std::vector<std::string> rewardIds;
    int32_t ap = 0;
    int32_t group = 0;
    // Starts as true although the test expects false, so an untouched snapshot cannot pass. The
    // menu button's flag works the same way.
    bool releasedMarkKept = true;
    int32_t recordQuest = 0;
    bool backup = false;
    bool menuButton = true;
};

// Reads everything in one go from the form's after-disappear action. Read later, the values could
// already be those of the scene that follows.
QuestStartSnapshot QuestStartTake() {
    QuestStartSnapshot shot;
    shot.taken = true;
    shot.heldPotions = SaveData::GetItemCount(5);
    shot.attribute = SaveData::User()->CurrentPartyAttribute();
    shot.monsters = TemporaryData::BattleData().monsterBaseList.size();
    shot.rewardIds = TemporaryData::BattleData().QuestRewardIdList();
    shot.ap = SaveData::User()->ActionPoint;
    shot.group = TemporaryData::QuestData().quest_group_id;
    const auto marks = SaveData::ReleaseEpiosdeInfo().ReadEpisode();
    // Looks for episode 1, the mark the test adds before the start; the hand-over is expected to
    // have removed it.
    shot.releasedMarkKept = std::find(marks.begin(), marks.end(), 1) != marks.end();
    shot.recordQuest = TemporaryData::BattleData().QuestId();
    shot.backup = BattleBackupFile::Exists();
    shot.menuButton = GetQuestMainMenu().IsMenuButtonInteractable();
    return shot;
}

TEST_F(QuestStartInClientTest, AFriendPartyAndTheRecommendedPartyAreSentAsTheServerExpectsAndTheAnswerIsTakenUpBeforeTheHandOver) {
    ASSERT_NO_FATAL_FAILURE(ReachRouteMap());
    // Free_2 is the second free party, hence the CurrentPartyNumber of 2 in the body.
    SaveData::User()->SetCurrentPartyAttribute(PartyAttribute::Free_2);
    QuestEntryForm* form = OpenForm(1);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->SelectedQuest()->id(), 1);
    const auto helper = AddHelper();
    form->SetPartyEditAttributeParty(PartyAttribute::Free_2);
    ASSERT_TRUE(form->SetFriend(helper, PartyAttribute::Fire));
    // Empties the log right before the click, so the count of one start below covers this click
    // and nothing earlier.
    ClearRequests();
    form->OnQuestStartButtonClick();
    ASSERT_TRUE(StepUntil([&] { return FormGone(); }));
    const auto starts = Sent("quest/start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FALSE(starts[0]["headers"].value("X-MASTER-HASH", "").empty());
    const nlohmann::json friendBody = BodyOf(starts[0]);
    EXPECT_EQ(friendBody["QuestId"], 1);
    EXPECT_EQ(friendBody["CurrentPartyNumber"], 2);
    EXPECT_EQ(MemberIds(friendBody), (std::vector<std::string>{"1", "2"})) << "no guest, no empty slot";
    ASSERT_TRUE(friendBody["FriendParty"].is_object());
    EXPECT_EQ(friendBody["FriendParty"].value("user_character_id", ""), std::to_string(QuestStartHelperCharacterBase + 3));
    EXPECT_EQ(friendBody["FriendSearchId"], 123);
    EXPECT_EQ(SaveData::User()->CurrentPartyAttribute(), PartyAttribute::Free_2);
    EXPECT_EQ(SaveData::User()->ActionPoint, 17) << "22 less the quest's 5";

    // Again with the recommended party and no friend.
    SaveData::HelperUserList().clear();
    // The first form is gone, so a new one is needed. It is opened without a step in between,
    // while the map that OpenForm asks for is still there.
    form = OpenForm(1);
    ASSERT_NE(form, nullptr);
    form->SelectRecommendParty();
    ASSERT_TRUE(form->IsRecommendPartySelected());
    // From here on the state is set to values the start has to change: a release mark for episode
    // 1, one piece of item 5 instead of two, and group 0 instead of 1. What the snapshot finds
    // changed must then come from this start.
    SaveData::ReleaseEpiosdeInfo().Add(1);
    for (const auto& item : SaveData::ItemList())
        if (item->ItemId == 5) item->Number = 1;
    TemporaryData::QuestData().quest_group_id = 0;
    QuestStartSnapshot shot;
    // The lambda writes into a local by reference, so the snapshot is declared before the action
    // is added and lives until the form has gone.
    form->AddAfterDisappearAction([&](ViewBase&) { shot = QuestStartTake(); });
    ClearRequests();
    form->OnQuestStartButtonClick();
    ASSERT_TRUE(StepUntil([&] { return FormGone(); }));
    const auto again = Sent("quest/start");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_FALSE(again[0]["headers"].value("X-MASTER-HASH", "").empty());
    const nlohmann::json body = BodyOf(again[0]);
    EXPECT_EQ(body["CurrentPartyNumber"], 0) << "the recommended party";
    // The first quest lends a guest, whom the recommended party may include. The check therefore
    // does not fix the number of members, but allows no id other than the user's two.
    const auto members = MemberIds(body);
    EXPECT_FALSE(members.empty());
    for (const std::string& id : members) EXPECT_TRUE(id == "1" || id == "2") << "only own characters: " << id;
    // Both keys must be in the body with a null value, not left out: nlohmann's const operator[]
    // requires that the key exists.
    EXPECT_TRUE(body["FriendParty"].is_null());
    EXPECT_TRUE(body["FriendSearchId"].is_null());

    ASSERT_TRUE(shot.taken) << "the form went";
    EXPECT_EQ(shot.heldPotions, 2) << "the answer's items";
    // The recommended party went out as number 0, yet the user's current attribute is the first
    // free party afterwards.
    EXPECT_EQ(shot.attribute, PartyAttribute::Free_1);
    EXPECT_EQ(shot.monsters, 9u) << "the answer's stage";
    EXPECT_EQ(shot.rewardIds, (std::vector<std::string>{"1", "2", "10"}));
    EXPECT_EQ(shot.ap, 12) << "17 less the quest's 5";
    EXPECT_EQ(shot.group, 1);
    EXPECT_FALSE(shot.releasedMarkKept);
    EXPECT_EQ(shot.recordQuest, 1);
    EXPECT_TRUE(shot.backup);
    EXPECT_FALSE(shot.menuButton);
    // This group has a battle, so its end must not be reported yet; compare the group without one
    // in the next test.
    EXPECT_TRUE(Sent("quest/end").empty());
}

TEST_F(QuestStartInClientTest, AGroupWithoutABattleEndsAtOnceWithNoKillsNoBackupAndIsCleared) {
    ASSERT_NO_FATAL_FAILURE(ReachRouteMap());
    QuestEntryForm* form = OpenForm(5);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->SelectedQuest()->id(), 7);
    ClearRequests();
    form->OnQuestStartButtonClick();
    ASSERT_TRUE(StepUntil([&] { return FormGone(); }));
    const auto requests = Requests();
    // Compares the whole log, which fixes the order and also rules out any further request between
    // the click and the form's end.
    EXPECT_EQ(Paths(requests), (std::vector<std::string>{"quest/start", "quest/end"}));
    const auto ends = Sent("quest/end");
    ASSERT_EQ(ends.size(), 1u);
    const nlohmann::json body = BodyOf(ends[0]);
    // Checked first, since the const body may not be indexed by a key it lacks. The list then has
    // to be an empty array; null would not do.
    ASSERT_TRUE(body.contains("KilledIdList"));
    EXPECT_EQ(body["KilledIdList"], nlohmann::json::array());
    EXPECT_FALSE(BattleBackupFile::Exists());
    // Looks in the client's own quest list, so the clear has to have been taken up locally and not
    // just been reported to the server.
    const auto quest = SaveData::QuestList().find(7);
    ASSERT_NE(quest, SaveData::QuestList().end());
    EXPECT_TRUE(quest->second->cleared);
}

// The order under test is confirmation, request, result, form. The form may not begin to close
// while the result popup is open, although the server has already accepted the start.
TEST_F(QuestStartInClientTest, UnlockItemsAskFirstShowTheResultAfterAndTheFormGoesWithTheResult) {
    ASSERT_NO_FATAL_FAILURE(ReachRouteMap());
    QuestEntryForm* form = OpenForm(200002);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->SelectedQuest()->id(), 200003);
    ClearRequests();
    form->OnQuestStartButtonClick();
    app->Step(10);
    UnlockItemConfirm* confirm = app->Runtime().FindObjectOfType<UnlockItemConfirm>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(Sent("quest/start").empty()) << "nothing before the confirmation";
    confirm->OnOkButtonClick();
    UnlockItemResult* result = nullptr;
    // The condition assigns and tests in one expression, so the pointer is set once the wait
    // succeeds.
    ASSERT_TRUE(StepUntil([&] { return (result = app->Runtime().FindObjectOfType<UnlockItemResult>()) != nullptr; }));
    EXPECT_EQ(Sent("quest/start").size(), 1u);
    EXPECT_EQ(SaveData::GetItemCount(4), 0) << "the key was taken";
    // Thirty frames in which a form that does not wait would begin to close; without them the next
    // two checks would prove little.
    app->Step(30);
    ASSERT_EQ(QuestEntryForm::Instance(app->Runtime()), form);
    EXPECT_FALSE(form->IsRunningDisappearEnumeartor()) << "the form waits for the result";
    result->OnOkButtonClick();
    app->Step();
    // The order of the operands matters: once the form has gone, the pointer must not be followed,
    // and the short circuit prevents that.
    EXPECT_TRUE(FormGone() || form->IsRunningDisappearEnumeartor());
    EXPECT_TRUE(StepUntil([&] { return FormGone(); }));
}

TEST_F(QuestStartInClientTest, ADueRemovalShowsItsNoticeAndTheRefusalForPointsOpensTheShortagePopupOverTheForm) {
    ASSERT_NO_FATAL_FAILURE(ReachRouteMap());
    QuestEntryForm* form = OpenForm(1);
    ASSERT_NE(form, nullptr);
    ClearRequests();
    {
        // The inner block ends the removal before the second click. Left registered, it would hold
        // back that start as well, and the server's refusal would not come.
        QuestStartDueRemoval removal;
        form->OnQuestStartButtonClick();
        app->Step(10);
        EXPECT_EQ(removal.notices, 1);
    }
    EXPECT_TRUE(Sent("quest/start").empty()) << "nothing is sent while a removal is due";

    // Tells the development server to answer the start with result code 300, which the client
    // takes as too few action points.
    Control("/control/fault", {{"path", "quest/start"}, {"result", 300}});
    // An arbitrary group that differs from 0, so the reset to 0 checked below can be seen to have
    // happened.
    TemporaryData::QuestData().quest_group_id = 99;
    form->OnQuestStartButtonClick();
    LackOfQuestStartAp* popup = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (popup = LackOfQuestStartAp::Instance()) != nullptr; }));
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 1);
    EXPECT_EQ(TemporaryData::QuestData().quest_group_id, 0) << "the character has moved to the route start";
    app->Step(30);
    // The same form, not a new one: the popup lies over it, and after thirty frames it still has
    // not begun to close.
    EXPECT_EQ(QuestEntryForm::Instance(app->Runtime()), form) << "the form stays";
    EXPECT_FALSE(form->IsRunningDisappearEnumeartor());
}

TEST_F(QuestStartInClientTest, DecliningTheGemOfferOfTheShortageBringsTheShortageBackForTheFormsQuest) {
    ASSERT_NO_FATAL_FAILURE(ReachRouteMap());
    QuestEntryForm* form = OpenForm(1);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->SelectedDifficultyButton(), nullptr);
    // Kept before the start, to compare with the quest of the popup that comes back at the end.
    const int32_t questId = form->SelectedDifficultyButton()->Quest()->id();
    Control("/control/fault", {{"path", "quest/start"}, {"result", 300}});
    form->OnQuestStartButtonClick();
    LackOfQuestStartAp* shortage = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (shortage = LackOfQuestStartAp::Instance()) != nullptr; }));
    app->Step(30);
    // Free and paid gems are both emptied, since either kind could otherwise cover the recovery
    // and the offer would not appear.
    GetGemBalance().SetFreeGems(0);
    GetGemBalance().SetPaidGems(0);
    TapOn(shortage->NodeGroup().GemButton->GetObject());
    ContinueGemPurchaseConfirm* offer = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (offer = ContinueGemPurchaseConfirm::Instance()) != nullptr; }, 30))
        << "too few gems: the shop's offer";
    app->Step(30);
    EXPECT_EQ(LackOfQuestStartAp::Instance(), nullptr) << "the shortage went";
    TapOn(offer->NodeGroup().NoButton->GetObject());
    // The pointer is assigned again because the first popup was destroyed; the one that returns is
    // a new object.
    ASSERT_TRUE(StepUntil([&] { return (shortage = LackOfQuestStartAp::Instance()) != nullptr; }, 30));
    ASSERT_NE(shortage->Quest(), nullptr);
    ASSERT_NE(shortage->Quest()->master, nullptr);
    EXPECT_EQ(shortage->Quest()->master->id(), questId) << "back for the form's quest";
    EXPECT_EQ(ContinueGemPurchaseConfirm::Instance(), nullptr);
}

// The parameter is the result code the server is told to answer with, so the test body runs once
// per code.
class QuestStartLeaveTest : public QuestStartInClientTest, public testing::WithParamInterface<int> {};

TEST_P(QuestStartLeaveTest, TheRefusalsOkClosesTheFormAndEndsTheRouteMap) {
    ASSERT_NO_FATAL_FAILURE(ReachRouteMap());
    QuestEntryForm* form = OpenForm(1);
    ASSERT_NE(form, nullptr);
    EpisodeQuest* route = EpisodeQuest::Instance();
    ASSERT_NE(route, nullptr);
    // A Ref turns false when its object is destroyed, which a plain pointer cannot show. The
    // checks after OK depend on it.
    const engine::Ref<QuestEntryForm> held = form;
    Control("/control/fault", {{"path", "quest/start"}, {"result", GetParam()}});
    form->OnQuestStartButtonClick();
    // Code 311 has to bring the battle limit notice; the other value, 700, the one for a quest
    // outside its period.
    CommonPopup* notice =
        StepUntilNotice(GetParam() == 311 ? CommonPopupSmallNode::QuestBattleLimit : CommonPopupSmallNode::QuestOutPeriod);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->IsRunningDisappearEnumeartor()) << "until OK";
    EXPECT_FALSE(route->End);
    notice->InvokeClickOkEvent();
    app->Step();
    // One frame after OK the form may be gone already or still be closing, and both are right. The
    // route map is judged in the same way on the next line.
    EXPECT_TRUE(!held || held->IsRunningDisappearEnumeartor());
    EXPECT_TRUE(!EpisodeQuest::Instance() || EpisodeQuest::Instance()->End);
    EXPECT_TRUE(StepUntil([&] { return FormGone(); }));
}

INSTANTIATE_TEST_SUITE_P(Codes, QuestStartLeaveTest, testing::Values(311, 700));

struct QuestStartUnusableCase {
    // Becomes the suffix of the test name through the generator below, so it may hold letters and
    // digits alone, as GoogleTest requires.
    const char* name;
    int32_t group;
    /// Spoils the client's side of the start after the tap, so that the accepted answer cannot be taken up.
    void (*spoil)();
};

// Here the server accepts and it is the client that fails. Unlike after a refusal, the points are
// spent, so the test also checks the cost.
class QuestStartUnusableAnswer : public QuestStartInClientTest, public testing::WithParamInterface<QuestStartUnusableCase> {};

// Like the refusals: the error popup, whose OK closes the form and ends the route map, so that no tap
// can start the same group over.
TEST_P(QuestStartUnusableAnswer, ShowsTheErrorAndItsOkClosesTheFormAndEndsTheRouteMap) {
    ASSERT_NO_FATAL_FAILURE(ReachRouteMap());
    QuestEntryForm* form = OpenForm(GetParam().group);
    ASSERT_NE(form, nullptr);
    EpisodeQuest* route = EpisodeQuest::Instance();
    ASSERT_NE(route, nullptr);
    const engine::Ref<QuestEntryForm> held = form;
    // Points and cost are read before the click, since the accepted answer changes the points and
    // the form is gone at the end.
    const int32_t points = SaveData::User()->ActionPoint;
    const int32_t cost = form->SelectedQuest()->ap();
    form->OnQuestStartButtonClick();
    // Called after the click and before the next frame, so the start goes out with good data and
    // the answer meets the spoiled data.
    GetParam().spoil();
    CommonPopup* error = StepUntilQuestion(CommonPopupMiddleNode::SystemErrorOk);
    ASSERT_NE(error, nullptr) << "the client says it could not go on";
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->IsRunningDisappearEnumeartor()) << "until OK";
    EXPECT_EQ(SaveData::User()->ActionPoint, points - cost) << "the accepted start's points are taken";
    error->InvokeClickOkEvent();
    app->Step();
    EXPECT_TRUE(!held || held->IsRunningDisappearEnumeartor());
    EXPECT_TRUE(!EpisodeQuest::Instance() || EpisodeQuest::Instance()->End);
    EXPECT_TRUE(StepUntil([&] { return FormGone(); }));
    // Gives a wrongly begun hand-over half a second of frames to change the scene before the last
    // check.
    app->Step(30);
    EXPECT_EQ(app->ActiveScene(), Scene::QuestMap) << "no battle starts";
}

// The first case gives the leading character a number meant to be unknown to the master data, so
// the battle record fails. The second uses the group without a battle and removes quest 7, whose
// clear then has no row to go to. The lambdas capture nothing, which lets them convert to the
// plain function pointer of the case.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuestStartUnusableAnswer,
    testing::Values(QuestStartUnusableCase{"ABattleRecordThatCannotStart", 1,
                                           [] { SaveData::CharacterList().front()->chara_id = 99999; }},
                    QuestStartUnusableCase{"AnEndWithoutBattleTheMirrorCannotTake", 5,
                                           [] { SaveData::QuestList().erase(7); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestStartInClientTest, AStartWhoseFormWentInFlightStillTakesItsAnswerWithoutTheHandOver) {
    ASSERT_NO_FATAL_FAILURE(ReachRouteMap());
    QuestEntryForm* form = OpenForm(1);
    ASSERT_NE(form, nullptr);
    const int32_t points = SaveData::User()->ActionPoint;
    // The starter holds two of item 5.
    for (const auto& item : SaveData::ItemList())
        if (item->ItemId == 5) item->Number = 1;
    ClearRequests();
    form->OnQuestStartButtonClick();
    // Destroys the form while the request is under way. From here on the form pointer must not be
    // used, so the checks read the session and the save data.
    app->Runtime().DestroyImmediate(form->GetObject());
    // Both conditions are needed: the server logs the request before the client has worked through
    // the answer, and the hidden indicator marks the end of that work.
    ASSERT_TRUE(StepUntil([&] { return Sent("quest/start").size() == 1 && !NetworkIndicator::AnyShown(); }));
    EXPECT_EQ(SaveData::GetItemCount(5), 2) << "the answer's items";
    EXPECT_EQ(SaveData::User()->ActionPoint, points - 5) << "the answer's points";
    EXPECT_EQ(TemporaryData::BattleData().monsterBaseList.size(), 9u) << "the answer's stage";
    EXPECT_TRUE(BattleBackupFile::Exists()) << "the battle the server holds can be taken up at the next login";
    app->Step(60);
    EXPECT_EQ(app->ActiveScene(), Scene::QuestMap) << "no hand-over without the form";
    // The normal hand-over locks this button. Without one it has to stay usable, as the player
    // remains on the quest map.
    EXPECT_TRUE(GetQuestMainMenu().IsMenuButtonInteractable());
}

TEST_F(QuestStartInClientTest, APotionAgainstTheServerShowsItsResultAndOkClosesBoth) {
    struct Case {
        ApRecoveryWay way;
        std::string before, after, apAfter;
    };
    // The server holds 22 points and adds its maximum of 22; two potions held.
    const Case cases[] = {
        {ApRecoveryWay::Potion, "2", "1", "44"},
    };
    ASSERT_NO_FATAL_FAILURE(ReachRouteMap());
    for (const Case& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.way));
        // The client believes in 3 points while the server holds 22. The result must show 44,
        // which is 22 and 22; a client adding to its own figure would show 25.
        SetClientAp(3);
        LackOfQuestStartAp* popup = LackOfQuestStartAp::Create(1);
        ASSERT_NE(popup, nullptr);
        popup->Appear();
        app->Step(10);
        // Watches the popup after its button was used, since the last check asks whether it was
        // destroyed.
        const engine::Ref<LackOfQuestStartAp> shortage = popup;
        const auto& nodes = popup->NodeGroup();
        ClearRequests();
        ASSERT_TRUE(entry.way == ApRecoveryWay::Potion ? nodes.PotionButton : nodes.GemButton);
        (entry.way == ApRecoveryWay::Potion ? nodes.PotionButton : nodes.GemButton)->OnClick().Raise();
        app->Step(10);
        ItemUseConfirmation* confirmation = app->Runtime().FindObjectOfType<ItemUseConfirmation>();
        ASSERT_NE(confirmation, nullptr);
        confirmation->NodeGroup().YesButton->OnClick().Raise();
        ItemUseResult* result = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (result = app->Runtime().FindObjectOfType<ItemUseResult>()) != nullptr; }));
        const auto sent = Sent("user/apRecovery");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(BodyOf(sent[0])["ApRecoveryWay"], static_cast<int>(entry.way));
        const auto& shown = result->NodeGroup();
        // The figures before use are compared exactly. Those after use are searched for within the
        // text, so the label may carry more than the number.
        EXPECT_EQ(TextOf(shown.BeforeUseItemCountText), entry.before);
        EXPECT_NE(TextOf(shown.AfterUseItemCountText).find(entry.after), std::string::npos) << TextOf(shown.AfterUseItemCountText);
        EXPECT_EQ(TextOf(shown.BeforeUseApText), "3");
        EXPECT_NE(TextOf(shown.AfterUseApText).find(entry.apAfter), std::string::npos) << TextOf(shown.AfterUseApText);
        // The ways count from 1 and the texts from 0. One text may be active, the one of the way
        // used.
        const int index = static_cast<int>(entry.way) - 1;
        for (int other = 0; other < 3; ++other) {
            ASSERT_TRUE(shown.ResultTexts[other]);
            EXPECT_EQ(shown.ResultTexts[other]->ActiveSelf(), other == index);
        }
        const engine::Ref<ItemUseResult> resultRef = result;
        result->OnOkButtonClick();
        ASSERT_TRUE(StepUntil([&] { return !resultRef && !shortage; })) << "OK closes both";
    }
}

}  // namespace
