#pragma once
// A component that processes its camera's picture after the camera has drawn: a post effect.

#include "engine/Component.h"

namespace engine {

class Renderer;
class RenderTexture;

/// The object the step sits on stands for its camera. The canvases all draw into one frame; after
/// the last has drawn, the steps run as one chain over that frame: objects in the order their first
/// step was enabled, steps in component order on their object, each reading what the one before it
/// wrote. A step runs while it is enabled in an active hierarchy.
class PostRenderStep : public Component {
public:
    /// Writes destination from source through renderer.Blit; a step with nothing to add copies
    /// source. Both textures are valid for this call only.
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination, Renderer& renderer) = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
