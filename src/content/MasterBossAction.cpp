/*
 * Holds one row of boss action data, picks the weight that applies at a given hp, and finds the
 * buff parameters of the row's active skill. FromRow reads the cells in a fixed order and hands
 * them to the constructor in groups. Only the skill's id is stored; BuffParamList resolves it
 * through MasterData on each call.
 */
#include "content/MasterBossAction.h"

#include "content/MasterBossCells.h"
#include "content/MasterBossSkillActive.h"
#include "content/TableCsvReader.h"

#include <utility>

MasterBossAction::MasterBossAction(int32_t id, Texts texts, int32_t mode_condition, int32_t attribute,
                                   int32_t act_parts_exist, const Weights& weights, int32_t target_panel,
                                   int32_t skill_active_id, int32_t target_character, const Corrections& corrections)
    : id_(id), texts_(std::move(texts)), mode_condition_(mode_condition), attribute_(attribute),
      act_parts_exist_(act_parts_exist), weights_(weights), target_panel_(target_panel),
      skill_active_id_(skill_active_id), target_character_(target_character), corrections_(corrections) {}

std::shared_ptr<const MasterBossAction> MasterBossAction::FromRow(const TableCsvReader& reader) {
    using Cells = MasterBossCells;
    // The defaulted cells are read first, so that a load error names them before the others.
    Corrections corrections{};
    // The ratios default to 100, but the intervals and probabilities below default to -1, which
    // keeps an unset value distinct from a real 0.
    corrections.attack_ratio = Cells::IntOr(reader, "attack_ratio", 100);
    corrections.defense_ratio = Cells::IntOr(reader, "defense_ratio", 100);
    corrections.interval_min = Cells::FloatOr(reader, "interval_min", -1.0f);
    corrections.interval_max = Cells::FloatOr(reader, "interval_max", -1.0f);
    corrections.critical_prob = Cells::IntOr(reader, "critical_prob", -1);
    corrections.stun_atk_prob = Cells::IntOr(reader, "stun_atk_prob", -1);
    corrections.stun_prob = Cells::IntOr(reader, "stun_prob", -1);

    // Reading into locals fixes the order of the reads. The arguments of the make_shared call may
    // be evaluated in any order, and they put targetPanel before skillActiveId, the reverse of the
    // reads here.
    const int32_t id = reader.GetInt("id");
    const int32_t modeCondition = reader.GetInt("mode_condition");
    const int32_t attribute = reader.GetInt("attribute");
    const int32_t actPartsExist = reader.GetInt("act_parts_exist");
    // Matched by position: the certain cells sit between the probability cells, so this order must
    // follow that of Weights.
    const Weights weights{reader.GetInt("act_certain_start"), reader.GetInt("act_prob_00"),
                          reader.GetInt("act_prob_01"),       reader.GetInt("act_certain_00"),
                          reader.GetInt("act_prob_02"),       reader.GetInt("act_certain_01"),
                          reader.GetInt("act_prob_03")};
    const int32_t skillActiveId = reader.GetInt("skill_active_id");
    const int32_t targetPanel = reader.GetInt("target_panel");
    const int32_t targetCharacter = reader.GetInt("target_character");
    corrections.hit_prob = reader.GetInt("hit_prob");
    corrections.avoid_prob = reader.GetInt("avoid_prob");
    corrections.param_correction_target = reader.GetInt("param_correction_target");

    // All cells here are strings, so a swapped pair would still compile.
    Texts texts{reader.GetString("ai_label"),     reader.GetString("label"),
                reader.GetString("action_name"),  reader.GetString("mode"),
                reader.GetString("mode_next"),    reader.GetString("mode_condition_value"),
                reader.GetString("mode_action"),  reader.GetString("script_id"),
                reader.GetString("act_parts_00"), reader.GetString("act_parts_01"),
                reader.GetString("act_sequence_action")};
    return std::make_shared<const MasterBossAction>(id, std::move(texts), modeCondition, attribute, actPartsExist,
                                                    weights, targetPanel, skillActiveId, targetCharacter,
                                                    corrections);
}

// An hp exactly on a threshold belongs to the lower band: with maxHp 1000, 751 gives act_prob_00,
// 750 act_prob_01, 500 act_prob_02 and 250 act_prob_03.
int32_t MasterBossAction::ActProbAtHp(int32_t hp, int32_t maxHp) const {
    // Wide enough for maxHp * 3 of any int.
    const int64_t max = maxHp;
    // Multiplying before dividing loses less to rounding: for maxHp 10 the bound is 30 / 4 = 7,
    // while 10 / 4 * 3 would give 6.
    if (hp > max * 3 / 4) return weights_.act_prob_00;
    if (hp > max / 2) return weights_.act_prob_01;
    if (hp > max / 4) return weights_.act_prob_02;
    return weights_.act_prob_03;
}

MasterData::List<MasterBossOriginalSkillActive> MasterBossAction::BuffParamList() const {
    // An id of zero or below means no active skill and yields an empty list without a lookup.
    if (skill_active_id_ <= 0) return {};
    return MasterData::bossSkillActive().at(skill_active_id_)->MasterBossOriginalSkillActiveList();
}
