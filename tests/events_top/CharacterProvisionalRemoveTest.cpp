// The removal notice against the development server: its list and thumbnails, the closed-up teams
// saved with nulls for empty places, the characters reloaded, the confirmation; a failed save keeps the
// notice and the server's teams, and its retry sends the same body; the port's answers. What the
// confirmation's OK does on each scene is the client road's (EventCharactersInClientTest).

#include "events/top/CharacterProvisionalRemove.h"

#include "EventCharactersFixture.h"
#include "events/top/ProvisionalCharactersAnswer.h"
#include "shell/CommonPopup.h"
#include "shell/ProvisionalCharacters.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using event_characters_test::EventCharactersFixture;
using nlohmann::json;

/// The starter's Free_1 is characters 2, 3, an empty place and 4; the joined character takes the
/// empty place before the event ends.
struct CharacterProvisionalRemoveTest : EventCharactersFixture {
    // Puts the joined character into the team while the event runs and only then lets the period
    // end, so each test starts with an ended character still named in a team.
    void SetUp() override {
        EventCharactersFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from the base, so both outcomes are asked
        // for before the fixture is used.
        if (IsSkipped() || HasFatalFailure()) return;
        joined = Join();
        ASSERT_NE(joined, 0);
        // The third place must be empty, or the next line would push out one of the starter's own
        // characters.
        ASSERT_EQ(MirrorMembers()[2], 0);
        SaveData::PartyList()[2]->user_character_id = joined;
        ASSERT_NO_FATAL_FAILURE(PassThePeriodsEnd());
        SetProvisionalCharacters(&answer);
    }
    // The port points at a member of this fixture, so it is cleared before the fixture goes away.
    void TearDown() override {
        SetProvisionalCharacters(nullptr);
        EventCharactersFixture::TearDown();
    }
    /// The port's notice, shown and stepped until it takes input.
    CharacterProvisionalRemove* ShowNotice() {
        // The cast gives null both when the port creates nothing and when it creates another type.
        // EXPECT is used below because ASSERT cannot return from a function with a result.
        auto* notice = dynamic_cast<CharacterProvisionalRemove*>(GetProvisionalCharacters().Create());
        EXPECT_TRUE(notice);
        if (!notice) return nullptr;
        notice->Appear();
        // The reference turns false once the notice is destroyed, so the wait does not touch a
        // dead object.
        const engine::Ref<CharacterProvisionalRemove> held(notice);
        EXPECT_TRUE(StepUntil([&] { return held && held->GetInputListener(); }, 20));
        return notice;
    }
    // Null also when the popup found is of another kind, so a wait on it is not ended by an error
    // popup.
    CommonPopup* Confirmation() const {
        CommonPopup* popup = runtime.runtime.FindObjectOfType<CommonPopup>();
        return popup && popup->SmallNode() == CommonPopupSmallNode::CharacterProvisionalRemoveConfirm ? popup : nullptr;
    }

    ProvisionalCharactersAnswer answer;
    int32_t joined = 0;
    testing_support::PointerScript pointer{runtime};
};

TEST_F(CharacterProvisionalRemoveTest, TheRemovalSavesTheClosedUpTeamThenReloadsTheCharacters) {
    EXPECT_TRUE(GetProvisionalCharacters().IsDeleteCharacter());
    CharacterProvisionalRemove* notice = ShowNotice();
    ASSERT_TRUE(notice);
    ASSERT_EQ(notice->DeleteCharacterList().size(), 1u);
    EXPECT_EQ(notice->DeleteCharacterList().front()->id, joined);
    ASSERT_TRUE(notice->NodeGroup().Thum);
    EXPECT_EQ(notice->NodeGroup().Thum->ChildCount(), 1u);

    ASSERT_NO_FATAL_FAILURE(Click(notice->NodeGroup().OkButton));
    // The confirmation comes last, after the save and the reload of the characters, so both
    // requests can be counted once it is there.
    ASSERT_TRUE(StepUntil([&] { return Confirmation() != nullptr; }, 20));

    const auto saves = Bodies("party/save");
    ASSERT_EQ(saves.size(), 1u);
    const json& rows = saves.front()["UserPartyList"];
    // The body carries 24 rows, not just the four places of the changed team.
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0]["user_character_id"], "2");
    EXPECT_EQ(rows[1]["user_character_id"], "3");
    // The team was 2, 3, joined, 4. With the joined character taken out it closes up to 2, 3, 4
    // and an empty fourth place.
    EXPECT_EQ(rows[2]["user_character_id"], "4") << "the sub moves up into the emptied place";
    // The stone moves up together with its character.
    EXPECT_EQ(rows[2]["user_element_stone_id"], "4");
    EXPECT_EQ(rows[2]["id"], "1") << "the row keeps its id";
    // The emptied place is sent with its fields present and null, not left out or set to 0.
    for (const char* field : {"user_character_id", "user_element_stone_id", "user_equipment_id_1",
                              "user_equipment_id_2", "user_equipment_id_3"})
        EXPECT_TRUE(rows[3][field].is_null()) << field;
    EXPECT_EQ(saves.front()["UserMaster"]["current_party_number"], "1");
    EXPECT_EQ(Bodies("character/list").size(), 1u);
    const std::vector<std::string> server = ServerMembers();
    // Guards the iterator range below, which needs four entries.
    ASSERT_GE(server.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(server.begin(), server.begin() + 4), (std::vector<std::string>{"2", "3", "4", ""}));

    // The reloaded characters: the ended one is filed apart and no team names it.
    for (const auto& character : SaveData::CharacterList()) EXPECT_NE(character->id, joined);
    // The ended character is gone from the owned list but kept in a list of its own.
    ASSERT_EQ(SaveData::EventEndCharacterList().size(), 1u);
    EXPECT_EQ(SaveData::EventEndCharacterList().front()->id, joined);
    EXPECT_FALSE(GetProvisionalCharacters().IsDeleteCharacter());
    EXPECT_FALSE(GetProvisionalCharacters().IsDeleteCharacterPaty());
    EXPECT_FALSE(GetProvisionalCharacters().Create()) << "nothing is due any more";

    CommonPopup* confirmation = Confirmation();
    ASSERT_TRUE(confirmation);
    const engine::Ref<CommonPopup> held(confirmation);
    // The popup is clicked only once it listens; the click then has to destroy it.
    ASSERT_TRUE(StepUntil([&] { return held && held->GetInputListener(); }, 20));
    ASSERT_NO_FATAL_FAILURE(Click(engine::Ref<engine::Object>(confirmation->ActiveNode()->Find(CommonPopup::OkButtonName))));
    EXPECT_TRUE(StepUntil([&] { return !held; }, 20));
}

TEST_F(CharacterProvisionalRemoveTest, AFailedSaveKeepsTheNoticeAndTheServersTeamsAndItsRetrySendsTheSameBody) {
    const std::vector<std::string> serverBefore = ServerMembers();
    CharacterProvisionalRemove* notice = ShowNotice();
    ASSERT_TRUE(notice);
    const engine::Ref<CharacterProvisionalRemove> held(notice);
    SetFault({{"path", "party/save"}, {"drop", true}});
    ASSERT_NO_FATAL_FAILURE(Click(notice->NodeGroup().OkButton));
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20)) << "a retry popup";
    EXPECT_TRUE(held);
    EXPECT_EQ(ServerMembers(), serverBefore);
    // The characters are reloaded only after a save that went through, so none may be asked for
    // here.
    EXPECT_TRUE(Bodies("character/list").empty());
    bool stillOwned = false;
    for (const auto& character : SaveData::CharacterList()) stillOwned = stillOwned || character->id == joined;
    EXPECT_TRUE(stillOwned) << "the mirror's characters change only with the character list";

    // The fault is lifted before the retry is pressed, since the retry goes to the same path.
    ClearFaults();
    seams.popups.PressOk();
    ASSERT_TRUE(StepUntil([&] { return Confirmation() != nullptr; }, 20));
    const auto saves = Bodies("party/save");
    // A lower bound, because one press may lead to more than one dropped attempt. Whatever the
    // number, the bodies must all be equal.
    ASSERT_GE(saves.size(), 2u) << "the dropped attempts and the retry";
    for (const json& body : saves) EXPECT_EQ(body, saves.front());
    EXPECT_FALSE(held);
}

TEST_F(CharacterProvisionalRemoveTest, RunningTheRemovalAgainSendsTheSameTeams) {
    CharacterProvisionalRemove* notice = ShowNotice();
    ASSERT_TRUE(notice);
    const engine::Ref<CharacterProvisionalRemove> held(notice);
    // Here the server does answer, but with an error result, whereas the test above loses the
    // connection.
    SetFault({{"path", "party/save"}, {"result", 302}});
    ASSERT_NO_FATAL_FAILURE(Click(notice->NodeGroup().OkButton));
    // Either a popup or the end of sending finishes the wait, so the test does not depend on how
    // this result is presented.
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty() || !held->Sending(); }, 20));
    ASSERT_TRUE(held);
    const std::vector<int32_t> afterFirst = MirrorMembers();
    ClearFaults();
    // Called directly to run the removal a second time on the teams the first run left behind.
    // Closing up must change nothing then: same members, same body.
    held->OnOkButton();
    ASSERT_TRUE(StepUntil([&] { return Confirmation() != nullptr; }, 20));
    EXPECT_EQ(MirrorMembers(), afterFirst);
    const auto saves = Bodies("party/save");
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1], saves[0]);
}

TEST_F(CharacterProvisionalRemoveTest, TheBackKeyRunsTheRemovalOnlyWhileTheNoticeIsTopmost) {
    CharacterProvisionalRemove* notice = ShowNotice();
    ASSERT_TRUE(notice);
    const engine::Ref<CharacterProvisionalRemove> held(notice);
    // Opened after the notice and so above it; the key should now belong to this popup.
    CommonPopup* above = CommonPopup::Open(CommonPopupSmallNode::DeleteCharacterConfirm, [](CommonPopup&) {});
    ASSERT_TRUE(above);
    const engine::Ref<CommonPopup> top(above);
    ASSERT_TRUE(StepUntil([&] { return top && top->GetInputListener(); }, 20));
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    runtime.Step();
    runtime.Step();
    EXPECT_FALSE(held->Sending());
    EXPECT_TRUE(Bodies("party/save").empty());
    // Once the upper popup is destroyed and a frame has passed, the same key reaches the notice
    // and leads to exactly one save.
    runtime.runtime.Destroy(top->GetObject());
    runtime.Step();
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([&] { return Confirmation() != nullptr; }, 20));
    EXPECT_EQ(Bodies("party/save").size(), 1u);
}

}  // namespace
