/*
 * Builds the default overlay as an empty child object and destroys it through its own runtime.
 */
#include "shell/scenes/MainMenuOverlay.h"

#include "engine/Object.h"
#include "engine/Runtime.h"

engine::Object* MainMenuOverlay::Create(engine::Object& parent) {
    return &parent.GetRuntime().CreateObject(ObjectName, &parent);
}

void MainMenuOverlay::DisappearImmediately(engine::Object& menu) { menu.GetRuntime().Destroy(menu); }
