/*
 * Asks the player to confirm a retry, and wires the buttons of both this question and the results
 * popup. The popup's retry button leads to the question; Yes goes on to OnRetryButtonClick, where
 * the retry is checked, while No, the close button and the back key just close it. The click
 * handlers hold a Ref and test it again when they run, because the view may be gone by then.
 */
#include "quest/results/QuestResultRetryConfirm.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/results/QuestResult.h"
#include "quest/results/QuestResultInputListeners.h"
#include "shell/ViewNodeLookup.h"

QuestResultRetryConfirm_NodeGroup::QuestResultRetryConfirm_NodeGroup(const engine::Object& root)
    : YesButton(FindNodeComponent<engine::Button>(root, "Ref_QuestResultRetryConfirm/Ref_YesButton")),
      NoButton(FindNodeComponent<engine::Button>(root, "Ref_QuestResultRetryConfirm/Ref_NoButton")),
      CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Node_window/Ref_CloseButton")) {}

QuestResultRetryConfirm* QuestResultRetryConfirm::Create(QuestResult& parentView) {
    auto* popup = CreateView<QuestResultRetryConfirm>(BundlePath, TemplatePath, ParentNode());
    if (!popup) return nullptr;
    popup->m_NodeGroup = QuestResultRetryConfirm_NodeGroup(popup->GetObject());
    popup->m_parentView = &parentView;
    return popup;
}

void QuestResultRetryConfirm::OnYesButtonClick() {
    // The question closes whatever the parent's checks decide, and also when the parent is gone.
    if (QuestResult* parent = ParentView()) parent->OnRetryButtonClick();
    Disappear();
}

std::optional<InputListenerClass> QuestResultRetryConfirm::InputListenerType() const {
    return InputListenerClass::Of<QuestResultRetryConfirm_InputListener>();
}

void QuestResultRetryConfirm_InputListener::SetUp() {
    const engine::Ref<QuestResultRetryConfirm> self = GetComponent<QuestResultRetryConfirm>();
    if (!self) return;
    if (engine::Button* yes = self->NodeGroup().YesButton.Get())
        AddClickListener(*yes, [self] {
            if (self) self->OnYesButtonClick();
        });
    const auto close = [self] {
        if (self) self->Disappear();
    };
    if (engine::Button* no = self->NodeGroup().NoButton.Get()) AddClickListener(*no, close);
    if (engine::Button* button = self->NodeGroup().CloseButton.Get()) AddClickListener(*button, close);
    AddAndroidBackButtonListener([self] {
        // The back key does nothing here while IsNeareset() is false.
        if (self && self->IsNeareset()) self->Disappear();
    });
}

// A button missing from the template gets no listener, and the others are still wired.
void QuestResult_InputListener::SetUp() {
    const engine::Ref<QuestResult> self = GetComponent<QuestResult>();
    if (!self) return;
    const QuestResult_NodeGroup& nodes = self->NodeGroup();
    if (engine::Button* ok = nodes.OkButton.Get())
        AddClickListener(*ok, [self] {
            if (self) self->OnOkButtonClick();
        });
    if (engine::Button* retry = nodes.RetryButton.Get())
        AddClickListener(*retry, [self] {
            if (self) self->OnRetryConfirmButtonClick();
        });
    if (engine::Button* area = nodes.ScreenTouchDetectArea.Get())
        AddClickListener(*area, [self] {
            if (!self) return;
            // The sound plays at every touch, even when the gauges have nothing left to skip.
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_ok");
            self->SkipRankGaugeAnimation();
        });
}
