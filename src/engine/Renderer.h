#pragma once
// Where a frame is drawn: a backend interface and the null backend that draws nothing.

namespace engine {

class Runtime;

class Renderer {
public:
    virtual ~Renderer() = default;
    /// Called once a frame, in the render phase.
    virtual void Render(Runtime& runtime) = 0;
};

class NullRenderer final : public Renderer {
public:
    static NullRenderer& Instance();
    void Render(Runtime&) override {}
};

}  // namespace engine
