/*
 * Assembles the start scene in code: the base scene first, then the screen adjustment, the fade,
 * the long-lived helper objects and, if wanted, the scene manager. BuildStartScene is the variant
 * without scenes plus the manager, so an addition to the shared part reaches both.
 * RegisterSceneViews separately ties type names to the view classes; it creates no objects.
 */
#include "shell/scenes/StartScene.h"

#include "content/Thum256x256TextureResource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterManager.h"
#include "script/TvActionScriptResource.h"
#include "shell/BaseScene.h"
#include "shell/TouchEffectGenerator.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/SceneStandInView.h"
#include "shell/scenes/Splash.h"
#include "shell/scenes/SplashFade.h"
#include "shell/scenes/Title.h"
#include "shell/scenes/UserName.h"
#include "ui/CutinInfoManager.h"
#include "ui/FadeManager.h"
#include "ui/OutSideScreenAdjustment.h"
#include "ui/OutSideTiles.h"
#include "ui/SpriteInstantiator.h"

namespace {

// Creates a root object that survives scene loads and puts one component on it. The object is
// marked before T is added, so T already starts on a persistent object.
template <typename T>
T& AddRunLong(engine::Runtime& runtime, const char* name) {
    engine::Object& object = runtime.CreateObject(name);
    runtime.DontDestroyOnLoad(object);
    return object.AddComponent<T>();
}

void BuildFade(engine::Runtime& runtime, engine::Object& canvas) {
    engine::Object& fade = runtime.CreateObject("FadeManager", &canvas);
    engine::Object& image = fade.CreateChild("Image");
    auto& rect = image.AddComponent<engine::RectTransform>();
    // Anchors at the parent's opposite corners with a zero size delta stretch the image over the
    // whole canvas at whatever size it has.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    // The fade starts as opaque black, so the screen is covered from the beginning until something
    // clears it.
    image.AddComponent<engine::Image>().SetColor({0, 0, 0, 1});
    fade.AddComponent<FadeManager>();
}

/// The base scene's canvases keep the design area whole on every screen; the main one fills the
/// margins of a wide screen with tiles.
void AdjustToTheScreen(engine::Object& systemCanvas, engine::Object& mainCanvas) {
    // The adjustment goes on the parents of the canvases, so both canvases must have one; the
    // pointers are used unchecked.
    systemCanvas.Parent()->AddComponent<OutSideScreenAdjustment>();
    engine::Object& mainRoot = *mainCanvas.Parent();
    mainRoot.AddComponent<OutSideScreenAdjustment>();
    mainRoot.AddComponent<OutSideTiles>();
}

/// The scene views fill the main canvas: the design area.
Talvane::SceneManager& AddSceneManager(engine::Object& mainCanvas) {
    engine::Object& object = mainCanvas.CreateChild("SceneManager");
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return object.AddComponent<Talvane::SceneManager>();
}

}  // namespace

Talvane::SceneManager& BuildStartScene(engine::Runtime& runtime) {
    // The manager comes last, when the fade and the helper objects already exist for the views it
    // brings up.
    return AddSceneManager(BuildStartSceneWithoutScenes(runtime));
}

engine::Object& BuildStartSceneWithoutScenes(engine::Runtime& runtime) {
    engine::Object& systemCanvas = BuildBaseScene(runtime);
    // BuildBaseScene must have run before this lookup, and the path has to match the names it
    // gives its objects, because the result is dereferenced directly.
    engine::Object& mainCanvas = *runtime.Find("MainAdjustmentCanvas/MainCanvas");
    AdjustToTheScreen(systemCanvas, mainCanvas);
    BuildFade(runtime, mainCanvas);
    AddRunLong<CutinInfoManager>(runtime, "CutinInfoManager");
    AddRunLong<SpriteInstantiator>(runtime, "SpriteInstantiator");
    AddRunLong<TouchEffectGenerator>(runtime, "TouchEffectGenerator");
    AddRunLong<TvActionScriptResource>(runtime, "TvActionScriptResource");
    AddRunLong<CharacterManager>(runtime, "CharacterManager");
    AddRunLong<CharaMotionSpriteResouces>(runtime, "CharaMotionSpriteResouces");
    AddRunLong<Thum256x256TextureResource>(runtime, "Thum256x256TextureResource");
    return mainCanvas;
}

void RegisterSceneViews(engine::ComponentRegistry& registry) {
    // The string is the key under which a view is found, so renaming a class must not change it
    // unless its users change too.
    registry.Add<Splash>("Splash");
    registry.Add<SplashFade>("SplashFade");
    registry.Add<Title>("Title");
    registry.Add<UserName>("UserName");
    // Ready at once in the home, quest map and tutorial scenes' places until those screens register
    // themselves by their names.
    registry.Add<SceneStandInView>("MyPage");
    registry.Add<SceneStandInView>("Map");
    registry.Add<SceneStandInView>("Tutorial");
    registry.Add<SceneStandInView>("SceneStandInView");
}
