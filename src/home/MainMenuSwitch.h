#pragma once
// A main menu button's scene switch: through the scene manager, not forced, so that a switch to the
// active scene is ignored.

#include "shell/scenes/SceneList.h"

void SwitchScene(SceneList::Scene scene);
/// Whether the home scene is the active one.
bool OnHomeScene();
