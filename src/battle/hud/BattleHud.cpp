/*
 * Passes each request on to the BattleDamagePopUp component of the given object. AddDamagePopUp
 * has to come first, since the other calls do nothing on an object without that component.
 */
#include "battle/hud/BattleHud.h"

#include "battle/hud/BattleDamagePopUp.h"
#include "engine/Object.h"

void BattleHud::AddDamagePopUp(engine::Object& object) {
    // A repeated call keeps the receiver already there.
    if (!object.GetComponent<BattleDamagePopUp>()) object.AddComponent<BattleDamagePopUp>();
}

void BattleHud::SetDamageOffset(engine::Object& object, engine::Vector3 point) {
    if (auto* receiver = object.GetComponent<BattleDamagePopUp>()) receiver->SetDamageOffset(point);
}

void BattleHud::Miss(engine::Object& object) {
    if (auto* receiver = object.GetComponent<BattleDamagePopUp>()) receiver->Miss();
}

void BattleHud::Total(engine::Object& object, const DamageData& damage) {
    if (auto* receiver = object.GetComponent<BattleDamagePopUp>()) receiver->Total(damage);
}
