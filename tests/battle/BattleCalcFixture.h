#pragma once
// The ground of the combat formula tests: combatants with settable base statistics, timed buffs, the
// battle's draws taken from a scripted list, the tutorial's answer and the log lines written.

#include "battle/rules/BattleRandom.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "engine/Log.h"
#include "shell/TutorialSteps.h"
#include "state/SaveData.h"
#include "state/session/TemporaryBattleBuff.h"
#include "state/session/TemporaryBattleStatusBase.h"
#include "state/session/TemporaryData.h"
#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace battle_calc {

/// A combatant that is no party member, with every base statistic settable.
struct Fighter : TemporaryBattleStatusBase {
    int32_t maxHp = 1000;
    int32_t attack = 100;
    int32_t defense = 0;
    int32_t critical = 0;
    int32_t stun = 0;
    int32_t stunAttack = 0;
    int32_t hit = 1000;
    Attribute attribute = Attribute::None;

    int32_t BaseMaxHp() const override { return maxHp; }
    int32_t BaseAttack() const override { return attack; }
    int32_t BaseDefense() const override { return defense; }
    int32_t BaseCriticalProb() const override { return critical; }
    int32_t BaseStunProb() const override { return stun; }
    int32_t BaseStunAtkProb() const override { return stunAttack; }
    float BaseAvoidanceProb() const override { return 0; }
    Attribute BaseAttribute() const override { return attribute; }
    int32_t Hit() const override { return hit; }
};

inline std::shared_ptr<const MasterOriginalSkillActive> Row(EffectType code, float value, int32_t id = 1,
                                                            const MasterOriginalSkillEffect::Conditions& conditions = {}) {
    return std::make_shared<const MasterOriginalSkillActive>(id, code, 10.0f, RangeType::Own, value, conditions);
}

/// Level 1 (no bonus), rate 1.
inline TemporaryBattleBuff Timed(EffectType code, float value) { return TemporaryBattleBuff(Row(code, value), 1, 0, 0, 0, 1); }

/// A tutorial that has not ended.
struct TutorialUnderway final : TutorialSteps {
    bool IsTutorialEnd() const override { return false; }
};

struct BattleCalcFixture : testing::Test {
    void SetUp() override {
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        BattleRandom::Use(&draws);
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    }
    void TearDown() override {
        EXPECT_EQ(draws.Left(), 0u) << "draws listed but not taken";
        engine::SetLogSink({});
        SetTutorialSteps(nullptr);
        BattleRandom::Reset();
        TemporaryData::Reset();
        SaveData::Reset();
        MasterData::Reset();
    }

    testing_support::ScriptedRandomSource draws;
    std::string logged;
};

}  // namespace battle_calc
