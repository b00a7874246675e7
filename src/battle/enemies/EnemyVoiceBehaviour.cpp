/*
 * Adds a voice player for the enemy's resource id at set-up, plays a random voice of the asked
 * kind through its key and removes the player on destruction.
 */
#include "battle/enemies/EnemyVoiceBehaviour.h"

#include "battle/enemies/EnemyData.h"
#include "battle/rules/BattleRandom.h"
#include "content/SoundManager.h"
#include "state/session/ScriptBattleMonsterVoice.h"
#include "state/session/TemporaryData.h"

#include <algorithm>

std::string EnemyVoiceBehaviour::ResourceId() const {
    const auto* data = GetComponent<EnemyData>();
    return data && data->Data ? data->Data->MonsterStatus().resource_id : std::string();
}

void EnemyVoiceBehaviour::SetUp() {
    // The enemy's record must be in place by now, or the player is added for an empty id.
    if (SoundManager* sound = SoundManager::Instance()) m_VoicePlayerKey = sound->AddVoicePlayer(ResourceId());
}

void EnemyVoiceBehaviour::OnDestroy() {
    if (SoundManager* sound = SoundManager::Instance(); sound && m_VoicePlayerKey > 0)
        sound->RemoveVoicePlayer(m_VoicePlayerKey);
    // Keys of 0 or below mean no player, so after this PlayVoice returns early.
    m_VoicePlayerKey = -1;
}

void EnemyVoiceBehaviour::PlayVoice(VoiceType type) {
    const auto* table = TemporaryData::battleMonsterVoiceList();
    SoundManager* sound = SoundManager::Instance();
    if (!table || !sound || m_VoicePlayerKey <= 0) return;
    const auto row = table->find(ResourceId());
    if (row == table->end() || !row->second) return;
    VoiceNames names = type == VoiceType::Dying ? row->second->DyingVoiceNames() : row->second->Action00VoiceNames();
    // Empty names go before the draw, so the rest share the chance evenly: two left means index 0
    // or 1.
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    if (names.empty()) return;
    sound->PlayVoice(m_VoicePlayerKey, names[static_cast<std::size_t>(BattleRandom::Range(0, static_cast<int32_t>(names.size())))]);
}
