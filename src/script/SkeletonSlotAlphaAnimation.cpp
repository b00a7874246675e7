/*
 * Queues alpha changes in setData and plays them in Update, where StepSlotAnimations hands each
 * record's progress to the body.
 */
#include "script/SkeletonSlotAlphaAnimation.h"

#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotAnimationStep.h"
#include "shell/TimeUtil.h"

void AlphaAnimInfo::UpdateTime() { m_time += TimeUtil::AnimationTimestep(); }

void SkeletonSlotAlphaAnimation::setData(const std::string& slotName, float alpha, float time) {
    const CharacterBodySkeleton* body = GetComponent<CharacterBodySkeleton>();
    ::AlphaAnimInfo info;
    // Read at request time, so a request made during a running fade starts from the alpha shown
    // then.
    info.m_StartAlpha = body ? body->GetSlotAlpha(slotName) : 1.0f;
    info.m_endAlpha = alpha;
    info.m_endTime = time;
    info.m_name = slotName;
    m_alphaAnimInfo_.push_back(std::move(info));
}

void SkeletonSlotAlphaAnimation::Update() {
    CharacterBodySkeleton* body = GetComponent<CharacterBodySkeleton>();
    // Without a body the records stand still, since their time advances only in the step below.
    if (!body) return;
    StepSlotAnimations(m_alphaAnimInfo_, [body](const ::AlphaAnimInfo& info, float progress) {
        body->SlotAlpha(info.m_name, progress >= 1 ? info.m_endAlpha : Lerp(info.m_StartAlpha, info.m_endAlpha, progress));
    });
}
