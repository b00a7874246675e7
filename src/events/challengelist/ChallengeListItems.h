#pragma once
// The rows of the challenge list's pages: the detail row (name, requirement, time left, progress,
// reward and a Get or Go button in the list form; segment, ribbon and a Decide button in the select
// form) and the simple row (name, segment, rank and Decide).

#include "engine/Ref.h"
#include "events/challengelist/ChallengeListRules.h"
#include "shell/ViewBase.h"
#include "state/SaveChallenge.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class ChallengeRank;
class NewLabel;
class Thum205x115;

/// The segment icons "Ref_Icon_Segment/Ref_Icon/Ref_Icon_<n>" and the NEW label's position.
struct ChallengeListSegmentNodes {
    ChallengeListSegmentNodes() = default;
    explicit ChallengeListSegmentNodes(const engine::Object& root);

    engine::Ref<engine::Object> Root;          ///< "Ref_Icon_Segment"
    engine::Ref<engine::Object> Icon;          ///< "Ref_Icon_Segment/Ref_Icon"
    engine::Ref<engine::Object> NewPosition;   ///< "Ref_Icon_Segment/Ref_New"
};

struct ChallengeListDetailItem_NodeGroup {
    ChallengeListDetailItem_NodeGroup() = default;
    explicit ChallengeListDetailItem_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Text> Name;                 ///< "Ref_Text_ChallengeName"
    engine::Ref<engine::Text> Requirement;          ///< "Ref_Text_Requirement"
    engine::Ref<engine::Object> TimeLimit;          ///< "Ref_Text_TimeLimit"
    /// "Ref_Text_TimeLimit/Ref_Days", "Ref_Hours", "Ref_Minutes", "Ref_Seconds" and their "Ref_Number".
    std::array<engine::Ref<engine::Object>, 4> TimeUnits;
    std::array<engine::Ref<engine::Text>, 4> TimeNumbers;
    engine::Ref<engine::Object> Expire;             ///< "Ref_Text_TimeLimit/Ref_Text_Expire"
    engine::Ref<engine::Button> GetButton;          ///< "Ref_Button/Ref_Button_Get"
    engine::Ref<engine::Button> GoButton;           ///< "Ref_Button/Ref_Button_Go"
    engine::Ref<engine::Button> DecideButton;       ///< "Ref_Button/Ref_Button_Decide"
    ChallengeListSegmentNodes Segment;
    engine::Ref<engine::Object> CategoryRibbon;     ///< "Ref_Icon_Category"
    /// "Ref_Icon_Category/Ref_Icon_Quest" ... "Ref_Icon_Beginner", Quest to Beginner.
    std::array<engine::Ref<engine::Object>, 6> Ribbons;
    engine::Ref<engine::Object> RankPosition;       ///< "Ref_Icon_ChallengeRank"
    engine::Ref<engine::Object> Gauge;              ///< "Ref_Gauge"
    engine::Ref<engine::Image> GaugeBar;            ///< "Ref_Gauge/Ref_Gauge"
    engine::Ref<engine::Text> Slash;                ///< "Ref_Gauge/Ref_Text_Count/Ref_Text_Slash"
    engine::Ref<engine::Text> Numerator;            ///< "Ref_Gauge/Ref_Text_Count/Ref_Text_Now"
    engine::Ref<engine::Text> Denominator;          ///< "Ref_Gauge/Ref_Text_Count/Ref_Text_Max"
    engine::Ref<engine::Object> Reward;             ///< "Ref_Reward"
    engine::Ref<engine::Object> RewardThumPosition; ///< "Ref_Reward/Ref_Thum205x115"
    engine::Ref<engine::Object> RewardNewPosition;  ///< "Ref_Reward/Ref_New"
    engine::Ref<engine::Object> RewardClear;        ///< "Ref_Reward/Ref_Clear"
};

/// Main thread only. While its time limit shows, the row redraws the time left once a frame.
class ChallengeListDetailItem final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ChallengeList";
    static constexpr const char* TemplatePath = "ChallengeListDetailItem.prefab";

    /// Under parent, showing the challenge; nullptr (logged) when the template cannot be loaded.
    static ChallengeListDetailItem* Create(const SaveChallenge& challenge, ChallengeListForm form, engine::Object* parent);
    void SetChallenge(const SaveChallenge& challenge);
    /// One unit of the time left, or the expired text (in the list form without Get and Go).
    void UpdateTimeText();
    void SetProgress(int32_t numerator, int32_t denominator);

    /// Get ("se_cmn_ok"): the challenge list of the scene receives this challenge's reward.
    void OnGetButtonClick();
    /// Go: the challenge's in-app link.
    void OnGoButtonClick();
    /// Decide ("se_cmn_ok"): the challenge list of the scene equips this challenge.
    void OnDecideButtonClick();

    const SaveChallenge& Challenge() const { return m_Challenge; }
    ChallengeListForm Form() const { return m_Form; }
    const ChallengeListDetailItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    ChallengeRank* Rank() const { return m_Rank.Get(); }
    Thum205x115* RewardThum() const { return m_RewardThum.Get(); }
    NewLabel* SegmentNewLabel() const { return m_SegmentNewLabel.Get(); }
    NewLabel* RewardNewLabel() const { return m_RewardNewLabel.Get(); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Update() override;

private:
    ChallengeListDetailItem_NodeGroup m_NodeGroup;
    SaveChallenge m_Challenge;
    ChallengeListForm m_Form = ChallengeListForm::List;
    engine::Ref<ChallengeRank> m_Rank;
    engine::Ref<Thum205x115> m_RewardThum;
    engine::Ref<NewLabel> m_SegmentNewLabel;
    engine::Ref<NewLabel> m_RewardNewLabel;
};

struct ChallengeListSimpleItem_NodeGroup {
    ChallengeListSimpleItem_NodeGroup() = default;
    explicit ChallengeListSimpleItem_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Text> Name;             ///< "Ref_Text_ChallengeName"
    engine::Ref<engine::Button> DecideButton;   ///< "Ref_Button/Ref_Button_Decide"
    ChallengeListSegmentNodes Segment;
    engine::Ref<engine::Object> RankPosition;   ///< "Ref_Icon_ChallengeRank"
};

/// Main thread only.
class ChallengeListSimpleItem final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ChallengeList";
    static constexpr const char* TemplatePath = "ChallengeListSimpleItem.prefab";

    static ChallengeListSimpleItem* Create(const SaveChallenge& challenge, engine::Object* parent);
    void SetChallenge(const SaveChallenge& challenge);
    /// Decide ("se_cmn_ok"): the challenge list of the scene equips this challenge.
    void OnDecideButtonClick();

    const SaveChallenge& Challenge() const { return m_Challenge; }
    const ChallengeListSimpleItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    ChallengeRank* Rank() const { return m_Rank.Get(); }
    NewLabel* SegmentNewLabel() const { return m_SegmentNewLabel.Get(); }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    ChallengeListSimpleItem_NodeGroup m_NodeGroup;
    SaveChallenge m_Challenge;
    engine::Ref<ChallengeRank> m_Rank;
    engine::Ref<NewLabel> m_SegmentNewLabel;
};

