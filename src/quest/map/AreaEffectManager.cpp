/*
 * Watches the areas' InRect flags and, when the current area no longer holds the point, hands over
 * to the first one in hierarchy order that does.
 */
#include "quest/map/AreaEffectManager.h"

#include "engine/Object.h"
#include "quest/map/AreaEffect.h"

void AreaEffectManager::Refresh() { Current = nullptr; }

void AreaEffectManager::Update() {
    if (const AreaEffect* current = Current.Get(); current && current->InRect) return;
    AreaEffect* old = Current.Get();
    Current = nullptr;
    for (AreaEffect* area : GetObject().GetComponentsInChildren<AreaEffect>())
        if (area->InRect) {
            Current = area;
            break;
        }
    AreaEffect* next = Current.Get();
    // The old area must be remembered before Current is cleared, or its effect would never be told
    // to fade.
    if (old && old != next) old->EnvEffectOff();
    if (next) next->EnvEffectOn();
}
