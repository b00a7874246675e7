/*
 * Tints a character body step by step from the colour sampled in setData to the given one.
 */
#include "script/CharaColorAnimationBehaviour.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/AnimationProgress.h"
#include "script/CharacterBodyBehaviour.h"
#include "shell/TimeUtil.h"

void CharaColorAnimationBehaviour::setData(engine::Color color, float time) {
    if (const auto* body = GetComponent<CharacterBodyBehaviour>()) m_StartColor_ = body->GetMaterialColor();
    m_endColor_ = color;
    m_endTime_ = time;
    m_time_ = 0;
}

void CharaColorAnimationBehaviour::LateUpdate() {
    auto* body = GetComponent<CharacterBodyBehaviour>();
    // Returning before the clock moves holds the animation where it is until there is a body.
    if (!body) return;
    const float progress = AnimationProgress(m_time_, m_endTime_);
    // Alpha is read back from the body in each step, so an alpha animation on the same object can
    // run alongside without being undone.
    body->SetMaterialColor(LerpRgb(m_StartColor_, m_endColor_, progress, body->GetMaterialColor().a));
    if (progress >= 1 && EndDestroy) GetRuntime().Destroy(*this);
    m_time_ += TimeUtil::AnimationTimestep();
}

void CharaColorAnimationBehaviour::ReadFields(const engine::FieldReader& fields) { fields.Read("EndDestroy", EndDestroy); }

void CharaColorAnimationBehaviour::WriteFields(engine::FieldWriter& fields) const { fields.Write("EndDestroy", EndDestroy); }
