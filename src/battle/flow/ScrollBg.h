#pragma once
// One layer of a scrolling stage background: how it slides with the ground and drifts of its own.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>

namespace engine {
class Graphic;
}

enum class ScrollBgMode : int32_t { None = 0, Position = 1, UV = 2, UV_SHAKE = 3 };

/// On a layer's image (a raw image for UV layers). The settings come with the stage's content.
class ScrollBg final : public engine::Component {
public:
    static constexpr const char* DefaultMaterial = "Download/Other/Pack_Material/DefaultBGMaterial.mat";
    static constexpr const char* ScrollMaterial = "Download/Other/Pack_Material/DefaultBGHorizontalScrollMaterial.mat";
    /// A UV layer drifts only when its drift per frame is above this many units.
    static constexpr float MinUvDrift = 0.1f;

    ScrollBgMode mode = ScrollBgMode::None;
    /// Parallax: the share of the ground's distance the layer moves.
    float speedScaleForGroundScroll = 1;
    /// Units per second of the layer's own, whatever the ground does.
    float constantScrollSpeed = 0;
    /// Local x a Position layer jumps back to once at or left of loopEndPointX.
    float loopStartPointX = 0;
    float loopEndPointX = 0;

    /// constantScrollSpeed times the animation step.
    float ConstantScrollSpeedPerFrame() const;
    /// Moves the layer by the ground's distance of this frame and its own drift. A UV layer without a
    /// texture of some width stays.
    void Scroll(float groundPerFrame);

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    /// Gives the layer's image its material by mode.
    void SetUp() override;

private:
    engine::Graphic* Image();

    engine::Ref<engine::Graphic> image_;
};
