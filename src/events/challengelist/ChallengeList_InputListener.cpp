/*
 * Connects the challenge list popup's controls to the ChallengeList on the same object. Each
 * callback tests its Ref to the list first, then applies the conditions for that control, plays a
 * cue where one is set here, and leaves the work to the list.
 */
#include "events/challengelist/ChallengeList_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "events/challengelist/ChallengeList.h"
#include "events/challengelist/ListCategoryIcon.h"
#include "shell/scenes/SceneManager.h"

namespace {

void ChallengeListInputSe(const char* cue) {
    // Without a sound manager the tap still works, only silently.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

}  // namespace

void ChallengeList_InputListener::SetUp() {
    const engine::Ref<ChallengeList> list = GetComponent<ChallengeList>();
    if (!list) return;
    const ChallengeList_NodeGroup& nodes = list->NodeGroup();
    const auto onClick = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    onClick(nodes.CloseButton, [list] {
        if (list) list->OnCloseButtonClick();
    });
    AddAndroidBackButtonListener([list] {
        // The back key closes the list only while IsNeareset holds and no loading object is found
        // in the runtime; otherwise the press does nothing here.
        if (!list || !list->IsNeareset()) return;
        if (list->GetObject().GetRuntime().Find(Talvane::SceneManager::LoadingName)) return;
        list->OnCloseButtonClick();
    });
    onClick(nodes.DetailOff, [list] {
        // A tap on the tab already shown returns before the cue and the page switch.
        if (!list || list->Tab() == ChallengeListTab::Detail) return;
        ChallengeListInputSe("se_cmn_tab");
        // A tab change starts again at page 1 and keeps the category.
        list->SwitchPage(1, ChallengeListTab::Detail, list->Category());
    });
    onClick(nodes.SimpleOff, [list] {
        if (!list || list->Tab() == ChallengeListTab::Simple) return;
        ChallengeListInputSe("se_cmn_tab");
        list->SwitchPage(1, ChallengeListTab::Simple, list->Category());
    });
    // The values 1 to 6 are the list categories, Quest to Beginner; one without an icon is passed
    // over.
    for (int32_t value = 1; value <= 6; ++value)
        if (ListCategoryIcon* icon = list->Icon(static_cast<net::wire::ListCategory>(value)))
            icon->AddClickAction([list](ListCategoryIcon& tapped) {
                if (list) list->OnCategoryIconClick(tapped);
            });
    onClick(nodes.PrevButton, [list] {
        if (!list) return;
        ChallengeListInputSe("se_cmn_choice");
        list->SwitchToPrevPage();
    });
    onClick(nodes.NextButton, [list] {
        if (!list) return;
        ChallengeListInputSe("se_cmn_choice");
        list->SwitchToNextPage();
    });
    onClick(nodes.GetButton, [list] {
        if (list) list->ReciveRewardsInPage();
    });
    onClick(nodes.GuideButton, [list] {
        if (list) list->OnMonsterGuide();
    });
}
