#pragma once
// The sample title and the registration popup over it, built from the packed sample bundles with the
// engine's components only (the game's views are not registered), for drawing tests and benchmarks.

#include "engine/Bundle.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EngineComponents.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ViewTemplate.h"

#include <filesystem>
#include <string>

namespace testing_support {

/// A template of a packed sample bundle ("UiScene/Pack_Title") instantiated under parent; nullptr
/// when the bundle or the template is missing.
inline engine::Object* InstantiateSample(engine::Runtime& runtime, const std::filesystem::path& bundles,
                                         const std::string& bundle, const std::string& name,
                                         engine::Object* parent = nullptr) {
    auto opened = engine::Bundle::FromFile(bundles / (bundle + ".assetbundle"));
    if (!opened) return nullptr;
    auto view = (*opened)->Load<engine::ViewTemplate>(name);
    return view ? &view->Instantiate(runtime, parent) : nullptr;
}

/// The title, one second into its idle animation. Registers the engine's components.
inline bool BuildSampleTitle(engine::Runtime& runtime, const std::filesystem::path& bundles) {
    engine::RegisterEngineComponents(runtime.Registry());
    if (!InstantiateSample(runtime, bundles, "UiScene/Pack_Title", "Title.prefab")) return false;
    runtime.Step(30);
    return true;
}

/// The popup layer as the game builds it (a scaled canvas above the scenes), the dark back cover and
/// the registration popup.
inline bool AddSampleRegistrationPopup(engine::Runtime& runtime, const std::filesystem::path& bundles) {
    engine::Object& system = runtime.CreateObject("SystemCanvas");
    system.AddComponent<engine::RectTransform>();
    system.AddComponent<engine::Canvas>().SetSortingOrder(100);
    auto& scaler = system.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1280, 720});
    scaler.SetMatchWidthOrHeight(0.5f);
    engine::Object& root = system.CreateChild("PopupRoot");
    root.AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
    if (!InstantiateSample(runtime, bundles, "UiScene/Pack_Common", "BlackBoard.prefab", &root) ||
        !InstantiateSample(runtime, bundles, "UiPopup/Pack_UserName2", "User_Name2.prefab", &root))
        return false;
    runtime.Step(2);
    return true;
}

}  // namespace testing_support
