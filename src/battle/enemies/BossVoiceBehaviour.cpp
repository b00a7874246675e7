/*
 * Holds one voice player from SetUp to OnDestroy; a key of 0 or less counts as no player. SetUp
 * passes the resource id on once, so BossData should be filled by then, while PlayVoice reads it
 * afresh for each lookup.
 */
#include "battle/enemies/BossVoiceBehaviour.h"

#include "battle/enemies/BossData.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/SoundManager.h"
#include "state/session/ScriptBattleBossVoice.h"
#include "state/session/TemporaryData.h"

#include <algorithm>

std::string BossVoiceBehaviour::ResourceId() const {
    const auto* data = GetComponent<BossData>();
    return data && data->mainData ? data->mainData->Data().resource_id : std::string();
}

void BossVoiceBehaviour::SetUp() {
    if (SoundManager* sound = SoundManager::Instance()) m_VoicePlayerKey = sound->AddVoicePlayer(ResourceId());
}

void BossVoiceBehaviour::OnDestroy() {
    if (SoundManager* sound = SoundManager::Instance(); sound && m_VoicePlayerKey > 0)
        sound->RemoveVoicePlayer(m_VoicePlayerKey);
    m_VoicePlayerKey = -1;
}

void BossVoiceBehaviour::PlayVoice(VoiceType type, const std::string& partsLabel) {
    const auto* table = TemporaryData::battleBossVoiceList();
    SoundManager* sound = SoundManager::Instance();
    if (!table || !sound || m_VoicePlayerKey <= 0) return;
    if (type == VoiceType::Damage && sound->IsPlayingVoice(m_VoicePlayerKey)) return;
    // The underscore stays even for the body: id "m12" with an empty label looks up "m12_", with
    // label "A" it looks up "m12_A".
    const auto row = table->find(ResourceId() + "_" + partsLabel);
    if (row == table->end() || !row->second) return;
    const VoiceNames* listed = row->second->NamesOf(static_cast<int32_t>(type));
    if (!listed) return;
    // Copied because the empty names are erased next, and the table's row must keep its own list.
    VoiceNames names = *listed;
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    if (names.empty()) return;
    sound->PlayVoice(m_VoicePlayerKey, names[static_cast<std::size_t>(BattleRandom::Range(0, static_cast<int32_t>(names.size())))]);
}
