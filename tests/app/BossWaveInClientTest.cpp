// The development server's sample boss quest restarted at login in the whole client: its wave brings
// the sample boss onto the field, which walks in, meets the party and stands on its three lane objects
// with its gauges.
#include "ClientLoginFixture.h"

#include "battle/enemies/BossActioinScript.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/BossVoiceBehaviour.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "platform/SkeletonAnimation.h"
#include "script/CharacterBodySkeleton.h"
#include "script/TvActionScript.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <string>

namespace {

using Scene = SceneList::Scene;
using Tessera::Accounts::StoredPreferences;

/// Frames of 1/30 s the boss may take to come onto the field and to end its encounter.
constexpr int BossWaveFrameCap = 1800;

class BossWaveInClientTest : public app_test::ClientLoginFixture {
protected:
    // Looked up anew on each call and null until the boss is on the field, so the waits below can
    // poll it.
    BossActionNormal* Controller() const { return app->Runtime().FindObjectOfType<BossActionNormal>(); }
};

// The checks come in two stages: what the boss object carries as soon as its controller exists,
// then what is there only once the encounter has ended, such as the gauges and the effect of the
// setup words.
TEST_F(BossWaveInClientTest, TheRestartedBossQuestBuildsTheBossWithItsControllerLanesAndGauges) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const std::string searchId = StoredPreferences::GetString(Title::SearchIdKey());
    // The first start has to come before this, as it stores the search id; the client started next
    // then meets quest 3 in progress at its login.
    Control("/control/quest", {{"searchId", searchId}, {"questId", "3"}});
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_NO_FATAL_FAILURE(AcceptTheBattleInProgress());
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }));
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 3);

    ASSERT_TRUE(StepFramesUntil([&] { return Controller() != nullptr; }, BossWaveFrameCap)) << "the boss wave came";
    BossActionNormal* controller = Controller();
    engine::Object& boss = controller->GetObject();
    EXPECT_EQ(boss.Name(), "b50001");
    // Checked for null first: if the holder path were not found either, two null pointers would
    // compare equal below.
    ASSERT_NE(boss.Parent(), nullptr);
    EXPECT_EQ(boss.Parent(), app->Runtime().Find(EnemiesBehaviour::BossHolderPath));
    const auto& bosses = TemporaryData::BattleData().BossList();
    ASSERT_EQ(bosses.size(), 1u);
    // The controller, the battle data and BossData must share one and the same status object, not
    // equal copies, so that a change made through one is seen by the others.
    EXPECT_EQ(controller->Status(), bosses.front());
    EXPECT_EQ(bosses.front()->Data().ai_label, "boss_50001");
    ASSERT_NE(boss.GetComponent<BossData>(), nullptr);
    EXPECT_EQ(boss.GetComponent<BossData>()->mainData, bosses.front());
    EXPECT_NE(boss.GetComponent<PauseBehaviour>(), nullptr);
    EXPECT_NE(boss.GetComponent<BossVoiceBehaviour>(), nullptr);
    const auto* body = boss.GetComponent<CharacterBodySkeleton>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->SkeletonAnimation(), nullptr) << "the animator of the packed template";
    EXPECT_NE(body->SkeletonAnimation()->GetSkeletonData(), nullptr);

    // The controller is tested for null before IsStart is read, on every frame. The cap of 1800
    // frames at 1/30 s allows the entrance 60 seconds.
    ASSERT_TRUE(StepFramesUntil([&] { return Controller() && Controller()->IsStart; }, BossWaveFrameCap))
        << "the encounter ended";
    // Fetched again after the frames stepped above; the earlier boss and body are not used past
    // this point.
    controller = Controller();
    const auto* words = controller->GetObject().GetComponent<BossActioinScript>();
    ASSERT_NE(words, nullptr) << "the boss words' set of the packed template, by its registered name";
    EXPECT_EQ(controller->GetObject().GetComponent<TvActionScript>()->BossActioinScript(), words);
    // The slot is filled by playing the words, so finding the component alone would not show that
    // they ran.
    EXPECT_EQ(bosses.front()->ActionCancelSlot(), "head_null") << "its [SETUP] words played";
    EXPECT_NE(controller->BossUI(), nullptr);
    EXPECT_NE(controller->BossPartsUI1(), nullptr);
    EXPECT_NE(controller->BossPartsUI2(), nullptr);
    EXPECT_NE(controller->GetObject().GetComponent<DisableStunTimeCondition>(), nullptr);
    const auto& lanes = controller->PartsDamage();
    ASSERT_EQ(lanes.size(), 3u);
    // Each lane is an object of its own that points back to the boss and also has its own entry in
    // the field's enemy list. The entries are compared by object address, so another enemy cannot
    // pass for a lane.
    const auto& field = EnemiesBehaviour::Instance()->getAllEnemyListInDeath();
    for (const auto& lane : lanes) {
        ASSERT_TRUE(lane);
        EXPECT_EQ(lane->BossObject(), &controller->GetObject());
        EXPECT_NE(std::find_if(field.begin(), field.end(),
                               [&](const auto& entry) { return entry.Get() == &lane->GetObject(); }),
                  field.end())
            << "lane " << static_cast<int>(lane->LineNo()) << " is registered";
    }
    // Of the three lanes, counted from 0, the one at index 1 is the main one.
    EXPECT_EQ(controller->MainDamage(), lanes[1].Get());
    StopClient();
}

}  // namespace
