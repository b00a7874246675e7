/*
 * Connects the picker's buttons and the back key to its methods. AddButton drops the old
 * registrations, finds the picker on the same object and registers one callback per button, most
 * of them playing a sound before the call. Without a picker nothing is bound.
 */
#include "roster/party/PartyEdit_InputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "roster/party/PartyEdit.h"

#include <set>
#include <utility>

namespace {

void PartyEditListenerSe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

}  // namespace

void PartyEdit_InputListener::AddButton() {
    ClearListeners();
    PartyEdit* found = GetComponent<PartyEdit>();
    if (!found) return;
    // Callbacks hold this handle rather than the raw pointer and test it first, so one that
    // outlives the picker does nothing.
    const engine::Ref<PartyEdit> picker = found;
    const PartyEdit_NodeGroup& nodes = found->NodeGroup();
    const auto click = [this](const engine::Ref<engine::Button>& button, Call call) {
        if (engine::Button* target = button.Get()) AddClickListener(*target, std::move(call));
    };
    click(nodes.FormSwitchButton, [picker] {
        if (!picker) return;
        PartyEditListenerSe("se_cmn_choice");
        picker->SwitchForm();
    });
    for (const auto& sort : {nodes.SortButton, nodes.SortButtonFilter})
        click(sort, [picker] {
            if (picker) picker->SortExec();
        });
    click(nodes.CloseButton, [picker] {
        if (picker) picker->Disappear();
    });
    // The equipment kinds share their panel's buttons: each bound once.
    std::set<engine::Button*> bound;
    // Three equipment keys lead to one button; bound three times, a single tap would run ResetExec
    // three times. A missing button enters the set as null and click skips it.
    for (const auto& [type, reset] : nodes.ResetButton)
        if (bound.insert(reset.Get()).second)
            click(reset, [picker] {
                if (!picker) return;
                PartyEditListenerSe("se_cmn_cancel");
                picker->ResetExec();
            });
    for (const auto& [type, decide] : nodes.DecideButton)
        if (bound.insert(decide.Get()).second)
            click(decide, [picker] {
                if (!picker) return;
                PartyEditListenerSe("se_cmn_ok");
                picker->DecideExec();
            });
    for (const auto& [slot, button] : nodes.EquipmentNode.SelectButton) {
        // A plain copy, since a C++17 lambda cannot capture a structured binding.
        const CharacterColumnType selected = slot;
        click(button, [picker, selected] {
            if (!picker) return;
            PartyEditListenerSe("se_cmn_ok");
            picker->SelectEquipment(selected);
        });
    }
    AddAndroidBackButtonListener([picker] {
        if (picker && picker->IsNeareset()) picker->Disappear();
    });
}
