/*
 * Ends the scene manager's fade, then appears without an animation.
 */
#include "shell/scenes/SceneStandInView.h"

#include "shell/scenes/SceneManager.h"

void SceneStandInView::Start() {
    if (auto* manager = Talvane::SceneManager::Instance()) manager->FadeFinish();
    AppearImmediately();
}
