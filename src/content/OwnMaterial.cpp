#include "content/OwnMaterial.h"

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
