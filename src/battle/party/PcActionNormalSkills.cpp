/*
 * Plays a member's active skill or prism burst from its start to its aftermath. StartActiveSkill
 * and StartBurst drop the running routines and start one that stores the skill in m_masterSkill,
 * adds its rows to the active list of targets_, loads the script section and waits for it to end.
 * FinishSkill then charges the HP cost, applies the buffs, clears the skill and the list and
 * starts the main loop. SkillActivation and PlayBuffEffect work from that shared state, so they
 * have to run before FinishSkill clears it.
 */
#include "battle/enemies/BossData.h"
#include "battle/enemies/BossDamage.h"
#include "battle/flow/Prism.h"
#include "battle/hud/ActionWindow.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/hud/SoloCutinEffect.h"
#include "battle/party/ActiveSkillTypeExtentions.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcActionDamageBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcData.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/BuffEffects.h"
#include "battle/rules/StunCondition.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TimeAutoRecover.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/SoundManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "script/TvActionScript.h"
#include "state/SaturatedInt.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

using SkillRows = MasterData::List<MasterOriginalSkillActive>;

constexpr const char* BurstTag = "BURST";
/// Seconds from a skill's start to the reset of its target marks.
constexpr float TargetMarkResetDelay = 0.8f;
/// Timed recovery of a skill: seconds between heals and before the first.
constexpr float RegeneInterval = 5;
constexpr std::array<const char*, 3> BurstCutinSe{"se_btl_prismBurst_cutIn_01", "se_btl_prismBurst_cutIn_02",
                                                   "se_btl_prismBurst_cutIn_03"};

/// The object a buff effect on the target plays on: a boss part's effects play on its boss's main lane.
engine::Object* SkillsBuffMark(engine::Object& target) {
    // The result can be null when a part has no main lane, so the caller has to test it.
    const auto* area = target.GetComponent<BossDamage>();
    return area ? area->MainDamage() : &target;
}

/// The status records a row's buffs go on: each target's own, those of a boss's objects replaced by the
/// boss record once.
std::vector<TemporaryBattleStatusBase*> SkillsBuffRecords(const PcActionTargets::Objects& targets,
                                                          std::vector<std::shared_ptr<TemporaryBattleStatusBase>>& keep) {
    // The returned raw pointers are owned by the keep list, which has to outlive them. For three
    // objects of one boss and one member the result is two records: the member's and then the
    // boss's.
    std::shared_ptr<TemporaryBattleStatusBase> boss;
    bool anyBoss = false;
    for (engine::Object* target : targets) {
        if (const auto* data = target->GetComponent<BossData>()) {
            // Only the first boss object supplies the record. Adding one per part would put the
            // same buff on the boss several times.
            if (!anyBoss) boss = data->mainData;
            anyBoss = true;
            continue;
        }
        if (auto status = StunCondition::StatusOf(*target)) keep.push_back(std::move(status));
    }
    if (boss) keep.push_back(std::move(boss));
    std::vector<TemporaryBattleStatusBase*> records;
    for (const auto& status : keep) records.push_back(status.get());
    return records;
}

void SkillsPlaySe(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

}  // namespace

void PcActionNormal::StartActiveSkill(const std::string& tag, ActiveSkillType type) {
    const auto* pc = GetComponent<PcData>();
    TemporaryBattleCharaActiveSkill* slot = pc && pc->Data ? pc->Data->GetActiveSkill(type) : nullptr;
    // This is tested before anything is stopped, so a request for a missing skill leaves the
    // member's current action running.
    if (!slot || !slot->MasterCharaSkillActive()) {
        engine::Log(engine::LogLevel::Warning, GetObject().Name() + " has no active skill " +
                                                   std::to_string(static_cast<int32_t>(type)) + ", nothing started");
        return;
    }
    RemoveAllEnumerator();
    // The routine that counts this down has just been removed; without the reset
    // IsBuffEffectActive() could stay true for good.
    m_PlayBuffCount = 0;
    EndDamageTween();
    StartRootEnumerator(ActiveSkill(type, slot->MasterCharaSkillActive()), tag);
}

void PcActionNormal::StartBurst(int32_t order, const std::string& tag) {
    // The flag stays down during the burst and is raised again in FinishSkill.
    if (auto* pc = GetComponent<PcData>()) pc->IsPrism = false;
    RemoveAllEnumerator();
    m_PlayBuffCount = 0;
    EndDamageTween();
    StartRootEnumerator(Burst(order), tag);
}

engine::Routine PcActionNormal::ActiveSkill(ActiveSkillType type, std::shared_ptr<const MasterCharaSkillActive> skill) {
    if (auto* voice = GetComponent<PcVoiceBehaviour>())
        voice->PlayVoice(type == ActiveSkillType::ActiveSkill2 ? PcVoiceType::ActiveSkill2 : PcVoiceType::ActiveSkill1);
    // The marks fade out here and come back in FinishSkill, so a skill that is cut off before its
    // end leaves them faded.
    FadeSkillMarks(0);
    m_masterSkill = std::move(skill);
    const std::string section = ActiveSkillTypeExtentions::ToActionScriptTag(type).value_or("");
    targets_.SetSkillName(section);
    if (const auto* pc = GetComponent<PcData>(); pc && pc->Data) pc->Data->SkillAwakeningRate = 100;
    ActionWindow::Open(GetRuntime(), m_masterSkill->name());
    auto* script = GetComponent<TvActionScript>();
    if (script) script->LoadAction(section);
    // AppendSkillRows only adds, so rows left over from before have to go first. It also needs
    // m_masterSkill to be set already, because GetRandomDebuff draws from it.
    targets_.ActiveSkillList().clear();
    AppendSkillRows(*m_masterSkill);
    if (!targets_.IsDispTarget()) targets_.SetTargetEffect(targets_.GetActiveTargetAllList());
    if (TimeEventController* scheduler = TimeEventController::getInstance()) {
        auto event = std::make_shared<TimeEvent>(&GetObject());
        // The reset belongs to the scheduler and not to this routine, so it does not wait for the
        // section to end. The Ref covers a member that is gone by then.
        event->SetDelay(TargetMarkResetDelay).SetEvent([self = engine::Ref<PcActionNormal>(*this)] {
            if (PcActionNormal* member = self.Get()) member->Targets().ResetDispTargetList();
        });
        scheduler->Request(std::move(event));
    }
    SetSkillHitTargets();
    while (script && !script->IsEnd()) co_await engine::NextFrame{};
    FinishSkill(false);
}

engine::Routine PcActionNormal::Burst(int32_t order) {
    FadeSkillMarks(0);
    targets_.SetSkillName(BurstTag);
    const auto* pc = GetComponent<PcData>();
    m_masterSkill = pc && pc->Data ? pc->Data->GetBurstSkill() : nullptr;
    if (pc && pc->Data) pc->Data->SkillAwakeningRate = 100;
    SoloCutinEffect::Play(GetObject());
    // Without a burst skill no rows are added, but the cut-in and the section still play.
    if (m_masterSkill) AppendSkillRows(*m_masterSkill);
    // Orders 0 to 2 have a cut-in sound; a negative order, or 3 and above, plays none.
    if (order >= 0 && static_cast<std::size_t>(order) < BurstCutinSe.size())
        SkillsPlaySe(BurstCutinSe[static_cast<std::size_t>(order)]);
    while (SoloCutinEffect::IsPlaying(GetRuntime())) co_await engine::NextFrame{};
    auto* script = GetComponent<TvActionScript>();
    if (script) script->LoadAction(BurstTag);
    SetSkillHitTargets();
    // Set before the section plays, so that the second wait below holds only if a total pop-up was
    // started meanwhile and has not ended.
    m_totalPopupEnd = true;
    co_await engine::NextFrame{};
    while (script && !script->IsEnd()) co_await engine::NextFrame{};
    while (!m_totalPopupEnd) co_await engine::NextFrame{};
    // The next burst of the chain is set off only after the section and the pop-up are over, yet
    // before this member's own cost and buffs are dealt with.
    if (auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>())
        party->InvokeNextPrismBurstStartActionIfExists();
    FinishSkill(true);
}

void PcActionNormal::AppendSkillRows(const MasterCharaSkillActive& skill) {
    SkillRows& rows = targets_.ActiveSkillList();
    // The random debuff is drawn once, here, so the effects shown by PlayBuffEffect and the buffs
    // applied by FinishSkill agree on the same row. Null rows are copied as well, hence the null
    // tests in the loops over this list.
    for (auto& row : skill.MasterOriginalSkillActiveList())
        rows.push_back(row && row->effect_type() == EffectType::RANDAM_DEBUFF ? GetRandomDebuff(row) : row);
}

std::shared_ptr<const MasterOriginalSkillActive> PcActionNormal::GetRandomDebuff(
    const std::shared_ptr<const MasterOriginalSkillActive>& row) const {
    if (!m_masterSkill) return row;
    const SkillRows candidates = m_masterSkill->MasterOriginalRandomSkillActiveList();
    if (candidates.empty()) return row;
    // With three candidates the index must be 0, 1 or 2, so this relies on Range leaving out its
    // upper bound.
    const auto& picked = candidates[static_cast<std::size_t>(BattleRandom::Range(0, static_cast<int32_t>(candidates.size())))];
    return picked ? picked : row;
}

void PcActionNormal::SetSkillHitTargets() {
    auto* script = GetComponent<TvActionScript>();
    if (!script) return;
    // Replaces whatever targets an earlier action left in the script.
    script->HitTargetList.clear();
    for (engine::Object* target : targets_.GetActiveDamageList()) script->HitTargetList.emplace_back(*target);
}

// The fade starts from the opposite alpha and not from the current one: 0 runs from 1 to 0, and 1
// from 0 to 1. Only these two values give a full fade. Marks the member lacks are skipped.
void PcActionNormal::FadeSkillMarks(float to) {
    engine::TweenSettings settings;
    settings.duration = SHADOW_FADE_TIME;
    settings.ease = engine::Ease::linear;
    const auto* body = GetComponent<CharacterBodyBehaviour>();
    std::vector<engine::Object*> faded{body ? body->ShadowObject() : nullptr, GetObject().Find("Buff"),
                                       GetObject().Find("Debuff")};
    for (engine::Object* object : faded)
        if (object) GetRuntime().Tweens().Fade(*object, 1 - to, to, settings);
}

void PcActionNormal::FinishSkill(bool burst) {
    auto* pc = GetComponent<PcData>();
    float cost = 0;
    // The values of all RETURN_HP rows add up to one share of the current HP, not of the maximum:
    // two rows of 0.25 at 500 HP cost 250. The cost is then dealt as ordinary damage.
    if (m_masterSkill)
        for (const auto& row : m_masterSkill->MasterOriginalSkillActiveList())
            if (row && row->effect_type() == EffectType::RETURN_HP) cost += row->effect_value();
    if (cost > 0 && pc && pc->Data) {
        DamageData hit;
        hit.Damage = std::max(0, SaturatedInt::Truncated(static_cast<float>(pc->Data->Hp()) * cost));
        PcActionDamageBehaviour::Of(GetObject()).setDamage(hit);
    }
    // A burst without a skill passes 0 as its id.
    const int32_t skillId = m_masterSkill ? m_masterSkill->id() : 0;
    // This goes through the active list and not the skill's own rows, because only the list holds
    // the drawn debuffs.
    for (const auto& row : targets_.ActiveSkillList()) {
        if (!row || !pc || !pc->Data) continue;
        // Declared inside the loop so that the records stay alive until ActivateActiveSkill has
        // returned.
        std::vector<std::shared_ptr<TemporaryBattleStatusBase>> keep;
        const auto records = SkillsBuffRecords(targets_.GetBuffTargets(*row), keep);
        pc->Data->ActivateActiveSkill(row, records, skillId);
    }
    FadeSkillMarks(1);
    if (burst && pc) pc->IsPrism = true;
    // The skill and its rows are let go only after the cost and buffs have used them. From here on
    // CurrentActiveSkill() reports none.
    m_masterSkill = nullptr;
    targets_.ActiveSkillList().clear();
    StartRootEnumerator(ActionMain(), "Main");
}

void PcActionNormal::SkillActivation() {
    if (!m_masterSkill) return;
    const SkillRows rows = m_masterSkill->MasterOriginalSkillActiveList();
    // Each call walks all rows and applies those of one type, so the effects go by type and not by
    // row order: heals, timed recoveries, stun releases, then prisms.
    const auto pass = [&](EffectType type, auto apply) {
        for (const auto& row : rows)
            if (row && row->effect_type() == type) apply(*row);
    };
    pass(EffectType::RECOVER, [&](const MasterOriginalSkillActive& row) {
        for (engine::Object* target : targets_.GetBuffTargets(row)) {
            const auto status = StunCondition::StatusOf(*target);
            if (!status) continue;
            // The heal is a share of the target's base maximum: 0.25 of 2000 is 500. At 1800 HP
            // the sum 2300 is cut to 2000, but the number shown is still 500.
            const int32_t amount = SaturatedInt::Truncated(static_cast<float>(status->BaseMaxHp()) * row.effect_value());
            const int64_t hp = static_cast<int64_t>(status->Hp()) + amount;
            status->SetHp(static_cast<int32_t>(std::clamp<int64_t>(hp, 0, status->BaseMaxHp())));
            ShowRecovery(*target, amount);
        }
    });
    pass(EffectType::REGENE, [&](const MasterOriginalSkillActive& row) {
        for (engine::Object* target : targets_.GetBuffTargets(row)) {
            const auto* member = target->GetComponent<PcData>();
            // Timed recovery needs a party member's record, so other targets are passed over.
            if (!member || !member->Data) continue;
            auto& regene = target->AddComponent<TimeAutoRecover>();
            regene.status = member->Data;
            // The share becomes a whole percentage: 0.25 turns into 25, and fractions of a percent
            // are cut off.
            regene.Rate = SaturatedInt::Truncated(row.effect_value() * 100);
            regene.IntervalTime = RegeneInterval;
            regene.StartTime = RegeneInterval;
            regene.ActiveTime = row.continuous_time();
        }
    });
    pass(EffectType::DEBUFF_RESCISSION, [&](const MasterOriginalSkillActive& row) {
        for (engine::Object* target : targets_.GetBuffTargets(row)) {
            const auto status = StunCondition::StatusOf(*target);
            auto* stun = target->GetComponent<StunCondition>();
            // The release goes through the StunCondition component, so a target is freed only if
            // it has one and its record says it is stunned.
            if (status && status->IsStun() && stun) stun->PcStunRecover();
        }
    });
    pass(EffectType::PRISM_CHARGE, [&](const MasterOriginalSkillActive& row) {
        const engine::Vector3 at = GetObject().LocalPosition();
        // The prisms appear at the member's own place, whoever the row targets; a value of 0.5 is
        // passed on as 50.
        Prism::Generate({at.x, at.y}, row.effect_value() * 100);
    });
}

void PcActionNormal::SetRecoverAction(int32_t amount) {
    Recover(amount);
    // The number shown is the full amount, even where Recover stopped at the maximum.
    ShowRecovery(GetObject(), amount);
}

void PcActionNormal::ShowRecovery(engine::Object& target, int32_t amount) {
    // Targets without a "damage" child or its pop-up component show no number; the heal itself is
    // not affected.
    engine::Object* numbers = target.Find("damage");
    if (auto* popUp = numbers ? numbers->GetComponent<BattleDamagePopUp>() : nullptr) popUp->Recovery(amount);
}

void PcActionNormal::PlayBuffEffect() {
    m_GameObjectBuff.Clear();
    m_PlayBuffCount = 0;
    const auto* pc = GetComponent<PcData>();
    const Attribute own = pc && pc->Data ? pc->Data->Attribute() : Attribute::None;
    SkillRows rows;
    std::vector<std::string> tags;
    for (const auto& row : targets_.ActiveSkillList()) {
        if (!row) continue;
        auto tag = BuffEffectTag(row->effect_type(), own);
        // Rows without an effect tag are left out of both lists, so that rows and tags keep
        // matching indexes. Of three rows with one untagged, two are played and the count is 2.
        if (!tag) continue;
        rows.push_back(row);
        tags.push_back(std::move(*tag));
        ++m_PlayBuffCount;
    }
    // The count is complete before the routine starts, so IsBuffEffectActive() is true as soon as
    // this call returns with rows to play.
    StartRootEnumerator(BuffEffects(std::move(rows), std::move(tags)), "NoName");
}

// The lists are taken by value because the routine goes on over later frames, when FinishSkill may
// already have cleared the active list they came from.
engine::Routine PcActionNormal::BuffEffects(SkillRows rows, std::vector<std::string> tags) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (engine::Object* target : targets_.GetBuffTargets(*rows[i])) {
            engine::Object* mark = SkillsBuffMark(*target);
            if (mark) m_GameObjectBuff.Play(tags[i], *mark);
        }
        while (m_GameObjectBuff.Playing()) co_await engine::NextFrame{};
        // A row counts as played only once its effects have ended on all targets, so the count
        // reaches 0 after the last row.
        --m_PlayBuffCount;
    }
}
