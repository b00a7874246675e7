#pragma once
// Where a frame is drawn: a backend interface and the null backend that draws nothing.

#include <memory>
#include <vector>

namespace engine {

class CanvasMesh;
class Material;
class RenderTexture;
class Runtime;

class Renderer {
public:
    /// The pass of a blit that runs every pass of the material's shader in order.
    static constexpr int AllPasses = -1;

    virtual ~Renderer() = default;
    /// Called once a frame, in the render phase: draws the canvases, then runs the post steps.
    virtual void Render(Runtime& runtime) = 0;
    /// Draws source into target through the pass of the material (or AllPasses); without a material,
    /// a plain copy stretched to the target. Post steps call it while the frame is rendered.
    virtual void Blit(const RenderTexture& source, RenderTexture& target, const Material* material, int pass) = 0;
};

/// Draws nothing, but runs the post steps over pictures of the screen's size (whose pixels it never
/// makes) and keeps the blits of the last frame for tests.
class NullRenderer final : public Renderer {
public:
    struct BlitRecord {
        /// Identities of the textures, valid only while their owners keep them.
        const RenderTexture* source = nullptr;
        const RenderTexture* target = nullptr;
        /// The material's shader and properties as they were at the blit; none for a plain copy.
        std::shared_ptr<const Material> material;
        int pass = 0;
    };

    struct MeshRecord {
        /// Identity of the graphic, valid only while it lives.
        const CanvasMesh* graphic = nullptr;
        /// Its material's properties as they were drawn; none without a material.
        std::shared_ptr<const Material> material;
    };

    NullRenderer();
    ~NullRenderer() override;
    static NullRenderer& Instance();

    void Render(Runtime& runtime) override;
    void Blit(const RenderTexture& source, RenderTexture& target, const Material* material, int pass) override;

    /// The blits of the last frame rendered, in order.
    const std::vector<BlitRecord>& Blits() const { return blits_; }
    /// Whether each frame records the canvas meshes drawn (off until asked: it walks the draw order).
    void SetRecordsCanvasMeshes(bool records) { recordsMeshes_ = records; }
    /// The canvas meshes of the last frame rendered while recording, in draw order.
    const std::vector<MeshRecord>& CanvasMeshes() const { return meshes_; }
    /// The camera picture and the output the last frame's post steps were given.
    const RenderTexture& Picture() const { return *picture_; }
    const RenderTexture& Output() const { return *output_; }

private:
    std::unique_ptr<RenderTexture> picture_;
    std::unique_ptr<RenderTexture> output_;
    std::vector<BlitRecord> blits_;
    bool recordsMeshes_ = false;
    std::vector<MeshRecord> meshes_;
};

}  // namespace engine
