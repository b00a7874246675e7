/*
 * Adapts the shell's views to the popup interfaces of the request layer. The indicator keeps its
 * callbacks in a block shared with the view's own actions, so a callback runs when its sequence
 * ends or when the view is destroyed, whichever comes first. Messages are resolved from window and
 * node name to a common popup, and their OK action receives a short-lived wrapper through which it
 * can close that popup. Views are held through references that are tested before use, since they
 * can disappear independently.
 */
#include "shell/CommonRequestPopups.h"

#include "content/WaitingAnimationPlacer.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "shell/CommonPopup.h"
#include "shell/NetworkIndicatorPopup.h"

#include <utility>

namespace {

/// The indicator's view with its waiting animation, as long as they exist. A sequence asked of a view
/// that is gone, or whose view goes before the sequence has ended, ends at once.
class ShownIndicatorPopup final : public IndicatorPopup {
public:
    explicit ShownIndicatorPopup(NetworkIndicatorPopup* view) : view_(view) {
        if (!view) return;
        if (engine::Object* icon = view->IconPosition()) waiting_ = GetWaitingAnimationPlacer().Place(*icon, 0);
        // Each callback is taken out of the block before it is called, so it runs at most once
        // even if both a sequence end and the destroy action get here. The lambda holds the block
        // itself, not this object, which may be deleted earlier.
        const auto run = [pending = pending_](std::function<void()> Pending::*which) {
            if (auto action = std::exchange((*pending).*which, {})) action();
        };
        view->AddAfterAppearAction([run](ViewBase&) { run(&Pending::afterAppear); });
        view->AddAfterDisappearAction([run](ViewBase&) { run(&Pending::afterDisappear); });
        // A view destroyed in mid-sequence still answers its waiting caller, the appear callback
        // ahead of the disappear one.
        view->AddDestroyAction([run](ViewBase&) {
            run(&Pending::afterAppear);
            run(&Pending::afterDisappear);
        });
    }
    /// An indicator dropped before it closed takes its view along, so that nothing blocks the screen.
    ~ShownIndicatorPopup() override {
        // Once Disappear has been asked for, the running sequence is left to finish and call back.
        if (NetworkIndicatorPopup* view = view_.Get(); view && !closing_) view->DisappearImmediately();
    }

    void SetIconMotionTime(float seconds) override {
        if (waiting_) waiting_->SetMotionTime(seconds);
    }
    std::optional<float> NextIconMotionTime() const override {
        return waiting_ ? waiting_->NextMotionTime() : std::nullopt;
    }

    void Appear(std::function<void()> afterAppear) override {
        NetworkIndicatorPopup* view = view_.Get();
        if (!view) {
            // Called without a test, so the callback must not be empty when the view is gone; the
            // same holds in Disappear.
            afterAppear();
            return;
        }
        // Stored before the sequence starts, so that one ending at once finds it.
        pending_->afterAppear = std::move(afterAppear);
        view->Appear();
    }
    void Disappear(std::function<void()> afterDisappear) override {
        NetworkIndicatorPopup* view = view_.Get();
        closing_ = true;
        if (!view) {
            afterDisappear();
            return;
        }
        pending_->afterDisappear = std::move(afterDisappear);
        view->Disappear();
    }

private:
    struct Pending {
        std::function<void()> afterAppear, afterDisappear;
    };

    engine::Ref<NetworkIndicatorPopup> view_;
    std::unique_ptr<WaitingAnimation> waiting_;
    std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
    bool closing_ = false;
};

/// A common popup as the request layer's button actions see it.
class OpenedCommonPopup final : public OpenedPopup {
public:
    explicit OpenedCommonPopup(CommonPopup& popup) : popup_(&popup) {}
    // If the popup has already gone, nothing happens and afterGone is dropped without being run.
    void Close(std::function<void()> afterGone) override {
        CommonPopup* popup = popup_.Get();
        if (!popup) return;
        if (afterGone) popup->AddAfterDisappearAction([afterGone = std::move(afterGone)](ViewBase&) { afterGone(); });
        popup->Disappear();
    }

private:
    engine::Ref<CommonPopup> popup_;
};

// The name is sought in the requested window's table alone: "GemPurchaseConfirm" gives small node
// 23 or middle node 15. A known name whose window cannot be opened returns nullptr from Open and
// skips the log line below.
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

std::unique_ptr<IndicatorPopup> CommonRequestPopups::CreateIndicator() {
    return std::make_unique<ShownIndicatorPopup>(NetworkIndicatorPopup::Create());
}

void CommonRequestPopups::OpenMessage(const MessagePopup& popup, Action ok) {
    CommonPopup* opened = OpenNamed(popup, [ok = std::move(ok)](CommonPopup& shown) {
        // The wrapper lives for this call only, so the action must not keep a reference to it.
        OpenedCommonPopup answer(shown);
        if (ok) ok(answer);
    });
    if (!opened) return;
    if (popup.errorRoot) opened->MoveToErrorParentNode();
    if (!popup.fillText) return;
    // fillText receives the text from the template, placeholders included, and what it returns
    // replaces that text.
    if (engine::Object* node = opened->ActiveNode())
        if (auto* text = node->GetComponentInChildren<engine::Text>(true)) text->SetText(popup.fillText(text->GetText()));
}

void CommonRequestPopups::OpenRetry(bool errorRoot, std::function<void()> retry) {
    CommonPopup* opened = CommonPopup::OpenRetryPopup(std::move(retry));
    if (opened && errorRoot) opened->MoveToErrorParentNode();
}
