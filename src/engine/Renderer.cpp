/*
 * Stands in for a drawing backend: each frame it clears its records, notes the canvas meshes if
 * asked to, and runs the post steps over two textures it owns. The steps get this renderer as
 * their target for blits, so Blit fills the list that Render emptied just before.
 */
#include "engine/Renderer.h"

#include "engine/CanvasMesh.h"
#include "engine/DrawOrder.h"
#include "engine/InputServices.h"
#include "engine/Material.h"
#include "engine/PostRenderSteps.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"

namespace engine {

NullRenderer::NullRenderer()
    : picture_(std::make_unique<RenderTexture>(Screen::DefaultWidth, Screen::DefaultHeight)),
      output_(std::make_unique<RenderTexture>(Screen::DefaultWidth, Screen::DefaultHeight)) {}

NullRenderer::~NullRenderer() = default;

NullRenderer& NullRenderer::Instance() {
    static NullRenderer renderer;
    return renderer;
}

void NullRenderer::Render(Runtime& runtime) {
    blits_.clear();
    meshes_.clear();
    if (recordsMeshes_)
        for (Graphic* graphic : DrawOrder::Graphics(runtime))
            if (const auto* mesh = dynamic_cast<const CanvasMesh*>(graphic)) {
                const Material* material = mesh->GetMaterial().get();
                // The material is copied, so the record keeps the drawn properties even when the
                // live material changes later in the frame or in the next one.
                meshes_.push_back({mesh, material ? std::make_shared<const Material>(*material) : nullptr});
            }
    PostRenderSteps& steps = runtime.Service<PostRenderSteps>();
    // Without post steps the two textures keep their former size, while the blit list is already
    // empty.
    if (steps.Empty()) return;
    const Screen& screen = runtime.Service<InputServices>().GetScreen();
    picture_->Resize(screen.Width(), screen.Height());
    output_->Resize(screen.Width(), screen.Height());
    steps.Run(*picture_, *output_, *this);
}

void NullRenderer::Blit(const RenderTexture& source, RenderTexture& target, const Material* material, int pass) {
    blits_.push_back({&source, &target, material ? std::make_shared<const Material>(*material) : nullptr, pass});
}

}  // namespace engine
