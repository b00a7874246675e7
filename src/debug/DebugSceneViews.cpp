/*
 * Makes both developer views ready as soon as they start, then connects each to its scene content.
 * One hooks its menu button to the debug menu, the other hands the "active" character to its
 * motion list. A missing object is logged and leaves the view shown without that connection.
 */
#include "debug/DebugSceneViews.h"

#include "debug/CharacterView_Motion.h"
#include "debug/DebugMenu.h"
#include "engine/Button.h"
#include "engine/ComponentQueries.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/scenes/SceneManager.h"

#include <string>

namespace {

// The fade is finished before the view appears; without a scene manager the view still appears.
void ReadyAtOnce(ViewBase& view) {
    if (auto* manager = Talvane::SceneManager::Instance()) manager->FadeFinish();
    view.AppearImmediately();
}

}  // namespace

void DebugSceneView::Start() {
    ReadyAtOnce(*this);
    engine::Object* object = GetObject().Find(MenuButtonName);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    auto* menu = object ? object->GetComponent<DebugMenu>() : nullptr;
    if (!button || !menu) {
        engine::Log(engine::LogLevel::Warning, std::string("DebugSceneView: no \"") + MenuButtonName + "\" with a button and a DebugMenu");
        return;
    }
    // The click holds a Ref and tests it, since the menu may be gone by then.
    button->OnClick().Add([menu = engine::Ref<DebugMenu>(menu)] {
        if (menu) menu->OK();
    });
}

void DebugCharaSceneView::Start() {
    ReadyAtOnce(*this);
    auto* list = GetObject().GetComponentInChildren<CharacterView_Motion>(true);
    engine::Object* active = GetRuntime().Find(ActiveName);
    // With both missing, the log names only the motion list.
    if (!list || !active) {
        engine::Log(engine::LogLevel::Warning, std::string("DebugCharaSceneView: ") +
                                                   (list ? "no \"active\" character" : "no motion list") + ", nothing is listed");
        return;
    }
    list->set(*active, ActiveName);
}
