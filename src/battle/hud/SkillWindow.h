#pragma once
// One active skill of the member in the in-battle character menu: its title, category icons, name,
// description and uses, its button (usable, used up, or running with the seconds left), and a range
// toggle that expands the window over the other menu sections and previews the skill on the field.

#include "content/ActiveSkillType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}

class MasterCharaSkillActive;
class TemporaryBattleCharacter;

/// Lives under one of the menu's slots "Ref_SkillWindow_01" / "Ref_SkillWindow_02" and dies with the
/// menu. Main thread only.
class SkillWindow final : public engine::Component {
public:
    using SkillAction = std::function<void(ActiveSkillType, const std::shared_ptr<TemporaryBattleCharacter>&)>;

    static constexpr const char* TemplatePath = "Download/UiPopup/Pack_BattleCharacterMenu/SkillWindow/SkillWindow.prefab";
    static constexpr const char* AdvantagePath = "Download/UiPopup/Pack_BattleCharacterMenu/Advantage/Advantage.prefab";
    static constexpr const char* RangeSinglePath = "Download/UiPopup/Pack_BattleCharacterMenu/Range/Range_Single.prefab";
    static constexpr const char* RangeLinePath = "Download/UiPopup/Pack_BattleCharacterMenu/Range/Range_Line.prefab";
    static constexpr const char* RangeAllPath = "Download/UiPopup/Pack_BattleCharacterMenu/Range/Range_All.prefab";
    static constexpr const char* Slot1Name = "Ref_SkillWindow_01";
    static constexpr const char* Slot2Name = "Ref_SkillWindow_02";
    static constexpr const char* MoveUpName = "Ref_SkillMoveUp";
    static constexpr const char* CloseName = "CloseSkillMoveUpveUp";
    static constexpr const char* EffectRootPath = "CanvasEffectFront/EffectRoot";
    static constexpr const char* UseCountPrefix = "回数 ";
    static constexpr int32_t ActiveEffectId = 50020;
    /// The expand and collapse tweens, and the waits before the buttons answer again (engine time).
    static constexpr float MoveTime = 0.3f;
    static constexpr float MoveUpScale = 0.8f;
    static constexpr float BlinkTime = 0.75f;

    /// The uses text: "回数 2/3".
    static std::string UseCountText(int32_t usable, int32_t max);
    /// The seconds shown for a running skill: the whole seconds plus 1 (4.3 and 4.0 both read 5).
    static int32_t SecondsShown(float activeTime);

    /// Called by the menu before the window's first enable.
    void Setup(ActiveSkillType type, const std::shared_ptr<TemporaryBattleCharacter>& character, SkillAction func);
    /// Seconds the skill's effects still run on the member: the largest time left among the member's
    /// own buffs of the skill's effect rows; 0 without the skill.
    float GetSkillActiveTime() const;
    /// Expands the window from its slot and shows the preview.
    void Move(engine::Object& slot);
    /// Collapses the window back into its slot and removes the preview.
    void Reset(engine::Object& slot);
    /// The other menu sections' and the other slot's buttons and touches on or off.
    void enableButton(const engine::Object& slot, bool on);
    /// Every button's enabled state and every image's touch flag under the menu's child of the name.
    void SetOnOf(const std::string& childName, bool on);

    ActiveSkillType m_Type = ActiveSkillType::ActiveSkill1;
    std::weak_ptr<TemporaryBattleCharacter> m_Character;
    SkillAction Func;
    /// The advantage marks and the range marker of the preview.
    std::vector<engine::Ref<engine::Object>> m_RangeObjects;

protected:
    void OnEnable() override;

private:
    engine::Routine eMove();
    engine::Routine eReset(engine::Ref<engine::Object> slot, bool on);
    /// The member's skill of the window's type, or one built from the owned character; nullptr (with a
    /// log line) when neither exists.
    std::shared_ptr<const MasterCharaSkillActive> Skill() const;
    void Fill();
    void OnSkillPressed();
    void ClearRangeObjects();
    void ShowPreview();
    void GreyTargets();
    engine::Object* Menu() const;

    bool filled_ = false;
};
