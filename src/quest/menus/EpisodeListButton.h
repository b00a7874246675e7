#pragma once
// The row widget of one story episode in every episode list: label, title, face, badge, next marker,
// unlock item, remaining time and clear count, and the greyed look with its reason when the episode
// cannot be played. The look and the time follow the progress tree and the clock every frame.

#include "engine/Ref.h"
#include "quest/menus/EpisodeCatalogForm.h"
#include "shell/ViewBase.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
}
class MasterQuestEpisode;
class SaveQuestEpisode;

struct EpisodeListButton_NodeGroup {
    EpisodeListButton_NodeGroup() = default;
    explicit EpisodeListButton_NodeGroup(const engine::Object& root);

    struct TimeLeftNodes {
        engine::Ref<engine::Object> Root;  ///< "Ref_Root/Ref_button/Ref_time_left"
        engine::Ref<engine::Text> NumText;
        engine::Ref<engine::Text> TailText;
    };
    struct ChallengeCountLeftNodes {
        engine::Ref<engine::Object> Root;  ///< "Ref_Root/Ref_button/Ref_challenge_count_left"
        engine::Ref<engine::Text> Count;
    };
    struct ConditionNodes {
        engine::Ref<engine::Object> Root;  ///< "Ref_Root/Ref_condition": the balloon
        engine::Ref<engine::Text> Text;
    };
    struct ReleaseConditionNodes {
        engine::Ref<engine::Object> Root;  ///< ".../Ref_cannot_challenge/Ref_release_condition"
        engine::Ref<engine::Text> LevelConditionText;
        engine::Ref<engine::Text> ClearConditionText;
    };
    struct ChallengeConditionNodes {
        engine::Ref<engine::Object> Root;  ///< "Ref_Root/Ref_cannot_challenge"
        ReleaseConditionNodes ReleaseCondition;
        engine::Ref<engine::Object> TimeOverText;
        engine::Ref<engine::Object> ChallengeCountZeroText;
        engine::Ref<engine::Text> UnlockItem;
    };

    engine::Ref<engine::Object> Root;        ///< "Ref_Root"
    engine::Ref<engine::Object> ButtonRoot;  ///< "Ref_Root/Ref_button"
    engine::Ref<engine::Image> Base;
    engine::Ref<engine::Object> ClearIconNode;
    engine::Ref<engine::Object> ClearLabel;
    engine::Ref<engine::Text> HeaderText;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Image> FaceImage;
    TimeLeftNodes TimeLeft;
    ChallengeCountLeftNodes ChallengeCountLeft;
    engine::Ref<engine::Object> NextIcon;
    engine::Ref<engine::Image> UnlockItemIcon;  ///< "Ref_Root/Ref_unlockitem_icon"
    ConditionNodes Condition;
    ChallengeConditionNodes ChallengeCondition;
    engine::Ref<engine::Object> ArrowPosition;  ///< "Ref_Root/Ref_ArrowPosition"
    engine::Ref<engine::Object> BadgePosition;  ///< "Ref_Root/Ref_BadgePosition"
    engine::Ref<engine::Object> ButtonArea;     ///< "Ref_Root/Ref_button_area": the tappable button
};

/// Main thread only. The root carries a canvas group that lists set to alpha 0 when they hand a copy
/// of the button to the quest map.
class EpisodeListButton final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_EpisodeListButton";
    static constexpr const char* TemplatePath = "EpisodeListButton.prefab";
    /// Seconds of the condition balloon's glide and growth.
    static constexpr float AppearConditionTime = 0.4f;

    /// The button of the episode under parent (a scene root when nullptr), filled, not shown yet.
    /// nullptr (logged) when the template cannot be loaded.
    static EpisodeListButton* Create(const ::MasterQuestEpisode& episode, EpisodeCatalogForm form,
                                     engine::Object* parent);

    /// Fills every node for the episode; lists call it again to re-use the button. An episode the
    /// progress tree lacks is logged and leaves the nodes as they were.
    void SetEpisode(const ::MasterQuestEpisode& episode);
    /// The greyed look and its reason line.
    void UpdateCondition();
    /// The remaining time of an event episode.
    void UpdatePeriodText();

    void SetClickAction(std::function<void()> action) { m_ClickAction = std::move(action); }
    /// Runs the click action, if one is set.
    void OnClick();
    std::shared_ptr<const ::MasterQuestEpisode> MasterQuestEpisode() const { return m_QuestEpisode; }
    EpisodeCatalogForm Form() const { return m_Form; }
    EpisodeListButton_NodeGroup NodeGroup() const { return m_NodeGroup; }

    /// Shows the condition balloon; nothing when its text is empty.
    void AppearCondition();
    engine::Routine AppearConditionEnumerator();
    bool IsRunningAppearConditionEnumerator() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Update() override;

private:
    /// The shown episode's node of the current progress tree; nullptr when the tree lacks it.
    std::shared_ptr<SaveQuestEpisode> SaveEpisode() const;
    void SetBadge(const SaveQuestEpisode& episode);

    EpisodeListButton_NodeGroup m_NodeGroup;
    std::shared_ptr<const ::MasterQuestEpisode> m_QuestEpisode;
    EpisodeCatalogForm m_Form = EpisodeCatalogForm::ChallengeableList;
    Enumerator m_AppearConditionEnumerator;
    std::function<void()> m_ClickAction;
    std::string m_OriginalLevelConditionText;
    std::string m_OriginalClearConditionText;
    std::string m_OriginalNotPossessionUnlockItemText;
};
