/*
 * Creates sprite effects through the character manager and finds the board panels they are laid
 * on. LoadFieldEffect builds on LoadPanelEffect, then moves the new object to the panel and scales
 * it. A failed load comes back as nullptr, so callers must test the result.
 */
#include "battle/party/FormationPanelEffect.h"

#include "battle/party/FormationPanelNumber.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"

namespace formation_panel {

engine::Object* LoadPanelEffect(int32_t id, const std::string& materialName, engine::Object* parent, bool loop) {
    CharacterManager* manager = CharacterManager::getInstance();
    if (!manager) return nullptr;
    engine::Object* effect = manager->LoadCharacterEx("e", id, materialName, "e" + std::to_string(id), parent);
    if (!effect) return nullptr;
    // An effect without this component is still returned, but gets no frame span, repeat or end
    // behaviour here.
    if (auto* body = effect->GetComponent<CharacterBodyImage>()) {
        body->SetMotionSpanFrame(2);
        body->SetMotionRepeat(loop);
        body->SetIsMotionEndDestroy(!loop);
    }
    return effect;
}

engine::Object* FindBoardPanel(int32_t number) {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* board = runtime ? runtime->Find("FormationPanelBoard") : nullptr;
    if (!board || !IsPanelNumber(number)) return nullptr;
    // Panels are looked up by lane and place: number 6 is lane 5 / 3 + 1 = 2 and place 5 % 3 + 1 =
    // 3, so the name is "2_3".
    return board->Find(std::to_string(LaneOf(number)) + "_" + std::to_string(PlaceOf(number)));
}

engine::Object* LoadFieldEffect(int32_t id, const engine::Object& panel, engine::Vector3 scale, bool loop) {
    engine::Object* effect = LoadPanelEffect(id, "EffectDefault", panel.GetRuntime().Find("Effects"), loop);
    if (!effect) return nullptr;
    effect->SetPosition(panel.Position());
    effect->SetLocalScale(scale);
    return effect;
}

}  // namespace formation_panel
