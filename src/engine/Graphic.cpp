#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/Fields.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

void Graphic::ReadFields(const FieldReader& fields) {
    fields.Read("color", color_);
    fields.Read("raycastTarget", raycastTarget_);
    fields.ReadAsset("material", material_);
}

void Graphic::WriteFields(FieldWriter& fields) const {
    fields.Write("color", color_);
    fields.Write("raycastTarget", raycastTarget_);
    fields.Write("material", std::static_pointer_cast<Asset>(material_));
}

}  // namespace engine
