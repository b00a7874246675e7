#include "state/session/TemporaryBattleData.h"

#include "state/PlayerCaches.h"
#include "state/possession/SaveParty.h"

void TemporaryBattleData::SetRequestParam(int32_t questId, int32_t partyAttribute,
                                          const std::vector<std::shared_ptr<SaveParty>>& userParties,
                                          const std::shared_ptr<SaveParty>& friendParty,
                                          const std::string& friendSearchId) {
    m_QuestId = questId;
    // The login reads it back to resume the quest after a restart.
    PlayerCaches::SetInt("CurrentQuestID", questId);
    PlayerCaches::Save();
    m_PartyNumber = partyAttribute;
    m_UserPartyList.clear();
    for (const auto& party : userParties)
        if (party) m_UserPartyList.push_back(party->ToServerRequestParam());
    m_FriendParty = friendParty ? std::optional(friendParty->ToServerRequestParam()) : std::nullopt;
    m_FriendSearchId = friendSearchId;
}
