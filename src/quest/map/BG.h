#pragma once
// The world-map background: its moving sea and the culling of tiles far from the camera.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class Object;
}  // namespace engine
class TvImage;

/// Its tiles are the TvImage images of its tree; those named "m_s…" (but not "…(1)") are sea tiles.
/// Per-frame constants are counted at 30 frames per second.
class BG final : public engine::Component {
public:
    static constexpr const char* MapMaterialPath = "Download/Other/Pack_Material/map.mat";
    static constexpr const char* SeaMaterialPath = "Download/Other/Pack_Material/map_sea.mat";
    /// A tile farther than this from the camera in the plane is not drawn.
    static constexpr float CullDistance = 1450;
    /// A tile farther than this above or below the camera is not drawn.
    static constexpr float CullHeight = 1030;
    static constexpr float WaveStep = 0.049087387f;
    static constexpr float SwellStep = 0.023799945f;

    std::shared_ptr<engine::Material> m;
    std::shared_ptr<engine::Material> m_sea;
    /// Phases of the sea's motion, radians.
    float r = 0;
    float r0 = 0;
    std::vector<engine::Ref<TvImage>> imList;

    /// Whether a tile of that object name takes the sea material.
    static bool IsSeaTile(const std::string& name);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void MoveSea();
    void CullTiles();

    engine::Ref<engine::Object> camera_;
};
