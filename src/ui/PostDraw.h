#pragma once
// Runs a camera's picture through one authored material, always.

#include "engine/PostRenderStep.h"

#include <memory>

namespace engine {
class Material;
}  // namespace engine

/// Without a material the picture passes unchanged.
class PostDraw : public engine::PostRenderStep {
public:
    const std::shared_ptr<engine::Material>& Mat() const { return mat_; }
    void SetMat(std::shared_ptr<engine::Material> material) { mat_ = std::move(material); }

    void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination,
                       engine::Renderer& renderer) override;

    /// "mat": the material.
    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

private:
    std::shared_ptr<engine::Material> mat_;
};
