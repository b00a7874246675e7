/*
 * Polls the areas' InRect flags and requests music only when an area is newly chosen. When no area
 * holds the character nothing is requested or stopped here.
 */
#include "quest/map/AreaBGMManager.h"

#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/map/AreaBGM.h"

AreaBGMManager* AreaBGMManager::Instance() {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* object = runtime ? runtime->Find(ObjectName) : nullptr;
    return object ? object->GetComponent<AreaBGMManager>() : nullptr;
}

void AreaBGMManager::Refresh() { Current = nullptr; }

void AreaBGMManager::Update() {
    // The current area wins while it still holds the character, even where an earlier area in the
    // hierarchy overlaps it.
    if (const AreaBGM* current = Current.Get(); current && current->InRect) return;
    Current = nullptr;
    for (AreaBGM* area : GetObject().GetComponentsInChildren<AreaBGM>()) {
        if (!area->InRect) continue;
        Current = area;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(area->BgmNo, FadeTime);
        return;
    }
}
