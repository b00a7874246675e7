#pragma once
// The engine's asset kinds. Libraries above the engine add their own kinds to a copy of this set.

namespace engine {

class AssetLoaders;

/// Kinds: "texture" (.png; with its sprites), "font" (.ttf, .otf), "text" (.bytes, .txt, .json,
/// .csv), "template" (.prefab), "material" (.mat), "animation-clip" (.anim) and
/// "animator-controller" (.controller) (RegisterMotionAssetLoaders).
void RegisterEngineAssetLoaders(AssetLoaders& loaders);

}  // namespace engine
