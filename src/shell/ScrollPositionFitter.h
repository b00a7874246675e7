#pragma once
// Turns a horizontal scroll view into a pager: snaps to one stop per content child, plays the swipe
// sound when the stop under the view changes, and can wrap the pages around endlessly.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

class ScrollRectExtra;

/// Needs a ScrollRectExtra on the same object. Positions are the view's normalized positions.
/// Loop mode expects child 0 to repeat child n-2 and child n-1 to repeat child 1.
class ScrollPositionFitter final : public engine::Component {
public:
    using Action = std::function<void(ScrollPositionFitter&)>;

    static constexpr const char* SwipeSe = "se_cmn_swipe";
    /// Seconds an automatic scroll takes.
    static constexpr float AutoScrollSeconds = 0.25f;

    /// Callbacks are keyed by the caller (its own address, say); Remove takes out one registration
    /// of that key. Both events are raised only while Interactable.
    void AddStopPositionChangedAction(const void* key, Action action);
    void RemoveStopPositionChangedAction(const void* key);
    void AddAutoScrollFinishedAction(const void* key, Action action);
    void RemoveAutoScrollFinishedAction(const void* key);

    int CurrentStopPositionIndexX() const { return currentStopPositionIndexX_; }
    int PreviousStopPositionIndexX() const { return previousStopPositionIndexX_; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Drag threshold as a share of one stop spacing.
    void SetScale(float scale) { scale_ = scale; }
    /// True from a drag event until the late step of that frame.
    bool IsDrag() const { return isDrag_; }
    bool IsLoop() const { return isLoop_; }
    void SetIsLoop(bool loop) { isLoop_ = loop; }
    void SetMute(bool mute) { extenalMute_ = mute; }
    void SetOnUpdateAutoScrollActive(bool active) { onUpdateAutoScrollActive_ = active; }

    void ScrollToFront();
    void ScrollToBack();
    /// Ignored while an automatic scroll runs; an index outside the stops is ignored too.
    void StartAutoScroll(int stopIndex);
    void StartAutoScroll(engine::Vector2 normalizedStopPosition);
    /// Jumps at once, without the swipe sound; an index outside the stops is ignored.
    void ScrollToStopPositionImmediately(int stopIndex);
    void SetLoopStartPos();

    /// One stop per content child (inactive ones too); a single stop at 0 below two children.
    std::vector<float> GetNormalizedStopPositionXs() const;
    /// Ties go to the lower index.
    int GetNearestStopIndexX() const;
    /// The stop a drag that ends now snaps to.
    float GetNearestNormalizedStopPositionX() const;
    float GetSelectValue(float stopPosition) const;

protected:
    /// Finds (or adds) the scroll view and subscribes to it; Interactable becomes true.
    void SetUp() override;
    /// Clears IsDrag once the frame's per-frame steps have seen it.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnScrolled(engine::Vector2 position);
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();
    void OnAutoScrollFinished();
    void OnUpdateAutoScroll(float value);
    bool IsAutoScrolling() const;
    engine::Vector2 ViewPosition() const;

    engine::Ref<ScrollRectExtra> scrollRect_;
    engine::Vector2 normalizedAutoScrollBeginPosition_;
    engine::Vector2 normalizedAutoScrollEndPosition_;
    int currentStopPositionIndexX_ = 0;
    int previousStopPositionIndexX_ = 0;
    bool mute_ = false;
    float previousNormalizedX_ = 0;
    bool isDrag_ = false;
    bool extenalMute_ = false;
    bool onUpdateAutoScrollActive_ = true;
    engine::Event<ScrollPositionFitter&> stopPositionChangedEvent_;
    engine::Event<ScrollPositionFitter&> autoScrollFinishedEvent_;
    bool interactable_ = false;
    float scale_ = 1;
    bool isLoop_ = false;
    std::uint64_t autoScrollTween_ = 0;
    std::uint64_t subscriptions_[4] = {};
};
