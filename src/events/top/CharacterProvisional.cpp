#include "events/top/CharacterProvisional.h"

#include "engine/Object.h"

CharacterProvisional_NodeGroup::CharacterProvisional_NodeGroup(const engine::Object& root)
    : Thum205x500Position(root.Find("Ref_Character_Image/Ref_Thum205x500Position")),
      CharacterVoiceText(root.Find("Ref_ProvisionalCharacter_Text/Ref_Character_Voice_Text")),
      EntryText(root.Find("Ref_ProvisionalCharacter_Text/Ref_Entry_Text")),
      EntryPointText(root.Find("Ref_ProvisionalCharacter_Text/Ref_Conditions/Ref_Entry_Point_Text")),
      EntryEpisodeText(root.Find("Ref_ProvisionalCharacter_Text/Ref_Conditions/Ref_Entry_Episode_Text")),
      OkButton(root.Find("Ref_Button_Ok")) {}

CharacterProvisional* CharacterProvisional::Create(int32_t eventPeriodId) {
    (void)eventPeriodId;
    return nullptr;
}

void CharacterProvisional::OnOkButton() {}

std::optional<InputListenerClass> CharacterProvisional::InputListenerType() const { return std::nullopt; }
