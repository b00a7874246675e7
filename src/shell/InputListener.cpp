/*
 * Subscribes handlers to a view's inputs and keeps a record of each subscription. The Add methods
 * fill one list per kind of input, and SetInteractable and ClearListeners walk those lists, so a
 * handler attached directly to a button is not removed by them. Back actions have no widget behind
 * them; they live only in their list and are run by the poll in Update. Retire and OnDestroy both
 * end in ClearListeners, which finds empty lists the second time.
 */
#include "shell/InputListener.h"

#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/InputServices.h"
#include "engine/Runtime.h"
#include "shell/ButtonExtra.h"
#include "shell/ScrollPositionFitter.h"

#include <memory>
#include <utility>

namespace {

using ButtonExtraEvent = engine::Event<>& (ButtonExtra::*)();

void SetButtonsInteractable(const std::vector<InputListener::ButtonExtraListenerInfo>& list, bool interactable) {
    for (const auto& info : list)
        if (ButtonExtra* button = info.button.Get()) button->SetInteractable(interactable);
}

void RemoveFrom(std::vector<InputListener::ButtonExtraListenerInfo>& list, ButtonExtraEvent event) {
    // The event is passed as a member pointer, so one helper serves long press, pointer down and
    // pointer up. Removing by token leaves other subscribers of the same event in place.
    for (const auto& info : list)
        if (ButtonExtra* button = info.button.Get()) (button->*event)().Remove(info.token);
    list.clear();
}

InputListener::ButtonExtraListenerInfo AddTo(ButtonExtra& button, ButtonExtraEvent event, InputListener::Call call) {
    // The event gets a copy of the handler first; only then is the original moved into the record.
    const auto token = (button.*event)().Add(call);
    return {engine::Ref<ButtonExtra>(button), std::move(call), token};
}

}  // namespace

void InputListener::Reset() {
    m_AndroidBackButtonEndTutorial = true;
    m_AndroidBackButtonEndLoading = true;
}

void InputListener::AddClickListener(engine::Button& targetButton, Call call) {
    const auto token = targetButton.OnClick().Add(call);
    clickListenerInfoList_.push_back({engine::Ref<engine::Button>(targetButton), std::move(call), token});
}

void InputListener::AddLongPressListener(ButtonExtra& targetButton, Call call) {
    longPressListenerInfoList_.push_back(AddTo(targetButton, &ButtonExtra::onLongPress, std::move(call)));
}

void InputListener::AddSwipeListener(ScrollPositionFitter& targetFitter, SwipeCall call) {
    // Swipe actions are keyed by this listener instead of a token, and ClearListeners removes them
    // by the same key.
    targetFitter.AddStopPositionChangedAction(this, call);
    swipeListenerInfoList_.push_back({engine::Ref<ScrollPositionFitter>(targetFitter), std::move(call)});
}

void InputListener::AddPointerDownListener(ButtonExtra& targetButton, Call call) {
    pointerDownListenerInfoList_.push_back(AddTo(targetButton, &ButtonExtra::onPointerDown, std::move(call)));
}

void InputListener::AddPointerUpListener(ButtonExtra& targetButton, Call call) {
    pointerUpListenerInfoList_.push_back(AddTo(targetButton, &ButtonExtra::onPointerUp, std::move(call)));
}

void InputListener::AddAndroidBackButtonListener(Call call) { androidBackButtonActionList_.push_back(std::move(call)); }

void InputListener::AddTapAndLongPressListeners(ButtonExtra& targetButton, Call tap, std::function<bool()> longPress) {
    // Shared by the three handlers below, which are stored separately but must see the same flag.
    auto longPressed = std::make_shared<bool>(false);
    AddPointerDownListener(targetButton, [longPressed] { *longPressed = false; });
    // A long press that returns false leaves the flag down, so the release still counts as a tap.
    AddLongPressListener(targetButton, [longPressed, longPress = std::move(longPress)] { *longPressed = longPress(); });
    AddClickListener(targetButton, [longPressed, tap = std::move(tap)] {
        // Reads and lowers the flag in one step: after a long press that returned true, this click
        // is swallowed and the next one is not blocked by it.
        if (!std::exchange(*longPressed, false)) tap();
    });
}

void InputListener::SetInteractable(bool interactable) {
    for (const auto& info : clickListenerInfoList_)
        if (engine::Button* button = info.button.Get()) button->SetInteractable(interactable);
    SetButtonsInteractable(longPressListenerInfoList_, interactable);
    for (const auto& info : swipeListenerInfoList_)
        if (ScrollPositionFitter* fitter = info.fitter.Get()) fitter->SetInteractable(interactable);
    SetButtonsInteractable(pointerDownListenerInfoList_, interactable);
    SetButtonsInteractable(pointerUpListenerInfoList_, interactable);
    // The back key has no button to disable, so Update checks this flag instead.
    androidBackButtonInteractable_ = interactable;
}

void InputListener::ClearListeners() {
    for (const auto& info : clickListenerInfoList_)
        if (engine::Button* button = info.button.Get()) button->OnClick().Remove(info.token);
    clickListenerInfoList_.clear();
    RemoveFrom(longPressListenerInfoList_, &ButtonExtra::onLongPress);
    for (const auto& info : swipeListenerInfoList_)
        if (ScrollPositionFitter* fitter = info.fitter.Get()) fitter->RemoveStopPositionChangedAction(this);
    swipeListenerInfoList_.clear();
    RemoveFrom(pointerDownListenerInfoList_, &ButtonExtra::onPointerDown);
    RemoveFrom(pointerUpListenerInfoList_, &ButtonExtra::onPointerUp);
    androidBackButtonActionList_.clear();
}

void InputListener::Retire() {
    // A second call must not ask for destruction again.
    if (retired_) return;
    retired_ = true;
    // Destruction comes only at the end of the frame, so the handlers are removed now to stop
    // input in between.
    ClearListeners();
    SetEnabled(false);
    GetRuntime().Destroy(*this);
}

void InputListener::Update() {
    // This listener's own switch and both class-wide ones must be true before the key is even
    // read.
    if (!androidBackButtonInteractable_ || !m_AndroidBackButtonEndTutorial || !m_AndroidBackButtonEndLoading) return;
    if (!GetRuntime().Service<engine::InputServices>().GetInput().KeyDown(engine::KeyCode::Escape)) return;
    // An action may close its view, which clears this list.
    const auto actions = androidBackButtonActionList_;
    // Working from the copy, later actions still run after an earlier one has closed the view, so
    // each must check that its target still exists.
    for (const auto& action : actions) action();
}
