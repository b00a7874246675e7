/*
 * Multiplies each turn onto the current local rotation, so the random start angle stays as an
 * offset under the spin.
 */
#include "battle/party/LoopRotate.h"

#include "battle/rules/BattleRandom.h"
#include "engine/Object.h"

void LoopRotate::Start() { Turn(BattleRandom::Range(0.0f, 360.0f)); }

void LoopRotate::Update() { Turn(m_Add); }

void LoopRotate::Turn(float degrees) {
    engine::Object& object = GetObject();
    object.SetLocalRotation(object.LocalRotation() * engine::Quaternion::FromEulerZ(degrees));
}
