#pragma once
// A short radial blur burst on a camera: scaled, fading copies of the picture around a centre point,
// which fade out over a main time, after which the component removes itself.

#include "engine/Math.h"
#include "engine/PostRenderStep.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class Object;
class RenderTexture;
}  // namespace engine

/// The adding code may change the settings before the first frame. Each blur draws through its own
/// copy of the blur material, so that several on one camera run apart.
class PostEffectBlur : public engine::PostRenderStep {
public:
    static constexpr const char* MaterialPath = "Download/Other/Pack_Material/PostBlur.mat";
    static constexpr const char* MainCanvasName = "MainCanvas";

    /// One copy: its scale and its opacity.
    struct Blur {
        float Rate = 1;
        float Alpha = 0;
    };

    /// Canvas units from the middle of the main canvas; (100, 0) until set.
    engine::Vector2 Center() const { return center_; }
    void SetCenter(engine::Vector2 center) { center_ = center; }
    /// Opacity of the newest copy; 0.25 until set.
    float StartAlpha() const { return startAlpha_; }
    void SetStartAlpha(float alpha) { startAlpha_ = alpha; }
    /// Scale step between copies, and over BlurFrame the shrink of every copy per frame; 0.015 until set.
    float Rate() const { return rate_; }
    void SetRate(float rate) { rate_ = rate; }
    /// The number of copies (its whole part; below 1 there are none); 8 until set.
    float BlurCount() const { return blurCount_; }
    void SetBlurCount(float count) { blurCount_ = count; }
    /// 5 until set; 0 or less leaves the copies' scales as they are.
    float BlurFrame() const { return blurFrame_; }
    void SetBlurFrame(float frames) { blurFrame_ = frames; }
    /// Animation seconds over which the whole effect fades out; 1 until set. 0 or less (or no number)
    /// ends the effect in its first frame.
    float BlurMainTime() const { return blurMainTime_; }
    void SetBlurMainTime(float seconds) { blurMainTime_ = seconds; }

    /// Overall opacity, 1 down to 0.
    float AllAlpha() const { return allAlpha_; }
    /// Animation seconds since the first frame.
    float Time() const { return time_; }
    /// The copies, newest first.
    const std::vector<Blur>& Blurs() const { return m_Blur; }
    const std::shared_ptr<engine::Material>& BlurMaterial() const { return m_material; }
    /// The screen-sized intermediate picture, from the first frame until removal.
    const std::shared_ptr<engine::RenderTexture>& IntermediateTexture() const { return intermediateRT; }

    void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination,
                       engine::Renderer& renderer) override;

    /// The settings under their names ("Center", "StartAlpha", "Rate", "BlurCount", "BlurFrame",
    /// "BlurMainTime").
    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int WholeCount() const;
    engine::Vector2 CenterUv();
    void HandToMaterial(engine::Vector2 centre) const;

    engine::Vector2 center_{100, 0};
    float startAlpha_ = 0.25f;
    float rate_ = 0.015f;
    float blurCount_ = 8;
    float blurFrame_ = 5;
    float blurMainTime_ = 1;
    float allAlpha_ = 1;
    float time_ = 0;
    std::vector<Blur> m_Blur;
    std::shared_ptr<engine::Material> m_material;
    std::shared_ptr<engine::RenderTexture> intermediateRT;
    engine::Ref<engine::Object> mainCanvas_;
};
