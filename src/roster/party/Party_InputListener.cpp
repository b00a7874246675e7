/*
 * Connects the party view's buttons and the back key to calls on Party. SetUp takes the buttons
 * from the view's node group, so that group has to be filled by then, and the handlers test their
 * Ref to the view before they call it. Whether a back key press counts is decided at the press by
 * BackKeyReachesView, from the popup root, the loading overlay and the main menu.
 */
#include "roster/party/Party_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "home/MainMenu.h"
#include "roster/party/Party.h"
#include "shell/PopupBase.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "shell/scenes/SceneManager.h"

#include <string_view>

namespace {

constexpr std::string_view PopupRootName = "PopupRoot";

void PartyListenerSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

// Releases the wait only while the given step is being played, so the same button pressed outside
// it leaves the tutorial's wait alone.
void ReleaseTutorialWaitDuring(TutorialType step) {
    if (GetTutorialSteps().IsPlayTutorial(step)) GetTutorialWait().Release();
}

}  // namespace

bool Party_InputListener::BackKeyReachesView(const Party& party) {
    const engine::Object* popups = PopupBase::ParentNode();
    const std::size_t popupCount = popups ? popups->ChildCount() : 0;
    const MainMenu* menu = party.FoundMainMenu();
    const bool loading = party.GetRuntime().Find(Talvane::SceneManager::LoadingName) != nullptr;
    if (popupCount == 0 && !loading && !(menu && menu->IsOpen())) return true;
    // Inside the party popup the view's parent is the holder and the holder's parent the popup
    // root. The count includes the holder itself: popup and cover make 2 and pass, one more popup
    // makes 3 and the key is left to it.
    const engine::Object* holder = party.GetObject().Parent();
    const engine::Object* grandparent = holder ? holder->Parent() : nullptr;
    return grandparent && grandparent->Name() == PopupRootName && popupCount <= 2;
}

void Party_InputListener::SetUp() {
    Party* party = GetComponent<Party>();
    if (!party) return;
    const engine::Ref<Party> self = party;
    const Party_NodeGroup& nodes = party->NodeGroup();
    const auto click = [this](const engine::Ref<engine::Button>& button, Call call) {
        // A button the template lacks is an empty Ref and simply gets no handler.
        if (engine::Button* found = button.Get()) AddClickListener(*found, std::move(call));
    };
    click(nodes.MenuButton, [self] {
        if (!self) return;
        self->ExitExec();
        ReleaseTutorialWaitDuring(TutorialType::EpisodeSecondHarf);
    });
    click(nodes.RightArrow, [self] {
        if (self) self->PartyNameAdd();
        PartyListenerSe("se_cmn_choice");
    });
    click(nodes.LeftArrow, [self] {
        if (self) self->PartyNameSub();
        PartyListenerSe("se_cmn_choice");
    });
    for (const auto& [team, teamNodes] : nodes.Teams) {
        // Each tab's handler carries its own copy of the team and does not depend on the map
        // entry.
        const PartyAttribute shown = team;
        click(teamNodes.Tab, [self, shown] {
            if (self) self->PartyNameChange(shown);
            PartyListenerSe("se_cmn_choice");
        });
    }
    click(nodes.RecommendButton, [self] {
        if (!self) return;
        self->ReccommendExec();
        ReleaseTutorialWaitDuring(TutorialType::TutorialParty);
        PartyListenerSe("se_cmn_ok");
    });
    click(nodes.StatusButton, [self] {
        if (self) self->StatusActive();
        PartyListenerSe("se_cmn_choice");
    });
    click(nodes.QuestButton, [self] {
        PartyListenerSe("se_cmn_ok");
        if (self) self->ExitExec();
    });
    click(nodes.SaveButton, [self] {
        PartyListenerSe("se_cmn_ok");
        if (self) self->PartyListSaveServer();
    });
    AddAndroidBackButtonListener([self] {
        if (self && BackKeyReachesView(*self)) self->AndroidBackButtonExitExec();
    });
}
