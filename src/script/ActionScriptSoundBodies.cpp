/*
 * Plays music, sound effects and voices and places the effects of the gacha draw by handing script
 * lines to SoundManager, the battle ports and GachaPort. Voices take the longest path: PcVoice
 * offers the line to the battle party first and falls back step by step to menu voices, which the
 * growth words pick by index from a character's menu voice row. The work is done during the call,
 * except for the "change" mode of the gacha effects, whose placements wait in the
 * TimeEventController and ask the port again when they fire.
 */
#include "script/ActionScriptSoundBodies.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "content/SoundManager.h"
#include "engine/Object.h"
#include "script/BattleEnemyPort.h"
#include "script/BattlePartyPort.h"
#include "script/GachaPort.h"
#include "script/GrowthPort.h"
#include "script/ScriptParameter.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScript.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

/// The character whose menu voices "Enhancement" plays.
constexpr const char* EnhancementResourceId = "c00001";

// Null both when the voice list is not there and when it has no row for the character. The row
// stays owned by the list, so the pointer is for use at once and not for keeping.
const ScriptMenuCharacterVoice* SoundMenuRow(const std::string& resourceId) {
    const auto* rows = TemporaryData::menuCharacerVoiceList();
    if (!rows) return nullptr;
    const auto found = rows->find(resourceId);
    return found == rows->end() ? nullptr : found->second.get();
}

// An id the master data does not know gives no value, which SoundPlayMenuCue takes as nothing to
// play.
std::optional<std::string> SoundResourceIdOf(int32_t charaId) {
    const auto& charas = MasterData::charaList();
    const auto found = charas.find(charaId);
    if (found == charas.end()) return std::nullopt;
    return found->second->GetResourceId();
}

/// Entry index of the list that names picks from the character's menu voice row, played for it.
/// Nothing without a row or with an index outside the list.
template <typename List>
void SoundPlayMenuCue(SoundManager& sound, const std::optional<std::string>& resourceId, List list,
                      std::ptrdiff_t index) {
    if (!resourceId) return;
    const ScriptMenuCharacterVoice* row = SoundMenuRow(*resourceId);
    if (!row) return;
    // The caller passes the list as a pointer to a member function, so the lookup of the row and
    // the range check below serve every kind of cue.
    const std::vector<std::string>& cues = (row->*list)();
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(cues.size())) return;
    sound.PlayVoiceSimple(*resourceId, cues[static_cast<std::size_t>(index)]);
}

/// The voices of the growth screens; false for a word that names none of them.
bool SoundPlayGrowthVoice(SoundManager& sound, const std::string& word) {
    if (word == "Awakening") {
        const std::shared_ptr<SaveCharacter>& before = SaveData::BeforeEnhancemntCharacter();
        // Each awakening step moves three entries on in the list: a count of 1 plays entry 0, 2
        // plays entry 3, 3 plays entry 6. A count of 0 gives -3, which the range check turns into
        // silence. The cast comes before the subtraction to keep it signed.
        if (before)
            SoundPlayMenuCue(sound, SoundResourceIdOf(before->chara_id), &ScriptMenuCharacterVoice::AwakeningVoiceNames,
                             (static_cast<std::ptrdiff_t>(before->awakening_cnt) - 1) * 3);
        // True even when nothing was played: the word is dealt with, and PcVoice must not go on to
        // use the subject's name as a resource id.
        return true;
    }
    if (word == "Extend") {
        // The port supplies the finished index into the same list that "Awakening" uses, so no
        // step is worked out here.
        if (const auto view = GetGrowthPort().CharaExtend())
            SoundPlayMenuCue(sound, SoundResourceIdOf(view->charaId), &ScriptMenuCharacterVoice::AwakeningVoiceNames,
                             view->cueIndex);
        return true;
    }
    if (word == "ActiveSkill" || word == "ActiveSkillRank") {
        // This view already carries the resource id, so the master data is not asked. Both words
        // play entry 0 of their list; for "ActiveSkillRank" rank 2 picks the second growth list
        // and any other rank the first.
        const auto view = GetGrowthPort().CharaExtendForSkill();
        if (!view) return true;
        if (word == "ActiveSkill")
            SoundPlayMenuCue(sound, view->resourceId, &ScriptMenuCharacterVoice::ActiveSkill2Voice, 0);
        else
            SoundPlayMenuCue(sound, view->resourceId,
                             view->rank == 2 ? &ScriptMenuCharacterVoice::ActiveSkillGrowth02Voice
                                             : &ScriptMenuCharacterVoice::ActiveSkillGrowth01Voice,
                             0);
        return true;
    }
    return false;
}

float SoundNumber(const TimeSequenceData& line, const std::string& text) {
    return ScriptParameter::ParseFloat(line.CommandName(), text);
}

// Only an empty text counts as 0; other text still has to parse.
float SoundOptionalNumber(const TimeSequenceData& line, const std::string& text) {
    return text.empty() ? 0 : SoundNumber(line, text);
}

/// The stone image of the draw's top rarity.
const char* SoundStoneImageOf(int32_t rarity) {
    // Any rarity but 4 and 3 falls through to the shared last image.
    if (rarity == 4) return "image_LE";
    if (rarity == 3) return "image_UR";
    return "image_R_SR";
}

/// Mode "change": one placement per changing jewel, k intervals after the first, as long as the
/// opening stays at the stage it had when the line played.
void SoundStaggerChangeEffects(const TimeSequenceData& line, TvActionScript& player) {
    // All numbers are read before anything is queued, so a bad one leaves no half-finished series
    // behind.
    const float scale = SoundNumber(line, line.MainParam2());
    const float depth = SoundNumber(line, line.MainParam3());
    const float interval = SoundOptionalNumber(line, line.MainParam4());
    TimeEventController* scheduler = TimeEventController::getInstance();
    if (!scheduler) return;
    GachaPort& gacha = GetGachaPort();
    const int32_t stage = gacha.ChangeAnimNo();
    const std::vector<int32_t> jewels = gacha.ChangeNo();
    for (std::size_t k = 0; k < jewels.size(); ++k) {
        auto event = std::make_shared<TimeEvent>(player.GetObjInDict("self"));
        // With an interval of 0.2 three jewels are placed after 0, 0.2 and 0.4; an empty interval
        // gives them all a delay of 0.
        event->SetDelay(static_cast<float>(k) * interval);
        // Everything is captured by value because the event fires after this function has
        // returned. The port's list counts jewels from 0 and SetEffect from 1, so entry 0 becomes
        // jewel 1.
        event->SetEvent([name = line.MainParam0(), jewel = jewels[k] + 1, scale, depth, se = line.MainParam5(), stage] {
            GachaPort& current = GetGachaPort();
            // The draw may have ended or moved on during the delay; a late event then drops both
            // its effect and its sound.
            if (!current.GachaRoot() || current.ChangeAnimNo() != stage) return;
            current.SetEffect(name, jewel, scale, depth, nullptr);
            if (se.empty()) return;
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(se);
        });
        scheduler->Request(std::move(event));
    }
}

}  // namespace

void ActionScriptSoundBodies::PlaySe(const TimeSequenceData& line) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(line.MainParam0());
}

void ActionScriptSoundBodies::PlayBgm(const TimeSequenceData& line) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(line.MainParam0(), 0, 0);
}

void ActionScriptSoundBodies::PcVoice(const TimeSequenceData& line, TvActionScript& player) {
    const std::string& owner = line.ObjectName();
    const std::string& word = line.MainParam0();
    // The party answers whether it played the voice. On false, or without a subject, the line goes
    // on to the menu voices; the sound service is needed only from there on.
    if (engine::Object* subject = player.GetObjInDict(owner))
        if (GetBattlePartyPort().PlayMemberVoice(*subject, TvActionScript::GetPcVoiceType(word))) return;
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    // Tested before the growth words, so "Awakening" under this name is looked up as a voice type
    // of the fixed character.
    if (owner == "Enhancement") {
        sound->PlayVoiceSimple(EnhancementResourceId, SoundManager::GetVoiceTypeByName(word), -1);
        return;
    }
    if (SoundPlayGrowthVoice(*sound, word)) return;
    sound->PlayVoiceSimple(owner, SoundManager::GetVoiceTypeByName(word), -1);
}

void ActionScriptSoundBodies::EnemyVoice(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = player.GetObjInDict(line.ObjectName());
    if (!subject) return;
    GetBattleEnemyPort().PlayEnemyVoice(*subject, TvActionScript::GetEnemyVoiceType(line.MainParam0()));
}

void ActionScriptSoundBodies::BossVoice(const TimeSequenceData& line) {
    GetBattleEnemyPort().PlayBossVoice(TvActionScript::GetBossVoiceType(line.MainParam0()), {});
}

void ActionScriptSoundBodies::ChangeGachaStone(const TimeSequenceData& line) {
    GachaPort& gacha = GetGachaPort();
    if (!gacha.GachaRoot()) return;
    gacha.ChangeGachaEffectStone(line.MainParam0(), SoundOptionalNumber(line, line.MainParam1()));
}

void ActionScriptSoundBodies::ChangeGachaEffect(const TimeSequenceData& line, TvActionScript& player) {
    GachaPort& gacha = GetGachaPort();
    engine::Object* root = gacha.GachaRoot();
    if (!root) return;
    const std::string& name = line.MainParam0();
    const std::string& mode = line.MainParam1();
    if (mode == "front") {
        gacha.SetEffectSelf(name, static_cast<float>(ScriptParameter::ParseInt(line.CommandName(), line.MainParam2())));
    } else if (mode == "center") {
        const auto scale = static_cast<float>(ScriptParameter::ParseInt(line.CommandName(), line.MainParam2()));
        const float depth = SoundNumber(line, line.MainParam3());
        // The center placement passes 0, outside the jewel numbers from 1, and names the stone
        // image under the draw's root as its target: a top rarity of 4 looks for "image_LE".
        gacha.SetEffect(name, 0, scale, depth, root->FindDescendant(SoundStoneImageOf(gacha.OriginMax())));
    } else if (mode == "all") {
        const float scale = SoundNumber(line, line.MainParam2());
        const float depth = SoundNumber(line, line.MainParam3());
        for (int32_t jewel = 1; jewel <= JewelCount; ++jewel) gacha.SetEffect(name, jewel, scale, depth, nullptr);
    } else if (mode == "change") {
        SoundStaggerChangeEffects(line, player);
    }
}

void ActionScriptSoundBodies::ChangeGachaEffectFade(const TimeSequenceData& line) {
    GachaPort& gacha = GetGachaPort();
    if (!gacha.GachaRoot()) return;
    gacha.FadeOutChangeEffect(line.MainParam0(), SoundNumber(line, line.MainParam1()));
}
