/*
 * Looks up one child of an enemy, the shadow through the body component and the rest by path, and
 * logs a miss once per kind.
 */
#include "battle/enemies/EnemyParts.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "script/CharacterBodyBehaviour.h"

#include <string>

namespace {

const char* EnemyPartName(EnemyParts::Part part) {
    switch (part) {
    case EnemyParts::Part::Body: return "Body";
    case EnemyParts::Part::Image: return "Body/Image";
    case EnemyParts::Part::Damage: return "damage";
    case EnemyParts::Part::Shadow: break;
    }
    // Shadow ends up here; its name serves the log text alone.
    return "shadow";
}

}  // namespace

engine::Object* EnemyParts::Find(const engine::Object& enemy, Part part) {
    engine::Object* found = nullptr;
    if (part == Part::Shadow) {
        const auto* body = enemy.GetComponent<CharacterBodyBehaviour>();
        found = body ? body->ShadowObject() : nullptr;
    } else {
        found = enemy.Find(EnemyPartName(part));
    }
    // Damage has value 2, so its bit is 4. The mask belongs to this object, not to the enemy
    // passed in.
    const unsigned bit = 1u << static_cast<unsigned>(part);
    if (!found && !(logged_ & bit)) {
        logged_ |= bit;
        engine::Log(engine::LogLevel::Warning,
                    "enemy: no " + std::string(EnemyPartName(part)) + " under " + enemy.Path() + "; its step is skipped");
    }
    return found;
}
