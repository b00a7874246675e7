/*
 * Serves the quest-progress rules by reading the saved records afresh on each call, with nothing
 * cached between calls.
 */
#include "state/possession/PossessionAnswers.h"

#include "content/MasterGuestUser.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveGuestUser.h"
#include "state/possession/SaveParty.h"

std::optional<QuestProgressPossessions::OwnedCharacter> PossessionAnswers::FindOwnedCharacter(int32_t charaId) const {
    // An expired character held just in EventEndCharacterList is not found here and so counts as
    // not owned.
    for (const auto& character : SaveData::CharacterList())
        if (character->chara_id == charaId) return OwnedCharacter{character->id, character->lv};
    return std::nullopt;
}

QuestProgressPossessions::PartyEntry PossessionAnswers::ReadPartyEntry(const SaveParty& entry) const {
    const auto character = entry.GetCharacter();
    // Id 0 marks an entry without a character.
    return PartyEntry{entry.GetOwnner() == PartyOwner::OtherUser, character ? character->chara_id : 0};
}

std::optional<int32_t> PossessionAnswers::GuestUserGroupId(const SaveGuestUser& guest) const {
    if (!guest.master) return std::nullopt;
    return guest.master->group_id();
}

void PossessionAnswers::CreateSaveGuestUser() const { SaveGuestUser::CreateSaveGuestUser(); }

void PossessionAnswers::Register() {
    // The static object outlives this call, so the pointer handed over stays valid.
    static PossessionAnswers instance;
    SetQuestProgressPossessions(&instance);
}
