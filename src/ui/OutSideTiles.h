#pragma once
// The tiled bands that fill the sides of a wide screen beyond the design area.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/OutSideScreenAdjustment.h"

#include <vector>

namespace engine {
class CanvasScaler;
class Image;
class Object;
class RectTransform;
}  // namespace engine

/// Sits on a root canvas object with a canvas scaler and a child "TilePosition" the size of the
/// design area. At creation, on a wide screen only, it makes the scaler match the height and builds
/// under "TilePosition" the bands "TileLeft" and "TileRight", each as wide as the root's margin on
/// its side, showing the common bundle's tile picture tiled. The bands are built once and never
/// resized. Built before the common bundle is loaded (at start-up), they take the picture in the
/// first frame that finds the bundle loaded.
class OutSideTiles : public engine::Component {
public:
    static constexpr const char* TileBundlePath = "Download/UiScene/Pack_Common";
    static constexpr const char* TileSpritePath = "Download/UiScene/Pack_Common/Base/tile_outside.png";
    static constexpr const char* TilesPositionName = "TilePosition";

    engine::Object* TilesPosition() const { return m_TilesPosition.Get(); }

protected:
    void SetUp() override;
    void Update() override;

private:
    void BuildBand(const char* name, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 size);
    /// Gives the bands the tile picture once its bundle is loaded; false while it is not.
    bool ShowTiles();

    float m_width = OutSideScreenAdjustment::DesignWidth;
    float m_height = OutSideScreenAdjustment::DesignHeight;
    float m_aspect = 0;
    float m_parentAspect = m_width / m_height;
    engine::Ref<engine::CanvasScaler> m_ParentCanvasScaler;
    engine::Ref<engine::RectTransform> m_ParentTransfrom;
    engine::Ref<engine::Object> m_TilesPosition;
    std::vector<engine::Ref<engine::Image>> bands_;
    bool waitingForTiles_ = false;
};
