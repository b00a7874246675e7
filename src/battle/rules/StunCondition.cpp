/*
 * Runs one stun on the object it sits on, from start motion to recovery. TvStart finds the status
 * record, marks it as stunned, creates the effects and picks a routine: either StunMain at once,
 * or a wait for the running attack that leads into StunMain. StunMain counts the stun down and
 * ends in Recover, which PcStunRecover can also call early. The fields target and recovered_ tie
 * these paths together, so that the panel mark and the stun flag are taken back once.
 */
#include "battle/rules/StunCondition.h"

#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/EnemyData.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/PcActionStatus.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/CharacterStatus.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleStatusBase.h"

namespace {

constexpr const char* StunWaitSection = "WAIT";
constexpr const char* StunAttackSection = "ATK";
constexpr int32_t StunEffectSpanFrames = 2;

std::string StunSectionOf(const engine::Object* object) {
    const auto* script = object ? object->GetComponent<TvActionScript>() : nullptr;
    return script ? script->CurrentAction() : std::string();
}

/// A party active skill or prism burst is running.
bool StunPartySkillRunning(engine::Runtime& runtime) {
    const auto* party = runtime.FindObjectOfType<BattlePartyBehaviour>();
    return party && party->IsBurstOrSkill();
}

}  // namespace

// The order decides when an object carries more than one of these components: boss data wins over
// enemy data, and that over the plain character status.
std::shared_ptr<TemporaryBattleStatusBase> StunCondition::StatusOf(const engine::Object& object) {
    if (const auto* boss = object.GetComponent<BossData>()) return boss->StunTargetStatus();
    if (const auto* enemy = object.GetComponent<EnemyData>()) return enemy->Data;
    if (const auto* status = object.GetComponent<CharacterStatus>()) return status->ReferenceDataObject();
    return nullptr;
}

void StunCondition::TvStart() {
    m_Stateus = StatusOf(GetObject());
    if (!m_Stateus || m_Stateus->IsStun()) {
        // Setting recovered_ makes a later Recover do nothing. Otherwise this rejected instance
        // could clear the stun flag that belongs to the one already running.
        recovered_ = true;
        GetRuntime().Destroy(*this);
        return;
    }
    const std::string section = StunSectionOf(&GetObject());
    if (GetComponent<BossData>()) {
        // A boss is stunned at once only in its waiting section, while other characters are held
        // back only during their attack section.
        StartRootEnumerator(section == StunWaitSection ? StunMain() : BossWait(), "NoName");
    } else {
        StartRootEnumerator(section == StunAttackSection ? AttackerWait() : StunMain(), "NoName");
    }
    // The flag is set here, not in StunMain, so the character already counts as stunned while its
    // attack is still running out, and a second condition is turned away.
    m_Stateus->SetIsStun(true);
    m_Stateus->SetStunTime(WaitTime);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(StunSe);
    CreateEffects();
}

void StunCondition::CreateEffects() {
    effect1 = CreateEffect(FirstEffectId);
    effect2 = CreateEffect(SecondEffectId);
    // The first effect stays invisible until StunMain turns it white; the second is not hidden.
    if (engine::Object* first = effect1.Get())
        if (auto* body = first->GetComponent<CharacterBodyBehaviour>()) body->SetMaterialColor(engine::Color::Clear());
}

engine::Object* StunCondition::CreateEffect(int32_t id) {
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* effect =
        manager ? manager->LoadCharacterEx("e", id, EffectMaterial, CharacterManager::ResourceName("e", id), &GetObject())
                : nullptr;
    if (!effect) return nullptr;
    if (auto* body = effect->GetComponent<CharacterBodyBehaviour>()) {
        body->SetMotionRepeat(true);
        body->SetIsMotionEndDestroy(false);
    }
    if (auto* image = effect->GetComponent<CharacterBodyImage>()) image->SetMotionSpanFrame(StunEffectSpanFrames);
    // Twice the effect's own size whatever the character's scale.
    const engine::Vector3 scale = GetObject().LocalScale();
    // A character at local scale 0.5 gives the effect 4, which shows as 2; a zero axis falls back
    // to 2.
    effect->SetLocalScale({scale.x != 0 ? 2 / scale.x : 2, scale.y != 0 ? 2 / scale.y : 2, 1});
    effect->SetLocalPosition(EffectPosition);
    if (EffectFunc) EffectFunc(*effect);
    return effect;
}

engine::Routine StunCondition::BossWait() {
    for (;;) {
        // Fetched anew on each frame. Without the component the section is empty, which ends the
        // wait like the waiting section does.
        const auto* area = GetComponent<BossDamage>();
        const std::string section = area ? area->BossSection() : std::string();
        if (section.empty() || section == StunWaitSection) break;
        co_await engine::NextFrame{};
    }
    PlayMotion(StartMotion);
    co_await StartChildEnumerator(StunMain(), "NoName");
}

// Waits for the party skill first and then for the attack section to end. A skill may start during
// that second wait, which is why StunMain checks for one again.
engine::Routine StunCondition::AttackerWait() {
    while (StunPartySkillRunning(GetRuntime())) co_await engine::NextFrame{};
    while (StunSectionOf(&GetObject()) == StunAttackSection) co_await engine::NextFrame{};
    PlayMotion(StartMotion);
    co_await StartChildEnumerator(StunMain(), "NoName");
}

engine::Routine StunCondition::StunMain() {
    while (StunPartySkillRunning(GetRuntime())) co_await engine::NextFrame{};
    if (const auto* status = GetComponent<PcActionStatus>()) {
        // Panel numbers start at 1. The destination of a pending move goes first: pending 0 and
        // last 5 mark panel 5, pending 3 marks panel 3. The value is kept in target so that
        // ClearPanel removes the mark from the same panel, even if the member's moves change
        // meanwhile.
        const int32_t pending = status->NextPanelMoveData().GetDestinationPanelNumber();
        target = pending >= 1 ? pending : status->LastPanelMoveData().GetDestinationPanelNumber();
        // A member with neither a pending nor a last move marks no panel.
        if (target < 1) target = 0;
        if (target != 0)
            FormationPanelCondition::SetConditionByPanelNo(target, FormationPanelCondition::ConditionType::Failure);
    }
    if (engine::Object* first = effect1.Get())
        if (auto* body = first->GetComponent<CharacterBodyBehaviour>()) body->SetMaterialColor(engine::Color::White());
    co_await Wait(WaitTime, [this](float) {
        // The record's copy of the time runs down beside the wait but does not control it; the
        // length of the wait comes from WaitTime.
        if (m_Stateus) m_Stateus->SetStunTime(m_Stateus->StunTime() - TimeUtil::AnimationTimestep());
    });
    PlayMotion(EndMotion);
    Recover();
}

void StunCondition::PcStunRecover() { Recover(); }

void StunCondition::PlayMotion(const std::string& motion) {
    if (motion.empty()) return;
    if (auto* body = GetComponent<CharacterBodyBehaviour>()) body->SetMotion(motion, 0);
}

void StunCondition::Recover() {
    if (recovered_) return;
    // Set before anything else, because both the end of StunMain and PcStunRecover lead here, and
    // a second pass would add another no-stun window.
    recovered_ = true;
    if (m_Stateus) m_Stateus->SetIsStun(false);
    // A party member's window lasts NoStunWindow, a boss's keeps the component's default of 6
    // seconds. An object with neither component gets no window.
    if (GetComponent<PcActionStatus>()) {
        ClearPanel();
        GetObject().AddComponent<DisableStunTimeCondition>().EndTime = NoStunWindow;
    } else if (const auto* area = GetComponent<BossDamage>()) {
        const auto* data = GetComponent<BossData>();
        // The window goes where the next stun would land: on the part itself if parts are stunned
        // separately, else on the boss object.
        engine::Object* holder = data && data->IsPartsStunTarget() ? &GetObject() : area->BossObject();
        if (holder) holder->AddComponent<DisableStunTimeCondition>();
    }
    for (engine::Object* effect : {effect1.Get(), effect2.Get()})
        if (effect) GetRuntime().Destroy(*effect);
    GetRuntime().Destroy(*this);
}

void StunCondition::ClearPanel() {
    if (target == 0) return;
    FormationPanelCondition::DeleteConditionByPanelNo(target, FormationPanelCondition::ConditionType::Failure);
    // Zero stands for no marked panel and makes a repeated call harmless.
    target = 0;
}

void StunCondition::TvDestroy() {
    // Recover has already reset target through ClearPanel, so a panel is still marked here only
    // when the component goes before the stun has ended.
    if (target == 0) return;
    ClearPanel();
    for (engine::Object* effect : {effect1.Get(), effect2.Get()})
        if (effect) GetRuntime().Destroy(*effect);
}
