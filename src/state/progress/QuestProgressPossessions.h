#pragma once
// What the quest-progress rules read of the user's characters, party entries and guest members,
// whose records sit above this library. The possession records register their answers at start-up;
// until then the user owns no character and every entry is an own entry without a character.

#include "state/SeamRegistration.h"

#include <cstdint>
#include <optional>

class SaveGuestUser;
class SaveParty;

class QuestProgressPossessions {
public:
    struct OwnedCharacter {
        /// The user's character row id.
        int32_t id = 0;
        int32_t lv = 0;
    };
    struct PartyEntry {
        /// The entry belongs to a support friend (its FriendDetail is set).
        bool isFriend = false;
        /// The master id of the entry's character; 0 when the entry has none.
        int32_t charaId = 0;
    };

    virtual ~QuestProgressPossessions() = default;
    /// The first character of SaveData::CharacterList with that master id; none when none is owned.
    virtual std::optional<OwnedCharacter> FindOwnedCharacter(int32_t /*charaId*/) const { return std::nullopt; }
    virtual PartyEntry ReadPartyEntry(const SaveParty& /*entry*/) const { return {}; }
    /// The group_id of the guest's master row; none when it has no row.
    virtual std::optional<int32_t> GuestUserGroupId(const SaveGuestUser& /*guest*/) const { return std::nullopt; }
    /// Fills SaveData::GuestUserList from MasterData::guestUser; the master-data load asks it. By
    /// default none is built.
    virtual void CreateSaveGuestUser() const {}
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetQuestProgressPossessions(QuestProgressPossessions* possessions) {
    SeamRegistration<QuestProgressPossessions>::Set(possessions);
}
inline const QuestProgressPossessions& GetQuestProgressPossessions() {
    return SeamRegistration<QuestProgressPossessions>::Get();
}
