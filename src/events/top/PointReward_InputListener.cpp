/*
 * Connects the popup's buttons and back key to its public methods. The callbacks hold a reference
 * to the popup and test it on each call, and the popup itself decides whether a page switch may
 * start.
 */
#include "events/top/PointReward_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "events/top/PointReward.h"

#include <utility>

namespace {

// Without a sound manager the tap stays silent but still works.
void PlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

}  // namespace

void PointReward_InputListener::SetUp() {
    const engine::Ref<PointReward> popup = GetComponent<PointReward>();
    if (!popup) return;
    const PointReward_NodeGroup& nodes = popup->NodeGroup();
    // Skips buttons the template lacks, so the remaining ones are still connected.
    const auto click = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    click(nodes.CloseButton, [popup] {
        if (popup) popup->OnCloseButtonClick();
    });
    for (int32_t tab = 1; tab <= PointReward::TabCount; ++tab)
        click(nodes.InactiveTabButtons[static_cast<std::size_t>(tab - 1)], [popup, tab] {
            // Plays before the switch is requested, so the sound is heard even when a running
            // switch makes the popup ignore the tap.
            PlaySe("se_cmn_tab");
            if (popup) popup->SwitchPage(1, tab);
        });
    click(nodes.Pager.PrevPageButton, [popup] {
        PlaySe("se_cmn_choice");
        if (popup) popup->SwitchToPrevPage();
    });
    click(nodes.Pager.NextPageButton, [popup] {
        PlaySe("se_cmn_choice");
        if (popup) popup->SwitchToNextPage();
    });
    AddAndroidBackButtonListener([popup] {
        // Unlike the close button, the back key asks the popup first and does nothing if it
        // declines.
        if (popup && popup->IsNeareset()) popup->OnCloseButtonClick();
    });
}
