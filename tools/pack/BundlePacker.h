#pragma once
// Builds bundle archives from source folders.

#include "engine/AssetLoaders.h"
#include "engine/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pack {

/// A source folder holds "manifest.json" and the bundle's files. Every file below it (but the
/// manifest and names starting with ".") is an asset named by its path from the folder, of the
/// kind its extension gives. The manifest's "assets" object adds settings per asset name: "kind"
/// (instead of the extension's), "file" (the bytes come from this path, absolute or from the
/// folder, so that a large system file need not be copied), and the kind's own settings
/// ("sprites", "pixelsPerUnit" of a texture). Every asset is decoded once to check it: pictures,
/// sprite rectangles, template structure and the bundle assets templates refer to.
engine::Result<std::string> PackBundle(const std::filesystem::path& source,
                                       std::shared_ptr<const engine::AssetLoaders> loaders = engine::AssetLoaders::Default());

/// PackBundle, written to the output file (its folder is made when missing).
engine::Result<void> PackBundleFile(const std::filesystem::path& source, const std::filesystem::path& output,
                                    std::shared_ptr<const engine::AssetLoaders> loaders = engine::AssetLoaders::Default());

/// Packs every source folder below sourceRoot into outputRoot, at its path from sourceRoot plus
/// ".assetbundle" (data/sample/Download/UiScene/Pack_Title gives UiScene/Pack_Title.assetbundle
/// from the root data/sample/Download). Returns the files written.
engine::Result<std::vector<std::filesystem::path>> PackTree(
    const std::filesystem::path& sourceRoot, const std::filesystem::path& outputRoot,
    std::shared_ptr<const engine::AssetLoaders> loaders = engine::AssetLoaders::Default());

}  // namespace pack
