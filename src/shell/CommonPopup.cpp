/*
 * Opens the common popup on a chosen message node and decides what the back key answers there. The
 * Open overloads funnel into OpenWindow, which creates the window, switches on the matching child,
 * stores the callbacks as event handlers and starts the appear sequence. Buttons and the back key
 * later raise those events, and the callbacks decide when the window goes. The retry variants
 * queue their work behind the disappear sequence instead of running it from the click.
 */
#include "shell/CommonPopup.h"

#include "engine/Log.h"
#include "net/request/ResultScreens.h"
#include "shell/CommonPopupInputListener.h"
#include "shell/InputListener.h"

#include <utility>

namespace {

/// What the back key does on a node of the topmost popup.
enum class BackKey { Nothing, Ok, No, Close };

// A node without a case here, a newly added one included, is closed on back without raising an
// event. If its callback has to run on back, it needs its own case.
BackKey BackKeyOf(CommonPopupSmallNode node) {
    using Node = CommonPopupSmallNode;
    switch (node) {
        // Back takes the No callback, which OpenRetryPopup fills with the return to the title; a
        // plain close would run neither choice.
        case Node::SystemErrorRetry: return BackKey::No;
        // Back runs the same path as the OK button, so DataRestorationResult also reaches the
        // title return in OnOkButton.
        case Node::FriendFollow:
        case Node::DatalinkLoginResult:
        case Node::DatalinkOrvikIDCancel:
        case Node::DataRestorationResult:
        case Node::DatalinkLogoutResult:
        case Node::DatalinkLoginResult_2:
        case Node::DeleteCharacterConfirm:
        case Node::DatalinkMultiDevicesError: return BackKey::Ok;
        default: return BackKey::Close;
    }
}

BackKey BackKeyOf(CommonPopupMiddleNode node) {
    using Node = CommonPopupMiddleNode;
    switch (node) {
        // Back counts as declining: the No callback runs, so the asker gets an answer rather than
        // a silent close.
        case Node::BattleResumeConfirm:
        case Node::GemPurchaseMinorConfirm:
        case Node::DownloadCheck: return BackKey::No;
        // Error notices that can only be left through their buttons.
        case Node::SystemErrorOk:
        case Node::MaintenanceMode:
        case Node::VersionUpgrade:
        case Node::DatalinkGpgsAccountConfirm:
        case Node::DatalinkGcAccountConfirm: return BackKey::Nothing;
        default: return BackKey::Close;
    }
}

/// Runs retry once the popup has gone, then closes it.
void CloseThenRetry(CommonPopup& popup, std::function<void()> retry) {
    // The action is queued before Disappear is called, so that it is in place even if the sequence
    // ends at once.
    popup.AddAfterDisappearAction([retry = std::move(retry)](ViewBase&) {
        if (retry) retry();
    });
    popup.Disappear();
}

}  // namespace

// The callback goes to the OK event alone. A node whose back key answers No does nothing on back
// when opened this way, unless a handler is added through ClickNoEvent.
CommonPopup* CommonPopup::Open(CommonPopupSmallNode node, Action clickOkAction) {
    return OpenWindow(SmallTemplate, NodeName(node), node, CommonPopupMiddleNode::None, std::move(clickOkAction), {}, {});
}

CommonPopup* CommonPopup::Open(CommonPopupMiddleNode node, Action clickOkAction) {
    return OpenWindow(MiddleTemplate, NodeName(node), CommonPopupSmallNode::None, node, std::move(clickOkAction), {}, {});
}

CommonPopup* CommonPopup::Open(CommonPopupSmallNode node, Action clickYesAction, Action clickNoAction) {
    return OpenWindow(SmallTemplate, NodeName(node), node, CommonPopupMiddleNode::None, {}, std::move(clickYesAction),
                      std::move(clickNoAction));
}

CommonPopup* CommonPopup::Open(CommonPopupMiddleNode node, Action clickYesAction, Action clickNoAction) {
    return OpenWindow(MiddleTemplate, NodeName(node), CommonPopupSmallNode::None, node, {}, std::move(clickYesAction),
                      std::move(clickNoAction));
}

CommonPopup* CommonPopup::OpenWindow(const char* templatePath, std::string_view nodeName, CommonPopupSmallNode small,
                                     CommonPopupMiddleNode middle, Action ok, Action yes, Action no) {
    CommonPopup* popup = CreateView<CommonPopup>(BundlePath, templatePath);
    if (!popup) return nullptr;
    // SystemErrorRetry, for example, is looked up as "Ref_SystemErrorRetry".
    const std::string path = "Ref_" + std::string(nodeName);
    engine::Object* node = popup->GetObject().Find(path);
    if (!node) {
        // A window without its node would have no button to leave it by.
        engine::Log(engine::LogLevel::Error, std::string("common popup ") + templatePath + ": no node " + path);
        popup->DisappearImmediately();
        return nullptr;
    }
    popup->activeNode_ = node;
    node->SetActive(true);
    // Calling an empty std::function throws, so an empty callback is left out instead of being
    // added as a handler.
    if (ok) popup->clickOkEvent_.Add(std::move(ok));
    if (yes) popup->clickYesEvent_.Add(std::move(yes));
    if (no) popup->clickNoEvent_.Add(std::move(no));
    // Set before the appear sequence, which may attach the listener at once.
    popup->smallNode_ = small;
    popup->middleNode_ = middle;
    popup->Appear();
    return popup;
}

CommonPopup* CommonPopup::OpenRetryPopup(std::function<void()> retryAction) {
    InputListener::m_AndroidBackButtonEndLoading = true;
    return Open(
        CommonPopupSmallNode::SystemErrorRetry,
        [retryAction = std::move(retryAction)](CommonPopup& popup) { CloseThenRetry(popup, retryAction); },
        [](CommonPopup& popup) {
            GetResultScreens().NextSceneTitle();
            popup.Disappear();
        });
}

// Back does nothing on SystemErrorOk, so the retry waits for the OK button.
CommonPopup* CommonPopup::OpenDownloadRetryPopup(std::function<void()> retryAction) {
    return Open(CommonPopupMiddleNode::SystemErrorOk,
                [retryAction = std::move(retryAction)](CommonPopup& popup) { CloseThenRetry(popup, retryAction); });
}

std::optional<InputListenerClass> CommonPopup::InputListenerType() const {
    return InputListenerClass::Of<CommonPopupInputListener>();
}

void CommonPopup::OnOkButton() {
    // Read before the event is raised, because the OK callback may close the popup; the code after
    // it uses no member.
    const bool restored = smallNode_ == CommonPopupSmallNode::DataRestorationResult;
    InvokeClickOkEvent();
    if (restored) GetResultScreens().PlayTitleReturn();
}

void CommonPopup::OnBackKey() {
    if (!IsNeareset()) return;
    // OpenWindow leaves one of the two node fields at None, which tells the windows apart. For
    // DownloadCheck smallNode_ is None, so the middle table answers and the No event is raised.
    const BackKey answer = smallNode_ != CommonPopupSmallNode::None ? BackKeyOf(smallNode_) : BackKeyOf(middleNode_);
    switch (answer) {
        case BackKey::Nothing: return;
        case BackKey::Ok: OnOkButton(); return;
        case BackKey::No: InvokeClickNoEvent(); return;
        case BackKey::Close: Disappear(); return;
    }
}
