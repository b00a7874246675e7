#include "battle/party/FormationPanelEffect.h"

#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "engine/Object.h"

namespace formation_panel {

engine::Object* LoadPanelEffect(int32_t id, const std::string& materialName, engine::Object* parent, bool loop) {
    CharacterManager* manager = CharacterManager::getInstance();
    if (!manager) return nullptr;
    engine::Object* effect = manager->LoadCharacterEx("e", id, materialName, "e" + std::to_string(id), parent);
    if (!effect) return nullptr;
    if (auto* body = effect->GetComponent<CharacterBodyImage>()) {
        body->SetMotionSpanFrame(2);
        body->SetMotionRepeat(loop);
        body->SetIsMotionEndDestroy(!loop);
    }
    return effect;
}

}  // namespace formation_panel
