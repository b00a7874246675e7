#pragma once
// The results popup after a cleared quest: title, difficulty and rank, the quest's experience and the
// glint gained, the drop list, each own member's level gauge and skill growth, then OK and Retry.

#include "engine/Ref.h"
#include "net/RewardRecords.h"
#include "shell/PopupBase.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
class QuestResultExpGauge;

struct QuestResult_NodeGroup {
    QuestResult_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit QuestResult_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> TopLabel;
    engine::Ref<engine::Text> QuestTitle;
    /// By difficulty 1 to 5.
    std::map<int32_t, engine::Ref<engine::Object>> DifficultyLabelDictionary;
    engine::Ref<engine::Object> RankUpPopupPosition;
    engine::Ref<engine::Object> ApPopupPosition;
    engine::Ref<engine::Text> OldRankText;
    engine::Ref<engine::Text> NewRankText;
    engine::Ref<engine::Object> RankArrow;
    engine::Ref<engine::Image> RankGauge;
    engine::Ref<engine::Object> RankMaxLabel;
    engine::Ref<engine::Object> ClearLabel;
    engine::Ref<engine::Text> ExpText;
    engine::Ref<engine::Text> GlintText;
    engine::Ref<engine::Object> DropPagePosition;
    std::array<engine::Ref<engine::Object>, 4> CharacterPositinos;
    std::array<engine::Ref<engine::Object>, 4> ExpGaugePositions;
    engine::Ref<engine::Button> OkButton;
    engine::Ref<engine::Button> RetryButton;
    engine::Ref<engine::Text> RetryApText;
    engine::Ref<engine::Button> ScreenTouchDetectArea;
};

/// Main thread only.
class QuestResult final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_QuestResult";
    static constexpr const char* TemplatePath = "QuestResult.prefab";
    static constexpr const char* JingleName = "me004";
    static constexpr float MemberJumpSpeed = 1000;
    static constexpr float MemberScale = 0.9f;
    static constexpr float MemberScaleSeconds = 0.2f;
    static constexpr float LevelupVoiceIntervalSeconds = 1;
    /// The fill a gauge gains per second of animation time.
    static constexpr float GaugeFillPerSecond = 0.5f;

    /// Built from the battle's reward list and the user state before and after the quest, under the
    /// popup root, not shown yet; nullptr (logged) when the template cannot be loaded. ok runs for the
    /// OK choice (after the follow offer when canFollow is set), retry for an allowed retry.
    static QuestResult* Create(bool canFollow, int32_t followCount, const std::string& friendName, int32_t friendRank,
                               const net::wire::EventPoint& eventPoint, bool admissionFlag, int32_t pointRewardListCount,
                               std::function<void()> ok, std::function<void()> retry);
    /// The one open results popup; nullptr when there is none.
    static QuestResult* Instance();

    void OnOkButtonClick();
    /// The retry checks: removed event characters, then the unlock items.
    void OnRetryButtonClick();
    /// The retry button: the confirmation.
    void OnRetryConfirmButtonClick();
    /// The touch area: the gauges jump to their end, once.
    void SkipRankGaugeAnimation();

    /// The member's level-up voice plays after those queued before it, a second apart at least.
    void EnqueueLevelupVoice(engine::Object& member);

    // The rank gauge.
    engine::Routine RankGaugeAnimationEnumerator();
    void SetNewRank(int32_t rank);
    void PopupRankUpLabel();
    int32_t NewRank() const { return m_NewRank; }

    // The skill growth views, member by member; calls OnCompleteSkillRankUpGrowthExtend at its end.
    engine::Routine SkillRankUpGrowthExtendEnumerator();
    void OnCompleteReflectExp();
    void OnCompleteSkillRankUpGrowthExtend();

    const QuestResult_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    bool ReflectExpRunning() const;
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Update() override;
    std::string InAnimationFileName() const override { return "QuestResult"; }
    std::string InAnimationTag() const override { return "IN"; }
    void OnAfterAppear() override;
    void OnAfterDisappear() override;
    void OnDestroy() override;

private:
    engine::Routine ReflectExpEnumerator();
    bool AllMemberMoveHasFinished() const;
    bool GaugeAnimationExists() const;
    void PlaceMembers();
    void CreateExpGauges();
    std::vector<QuestResultExpGauge*> ExpGauges() const;
    /// The battle's leave transition, without the follow offer.
    void LeaveScene();

    QuestResult_NodeGroup m_NodeGroup;
    engine::Ref<engine::Object> m_RankUpIn;
    engine::Ref<engine::Object> m_RankUpLoop;
    int32_t m_NewRank = 0;
    Enumerator m_ReflectExpEnumerator;
    Enumerator m_RankGaugeAnimationEnumerator;
    bool m_CanFollow = false;
    int32_t m_FollowCount = 0;
    std::string m_FriendName;
    int32_t m_FriendRank = 0;
    net::wire::EventPoint m_EventPoint;
    bool m_AdmissionFlag = false;
    int32_t m_PointRewardListCount = 0;
    std::deque<engine::Ref<engine::Object>> m_CharaLevelupVoiceQueList;
    float m_LevelupVoiceTimeLeft = 0;
    std::function<void()> m_Ok;
    std::function<void()> m_Retry;
};
