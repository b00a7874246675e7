/*
 * Connects the title screen's buttons and the Android back key to their actions. SetUp adds a
 * listener for each button that exists and one for the back key. The callbacks can run after the
 * screen has gone, so those that use the title or this listener hold an engine::Ref and test it
 * first. Both answers of the quit popup come back to this class and close the popup, but only yes
 * asks the runtime to quit.
 */
#include "shell/scenes/TitleInputListner.h"

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/AccountScreens.h"
#include "shell/scenes/Title.h"

void TitleInputListner::SetUp() {
    engine::Ref<Title> title = GetComponent<Title>();
    // Without a Title nothing is registered, the back key included.
    if (!title) return;
    const TitleNodeGroup& nodes = title->NodeGroup();
    if (engine::Button* start = nodes.TouchToStart.Get())
        AddClickListener(*start, [title] {
            if (title) title->OnTouchToStart();
        });
    if (engine::Button* support = nodes.ButtonSupport.Get())
        AddClickListener(*support, [] { GetAccountScreens().OpenSupport(); });
    if (engine::Button* transfer = nodes.ButtonDataTransfer.Get())
        AddClickListener(*transfer, [title] {
            GetAccountScreens().AppearRecoveryView([title] {
                if (title) title->UpdateSearchId();
            });
        });
    engine::Ref<TitleInputListner> self(this);
    AddAndroidBackButtonListener([self] {
        const engine::Object* popupRoot = PopupBase::ParentNode();
        // A missing popup root counts as no popup open. With a child under the root, the back key
        // does not offer to quit.
        if (!self || (popupRoot && popupRoot->ChildCount() > 0)) return;
        CommonPopup::Open(
            CommonPopupSmallNode::AppQuitConfirm,
            [self](CommonPopup& popup) {
                if (self) self->OnYesClickInfoFollowCheckPopup(popup);
            },
            [self](CommonPopup& popup) {
                if (self) self->OnNoClickInFollowCheckPopup(popup);
            });
    });
}

void TitleInputListner::OnYesClickInfoFollowCheckPopup(CommonPopup& popup) {
    popup.Disappear();
    GetRuntime().RequestQuit();
}

void TitleInputListner::OnNoClickInFollowCheckPopup(CommonPopup& popup) { popup.Disappear(); }
