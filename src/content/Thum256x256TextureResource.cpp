/*
 * Loads the bundles' sprite sheets over several frames into three maps keyed by sprite name, and
 * answers lookups from those maps. Setup starts the Load routine, which fills the maps sheet by
 * sheet and raises isEndLoad_ after the last bundle. Lookups also work during the load, so a name
 * may still be missing until IsLoadEnd is true. OnDisable and OnDestroy empty the maps through
 * Drop.
 */
#include "content/Thum256x256TextureResource.h"

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Material.h"

namespace {

template <typename T>
std::shared_ptr<T> Find(const std::unordered_map<std::string, std::shared_ptr<T>>& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

}  // namespace

void Thum256x256TextureResource::Setup() {
    if (!textures_.empty() || loading_) return;
    // Set before the start, so that a Load ending within the call would not have its own reset
    // overwritten.
    loading_ = true;
    // 0 also when the runtime refused the routine (an inactive object): a later Setup must try again.
    if (StartRoutine(Load()) == 0) loading_ = false;
}

engine::Routine Thum256x256TextureResource::Load() {
    for (std::string_view bundlePath : BundlePaths) {
        const std::string bundle(bundlePath);
        if (auto loaded = AssetBundleCache::LoadAssetBundle(bundle); !loaded) {
            engine::Log(engine::LogLevel::Error, loaded.Error());
            continue;
        }
        for (int sheet = 0; sheet < MaxSheets; ++sheet) {
            // Sheets count from 0 and the first empty atlas ends the bundle: with sheets 0 and 2
            // but no 1, only sheet 0 is loaded.
            const auto atlas = AssetBundleCache::GetAtlas(bundle + "/all_" + std::to_string(sheet) + ".png");
            if (atlas.empty()) break;
            const auto alphas = AssetBundleCache::GetAtlas(bundle + "/all_alpha_" + std::to_string(sheet) + ".png");
            // One instance serves the whole sheet. It stays null when the shared material is
            // missing, and getMaterial then returns nullptr for these names.
            std::shared_ptr<engine::Material> material;
            if (const auto shared = AssetBundleCache::GetMaterial(DefaultMaterialPath)) {
                material = shared->Instantiate();
                material->SetName("DefaultUIMaterial_AndAlpha");
            }
            for (const auto& sprite : atlas) {
                if (!textures_.emplace(sprite->Name(), sprite).second) {
                    engine::Log(engine::LogLevel::Error, "thumbnail " + sprite->Name() + " appears twice; the first stays");
                    // Skipping the material too keeps the first sprite paired with the material of
                    // its own sheet.
                    continue;
                }
                materials_.emplace(sprite->Name(), material);
            }
            for (const auto& alpha : alphas) textureAlphes_.emplace(alpha->Name(), alpha);
            co_await engine::NextFrame{};
        }
    }
    isEndLoad_ = true;
    loading_ = false;
}

std::shared_ptr<engine::Sprite> Thum256x256TextureResource::getSprite(const std::string& name) const {
    return Find(textures_, name);
}

std::shared_ptr<engine::Sprite> Thum256x256TextureResource::getSpriteAlpha(const std::string& name) const {
    return Find(textureAlphes_, name);
}

std::shared_ptr<engine::Material> Thum256x256TextureResource::getMaterial(const std::string& spriteName) const {
    return Find(materials_, spriteName);
}

void Thum256x256TextureResource::OnDisable() {
    // Leaving the active hierarchy stops the routine: the half-made set goes, so that a later Setup
    // loads it whole.
    if (!loading_ || GetObject().ActiveInHierarchy()) return;
    loading_ = false;
    Drop();
}

void Thum256x256TextureResource::OnDestroy() {
    Drop();
    SingletonComponent::OnDestroy();
}

void Thum256x256TextureResource::Drop() {
    // Runs before the maps are cleared, because the instances to destroy are found through
    // materials_.
    for (const auto& [name, material] : materials_)
        if (material) material->Destroy();
    textures_.clear();
    textureAlphes_.clear();
    materials_.clear();
}
