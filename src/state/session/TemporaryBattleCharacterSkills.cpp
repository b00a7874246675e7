// A party member's active skills and its element stone's formation.

#include "state/session/TemporaryBattleCharacter.h"

#include "content/MasterElementSkillActive.h"
#include "content/MasterFormationPattern.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/SoundManager.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>

namespace {

void PlaySe(const std::string& cueName) {
    // Without a sound manager the cue is silently skipped, so battle logic can run with no sound.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cueName);
}

}  // namespace

TemporaryBattleCharaActiveSkill* TemporaryBattleCharacter::GetActiveSkill(ActiveSkillType type) {
    const auto found = std::find_if(m_ActiveSkills.begin(), m_ActiveSkills.end(),
                                    [type](const auto& skill) { return skill.m_ActiveSkillType == type; });
    // Points into m_ActiveSkills, so it must not be kept across a change to that vector.
    return found != m_ActiveSkills.end() ? &*found : nullptr;
}

void TemporaryBattleCharacter::ActivateActiveSkill(const std::shared_ptr<const MasterOriginalSkillActive>& effectRow,
                                                   std::span<TemporaryBattleStatusBase* const> targets,
                                                   int32_t charaSkillId) {
    for (TemporaryBattleStatusBase* target : targets) {
        if (!target) continue;
        // Worked out anew for each target: a total of 0.2 gives 1.2. If this member is among the
        // targets, a buff it has just received may count for those after it.
        const float rate = 1 + GetEffectValue(EffectType::CHARA_SKILL_UP);
        TemporaryBattleBuff buff(effectRow, 1, m_partyIndex, charaSkillId, 0, rate);
        if (buff.IsBuff()) PlaySe("se_btl_buff_start");
        if (buff.IsDebuff()) PlaySe("se_btl_debuff_start");
        // The test must come first, as the move leaves buff unusable.
        if (buff.CheckActiveSpecialCondition(*target)) target->BuffList().push_back(std::move(buff));
    }
}

void TemporaryBattleCharacter::ReduceActiveSkillCountLeft(ActiveSkillType type, int32_t n) {
    TemporaryBattleCharaActiveSkill* skill = GetActiveSkill(type);
    if (!skill) return;
    skill->Reduce(n);
    // Counts one use whatever n is, even if no charge was left to take.
    ++TemporaryData::BattleData().UseActiveSkillCnt;
}

float TemporaryBattleCharacter::GetFormationCoolTime() const {
    const auto skill = GetFormationSkill();
    if (!skill) return 0;
    // 30 seconds less a reduction of 5 give 25; a reduction above the skill's time gives a
    // negative value.
    return skill->cool_time() - ReductionFormationInterval();
}

float TemporaryBattleCharacter::GetFormationCoolTimeRate() const {
    const float coolTime = GetFormationCoolTime();
    // The test for 0 avoids a division by zero, as for a member without a stone. 5 seconds left of
    // 20 give 0.25.
    return coolTime == 0 ? 0 : m_FormationCoolTimeLeft / coolTime;
}

void TemporaryBattleCharacter::ReduceFormationCoolTimeLeft(float seconds) {
    m_FormationCoolTimeLeft = std::max(m_FormationCoolTimeLeft - seconds, 0.0f);
}

bool TemporaryBattleCharacter::IsActivatingFormation() const {
    const auto& formations = TemporaryData::BattleData().formationBuffInfoList;
    // A formation is tied to its member by party index alone, the one ActivateFormation wrote, so
    // members need distinct indexes that don't change while it runs.
    return std::any_of(formations.begin(), formations.end(),
                       [this](const auto& formation) { return formation.invokerIndex == m_partyIndex; });
}

bool TemporaryBattleCharacter::CanActivateFormation() const {
    // Tests for at most 0 rather than equality, since a reset can store a negative cool time.
    return IsEquippingElementStone() && !IsActivatingFormation() && m_FormationCoolTimeLeft <= 0;
}

bool TemporaryBattleCharacter::IsEquippingMatchPatternElementStone(std::span<const int32_t> panelNumbers) const {
    if (!IsEquippingElementStone()) return false;
    const auto pattern = MasterFormationPattern();
    if (!pattern) return false;
    const auto traced = [panelNumbers](int32_t panel) {
        return std::find(panelNumbers.begin(), panelNumbers.end(), panel) != panelNumbers.end();
    };
    // Extra panels don't matter: pattern 1, 5, 9 matches the numbers 9, 2, 5, 1, but not 1, 5.
    return traced(pattern->pattern1()) && traced(pattern->pattern2()) && traced(pattern->pattern3());
}

void TemporaryBattleCharacter::ActivateFormation() {
    const auto skill = GetFormationSkill();
    if (!skill) return;
    TemporaryBattleData& battle = TemporaryData::BattleData();
    // The whole list is fetched before the first buff is added, so a throw leaves the battle
    // record as it was. The cool time isn't started here; that is left to
    // ResetFormationCoolTimeLeft.
    for (const auto& row : skill->MasterOriginalSkillActiveList()) {
        const float rate = 1 + GetEffectValue(EffectType::EQUIPMENT_ELEMENT_SKILL_ACTIVE_UP);
        // A skill with three effect rows adds three entries and raises UseFormationCnt by 3. The
        // party index stored first is what IsActivatingFormation looks for.
        battle.formationBuffInfoList.push_back(
            {m_partyIndex, TemporaryBattleBuff(row, m_ElementStoneLevel, m_partyIndex, 0, ExtendFormationTime(), rate)});
        ++battle.UseFormationCnt;
    }
}
