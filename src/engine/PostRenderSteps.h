#pragma once
// The post steps of a runtime and the chain a renderer runs them in once the canvases have drawn.

#include "engine/Ref.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class PostRenderStep;
class Renderer;
class RenderTexture;
class Runtime;

/// A runtime service (Runtime::Service); the steps enter it themselves while they are enabled.
class PostRenderSteps {
public:
    explicit PostRenderSteps(Runtime& runtime);
    PostRenderSteps(const PostRenderSteps&) = delete;
    PostRenderSteps& operator=(const PostRenderSteps&) = delete;
    ~PostRenderSteps();

    void Add(PostRenderStep& step);
    void Remove(PostRenderStep& step);
    bool Empty() const;

    /// Runs every step in order (see PostRenderStep), the first reading picture and the last writing
    /// output, through intermediates of the output's size kept for the next frame. A step that throws
    /// is logged and its source copied on. False, and output untouched, when there is no step.
    bool Run(const RenderTexture& picture, RenderTexture& output, Renderer& renderer);

private:
    std::vector<PostRenderStep*> Ordered() const;
    void RunStep(PostRenderStep* step, const RenderTexture& source, RenderTexture& destination, Renderer& renderer);

    std::vector<Ref<PostRenderStep>> steps_;  // in the order they were enabled
    std::array<std::unique_ptr<RenderTexture>, 2> between_;
};

}  // namespace engine
