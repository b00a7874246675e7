/*
 * Follows a scroll view's events and moves it to evenly spaced stops. The start of a drag records
 * the position, and its end picks a stop and starts a tween that moves the view there. OnScrolled
 * handles the view's position changes: it wraps the position in loop mode, updates the current and
 * previous index, and then plays the sound and raises the event. Stops are computed from the
 * content's children on each call, so added or removed pages count at once.
 */
#include "shell/ScrollPositionFitter.h"

#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "shell/ScrollRectExtra.h"

#include <cmath>
#include <cstddef>

namespace {

/// Returned for a stop that a short drag passes over, larger than any distance.
constexpr float PassedOver = 10.0f;

/// Clears a flag however the scope is left.
class FlagScope {
public:
    // The flag ends up false whatever it was before, so two scopes on one flag must not be nested.
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

void ScrollPositionFitter::AddStopPositionChangedAction(const void* key, Action action) {
    stopPositionChangedEvent_.Add(key, std::move(action));
}

void ScrollPositionFitter::RemoveStopPositionChangedAction(const void* key) { stopPositionChangedEvent_.RemoveLast(key); }

void ScrollPositionFitter::AddAutoScrollFinishedAction(const void* key, Action action) {
    autoScrollFinishedEvent_.Add(key, std::move(action));
}

void ScrollPositionFitter::RemoveAutoScrollFinishedAction(const void* key) { autoScrollFinishedEvent_.RemoveLast(key); }

void ScrollPositionFitter::SetUp() {
    scrollRect_ = GetComponent<ScrollRectExtra>();
    if (!scrollRect_) scrollRect_ = &GetObject().AddComponent<ScrollRectExtra>();
    ScrollRectExtra& scroll = *scrollRect_;
    // Each slot belongs to one event; OnDestroy removes the subscriptions by the same indices.
    subscriptions_[0] = scroll.onDrag().Add([this] { OnDrag(); });
    subscriptions_[1] = scroll.onBeginDrag().Add([this] { OnBeginDrag(); });
    subscriptions_[2] = scroll.onEndDrag().Add([this] { OnEndDrag(); });
    subscriptions_[3] = scroll.OnValueChanged().Add([this](engine::Vector2 position) { OnScrolled(position); });
    interactable_ = true;
}

void ScrollPositionFitter::LateUpdate() { isDrag_ = false; }

void ScrollPositionFitter::OnDestroy() {
    // The tween's callbacks capture this, so it must not outlive the component.
    GetRuntime().Tweens().Stop(autoScrollTween_);
    ScrollRectExtra* scroll = scrollRect_.Get();
    if (!scroll) return;
    scroll->onDrag().Remove(subscriptions_[0]);
    scroll->onBeginDrag().Remove(subscriptions_[1]);
    scroll->onEndDrag().Remove(subscriptions_[2]);
    scroll->OnValueChanged().Remove(subscriptions_[3]);
}

std::vector<float> ScrollPositionFitter::GetNormalizedStopPositionXs() const {
    const ScrollRectExtra* scroll = scrollRect_.Get();
    const engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    const std::size_t count = content ? content->GetObject().Children().size() : 0;
    // Avoids a division by zero for one child and an unsigned wrap-around for none. The result is
    // never empty, so callers may read the first stop unchecked.
    if (count < 2) return {0.0f};
    // Five children give 0, 0.25, 0.5, 0.75 and 1, which supposes pages at equal distances.
    const float spacing = 1.0f / static_cast<float>(count - 1);
    std::vector<float> stops;
    stops.reserve(count);
    for (std::size_t i = 0; i < count; ++i) stops.push_back(static_cast<float>(i) * spacing);
    return stops;
}

int ScrollPositionFitter::GetNearestStopIndexX() const {
    const std::vector<float> stops = GetNormalizedStopPositionXs();
    const float position = ViewPosition().x;
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (std::abs(position - stops[i]) < std::abs(position - stops[nearest])) nearest = i;
    return static_cast<int>(nearest);
}

// The smallest select value wins, so a stop rated PassedOver loses to one rated by its distance.
float ScrollPositionFitter::GetNearestNormalizedStopPositionX() const {
    const std::vector<float> stops = GetNormalizedStopPositionXs();
    std::size_t chosen = 0;
    float chosenKey = GetSelectValue(stops[0]);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const float key = GetSelectValue(stops[i]);
        if (key < chosenKey) {
            chosen = i;
            chosenKey = key;
        }
    }
    return stops[chosen];
}

float ScrollPositionFitter::GetSelectValue(float stopPosition) const {
    const float position = ViewPosition().x;
    const float distance = std::abs(position - stopPosition);
    const std::vector<float> stops = GetNormalizedStopPositionXs();
    // At or beyond an end there is no further stop to go to. Without this, an overdrag to -0.08
    // could pass over stop 0 and snap inwards to 0.25.
    if (position <= 0.0f || position >= 1.0f || stops.size() < 2) return distance;
    const float spacing = 1.0f / static_cast<float>(stops.size() - 1);
    const float threshold = spacing * scale_, half = spacing * 0.5f;
    // A drag longer than the threshold but shorter than half a spacing leaves the stop it started from.
    const float dragged = std::abs(position - previousNormalizedX_);
    if (distance > threshold && distance < half && dragged > threshold && dragged < half) return PassedOver;
    return distance;
}

void ScrollPositionFitter::ScrollToFront() {
    // Counts from the stop nearest to the view now, not from the stored index; at the first stop
    // nothing happens.
    const int nearest = GetNearestStopIndexX();
    if (nearest > 0) StartAutoScroll(nearest - 1);
}

void ScrollPositionFitter::ScrollToBack() {
    const int nearest = GetNearestStopIndexX();
    if (nearest < static_cast<int>(GetNormalizedStopPositionXs().size()) - 1) StartAutoScroll(nearest + 1);
}

void ScrollPositionFitter::StartAutoScroll(int stopIndex) {
    if (IsAutoScrolling()) return;
    const std::vector<float> stops = GetNormalizedStopPositionXs();
    if (stopIndex < 0 || stopIndex >= static_cast<int>(stops.size())) return;
    StartAutoScroll(engine::Vector2{stops[static_cast<std::size_t>(stopIndex)], 0.0f});
}

void ScrollPositionFitter::StartAutoScroll(engine::Vector2 normalizedStopPosition) {
    normalizedAutoScrollBeginPosition_ = ViewPosition();
    normalizedAutoScrollEndPosition_ = normalizedStopPosition;
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    // One automatic scroll at a time: a new one (the end of a drag) replaces the running one.
    tweens.Stop(autoScrollTween_);
    engine::TweenSettings settings;
    settings.duration = AutoScrollSeconds;
    // The value starts at 0.5, so the first step already covers half the way: from 0.25 to 0.5 the
    // view starts at 0.375.
    autoScrollTween_ = tweens.Value(
        GetObject(), 0.5f, 1.0f, settings, [this](float value) { OnUpdateAutoScroll(value); },
        [this] { OnAutoScrollFinished(); });
}

void ScrollPositionFitter::ScrollToStopPositionImmediately(int stopIndex) {
    const std::vector<float> stops = GetNormalizedStopPositionXs();
    ScrollRectExtra* scroll = scrollRect_.Get();
    if (!scroll || stopIndex < 0 || stopIndex >= static_cast<int>(stops.size())) return;
    // Covers both calls below, since setting the position may itself report a scroll.
    const FlagScope muted(mute_);
    scroll->SetNormalizedPosition({stops[static_cast<std::size_t>(stopIndex)], 0.0f});
    // Brings the index up to date before returning. If the line above has already done so, this
    // call finds the index unchanged and raises nothing.
    OnScrolled(scroll->NormalizedPosition());
}

void ScrollPositionFitter::SetLoopStartPos() {
    ScrollRectExtra* scroll = scrollRect_.Get();
    if (!scroll) return;
    const std::vector<float> stops = GetNormalizedStopPositionXs();
    // Stop 0 shows a repeated page in loop mode, so the first page proper is at stop 1.
    if (stops.size() >= 2) scroll->SetHorizontalNormalizedPosition(stops[1]);
}

void ScrollPositionFitter::OnScrolled(engine::Vector2 position) {
    ScrollRectExtra* scroll = scrollRect_.Get();
    const std::vector<float> stops = GetNormalizedStopPositionXs();
    if (isLoop_ && scroll && stops.size() >= 2) {
        const std::size_t last = stops.size() - 1;
        // With five pages, 0.1 becomes 1 - (0.25 - 0.1) = 0.85 and 0.9 becomes 0 + (0.9 - 0.75) =
        // 0.15. The offset from the repeated page is kept, so the picture does not jump.
        float x = position.x;
        // Past the middle of the first or the last spacing the view wraps onto the repeated page.
        if (x < (stops[0] + stops[1]) * 0.5f) x = stops[last] - (stops[1] - x);
        else if (x > (stops[last - 1] + stops[last]) * 0.5f) x = stops[0] + (x - stops[last - 1]);
        scroll->SetHorizontalNormalizedPosition(x);
    }
    // Read from the view again, because wrapping may have moved it away from the position passed
    // in.
    const int nearest = GetNearestStopIndexX();
    if (nearest == currentStopPositionIndexX_) return;
    // Both indices are set before the event is raised, so that its listeners read the new values.
    previousStopPositionIndexX_ = currentStopPositionIndexX_;
    currentStopPositionIndexX_ = nearest;
    SoundManager* sound = SoundManager::Instance();
    // Muting affects only the sound, and a sound still playing is not started again when pages
    // pass quickly. The index and the sound do not depend on interactable_.
    if (sound && !mute_ && !extenalMute_ && !sound->IsPlayingSe(SwipeSe)) sound->PlaySe(SwipeSe);
    if (!stopPositionChangedEvent_.Empty() && interactable_) stopPositionChangedEvent_.Raise(*this);
}

void ScrollPositionFitter::OnBeginDrag() {
    // GetSelectValue measures the length of the drag from here.
    previousNormalizedX_ = ViewPosition().x;
    isDrag_ = true;
}

void ScrollPositionFitter::OnDrag() { isDrag_ = true; }

void ScrollPositionFitter::OnEndDrag() {
    StartAutoScroll(engine::Vector2{GetNearestNormalizedStopPositionX(), 0.0f});
    isDrag_ = false;
}

void ScrollPositionFitter::OnAutoScrollFinished() {
    if (!autoScrollFinishedEvent_.Empty() && interactable_) autoScrollFinishedEvent_.Raise(*this);
}

void ScrollPositionFitter::OnUpdateAutoScroll(float value) {
    ScrollRectExtra* scroll = scrollRect_.Get();
    // While inactive the view stays put, but the tween runs on and its end is still reported.
    if (!onUpdateAutoScrollActive_ || !scroll) return;
    const engine::Vector2 begin = normalizedAutoScrollBeginPosition_, end = normalizedAutoScrollEndPosition_;
    scroll->SetNormalizedPosition(begin + (end - begin) * value);
}

bool ScrollPositionFitter::IsAutoScrolling() const { return GetRuntime().Tweens().IsRunning(autoScrollTween_); }

engine::Vector2 ScrollPositionFitter::ViewPosition() const {
    const ScrollRectExtra* scroll = scrollRect_.Get();
    return scroll ? scroll->NormalizedPosition() : engine::Vector2{};
}
