#pragma once
// The shared 256 x 256 thumbnail set: the sprite sheets of five thumbnail bundles, their alpha
// sheets and one material per sheet, by sprite name (sprites are named by resource id).

#include "engine/Routine.h"
#include "engine/SingletonComponent.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Material;
class Sprite;
}  // namespace engine

class Thum256x256TextureResource : public SingletonComponent<Thum256x256TextureResource> {
public:
    static constexpr std::array<std::string_view, 5> BundlePaths = {
        "Download/Character/Pack_Thum256x256", "Download/ElementStone/Pack_Thum256x256",
        "Download/Material/Pack_Thum256x256", "Download/Equipment/Pack_Thum256x256", "Download/Item/Pack_Thum256x256"};
    static constexpr int MaxSheets = 5;
    static constexpr std::string_view DefaultMaterialPath = "Download/Other/Pack_Material/DefaultUIMaterial_AndAlpha.mat";

    /// Starts the load, one sheet per frame, while the set is empty and no load runs. On an inactive
    /// object nothing starts, and a later call tries again.
    void Setup();
    bool IsLoadEnd() const { return isEndLoad_; }
    /// nullptr when the set has no such name.
    std::shared_ptr<engine::Sprite> getSprite(const std::string& name) const;
    std::shared_ptr<engine::Sprite> getSpriteAlpha(const std::string& name) const;
    std::shared_ptr<engine::Material> getMaterial(const std::string& spriteName) const;

protected:
    /// A load cut off by leaving the active hierarchy drops what it had loaded.
    void OnDisable() override;
    /// Destroys the sheets' materials and empties the set.
    void OnDestroy() override;

private:
    void Drop();
    /// A bundle that cannot be loaded is logged and skipped, and a name seen before keeps its first
    /// sprite, so that the load always ends.
    engine::Routine Load();

    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> textures_;
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> textureAlphes_;
    std::unordered_map<std::string, std::shared_ptr<engine::Material>> materials_;
    bool isEndLoad_ = false;
    bool loading_ = false;
};
