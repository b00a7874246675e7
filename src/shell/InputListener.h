#pragma once
// The base of the per-view input components: records every handler a listener registers on its
// view's buttons and fitters, so that they can be switched together and removed when it goes, and
// runs the listener's back actions when the back key goes down.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
}
class ButtonExtra;
class ScrollPositionFitter;

/// Subclasses find their view on the same object and register their handlers in their set-up step.
/// There is no routing: every live listener runs its back actions in the frame of the press, and
/// each action decides whether it is meant. Main thread only.
class InputListener : public engine::Component {
public:
    using Call = std::function<void()>;
    using SwipeCall = std::function<void(ScrollPositionFitter&)>;

    struct ClickListenerInfo {
        engine::Ref<engine::Button> button;
        Call call;
        engine::Event<>::Token token;
    };
    /// Long-press, pointer-down and pointer-up registrations.
    struct ButtonExtraListenerInfo {
        engine::Ref<ButtonExtra> button;
        Call call;
        engine::Event<>::Token token;
    };
    using LongPressListenerInfo = ButtonExtraListenerInfo;
    using PointerDownListenerInfo = ButtonExtraListenerInfo;
    using PointerUpListenerInfo = ButtonExtraListenerInfo;
    struct SwipeListenerInfo {
        engine::Ref<ScrollPositionFitter> fitter;
        SwipeCall call;
    };

    /// False blocks the back actions of every listener: while the tutorial forbids the back key,
    /// and while a scene loads. Both true at start-up.
    inline static bool m_AndroidBackButtonEndTutorial = true;
    inline static bool m_AndroidBackButtonEndLoading = true;
    /// Tests only: both class-wide blocks lifted.
    static void Reset();

    /// Switches every registered input and this listener's back key; destroyed sources are skipped.
    void SetInteractable(bool interactable);
    bool AndroidBackButtonInteractable() const { return androidBackButtonInteractable_; }
    /// Removes every handler from the source it was added to and forgets all registrations.
    void ClearListeners();

    /// Takes the listener away at once (no more input reaches it) and destroys it at the end of the frame.
    void Retire();
    bool Retired() const { return retired_; }

protected:
    void AddClickListener(engine::Button& targetButton, Call call);
    void AddLongPressListener(ButtonExtra& targetButton, Call call);
    void AddSwipeListener(ScrollPositionFitter& targetFitter, SwipeCall call);
    void AddPointerDownListener(ButtonExtra& targetButton, Call call);
    void AddPointerUpListener(ButtonExtra& targetButton, Call call);
    void AddAndroidBackButtonListener(Call call);
    /// A tap and a long press on one button. The release of a press whose long press did something
    /// (longPress returned true) is no tap: a held thumbnail opens its detail without being chosen.
    void AddTapAndLongPressListeners(ButtonExtra& targetButton, Call tap, std::function<bool()> longPress);

    void OnDestroy() override { ClearListeners(); }
    /// The back-key poll.
    void Update() override;

private:
    std::vector<ClickListenerInfo> clickListenerInfoList_;
    std::vector<LongPressListenerInfo> longPressListenerInfoList_;
    std::vector<SwipeListenerInfo> swipeListenerInfoList_;
    std::vector<PointerDownListenerInfo> pointerDownListenerInfoList_;
    std::vector<PointerUpListenerInfo> pointerUpListenerInfoList_;
    std::vector<Call> androidBackButtonActionList_;
    bool androidBackButtonInteractable_ = true;
    bool retired_ = false;
};
