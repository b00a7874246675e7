/*
 * Blits the camera picture through the material held in mat_, which is loaded and saved as an
 * asset field.
 */
#include "ui/PostDraw.h"

#include "engine/Fields.h"
#include "engine/Material.h"
#include "engine/Renderer.h"

void PostDraw::OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination,
                             engine::Renderer& renderer) {
    renderer.Blit(source, destination, mat_.get(), engine::Renderer::AllPasses);
}

// The key must stay the same as in WriteFields.
void PostDraw::ReadFields(const engine::FieldReader& fields) { fields.ReadAsset("mat", mat_); }

void PostDraw::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("mat", std::static_pointer_cast<engine::Asset>(mat_));
}
