#include "shell/BaseScene.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

namespace {

/// A child that covers its parent's rectangle, so that popups anchor to the whole screen.
void AddCoveringChild(engine::Object& parent, const char* name) {
    parent.CreateChild(name).AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
}

}  // namespace

engine::Object& BuildBaseScene(engine::Runtime& runtime) {
    // The popups and the loading overlay draw and take touches above every scene view (order 0).
    engine::Object& systemCanvas = runtime.CreateObject("SystemCanvas");
    systemCanvas.AddComponent<engine::RectTransform>();
    systemCanvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
    auto& scaler = systemCanvas.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1280, 720});
    scaler.SetMatchWidthOrHeight(0.5f);
    AddCoveringChild(systemCanvas, "PopupRoot");
    AddCoveringChild(systemCanvas, "ErrorPopupRoot");
    for (const char* name : {"MainCanvas", "MainCamera", "ActionScriptPlayers"})
        runtime.DontDestroyOnLoad(runtime.CreateObject(name));
    runtime.DontDestroyOnLoad(systemCanvas);
    return systemCanvas;
}
