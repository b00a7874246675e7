/*
 * Copies TimeUtil's animation time scale to the animator on the same object, at Start and whenever
 * the two differ.
 */
#include "ui/StretchTimeUtilAnimator.h"

#include "content/AssetBundleCache.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "shell/TimeUtil.h"

void StretchTimeUtilAnimator::AddTo(engine::Object& object) {
    if (!object.GetComponent<StretchTimeUtilAnimator>()) object.AddComponent<StretchTimeUtilAnimator>();
}

void StretchTimeUtilAnimator::Register() { AssetBundleCache::UseAnimatorCompanion(&AddTo); }

void StretchTimeUtilAnimator::Start() {
    animator_ = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (animator_) animator_->SetSpeed(TimeUtil::AnimationTimeScale());
}

void StretchTimeUtilAnimator::Update() {
    const float scale = TimeUtil::AnimationTimeScale();
    // Compared on every Update, so a speed set by other code lasts only until the next one.
    if (animator_ && animator_->Speed() != scale) animator_->SetSpeed(scale);
}
