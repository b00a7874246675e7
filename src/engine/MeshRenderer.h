#pragma once
// Triangles over one texture drawn outside the canvases' graphics, with materials and a sorting order.

#include "engine/Component.h"
#include "engine/UiMesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Material;
class Texture;

/// Drawn among the canvases by its own sorting order (equal orders in tree order), wherever it lies in
/// the tree; its mesh is in its object's local units, its vertex colours tinted by the first material
/// as MaterialTint says. The materials are the shared ones as set until Materials() is asked for,
/// which replaces each shared one by a per-object copy (Material::Instantiate) once.
class MeshRenderer : public Component {
public:
    std::int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(std::int32_t order) { sortingOrder_ = order; }

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
    /// The first material; nullptr when there is none.
    std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    /// Makes the material the only one.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This object's own copies: materials that are no copy yet are replaced by one first.
    const std::vector<std::shared_ptr<Material>>& Materials();

    /// Rebuilt by whoever feeds the renderer; drawn as it stands.
    UiMesh& Mesh() { return mesh_; }
    const UiMesh& Mesh() const { return mesh_; }
    /// The texture the mesh's texture coordinates address; none draws the vertex colours alone.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    /// "sortingOrder" and "material" (the only material).
    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    std::int32_t sortingOrder_ = 0;
    std::vector<std::shared_ptr<Material>> materials_;
    UiMesh mesh_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
