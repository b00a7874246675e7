// The boss's attack lines on the party, the debuffs at the end of its actions, the display of its
// action's effects on the members and its recovery.

#include "battle/enemies/BossActionNormal.h"

#include "battle/enemies/BossDamage.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/DamagePanel.h"
#include "battle/party/PanelDisable.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionDamageBehaviour.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "battle/party/PcNoDamage.h"
#include "battle/rules/BattleCalc.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/BuffEffects.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/EffectType.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleBuff.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

using EffectRows = MasterData::List<MasterBossOriginalSkillActive>;

constexpr const char* BuffStartSe = "se_btl_buff_start";
constexpr const char* DebuffStartSe = "se_btl_debuff_start";
constexpr float DamageFloorCycle = 1.0f;
// The target_character value that Recovery answers with a heal; for every other value it returns
// without healing a lane.
constexpr int32_t RecoverTargetParts = 10;
// The effect types ActivateBuff puts on members when an action ends. A row of another type is
// passed over there, so a new end debuff also needs its entry here.
constexpr std::array<EffectType, 6> EndDebuffs{EffectType::ATK_DOWN,   EffectType::DEF_DOWN,
                                               EffectType::NERF_FIRE,  EffectType::NERF_WATER,
                                               EffectType::NERF_EARTH, EffectType::NERF_WIND};

// Null rows are skipped and the first of several rows of one type wins. The returned pointer
// doesn't own the row, so callers keep their row list in a local for as long as they use it.
const MasterBossOriginalSkillActive* AttackFirstRow(const EffectRows& rows, EffectType type) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
        return row && row->effect_type() == static_cast<int32_t>(type);
    });
    return found != rows.end() ? found->get() : nullptr;
}

// The first boss of the battle data, or nullptr while the list is empty. The target panels are
// chosen on and read from this object, while attack values and effect rows come from m_Status.
TemporaryBattleBoss* AttackFirstBoss() {
    const auto& bosses = TemporaryData::BattleData().BossList();
    return bosses.empty() ? nullptr : bosses.front().get();
}

// No tag means that PlayBuffEffect leaves the row out of both its lists and its count.
std::optional<std::string> AttackBuffTag(int32_t code, Attribute own) {
    const auto type = static_cast<EffectType>(code);
    // The boss's effects have no attribute defence section.
    if (type == EffectType::ATTR_DEF_UP) return std::nullopt;
    return BuffEffectTag(type, own);
}

/// The effect rows of the action's boss skill; none for an action without skill.
EffectRows AttackActionRows(const MasterBossAction& action) {
    return action.skill_active_id() > 0 ? TemporaryBattleBoss::SkillRows(action.skill_active_id()) : EffectRows{};
}

void AttackPlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

}  // namespace

// Each returned member has a PcData with Data set, and the list is empty without CurrentAction.
// OnAttackDamage and ActivateBuff rely on both and dereference them unchecked, so these filters
// must stay. The list is built anew at each call and holds plain pointers, so it should not be
// kept across frames.
std::vector<engine::Object*> BossActionNormal::ReachedMembers() const {
    std::vector<engine::Object*> reached;
    const TemporaryBattleBoss* first = AttackFirstBoss();
    const auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    if (!first || !party || !CurrentAction) return reached;
    const std::vector<int32_t> panels = first->TargetPanelIdList();
    const auto& leaving = party->GetMainToSubMemberList();
    for (engine::Object* member : party->GetAliveMainList()) {
        const auto* status = member->GetComponent<PcActionStatus>();
        const auto* pc = member->GetComponent<PcData>();
        if (!status || !pc || !pc->Data) continue;
        // A member counts on the panel its last move leads to, wherever its object stands at the
        // moment.
        const int32_t panel = status->LastPanelMoveData().GetDestinationPanelNumber();
        if (std::find(panels.begin(), panels.end(), panel) == panels.end()) continue;
        // Members on their way from the main to the sub line are no longer hit, nor are those with
        // a PcNoDamage component.
        const bool out = std::any_of(leaving.begin(), leaving.end(), [&](const auto& ref) { return ref.Get() == member; });
        if (out || member->GetComponent<PcNoDamage>()) continue;
        reached.push_back(member);
    }
    return reached;
}

void BossActionNormal::OnAttackDamage(const std::string& label, int32_t no, int32_t max) {
    if (!m_Status) return;
    // A line in a section that counts no attack lines still deals its whole hit.
    const int32_t count = std::max(max, 1);
    TemporaryBattleBoss* first = AttackFirstBoss();
    // Panels already selected are kept, so the later hits of a section strike the same ones. Only
    // an empty selection is filled here, by the current action or, without one, by the label.
    if (first && first->TargetPanelIdList().empty()) {
        if (CurrentAction) first->SelectPanel(*CurrentAction);
        else first->SelectPanel(label);
    }
    // Read after the selection above, so that panels chosen just now are included.
    const std::vector<int32_t> panels = first ? first->TargetPanelIdList() : std::vector<int32_t>{};
    const EffectRows rows = m_Status->BuffParamList();
    engine::Object& boss = GetObject();
    if (const auto* blow = AttackFirstRow(rows, EffectType::PANEL_BLOW))
        for (const int32_t panel : panels) boss.AddComponent<PanelDisable>().Setup(panel, blow->effect_value());
    if (const auto* floor = AttackFirstRow(rows, EffectType::DAMEGE_FLOOR_FIRE))
        for (const int32_t panel : panels)
            boss.AddComponent<DamagePanel>().Setup(panel, m_Status, floor->continuous_time(), floor->effect_value(),
                                                   DamageFloorCycle);
    // The first hit opens a new attack, and values stored by the previous one must not leak into
    // it.
    if (no == 1) DamageDic.clear();
    // With a DAMAGE_GRAVITY row the later hits reuse the damage stored at hit 1 instead of their
    // own result. If hit 1 of 3 computes 900, each hit deals 300, even if hit 3 would now compute
    // 600 for the same member. A member first reached at a later hit has no stored value and takes
    // its own result.
    const bool gravity = AttackFirstRow(rows, EffectType::DAMAGE_GRAVITY) != nullptr;
    for (engine::Object* member : ReachedMembers()) {
        const std::shared_ptr<TemporaryBattleCharacter> target = member->GetComponent<PcData>()->Data;
        BattleCalc::BossActionData action;
        action.ActionAttribute = static_cast<Attribute>(CurrentAction->attribute());
        action.SkillList = rows;
        action.IsAttackLast = true;
        BattleCalc::DamageData hit = BattleCalc::BattleDamage(*m_Status, action, *target, true);
        if (no == 1) DamageDic[target.get()] = hit.Damage;
        const auto stored = DamageDic.find(target.get());
        const int32_t value = gravity && stored != DamageDic.end() ? stored->second : hit.Damage;
        // The computed damage is that of the whole section, split evenly over its hits. The
        // integer division drops the rest: 1000 over 3 hits deals 333 each, 999 in all.
        hit.Damage = value / count;
        PcActionDamageBehaviour::Of(*member).setDamage(hit);
    }
    // The danger marks stay until the last hit. With max 0 the count is 1, so hit 1 already
    // removes them.
    if (no >= count) PanelGroup::RemoveDangerAtAllPanel(boss);
}

void BossActionNormal::ActivateBuff() {
    if (!CurrentAction) return;
    // Collected once, so that all debuff rows of the action go to the same members.
    const std::vector<engine::Object*> members = ReachedMembers();
    for (const auto& row : AttackActionRows(*CurrentAction)) {
        if (!row) continue;
        const auto type = static_cast<EffectType>(row->effect_type());
        if (std::find(EndDebuffs.begin(), EndDebuffs.end(), type) == EndDebuffs.end()) continue;
        for (engine::Object* member : members) {
            // Built anew for each member, because an accepted buff is moved into that member's
            // list.
            TemporaryBattleBuff buff(*row, 1);
            if (buff.IsBuff()) AttackPlaySe(BuffStartSe);
            if (buff.IsDebuff()) AttackPlaySe(DebuffStartSe);
            TemporaryBattleCharacter& target = *member->GetComponent<PcData>()->Data;
            if (buff.CheckActiveSpecialCondition(target)) target.BuffList().push_back(std::move(buff));
        }
    }
}

void BossActionNormal::PlayBuffEffect() {
    m_GameObjectBuff.Clear();
    m_PlayBuffCount = 0;
    const Attribute own = m_Status ? m_Status->BaseAttribute() : Attribute::None;
    EffectRows activeList;
    std::vector<std::string> tagList;
    for (const auto& row : CurrentAction ? AttackActionRows(*CurrentAction) : EffectRows{}) {
        std::optional<std::string> tag = row ? AttackBuffTag(row->effect_type(), own) : std::nullopt;
        if (!tag) continue;
        activeList.push_back(row);
        tagList.push_back(std::move(*tag));
        // Counted before the routine starts, so IsBuffEffectActive already holds when this method
        // returns with at least one row to show.
        ++m_PlayBuffCount;
    }
    StartRootEnumerator(BuffEffect(std::move(activeList), std::move(tagList)), "NoName");
}

// The two lists run in parallel, entry i of one belonging to entry i of the other. They are taken
// by value because the routine outlives the call that started it.
engine::Routine BossActionNormal::BuffEffect(EffectRows activeList, std::vector<std::string> tagList) {
    for (std::size_t i = 0; i < activeList.size(); ++i) {
        // The members are looked up again for each section, since they may have moved or fallen
        // during the previous one.
        for (engine::Object* member : ReachedMembers()) m_GameObjectBuff.Play(tagList[i], *member);
        while (m_GameObjectBuff.Playing()) co_await engine::NextFrame{};
        // Lowered only when the section has finished, so the count reaches 0 after the last
        // effect.
        --m_PlayBuffCount;
    }
}

void BossActionNormal::Recovery() {
    if (!CurrentAction || !m_Status) return;
    const EffectRows rows = AttackActionRows(*CurrentAction);
    const auto* row = AttackFirstRow(rows, EffectType::RECOVER);
    if (!row) {
        engine::Log(engine::LogLevel::Warning, "boss: action " + CurrentAction->label() + " has no RECOVER row to heal by");
        return;
    }
    if (partsDamages.empty()) {
        engine::Log(engine::LogLevel::Warning, "boss: no lane objects to heal by " + CurrentAction->label());
        return;
    }
    const float product = static_cast<float>(m_Status->Attack()) * row->effect_value();
    // Saturating, so that a row of any size gives a defined heal.
    const auto base = std::isnan(product) ? int64_t{0} : static_cast<int64_t>(std::clamp(product, -2.0e9f, 2.0e9f));
    if (CurrentAction->target_character() != RecoverTargetParts || CurrentAction->act_parts_00().empty()) return;
    // attack_ratio is a percentage. An attack of 2000 with an effect value of 1.5 gives a base of
    // 3000; a ratio of 50 makes c 1500, and each lane then draws its own heal between 1500 and
    // 1575.
    const int64_t c = CurrentAction->attack_ratio() * base / 100;
    const auto low = static_cast<int32_t>(std::clamp<int64_t>(c, INT32_MIN, INT32_MAX));
    const auto high = static_cast<int32_t>(std::clamp<int64_t>(c * 105 / 100, INT32_MIN, INT32_MAX));
    for (const auto& ref : partsDamages) {
        BossDamage* damage = ref.Get();
        if (!damage || damage->BossPartsLabel() == CurrentAction->act_parts_00()) continue;
        damage->SetRecover(BattleRandom::Range(low, high), false);
    }
}
