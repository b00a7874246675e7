// The boss's body: building it and its parts, its HP totals, the stats that follow its action and the
// routing of one hit.

#include "battle/rules/TemporaryBattleBoss.h"

#include "battle/rules/MonsterBaseRow.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossParts.h"
#include "content/MasterBossSkillActive.h"
#include "engine/Log.h"
#include "state/SaturatedInt.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Damage returns this lane when the body takes the hit and also when nothing has hit points left
// to take it, so the return value alone does not tell the two apart.
constexpr int32_t BodyLane = 2;

// A carved part's share is cut out of the body and counted in the boss's Hp and BaseMaxHp. An own
// part gets a share by the same formula, but on top of the body and outside those two totals. For
// another hp_type AddParts sets no hit points.
enum class HpType : int32_t { Carved = 1, Own = 2 };

bool IsCarved(const TemporaryBattleBossParts& part) {
    return part.GetMasterData().hp_type() == static_cast<int32_t>(HpType::Carved);
}

// The product is formed in 64 bits because 30000000 * 150 no longer fits 32. The division
// truncates, so 50 percent of 99 is 49.
int32_t Percent(int32_t value, int32_t percent) { return SaturatedInt::From(int64_t{value} * percent / 100); }

}  // namespace

std::shared_ptr<TemporaryBattleBoss> TemporaryBattleBoss::Create(int32_t statusId) {
    const auto row = SingleMonsterBaseRow(statusId, "boss");
    if (!row) return nullptr;
    // The constructor is private so that every boss is built here, where the parts get their owner.
    std::shared_ptr<TemporaryBattleBoss> boss(new TemporaryBattleBoss(*row));
    // Must run exactly once per boss: it cuts the shares out of the body and then lowers the
    // body's maximum, so a second run would carve the remainder again.
    boss->AddParts();
    return boss;
}

TemporaryBattleBoss::TemporaryBattleBoss(const TemporaryMonsterBase& row)
    : m_BaseHp(row.hp), m_BaseHpMax(row.hp), m_baseStatus(row) {
    // The list keeps the table's order, and GetNextActionTag relies on it when it takes the first
    // due revive.
    for (const auto& action : MasterData::battleBossAction())
        if (action && action->ai_label() == row.ai_label) m_ActionList.push_back(action);
}

TemporaryBattleBoss::~TemporaryBattleBoss() {
    // The parts are shared, so one may outlive the boss; clearing the owner keeps it from pointing
    // at a destroyed object.
    for (const auto& part : m_PartsList) part->SetOwner(nullptr);
}

void TemporaryBattleBoss::AddParts() {
    // Every share is taken of the row's full hit points: the body's maximum is set after the loop.
    for (const auto& row : MasterData::battleBossParts()) {
        if (!row || row->ai_label() != m_baseStatus.ai_label || row->label().empty()) continue;
        auto part = std::make_shared<TemporaryBattleBossParts>(m_baseStatus, row);
        part->SetOwner(this);
        // With 1000 hit points and carved parts of 20 and 30 percent, the shares are 200 and 300
        // and the body keeps 500, whatever the order of the rows.
        const int32_t share = Percent(m_BaseHpMax, row->hp_ratio());
        if (row->hp_type() == static_cast<int32_t>(HpType::Carved))
            m_BaseHp = SaturatedInt::From(int64_t{m_BaseHp} - share);
        if (row->hp_type() == static_cast<int32_t>(HpType::Carved) ||
            row->hp_type() == static_cast<int32_t>(HpType::Own)) {
            // The maximum goes first because hit points are clamped to it.
            part->SetMaxHp(share);
            part->SetHp(share);
        }
        engine::Log(engine::LogLevel::Info, row->label() + " MaxHP:" + std::to_string(part->Hp()));
        m_PartsList.push_back(std::move(part));
    }
    // BaseMaxHp adds the carved maxima back to this remainder, which gives the row's hit points
    // again. What Percent truncates stays in the body: 999 at 50 percent splits into 499 for the
    // part and 500 here.
    m_BaseHpMax = m_BaseHp;
    engine::Log(engine::LogLevel::Info, "base MaxHp:" + std::to_string(m_BaseHpMax));
    engine::Log(engine::LogLevel::Info, "total MaxHP:" + std::to_string(BaseMaxHp()));
}

int32_t TemporaryBattleBoss::BaseMaxHp() const {
    int64_t total = m_BaseHpMax;
    for (const auto& part : m_PartsList)
        if (IsCarved(*part)) total += part->BaseMaxHp();
    return SaturatedInt::From(total);
}

// IsAlive rests on this sum, so the boss lives on with an empty body while a carved part has hit
// points. Breaking an own part changes nothing here.
int32_t TemporaryBattleBoss::Hp() const {
    int64_t total = m_BaseHp;
    for (const auto& part : m_PartsList)
        if (IsCarved(*part)) total += part->Hp();
    return SaturatedInt::From(total);
}

// Sets the body alone, while Hp includes the carved parts, so the two are no matching pair: with
// the body at 300 of 500 and a carved part at 200, SetHp(Hp()) fills the body and the total
// becomes 700. The inner max keeps the upper bound of clamp from falling below the lower one.
void TemporaryBattleBoss::SetHp(int32_t value) { m_BaseHp = std::clamp(value, 0, std::max(m_BaseHpMax, 0)); }

int32_t TemporaryBattleBoss::AllPartsTotalMaxHp() const {
    // A body of 500 with carved parts of 200 and 300 and an own part of 100 gives 1000 + 600 =
    // 1600.
    int64_t total = BaseMaxHp();
    for (const auto& part : m_PartsList) total += part->BaseMaxHp();
    return SaturatedInt::From(total);
}

int32_t TemporaryBattleBoss::BaseAttack() const { return m_baseStatus.attack; }
int32_t TemporaryBattleBoss::BaseDefense() const { return m_baseStatus.defense; }
Attribute TemporaryBattleBoss::BaseAttribute() const { return static_cast<Attribute>(m_baseStatus.attribute); }

int32_t TemporaryBattleBoss::ActionOr(int32_t (MasterBossAction::*value)() const, int32_t own) const {
    if (!m_CullentAction) return own;
    const int32_t actions = (*m_CullentAction.*value)();
    // Only -1 falls back to the row; 0 is a real value with which an action can switch the chance
    // off.
    return actions == -1 ? own : actions;
}

int32_t TemporaryBattleBoss::BaseCriticalProb() const {
    return ActionOr(&MasterBossAction::critical_prob, m_baseStatus.critical_prob);
}
int32_t TemporaryBattleBoss::BaseStunProb() const {
    return ActionOr(&MasterBossAction::stun_prob, m_baseStatus.stun_prob);
}
int32_t TemporaryBattleBoss::BaseStunAtkProb() const {
    return ActionOr(&MasterBossAction::stun_atk_prob, m_baseStatus.stun_atk_prob);
}

int32_t TemporaryBattleBoss::BaseHitProb() const {
    // Unlike in ActionOr, 0 falls back to the row here too.
    return m_CullentAction && m_CullentAction->hit_prob() > 0 ? m_CullentAction->hit_prob() : m_baseStatus.hit_prob;
}

int32_t TemporaryBattleBoss::Hit() const { return HitWithBuffs(BaseHitProb(), BuffConditions::Ignored); }

int32_t TemporaryBattleBoss::AttackFixDamage(int32_t damage) const {
    // The ratio comes from the attack action, not from the current one, and is a percentage: 200
    // damage at 150 becomes 300.
    return m_AttackAction ? Percent(damage, m_AttackAction->attack_ratio()) : damage;
}

int32_t TemporaryBattleBoss::DefenseFixDamage(int32_t damage) const {
    return m_AttackAction ? Percent(damage, m_AttackAction->defense_ratio()) : damage;
}

int32_t TemporaryBattleBoss::PartsDefenseFixDamage(int32_t damage) const {
    const bool allParts =
        m_AttackAction && m_AttackAction->param_correction_target() == static_cast<int32_t>(CORRECTION_TARGET::ALL_PARTS);
    return allParts ? Percent(damage, m_AttackAction->defense_ratio()) : damage;
}

TemporaryBattleBossParts* TemporaryBattleBoss::GetPartsInLine(int32_t lane) const {
    const auto found = std::find_if(m_PartsList.begin(), m_PartsList.end(),
                                    [lane](const auto& part) { return part->GetMasterData().appear_pos() == lane; });
    return found == m_PartsList.end() ? nullptr : found->get();
}

void TemporaryBattleBoss::HitPart(TemporaryBattleBossParts& part, int32_t value) {
    // A heal arrives as a negative value, so the subtraction can exceed 32 bits and is saturated
    // before SetHp.
    part.SetHp(SaturatedInt::From(int64_t{part.Hp()} - value));
}

// The whole hit goes to one taker: the part in the lane, else the body, else the first part with
// hit points. Nothing spills over: a hit of 50 on a body with 30 left empties it and the other 20
// are lost.
int32_t TemporaryBattleBoss::Damage(int32_t value, int32_t lane, bool revives) {
    if (TemporaryBattleBossParts* inLane = GetPartsInLine(lane); inLane && (revives || inLane->Hp() >= 1)) {
        HitPart(*inLane, value);
        return lane;
    }
    // An empty body takes neither damage nor healing; both pass on to a living part.
    if (m_BaseHp >= 1) {
        // A heal stops at the body's own maximum, so that the body never holds the carved parts' share.
        m_BaseHp = static_cast<int32_t>(std::clamp<int64_t>(int64_t{m_BaseHp} - value, 0, std::max(m_BaseHpMax, 0)));
        return BodyLane;
    }
    const auto living =
        std::find_if(m_PartsList.begin(), m_PartsList.end(), [](const auto& part) { return part->Hp() > 0; });
    if (living == m_PartsList.end()) return BodyLane;
    HitPart(**living, value);
    return (*living)->GetMasterData().appear_pos();
}

MasterData::List<MasterBossOriginalSkillActive> TemporaryBattleBoss::SkillRows(int32_t skillId) {
    const auto& skills = MasterData::bossSkillActive();
    const auto skill = skills.find(skillId);
    try {
        // A missing effect row surfaces as out_of_range while the list is built, so the caller
        // gets no rows at all instead of a partial list.
        if (skill != skills.end() && skill->second) return skill->second->MasterBossOriginalSkillActiveList();
        engine::Log(engine::LogLevel::Error,
                    "boss skill " + std::to_string(skillId) + " is missing from the boss skill table; no effects");
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Error,
                    "boss skill " + std::to_string(skillId) + ": an effect row is missing; no effects");
    }
    return {};
}

MasterData::List<MasterBossOriginalSkillActive> TemporaryBattleBoss::BuffParamList() const {
    if (!m_CullentAction || m_CullentAction->skill_active_id() == 0) return {};
    return SkillRows(m_CullentAction->skill_active_id());
}

MasterData::List<MasterBossOriginalSkillActive> TemporaryBattleBoss::AttackBuffParamList() const {
    if (!m_CullentAction || m_CullentAction->skill_active_id() <= 0) return {};
    return SkillRows(m_CullentAction->skill_active_id());
}

void TemporaryBattleBoss::DeleteEnemy(int32_t statusId) {
    // An id entered twice needs two calls to disappear; an unknown id changes nothing.
    const auto found = std::find(m_CreateEnemys.begin(), m_CreateEnemys.end(), statusId);
    if (found != m_CreateEnemys.end()) m_CreateEnemys.erase(found);
}
