// The sample quest fought through the whole client against the development server, with the sample
// party and automatic play: the speed button and the back key in the fight, the backup written between
// waves, a client stopped mid-wave and resumed from its backup going on to the clear, and the same
// question without a backup restarting the quest.
#include "BattleRoadFixture.h"

#include "battle/flow/PauseMenu.h"
#include "battle/flow/QuestReloadEffect.h"
#include "battle/flow/SpeedButton.h"
#include "content/SoundManager.h"
#include "content/SoundPlayer.h"
#include "engine/ComponentRegistry.h"
#include "engine/KeyCode.h"
#include "engine/ScriptedInputSource.h"
#include "shell/PopupBase.h"
#include "shell/TimeUtil.h"
#include "state/GameConfig.h"
#include "state/PlayerCaches.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

class BattleRoadInClientTest : public app_test::BattleRoadFixture {
protected:
    // Searches below the popups' parent node anew on each call and gives null both without that
    // node and without a menu. Being static, it can be polled from lambdas that capture nothing.
    static PauseMenu* ShownPauseMenu() {
        const engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<PauseMenu>() : nullptr;
    }
    // The tests take a change of this name as the sign that a new backup was written, so they
    // compare names instead of watching the file.
    static std::string BackupName() { return PlayerCaches::GetString(GameConfig::BattleBackupFileNameKey()); }
    // The key is only scripted here; the three frames let the client read it and put the menu up
    // before the caller looks for it.
    void PressBack() {
        app->ScriptedInput()->KeyPress(engine::KeyCode::Escape);
        app->Step(3);
    }
    // The closing is observed by a fresh search and not through the reference passed in, which
    // must not be used once the tap has been handled.
    void TapResume(PauseMenu& menu) {
        engine::Object* resume = menu.GetObject().Find(PauseMenu::ResumeButtonPath);
        ASSERT_NE(resume, nullptr);
        app->Step(15);
        TapOn(*resume);
        ASSERT_TRUE(StepFramesUntil([] { return ShownPauseMenu() == nullptr; }, StepFrames)) << "the menu closes";
    }
    std::vector<std::string> RequestPaths() { return Paths(Requests()); }
    static bool Has(const std::vector<std::string>& paths, const std::string& path) {
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    }
};

// The registry is asked by class name, so a kind that was renamed or never registered shows up
// here. EXPECT keeps the loop going, and one run lists every missing name.
TEST_F(BattleRoadInClientTest, EveryKindThePauseSweepSwitchesIsRegisteredAtStartUp) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    const engine::ComponentRegistry& registry = app->Runtime().Registry();
    for (const char* kind :
         {"PcActionNormal", "EnemyActionNormal", "BossActionNormal", "JumpMoveBehaviour", "PcActionDamageBehaviour",
          "PcActionDeathBehaviour", "EnemyDamageBehavior", "EnemyActionDeathBehaviour", "BossPartsDeath", "BossDeath",
          "BossDamage", "BossActionView", "TreasureBox", "EnemyActionLineMoveByDot", "SelfFadeDestroy", "FadeAtPoint",
          "PanelDisable", "DamagePanel", "DisableStunTimeCondition", "SkeletonSlotAlphaAnimation",
          "SkeletonSlotColorAnimation", "CharaAlphaAnimationBehaviour", "CharaColorAnimationBehaviour", "StunCondition",
          "CharaAddiveColorAnimationBehaviour", "BattleSingleDamageDraw", "BattleDamageNum"})
        EXPECT_TRUE(registry.Has(kind)) << kind;
}

TEST_F(BattleRoadInClientTest, TheSpeedButtonDoublesTheBattleAndItsSoundsAndTheBackKeyOpensThePauseMenuInTheFight) {
    ASSERT_NO_FATAL_FAILURE(QuestInProgress());
    ASSERT_NO_FATAL_FAILURE(EnterTheBattleInProgress());
    ASSERT_NO_FATAL_FAILURE(Automatic());
    // The scene is reached before the fight starts; the speed and the back key are to be tested in
    // the Battle state itself.
    ASSERT_TRUE(StepFramesUntil([] { return State() == Battle::Status::Battle; }, StepFrames));
    auto* speed = app->Runtime().FindObjectOfType<SpeedButton>();
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_FLOAT_EQ(TimeUtil::AnimationTimeScale(), 1);
    // The button toggles, so from the starting scale 1 the first tap must give 2 and the second 1
    // again. Each tap has to reach the animation time scale, both sound effect players and the
    // stored setting, which is kept as a whole number. The loop leaves the battle at normal speed.
    for (const float expected : {2.0f, 1.0f}) {
        TapOn(speed->GetObject());
        app->Step(2);
        EXPECT_FLOAT_EQ(TimeUtil::AnimationTimeScale(), expected);
        EXPECT_FLOAT_EQ(SoundManager::Instance()->CommonSePlayer().FrequencyRatio(), expected);
        EXPECT_FLOAT_EQ(SoundManager::Instance()->SceneSePlayer().FrequencyRatio(), expected);
        EXPECT_EQ(PlayerCaches::GetInt("BattleSystemSpeed"), static_cast<int>(expected));
    }

    PressBack();
    PauseMenu* menu = ShownPauseMenu();
    ASSERT_NE(menu, nullptr) << "the back key opens the pause menu in the fight";
    ASSERT_NO_FATAL_FAILURE(TapResume(*menu));
    // Closing the menu must bring the fight back to the state it was opened from.
    EXPECT_EQ(State(), Battle::Status::Battle);
    StopClient();
}

TEST_F(BattleRoadInClientTest, AClientStoppedMidWaveResumesFromItsBackupWithItsCountersAndGoesOnToTheClear) {
    ASSERT_NO_FATAL_FAILURE(QuestInProgress());
    ASSERT_NO_FATAL_FAILURE(EnterTheBattleInProgress());
    ASSERT_NO_FATAL_FAILURE(Automatic());
    const std::string first = BackupName();
    ASSERT_FALSE(first.empty()) << "the restarted battle is backed up";
    // Counted before any wave is beaten; m_Waves shrinks as the fight goes on, so a smaller number
    // later proves progress.
    const std::size_t waves = TemporaryData::BattleData().m_Waves.size();
    ASSERT_GT(waves, 0u);
    // The first wave beaten: the empty field is backed up under a new name; then the next wave comes.
    ASSERT_TRUE(StepFramesUntil([] { return FieldCount() > 0; }, StepFrames)) << "the first wave";
    // Taken while enemies stand on the field, so the next different name belongs to the backup
    // made once they are beaten.
    const std::string fighting = BackupName();
    ASSERT_TRUE(StepFramesUntil([&] { return BackupName() != fighting; }, FightFrames)) << "the field emptied and was backed up";
    const std::string second = BackupName();
    EXPECT_LT(TemporaryData::BattleData().m_Waves.size(), waves);
    ASSERT_TRUE(StepFramesUntil([] { return FieldCount() > 0; }, StepFrames)) << "mid-wave";
    // Loaded before the new client starts, because that client writes backups of its own. The copy
    // in memory supplies the expected values for everything compared after the resume.
    auto stored = BattleBackupFile::Load();
    ASSERT_TRUE(stored) << stored.Error();
    const TemporaryBattleData backup = std::move(stored).Value();
    // An unchanged name shows that the file just loaded is still the one written between the
    // waves, although the next wave already stands on the field.
    EXPECT_EQ(BackupName(), second) << "nothing is backed up in the middle of a wave";
    ClearRequests();

    bool reloaded = false;
    ASSERT_NO_FATAL_FAILURE(StartClient());
    // The effect may come and go while the helpers below step frames, so it is looked for in every
    // Render phase and remembered once seen. The hook belongs to the new client's runtime: it has
    // to be added after StartClient and before the battle is accepted, which is why
    // EnterTheBattleInProgress is not used here.
    app->Runtime().AddPhaseHook(engine::FramePhase::Render, [&reloaded, this] {
        reloaded = reloaded || app->Runtime().FindObjectOfType<QuestReloadEffect>() != nullptr;
    });
    ASSERT_NO_FATAL_FAILURE(AcceptTheBattleInProgress());
    ASSERT_TRUE(ReachScene(Scene::Battle));
    ASSERT_TRUE(StepFramesUntil([] { return ShownPauseMenu() != nullptr; }, StepFrames))
        << "the resumed battle opens paused with the pause menu";
    const auto paths = RequestPaths();
    // A resume request without a restart request tells that the battle came from the backup; the
    // test without a backup expects both.
    EXPECT_TRUE(Has(paths, "quest/resume"));
    EXPECT_FALSE(Has(paths, "quest/restart"));
    // This refers to the live data, so it is compared while the pause menu still holds the battle
    // and before the fight can change the counters.
    const TemporaryBattleData& resumed = TemporaryData::BattleData();
    EXPECT_TRUE(resumed.BackupLoad());
    EXPECT_EQ(resumed.m_Waves.size(), backup.m_Waves.size());
    EXPECT_FLOAT_EQ(resumed.Prism(), backup.Prism());
    EXPECT_EQ(resumed.GetDropItemBagCount(), backup.GetDropItemBagCount());
    EXPECT_EQ(resumed.GetDropItemBoxCount(), backup.GetDropItemBoxCount());
    EXPECT_EQ(resumed.KilledMonsterMasterIds, backup.KilledMonsterMasterIds);
    EXPECT_TRUE(reloaded) << "the reload effect played";

    // The pause has to end first; Automatic then flips the switch only if the resumed battle does
    // not have it on already.
    ASSERT_NO_FATAL_FAILURE(TapResume(*ShownPauseMenu()));
    ASSERT_NO_FATAL_FAILURE(Automatic());
    auto* speed = app->Runtime().FindObjectOfType<SpeedButton>();
    ASSERT_NE(speed, nullptr);
    // The stored speed outlives the client. With 2 stored, a tap would slow the fight down to 1,
    // so the button is tapped only for another value; with nothing stored, 1 is assumed.
    if (PlayerCaches::GetInt("BattleSystemSpeed", 1) != 2) TapOn(speed->GetObject());
    ASSERT_TRUE(StepFramesUntil([] { return State() == Battle::Status::Clear; }, FightFrames))
        << "the resumed battle goes on to the clear; waves left " << TemporaryData::BattleData().m_Waves.size()
        << "; " << FieldDescription();
    // The list must grow beyond the backup's: kills from before the stop are kept and the later
    // ones added.
    EXPECT_GT(TemporaryData::BattleData().KilledMonsterMasterIds.size(), backup.KilledMonsterMasterIds.size());
    ASSERT_TRUE(AcceptQuestResults());
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::QuestMap && !app->SwitchingScene(); }));
    EXPECT_TRUE(Has(RequestPaths(), "quest/end"));
    // A finished quest must leave no backup behind for a later login to resume from.
    EXPECT_FALSE(BattleBackupFile::Exists());
}

TEST_F(BattleRoadInClientTest, WithoutItsBackupTheResumeQuestionRestartsTheQuestFromItsFirstWave) {
    ASSERT_NO_FATAL_FAILURE(QuestInProgress());
    ASSERT_NO_FATAL_FAILURE(EnterTheBattleInProgress());
    ASSERT_NO_FATAL_FAILURE(Automatic());
    const std::size_t waves = TemporaryData::BattleData().m_Waves.size();
    // At least one wave has to be gone first; otherwise the full count expected after the restart
    // would prove nothing.
    ASSERT_TRUE(StepFramesUntil([&] { return TemporaryData::BattleData().m_Waves.size() < waves; }, FightFrames));
    // No frame is stepped between this and the next client's start, so the running battle gets no
    // chance to write the backup again.
    ASSERT_TRUE(BattleBackupFile::Delete());
    ClearRequests();

    ASSERT_NO_FATAL_FAILURE(EnterTheBattleInProgress());
    const auto paths = RequestPaths();
    // The client asks to resume in either case; the restart request beside it marks the way taken
    // without a backup.
    EXPECT_TRUE(Has(paths, "quest/resume"));
    EXPECT_TRUE(Has(paths, "quest/restart"));
    EXPECT_FALSE(TemporaryData::BattleData().BackupLoad());
    EXPECT_EQ(TemporaryData::BattleData().m_Waves.size(), waves) << "every wave again";
    EXPECT_TRUE(BattleBackupFile::Exists()) << "the restarted battle is backed up";
    EXPECT_EQ(ShownPauseMenu(), nullptr);
}

}  // namespace
