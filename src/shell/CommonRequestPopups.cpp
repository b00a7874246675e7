#include "shell/CommonRequestPopups.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "shell/CommonPopup.h"

#include <utility>

namespace {

/// A common popup as the request layer's button actions see it.
class OpenedCommonPopup final : public OpenedPopup {
public:
    explicit OpenedCommonPopup(CommonPopup& popup) : popup_(&popup) {}
    void Close(std::function<void()> afterGone) override {
        CommonPopup* popup = popup_.Get();
        if (!popup) return;
        if (afterGone) popup->AddAfterDisappearAction([afterGone = std::move(afterGone)](ViewBase&) { afterGone(); });
        popup->Disappear();
    }

private:
    engine::Ref<CommonPopup> popup_;
};

CommonPopup* OpenNamed(const MessagePopup& popup, CommonPopup::Action ok) {
    if (popup.window == PopupWindow::Small) {
        if (const auto node = SmallNodeNamed(popup.node)) return CommonPopup::Open(*node, std::move(ok));
    } else if (const auto node = MiddleNodeNamed(popup.node)) {
        return CommonPopup::Open(*node, std::move(ok));
    }
    engine::Log(engine::LogLevel::Error, "common popup: no message node named " + popup.node);
    return nullptr;
}

}  // namespace

void CommonRequestPopups::OpenMessage(const MessagePopup& popup, Action ok) {
    CommonPopup* opened = OpenNamed(popup, [ok = std::move(ok)](CommonPopup& shown) {
        OpenedCommonPopup answer(shown);
        if (ok) ok(answer);
    });
    if (!opened) return;
    if (popup.errorRoot) opened->MoveToErrorParentNode();
    if (!popup.fillText) return;
    if (engine::Object* node = opened->ActiveNode())
        if (auto* text = node->GetComponentInChildren<engine::Text>(true)) text->SetText(popup.fillText(text->GetText()));
}

void CommonRequestPopups::OpenRetry(bool errorRoot, std::function<void()> retry) {
    CommonPopup* opened = CommonPopup::OpenRetryPopup(std::move(retry));
    if (opened && errorRoot) opened->MoveToErrorParentNode();
}
