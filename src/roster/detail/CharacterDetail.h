#pragma once
// The popup of one character: name, voice actor, portrait and a small walking figure, level, stats and
// the experience to the next level, awakening marks, attribute, attack type and range, the two active
// skills, and either the profile or the element stone and equipment of a team row. Its voice button
// plays the character's common voices in turn, its magnifier the picture viewer.

#include "content/ActiveSkillType.h"
#include "roster/detail/CharacterDetail_NodeGroup.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <memory>
#include <optional>

class MasterChara;
class SaveCharacter;
class SaveParty;

/// Main thread only.
class CharacterDetail final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_CharacterDetail";
    static constexpr const char* TemplatePath = "CharacterDetail.prefab";
    static constexpr const char* MiniCharaMaterial = "DefaultCharaMaterial";
    static constexpr const char* MiniCharaMotion = "wait";

    // Each builds the popup under the popup root, not shown yet; nullptr (logged) when the template
    // cannot be loaded or the master data lacks the character or a row the popup shows.
    /// The character at level 1; with acktiveskillInit the skill blocks show its level-1 skills, else
    /// they stay as the template has them.
    static CharacterDetail* Create(std::shared_ptr<const MasterChara> masterCharacter, bool acktiveskillInit);
    /// An owned character, or another player's; Attention shows the gacha's attention mark.
    static CharacterDetail* Create(const SaveCharacter& saveCharacter, bool Attention);
    /// A team row's character with its stone and equipment in place of the profile; nullptr (logged)
    /// also for a row without a character.
    static CharacterDetail* Create(const SaveParty& saveParty);

    /// Fills the skill block of the type once: the skill the level holds with its maximum uses, else
    /// the next one greyed with the level that unlocks it; a type with neither hides its block.
    void SetActiveSkill(const MasterChara& masterCharacter, ActiveSkillType activeSkillType, int32_t level,
                        int32_t maxUsableCount);
    /// The picture viewer on the character's picture.
    void OnThumButtonClick();
    /// Stops every voice and plays the next of the character's common voices, starting over after the
    /// last; a character without one plays nothing.
    void OnVoiceButtonClick();

    const CharacterDetail_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::shared_ptr<const MasterChara>& MasterCharacter() const { return m_MasterChara; }
    /// The index of the next common voice.
    int32_t VoiceNum() const { return m_VoiceNum; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The base's hook, then the figure under its holder.
    void OnAfterAppear() override;

private:
    void ShowMaster(bool acktiveskillInit);
    void ShowOwned(const SaveCharacter& saveCharacter, bool Attention);
    void ShowTeamRow(const SaveParty& saveParty);
    void ShowExperience(float fill, int32_t left);

    CharacterDetail_NodeGroup m_NodeGroup;
    std::shared_ptr<const MasterChara> m_MasterChara;
    int32_t m_VoiceNum = 0;
};
