// The combat statistics every combatant derives from its base values and its buffs. A party member
// counts four sources (equipment passives, stone passives, the party's formation buffs, its timed
// buffs); every other combatant its timed buffs only.

#include "state/session/TemporaryBattleStatusBase.h"

#include "content/AttackRange.h"
#include "content/MasterChara.h"
#include "content/MasterFormationPattern.h"
#include "engine/Log.h"
#include "state/SaturatedInt.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// The null result for other combatants is what FourSourceSum, GetEffectValue and BuffedStat use to
// leave out the passive and formation sources.
const TemporaryBattleCharacter* AsPartyMember(const TemporaryBattleStatusBase& combatant) {
    return dynamic_cast<const TemporaryBattleCharacter*>(&combatant);
}

// There is one formation list for the whole party, kept in the battle record. Every member reads
// the same entries, and the conditions are tested against the member being computed.
const std::vector<TemporaryBattleData::FormationBuffInfo>& FormationBuffs() {
    return TemporaryData::BattleData().formationBuffInfoList;
}

enum class Rate { Applied, Ignored };
enum class Conditions { Tested, Ignored };

// This pair of overloads lets the templates below walk plain buff lists and formation entries with
// the same code.
const TemporaryBattleBuff& BuffOf(const TemporaryBattleBuff& buff) { return buff; }
const TemporaryBattleBuff& BuffOf(const TemporaryBattleData::FormationBuffInfo& formation) { return formation.buff; }

/// The sum of value over the buffs (plain or formation entries) whose conditions hold, each times its
/// rate when asked.
template <typename Entries, typename Value>
float SumOver(const Entries& entries, const TemporaryBattleStatusBase& combatant, Value value, Rate rate,
              Conditions conditions = Conditions::Tested) {
    float sum = 0;
    for (const auto& entry : entries) {
        const TemporaryBattleBuff& buff = BuffOf(entry);
        // The conditions are tested against the combatant whose statistic is being computed, which
        // need not be the one who cast the buff.
        if (conditions == Conditions::Tested && !buff.CheckActiveSpecialCondition(combatant)) continue;
        // A value of 0.2 at rate 0.5 adds 0.1 when the rate applies and 0.2 when it is ignored.
        sum += rate == Rate::Applied ? value(buff) * buff.m_Rate : value(buff);
    }
    return sum;
}

/// Whether some buff (plain or formation entry) passes the test and its conditions hold.
template <typename Entries, typename Test>
bool AnyHolding(const Entries& entries, const TemporaryBattleStatusBase& combatant, Test test,
                Conditions conditions = Conditions::Tested) {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
        const TemporaryBattleBuff& buff = BuffOf(entry);
        // The kind test runs first, so conditions are evaluated only for buffs that could change
        // the answer.
        return test(buff) && (conditions == Conditions::Ignored || buff.CheckActiveSpecialCondition(combatant));
    });
}

/// Timed buffs, and for a party member the formation buffs, of the kind whose conditions hold.
template <typename Test>
bool InState(const TemporaryBattleStatusBase& combatant, Test test) {
    if (AnyHolding(combatant.buffList, combatant, test)) return true;
    return AsPartyMember(combatant) && AnyHolding(FormationBuffs(), combatant, test);
}

/// The four-source sum: for a party member (E + start) + (B + 1) * S + F with B the bless-up total,
/// then the timed buffs for everyone. A value of 0 leaves a buff out.
template <typename Value>
float FourSourceSum(const TemporaryBattleStatusBase& combatant, Value value, float start = 0) {
    float total = start;
    if (AsPartyMember(combatant)) {
        const float e = SumOver(combatant.staticEquipmentBuffList, combatant, value, Rate::Ignored);
        // The bless-up total scales the stone passives alone. This call cannot lead back here, as
        // GetEffectValue does its own summing.
        const float b = combatant.GetEffectValue(EffectType::EQUIPMENT_LAST_ELEMENT_BLESS_UP);
        const float s = SumOver(combatant.staticStoneBuffList, combatant, value, Rate::Ignored);
        const float f = SumOver(FormationBuffs(), combatant, value, Rate::Applied);
        // With E 0.1, B 0.5, S 0.2 and F 0.05 this gives 0.1 + 0.3 + 0.05 = 0.45, and the timed
        // buffs are added after it. Keep the order of the additions: floats round at each step,
        // and a caller that truncates can turn a tiny difference into a whole point.
        total = (e + total) + (b + 1) * s + f;
    }
    return total + SumOver(combatant.buffList, combatant, value, Rate::Applied);
}

// A total of 0.125 becomes 12 here but 13 in RoundedPercent, so swapping one for the other changes
// results.
int32_t Percent(float total) { return SaturatedInt::Truncated(total * 100); }
int32_t RoundedPercent(float total) { return SaturatedInt::Truncated(total * 100 + 0.5f); }

/// The one party record of the invoker index; nullptr for none or several, which a broken or reloaded
/// record can hold.
const TemporaryBattleCharacter* InvokerOf(int32_t invokerIndex) {
    const TemporaryBattleCharacter* invoker = nullptr;
    for (const auto& member : TemporaryData::BattleData().characterList) {
        if (!member || member->PartyIndex() != invokerIndex) continue;
        // The loop has to go on after the first match, because a second member with the same index
        // makes the answer ambiguous.
        if (invoker) return nullptr;
        invoker = member.get();
    }
    return invoker;
}

/// 1 + the strongest value of each formation pattern, patterns in the order first met.
template <typename Value>
float StrongestPerPattern(const TemporaryBattleStatusBase& combatant, Value value) {
    // A vector rather than a sorted map, so that the floats are added in the order the patterns
    // were met.
    std::vector<std::pair<int32_t, float>> best;
    for (const auto& formation : FormationBuffs()) {
        // Tested before the invoker is looked up, so a buff that does not count for this combatant
        // logs no warning.
        if (!formation.buff.CheckActiveSpecialCondition(combatant)) continue;
        const TemporaryBattleCharacter* invoker = InvokerOf(formation.invokerIndex);
        const auto pattern = invoker ? invoker->MasterFormationPattern() : nullptr;
        // Covers both an invoker that was not found and one without a pattern; the buff then adds
        // nothing.
        if (!pattern) {
            engine::Log(engine::LogLevel::Warning, "formation buff skipped: no single party member with a pattern has "
                                                   "party index " + std::to_string(formation.invokerIndex));
            continue;
        }
        const float strength = value(formation.buff) * formation.buff.m_Rate;
        const auto known =
            std::find_if(best.begin(), best.end(), [&](const auto& entry) { return entry.first == pattern->id(); });
        // The first strength of a pattern is stored even if it is 0 or negative; later ones
        // replace it only when larger.
        if (known == best.end()) best.emplace_back(pattern->id(), strength);
        else if (strength > known->second) known->second = strength;
    }
    float sum = 0;
    for (const auto& entry : best) sum += entry.second;
    // Strengths 0.2 and 0.3 of one pattern and 0.1 of another give 1 + 0.3 + 0.1 = 1.4. With no
    // counted buff the result is 1, which leaves a multiplied statistic unchanged.
    return 1 + sum;
}

bool OnBonusPanel(AttackRange range, int32_t panel) {
    // On the board 1 2 3 / 4 5 6 / 7 8 9 these are columns: right for Short, middle for Mid, left
    // for Long.
    switch (range) {
    case AttackRange::Short: return panel == 3 || panel == 6 || panel == 9;
    case AttackRange::Mid: return panel == 2 || panel == 5 || panel == 8;
    case AttackRange::Long: return panel == 1 || panel == 4 || panel == 7;
    case AttackRange::All: return true;
    }
    // Reached only for a range value outside the enumeration, which earns no bonus.
    return false;
}

enum class Stat { Attack, Defense };

/// Algorithm of Attack and Defense: base, the member's equipment, its passives scaled by the
/// equipment-last and bless-up totals, the formation and timed buffs, and the position bonus.
int32_t BuffedStat(const TemporaryBattleStatusBase& combatant, Stat stat) {
    const bool attack = stat == Stat::Attack;
    const auto value = [attack](const TemporaryBattleBuff& buff) {
        return attack ? buff.GetAttack() : buff.GetDefense();
    };
    // Example for a Mid member: base 1000 and a worn piece of 200 give 1200. An equipment passive
    // of 0.25 with u 0.5 adds 0.375 and a stone passive of 0.5 with b 0.25 adds 0.625, so m is 2
    // and a is 2400. A formation factor of 1.25 makes 3000, a timed factor of 1.5 makes 4500, and
    // standing on panel 5 makes 4725. On panel 6 it stays 4500.
    float a = static_cast<float>(attack ? combatant.BaseAttack() : combatant.BaseDefense());
    const TemporaryBattleCharacter* member = AsPartyMember(combatant);
    if (member) {
        // Equipment is added before any multiplier, so passives, formation and timed buffs scale
        // it together with the base value.
        for (const TemporaryBattleEquipment& piece : member->m_Equipments)
            a += static_cast<float>(member->WornEquipmentStat(piece, attack ? piece.m_Attack : piece.m_Defense));
        // Passives add up in one factor instead of multiplying each other; u raises only those of
        // equipment and b only those of stones.
        float m = 1;
        const float u =
            combatant.GetEffectValue(attack ? EffectType::EQUIPMENT_LAST_ATK_UP : EffectType::EQUIPMENT_LAST_DEF_UP);
        for (const TemporaryBattleBuff& buff : combatant.staticEquipmentBuffList)
            if (buff.CheckActiveSpecialCondition(combatant)) m += (u + 1) * value(buff);
        const float b = combatant.GetEffectValue(EffectType::EQUIPMENT_LAST_ELEMENT_BLESS_UP);
        for (const TemporaryBattleBuff& buff : combatant.staticStoneBuffList)
            if (buff.CheckActiveSpecialCondition(combatant)) m += (b + 1) * value(buff);
        a = a * m * (attack ? combatant.GetFormationBuffAttack() : combatant.GetFormationBuffDefense());
    }
    // For an enemy this is the only step after the base value: 500 with timed buffs totalling 0.25
    // gives 625.
    a = a * (attack ? combatant.GetActiveBuffAttack() : combatant.GetActiveBuffDefense());
    if (member) {
        const auto chara = member->MasterChara();
        // A member whose character row is not found gets no position bonus.
        if (chara && OnBonusPanel(chara->attack_range(), member->m_LastPanelMoveData.GetDestinationPanelNumber())) {
            const bool all = chara->attack_range() == AttackRange::All;
            // Attack uses one multiplication, defence a multiplication and a division. The two
            // forms can round differently, and the truncation below can make that a whole point,
            // so do not merge them.
            if (attack) a = a * (all ? 1.02f : 1.05f);
            else a = a * (all ? 102.0f : 105.0f) / 100;
        }
    }
    return SaturatedInt::Truncated(a);
}

bool CodeIs(EffectType code, std::initializer_list<EffectType> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

float TemporaryBattleStatusBase::GetEffectValue(EffectType code) const {
    const auto value = [code](const TemporaryBattleBuff& buff) { return buff.GetEffectValue(code); };
    // These three scale the others: they take no rate and no bless-up, which also ends the recursion.
    const bool scaling = CodeIs(code, {EffectType::CHARA_SKILL_UP, EffectType::EQUIPMENT_LAST_ELEMENT_BLESS_UP,
                                       EffectType::EQUIPMENT_ELEMENT_SKILL_ACTIVE_UP});
    const Rate rate = scaling ? Rate::Ignored : Rate::Applied;
    float total = 0;
    if (AsPartyMember(*this)) {
        // Equipment and stone passives ignore the rate for every code; only formation and timed
        // buffs ever use it.
        const float e = SumOver(staticEquipmentBuffList, *this, value, Rate::Ignored);
        // Any other code calls this method once more for the bless-up total, and that call takes
        // the 0 branch. If the bless-up code left the scaling list, the calls would never end.
        const float b = scaling ? 0 : GetEffectValue(EffectType::EQUIPMENT_LAST_ELEMENT_BLESS_UP);
        const float s = SumOver(staticStoneBuffList, *this, value, Rate::Ignored);
        const float f = SumOver(FormationBuffs(), *this, value, rate);
        total = e + (b + 1) * s + f;
    }
    // Timed buffs skip their conditions here, unlike in FourSourceSum. AttrDefUpProb,
    // AttrDefDownProb and GetDamageCutProb inherit this, so a timed buff counts there even while
    // its condition does not hold.
    return total + SumOver(buffList, *this, value, rate, Conditions::Ignored);
}

int32_t TemporaryBattleStatusBase::HitWithBuffs(int32_t baseHit, BuffConditions conditions) const {
    // The rate is left out in both modes; the caller chooses only whether conditions count. A base
    // hit of 1000 with buffs totalling -0.25 gives 750.
    const float sum = SumOver(buffList, *this, [](const TemporaryBattleBuff& buff) { return buff.GetHitProb(); },
                              Rate::Ignored, conditions == BuffConditions::Tested ? Conditions::Tested : Conditions::Ignored);
    return SaturatedInt::Truncated(static_cast<float>(baseHit) * (1 + sum));
}

int32_t TemporaryBattleStatusBase::Attack() const { return BuffedStat(*this, Stat::Attack); }
int32_t TemporaryBattleStatusBase::Defense() const { return BuffedStat(*this, Stat::Defense); }

float TemporaryBattleStatusBase::GetFormationBuffAttack() const {
    return StrongestPerPattern(*this, [](const TemporaryBattleBuff& buff) { return buff.GetAttack(); });
}

float TemporaryBattleStatusBase::GetFormationBuffDefense() const {
    return StrongestPerPattern(*this, [](const TemporaryBattleBuff& buff) { return buff.GetDefense(); });
}

float TemporaryBattleStatusBase::GetActiveBuffAttack() const {
    // Timed buffs add up before multiplying: two of 0.25 at full rate give 1.5, not 1.5625.
    return 1 + SumOver(buffList, *this, [](const TemporaryBattleBuff& buff) { return buff.GetAttack(); }, Rate::Applied);
}

float TemporaryBattleStatusBase::GetActiveBuffDefense() const {
    return 1 + SumOver(buffList, *this, [](const TemporaryBattleBuff& buff) { return buff.GetDefense(); }, Rate::Applied);
}

int32_t TemporaryBattleStatusBase::Avoidance() const {
    // The early return matters, as FourSourceSum would otherwise count an enemy's timed avoidance
    // buffs.
    if (!AsPartyMember(*this)) return 0;
    return Percent(FourSourceSum(*this, [](const TemporaryBattleBuff& buff) { return buff.GetAvoidance(); }));
}

int32_t TemporaryBattleStatusBase::CriticalUpProb() const {
    // Truncated, whereas the stun and attribute percentages below are rounded.
    return Percent(FourSourceSum(*this, [](const TemporaryBattleBuff& buff) { return buff.GetCriticalProb(); }));
}

int32_t TemporaryBattleStatusBase::AtkStunUpProb() const {
    return RoundedPercent(FourSourceSum(*this, [](const TemporaryBattleBuff& buff) { return buff.GetAttackStunProb(); }));
}

int32_t TemporaryBattleStatusBase::AttrAtkUpProb() const {
    return RoundedPercent(FourSourceSum(*this, [](const TemporaryBattleBuff& buff) { return buff.GetAttrAtkUp(); }));
}

int32_t TemporaryBattleStatusBase::DefStunUpProb() const {
    return RoundedPercent(FourSourceSum(*this, [](const TemporaryBattleBuff& buff) { return buff.GetStunProb(); }));
}

int32_t TemporaryBattleStatusBase::PrismDrop() const {
    // These values are already percent points, so nothing is multiplied by 100. The starting 100
    // is not scaled by bless-up: equipment 10 and stones 20 with a bless-up of 0.5 give 100 + 10 +
    // 30 = 140.
    const float total = FourSourceSum(*this, [](const TemporaryBattleBuff& buff) { return buff.GetPrismProb(); }, 100);
    return SaturatedInt::Truncated(total + 0.5f);
}

float TemporaryBattleStatusBase::ExtendFormationTime() const {
    // The total is returned as it is, without a percent conversion or rounding.
    return FourSourceSum(*this, [](const TemporaryBattleBuff& buff) { return buff.GetExtendFormationTime(); });
}

float TemporaryBattleStatusBase::ReductionFormationInterval() const {
    return FourSourceSum(*this, [](const TemporaryBattleBuff& buff) { return buff.GetReductionFormationInterval(); });
}

float TemporaryBattleStatusBase::GetAttrResist(Attribute attr) const {
    return FourSourceSum(*this, [attr](const TemporaryBattleBuff& buff) {
        // A buff for all attributes counts whatever attribute is asked for; any other must be a
        // resist-up or resist-down of exactly this one. Both directions go into one sum, with the
        // sign that GetAttrResistValue returns.
        const bool against = buff.IsAllAttrResistAttr() ||
                             ((buff.IsAttrResistUp() || buff.IsAttrResistDown()) && buff.GetAttrResistAttr() == attr);
        return against ? buff.GetAttrResistValue() : 0.0f;
    });
}

float TemporaryBattleStatusBase::GetAttrDamage(Attribute attr) const {
    return 1 + FourSourceSum(*this, [attr](const TemporaryBattleBuff& buff) {
        // The test against None keeps buffs aimed at no attribute from matching when the target
        // itself has none; such a target always yields 1.
        const Attribute aimedAt = buff.GetAttrAttack();
        return aimedAt != Attribute::None && aimedAt == attr ? buff.GetAttrAttackValue() : 0.0f;
    });
}

int32_t TemporaryBattleStatusBase::AttrDefUpProb() const {
    return RoundedPercent(GetEffectValue(EffectType::ATTR_DEF_UP));
}

int32_t TemporaryBattleStatusBase::AttrDefDownProb() const {
    return RoundedPercent(GetEffectValue(EffectType::DEF_DOWN_ATTR));
}

int32_t TemporaryBattleStatusBase::GetDamageCutProb() const { return Percent(GetEffectValue(EffectType::DAMAGE_CUT)); }

bool TemporaryBattleStatusBase::IsShockWave() const {
    const auto shockWave = [](const TemporaryBattleBuff& buff) { return buff.IsShockWave(); };
    // Passives and formation buffs must meet their conditions to count, while the timed buffs in
    // the last line count regardless.
    if (AsPartyMember(*this) &&
        (AnyHolding(staticEquipmentBuffList, *this, shockWave) || AnyHolding(staticStoneBuffList, *this, shockWave) ||
         AnyHolding(FormationBuffs(), *this, shockWave)))
        return true;
    return AnyHolding(buffList, *this, shockWave, Conditions::Ignored);
}

bool TemporaryBattleStatusBase::IsBuffState() const {
    // Conditions are tested here for timed buffs too. This and IsDebuffState are answered
    // separately, so both can be true at the same time.
    return InState(*this, [](const TemporaryBattleBuff& buff) { return buff.IsBuff(); });
}

bool TemporaryBattleStatusBase::IsDebuffState() const {
    return InState(*this, [](const TemporaryBattleBuff& buff) { return buff.IsDebuff(); });
}
