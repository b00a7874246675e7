/*
 * Both setters act on the shadow held at the time of the call and do nothing when there is none.
 */
#include "script/CharacterBodyBehaviour.h"

#include "engine/Object.h"
#include "script/BattleFieldPort.h"

void CharacterBodyBehaviour::SetSahdowScale(float x, float y) {
    if (engine::Object* shadow = ShadowObject()) shadow->SetLocalScale({x, y, 1});
}

void CharacterBodyBehaviour::SetSahdowOffet(float x, float y) {
    if (engine::Object* shadow = ShadowObject()) GetBattleFieldPort().SetShadowOffset(*shadow, {x, y, 1});
}
