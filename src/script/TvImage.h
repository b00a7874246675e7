#pragma once
// A UI image drawn as a fixed stack of ten horizontal strips, 1024 × 1024 units around its pivot,
// so that a vertex-animating material has rows of vertices to move.

#include "engine/Image.h"
#include "engine/UiMesh.h"

#include <array>
#include <vector>

/// The image's rectangle, sprite coordinates and colour do not shape the mesh; its material and
/// texture still apply.
class TvImage final : public engine::Image {
public:
    static constexpr int Strips = 10;
    static constexpr float Side = 1024;

    using Quad = std::array<engine::UiVertex, 4>;

    /// The quads every image draws, bottom to top, filled by the first image made and never cleared.
    static const std::vector<Quad>& vertex() { return vertex_; }
    /// Tests only: empties the shared quads.
    static void Reset() { vertex_.clear(); }

protected:
    void SetUp() override;
    void OnPopulateMesh(engine::UiMesh& mesh) const override;

private:
    inline static std::vector<Quad> vertex_;
};
