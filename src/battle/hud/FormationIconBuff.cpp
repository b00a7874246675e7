/*
 * Runs the icon shown for a party member's formation buff, from its start sound to its own
 * destruction. TvStart sets the picture, caption, plate, edge and rarity once from the member's
 * skill and stone, then starts a coroutine that follows the buff. That coroutine keeps no timer:
 * each frame it looks the buff up again in the battle data's list, swaps the duration effect as
 * the remaining share falls, and ends once the invoker has no entry left.
 */
#include "battle/hud/FormationIconBuff.h"

#include "battle/hud/HudEffect.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementStone.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/Rarity.h"
#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/extensions/Attribute.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The fallback for a missing skill or an unmapped effect. Its text is empty, so every caption
// stays off while the picture and plate still show.
constexpr FormationIconBuff::Kind FormationIconOtherKind{"Unique", {}, "Unique"};

/// Of the children of parentPath, switches on exactly the chosen one (none when empty).
void FormationIconShowOne(const engine::Object& root, const char* parentPath,
                          std::initializer_list<std::string_view> names, std::string_view chosen) {
    // A missing parent or child is skipped, so a prefab lacking one of the names loses just that
    // mark.
    engine::Object* parent = root.Find(parentPath);
    if (!parent) return;
    // The names not chosen are switched off as well, so the result does not depend on which
    // children the prefab left active. Children outside the list are left alone.
    for (const std::string_view name : names)
        if (engine::Object* node = parent->Find(name)) node->SetActive(!chosen.empty() && name == chosen);
}

// Any other attribute gives an empty name, which turns all four edges off.
std::string_view FormationIconEdgeName(Attribute attribute) {
    switch (attribute) {
    case Attribute::Fire: return "Fire";
    case Attribute::Water: return "Water";
    case Attribute::Earth: return "Earth";
    case Attribute::Wind: return "Wind";
    default: return {};
    }
}

std::string_view FormationIconRarityName(Rarity rarity) {
    switch (rarity) {
    case Rarity::R: return "R";
    case Rarity::SR: return "SR";
    case Rarity::UR: return "UR";
    case Rarity::LE: return "LE";
    default: return {};
    }
}

/// The first formation buff of the invoker, of that skill row when rowId is not negative.
const TemporaryBattleData::FormationBuffInfo* FormationIconEntry(int32_t invoker, int32_t rowId) {
    // A negative rowId matches any row. The result points at the list's own entry, so callers
    // fetch it anew each frame instead of holding it across a wait.
    for (const auto& entry : TemporaryData::BattleData().FormationBuffInfoList())
        if (entry.invokerIndex == invoker && (rowId < 0 || entry.buff.ActiveId() == rowId)) return &entry;
    return nullptr;
}

/// Whether the buff's remaining share is above the mark; a buff that has left the list is over.
/// A full duration of 0 puts any time left above every mark.
bool FormationIconAbove(int32_t invoker, int32_t rowId, float mark) {
    // The comparison is strict: with a full time of 10 and a mark of 0.5, 5.1 left is above and
    // exactly 5 is not.
    const auto* entry = FormationIconEntry(invoker, rowId);
    return entry && entry->buff.TimeLeft() > mark * entry->buff.GetContinuousTime();
}

}  // namespace

// The values are picture, text and plate, in that order. Plates exist only for Attack, Defense and
// Unique, so CRT_UP pairs the Critical picture with the Unique plate. The four pursuit effects
// share one caption.
FormationIconBuff::Kind FormationIconBuff::KindOf(EffectType type) {
    switch (type) {
    case EffectType::ATK_UP: return {"Attack", "ATK_UP", "Attack"};
    case EffectType::DEF_UP: return {"Defense", "DEF_UP", "Defense"};
    case EffectType::CRT_UP: return {"Critical", "CRT_UP", "Unique"};
    case EffectType::EVA_UP: return {"Dodge", "EVA_UP", "Unique"};
    case EffectType::PRISM_UP: return {"Unique", "PRISM_UP", "Unique"};
    case EffectType::ATTR_PURSUIT_FIRE:
    case EffectType::ATTR_PURSUIT_WATER:
    case EffectType::ATTR_PURSUIT_WIND:
    case EffectType::ATTR_PURSUIT_EARTH: return {"Unique", "ATTR_PURSUIT", "Unique"};
    case EffectType::ATTR_ATK_UP: return {"Attack", "ATTR_ATK_UP", "Unique"};
    case EffectType::ATTR_DEF_UP: return {"Defense", "ATTR_DEF_UP", "Unique"};
    default: return FormationIconOtherKind;
    }
}

FormationIconBuff::Kind FormationIconBuff::KindOf(const TemporaryBattleCharacter& member) {
    const auto skill = member.GetFormationSkill();
    if (!skill) return FormationIconOtherKind;
    try {
        // Only the first row decides the icon, even when the skill has several. An empty list or a
        // lookup that throws out_of_range falls back to the neutral kind.
        const auto rows = skill->MasterOriginalSkillActiveList();
        return rows.empty() ? FormationIconOtherKind : KindOf(rows.front()->effect_type());
    } catch (const std::out_of_range&) {
        return FormationIconOtherKind;
    }
}

void FormationIconBuff::TvStart() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(StartSe);
    if (const auto member = charaData.lock()) ShowMarks(*member);
    // Started even when the member has expired and the marks were skipped.
    StartRootEnumerator(Duration(), DurationTag);
}

void FormationIconBuff::ShowMarks(const TemporaryBattleCharacter& member) {
    const engine::Object& root = GetObject();
    const Kind kind = KindOf(member);
    FormationIconShowOne(root, "BuffIcon/Buff", {"Attack", "Defense", "Critical", "Dodge", "Unique"}, kind.picture);
    FormationIconShowOne(root, "BuffText",
                         {"ATK_UP", "ATTR_ATK_UP", "DEF_UP", "ATTR_DEF_UP", "CRT_UP", "EVA_UP", "PRISM_UP", "ATTR_PURSUIT"},
                         kind.text);
    FormationIconShowOne(root, "Base", {"Attack", "Defense", "Unique"}, kind.plate);
    // A member without a stone passes empty names below, hiding every edge and rarity mark.
    const auto stone = member.MasterElementStone();
    FormationIconShowOne(root, "BuffIcon/Edge", {"Fire", "Water", "Earth", "Wind"},
                         stone ? FormationIconEdgeName(stone->attribute()) : std::string_view{});
    FormationIconShowOne(root, "BuffIcon/Rarity", {"R", "SR", "UR", "LE"},
                         stone ? FormationIconRarityName(stone->rarity()) : std::string_view{});
}

engine::Routine FormationIconBuff::Duration() {
    // Only the index is kept, so the coroutine does not hold the member alive over its waits.
    const int32_t invoker = [this] {
        const auto member = charaData.lock();
        return member ? member->PartyIndex() : -1;
    }();
    while (!FormationIconEntry(invoker, -1)) co_await engine::NextFrame{};
    // The row is fixed here, after the wait has proved that an entry exists. The phase checks
    // below then measure this buff and not another of the same invoker.
    const int32_t rowId = FormationIconEntry(invoker, -1)->buff.ActiveId();
    engine::Object* parent = GetObject().Find(EffectDurationName);
    engine::Ref<engine::Object> effect;
    const auto showPhase = [&](int32_t phase) {
        // The previous effect goes first, so two phases never overlap; on the first call there is
        // none. Without a parent no effect loads, but the phases still run their course.
        if (engine::Object* old = effect.Get()) GetRuntime().Destroy(*old);
        effect = engine::Ref<engine::Object>(parent ? HudEffect::Load(PhaseEffectIds[phase], *parent, true) : nullptr);
    };
    showPhase(0);
    while (FormationIconAbove(invoker, rowId, PhaseOneEnd)) co_await engine::NextFrame{};
    // If the buff leaves the list early, both share checks fail at once and the phases advance
    // without waiting a frame.
    showPhase(1);
    while (FormationIconAbove(invoker, rowId, PhaseTwoEnd)) co_await engine::NextFrame{};
    showPhase(2);
    while (FormationIconEntry(invoker, -1)) co_await engine::NextFrame{};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(FinishSe);
    // Last step, because the object destroyed is the one this component sits on.
    GetRuntime().Destroy(GetObject());
}
