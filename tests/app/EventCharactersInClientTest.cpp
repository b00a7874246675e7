// The client's answer to the screens that ask about ended event characters: a player whose Free_1
// holds an event character that ended long ago sees the removal notice on arriving home; its OK saves
// the closed-up team and reloads the characters, then the confirmation shows.

#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "events/top/CharacterProvisionalRemove.h"
#include "shell/CommonPopup.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

class EventCharactersInClientTest : public app_test::ClientLoginFixture {
protected:
    std::vector<nlohmann::json> Bodies(const std::string& path) {
        std::vector<nlohmann::json> bodies;
        for (const auto& entry : Requests())
            if (entry.value("path", "") == path)
                bodies.push_back(nlohmann::json::parse(entry.value("body", "{}"), nullptr, false));
        return bodies;
    }
};

TEST_F(EventCharactersInClientTest, AnEndedCharacterInATeamLeavesItAtTheHomeArrival) {
    Control("/control/player", {{"player", "provisional"}});
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    CharacterProvisionalRemove* notice = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        notice = app->Runtime().FindObjectOfType<CharacterProvisionalRemove>();
        return notice && notice->GetInputListener();
    }));
    ASSERT_EQ(notice->DeleteCharacterList().size(), 1u);
    EXPECT_EQ(notice->DeleteCharacterList().front()->id, 3);
    ASSERT_TRUE(notice->NodeGroup().OkButton);
    TapOn(*notice->NodeGroup().OkButton);
    ASSERT_TRUE(StepUntilNotice(CommonPopupSmallNode::CharacterProvisionalRemoveConfirm));

    const auto saves = Bodies("party/save");
    ASSERT_EQ(saves.size(), 1u);
    const nlohmann::json& rows = saves.front()["UserPartyList"];
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0]["user_character_id"], "1");
    EXPECT_EQ(rows[1]["user_character_id"], "2") << "the third member moves up";
    EXPECT_TRUE(rows[2]["user_character_id"].is_null());
    EXPECT_EQ(Bodies("character/list").size(), 1u);
    std::vector<int32_t> members;
    for (const auto& row : SaveData::PartyList()) members.push_back(row->user_character_id);
    EXPECT_EQ(std::vector<int32_t>(members.begin(), members.begin() + 4), (std::vector<int32_t>{1, 2, 0, 0}));
}

}  // namespace
