#pragma once
// One active skill of the member in the in-battle character menu: its title, category icons, name,
// description and uses, its button (usable, used up, or running with the seconds left), and a range
// toggle that expands the window over the other menu sections and previews the skill on the field.

#include "content/ActiveSkillType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "state/session/TemporaryBattleCharaActiveSkill.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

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
    static constexpr const char* EffectCanvasName = "CanvasEffectFront";
    static constexpr const char* EffectRootName = "EffectRoot";
    static constexpr const char* ButtonPath = "Ref_element/Ref_Skill_Button";
    static constexpr const char* ButtonOffPath = "Ref_element/Ref_Skill_Button_off";
    static constexpr const char* ButtonEffectPath = "Ref_element/Ref_Skill_Button_Effect";
    static constexpr const char* ActivateLabelPath = "Ref_element/Ref_Text_Activate";
    static constexpr const char* TimeCountPath = "Ref_element/Ref_Time_Count";
    static constexpr const char* TimeCountTextPath = "Ref_element/Ref_Time_Count/Ref_Text_Rear/Ref_Time_Count";
    static constexpr const char* AreaButtonName = "Ref_Area_Button";
    static constexpr const char* SectionNames[] = {"Ref_CharaChange", "Ref_PrismBurst", "Ref_ElementInfo"};
    static constexpr const char* OpenSe = "se_cmn_popup_open";
    static constexpr const char* CloseSe = "se_cmn_popup_close";
    static constexpr const char* ActiveEffectMaterial = "NormalAdd";
    static constexpr const char* ActiveEffectMotion = "e50020";
    static constexpr int32_t ActiveEffectId = 50020;
    /// The expand and collapse tweens, and the waits before the buttons answer again (engine time).
    static constexpr float MoveTime = 0.3f;
    static constexpr float MoveUpScale = 0.8f;
    static constexpr float BlinkTime = 0.75f;
    static constexpr float LabelBlinkAlpha = 0.4f;
    static constexpr float TimeBlinkAlpha = 0.3f;

    /// The seconds shown for a running skill: the whole seconds plus 1 (4.3 and 4.0 both read 5).
    static int32_t SecondsShown(float activeTime);

    /// Called by the menu right after it creates the window, before the window's first frame.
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
    /// Fills the window once, before its first frame: after the set-up that follows its creation.
    void Start() override;

private:
    engine::Routine eMove();
    engine::Routine eReset(engine::Ref<engine::Object> slot, bool on);
    /// The member's skill of the window's type, or one built from the owned character; none (with a
    /// log line) when neither exists.
    std::optional<TemporaryBattleCharaActiveSkill> SkillRecord() const;
    void Fill();
    void SetUpAreaButton();
    void OnSkillPressed();
    void ClearRangeObjects();
    /// The member's object on the board; nullptr when none shows the member.
    engine::Object* MemberObject() const;
    void ShowPreview(engine::Object& member);
    void AddAdvantageMarks(engine::Object& member, const std::vector<engine::Object*>& enemies);
    void AddRangeMarker(engine::Object& member, const std::vector<engine::Object*>& targets,
                        const std::vector<engine::Object*>& enemies);
    void GreyTargetsAgain(engine::Object& member);
    /// The window's tweens to the scale and to the world position of the slot.
    void TweenTo(float scale, const engine::Object& place);
    void ShowToggle(bool expanded);
    engine::Object* Menu() const;
    engine::Object* CloseButton() const;

    engine::RoutineId moveRoutine_ = 0;
};
