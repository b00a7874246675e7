/*
 * Blends an additive colour from a start to an end value, one write per LateUpdate. Either setData
 * arms it and resets the clock; the one without a start colour samples it from the same place
 * LateUpdate writes to, the body before the image.
 */
#include "script/CharaAddiveColorAnimationBehaviour.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/AnimationProgress.h"
#include "script/CharacterBodyBehaviour.h"
#include "shell/TimeUtil.h"
#include "ui/SceneObjectExtentions.h"

void CharaAddiveColorAnimationBehaviour::setData(engine::Color endColor, float time) {
    if (const auto* body = GetComponent<CharacterBodyBehaviour>()) m_StartColor_ = body->GetMaterialAddiveColor();
    else if (GetComponent<engine::Image>()) m_StartColor_ = SceneObjectExtentions::GetAddiveColor(GetObject());
    m_endColor_ = endColor;
    m_endTime_ = time;
    m_time_ = 0;
}

void CharaAddiveColorAnimationBehaviour::setData(engine::Color startColor, engine::Color endColor, float time) {
    m_StartColor_ = startColor;
    m_endColor_ = endColor;
    m_endTime_ = time;
    m_time_ = 0;
}

void CharaAddiveColorAnimationBehaviour::LateUpdate() {
    const float progress = AnimationProgress(m_time_, m_endTime_);
    const engine::Color color = LerpRgb(m_StartColor_, m_endColor_, progress, m_endTime_ <= 0 ? m_endColor_.a : 0);
    if (auto* body = GetComponent<CharacterBodyBehaviour>()) body->SetMaterialAddiveColor(color);
    else if (GetComponent<engine::Image>()) SceneObjectExtentions::SetAdditiveColor(GetObject(), color);
    // The end colour has been written by now, so it is what stays on the material.
    if (progress >= 1) GetRuntime().Destroy(*this);
    // The clock moves after the write, so the first step after setData is computed at time 0.
    m_time_ += TimeUtil::AnimationTimestep();
}
