// One boss-battle frame (the counter frame_share: the share of the 33 ms frame at 30 frames a second):
// the sample boss b50001 from its bundle after its encounter, with its three lanes, its body and two part
// gauges, four sub-enemies it summoned and the five members of the party on the board; its action loop
// only knows its attacks and waits for none, so every frame plays an attack section (its hits on the
// members of the marked panels, the danger marks, the slot-following gauges and the sub-enemies' loops).
// The field is the boss tests' sample fixture, set up outside a running test.

#include "FrameShare.h"
#include "battle_enemy/BossSampleFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/EffectType.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "script/TvActionScript.h"
#include "content/MasterData.h"
#include "state/session/TemporaryData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int32_t BossFrameReinforcement = 61001;
constexpr int32_t BossFrameEndless = 1 << 30;
// Far more than a run of the benchmark takes, and small enough for the choice's HP shares.
constexpr int32_t BossFrameSturdy = 1000000;

class BossFrameField final : public battle_enemy_testing::BossSampleFixture {
public:
    BossFrameField() {
        setenv("CLIENT_SAMPLE_BUNDLES", CLIENT_SAMPLE_BUNDLES, 0);
        SetUp();
        if (HasFailure()) throw std::runtime_error("the boss field was not built");
        // Only the attacks, one right after another; nobody falls.
        auto& actions = MasterData::battleBossAction();
        const auto summon = std::find_if(actions.begin(), actions.end(), [](const auto& row) { return row->label() == "summon"; });
        if (summon == actions.end()) throw std::runtime_error("no summon row");
        summonRow = *summon;
        std::erase_if(actions, [](const auto& row) {
            return row->label().find("atk_") != 0;
        });
        auto& rows = TemporaryData::BattleData().monsterBaseList;
        rows.back().hp = BossFrameSturdy;
        rows.back().interval_min = rows.back().interval_max = 0;
        TemporaryMonsterBase reinforcement = Row(BossFrameReinforcement, "m00001", BossFrameSturdy);
        reinforcement.label = "boss_reinforce_" + std::to_string(ReinforcementNumber(*summonRow));
        rows.push_back(reinforcement);
        for (const auto& record : records) {
            record->m_BaseMaxHp = BossFrameEndless;
            record->SetHp(BossFrameEndless);
        }
        StartParty();
        BossActionNormal& controller = SampleBoss();
        int frames = 0;
        if (StepToStart(controller, 600) >= 600) throw std::runtime_error("the boss never started");
        while (!controller.CurrentAction && frames++ < 100) test.Step();
        Summon(controller);
    }
    ~BossFrameField() override { TearDown(); }
    BossFrameField(const BossFrameField&) = delete;
    BossFrameField& operator=(const BossFrameField&) = delete;

    engine::Runtime& Runtime() { return test.runtime; }
    /// Whether the four sub-enemies still stand.
    bool SubEnemiesStand() const {
        const auto& subs = boss->GetComponent<BossActionNormal>()->CreateEnemies();
        return std::count_if(subs.begin(), subs.end(), [](const auto& ref) { return ref.Get() != nullptr; }) == 4;
    }
    /// Whether the boss plays the section of the action it performs.
    bool Attacking() const {
        const auto& action = boss->GetComponent<BossActionNormal>()->CurrentAction;
        return action && boss->GetComponent<TvActionScript>()->CurrentAction() == action->script_id();
    }

private:
    void TestBody() override {}

    /// Four sub-enemies by the sample's summon row while the first attack plays, one in each lane and a second in the middle one.
    void Summon(BossActionNormal& controller) {
        TemporaryBattleBoss& boss = *TemporaryData::BattleData().BossList().front();
        const auto playing = controller.CurrentAction;
        controller.CurrentAction = summonRow;
        boss.SetCullentAction(summonRow);
        for (const int32_t lane : {1, 2, 3, 2})
            if (!controller.OnCreateEnemy(lane, 1200 + 60 * lane, 1, "sub" + std::to_string(lane), false))
                throw std::runtime_error("no sub-enemy");
        controller.CurrentAction = playing;
        boss.SetCullentAction(playing);
    }

    /// The monster number the summon row's skill asks for.
    static int64_t ReinforcementNumber(const MasterBossAction& summon) {
        for (const auto& row : TemporaryBattleBoss::SkillRows(summon.skill_active_id()))
            if (row && row->effect_type() == static_cast<int32_t>(EffectType::REINFORCE_ENEMY_ID))
                return std::lround(row->effect_value());
        throw std::runtime_error("the summon row asks for no monster");
    }

    std::shared_ptr<const MasterBossAction> summonRow;
};

void BM_BossFrame(benchmark::State& state) {
    BossFrameField field;
    MeasureFrameShare(state, field.Runtime());
    // The share of the following frames in which an attack section plays (the counter attacking).
    constexpr int Probe = 200;
    int attacking = 0;
    for (int frame = 0; frame < Probe; ++frame) {
        field.Runtime().Step();
        attacking += field.Attacking();
    }
    state.counters["attacking"] = static_cast<double>(attacking) / Probe;
    if (!field.SubEnemiesStand()) state.SkipWithError("a sub-enemy is gone");
}
BENCHMARK(BM_BossFrame);

}  // namespace
