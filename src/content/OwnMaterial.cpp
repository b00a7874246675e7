#include "content/OwnMaterial.h"

#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/ScrollRect.h"

engine::Material* OwnMaterial::ForWrite(engine::Graphic& graphic, std::string_view property) {
    const std::shared_ptr<engine::Material> current = graphic.GetMaterial();
    if (!current || !current->HasProperty(property)) return nullptr;
    if (!current->IsCopy()) {
        graphic.SetMaterial(current->Instantiate());
    } else if (graphic.GetObject().GetComponentInParent<engine::ScrollRect>()) {
        auto fresh = current->Instantiate();
        fresh->SetName(current->Name());
        graphic.SetMaterial(std::move(fresh));
        current->Destroy();
    }
    return graphic.GetMaterial().get();
}

void OwnMaterial::DestroyCopies(engine::Object& object, bool recursive) {
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const engine::Graphic*>(component.get());
        if (!graphic) continue;
        if (const auto& material = graphic->GetMaterial(); material && material->IsCopy()) material->Destroy();
        break;
    }
    // By index: a view over a long list has thousands of objects below it, and a copy of each one's
    // children would cost an allocation each.
    if (recursive)
        for (std::size_t i = 0; i < object.ChildCount(); ++i) DestroyCopies(object.Child(i), true);
}
