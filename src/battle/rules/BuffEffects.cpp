/*
 * Maps effect types to section names of the buff script and plays such a section on a combatant. A
 * display first asks BuffEffectTag for the name, hands it to BuffEffectPlayers::Play, and then
 * polls Playing until the started players are gone. The list holds references to the player
 * objects, which destroy themselves at the end of their section, so an entry can outlive its
 * object until Playing or Clear drops it.
 */
#include "battle/rules/BuffEffects.h"

#include "engine/Object.h"
#include "script/TvActionScript.h"

#include <algorithm>

namespace {

std::optional<std::string> BuffEffectAttributeTag(Attribute attribute) {
    switch (attribute) {
    case Attribute::Fire: return "ADD_FIRE";
    case Attribute::Water: return "ADD_WATER";
    case Attribute::Earth: return "ADD_EARTH";
    case Attribute::Wind: return "ADD_WIND";
    default: return std::nullopt;
    }
}

}  // namespace

// Several types share one section: the attribute variants of attack and defence changes show the
// plain section. A type that is not listed gives nullopt, which means there is nothing to play.
std::optional<std::string> BuffEffectTag(EffectType type, Attribute own) {
    switch (type) {
    case EffectType::REGENE: return "REGENERATION";
    case EffectType::ATK_UP:
    case EffectType::DAMAGE_UP_TARGET_ATTR_FIRE:
    case EffectType::DAMAGE_UP_TARGET_ATTR_WATER:
    case EffectType::DAMAGE_UP_TARGET_ATTR_EARTH:
    case EffectType::DAMAGE_UP_TARGET_ATTR_WIND:
    case EffectType::ATTR_ATK_UP: return "ATK_UP";
    case EffectType::ATK_DOWN: return "ATK_DOWN";
    case EffectType::DEF_UP:
    case EffectType::ATTR_DEF_UP: return "DEF_UP";
    case EffectType::DEF_DOWN:
    case EffectType::DEF_DOWN_ATTR: return "DEF_DOWN";
    case EffectType::CRT_UP: return "CRT_UP";
    case EffectType::EVA_UP: return "EVA_UP";
    case EffectType::DEX_DOWN: return "DEX_DOWN";
    case EffectType::PRISM_UP: return "PRISM_UP";
    case EffectType::ANTI_FIRE: return "ANTI_FIRE";
    case EffectType::ANTI_WATER: return "ANTI_WATER";
    case EffectType::ANTI_EARTH: return "ANTI_EARTH";
    case EffectType::ANTI_WIND: return "ANTI_WIND";
    case EffectType::ATTR_PURSUIT_FIRE: return "ADD_FIRE";
    case EffectType::ATTR_PURSUIT_WATER: return "ADD_WATER";
    case EffectType::ATTR_PURSUIT_WIND: return "ADD_WIND";
    case EffectType::ATTR_PURSUIT_EARTH: return "ADD_EARTH";
    case EffectType::SLOW: return "SLOW";
    case EffectType::NERF_FIRE: return "NERF_FIRE";
    case EffectType::NERF_WATER: return "NERF_WATER";
    case EffectType::NERF_EARTH: return "NERF_EARTH";
    case EffectType::NERF_WIND: return "NERF_WIND";
    case EffectType::SHOCK_WAVE: return "SHOCK_WAVE";
    case EffectType::DEBUFF_RESCISSION: return "DEBUFF_RESCISSION";
    case EffectType::STUN_UP: return "STUN_UP";
    case EffectType::PRISM_CHARGE: return "PRISM_CHARGE";
    case EffectType::DAMAGE_CUT: return "DAMAGE_CUT";
    // The row itself names no attribute here, so the owner's decides: Fire gives ADD_FIRE, the
    // same section as ATTR_PURSUIT_FIRE. An attribute outside the four gives no section.
    case EffectType::SELF_ATTR_PURSUIT: return BuffEffectAttributeTag(own);
    default: return std::nullopt;
    }
}


void BuffEffectPlayers::Play(const std::string& tag, engine::Object& owner) {
    // The test compares owners, not tags: while ATK_UP runs on an owner, a call with DEF_UP for
    // the same owner is dropped. Another owner gets its own player.
    const bool shown = std::any_of(players_.begin(), players_.end(), [&](const auto& player) {
        const engine::Object* object = player.Get();
        // An entry whose player is already destroyed yields null and does not block a new one.
        const auto* script = object ? object->GetComponent<TvActionScript>() : nullptr;
        return script && script->SelfObject() == &owner;
    });
    if (shown) return;
    // A section that could not be started returns null and is not recorded, so Playing does not
    // wait for it.
    if (engine::Object* player = TvActionScript::PlayAndEndDelete(BuffEffectScript, tag, nullptr, &owner))
        players_.emplace_back(*player);
}

bool BuffEffectPlayers::Playing() {
    std::erase_if(players_, [](const auto& player) { return !player.Get(); });
    return !players_.empty();
}
