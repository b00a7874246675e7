/*
 * Connects the entry form's controls to the form's methods. SetUp finds the form on its own object
 * and registers a handler for each control that exists, passing over missing nodes. The handlers
 * hold engine::Ref handles and test them when they run, since the form or a button may be gone by
 * then. Difficulty buttons are taken from the list the form holds at that moment, so it must be
 * filled before SetUp runs.
 */
#include "quest/entry/QuestEntryForm_InputListener.h"

#include "content/MasterData.h"
#include "content/MasterQuestGroup.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/entry/QuestEntryFormDifficultyButton.h"
#include "quest/entry/QuestEntryFormPartyListItem.h"
#include "quest/map/QuestMainMenu.h"
#include "shell/PartyEditor.h"
#include "shell/PopupBase.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/SupportFriendChoice.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/extensions/AttributeExtentions.h"

namespace {

void EntryFormListenerSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

/// The switch button's back plate turns half a round unless it still turns.
void EntryFormTurnSwitchPlate(engine::Button& button) {
    engine::Object* plate = button.GetObject().FindDescendant("gacha_button_change_bg");
    if (!plate) return;
    engine::TweenRunner& tweens = plate->GetRuntime().Tweens();
    // A second turn started midway would take an intermediate angle as its start: tapped at 90
    // degrees, the plate would come to rest at 270 instead of 180.
    if (tweens.IsTweening(*plate)) return;
    engine::TweenSettings settings;
    settings.duration = 0.5f;
    const engine::Ref<engine::Object> held = plate;
    const float from = plate->LocalEulerZ();
    // The target is relative to the current angle, so a plate at 0 ends at 180 and the next turn
    // starts from there. The handle is tested on each update because the plate can be destroyed
    // while the tween runs.
    tweens.Value(*plate, from, from + 180, settings, [held](float degrees) {
        if (held) held->SetLocalEulerZ(degrees);
    });
}

}  // namespace

void QuestEntryForm_InputListener::SetUp() {
    QuestEntryForm* form = GetComponent<QuestEntryForm>();
    if (!form) return;
    const QuestEntryForm_NodeGroup& nodes = form->NodeGroup();
    const engine::Ref<QuestEntryForm> self = form;
    const auto click = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* found = button.Get()) AddClickListener(*found, std::move(call));
    };
    click(nodes.StartButton, [self] {
        if (self) self->OnQuestStartButtonClick();
    });
    click(nodes.CloseButton, [self] {
        if (self) self->Close();
    });
    AddAndroidBackButtonListener([self] {
        // The back key closes the form only when no popup is open and the quest menu is closed, so
        // one press does not also close the form beneath them. A missing popup parent counts as no
        // popup.
        const engine::Object* popups = PopupBase::ParentNode();
        if (self && (!popups || popups->Children().empty()) && !GetQuestMainMenu().IsOpen()) self->Close();
    });
    // The previous and next buttons act through the fitter, so without it they get no handler,
    // just like the swipe.
    if (ScrollPositionFitter* fitter = nodes.PartyScrollView.Get()) {
        const engine::Ref<ScrollPositionFitter> heldFitter = fitter;
        click(nodes.PrevPartyButton, [heldFitter] {
            if (heldFitter) heldFitter->ScrollToFront();
        });
        click(nodes.NextPartyButton, [heldFitter] {
            if (heldFitter) heldFitter->ScrollToBack();
        });
        AddSwipeListener(*fitter, [self](ScrollPositionFitter& moved) {
            if (!self) return;
            // The selection follows the stop position the list has reached. If the form has no
            // item for that index, the selected party stays as it is.
            if (QuestEntryFormPartyListItem* item = self->GetListItem(moved.CurrentStopPositionIndexX())) self->SetParty(*item);
        });
    }
    click(nodes.FriendSelectButton, [self] {
        if (!self) return;
        // Worked out at each tap from the form's quest group: its attribute is turned into the
        // advantageous one, then into the party attribute the friend choice opens with.
        const PartyAttribute attribute = AttributeExtentions::ToPartyAttribute(
            AttributeExtentions::ToAdvantage(MasterData::GetQuestGroupAttr(*self->QuestGroup())));
        GetSupportFriendChoice().Open(TemporaryData::QuestData().SelectedFriendDetail(), attribute,
                                      [self](const std::shared_ptr<SaveFriendDetail>& chosen, PartyAttribute asked) {
                                          if (self) self->SetFriend(chosen, asked);
                                      });
    });
    click(nodes.RecommendPartyButton, [self] {
        EntryFormListenerSe("se_cmn_choice");
        if (self) self->SelectRecommendParty();
    });
    click(nodes.RecommendPartyReleaseButton, [self] {
        EntryFormListenerSe("se_cmn_choice");
        if (self) self->DeselectRecommendParty();
    });
    click(nodes.PartyEditButton, [self] {
        if (!self) return;
        // The editor is handed just the quest group id, not a party, so the form's selection is
        // stored as the current party before it opens.
        self->SetSelectPartyToCurrentParty();
        GetPartyEditor().Open(self->QuestGroup()->id(), [self] {
            if (!self) return;
            // The order matters: the party data is updated first, then the attribute the user has
            // after editing is selected, and the cards are rebuilt last so that they show both
            // changes. Without a user the selection step is skipped.
            self->UpdateParty();
            if (const std::shared_ptr<SaveUser>& user = SaveData::User())
                self->SetPartyEditAttributeParty(user->CurrentPartyAttribute());
            self->RebuildMemberThums();
        });
    });
    if (engine::Button* switchButton = nodes.SwitchThumButton.Get()) {
        const engine::Ref<engine::Button> heldSwitch = switchButton;
        AddClickListener(*switchButton, [self, heldSwitch] {
            if (!self) return;
            self->SwitchThum();
            if (heldSwitch) EntryFormTurnSwitchPlate(*heldSwitch.Get());
            EntryFormListenerSe("se_cmn_choice");
        });
    }
    for (const engine::Ref<QuestEntryFormDifficultyButton>& button : form->DifficultyButtons()) {
        // The tap component sits on the button's area node, not on the difficulty view itself. A
        // difficulty lacking either is skipped and the remaining ones are still connected.
        engine::Object* area = button ? button->NodeGroup().ButtonArea.Get() : nullptr;
        auto* tap = area ? area->GetComponent<engine::Button>() : nullptr;
        if (!tap) continue;
        const engine::Ref<QuestEntryFormDifficultyButton> heldButton = button;
        AddClickListener(*tap, [self, heldButton] {
            if (self && heldButton) self->OnDifficultyButtonClick(*heldButton.Get());
        });
    }
    click(nodes.ScenarioSkipButton, [self] {
        EntryFormListenerSe("se_cmn_choice");
        if (!self) return;
        // The visible check mark serves as the current state, and the flag is set to its opposite.
        // A missing mark counts as unchecked, so the tap then turns skipping on.
        const engine::Object* mark = self->NodeGroup().ScenarioSkipCheckMark.Get();
        self->SetSkipScenarioFlag(!(mark && mark->ActiveSelf()));
    });
}
