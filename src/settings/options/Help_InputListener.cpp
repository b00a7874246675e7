/*
 * Forwards taps and the back key to the help popup and its items. Each of the three listeners
 * looks up its own view, connects nothing without it, and checks the reference again inside the
 * handler.
 */
#include "settings/options/Help_InputListener.h"

#include "engine/Button.h"
#include "settings/options/Help.h"

void Help_InputListener::SetUp() {
    const engine::Ref<Help> help = GetComponent<Help>();
    if (!help) return;
    if (engine::Button* close = help->NodeGroup().CloseButton.Get())
        AddClickListener(*close, [help] {
            if (help) help->OnCloseButton();
        });
    // The back key is ignored while another popup lies on top.
    AddAndroidBackButtonListener([help] {
        if (help && help->IsNeareset()) help->OnCloseButton();
    });
}

// Reports the tap only; the folding itself belongs to the Accordion, whose state OnButtonPut
// reads.
void HelpLargeClass_InputListener::SetUp() {
    const engine::Ref<HelpLargeClass> large = GetComponent<HelpLargeClass>();
    if (!large) return;
    if (engine::Button* heading = large->NodeGroup().HeadingButton.Get())
        AddClickListener(*heading, [large] {
            if (large) large->OnButtonPut();
        });
}

void HelpMiddleClass_InputListener::SetUp() {
    const engine::Ref<HelpMiddleClass> middle = GetComponent<HelpMiddleClass>();
    if (!middle) return;
    if (engine::Button* heading = middle->NodeGroup().HeadingButton.Get())
        AddClickListener(*heading, [middle] {
            if (middle) middle->OnButtonPut();
        });
}
