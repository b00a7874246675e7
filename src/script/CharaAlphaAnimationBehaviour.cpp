/*
 * Fades alpha by writing an interpolated value in each LateUpdate. setData samples the start alpha
 * and stores the end; both it and LateUpdate write through Apply, which picks the targets.
 */
#include "script/CharaAlphaAnimationBehaviour.h"

#include "engine/CanvasGroup.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/AnimationProgress.h"
#include "script/CharacterBodyBehaviour.h"
#include "shell/TimeUtil.h"
#include "ui/SceneObjectExtentions.h"

#include <utility>

void CharaAlphaAnimationBehaviour::setData(float alpha, float time, std::function<void()> callback) {
    if (const auto* group = GetComponent<engine::CanvasGroup>()) m_StartAlpha_ = group->Alpha();
    else if (const auto* body = GetComponent<CharacterBodyBehaviour>()) m_StartAlpha_ = body->GetMaterialColor().a;
    else if (const auto* image = GetComponent<engine::Image>()) m_StartAlpha_ = image->GetColor().a;
    // The end alpha shows at once, but the callback still waits for LateUpdate.
    if (time <= 0) Apply(alpha);
    m_endAlpha_ = alpha;
    m_endTime_ = time;
    m_time_ = 0;
    Action_ = std::move(callback);
}

void CharaAlphaAnimationBehaviour::Apply(float alpha) {
    auto* body = GetComponent<CharacterBodyBehaviour>();
    auto* image = GetComponent<engine::Image>();
    engine::Color color = engine::Color::White();
    // With a body and an image but no canvas group, the image receives the body's red, green and
    // blue too.
    if (body) color = body->GetMaterialColor();
    else if (image) color = image->GetColor();
    color.a = alpha;
    if (body) body->SetMaterialColor(color);
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
    else if (image) SceneObjectExtentions::SetMultiplicativeColor(GetObject(), color);
}

void CharaAlphaAnimationBehaviour::LateUpdate() {
    const float progress = AnimationProgress(m_time_, m_endTime_);
    Apply(Lerp(m_StartAlpha_, m_endAlpha_, progress));
    if (progress >= 1) {
        // The callback is taken out before it runs, so with EndDestroy false the later frames find
        // none, and one that it sets through setData is not overwritten.
        if (auto action = std::exchange(Action_, nullptr)) action();
        if (EndDestroy) GetRuntime().Destroy(*this);
    }
    m_time_ += TimeUtil::AnimationTimestep();
}

void CharaAlphaAnimationBehaviour::ReadFields(const engine::FieldReader& fields) { fields.Read("EndDestroy", EndDestroy); }

void CharaAlphaAnimationBehaviour::WriteFields(engine::FieldWriter& fields) const { fields.Write("EndDestroy", EndDestroy); }
