#pragma once
// The session's menu voice table ("menu_character_voice.csv") as the sound service reads it.

#include "content/MenuVoiceTable.h"

class MenuCharacterVoiceTable final : public MenuVoiceTable {
public:
    /// The row of TemporaryData::menuCharacerVoiceList; QuestresultLevelup has no list in it.
    const std::vector<std::string>* MenuVoiceNames(const std::string& resourceId, VoiceType type) const override;

    /// Lends the one instance to the sound service; once at start-up.
    static void Register();
};
