/*
 * Answers the shell's tutorial wait by looking up the scene's TutorialActionScript afresh on each
 * call; with no running engine or no such script in the scene, both calls do nothing.
 */
#include "settings/tutorial/TutorialScriptWait.h"

#include "engine/Runtime.h"
#include "settings/tutorial/TutorialActionScript.h"

namespace {

TutorialActionScript* SceneTutorialScript() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<TutorialActionScript>() : nullptr;
}

}  // namespace

void TutorialScriptWait::Release() {
    if (TutorialActionScript* script = SceneTutorialScript()) script->TutorialWait = false;
}

void TutorialScriptWait::PauseEnd() {
    if (TutorialActionScript* script = SceneTutorialScript()) script->TutorialPauseEnd();
}
