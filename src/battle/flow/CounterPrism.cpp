/*
 * Stops the pickup, registers it if the named vacuum exists, and gives its FadeAtPoint that
 * target, or nullptr when there is none.
 */
#include "battle/flow/CounterPrism.h"

#include "battle/flow/FadeAtPoint.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

void CounterPrism::SetupTowards(const char* vacuumName) {
    SetVelocity({0, 0, 0});
    engine::Object* vacuum = GetRuntime().Find(vacuumName);
    if (vacuum) Register(*vacuum);
    auto* fade = GetObject().GetComponent<FadeAtPoint>();
    if (!fade) fade = &GetObject().AddComponent<FadeAtPoint>();
    fade->SetTarget(vacuum);
}
