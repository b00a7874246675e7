#include "engine/Renderer.h"

namespace engine {

NullRenderer& NullRenderer::Instance() {
    static NullRenderer renderer;
    return renderer;
}

}  // namespace engine
