#pragma once
// The battle's character menu of one party member: opened by a tap on the member's panel or face tap
// area, it pauses the battle, lights the member up, and offers its skills, the prism burst, its stone's
// information and the swaps. Found in the scene as the object "System_Battle_CharacterMenu".

#include "content/ActiveSkillType.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Runtime;
}

class AttackRangeIcon;
class TemporaryBattleCharacter;

/// At most one exists. Main thread only.
class CharacterMenu final : public PopupBase {
public:
    static constexpr const char* ObjectName = "System_Battle_CharacterMenu";
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_BattleCharacterMenu";
    static constexpr const char* TemplatePath = "CharacterMenu.prefab";
    static constexpr const char* LockTemplatePath = "Download/UiScene/Pack_Battle/TutorialBurst/TutorialLockBurst.prefab";
    static constexpr const char* BackTapName = "BackTapDetectionArea";
    static constexpr const char* CloseSkillMoveUpName = "CloseSkillMoveUpveUp";
    static constexpr const char* PC_BLINK_TWEEN_NAME = "PcBlinkTween";
    static constexpr const char* FaceBlinkTweenName = "OnUpdateBlinkFace";
    static constexpr const char* ReturnToPanelTag = "ReturnToPanelForce";
    static constexpr const char* OkSe = "se_btl_charaMenu_ok";
    static constexpr const char* CloseSe = "se_btl_charaMenu_close";
    static constexpr const char* InfoOpenSe = "se_cmn_popup_open";
    static constexpr const char* InfoCloseSe = "se_cmn_popup_close";
    /// The buttons whose "TouchArea" images take no touches while a menu is open.
    static constexpr const char* FrontButtonNames[] = {"AutoButton", "SpeedButton", "PauseButton"};
    /// The slots of the swap icons, offering the battle's members at BenchFirstIndex on.
    static constexpr const char* ChangeSlotNames[] = {"Ref_CharaChangeIcon_01", "Ref_CharaChangeIcon_02"};
    static constexpr std::size_t BenchFirstIndex = 3;
    /// The five sections, faded as a whole.
    static constexpr const char* SectionNames[] = {"Ref_CharaChange", "Ref_PrismBurst", "Ref_ElementInfo",
                                                   "Ref_SkillWindow_01", "Ref_SkillWindow_02"};
    /// Added to time every frame, whatever the battle speed.
    static constexpr float FrameTime = 0.033333f;
    /// A second tap on the member's menu toggles it off only from this age on.
    static constexpr float ChangeTime = 1;

    /// The menu named ObjectName, also while it disappears; nullptr when none exists.
    static CharacterMenu* Find(const engine::Runtime& runtime);
    static bool IsOpen(const engine::Runtime& runtime) { return Find(runtime) != nullptr; }
    /// Opens the member's menu, switches another member's to it, or toggles the member's own off once
    /// it is a second old. Nothing while the battle does not fight with its HUD in place, the member
    /// is down or stunned, the field is won, a swap runs or the boss has not started.
    static void Open(engine::Runtime& runtime, const std::shared_ptr<TemporaryBattleCharacter>& member);
    /// Closes the menu, if any, with its close sound.
    static void Close(engine::Runtime& runtime);
    /// Closes the menu and runs the action once it has disappeared; at once when none exists.
    static void CloseThenAct(engine::Runtime& runtime, const std::function<void()>& action);

    /// Ignored while the menu disappears already.
    void Close();
    /// The member the menu is open for; nullptr once its record is gone.
    std::shared_ptr<TemporaryBattleCharacter> Member() const { return CharacterData.lock(); }
    bool IsChange() const { return time >= ChangeTime; }
    float Age() const { return time; }
    /// The prism burst is locked by the tutorial battle while its boss has more than a quarter of its HP.
    static bool IsTutorial();
    /// Ends the glow of the member and its face, and the back tap's close.
    void ClearCharaBlink();
    /// The member greyed out again like the rest of the paused battle.
    void SetPcInactiveVisible();
    void CloseElementInfo();
    void OnUpdatePcBlink(float value);
    void OnUpdateBlinkFace(float value);
    AttackRangeIcon* AttackRange() const { return attackRange.Get(); }

    bool IsPlayCloseSe = true;
    std::weak_ptr<TemporaryBattleCharacter> CharacterData;

    std::string InAnimationFileName() const override { return "BattleCharaMenuIn"; }
    std::string OutAnimationFileName() const override { return "BattleCharaMenuOut"; }

protected:
    void Update() override;
    void OnBeforeDisappear() override;

private:
    /// The menu's start, once its member is set: the sections, the glow, the back tap and the steps
    /// every way out runs first.
    void Build();
    void SetCloseAction();
    void SetupCharacter();
    void SetupElementStoneMenu();
    void SeupPrismBurstMenu();
    void SetupSkillMenu();
    void SetupChangeMenu();
    void OpenElementInfo();
    void ChooseSkill(ActiveSkillType type);
    void ChooseBurst();
    void ChooseSwap(const std::shared_ptr<TemporaryBattleCharacter>& current,
                    const std::shared_ptr<TemporaryBattleCharacter>& chara);
    /// The menu member's object on the board; nullptr when it has none.
    engine::Object* MemberObject() const;
    engine::Object* FaceObject() const;
    /// Registers the after-disappear step, then disappears.
    void Leave(std::function<void()> step);
    /// Leave with the end of the menu's pause as the step.
    void LeaveResuming();

    engine::Ref<AttackRangeIcon> attackRange;
    engine::Color pcDefaultAdditiveColor{0, 0, 0, 0};
    float time = 0;
};
