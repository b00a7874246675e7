#pragma once
// The one message popup of the client: a small or middle window that shows one of its message nodes
// and raises its OK, Yes and No events from the node's buttons. It never closes itself on a button:
// the actions it is given close it.

#include "engine/Event.h"
#include "engine/Ref.h"
#include "shell/CommonPopupNodes.h"
#include "shell/PopupBase.h"

#include <functional>
#include <string>
#include <string_view>

class CommonPopup final : public PopupBase {
public:
    using Action = std::function<void(CommonPopup&)>;
    using PopupEvent = engine::Event<CommonPopup&>;

    static constexpr const char* BundlePath = "Download/UiScene/Pack_Common";
    static constexpr const char* SmallTemplate = "PopUp/PopUpWindow_Small.prefab";
    static constexpr const char* MiddleTemplate = "PopUp/PopUpWindow_Middle.prefab";
    static constexpr const char* ErrorCodePlaceholder = "<error_code>";
    static constexpr const char* ErrorMessagePlaceholder = "<error_message>";
    static constexpr const char* OkButtonName = "Ref_OkButton";
    static constexpr const char* YesButtonName = "Ref_YesButton";
    static constexpr const char* NoButtonName = "Ref_NoButton";
    static constexpr const char* CancelButtonName = "Ref_ButtonCancel";

    /// Creates the window under the popup root, shows the node and starts the appear sequence. Empty
    /// actions are not added. nullptr (logged) when the template or the node is missing.
    static CommonPopup* Open(CommonPopupSmallNode node, Action clickOkAction);
    static CommonPopup* Open(CommonPopupMiddleNode node, Action clickOkAction);
    static CommonPopup* Open(CommonPopupSmallNode node, Action clickYesAction, Action clickNoAction);
    static CommonPopup* Open(CommonPopupMiddleNode node, Action clickYesAction, Action clickNoAction);
    /// The small SystemErrorRetry node, with the back key lifted from a scene load's block. Yes runs
    /// retryAction once the popup is gone; No switches to the title scene and closes it.
    static CommonPopup* OpenRetryPopup(std::function<void()> retryAction);
    /// The middle SystemErrorOk node whose OK runs retryAction once the popup is gone.
    static CommonPopup* OpenDownloadRetryPopup(std::function<void()> retryAction);

    /// The node shown; callers fill its texts after opening.
    engine::Object* ActiveNode() const { return activeNode_.Get(); }
    /// None for a middle window.
    CommonPopupSmallNode SmallNode() const { return smallNode_; }
    /// None for a small window.
    CommonPopupMiddleNode MiddleNode() const { return middleNode_; }

    void InvokeClickOkEvent() { clickOkEvent_.Raise(*this); }
    void InvokeClickYesEvent() { clickYesEvent_.Raise(*this); }
    void InvokeClickNoEvent() { clickNoEvent_.Raise(*this); }
    PopupEvent& ClickOkEvent() { return clickOkEvent_; }
    PopupEvent& ClickYesEvent() { return clickYesEvent_; }
    PopupEvent& ClickNoEvent() { return clickNoEvent_; }

    /// The OK button: the OK event, then the title's "Return" for DataRestorationResult.
    void OnOkButton();
    /// The back key's answer for the node shown, once this popup is the topmost one.
    void OnBackKey();

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    static CommonPopup* OpenWindow(const char* templatePath, std::string_view nodeName, CommonPopupSmallNode small,
                                   CommonPopupMiddleNode middle, Action ok, Action yes, Action no);

    engine::Ref<engine::Object> activeNode_;
    PopupEvent clickOkEvent_;
    PopupEvent clickYesEvent_;
    PopupEvent clickNoEvent_;
    CommonPopupSmallNode smallNode_ = CommonPopupSmallNode::None;
    CommonPopupMiddleNode middleNode_ = CommonPopupMiddleNode::None;
};
