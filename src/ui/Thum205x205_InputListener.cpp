/*
 * Opens a detail popup on a long press of a filled card.
 */
#include "ui/Thum205x205_InputListener.h"

#include "shell/ButtonExtra.h"
#include "ui/DetailPopups.h"
#include "ui/Thum205x205.h"

void Thum205x205_InputListener::SetUp() {
    engine::Ref<Thum205x205> card = GetComponent<Thum205x205>();
    if (!card) return;
    const auto& setNode = card->NodeGroup().SetNode;
    ButtonExtra* button = setNode ? setNode->GetComponent<ButtonExtra>() : nullptr;
    if (!button) return;
    // The references are read at press time, so a refill needs no new listener; a party takes
    // precedence over a stone.
    AddLongPressListener(*button, [card] {
        if (!card) return;
        if (const auto& party = card->ReferencedParty())
            GetDetailPopups().CharacterDetail(party);
        else if (const auto& stone = card->ReferencedElementStone())
            GetDetailPopups().ElementStoneDetail(stone);
    });
}
