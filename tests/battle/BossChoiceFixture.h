#pragma once
// The ground of the boss action choice tests: one boss "boss_a" (status id 900, hp 1000) with action
// rows, parts, skills and summon rows set up per test, on the ground of the combat formula tests.

#include "BattleCalcFixture.h"
#include "BossSkillRows.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/EffectType.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossParts.h"
#include "content/MasterBossSkillActive.h"
#include "content/MasterData.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace boss_choice {

constexpr int32_t BossId = 900;
constexpr int32_t BossHp = 1000;
inline const std::string BossLabel = "boss_a";

/// One action row; every weight 0 unless set.
struct ActionRow {
    std::string label{};
    std::string mode{};
    std::string mode_next{};
    int32_t mode_condition = 0;
    std::string mode_condition_value{};
    int32_t act_parts_exist = -1;
    std::string act_parts_00{};
    std::string act_parts_01{};
    std::string act_sequence_action{};
    MasterBossAction::Weights weights{};
    int32_t skill_active_id = 0;
    std::string script_id{};
    int32_t target_panel = 0;
    int32_t target_character = 0;
};

/// Weights start, prob 00..03, certain 00 and 01, in reading order.
inline MasterBossAction::Weights Weights(int32_t start, int32_t prob00, int32_t prob01, int32_t prob02,
                                         int32_t prob03, int32_t certain00 = 0, int32_t certain01 = 0) {
    return {start, prob00, prob01, certain00, prob02, certain01, prob03};
}

struct BossChoiceFixture : battle_calc::BattleCalcFixture {
    void SetUp() override {
        BattleCalcFixture::SetUp();
        TemporaryMonsterBase base;
        base.id = BossId;
        base.label = "boss";
        base.ai_label = BossLabel;
        base.hp = BossHp;
        TemporaryData::BattleData().monsterBaseList.push_back(base);
    }

    /// Appends the action row to the boss's set (and the whole master).
    void Action(const ActionRow& row, const std::string& aiLabel = BossLabel) {
        MasterBossAction::Texts texts;
        texts.ai_label = aiLabel;
        texts.label = row.label;
        texts.mode = row.mode;
        texts.mode_next = row.mode_next;
        texts.mode_condition_value = row.mode_condition_value;
        texts.script_id = row.script_id.empty() ? "s_" + row.label : row.script_id;
        texts.act_parts_00 = row.act_parts_00;
        texts.act_parts_01 = row.act_parts_01;
        texts.act_sequence_action = row.act_sequence_action;
        const MasterBossAction::Corrections corrections{100, 100, 0, 0, -1, -1, -1, 0, -1.0f, -1.0f};
        auto& list = MasterData::battleBossAction();
        list.push_back(std::make_shared<const MasterBossAction>(
            static_cast<int32_t>(list.size()) + 1, texts, row.mode_condition, 0, row.act_parts_exist, row.weights,
            row.target_panel, row.skill_active_id, row.target_character, corrections));
    }
    /// A boss skill of one effect row each (ids from skillId * 10).
    void Skill(int32_t skillId, const std::vector<std::pair<EffectType, float>>& effects) {
        boss_rows::AddBossSkill(skillId, effects);
    }
    /// A carved part (hp type 1, 20 %) in lane 1.
    void Part(const std::string& label, int32_t repopLimit = -1) {
        auto& list = MasterData::battleBossParts();
        list.push_back(std::make_shared<const MasterBossParts>(static_cast<int32_t>(list.size()) + 1, BossLabel, label,
                                                               0, "", "", "", "", 1, 20, 1, 0, 100, 0, -1, 10.0f,
                                                               repopLimit));
    }
    /// A monster base row of a summon.
    void SummonRow(int32_t id, const std::string& label) {
        TemporaryMonsterBase base;
        base.id = id;
        base.label = label;
        TemporaryData::BattleData().monsterBaseList.push_back(base);
    }
    /// The boss built from the rows set up so far.
    TemporaryBattleBoss& Boss() {
        boss = TemporaryBattleBoss::Create(BossId);
        if (!boss) throw std::logic_error("no boss built");
        return *boss;
    }
    TemporaryBattleBossParts& PartOf(const std::string& label) {
        for (const auto& part : boss->GetPartsList())
            if (part->GetMasterData().label() == label) return *part;
        throw std::logic_error("no part " + label);
    }
    /// The label of the next choice, "" for none.
    std::string Next(const MasterBossAction* previous = nullptr, bool certain = true) {
        const auto action = boss->GetNextActionTag(previous, certain);
        return action ? action->label() : "";
    }

    std::shared_ptr<TemporaryBattleBoss> boss;
};

}  // namespace boss_choice
