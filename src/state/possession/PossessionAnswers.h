#pragma once
// The possession records' answers to the quest-progress rules and the guest users a master-data load
// builds.

#include "state/progress/QuestProgressPossessions.h"

class PossessionAnswers final : public QuestProgressPossessions {
public:
    std::optional<OwnedCharacter> FindOwnedCharacter(int32_t charaId) const override;
    PartyEntry ReadPartyEntry(const SaveParty& entry) const override;
    std::optional<int32_t> GuestUserGroupId(const SaveGuestUser& guest) const override;
    void CreateSaveGuestUser() const override;

    /// Lends the one instance to the quest-progress rules; once at start-up.
    static void Register();
};
