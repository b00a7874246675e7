/*
 * Wires the function-description popup's buttons and back key to its close and paging calls,
 * through handlers that hold a Ref and test it when they fire.
 */
#include "settings/tutorial/TutorialInputListener.h"

#include "engine/Button.h"
#include "settings/tutorial/TutorialPopup.h"
#include "shell/ViewNodeLookup.h"

void TutorialInputListener::SetUp() {
    engine::Ref<TutorialPopup> popup = GetComponent<TutorialPopup>();
    if (!popup) return;
    const engine::Object& root = popup->GetObject();
    // Buttons are looked up by path below the popup's root, and a path without a Button is
    // skipped, so the remaining controls still get their handlers.
    const auto onButton = [&](const char* path, Call call) {
        if (engine::Button* button = FindNodeComponent<engine::Button>(root, path)) AddClickListener(*button, std::move(call));
    };
    onButton(TutorialPopup::CloseButtonPath, [popup] {
        if (popup) popup->Disappear();
    });
    onButton(TutorialPopup::ArrowLPath, [popup] {
        if (popup) popup->NextPage();
    });
    onButton(TutorialPopup::ArrowRPath, [popup] {
        if (popup) popup->BackPage();
    });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}
