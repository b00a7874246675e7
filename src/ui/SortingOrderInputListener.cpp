/*
 * Connects the popup's buttons to its public methods. SetUp takes the nodes the popup has already
 * found, registers the common buttons and those of its one kind, and leaves all state changes to
 * the popup. Each handler holds its own reference to the popup and tests it when pressed.
 */
#include "ui/SortingOrderInputListener.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "ui/SortingOrder.h"


namespace {

constexpr const char* ChoiceSe = "se_cmn_choice";
constexpr const char* OkSe = "se_cmn_ok";

// Without a sound manager the cue is skipped and the press still takes effect.
void PlaySe(const char* cueName) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cueName);
}

}  // namespace

void SortingOrderInputListener::SetUp() {
    engine::Ref<SortingOrder> popup = GetComponent<SortingOrder>();
    if (!popup) return;
    const SortingOrderNodeGroup& nodes = popup->NodeGroup();
    // Empty buttons are passed over, so a missing node costs only its own action. Captures are by
    // value because the handler outlives SetUp; the cue plays before the action, and a null cue
    // name means silence.
    const auto onClick = [this, popup](const engine::Ref<engine::Button>& button, const char* cueName, auto action) {
        if (!button) return;
        AddClickListener(*button, [popup, cueName, action] {
            if (!popup) return;
            if (cueName) PlaySe(cueName);
            action(*popup);
        });
    };
    // One handler per map entry, each with its own copy of the value and the member function to
    // call with it.
    const auto toggles = [&](const auto& buttons, auto flip) {
        for (const auto& [value, button] : buttons)
            onClick(button, ChoiceSe, [value = value, flip](SortingOrder& target) { (target.*flip)(value); });
    };

    // Closing only makes the popup disappear; toggles changed since the last decide are not saved.
    onClick(nodes.Common.CloseButton, nullptr, [](SortingOrder& target) { target.Disappear(); });
    switch (popup->GetSortingType()) {
    case SortingType::Character:
        toggles(nodes.Character.RarityType, &SortingOrder::EnableCharacterRarity);
        toggles(nodes.Character.Type, &SortingOrder::EnableCharacterType);
        toggles(nodes.Character.Range, &SortingOrder::EnableCharacterRange);
        toggles(nodes.Character.FourElements, &SortingOrder::EnableCharacterAttribute);
        onClick(nodes.Character.Pulldown, OkSe, [](SortingOrder& target) { target.Pulldown(); });
        break;
    case SortingType::ElementStone:
        toggles(nodes.ElementStone.RarityType, &SortingOrder::EnableElementStoneRarity);
        toggles(nodes.ElementStone.FourElements, &SortingOrder::EnableElementStoneAttribute);
        onClick(nodes.ElementStone.Pulldown, OkSe, [](SortingOrder& target) { target.Pulldown(); });
        break;
    case SortingType::Equipment:
        toggles(nodes.Equipment.RarityType, &SortingOrder::EnableEquipmentRarity);
        toggles(nodes.Equipment.Type, &SortingOrder::EnableEquipmentType);
        toggles(nodes.Equipment.Category, &SortingOrder::EnableEquipmentCategory);
        onClick(nodes.Equipment.Pulldown, OkSe, [](SortingOrder& target) { target.Pulldown(); });
        break;
    }
    onClick(nodes.Common.DecideButton, OkSe, [](SortingOrder& target) { target.SortExec(); });
    onClick(nodes.Common.AllOffButton, ChoiceSe, [](SortingOrder& target) { target.AllOff(); });
    onClick(nodes.Common.AllOnButton, ChoiceSe, [](SortingOrder& target) { target.AllOn(); });
    AddAndroidBackButtonListener([popup] {
        if (popup && popup->IsNeareset()) popup->Disappear();
    });
}
