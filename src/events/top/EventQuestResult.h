#pragma once
// The event points popup shown over the results of an event quest: the event's board, the points
// the quest earned and the new total; when the quest made the event's reward character join, its OK
// first plays that character's join presentation. It only shows what "quest/end" answered.

#include "engine/Ref.h"
#include "net/RewardRecords.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <optional>

class CharaExtend;
namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

struct EventQuestResult_NodeGroup {
    EventQuestResult_NodeGroup() = default;
    explicit EventQuestResult_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> BoardRoot;        ///< "Ref_Offset/Ref_Board_Group/Ref_Board"
    engine::Ref<engine::Text> QuestClearPoint;    ///< "Ref_Offset/Ref_Point/Ref_Point_QuestClear/Ref_Text_Point"
    engine::Ref<engine::Object> BonusGroup;       ///< "Ref_Offset/Ref_Point/Ref_Point_QuestClear/Ref_Bonus_Group"
    engine::Ref<engine::Text> BonusRate;          ///< ".../Ref_Bonus_Group/Ref_Text_Rate"
    engine::Ref<engine::Text> MaxDamagePoint;     ///< "Ref_Offset/Ref_Point/Ref_Point_DamageMax/Ref_Text_Point"
    engine::Ref<engine::Text> GetPoint;           ///< "Ref_Offset/Ref_Point/Ref_Point_Get/Ref_Text_Point"
    engine::Ref<engine::Text> TotalPoint;         ///< "Ref_Offset/Ref_Point/Ref_Point_Total/Ref_Text_Point"
    engine::Ref<engine::Button> OkButton;         ///< "Ref_Offset/Ref_Button_OK"
};

/// Main thread only. No back-key action.
class EventQuestResult final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EventQuestResult";
    static constexpr const char* TemplatePath = "EventQuestResult.prefab";
    static constexpr const char* ScriptName = "event_questresult";
    static constexpr const char* BoardTemplate = "Board.prefab";
    static constexpr const char* JoinPlayLabel = "CHARA_ADD_OK";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static EventQuestResult* Create(const net::wire::EventPoint& eventPoint, bool admissionFlag,
                                    int32_t pointRewardListCount);

    /// The OK routine unless it runs already.
    void OnOkButtonClick();
    bool IsRunningOkRoutine() const;

    bool AdmissionFlag() const { return m_AdmissionFlag; }
    int32_t PointRewardListCount() const { return m_PointRewardListCount; }
    /// The event period of the quest just played; none when the battle's quest has no event episode.
    static std::optional<int32_t> BattleEventPeriodId();
    /// The character view the OK routine shows; nullptr before and after it.
    CharaExtend* JoinView() const { return m_JoinView.Get(); }
    const EventQuestResult_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;
    std::string ConstantAnimationFileName() const override { return ScriptName; }
    std::string ConstantAnimationTag() const override { return "CONSTANT"; }
    std::string InAnimationFileName() const override { return ScriptName; }
    std::string InAnimationTag() const override { return "IN"; }

protected:
    void OnAfterAppear() override;

private:
    engine::Routine OnOkButtonClickEnumerator();

    EventQuestResult_NodeGroup m_NodeGroup;
    bool m_AdmissionFlag = false;
    int32_t m_PointRewardListCount = 0;
    Enumerator m_OnOkButtonClickEnumerator;
    engine::Ref<CharaExtend> m_JoinView;
};
