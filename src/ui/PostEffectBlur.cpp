/*
 * Draws a fading blur from several scaled copies of the camera picture. Start builds the copies'
 * scales and alphas in m_Blur, its own material and a screen-sized texture. Each Update shrinks
 * the scales, hands the values to the material and works out the overall alpha, removing the
 * component when that reaches zero. OnRenderImage draws with what the last Update handed over, and
 * OnDestroy releases the material and the texture.
 */
#include "ui/PostEffectBlur.h"

#include "content/AssetBundleCache.h"
#include "engine/Fields.h"
#include "engine/InputServices.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/PictureBlit.h"
#include "engine/RectTransform.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"

#include <algorithm>
#include <cmath>

// Fractions are cut off, so 4.9 gives 4 copies. A NaN fails both comparisons and gives 0.
int PostEffectBlur::WholeCount() const {
    // Counts that are no number, or past any list a screen shows, build no copies.
    return blurCount_ >= 1 && blurCount_ <= 1024 ? static_cast<int>(blurCount_) : 0;
}

void PostEffectBlur::Start() {
    const int count = WholeCount();
    // With a count of 4, a start alpha of 0.8 and a rate of 0.1, the scales are 1, 0.9, 0.8, 0.7
    // and the alphas 0.8, 0.6, 0.4, 0.2.
    for (int i = 0; i < count; ++i)
        m_Blur.push_back({1 - static_cast<float>(i) * rate_, startAlpha_ - static_cast<float>(i) * (startAlpha_ / blurCount_)});
    // An own instance, so that the values written each frame do not reach the shared material and
    // OnDestroy may destroy it. If the material is not found, Update does nothing and the picture
    // passes unchanged.
    if (const auto shared = AssetBundleCache::GetMaterial(MaterialPath)) m_material = shared->Instantiate();
    const engine::Screen& screen = GetRuntime().Service<engine::InputServices>().GetScreen();
    intermediateRT = std::make_shared<engine::RenderTexture>(screen.Width(), screen.Height(), 0);
}

engine::Vector2 PostEffectBlur::CenterUv() {
    if (!mainCanvas_) mainCanvas_ = GetRuntime().Find(MainCanvasName);
    const engine::RectTransform* rect = mainCanvas_ ? mainCanvas_->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vector2 size = rect ? rect->Size() : engine::Vector2{};
    // Without a main canvas to measure the centre against, it is the picture's middle.
    if (!(size.x != 0 && size.y != 0)) return {0.5f, 0.5f};
    return {center_.x / (size.x * 0.5f) + 0.5f, center_.y / (size.y * 0.5f) + 0.5f};
}

// Requires m_material, which Update has checked. Both arrays follow the order of m_Blur, so the
// same index describes the same copy.
void PostEffectBlur::HandToMaterial(engine::Vector2 centre) const {
    std::vector<float> scales, alphas;
    for (const Blur& blur : m_Blur) {
        scales.push_back(blur.Rate);
        alphas.push_back(blur.Alpha * allAlpha_);
    }
    m_material->SetFloatArray(engine::PictureBlit::ScaleRateProperty, std::move(scales));
    m_material->SetFloatArray(engine::PictureBlit::AlphaRateProperty, std::move(alphas));
    m_material->SetVector(engine::PictureBlit::CenterProperty, {centre.x, centre.y, 0, 0});
}

void PostEffectBlur::Update() {
    if (!m_material) return;
    const engine::Vector2 centre = CenterUv();
    // A copy moves by one whole rate in blurFrame_ updates: a rate of 0.1 over 5 frames takes off
    // 0.02 each time. The test also keeps zero out of the division.
    if (blurFrame_ > 0)
        for (Blur& blur : m_Blur) blur.Rate -= rate_ / blurFrame_;
    std::erase_if(m_Blur, [](const Blur& blur) { return blur.Alpha <= 0; });
    if (static_cast<int>(m_Blur.size()) < WholeCount()) m_Blur.insert(m_Blur.begin(), Blur{1, startAlpha_});
    // Runs before allAlpha_ is renewed, so the material gets the overall alpha of the update
    // before.
    HandToMaterial(centre);
    // A main time that is no positive number would never end the fade (and divide by zero).
    allAlpha_ = blurMainTime_ > 0 && std::isfinite(blurMainTime_) ? std::clamp(1 - time_ / blurMainTime_, 0.0f, 1.0f) : 0;
    // The time advances after its use above; at 0.5 of a main time of 2 the overall alpha is 0.75.
    time_ += TimeUtil::AnimationTimestep();
    // Destroys this component, not the object that carries it.
    if (allAlpha_ <= 0) GetRuntime().Destroy(*this);
}

void PostEffectBlur::OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination,
                                   engine::Renderer& renderer) {
    if (!m_material || !intermediateRT) {
        renderer.Blit(source, destination, nullptr, 0);
        return;
    }
    // The effect is drawn into the intermediate texture first, then copied to the destination
    // without a material.
    renderer.Blit(source, *intermediateRT, m_material.get(), 0);
    renderer.Blit(*intermediateRT, destination, nullptr, 0);
}

void PostEffectBlur::OnDestroy() {
    intermediateRT.reset();
    if (m_material) m_material->Destroy();
    m_material.reset();
}

// The copies are built from these values in Start, so fields read later do not rebuild them. The
// names must match those in WriteFields.
void PostEffectBlur::ReadFields(const engine::FieldReader& fields) {
    fields.Read("Center", center_);
    fields.Read("StartAlpha", startAlpha_);
    fields.Read("Rate", rate_);
    fields.Read("BlurCount", blurCount_);
    fields.Read("BlurFrame", blurFrame_);
    fields.Read("BlurMainTime", blurMainTime_);
}

void PostEffectBlur::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("Center", center_);
    fields.Write("StartAlpha", startAlpha_);
    fields.Write("Rate", rate_);
    fields.Write("BlurCount", blurCount_);
    fields.Write("BlurFrame", blurFrame_);
    fields.Write("BlurMainTime", blurMainTime_);
}
