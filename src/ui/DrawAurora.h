#pragma once
// An image that draws a waving ribbon (an aurora) instead of its sprite rectangle.

#include "engine/Image.h"

#include <cstdint>

/// Fifty quads from x −700 to 700, each 600 high, whose mid-line follows a sum of three sines that
/// drifts one step each time the mesh is built (once a drawn frame), with the texture scrolling
/// along the ribbon by 0.001 per build.
class DrawAurora : public engine::Image {
public:
    static constexpr int Quads = 50;

    /// The ribbon's height offset at wave step n, in canvas units.
    static float WaveHeight(std::int32_t n);
    /// Meshes built so far.
    std::int32_t Counter() const { return counter_; }
    /// The wave phase last computed: 0.005 times the last step.
    float Phase() const { return s_; }

protected:
    void OnPopulateMesh(engine::UiMesh& mesh) const override;

private:
    // Building the mesh advances the drift: they count what has been built.
    mutable std::int32_t counter_ = 0;
    mutable float s_ = 0;
};
