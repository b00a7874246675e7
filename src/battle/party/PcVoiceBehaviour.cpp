/*
 * Gives a party member its own voice player and speaks one random cue of a requested kind on it.
 * SetUp obtains the player's key, PlayVoice uses it and OnDestroy gives the player back, so a
 * request outside that span is dropped. Both the player and the voice table row are looked up by
 * the resource id of the battle record, which therefore has to be linked before SetUp runs.
 */
#include "battle/party/PcVoiceBehaviour.h"

#include "battle/party/PcData.h"
#include "battle/rules/BattleRandom.h"
#include "content/SoundManager.h"
#include "shell/TimeUtil.h"
#include "state/session/ScriptBattleCharacterVoice.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryData.h"

#include <cstddef>
#include <cstdint>

namespace {

const VoiceNames& PcVoiceNamesOf(const ScriptBattleCharacterVoice& row, PcVoiceType type) {
    switch (type) {
        case PcVoiceType::QuestStart: return row.QuestStartVoiceNames();
        case PcVoiceType::Warning: return row.WarningVoiceNames();
        case PcVoiceType::QuestClear: return row.QuestClearVoiceNames();
        case PcVoiceType::Continue: return row.ContinueVoiceNames();
        case PcVoiceType::Appearance: return row.AppearanceVoiceNames();
        case PcVoiceType::Damage: return row.DamageVoiceNames();
        case PcVoiceType::Dying: return row.DyingVoiceNames();
        case PcVoiceType::Attack: return row.AttackVoiceNames();
        case PcVoiceType::Formation: return row.FormationVoiceNames();
        case PcVoiceType::ActiveSkill1: return row.ActiveSkill1VoiceNames();
        case PcVoiceType::ActiveSkill2: return row.ActiveSkill2VoiceNames();
        case PcVoiceType::PrismBurst: return row.PrismBurstVoiceNames();
        case PcVoiceType::FullBurstCenter: return row.FullBurstCenterVoiceNames();
        case PcVoiceType::FullBurstSide: return row.FullBurstSideVoiceNames();
        // This kind leaves the switch for the return below, which also answers for a value outside
        // the enumeration.
        case PcVoiceType::QuestresultLevelup: break;
    }
    return row.QuestresultLevelupVoiceNames();
}

}  // namespace

std::string PcVoiceBehaviour::ResourceId() const {
    const auto* data = GetComponent<PcData>();
    return data && data->Data ? data->Data->GetResourceId() : std::string();
}

void PcVoiceBehaviour::SetUp() {
    if (SoundManager* sound = SoundManager::Instance()) m_VoicePlayerKey = sound->AddVoicePlayer(ResourceId());
}

void PcVoiceBehaviour::Update() {
    // The block may end slightly below zero; PlayVoice only asks whether it is above zero.
    if (m_AttackVoiceBlockTimeLeft > 0) m_AttackVoiceBlockTimeLeft -= TimeUtil::AnimationTimestep();
}

void PcVoiceBehaviour::OnDestroy() {
    // The sound service may already be gone at teardown, and a key of 0 or below stands for no
    // player.
    if (SoundManager* sound = SoundManager::Instance(); sound && m_VoicePlayerKey > 0)
        sound->RemoveVoicePlayer(m_VoicePlayerKey);
    m_VoicePlayerKey = -1;
}

void PcVoiceBehaviour::PlayVoice(VoiceType type) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound || m_VoicePlayerKey <= 0) return;
    if (type == VoiceType::Damage && sound->IsPlayingVoice(m_VoicePlayerKey)) return;
    if (type == VoiceType::Attack && m_AttackVoiceBlockTimeLeft > 0) return;
    const auto* table = TemporaryData::battleCharacerVoiceList();
    if (!table) return;
    const auto row = table->find(ResourceId());
    if (row == table->end() || !row->second) return;
    // The names are taken by value, so erasing the empty ones leaves the shared table untouched.
    VoiceNames names = PcVoiceNamesOf(*row->second, type);
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    if (names.empty()) return;
    // The upper bound of Range is exclusive: three names give an index of 0 to 2. The empty list
    // has to be turned away before this draw.
    sound->PlayVoice(m_VoicePlayerKey, names[static_cast<std::size_t>(BattleRandom::Range(0, static_cast<int32_t>(names.size())))]);
}
