// The development server's sample quest 8 restarted at login in the whole client and played on
// automatic play with a seed to its end: its groups, the treasure boxes with the mimic, and the
// summoner with the enemies it calls, each falling to make room for the next; then the results and
// the quest map.
#include "BattleRoadFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/PauseManager.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/TvActionScript.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/Title.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace {

using Scene = SceneList::Scene;
using Tessera::Accounts::StoredPreferences;

// Adds two views of the enemies on the field to the battle fixture: their labels, which the test
// collects, and a text of their states that explains a fight that does not end.
class SummonerQuestInClientTest : public app_test::BattleRoadFixture {
protected:
    /// The labels of the field's enemies.
    static std::set<std::string> FieldLabels() {
        // Enemies with the same label count once. A missing registry, a dead reference or an enemy
        // without data is passed over, so the call also works between groups and gives an empty
        // set when there is nothing to read.
        std::set<std::string> labels;
        if (EnemiesBehaviour* registry = EnemiesBehaviour::Instance())
            for (const auto& ref : registry->getAllEnemyListInDeath())
                if (const engine::Object* enemy = ref.Get())
                    if (const auto* data = enemy->GetComponent<EnemyData>()) labels.insert(data->Label);
        return labels;
    }
    /// Each enemy of the field as its action sees it, for failure messages.
    static std::string FieldStates() {
        std::string text;
        if (EnemiesBehaviour* registry = EnemiesBehaviour::Instance())
            for (const auto& ref : registry->getAllEnemyListInDeath())
                if (const engine::Object* enemy = ref.Get()) {
                    // Every component is looked up as possibly missing, since this text is built
                    // when something has already gone wrong and must not crash on an incomplete
                    // enemy.
                    const auto* data = enemy->GetComponent<EnemyData>();
                    const auto* action = enemy->GetComponent<EnemyActionNormal>();
                    const auto* script = enemy->GetComponent<TvActionScript>();
                    const auto* body = enemy->GetComponent<CharacterBodyBehaviour>();
                    const auto* pause = enemy->GetComponent<PauseBehaviour>();
                    // A missing value is shown by a mark: hp -1 without data, "-" without a script
                    // or body. An enemy with none of its components reads "name: hp -1, section -,
                    // motion -; ".
                    text += enemy->Name() + ": hp " + std::to_string(data && data->Data ? data->Data->Hp() : -1) +
                            (pause && pause->IsPause() ? ", paused" : "") +
                            (action && action->IsActionWait ? ", held" : "") + ", section " +
                            (script ? script->CurrentAction() : std::string("-")) + ", motion " +
                            (body ? body->getMotionName() : std::string("-")) + "; ";
                }
        // Names each of these pause records that still holds objects. When a fight stalls, this
        // tells a forgotten pause from an enemy that is merely waiting.
        for (const char* key : {PauseManager::CharacterActionMenuKey, PauseManager::PauseMenuKey, PauseManager::TreasureOpenKey,
                                PauseManager::ActiveSkillKey, PauseManager::PrismBurstKey, PauseManager::CutinKey})
            if (const PauseManager* record = PauseManager::GetManagerDictionary(key); record && record->hasPausedObjects())
                text += std::string("held by ") + key + "; ";
        return text;
    }
};

TEST_F(SummonerQuestInClientTest, TheSummonerAndMimicQuestClearsOnAutomaticPlay) {
    // The player is chosen before the first start, so the new user begins with it.
    Control("/control/player", {{"player", "fighter"}});
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    // The search id names the user in the control request below. It is read from the preferences
    // after the first start, and an empty one would leave the request without a user.
    const std::string searchId = StoredPreferences::GetString(Title::SearchIdKey());
    ASSERT_FALSE(searchId.empty());
    // Puts quest 8 in progress on the server first; EnterTheBattleInProgress then takes the client
    // into it, and the id check after it confirms that this is the battle reached.
    Control("/control/quest", {{"searchId", searchId}, {"questId", "8"}});
    ASSERT_NO_FATAL_FAILURE(EnterTheBattleInProgress());
    ASSERT_EQ(TemporaryData::BattleData().QuestId(), 8);
    ASSERT_NO_FATAL_FAILURE(Automatic());
    // Drops the requests made so far, so that a "quest/end" found at the end belongs to this
    // battle.
    ClearRequests();

    std::set<std::string> met;
    ASSERT_TRUE(StepFramesUntil(
        [&] {
            // Labels are gathered on every frame because enemies come and go during the fight. The
            // field at the moment of the clear would no longer show the mimic or the summoner if
            // they had fallen and left.
            for (const std::string& label : FieldLabels()) met.insert(label);
            return State() == Battle::Status::Clear;
        },
        FightFrames))
        << "waves left " << TemporaryData::BattleData().m_Waves.size() << "; " << FieldDescription() << FieldStates();
    EXPECT_TRUE(met.count("mimic")) << "a box turned into the mimic";
    EXPECT_TRUE(met.count("summoner")) << "the summoner came with the last group";
    // The clear must also mean that the wave creator has reached its end, not only that the field
    // was empty for a moment.
    EXPECT_TRUE(EnemyWaveCreator::GetInstance()->IsEnd());
    ASSERT_TRUE(AcceptQuestResults()) << "the results of the clear";
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::QuestMap && !app->SwitchingScene(); }))
        << "the quest map after the clear";
    // The request may stand anywhere among those sent since the clearing, so the whole list is
    // searched.
    bool ended = false;
    for (const auto& request : Requests()) ended = ended || request["path"] == "quest/end";
    EXPECT_TRUE(ended) << "quest/end was sent";
}

}  // namespace
