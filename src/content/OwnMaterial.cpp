#include "content/OwnMaterial.h"

#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/ScrollRect.h"

engine::Material* OwnMaterial::ForWrite(engine::Image& image, std::string_view property) {
    const std::shared_ptr<engine::Material> current = image.GetMaterial();
    if (!current || !current->HasProperty(property)) return nullptr;
    if (!IsCopy(*current)) {
        image.SetMaterial(current->Instantiate());
    } else if (image.GetObject().GetComponentInParent<engine::ScrollRect>()) {
        auto fresh = current->Instantiate();
        fresh->SetName(current->Name());
        image.SetMaterial(std::move(fresh));
        current->Destroy();
    }
    return image.GetMaterial().get();
}

bool OwnMaterial::IsCopy(const engine::Material& material) {
    return material.Name().find(CloneMark) != std::string::npos;
}

void OwnMaterial::DestroyCopies(engine::Object& object, bool recursive) {
    for (const auto& component : object.Components()) {
        if (!dynamic_cast<const engine::Graphic*>(component.get())) continue;
        // Graphics other than images carry no material.
        if (const auto* image = dynamic_cast<const engine::Image*>(component.get()))
            if (const auto& material = image->GetMaterial(); material && IsCopy(*material)) material->Destroy();
        break;
    }
    if (recursive)
        for (engine::Object* child : object.Children()) DestroyCopies(*child, true);
}
