/*
 * Goes once over the column's slots and wires the buttons found there to the CharacterColumn,
 * which decides whether a tap or long press leads anywhere. The handlers hold a Ref and test it
 * when they run, since the column can be gone by then.
 */
#include "roster/party/CharacterColumn_InputListener.h"

#include "engine/Button.h"
#include "roster/party/CharacterColumn.h"
#include "shell/ButtonExtra.h"

void CharacterColumn_InputListener::SetUp() {
    CharacterColumn* column = GetComponent<CharacterColumn>();
    if (!column) return;
    const engine::Ref<CharacterColumn> self = column;
    for (const auto& [type, nodes] : column->NodeGroup().Slots) {
        // A plain copy, because a C++17 lambda cannot capture the structured binding itself.
        const CharacterColumnType slot = type;
        const auto open = [self, slot] {
            if (self) self->OpenPartyEdit(slot);
        };
        if (engine::Button* empty = nodes.NotButton.Get()) AddClickListener(*empty, open);
        ButtonExtra* filled = nodes.ThumButton.Get();
        if (!filled) continue;
        AddClickListener(*filled, open);
        AddLongPressListener(*filled, [self, slot] {
            if (!self) return;
            if (slot == CharacterColumnType::Character) self->CharacterDetailExec();
            else if (slot == CharacterColumnType::ElementStone) self->ElementStoneDetailExec();
            else self->EquipmentDetailExec(slot);
        });
    }
}
