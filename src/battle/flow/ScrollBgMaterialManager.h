#pragma once
// The switch of a background canvas between the normal and the shadow world: a circular wipe drawn by
// the background materials, which the character shadows follow.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class RawImage;
}  // namespace engine

/// On "CanvasBg" and "CanvasFg" from the first world switch on. Material properties: "_R" the square of
/// the wipe radius, "_FRate", "_center" (x, y, 0, 0), "_change" which world is drawn inside the wipe.
class ScrollBgMaterialManager final : public TvBehaviour {
public:
    static constexpr const char* MaterialFolder = "Download/Other/Pack_Material/";
    static constexpr const char* WorldMaterial = "DefaultBGHorizontalScrollMaterial2";
    static constexpr const char* ChangeWorldSe = "se_btl_change_world_02";
    /// Seconds of each of the shadow switch's two waits.
    static constexpr float ChangeWait = 0.1f;
    static constexpr float RateStep = 0.003f;

    std::vector<engine::Ref<engine::RawImage>> RawList;
    std::vector<engine::Ref<engine::Image>> ImageList;
    /// Growth of the wipe radius per frame.
    float m_Speed = 10;
    float m_R = 0;
    float m_Rate = 0;
    engine::Vector2 Center{0, 0};
    /// False while the shadow world is shown.
    bool IsNormal = true;

    /// Every active texture and sprite image under the object (itself included) takes the material
    /// MaterialFolder + name + ".mat".
    void SetMaterial(const std::string& name);
    void SetMaterialInt(std::string_view property, int32_t value);
    /// Writes (x, y, 0, 0).
    void SetVector(std::string_view property, float x, float y);
    void StartBGNormalToShadowWorld();
    void StartBGShadowWorldToNormal();

protected:
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    engine::Routine ToShadow();
    template <typename Write> void ForEachMaterial(Write&& write);
};
