#pragma once
// A character's standing picture with the skill window of an active skill newly unlocked or raised to
// a higher rank, while a section of the script "CharaExtend" plays. Its OK runs the creator's actions
// and it leaves with the script's "OUT" section.

#include "battle/hud/CharaSkillExtendMode.h"
#include "content/ActiveSkillType.h"
#include "engine/Ref.h"
#include "shell/InputListener.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MasterCharaActiveSkillGrowth;

namespace engine {
class Button;
class Object;
}  // namespace engine

struct CharaExtendForSkill_NodeGroup {
    CharaExtendForSkill_NodeGroup() = default;
    explicit CharaExtendForSkill_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> OkButton;       ///< "OK"
    engine::Ref<engine::Object> CharaText;      ///< "Chara_text/Text"
    engine::Ref<engine::Object> AfterStatus;    ///< "AfterStatus"
    engine::Ref<engine::Object> Standing;       ///< "standing"
    engine::Ref<engine::Object> Zoom;           ///< "zoom"
};

/// Main thread only.
class CharaExtendForSkill final : public ViewBase {
public:
    using OkAction = std::function<void(CharaExtendForSkill&)>;

    static constexpr const char* BundlePath = "Download/UiParts/Pack_CharaExtend";
    static constexpr const char* TemplatePath = "CharaExtend.prefab";
    static constexpr const char* ScriptName = "CharaExtend";
    static constexpr const char* RankUpWindowPath = "Download/UiParts/Pack_CharaExtend/CharaActiveSkillGrowthRankUp.prefab";
    static constexpr const char* GrowthWindowPath = "Download/UiParts/Pack_CharaExtend/CharaActiveSkillGrowthExtend.prefab";
    /// From this character level on a rank reached counts as the second.
    static constexpr int32_t SKILL_2_TO_3_LV = 70;

    /// The view without a parent, not shown yet; the creator places it, sets m_Mode, adds its OK
    /// actions and calls Appear. before is absent for a newly unlocked skill. nullptr (logged) when the
    /// template cannot be loaded.
    static CharaExtendForSkill* Create(ActiveSkillType type, std::string resourceId,
                                       std::shared_ptr<const MasterCharaActiveSkillGrowth> before,
                                       std::shared_ptr<const MasterCharaActiveSkillGrowth> after);

    void AddOkButtonClickAction(OkAction action) { m_ClickOkEvent.push_back(std::move(action)); }
    /// The OK actions in the order added, then the disappear sequence.
    void OnOkButtonClick();

    const CharaExtendForSkill_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;
    std::string OutAnimationFileName() const override { return ScriptName; }
    std::string OutAnimationTag() const override { return "OUT"; }

    ActiveSkillType m_Type = ActiveSkillType::ActiveSkill1;
    std::shared_ptr<const MasterCharaActiveSkillGrowth> m_Before;
    std::shared_ptr<const MasterCharaActiveSkillGrowth> m_After;
    std::string m_ResID;
    CHARA_SKILL_EXTEND_MODE m_Mode = CHARA_SKILL_EXTEND_MODE::NONE;
    /// 1, or 2 when the rank reached is at SKILL_2_TO_3_LV or above; set when the view starts.
    int32_t m_Rank = 1;

protected:
    void Start() override;

private:
    CharaExtendForSkill_NodeGroup m_NodeGroup;
    std::vector<OkAction> m_ClickOkEvent;
    bool okPressed_ = false;
};

/// OK plays "se_cmn_ok", then the view's OK.
class CharaExtendForSkill_InputListener final : public InputListener {
protected:
    void SetUp() override;
};
