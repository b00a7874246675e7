// Auto battle in the sample battle scene with the sample party: the keys it feeds into the trace input
// frame by frame for enemies and boss objects placed on the lanes, around frozen panels, only in the
// Battle state, only for enemies that have walked into the trigger zone.

#include "../battle_flow/BattleSceneFixture.h"
#include "BattlePartyFixture.h"

#include "battle/enemies/BossData.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/party/AutoPanelAction.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelKeystrokeLog.h"
#include "battle/party/FormationPanelNumber.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/BoxCollider2D.h"
#include "state/session/PcMoveData.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryMonsterBase.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Status = Battle::Status;

/// One command as fed: its panels in order, how many frames each key was fed, and the animation time
/// of its first key.
struct AutoPanelCommand {
    std::vector<int32_t> panels;
    std::vector<int> frames;
    float at = 0;
    bool partyWasBusy = false;
};

class AutoPanelScene : public battle_flow_testing::BattleSceneTest {
protected:
    static constexpr float Tolerance = 1e-4f;

    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped()) return;
        FormationPanelKeystrokeLog::Clear();
        PlayerCaches::SetInt(AutoPanelAction::PreferenceKey, 1);
        for (int32_t id : {10001, 10002, 10003})
            TemporaryData::BattleData().CharacterList().push_back(battle_party_testing::BattlePartyFixture::Record(id));
    }

    /// Enters the battle and steps up to its Battle state.
    bool EnterAndFight() {
        if (!EnterBattle()) return false;
        return StepUntil([] { return Battle::Instance()->State() == Status::Battle; });
    }
    /// On the battle scene's panel conditions.
    void Freeze(int32_t panel) {
        FormationPanelCondition::SetConditionByPanelNo(panel, FormationPanelCondition::ConditionType::Ice);
    }
    /// An object of the registry on the lane at that world x, with a record whose HP never runs out, a
    /// collider the trigger zone meets, and BossData when it stands for a boss.
    engine::Object& Enemy(int32_t lane, float x, bool autoTarget, bool boss = false) {
        engine::Object& enemy = test.Create("m00001", Find("Enemies"));
        auto& data = enemy.AddComponent<EnemyData>();
        TemporaryMonsterBase row;
        row.hp = 1000000;
        data.Data = std::make_shared<TemporaryBattleMonster>(row);
        data.IsAutoAttackTarget = autoTarget;
        enemy.AddComponent<engine::BoxCollider2D>().SetSize({40, 40});
        if (boss) enemy.AddComponent<BossData>();
        enemy.SetPosition({x, PanelGroup::getPanelLineY(lane), 0});
        EnemiesBehaviour::Instance()->AddEnemy(enemy);
        return enemy;
    }
    float ZoneX() const { return Find("CheckAutoTarget")->Position().x; }

    /// Steps for that many seconds of animation time and gathers the fed keys into commands: a key
    /// after a frame without one starts a command.
    std::vector<AutoPanelCommand> Record(float seconds, const std::function<void(float)>& beforeFrame = {}) {
        std::vector<AutoPanelCommand> commands;
        bool feeding = false;
        int32_t last = 0;
        for (float time = 0; time < seconds;) {
            if (beforeFrame) beforeFrame(time);
            const auto* party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
            const bool busy = party && party->GetState() == BattlePartyBehaviour::State::AnyoneIsBusy;
            if (busy) busyTimes.push_back(time);
            const std::size_t before = FormationPanelKeystrokeLog::List().size();
            newestBefore = before > 0 ? FormationPanelKeystrokeLog::List().back().keystroke : FormationPanelKey::None;
            const float step = TimeUtil::AnimationTimestep();
            test.Step();
            const int32_t fed = FedKey(before);
            if (fed && !feeding) {
                commands.push_back({{}, {}, time, busy});
                last = 0;
            }
            if (fed) {
                AutoPanelCommand& command = commands.back();
                if (fed != last) {
                    command.panels.push_back(fed);
                    command.frames.push_back(0);
                }
                ++command.frames.back();
                last = fed;
            }
            feeding = fed != 0;
            time += step;
        }
        return commands;
    }
    /// The panel of the key auto battle fed in the last frame, 0 for none: the newest entry, when the frame
    /// added it or it took the place of a None entry.
    int32_t FedKey(std::size_t before) {
        const auto& log = FormationPanelKeystrokeLog::List();
        const FormationPanelKey newest = log.empty() ? FormationPanelKey::None : log.back().keystroke;
        const bool added = log.size() > before || newest != newestBefore;
        newestBefore = newest;
        return added ? formation_panel::NumberOf(newest) : 0;
    }
    static std::vector<int32_t> Lanes(const std::vector<AutoPanelCommand>& commands) {
        std::vector<int32_t> lanes;
        for (const AutoPanelCommand& command : commands)
            if (!command.panels.empty()) lanes.push_back(formation_panel::LaneOf(command.panels.front()));
        return lanes;
    }

    FormationPanelKey newestBefore = FormationPanelKey::None;
    /// The times at which the party was seen busy before a frame.
    std::vector<float> busyTimes;
};

// The members stand on 4, 5 and 6 after the first command; a command of the test's own keeps them busy
// when the pause runs out, and the next command waits for them.
TEST_F(AutoPanelScene, AnEnemyInLaneTwoGetsItsPanelsAtTheKeyPaceAndThePauseBetweenCommands) {
    ASSERT_TRUE(EnterAndFight());
    Enemy(2, ZoneX(), true);
    const float frame = TimeUtil::AnimationTimestep();
    auto* party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
    ASSERT_NE(party, nullptr);
    bool sent = false;
    const auto commands = Record(4.2f, [&](float time) {
        if (sent || time < 1.2f) return;
        sent = true;
        party->OnPanelTraced({PcMoveData({}, 9), PcMoveData({}, 8), PcMoveData({}, 7)});
    });
    ASSERT_GE(commands.size(), 3u);
    for (const AutoPanelCommand& command : commands) {
        EXPECT_EQ(command.panels, (std::vector<int32_t>{4, 5, 6}));
        ASSERT_EQ(command.frames.size(), 3u);
        EXPECT_GE(command.frames[0] * frame, AutoPanelAction::KeyInterval - Tolerance);
        EXPECT_GE(command.frames[1] * frame, AutoPanelAction::KeyInterval - Tolerance);
        EXPECT_EQ(command.frames[2], 1) << "the last key is fed in one frame";
        EXPECT_FALSE(command.partyWasBusy);
    }
    EXPECT_NEAR(commands[0].at, 0.1f, frame + Tolerance);
    for (std::size_t i = 1; i < commands.size(); ++i)
        EXPECT_GE(commands[i].at - commands[i - 1].at, AutoPanelAction::EnemyCommandInterval - Tolerance);
    ASSERT_FALSE(busyTimes.empty());
    EXPECT_GT(commands[1].at, busyTimes.front()) << "the second command waited for the busy party";
    EXPECT_GT(commands[1].at - commands[0].at, AutoPanelAction::EnemyCommandInterval + frame / 2);
}

struct AutoPanelFrozenCase {
    const char* what;
    int32_t lane;
    std::vector<int32_t> frozen;
    std::vector<int32_t> panels;
};

class AutoPanelFrozen : public AutoPanelScene, public testing::WithParamInterface<AutoPanelFrozenCase> {};

// A path never comes back to one of its panels: with 2, 5 and 8 frozen it is not 1, 4, 1.
TEST_P(AutoPanelFrozen, AFrozenLaneIsPlayedAlongAPathOfUsablePanels) {
    const AutoPanelFrozenCase& c = GetParam();
    ASSERT_TRUE(EnterAndFight());
    for (int32_t panel : c.frozen) Freeze(panel);
    Enemy(c.lane, ZoneX(), true);
    const auto commands = Record(0.6f);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().panels, c.panels);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoPanelFrozen,
                         testing::Values(AutoPanelFrozenCase{"lane1 2frozen", 1, {2}, {1, 5, 6}},
                                         AutoPanelFrozenCase{"lane1 258frozen", 1, {2, 5, 8}, {1, 4, 7}},
                                         AutoPanelFrozenCase{"lane3 9frozen", 3, {9}, {1, 2, 3}},
                                         AutoPanelFrozenCase{"lane2 free", 2, {}, {4, 5, 6}}),
                         testing_support::NameFromWhat());

struct AutoPanelBossCase {
    const char* what;
    std::vector<int32_t> bossLanes;
    std::vector<int32_t> commandLanes;
};

class AutoPanelBoss : public AutoPanelScene, public testing::WithParamInterface<AutoPanelBossCase> {};

// After the last boss lane the turn starts again at the first, also when the last command was not on
// lane 3.
TEST_P(AutoPanelBoss, TheBossLanesAreTakenInTurnAtTheBossPace) {
    const AutoPanelBossCase& c = GetParam();
    ASSERT_TRUE(EnterAndFight());
    for (int32_t lane : c.bossLanes) Enemy(lane, ZoneX(), true, true);
    const auto commands = Record(5);
    ASSERT_GE(commands.size(), c.commandLanes.size());
    std::vector<int32_t> lanes = Lanes(commands);
    lanes.resize(c.commandLanes.size());
    EXPECT_EQ(lanes, c.commandLanes);
    for (std::size_t i = 1; i < commands.size(); ++i)
        EXPECT_GE(commands[i].at - commands[i - 1].at, AutoPanelAction::BossCommandInterval - Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoPanelBoss,
                         testing::Values(AutoPanelBossCase{"lanes1and3", {1, 3}, {1, 3, 1}},
                                         AutoPanelBossCase{"lanes1and2", {1, 2}, {1, 2, 1}},
                                         AutoPanelBossCase{"lane1only", {1}, {1, 1}},
                                         AutoPanelBossCase{"lane2only", {2}, {2, 2}}),
                         testing_support::NameFromWhat());

TEST_F(AutoPanelScene, AnOrdinaryEnemyComesBeforeABoss) {
    ASSERT_TRUE(EnterAndFight());
    Enemy(1, ZoneX(), true, true);
    Enemy(3, ZoneX(), true);
    const auto commands = Record(1);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().panels, (std::vector<int32_t>{7, 8, 9}));
}

TEST_F(AutoPanelScene, OnlyEnemiesThatEnteredTheZoneAreChosen) {
    ASSERT_TRUE(EnterAndFight());
    const engine::Object& outside = Enemy(1, ZoneX() + 2000, false);
    const engine::Object& inside = Enemy(2, ZoneX(), false);
    const auto commands = Record(3);
    EXPECT_FALSE(outside.GetComponent<EnemyData>()->IsAutoAttackTarget);
    EXPECT_TRUE(inside.GetComponent<EnemyData>()->IsAutoAttackTarget);
    ASSERT_FALSE(commands.empty());
    for (const int32_t lane : Lanes(commands)) EXPECT_EQ(lane, 2);
}

TEST_F(AutoPanelScene, NothingRunsBeforeTheBattleStateAndTheFirstWaitStartsThere) {
    ASSERT_TRUE(EnterBattle());
    Enemy(2, ZoneX(), true);
    bool fed = false;
    ASSERT_TRUE(StepUntil([&] {
        for (const FormationPanelKeystrokeLog& entry : FormationPanelKeystrokeLog::List())
            fed = fed || entry.keystroke != FormationPanelKey::None;
        return Battle::Instance()->State() == Status::Battle;
    }));
    EXPECT_FALSE(fed);
    const auto commands = Record(0.5f);
    ASSERT_FALSE(commands.empty());
    const float frame = TimeUtil::AnimationTimestep();
    EXPECT_GE(commands.front().at, 0.1f - frame - Tolerance);
    EXPECT_LE(commands.front().at, 0.1f + 2 * frame);
}

TEST_F(AutoPanelScene, SwitchedOffItFeedsNothing) {
    PlayerCaches::SetInt(AutoPanelAction::PreferenceKey, 0);
    ASSERT_TRUE(EnterAndFight());
    Enemy(2, ZoneX(), true);
    EXPECT_TRUE(Record(2).empty());
}

}  // namespace
