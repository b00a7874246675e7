#pragma once
// The engine's asset kinds. Subsystems with kinds of their own add their registrations here.

namespace engine {

class AssetLoaders;

/// Kinds: "texture" (.png; with its sprites), "font" (.ttf, .otf), "text" (.bytes, .txt, .json,
/// .csv), "template" (.prefab), "material" (.mat), "animation-clip" (.anim) and
/// "animator-controller" (.controller) (RegisterMotionAssetLoaders).
void RegisterEngineAssetLoaders(AssetLoaders& loaders);

}  // namespace engine
