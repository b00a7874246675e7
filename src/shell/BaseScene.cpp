#include "shell/BaseScene.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"

#include <cstdint>

namespace {

constexpr engine::Vector2 DesignSize{1136, 640};

/// A child that covers its parent's rectangle, so that popups anchor to the whole canvas.
void AddCoveringChild(engine::Object& parent, const char* name) {
    auto& rect = parent.CreateChild(name).AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
}

/// A child of the design size in the middle of its parent.
engine::Object& AddDesignArea(engine::Object& parent, const char* name) {
    engine::Object& area = parent.CreateChild(name);
    area.AddComponent<engine::RectTransform>().SetSizeDelta(DesignSize);
    return area;
}

/// A persistent root canvas drawn in the sorting order, scaled from the design size, over a canvas
/// of the design size named canvasName; returns that canvas.
engine::Object& AddAdjustmentCanvas(engine::Runtime& runtime, const char* name, const char* canvasName,
                                    std::int32_t sortingOrder) {
    engine::Object& root = runtime.CreateObject(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(DesignSize);
    runtime.DontDestroyOnLoad(root);
    engine::Object& canvas = AddDesignArea(root, canvasName);
    canvas.AddComponent<engine::Canvas>();
    return canvas;
}

}  // namespace

engine::Object& BuildBaseScene(engine::Runtime& runtime) {
    // The popups and the loading overlay draw and take touches above every scene view (order 0).
    engine::Object& systemCanvas = AddAdjustmentCanvas(runtime, "SystemAdjustmentCanvas", "SystemCanvas", 100);
    AddCoveringChild(systemCanvas, "PopupRoot");
    AddCoveringChild(systemCanvas, "ErrorPopupRoot");
    engine::Object& mainCanvas = AddAdjustmentCanvas(runtime, "MainAdjustmentCanvas", "MainCanvas", 0);
    AddDesignArea(*mainCanvas.Parent(), "TilePosition");
    for (const char* name : {"MainCamera", "ActionScriptPlayers"}) runtime.DontDestroyOnLoad(runtime.CreateObject(name));
    return systemCanvas;
}
