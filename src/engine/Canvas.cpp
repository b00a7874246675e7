#include "engine/Canvas.h"

#include "engine/Fields.h"
#include "engine/Object.h"

namespace engine {
namespace {

const Canvas* ParentCanvas(const Canvas& canvas) {
    const Object* parent = canvas.GetObject().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

std::int32_t Canvas::EffectiveSortingOrder() const {
    const Canvas* parent = ParentCanvas(*this);
    return !parent || overrideSorting_ ? sortingOrder_ : parent->EffectiveSortingOrder();
}

void Canvas::ReadFields(const FieldReader& fields) {
    fields.Read("sortingOrder", sortingOrder_);
    fields.Read("overrideSorting", overrideSorting_);
}

void Canvas::WriteFields(FieldWriter& fields) const {
    fields.Write("sortingOrder", sortingOrder_);
    fields.Write("overrideSorting", overrideSorting_);
}

}  // namespace engine
