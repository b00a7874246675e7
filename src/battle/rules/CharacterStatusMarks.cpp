/*
 * Builds the status children of a battle character: two hidden holders with a looping effect each,
 * placed around the body in sibling order, and a pop-up receiver for damage and recovery numbers.
 * The holders are named "Buff" and "Debuff" because CharacterBuffStatus finds them by these names
 * and switches them on and off.
 */
#include "battle/rules/CharacterStatusMarks.h"

#include "battle/hud/BattleDamagePopUp.h"
#include "engine/Object.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"

#include <cstdint>

void AddStatusMarks(engine::Object& character, float buffMotionSecTime) {
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* body = character.Find("Body");
    // Without a body the marks are placed as if it stood at index 0.
    const int bodyIndex = body ? body->SiblingIndex() : 0;
    struct Mark {
        const char* name;
        int32_t id;
        const char* material;
        int32_t spanFrames;
        int siblingIndex;
    };
    // "Buff" goes just behind the body, "Debuff" just in front of it.
    const Mark marks[] = {{"Buff", 10071, "DefaultUIScreenMaterial", 1, bodyIndex},
                          {"Debuff", 10072, "DefaultUIAddMaterial", 3, bodyIndex + 2}};
    for (const Mark& mark : marks) {
        engine::Object& holder = character.CreateChild(mark.name);
        holder.SetLocalPosition({0, 0, 0});
        holder.SetLocalScale({1, 1, 1});
        holder.SetSiblingIndex(mark.siblingIndex);
        // Without a manager, or when loading fails, the holder still exists but stays empty.
        engine::Object* effect = manager ? manager->LoadCharacterEx("e", mark.id, mark.material,
                                                                    CharacterManager::ResourceName("e", mark.id), &holder)
                                         : nullptr;
        if (effect) {
            const bool buff = mark.id == 10071;
            if (buff) effect->SetLocalScale(effect->LocalScale() * 2.0f);
            if (auto* effectBody = effect->GetComponent<CharacterBodyBehaviour>()) {
                // Both settings keep the effect looping for as long as its holder lives, since the
                // mark is shown and hidden repeatedly rather than rebuilt.
                effectBody->SetIsMotionEndDestroy(false);
                effectBody->SetMotionRepeat(true);
                if (buff) effectBody->SetMotionSecTime(buffMotionSecTime);
            }
            if (auto* image = effect->GetComponent<CharacterBodyImage>()) image->SetMotionSpanFrame(mark.spanFrames);
        }
        holder.SetActive(false);
    }
}

void AddDamagePopUp(engine::Object& character, engine::Vector3 hitOffset) {
    engine::Object& damage = character.CreateChild("damage");
    damage.SetLocalPosition({0, 0, 0});
    damage.SetLocalScale({0.8f, 0.8f, 1});
    auto& popUp = damage.AddComponent<BattleDamagePopUp>();
    // The x offset is 10 whatever hitOffset.x holds; a hit offset with y 50 puts the numbers at
    // 80.
    popUp.SetDamageOffset({10, hitOffset.y + 30, hitOffset.z});
    popUp.SetRecoveryOffset({10, hitOffset.y + 30, hitOffset.z});
}
