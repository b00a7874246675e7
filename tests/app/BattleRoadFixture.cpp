/*
 * Brings a client into the sample quest's battle, either through a quest marked in progress on the
 * server or through the development start, and reads the fight's state for the tests.
 * QuestInProgress has to run before EnterTheBattleInProgress, because it puts the quest in
 * progress on the server that the new client then meets at login. Automatic waits for the party
 * itself, so it may follow as soon as the battle scene is reached. The steps assert fatally and
 * return early, so callers wrap them in ASSERT_NO_FATAL_FAILURE.
 */
#include "BattleRoadFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/AutoUI.h"
#include "battle/party/AutoPanelAction.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/Title.h"

#include <algorithm>

namespace app_test {

using Tessera::Accounts::StoredPreferences;

void BattleRoadFixture::QuestInProgress() {
    Control("/control/player", {{"player", "fighter"}});
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    // Read only after the first start, because the quest request below names the player by this
    // stored id.
    const std::string searchId = StoredPreferences::GetString(Title::SearchIdKey());
    ASSERT_FALSE(searchId.empty());
    Control("/control/quest", {{"searchId", searchId}, {"questId", RoadQuest}});
    ClearRequests();
}

void BattleRoadFixture::EnterTheBattleInProgress() {
    // Set before the start: the client's generator is seeded when it starts.
    seed = 11;
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_NO_FATAL_FAILURE(AcceptTheBattleInProgress());
    ASSERT_TRUE(ReachScene(SceneList::Scene::Battle));
}

void BattleRoadFixture::DevelopmentStartAs(const std::string& player) {
    Control("/control/player", {{"player", player}});
    quest = std::stoi(RoadQuest);
    seed = 11;
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_TRUE(ReachScene(SceneList::Scene::Battle)) << "the development start enters the quest";
    ASSERT_NO_FATAL_FAILURE(Automatic());
}

void BattleRoadFixture::PartyOnTheBoard() {
    engine::Runtime& runtime = app->Runtime();
    // All three are waited for together, since Automatic uses the panel action and the switch
    // without a null check.
    ASSERT_TRUE(StepFramesUntil(
        [&] {
            const auto* party = runtime.FindObjectOfType<BattlePartyBehaviour>();
            return party && !party->GetMainMemberList().empty() && runtime.FindObjectOfType<AutoPanelAction>() &&
                   runtime.FindObjectOfType<AutoUI>();
        },
        StepFrames))
        << "the party stands on the board";
}

void BattleRoadFixture::Automatic() {
    ASSERT_NO_FATAL_FAILURE(PartyOnTheBoard());
    engine::Runtime& runtime = app->Runtime();
    // The switch turns automatic play over; a resumed battle may have it on already.
    if (!runtime.FindObjectOfType<AutoPanelAction>()->On()) runtime.FindObjectOfType<AutoUI>()->On();
    // The two On calls differ: AutoPanelAction's tells whether automatic play is on, AutoUI's
    // flips it.
    ASSERT_TRUE(runtime.FindObjectOfType<AutoPanelAction>()->On());
}

Battle::Status BattleRoadFixture::State() {
    const Battle* battle = Battle::Instance();
    // FadeIn stands in while no battle exists, so a wait for Battle or Clear simply goes on.
    return battle ? battle->State() : Battle::Status::FadeIn;
}

std::size_t BattleRoadFixture::FieldCount() {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    if (!registry) return 0;
    const auto& field = registry->getAllEnemyListInDeath();
    // An entry whose object is gone yields null and is not counted, so the result can be smaller
    // than the list.
    return static_cast<std::size_t>(std::count_if(field.begin(), field.end(), [](const auto& ref) { return ref.Get(); }));
}

std::string BattleRoadFixture::FieldDescription() {
    std::string text;
    if (EnemiesBehaviour* registry = EnemiesBehaviour::Instance())
        for (const auto& ref : registry->getAllEnemyListInDeath())
            if (const engine::Object* enemy = ref.Get()) {
                const auto* data = enemy->GetComponent<EnemyData>();
                // An enemy without EnemyData reads as not aimed at; x is printed with six
                // decimals, as in "at 3.500000 aimed at; ".
                text += enemy->Name() + " at " + std::to_string(enemy->Position().x) +
                        (data && data->IsAutoAttackTarget ? " aimed at; " : " not aimed at; ");
            }
    return text;
}

}  // namespace app_test
