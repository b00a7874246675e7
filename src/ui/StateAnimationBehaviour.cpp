/*
 * Drives one animator: SetMotion picks a clip by name and plays the state of that name, and the
 * end tests compare the state's normalised time with EndNormalizedTime. Start caches the animator
 * and applies the stored time. After that, Update destroys the object at the end if asked to, and
 * LateUpdate fires the stored end callback.
 */
#include "ui/StateAnimationBehaviour.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "ui/AnimatorExtentions.h"
#include "ui/MotionEndEventSource.h"

void StateAnimationBehaviour::Start() {
    animator_ = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (!animator_) return;
    if (const auto& controller = animator_->Controller()) {
        const auto clips = controller->AnimationClips();
        if (!clips.empty()) currentClip_ = clips.front();
    }
    // Applies a time that SetMotionSecTime could only store while animator_ was unset; otherwise
    // this is the default 0.
    AnimatorExtentions::SetTime(*animator_, setTime_);
}

void StateAnimationBehaviour::SetMotion(std::string_view name) {
    // Looked up here as well, because SetMotion can be called before Start has cached the
    // animator.
    if (!animator_) animator_ = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (!animator_) return;
    if (const auto& controller = animator_->Controller())
        for (const auto& clip : controller->AnimationClips())
            if (clip && clip->Name() == name) {
                currentClip_ = clip;
                break;
            }
    if (!currentClip_) {
        engine::Log(engine::LogLevel::Info, GetObject().Name() + " " + std::string(name));
        return;
    }
    AnimatorExtentions::SetTime(*animator_, 0);
    animator_->Play(name, 0, 0.0f);
}

std::string StateAnimationBehaviour::getMotionName() const { return currentClip_ ? currentClip_->Name() : std::string(); }

float StateAnimationBehaviour::MotionSecTime() const { return animator_ ? AnimatorExtentions::GetTime(*animator_) : 0; }

void StateAnimationBehaviour::SetMotionSecTime(float seconds) {
    setTime_ = seconds;
    if (animator_) AnimatorExtentions::SetTime(*animator_, seconds);
}

float StateAnimationBehaviour::MotionSpeed() const { return animator_ ? animator_->Speed() : setSpeed_; }

void StateAnimationBehaviour::SetMotionSpeed(float speed) {
    auto* animator = animator_ ? animator_.Get() : GetComponent<engine::Animator>();
    if (animator) animator->SetSpeed(speed);
    if (animator_) setSpeed_ = speed;
}

void StateAnimationBehaviour::MotionStop(bool stop) {
    auto* animator = animator_ ? animator_.Get() : GetComponent<engine::Animator>();
    if (animator) animator->SetSpeed(stop ? 0 : setSpeed_);
}

bool StateAnimationBehaviour::Ended(const engine::Animator& animator) {
    // Times past the threshold count too: 0.5 is not ended, 1.2 is.
    return animator.GetCurrentAnimatorStateInfo(0).normalizedTime >= EndNormalizedTime;
}

bool StateAnimationBehaviour::IsMotionEnd() const {
    const auto* animator = GetComponent<engine::Animator>();
    return !animator || Ended(*animator);
}

bool StateAnimationBehaviour::IsMotionEnd(std::string_view name) const {
    // The animator test must come first, since Ended dereferences it.
    return !animator_ || getMotionName() != name || Ended(*animator_);
}

void StateAnimationBehaviour::setMotionEndEvent(std::function<void()> callback) {
    if (engine::Object* body = GetObject().Find("Body")) {
        engine::Object* image = body->Find("Image");
        if (auto* source = image ? image->GetComponent<MotionEndEventSource>() : nullptr) {
            source->AddEndEvent(std::move(callback));
            return;
        }
        // A body without its sprite would never call back: the animator's end does instead.
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": \"Body/Image\" has no motion body");
    }
    // Reached without a "Body" child or without a motion source on its image. It replaces a
    // callback stored earlier, and LateUpdate calls it.
    playEndEvent_ = std::move(callback);
}

void StateAnimationBehaviour::SetBool(bool value) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("ToOut", value);
}

void StateAnimationBehaviour::AnimEndEvent() { engine::Log(engine::LogLevel::Info, "End"); }

bool StateAnimationBehaviour::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "AnimEndEvent") return false;
    AnimEndEvent();
    return true;
}

void StateAnimationBehaviour::Update() {
    if (endDestroy_ && IsMotionEnd()) GetRuntime().Destroy(GetObject());
}

void StateAnimationBehaviour::LateUpdate() {
    if (!playEndEvent_ || !IsMotionEnd()) return;
    // Moved out and cleared before the call: it runs once, and a callback that registers the next
    // one through setMotionEndEvent does not have it wiped afterwards.
    const auto callback = std::move(playEndEvent_);
    playEndEvent_ = nullptr;
    callback();
}

void StateAnimationBehaviour::OnDestroy() {
    animator_ = nullptr;
    // Dropping the callback also releases whatever it captured.
    playEndEvent_ = nullptr;
    currentClip_.reset();
}
