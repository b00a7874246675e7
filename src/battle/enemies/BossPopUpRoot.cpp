/*
 * Tests the canvas itself before its descendants, so a canvas that bears the root's name is the
 * one returned.
 */
#include "battle/enemies/BossPopUpRoot.h"

#include "battle/hud/BattleDamagePopUp.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

engine::Object* BossPopUpRoot(engine::Runtime& runtime) {
    engine::Object* canvas = runtime.Find("CanvasUI");
    if (!canvas) return nullptr;
    return canvas->Name() == BattleDamagePopUp::RootName ? canvas : canvas->FindDescendant(BattleDamagePopUp::RootName);
}
