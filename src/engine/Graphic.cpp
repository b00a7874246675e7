/*
 * Finds a graphic's neighbours (rect, canvas, mesh modifiers) by searching the object tree on each
 * call, so nothing is cached that could go stale. Colour, raycast flag and material pass through
 * the field reader and writer; the tint does not, so a copy made that way starts with a white
 * tint.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/Fields.h"
#include "engine/Material.h"
#include "engine/MeshModifier.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

void Graphic::ApplyMeshModifiers(UiMesh& mesh) const {
    const auto& components = GetObject().Components();
    // The size is read again on each turn, so a modifier added during the loop also gets the mesh.
    for (std::size_t i = 0; i < components.size(); ++i)  // a modifier may add components
        if (auto* modifier = dynamic_cast<MeshModifier*>(components[i].get()); modifier && modifier->IsActiveAndEnabled())
            modifier->ModifyMesh(mesh);
}

bool Graphic::HasMeshModifier() const {
    for (const auto& component : GetObject().Components())
        if (auto* modifier = dynamic_cast<MeshModifier*>(component.get()); modifier && modifier->IsActiveAndEnabled())
            return true;
    return false;
}

void Graphic::ReadFields(const FieldReader& fields) {
    fields.Read("color", color_);
    fields.Read("raycastTarget", raycastTarget_);
    // A field that holds no asset clears the material, while an absent one or one of another asset
    // type keeps it.
    fields.ReadAsset("material", material_);
}

void Graphic::WriteFields(FieldWriter& fields) const {
    fields.Write("color", color_);
    fields.Write("raycastTarget", raycastTarget_);
    fields.Write("material", std::static_pointer_cast<Asset>(material_));
}

}  // namespace engine
