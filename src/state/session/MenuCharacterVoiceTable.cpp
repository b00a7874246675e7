/*
 * Finds a character's voice names by resource id and voice type in the table that TemporaryData
 * holds, and hands out pointers into that table, not copies.
 */
#include "state/session/MenuCharacterVoiceTable.h"

#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryData.h"

const std::vector<std::string>* MenuCharacterVoiceTable::MenuVoiceNames(const std::string& resourceId,
                                                                        VoiceType type) const {
    const auto* table = TemporaryData::menuCharacerVoiceList();
    // Null means no table or no row; a row without a list for the type gives an empty list
    // instead, so a caller can tell the two apart.
    if (!table) return nullptr;
    const auto row = table->find(resourceId);
    if (row == table->end()) return nullptr;
    const ScriptMenuCharacterVoice& voices = *row->second;
    switch (type) {
        case VoiceType::GachaCharaAppear: return &voices.GachaCharaAppearVoiceNames();
        case VoiceType::MainIn: return &voices.MainInVoiceNames();
        case VoiceType::MainCharaAct: return &voices.MainCharaActVoiceNames();
        case VoiceType::MainCharaChange: return &voices.MainCharaChangeVoiceNames();
        case VoiceType::Awakening: return &voices.AwakeningVoiceNames();
        case VoiceType::OrganizationCharaChange: return &voices.OrganizationCharaChangeVoiceNames();
        case VoiceType::CommonCharaAct: return &voices.CommonCharaActVoiceNames();
        case VoiceType::QuestresultLevelup: break;
    }
    // Static, because the caller receives its address.
    static const std::vector<std::string> none;
    return &none;
}

void MenuCharacterVoiceTable::Register() {
    // Static storage keeps the lent pointer valid after this call returns.
    static const MenuCharacterVoiceTable instance;
    SetMenuVoiceTable(&instance);
}
