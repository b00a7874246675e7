#pragma once
// The objects of the start scene and the scene views' type names.

namespace engine {
class ComponentRegistry;
class Object;
class Runtime;
}  // namespace engine

namespace Talvane {
class SceneManager;
}  // namespace Talvane

/// The base scene with its canvases adjusted to the screen, the full-screen fade ("FadeManager" with
/// its child "Image") under the main canvas, "CutinInfoManager", "SpriteInstantiator",
/// "TouchEffectGenerator", the action-script line cache "TvActionScriptResource", the
/// "CharacterManager", the sprite-motion cache "CharaMotionSpriteResouces", the shared 256 x 256
/// thumbnail set "Thum256x256TextureResource" and last "SceneManager"
/// under the main canvas (so that the scene views fill the design area), which shows the splash. All
/// persistent.
Talvane::SceneManager& BuildStartScene(engine::Runtime& runtime);
/// The same without "SceneManager": a run that shows one view of its own instead of the scene flow.
/// Returns the main canvas.
engine::Object& BuildStartSceneWithoutScenes(engine::Runtime& runtime);

void RegisterSceneViews(engine::ComponentRegistry& registry);
