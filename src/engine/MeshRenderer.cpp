/*
 * Manages the renderer's material list and reads and writes its sorting order and first material.
 */
#include "engine/MeshRenderer.h"

#include "engine/Fields.h"
#include "engine/Material.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    materials_.clear();
    if (material) materials_.push_back(std::move(material));
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::Materials() {
    // Copies overwrite the shared entries in place, so SharedMaterials returns them too from then
    // on; null entries stay null.
    for (auto& material : materials_)
        if (material && !material->IsCopy()) material = material->Instantiate();
    return materials_;
}

void MeshRenderer::ReadFields(const FieldReader& fields) {
    fields.Read("sortingOrder", sortingOrder_);
    std::shared_ptr<Material> material;
    // When ReadAsset reports false, the present materials stay.
    if (fields.ReadAsset("material", material)) SetSharedMaterial(std::move(material));
}

void MeshRenderer::WriteFields(FieldWriter& fields) const {
    fields.Write("sortingOrder", sortingOrder_);
    fields.Write("material", std::static_pointer_cast<Asset>(SharedMaterial()));
}

}  // namespace engine
