/*
 * Builds the character detail popup and fills it in layers. The Create overloads check their data
 * before anything is built; ShowMaster then writes the level-1 view from master data, ShowOwned
 * runs it and overwrites it with the record's values, and ShowTeamRow swaps the profile for the
 * equipment on top of that. m_MasterChara has to be set before ShowMaster or ShowOwned runs,
 * because they and the button handlers dereference it unchecked. The small figure is loaded only
 * once the popup has appeared.
 */
#include "roster/detail/CharacterDetail.h"

#include "content/MasterChara.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/SoundManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "roster/detail/DetailInputListeners.h"
#include "script/CharacterManager.h"
#include "shell/ImageViewer.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/ExperienceCurve.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveParty.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryData.h"
#include "ui/SceneObjectExtentions.h"
#include "ui/ThumNodes.h"
#include "ui/Thum205x115.h"
#include "ui/Thum205x500.h"

#include <algorithm>
#include <string>

namespace {

using thumbnail::SetActive;
using thumbnail::SetText;

// These markers stand in the template's own texts and are used up by the first replacement: once
// "<MAX>" has become "3", a later fill finds no marker and the 3 stays.
constexpr const char* MaxUsePlaceholder = "<MAX>";
constexpr const char* UnlockLevelPlaceholder = "<level>";

/// The character's common voices that have a name; 0 without a row in the menu voice table.
int32_t CommonVoiceCount(const std::string& resourceId) {
    // No table, no row and a null row all give 0, which the voice button takes as nothing to play.
    const auto* table = TemporaryData::menuCharacerVoiceList();
    if (!table) return 0;
    const auto row = table->find(resourceId);
    if (row == table->end() || !row->second) return 0;
    const auto& names = row->second->CommonCharaActVoiceNames();
    return static_cast<int32_t>(std::count_if(names.begin(), names.end(), [](const std::string& name) { return !name.empty(); }));
}

void SetGreyedOut(const engine::Ref<engine::Object>& block, bool greyed) {
    if (engine::Object* root = block.Get()) SceneObjectExtentions::SetInactiveVisible(*root, greyed, true, false);
}

}  // namespace

CharacterDetail* CharacterDetail::Create(std::shared_ptr<const MasterChara> masterCharacter, bool acktiveskillInit) {
    if (!masterCharacter) return nullptr;
    // The fill captures its arguments by reference, so it must run before this call returns. The
    // pointer is stored first because ShowMaster reads the row through m_MasterChara.
    return detail_nodes::CreateFilled<CharacterDetail>("character detail", [&](CharacterDetail& popup) {
        popup.m_MasterChara = std::move(masterCharacter);
        popup.ShowMaster(acktiveskillInit);
    });
}

CharacterDetail* CharacterDetail::Create(const SaveCharacter& saveCharacter, bool Attention) {
    const auto& rows = MasterData::charaList();
    const auto master = rows.find(saveCharacter.chara_id);
    // A null row is treated like an absent one, since the fill would dereference it.
    if (master == rows.end() || !master->second) {
        engine::Log(engine::LogLevel::Warning, "character detail: no chara row " + std::to_string(saveCharacter.chara_id) +
                                                   " for character " + std::to_string(saveCharacter.id) + "; no popup");
        return nullptr;
    }
    return detail_nodes::CreateFilled<CharacterDetail>("character detail", [&](CharacterDetail& popup) {
        popup.m_MasterChara = master->second;
        popup.ShowOwned(saveCharacter, Attention);
    });
}

CharacterDetail* CharacterDetail::Create(const SaveParty& saveParty) {
    const std::shared_ptr<SaveCharacter> character = saveParty.GetCharacter();
    if (!character) {
        engine::Log(engine::LogLevel::Warning,
                    "character detail: team row " + std::to_string(saveParty.id) + " holds no character; no popup");
        return nullptr;
    }
    // A team row starts as the finished popup of its character, without the attention mark; only
    // the lower part is changed afterwards.
    CharacterDetail* popup = Create(*character, false);
    if (!popup) return nullptr;
    // If this second fill fails, the caller gets nullptr and not a popup that is only partly a
    // team row's.
    return detail_nodes::FillOrDrop(*popup, "character detail", [&] { popup->ShowTeamRow(saveParty); }) ? popup : nullptr;
}

void CharacterDetail::ShowMaster(bool acktiveskillInit) {
    m_NodeGroup = CharacterDetail_NodeGroup(GetObject());
    const MasterChara& master = *m_MasterChara;
    SetText(m_NodeGroup.VoiceActorText, "CV " + master.voice_actor());
    SetText(m_NodeGroup.NameText, master.name());
    if (Thum205x500* portrait = Thum205x500::Create(master))
        portrait->GetObject().SetParent(m_NodeGroup.Thum205x500Position.Get(), false);
    detail_nodes::ShowOnly(m_NodeGroup.AttackRangeIcons, master.attack_range());
    detail_nodes::ShowOnly(m_NodeGroup.AttackTypeIcons, master.attack_type());
    SetText(m_NodeGroup.ProfileText, master.description());
    // Profile and equipment are alternatives: one is shown while the other is hidden, and
    // ShowTeamRow reverses both lines.
    SetActive(m_NodeGroup.EquipmentRoot, false);
    SetActive(m_NodeGroup.ProfileRoot, true);
    SetText(m_NodeGroup.LevelText, "1/" + std::to_string(master.max_level()));
    detail_nodes::ShowAwakeningMarks(m_NodeGroup.AwakeningIcons, 0);
    SetText(m_NodeGroup.HpText, std::to_string(master.hp()));
    SetText(m_NodeGroup.AttackText, std::to_string(master.attack()));
    SetText(m_NodeGroup.DefenseText, std::to_string(master.defense()));
    // Entry i of the list is the total at which level i + 1 is reached: entry 1 is what a level-1
    // character still lacks. A table without it counts as nothing left.
    ShowExperience(0, ExperienceCurve::EntryAt(master.GetRequireExpList(), 1));
    detail_nodes::ShowOnly(m_NodeGroup.AttributeIcons, master.attribute());
    if (!acktiveskillInit) return;
    for (const ActiveSkillType type : {ActiveSkillType::ActiveSkill1, ActiveSkillType::ActiveSkill2}) {
        // Without a skill at level 1 the count falls back to 0. That number is not shown, because
        // SetActiveSkill asks for the same level, finds no skill either and hides the text of the
        // uses.
        const auto growth = master.GetCurrentActiveSkill(type, 1);
        SetActiveSkill(master, type, 1, growth ? growth->MasterCharaSkillActive().active_skill_cnt() : 0);
    }
}

void CharacterDetail::ShowOwned(const SaveCharacter& saveCharacter, bool Attention) {
    // The skills are left out here on purpose: a level-1 fill would use up the markers in the
    // skill texts, and the values for the record's level could no longer be written in.
    ShowMaster(false);
    const MasterChara& master = *m_MasterChara;
    SetText(m_NodeGroup.LevelText, std::to_string(saveCharacter.lv) + "/" + std::to_string(master.max_level()));
    // The number of marks is one less than the record's count: a count of 1 gives 0, the same as
    // ShowMaster passes, and a count of 3 gives 2.
    detail_nodes::ShowAwakeningMarks(m_NodeGroup.AwakeningIcons, saveCharacter.awakening_cnt - 1);
    SetText(m_NodeGroup.NameText, saveCharacter.GetNameWithCrown());
    SetText(m_NodeGroup.HpText, std::to_string(saveCharacter.hp));
    SetText(m_NodeGroup.AttackText, std::to_string(saveCharacter.attack));
    SetText(m_NodeGroup.DefenseText, std::to_string(saveCharacter.defense));
    const auto& owned = SaveData::CharacterList();
    // Ownership is decided by looking the record's id up in the player's own list, skipping null
    // entries. A character that is not in it, such as another player's, gets a full gauge and 0
    // left.
    const bool ownCharacter = std::any_of(owned.begin(), owned.end(), [&](const auto& record) {
        return record && record->id == saveCharacter.id;
    });
    // At the level cap nothing is left, whatever experience the record holds.
    if (!ownCharacter) ShowExperience(1, 0);
    else ShowExperience(saveCharacter.IsMaxLv() ? 1 : saveCharacter.GetExpRateToNextLv(), saveCharacter.GetRequireExp());
    detail_nodes::ShowOnly(m_NodeGroup.AttributeIcons, saveCharacter.attribute);
    for (const ActiveSkillType type : {ActiveSkillType::ActiveSkill1, ActiveSkillType::ActiveSkill2})
        SetActiveSkill(master, type, saveCharacter.lv, saveCharacter.GetMaxActiveSkillCount(type));
    // False does not hide the mark; it stays as the template has it.
    if (Attention) SetActive(m_NodeGroup.GachaAttention, true);
}

void CharacterDetail::ShowTeamRow(const SaveParty& saveParty) {
    SetActive(m_NodeGroup.EquipmentRoot, true);
    SetActive(m_NodeGroup.ProfileRoot, false);
    if (const auto stone = saveParty.GetElementStone())
        if (Thum205x115* thum = Thum205x115::Create(*stone, m_NodeGroup.ElementStonePosition.Get())) thum->Appear();
    const bool own = saveParty.GetOwnner() == PartyOwner::Self;
    // Slots count from 1 and the positions from 0, so slot 3 goes to EquipmentPositions[2]. An
    // empty slot is skipped without moving the later pieces up.
    for (int32_t slot = 1; slot <= 3; ++slot) {
        const auto piece = saveParty.GetEquipment(slot);
        if (!piece) continue;
        Thum205x115* thum = Thum205x115::Create(*piece, m_NodeGroup.EquipmentPositions[static_cast<std::size_t>(slot - 1)].Get());
        if (!thum) continue;
        // The equipped icon goes off for every piece, the lock icon only on a row that is not the
        // player's own.
        thum->SetEquipedIconActive(false);
        if (!own) thum->SetLockIconVisible(false);
        thum->Appear();
    }
}

// The fill runs from 0 for empty to 1 for full. The gauge and the text are written independently,
// so a missing image still leaves the number: 120 left reads "あと120".
void CharacterDetail::ShowExperience(float fill, int32_t left) {
    if (engine::Image* gauge = thumbnail::ImageOf(m_NodeGroup.ExpGauge)) gauge->SetFillAmount(fill);
    SetText(m_NodeGroup.ExpLeftText, "あと" + std::to_string(left));
}

void CharacterDetail::SetActiveSkill(const MasterChara& masterCharacter, ActiveSkillType activeSkillType, int32_t level,
                                     int32_t maxUsableCount) {
    // The node group's constructor enters both skill types, even when their nodes are missing; a
    // type without an entry is ignored.
    const auto found = m_NodeGroup.SkillBlocks.find(activeSkillType);
    if (found == m_NodeGroup.SkillBlocks.end()) return;
    const CharacterDetail_SkillBlock& block = found->second;
    if (const auto current = masterCharacter.GetCurrentActiveSkill(activeSkillType, level)) {
        const MasterCharaSkillActive& skill = current->MasterCharaSkillActive();
        SetText(block.DescriptionText, skill.description());
        SetText(block.NameText, skill.name());
        SetText(block.MaxUseText, thumbnail::Replace(thumbnail::GetText(block.MaxUseText), MaxUsePlaceholder,
                                                     std::to_string(maxUsableCount)));
        // Both branches set the uses, the unlock text and the greying explicitly, so the result
        // does not depend on which of them the template leaves on.
        SetActive(block.MaxUseText, true);
        SetActive(block.UnlockText, false);
        SetGreyedOut(block.Root, false);
        return;
    }
    // Asked only when the level holds no skill, so an upcoming stage never replaces one already
    // usable. With a next row at level 20, a level-5 character sees that skill greyed and
    // "<level>" replaced by 20.
    if (const auto next = masterCharacter.GetNextActiveSkill(activeSkillType, level)) {
        const MasterCharaSkillActive& skill = next->MasterCharaSkillActive();
        SetText(block.DescriptionText, skill.description());
        SetText(block.NameText, skill.name());
        SetActive(block.MaxUseText, false);
        SetText(block.UnlockText, thumbnail::Replace(thumbnail::GetText(block.UnlockText), UnlockLevelPlaceholder,
                                                     std::to_string(next->chara_level())));
        SetActive(block.UnlockText, true);
        SetGreyedOut(block.Root, true);
        return;
    }
    SetActive(block.Root, false);
}

void CharacterDetail::OnThumButtonClick() {
    if (ImageViewer* viewer = ImageViewer::Create(m_MasterChara->GetResourceId())) viewer->Appear();
}

void CharacterDetail::OnVoiceButtonClick() {
    const std::string resourceId = m_MasterChara->GetResourceId();
    SoundManager* sound = SoundManager::Instance();
    // Comes before the count is checked, so a click also silences running voices for a character
    // that has none of its own.
    if (sound) sound->StopAllVoice(0);
    const int32_t count = CommonVoiceCount(resourceId);
    if (count < 1) return;
    if (sound) sound->PlayVoiceSimple(resourceId, VoiceType::CommonCharaAct, m_VoiceNum);
    // With three voices the clicks play 0, 1, 2 and then 0 again. The index moves on even when
    // there is no sound manager.
    if (++m_VoiceNum >= count) m_VoiceNum = 0;
}

void CharacterDetail::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    CharacterManager* characters = CharacterManager::getInstance();
    engine::Object* holder = m_NodeGroup.MiniCharaPosition.Get();
    // The figure is an extra: without the manager or the holder node the popup appears just the
    // same.
    if (characters && holder)
        characters->LoadCharacterEx("c", m_MasterChara->id(), MiniCharaMaterial, MiniCharaMotion, holder);
}

std::optional<InputListenerClass> CharacterDetail::InputListenerType() const {
    return InputListenerClass::Of<CharacterDetail_InputListener>();
}
