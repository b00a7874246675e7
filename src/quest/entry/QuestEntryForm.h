#pragma once
// The panel over the route map for one quest group: title and attributes, the difficulty buttons, the
// six parties in a looping scroll list or a recommended party, the support friend, the scenario skip
// of a cleared group and the reason a quest cannot be started. Its start button starts the quest.

#include "content/Difficulty.h"
#include "engine/Ref.h"
#include "engine/TweenRunner.h"
#include "shell/ViewBase.h"
#include "state/SaveUser.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
}
class MasterQuest;
class MasterQuestGroup;
class QuestEntryFormDifficultyButton;
class QuestEntryFormPartyListItem;
class SaveFriendDetail;
class SaveParty;
class ScrollPositionFitter;

struct QuestEntryForm_NodeGroup {
    QuestEntryForm_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit QuestEntryForm_NodeGroup(const engine::Object& root);

    struct CannotChallengeInfoNodes {
        engine::Ref<engine::Object> Root;  ///< "Ref_Node_pos/Ref_CannotChallengeInfos"
        engine::Ref<engine::Object> QuestLimitText;
        engine::Ref<engine::Object> LackOfApText;
    };

    engine::Ref<engine::Image> EnemyAttributeIcon;
    engine::Ref<engine::Image> AdvantageAttributeIcon;
    engine::Ref<engine::Button> StartButton;
    engine::Ref<engine::Object> StartButtonAnimation;
    engine::Ref<engine::Button> ScenarioSkipButton;
    engine::Ref<engine::Object> ScenarioSkipCheckMark;
    engine::Ref<engine::Object> DifficultyButtonGroup;
    engine::Ref<engine::Object> SelectedDifficultyFrame;
    engine::Ref<engine::Object> DifficultyLabelGroup;
    engine::Ref<engine::Object> RecommendPartyPosition;
    engine::Ref<engine::Text> FriendUserName;
    engine::Ref<engine::Object> FriendCharacterThumPosition;
    engine::Ref<engine::Object> FriendElementThumPosition;
    engine::Ref<ScrollPositionFitter> PartyScrollView;
    engine::Ref<engine::Object> PartyScrollContent;
    engine::Ref<engine::Button> PrevPartyButton;
    engine::Ref<engine::Button> NextPartyButton;
    engine::Ref<engine::Image> PartyAttributeLabel;
    engine::Ref<engine::Image> PartyAttributeIcon;
    engine::Ref<engine::Button> SwitchThumButton;
    engine::Ref<engine::Button> RecommendPartyButton;
    engine::Ref<engine::Button> RecommendPartyReleaseButton;
    engine::Ref<engine::Button> PartyEditButton;
    engine::Ref<engine::Button> FriendSelectButton;
    engine::Ref<engine::Object> GuestUesrText;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> QuestTitle;
    CannotChallengeInfoNodes CannotChallengeInfo;
    engine::Ref<engine::Object> ScenarioSkipText;
};

/// A view, not a popup. Main thread only.
class QuestEntryForm final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_QuestMap";
    static constexpr const char* TemplatePath = "QuestMapDetail/QuestMapDetail.prefab";
    /// Seconds of the selection frame's move to a difficulty.
    static constexpr float DifficultyCursorMoveTime = 0.175f;
    /// The list's order: the six parties with the last repeated before the first and the first after
    /// the last, for the looping scroll.
    static constexpr PartyAttribute ListOrder[] = {PartyAttribute::Wind,  PartyAttribute::Free_1, PartyAttribute::Free_2,
                                                   PartyAttribute::Fire,  PartyAttribute::Water,  PartyAttribute::Earth,
                                                   PartyAttribute::Wind,  PartyAttribute::Free_1};

    /// The form of the group under parent (a scene root when nullptr), not shown yet; nullptr (logged)
    /// when the template cannot be loaded.
    static QuestEntryForm* Create(std::shared_ptr<const MasterQuestGroup> questGroup, engine::Object* parent = nullptr);
    /// The one open form of the scene; nullptr when there is none.
    static QuestEntryForm* Instance(const engine::Runtime& runtime);

    /// "selected_difficulty(quest_group_id:<id>)".
    static std::string SelectedDifficultyKey(int32_t questGroupId);
    Difficulty ReadSelectedDifficulty() const;
    void WriteSelectedDifficulty(Difficulty difficulty) const;
    bool ReadScenarioSkipFlag() const;
    void WriteScenarioSkipFlag(bool skip) const;

    void SetParty(QuestEntryFormPartyListItem& item);
    /// Selects the first scroll-list item of the attribute after rebuilding its cards; nothing when none
    /// has it.
    void SetPartyEditAttributeParty(PartyAttribute attribute);
    void SetAdvantageAttributeParty();
    void SelectRecommendParty();
    void DeselectRecommendParty();
    /// The scroll-list items take the mirror's current parties.
    void UpdateParty();
    /// False (logged) when the friend has no party of the attribute or an unusable search id; nothing
    /// changes then.
    bool SetFriend(const std::shared_ptr<SaveFriendDetail>& friendDetail, PartyAttribute attribute);
    /// Selects without the cursor's move and sound.
    void SetDifficulty(QuestEntryFormDifficultyButton& button);
    void SetSkipScenarioFlag(bool skip);
    void MoveDifficultyCursor(bool immediately);
    /// Whether no cursor move runs.
    bool CheckTween() const;
    void TweenComplete();
    void RebuildMemberThums();
    void UpdateAlert();
    void UpdateQuestLimit();
    void SwitchThum();
    void SetSelectPartyToCurrentParty();
    /// The item on the scroll content's child of the index; nullptr outside.
    QuestEntryFormPartyListItem* GetListItem(int index) const;

    /// The start button: the start of the quest.
    void OnQuestStartButtonClick();
    /// The tap on a difficulty's area: selects it with the cursor's move unless it is the selected
    /// one or the cursor still moves.
    void OnDifficultyButtonClick(QuestEntryFormDifficultyButton& button);
    /// The close button and the back key: the route map's back button comes back and the form goes.
    void Close();

    const QuestEntryForm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::shared_ptr<const MasterQuestGroup>& QuestGroup() const { return m_QuestGroup; }
    QuestEntryFormDifficultyButton* SelectedDifficultyButton() const { return m_SelectedDifficultyButton.Get(); }
    /// The selected difficulty's quest; nullptr before one is selected.
    std::shared_ptr<const MasterQuest> SelectedQuest() const;
    QuestEntryFormPartyListItem* SelectedPartyListItem() const { return m_SelectedPartyListItem.Get(); }
    /// The item under the recommended position; nullptr until it is built.
    QuestEntryFormPartyListItem* RecommendPartyItem() const;
    bool IsRecommendPartySelected() const;
    /// The buttons, hardest first.
    const std::vector<engine::Ref<QuestEntryFormDifficultyButton>>& DifficultyButtons() const { return m_DifficultyButtons; }
    PartyAttribute CurrentAttribute() const { return m_CurrentAttribute; }

    std::optional<InputListenerClass> InputListenerType() const override;
    std::string InAnimationFileName() const override { return "CommonPopupIn"; }
    std::string InAnimationTag() const override { return "IN"; }
    std::string OutAnimationFileName() const override { return "CommonPopupOut"; }
    std::string OutAnimationTag() const override { return "OUT"; }

protected:
    engine::Routine AppearEnumerator() override;

private:
    /// Selection with the stored difficulty written and the parties' cards and the alert refreshed.
    void SelectDifficulty(QuestEntryFormDifficultyButton& button);
    void ResetFriend();
    void CreateFriendSlots();
    engine::Routine ThumbnailRoutine();
    int32_t SelectedQuestId() const;
    std::vector<QuestEntryFormPartyListItem*> ScrollItems() const;

    QuestEntryForm_NodeGroup m_NodeGroup;
    std::shared_ptr<const MasterQuestGroup> m_QuestGroup;
    engine::Ref<QuestEntryFormPartyListItem> m_SelectedPartyListItem;
    engine::Ref<QuestEntryFormDifficultyButton> m_SelectedDifficultyButton;
    std::vector<engine::Ref<QuestEntryFormDifficultyButton>> m_DifficultyButtons;
    std::optional<engine::TweenId> m_DifficultyCursorMoveTween;
    PartyAttribute m_CurrentAttribute = PartyAttribute::Invalid;
};
