#include "battle/hud/HudEffect.h"

#include "engine/Object.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterManager.h"

#include <string>

engine::Object* HudEffect::Load(int32_t id, engine::Object& parent, bool repeat) {
    CharacterManager* manager = CharacterManager::getInstance();
    if (!manager) return nullptr;
    const std::string name = CharacterManager::ResourceName("e", id);
    engine::Object* effect = manager->LoadCharacterEx("e", id, Material, name, &parent);
    if (!effect) return nullptr;
    effect->SetName(name);
    if (auto* body = effect->GetComponent<CharacterBodyBehaviour>(); body && repeat) {
        body->SetIsMotionEndDestroy(false);
        body->SetMotionRepeat(true);
    }
    return effect;
}
