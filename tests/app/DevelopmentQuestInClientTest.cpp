// The development option "--quest": a new player who starts as the server's fixture fighter reaches
// home and the client starts the quest with the first party and no friend, entering its battle.
#include "ClientLoginFixture.h"

#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

class DevelopmentQuestInClientTest : public app_test::ClientLoginFixture {
protected:
    /// Whether the logged request carries the header, in any letter case.
    static bool DevelopmentQuestHasHeader(const nlohmann::json& request, std::string name) {
        // Header names do not depend on letter case in HTTP, so both sides are lowered before
        // comparing. The characters pass through unsigned char because tolower is undefined for
        // negative values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        // A request without headers yields an empty object, and the result is then false. The
        // named copy also keeps the object alive while items() walks over it.
        const nlohmann::json headers = request.value("headers", nlohmann::json::object());
        for (const auto& [key, value] : headers.items()) {
            std::string lower = key;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower == name) return true;
        }
        return false;
    }
};

TEST_F(DevelopmentQuestInClientTest, ANewFighterReachingHomeStartsTheQuestWithTheFirstPartyAndEntersItsBattle) {
    // The server must know which player to hand out before the client's first start creates one.
    Control("/control/player", {{"player", "fighter"}});
    quest = 1;
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    // The scene must be active and the switch finished, so the checks do not run in the middle of
    // the change.
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }))
        << "the quest's battle is entered";
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 1);
    EXPECT_TRUE(BattleBackupFile::Exists());

    std::vector<nlohmann::json> starts;
    for (const auto& request : Requests())
        if (request.value("path", "") == "quest/start") starts.push_back(request);
    // Exactly one start is allowed: none means the option had no effect, and two mean it was
    // carried out twice.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FALSE(DevelopmentQuestHasHeader(starts[0], "X-MASTER-HASH"));
    // With exceptions turned off, text that is not JSON gives a discarded value instead of
    // throwing.
    const auto body = nlohmann::json::parse(starts[0].value("body", ""), nullptr, false);
    EXPECT_EQ(body["QuestId"], 1);
    std::vector<std::string> members;
    for (const auto& slot : body.value("UserPartyList", nlohmann::json::array()))
        members.push_back(slot.value("user_character_id", "<none>"));
    for (const char* id : {"1", "2", "3", "4"})
        EXPECT_NE(std::find(members.begin(), members.end(), id), members.end()) << "member " << id << " of team 1";
    EXPECT_TRUE(body["FriendParty"].is_null());
    StopClient();
}

TEST_F(DevelopmentQuestInClientTest, ALoginHandingOverToABattleInProgressStartsNoOtherQuest) {
    Control("/control/player", {{"player", "fighter"}});
    // This first start runs before the quest option is set; it creates the player who is then
    // given a battle in progress.
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    // The first start has stored the player's search id, which tells the server whose battle to
    // put in progress.
    const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    Control("/control/quest", {{"searchId", searchId}, {"questId", "3"}});
    // Forgets the requests of the first start, so the loop at the end judges the second one alone.
    ClearRequests();
    quest = 1;
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_NO_FATAL_FAILURE(AcceptTheBattleInProgress());
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }));
    // Sixty more steps give a wrongly started quest time to send its request. Checking at once
    // could miss it.
    app->Step(60);
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 3) << "the quest in progress, restarted";
    for (const auto& request : Requests()) EXPECT_NE(request.value("path", ""), "quest/start");
    StopClient();
}

}  // namespace
