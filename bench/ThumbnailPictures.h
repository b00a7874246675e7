#pragma once
// The set-up shared by the benchmarks that show thumbnails: the packed sample's resident bundles and
// the 256×256 thumbnail pictures, loaded.

#include "content/AssetBundleCache.h"
#include "content/Thum256x256TextureResource.h"
#include "engine/BuiltinResources.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <cstdlib>
#include <iostream>
#include <memory>

/// Needs CLIENT_BUILTIN_DIR defined for the benchmark; aborts when a resident bundle is missing. The
/// caller destroys the pictures' object and resets the bundle cache.
inline Thum256x256TextureResource& LoadThumbnailPictures(engine::Runtime& runtime) {
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(CLIENT_BUILTIN_DIR));
    for (const char* resident :
         {"Download/Other/Pack_Material", "Download/UiScene/Pack_Common", "Download/Other/Pack_ActionScript"})
        if (!AssetBundleCache::LoadAssetBundle(resident)) {
            std::cerr << "no sample bundle " << resident << " in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
    auto& pictures = runtime.CreateObject("ThumbnailSet").AddComponent<Thum256x256TextureResource>();
    pictures.Setup();
    while (!pictures.IsLoadEnd()) runtime.Step();
    return pictures;
}
