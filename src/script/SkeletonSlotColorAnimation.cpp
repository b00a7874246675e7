/*
 * Queues colour changes in setData and plays them in Update through StepSlotAnimations, which also
 * drops finished records that have m_EndDestroy set.
 */
#include "script/SkeletonSlotColorAnimation.h"

#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotAnimationStep.h"
#include "shell/TimeUtil.h"

void ColorAnimInfo::UpdateTime() { m_time += TimeUtil::AnimationTimestep(); }

void SkeletonSlotColorAnimation::setData(const std::string& slotName, engine::Color color, float time, bool endDestroy) {
    CharacterBodySkeleton* body = GetComponent<CharacterBodySkeleton>();
    ::ColorAnimInfo info;
    // Captured once here, so later colour changes on the slot do not move the start point.
    info.m_StartColor = body ? body->GetSlotColor(slotName) : engine::Color::White();
    info.m_endColor = color;
    info.m_endTime = time;
    info.m_name = slotName;
    info.m_EndDestroy = endDestroy;
    // Update would show the colour only at its next run. The record is still queued, so it writes
    // the end colour again there.
    if (time <= 0 && body) body->SlotColor(slotName, color);
    m_colorAnimInfo_.push_back(std::move(info));
}

void SkeletonSlotColorAnimation::Update() {
    CharacterBodySkeleton* body = GetComponent<CharacterBodySkeleton>();
    if (!body) return;
    StepSlotAnimations(m_colorAnimInfo_, [body](const ::ColorAnimInfo& info, float progress) {
        body->SlotColor(info.m_name, progress >= 1 ? info.m_endColor : LerpRgb(info.m_StartColor, info.m_endColor, progress, 1));
    });
}
