#pragma once
// A graphic whose triangles its owner builds, drawn over one texture with the graphic's material.

#include "engine/Asset.h"
#include "engine/Graphic.h"
#include "engine/UiMesh.h"

#include <memory>
#include <string_view>

namespace engine {

/// The mesh is in the object's local units and is drawn as it stands (no rectangle, no modifiers).
/// Owners that change the look every frame give it a material copy of their own and set its named
/// parameters; the backends stand in for the material's shader with the three parameters below.
class CanvasMesh final : public Graphic {
public:
    /// Quads (four vertices, six indices each) reaching beyond this u are not drawn.
    static constexpr std::string_view RateProperty = "_Rate";
    /// Multiplies the vertices' alpha.
    static constexpr std::string_view AlphaProperty = "_Alpha";
    /// Added to every u.
    static constexpr std::string_view AddUProperty = "_AddU";

    UiMesh& Mesh() { return mesh_; }
    const UiMesh& Mesh() const { return mesh_; }
    void SetMesh(UiMesh mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    /// The mesh with the material's parameters applied, those it lacks leaving it as it is. A mesh
    /// that is not made of quads is only recoloured and scrolled.
    UiMesh DrawnMesh() const;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    UiMesh mesh_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
