/*
 * Adds a StunCondition in each update that finds none.
 */
#include "debug/StunDebug.h"

#include "battle/rules/StunCondition.h"
#include "engine/Object.h"

void StunDebug::Update() {
    if (!GetObject().GetComponent<StunCondition>()) GetObject().AddComponent<StunCondition>();
}
