/*
 * Builds the two popups and connects their input. Each Create makes the view, resolves its nodes
 * and then fills them; the listener class named by InputListenerType later fetches the popup from
 * its own object and routes clicks and the back key to the popup's handlers. SetUp reads the
 * buttons from NodeGroup, so the node group must be in place by then.
 */
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/entry/UnlockItemConfirm.h"
#include "quest/entry/UnlockItemInputListeners.h"
#include "quest/entry/UnlockItemResult.h"
#include "shell/ViewNodeLookup.h"

UnlockItemConfirm_NodeGroup::UnlockItemConfirm_NodeGroup(const engine::Object& root)
    : UnlockItemNodes(root, "Ref_UnlockConfirm_Text"),
      CancelButton(FindNodeComponent<engine::Button>(root, "Ref_button_cancel")) {}

UnlockItemConfirm* UnlockItemConfirm::Create(const MasterItem& item, int32_t requiredCount) {
    auto* popup = CreateView<UnlockItemConfirm>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    // Has to come before Fill, since a default node group holds only empty references and nothing
    // would be written.
    popup->m_NodeGroup = UnlockItemConfirm_NodeGroup(popup->GetObject());
    popup->m_NodeGroup.Fill(item, requiredCount);
    return popup;
}

void UnlockItemConfirm::OnOkButtonClick() {
    // A click that arrives while the popup is already disappearing is dropped, so the OK actions
    // do not run a second time.
    if (IsRunningDisappearEnumeartor()) return;
    if (!m_ClickOkEvent.Empty()) m_ClickOkEvent.Raise(*this);
    Disappear();
}

std::optional<InputListenerClass> UnlockItemConfirm::InputListenerType() const {
    return InputListenerClass::Of<UnlockItemConfirm_InputListener>();
}

UnlockItemResult* UnlockItemResult::Create(const MasterItem& item, int32_t requiredCount) {
    auto* popup = CreateView<UnlockItemResult>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = UnlockItemResult_NodeGroup(popup->GetObject(), "Ref_UnlockResult_Text");
    popup->m_NodeGroup.Fill(item, requiredCount);
    return popup;
}

std::optional<InputListenerClass> UnlockItemResult::InputListenerType() const {
    return InputListenerClass::Of<UnlockItemResult_InputListener>();
}

void UnlockItemConfirm_InputListener::SetUp() {
    // The handlers capture this reference by value and test it on each call, because a click can
    // arrive after the popup is gone.
    const engine::Ref<UnlockItemConfirm> self = GetComponent<UnlockItemConfirm>();
    if (!self) return;
    if (engine::Button* ok = self->NodeGroup().OkButton.Get())
        AddClickListener(*ok, [self] {
            if (!self) return;
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
            self->OnOkButtonClick();
        });
    if (engine::Button* cancel = self->NodeGroup().CancelButton.Get())
        AddClickListener(*cancel, [self] {
            if (self) self->OnCancelButtonClick();
        });
    AddAndroidBackButtonListener([self] {
        // Back takes the cancel path, so no OK action runs, and it is ignored unless this popup is
        // the one IsNeareset accepts.
        if (self && self->IsNeareset()) self->OnCancelButtonClick();
    });
}

void UnlockItemResult_InputListener::SetUp() {
    const engine::Ref<UnlockItemResult> self = GetComponent<UnlockItemResult>();
    if (!self) return;
    if (engine::Button* ok = self->NodeGroup().OkButton.Get())
        AddClickListener(*ok, [self] {
            if (self) self->OnOkButtonClick();
        });
    // This popup has a single way out, so back does the same as OK.
    AddAndroidBackButtonListener([self] {
        if (self && self->IsNeareset()) self->OnOkButtonClick();
    });
}
