/*
 * Carries out the boss words of an action script, each found by its numeric code in a table of
 * small functions. SetEventData wraps a line in a timed event that calls Perform when it fires,
 * while Play calls Perform at once. Perform finds the line's object and its boss controller,
 * checks that the word can run with them, and passes both to the word's body. The body reads its
 * parameters and then acts on the controller, its status and parts, or the effects. Objects,
 * events and damage reports go through callbacks set on the script object, and a step whose
 * callback is unset is skipped.
 */
#include "battle/enemies/BossActioinScript.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossMaterialEffect.h"
#include "battle/enemies/BossVoiceBehaviour.h"
#include "battle/party/PanelGroup.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossParts.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodySkeleton.h"
#include "script/CharacterManager.h"
#include "script/ScriptParameter.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotFollow.h"
#include "script/TimeEvent.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

/// Slots shown or hidden by "boss_visible_slot" fade over this many seconds.
constexpr float BossWordSlotFadeTime = 0.3f;
// The one target name boss_action_cancel_ui_pos accepts.
constexpr const char* BossWordMainBody = "boss_main_body";
// Material used when a boss_atk_dmg line leaves MainParam4 empty.
constexpr const char* BossWordDefaultMaterial = "EffectDefault";
constexpr const char* BossWordPopupRoot = "DamagePopupRoot";

/// What a word's body works on: the line's subject and, when it is a boss body, its controller.
struct BossWordTarget {
    // The references point at data owned by Perform's caller, so a body may use them during its
    // call but must not store them.
    BossActioinScript& set;
    const TimeSequenceData& line;
    const std::string& section;
    // Null only for boss_atk_dmg; Perform stops every other word that has no subject.
    engine::Object* subject = nullptr;
    // Never null in a body whose table entry leaves anySubject false, which is why those bodies
    // use it without a test.
    BossActionNormal* boss = nullptr;
};

using BossWordBody = void (*)(BossWordTarget&);

bool BossWordFlag(const TimeSequenceData& line, const std::string& text) {
    return ScriptParameter::ParseBool(line.CommandName(), text);
}

int32_t BossWordInt(const TimeSequenceData& line, const std::string& text) {
    return ScriptParameter::ParseInt(line.CommandName(), text);
}

// The fallback covers an empty field only. Text that is present must still parse, so a typing
// error is reported and not replaced by the default.
float BossWordFloat(const TimeSequenceData& line, const std::string& text, float fallback) {
    return text.empty() ? fallback : ScriptParameter::ParseFloat(line.CommandName(), text);
}

float BossWordFloat(const TimeSequenceData& line, const std::string& text) {
    return ScriptParameter::ParseFloat(line.CommandName(), text);
}

// Rebuilds the line for log messages with single spaces between fields: {"a", "b"} gives "a b". A
// space is added only once text is non-empty, so an empty first field leaves no leading space.
std::string BossWordLineText(const TimeSequenceData& line) {
    std::string text;
    for (const std::string& field : line.Data()) text += (text.empty() ? "" : " ") + field;
    return text;
}

TemporaryBattleBoss* BossWordStatus(const BossWordTarget& target) {
    return target.boss ? target.boss->Status().get() : nullptr;
}

/// The first part with the label; nullptr for a boss without it.
TemporaryBattleBossParts* BossWordPart(const BossWordTarget& target, const std::string& label) {
    const TemporaryBattleBoss* status = BossWordStatus(target);
    if (!status) return nullptr;
    for (const auto& part : status->GetPartsList())
        if (part && part->GetMasterData().label() == label) return part.get();
    return nullptr;
}

// The object the script holds as "self", which need not be the line's subject. Words using both
// take parts from the subject's boss and slots from this object.
engine::Object* BossWordSelf(const BossWordTarget& target) {
    return target.set.GetObjInDict ? target.set.GetObjInDict("self") : nullptr;
}

// All three numbers are read into locals first, so one that does not parse throws before a
// component is added.
void BossWordMist(BossWordTarget& target) {
    const float start = BossWordFloat(target.line, target.line.MainParam0());
    const float end = BossWordFloat(target.line, target.line.MainParam1());
    const float duration = BossWordFloat(target.line, target.line.MainParam2());
    target.subject->AddComponent<BossMaterialEffect>().Setup(start, end, duration, target.line.MainParam3());
}

// Does two separate things: it places an effect on every panel the first boss targets, then
// reports the hit. The boss comes from the battle data, not from the line's subject, so the word
// works without one. When no effect can be placed, the hit is still counted and reported.
void BossWordAtkDmg(BossWordTarget& target) {
    const TimeSequenceData& line = target.line;
    const float angle = BossWordFloat(line, line.MainParam1(), 0);
    const float scaleX = BossWordFloat(line, line.MainParam2(), 1);
    const float scaleY = BossWordFloat(line, line.MainParam3(), 1);
    const std::string material = line.MainParam4().empty() ? BossWordDefaultMaterial : line.MainParam4();
    const std::string& motion = line.MainParam0();
    // The id is the motion name without its first character, so "a12" gives 12. The 0 for an empty
    // name is never used, since the effects below need a motion.
    const int32_t effectId = motion.empty() ? 0 : BossWordInt(line, motion.substr(1));
    const auto& bosses = TemporaryData::BattleData().BossList();
    const PanelGroup* panels = PanelGroup::Instance();
    CharacterManager* manager = CharacterManager::getInstance();
    if (!motion.empty() && !bosses.empty() && bosses.front() && panels && manager) {
        engine::Runtime& runtime = target.set.GetRuntime();
        for (const int32_t panel : bosses.front()->TargetPanelIdList()) {
            engine::Object* effect =
                manager->LoadCharacterEx("e", effectId, material, motion, runtime.Find(BossWordPopupRoot));
            // A failed load costs only this panel its effect; the remaining panels are still
            // handled.
            if (!effect) continue;
            effect->SetPosition(panels->getPanelCenter(panel));
            effect->SetLocalScale({scaleX, scaleY, 1});
            effect->SetLocalRotation(engine::Quaternion::FromEulerZ(angle));
        }
    }
    // Without a listener the count stays as it is. With one it is raised before the report, so the
    // first hit of a count starting at 0 arrives as 1, next to BossAtkCountMax.
    if (!target.set.OnAttackDamage) return;
    ++target.set.BossAtkCount;
    target.set.OnAttackDamage(target.section, target.set.BossAtkCount, target.set.BossAtkCountMax);
}

void BossWordCancelUiPos(BossWordTarget& target) {
    const TimeSequenceData& line = target.line;
    // Lines for another target leave before their numbers are read, so bad numbers in them are not
    // logged.
    if (line.MainParam0() != BossWordMainBody) return;
    const float x = BossWordFloat(line, line.MainParam2());
    const float y = BossWordFloat(line, line.MainParam3());
    if (TemporaryBattleBoss* status = BossWordStatus(target)) {
        status->SetActionCancelSlot(line.MainParam1());
        status->SetActionCancelOffset({x, y, 0});
    }
}

void BossWordSetupPartsSlot(BossWordTarget& target) { target.boss->SetupSlot(); }

void BossWordBreakLoopEffect(BossWordTarget& target) {
    if (TemporaryBattleBossParts* part = BossWordPart(target, target.line.MainParam0()))
        part->BreakPartsSlotEffectList.push_back({target.line.MainParam1(), target.line.MainParam2()});
}

// Matches by substring, so "arm" takes "arm_L" and also "forearm", and an empty parameter takes
// every slot. Each match goes into two lists of the part: the slots tied to its breaking and the
// slots for its damage colour.
void BossWordBreakSlotIncludeName(BossWordTarget& target) {
    TemporaryBattleBossParts* part = BossWordPart(target, target.line.MainParam0());
    const engine::Object* self = BossWordSelf(target);
    const auto* skeleton = self ? self->GetComponent<CharacterBodySkeleton>() : nullptr;
    if (!part || !skeleton) return;
    // The list is created only when unset, so a second line for the same part adds to the first
    // one's slots. It exists from here on even if no slot matches.
    if (!part->BreakPartsSlotList) part->BreakPartsSlotList.emplace();
    for (const std::string& slot : skeleton->GetAllSlotNames()) {
        if (slot.find(target.line.MainParam1()) == std::string::npos) continue;
        part->BreakPartsSlotList->push_back(slot);
        part->DamageColorSlotList.push_back(slot);
    }
}

// Fades a slot of "self" in or out, unless the slot belongs to a part that is already broken.
void BossWordVisibleSlot(BossWordTarget& target) {
    const std::string& slot = target.line.MainParam0();
    const bool visible = BossWordFlag(target.line, target.line.MainParam1());
    engine::Object* self = BossWordSelf(target);
    if (!self) return;
    if (const auto* follow = self->GetComponent<SkeletonSlotFollow>()) follow->CheckSlotName(slot);
    if (const TemporaryBattleBoss* status = BossWordStatus(target))
        for (const auto& part : status->GetPartsList()) {
            // Only parts with no health left and a break list matter. If such a part lists
            // "arm_L", a line that would show or hide "arm_L" ends here, so a destroyed arm is not
            // brought back by a later script line.
            if (!part || part->Hp() > 0 || !part->BreakPartsSlotList) continue;
            const auto& broken = *part->BreakPartsSlotList;
            if (std::find(broken.begin(), broken.end(), slot) != broken.end()) return;
        }
    auto& animation = self->GetOrAddComponent<SkeletonSlotAlphaAnimation>();
    auto& pending = animation.AlphaAnimInfo();
    // Drops fades already queued for this slot before the new one is set, so an earlier hide and a
    // later show do not both drive its alpha. Fades of other slots stay.
    pending.erase(std::remove_if(pending.begin(), pending.end(), [&](const AlphaAnimInfo& info) { return info.m_name == slot; }),
                  pending.end());
    animation.setData(slot, visible ? 1.0f : 0.0f, BossWordSlotFadeTime);
}

void BossWordFollowSlotOffset(BossWordTarget& target) {
    const TimeSequenceData& line = target.line;
    // Read before the component is looked up, so numbers that do not parse are logged even when
    // the subject follows no slot.
    const engine::Vector3 offset{BossWordFloat(line, line.MainParam2()), BossWordFloat(line, line.MainParam3()),
                                 BossWordFloat(line, line.MainParam4())};
    if (auto* follow = target.subject->GetComponent<SkeletonSlotFollow>())
        follow->SetFollowOffset(line.MainParam0(), line.MainParam1(), offset);
}

// The enemy's name is MainParam3 and the knock-back flag MainParam4. Everything is read before
// OnCreateEnemy, so a bad field creates no enemy.
void BossWordCreateMonster(BossWordTarget& target) {
    const TimeSequenceData& line = target.line;
    const int32_t lane = BossWordInt(line, line.MainParam0());
    const int32_t x = BossWordInt(line, line.MainParam1());
    const int32_t number = BossWordInt(line, line.MainParam2());
    const bool knockBack = BossWordFlag(line, line.MainParam4());
    const std::string& name = line.MainParam3();
    engine::Object* enemy = target.boss->OnCreateEnemy(lane, x, number, name, knockBack);
    if (!enemy || !target.set.AddObject) return;
    // The name is tested after the enemy has been created. If it is taken, the object already
    // registered keeps it, and the new enemy stays in battle but later lines cannot address it by
    // name.
    if (target.set.GetObjInDict && target.set.GetObjInDict(name)) {
        engine::Log(engine::LogLevel::Error,
                    "boss line " + BossWordLineText(line) + ": the script holds \"" + name + "\" already, the enemy stays unnamed");
        return;
    }
    target.set.AddObject(name, *enemy);
}

void BossWordAllDeath(BossWordTarget& target) { target.boss->SubEnemiesDeath(); }
void BossWordLvUp(BossWordTarget& target) { target.boss->SubEnemiesLvUp(); }
void BossWordSelectPanel(BossWordTarget& target) { target.boss->SelectPanel(); }
void BossWordCollision(BossWordTarget& target) { target.boss->SetCollision(BossWordFlag(target.line, target.line.MainParam0())); }

void BossWordPartsCollision(BossWordTarget& target) {
    const bool flag = BossWordFlag(target.line, target.line.MainParam0());
    target.boss->SetDamageSwitch(flag, BossWordInt(target.line, target.line.MainParam1()));
}

void BossWordPanelTargetView(BossWordTarget& target) {
    target.boss->ViewSelectPanel(BossWordFlag(target.line, target.line.MainParam0()));
}

void BossWordRecovery(BossWordTarget& target) { target.boss->Recovery(); }
void BossWordRevives(BossWordTarget& target) { target.boss->Revives(); }

// Fades the effects in the controller's CreateEffects list, the same list
// BattleEnemies::CreateEffects hands out. The list itself is not emptied.
void BossWordDeathFadeout(BossWordTarget& target) {
    const float seconds = BossWordFloat(target.line, target.line.MainParam0());
    for (const auto& ref : target.boss->CreateEffects) {
        engine::Object* effect = ref.Get();
        // An effect may have been destroyed since it was listed; its reference then yields null.
        if (!effect) continue;
        // Alpha animations already on the effect are destroyed first, so they do not work against
        // the new fade.
        for (CharaAlphaAnimationBehaviour* running : effect->GetComponents<CharaAlphaAnimationBehaviour>())
            effect->GetRuntime().Destroy(*running);
        auto& fade = effect->AddComponent<CharaAlphaAnimationBehaviour>();
        fade.EndDestroy = false;
        fade.setData(0, seconds, nullptr);
    }
}

void BossWordRevivesParts(BossWordTarget& target) { target.boss->RevivesParts(target.line.MainParam0()); }
void BossWordDeathRevives(BossWordTarget& target) { target.boss->DeathRevives(); }
void BossWordLineABack(BossWordTarget& target) { target.boss->CreateEnemyLineABack = true; }

// Needs a subject but no boss controller. The part label is left empty, as the line names only the
// voice.
void BossWordVoice(BossWordTarget& target) {
    if (auto* voice = target.subject->GetComponent<BossVoiceBehaviour>())
        voice->PlayVoice(BossActioinScript::GetBossVoiceType(target.line.MainParam0()), {});
}

struct BossWordEntry {
    // Null marks a code that is not carried out here; BossWordFind then reports it as unknown.
    BossWordBody body = nullptr;
    /// Acts without a boss controller on the subject.
    bool anySubject = false;
};

/// Codes 77 to 100; 83 and 85 are the player's own.
constexpr std::array<BossWordEntry, BossActioinScript::LastCode - BossActioinScript::FirstCode + 1> BossWordTable{{
    {&BossWordMist},                  // 77 boss_mist
    {&BossWordAtkDmg, true},          // 78 boss_atk_dmg
    {&BossWordCancelUiPos},           // 79 boss_action_cancel_ui_pos
    {&BossWordSetupPartsSlot},        // 80 setup_boss_parts_slot
    {&BossWordBreakLoopEffect},       // 81 boss_parts_break_loop_effect
    {&BossWordBreakSlotIncludeName},  // 82 boss_break_slot_include_name
    {},                               // 83 damage_color_slot_include_name
    {&BossWordVisibleSlot},           // 84 boss_visible_slot
    {},                               // 85 boss_clear_effect
    {&BossWordVoice, true},           // 86 boss_voice
    {&BossWordFollowSlotOffset},      // 87 boss_follow_slot_offset
    {&BossWordCreateMonster},         // 88 boss_create_monster
    {&BossWordAllDeath},              // 89 boss_create_monster_all_death
    {&BossWordLvUp},                  // 90 boss_create_monster_lvup
    {&BossWordSelectPanel},           // 91 boss_select_panel
    {&BossWordCollision},             // 92 boss_collision
    {&BossWordPartsCollision},        // 93 boss_parts_collision
    {&BossWordPanelTargetView},       // 94 boss_panel_target_view
    {&BossWordRecovery},              // 95 boss_recovery
    {&BossWordRevives},               // 96 boss_revives
    {&BossWordDeathFadeout},          // 97 boss_death_fadeout
    {&BossWordRevivesParts},          // 98 boss_revives_parts
    {&BossWordDeathRevives},          // 99 boss_death_revives
    {&BossWordLineABack},             // 100 boss_create_lineA_enemy_back
}};

// The range is checked before the subtraction becomes an unsigned index. With the table starting
// at 77, code 84 reads row 7, boss_visible_slot, while 83 reads the empty row 6 and gives null.
// Rows are found by position alone, so their order must follow the codes.
const BossWordEntry* BossWordFind(int32_t code) {
    if (code < BossActioinScript::FirstCode || code > BossActioinScript::LastCode) return nullptr;
    const BossWordEntry& entry = BossWordTable[static_cast<std::size_t>(code - BossActioinScript::FirstCode)];
    return entry.body ? &entry : nullptr;
}

}  // namespace

// Returns null when the line is missing, the code has no body here, or no event can be made, so
// the caller must test the result.
std::shared_ptr<TimeEvent> BossActioinScript::SetEventData(int32_t code, const std::shared_ptr<const TimeSequenceData>& line) {
    if (!line || !BossWordFind(code) || !CreateTimeEvent) return nullptr;
    std::shared_ptr<TimeEvent> event = CreateTimeEvent(line->CommandName(), line->Time());
    if (!event) return nullptr;
    // The event may fire after this script object is gone. The callback therefore holds an engine
    // reference and checks it, instead of using this directly.
    const engine::Ref<BossActioinScript> set = this;
    // The action name is read now, not when the event fires, so a hit is reported under the action
    // that scheduled it even if another has begun. The shared pointer to the line is captured too
    // and keeps the line alive until then.
    event->SetEvent([set, code, line, section = ActionName ? ActionName() : std::string()] {
        if (BossActioinScript* alive = set.Get()) alive->Perform(code, *line, section);
    });
    return event;
}

// Runs within the call, so the line need not be shared and the action name is the current one.
void BossActioinScript::Play(int32_t code, const TimeSequenceData& line) {
    Perform(code, line, ActionName ? ActionName() : std::string());
}

void BossActioinScript::Perform(int32_t code, const TimeSequenceData& line, const std::string& section) {
    const BossWordEntry* entry = BossWordFind(code);
    if (!entry) return;
    BossWordTarget target{*this, line, section};
    target.subject = GetObjInDict ? GetObjInDict(line.ObjectName()) : nullptr;
    target.boss = target.subject ? target.subject->GetComponent<BossActionNormal>() : nullptr;
    // Most bodies use target.boss untested, so this check must stay ahead of the call. Only words
    // marked anySubject pass without a controller.
    if (!entry->anySubject && !target.boss) return;
    // boss_voice is also marked anySubject but reads the subject, so boss_atk_dmg is the single
    // word let through without one.
    if (!target.subject && entry->body != &BossWordAtkDmg) return;
    // Bodies read their numbers and flags before they change anything. A value that fails to parse
    // thus leaves the battle untouched, and the script goes on after one logged line.
    try {
        entry->body(target);
    } catch (const std::invalid_argument& error) {
        engine::Log(engine::LogLevel::Error, "boss line " + BossWordLineText(line) + " does not read, nothing done: " + error.what());
    }
}

// Forwards to TvActionScript, so both scripts read a voice name the same way.
BossVoiceType BossActioinScript::GetBossVoiceType(const std::string& value) { return TvActionScript::GetBossVoiceType(value); }
