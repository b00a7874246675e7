#include "events/top/CharacterProvisionalRemove.h"

#include "engine/Object.h"

CharacterProvisionalRemove_NodeGroup::CharacterProvisionalRemove_NodeGroup(const engine::Object& root)
    : Thum(root.Find("Ref_Offset/Ref_Character/Ref_Thum")), OkButton(root.Find("Ref_Offset/Ref_Button_Ok")) {}

CharacterProvisionalRemove* CharacterProvisionalRemove::Create() { return nullptr; }

bool CharacterProvisionalRemove::IsDeleteCharacter() { return false; }

bool CharacterProvisionalRemove::IsDeleteCharacter(const SaveCharacter& character) {
    (void)character;
    return false;
}

bool CharacterProvisionalRemove::IsDeleteCharacterPaty() { return false; }

void CharacterProvisionalRemove::OnOkButton() {}

std::optional<InputListenerClass> CharacterProvisionalRemove::InputListenerType() const { return std::nullopt; }
