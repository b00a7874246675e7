#pragma once
// The popup after a battle that cleared an episode: a treasure box opens and reveals the episode's
// rewards one by one, a newly obtained character with its full reveal, then offers its OK button.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <vector>

class Thum205x115;

struct EpisodeClear_NodeGroup {
    EpisodeClear_NodeGroup() = default;
    explicit EpisodeClear_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> TreasureBoxAnimationNode;  ///< "Ref_TreasureBoxAnimationNode"
    engine::Ref<engine::Object> ThumGroup;                 ///< "Ref_ThumGroup"
    engine::Ref<engine::Object> OkButton;                  ///< "Ref_Button_OK"
};

/// Main thread only. Its appear sequence is the reveal, without input; the listener comes at its end.
class EpisodeClear final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EpisodeClear";
    static constexpr const char* TemplatePath = "EpisodeClear.prefab";
    static constexpr const char* ActionScript = "EpisodeClear";
    static constexpr const char* EffectInTag = "CLEAR_EFFECT_IN";
    static constexpr const char* EffectLoopTag = "CLEAR_EFFECT_LOOP";
    static constexpr const char* ThumbnailInTag = "EPISODE_REWARD_IN";
    /// Seconds on the animation clock between the opening effect's start and the first thumbnail.
    static constexpr float OpeningTime = 2.25f;
    static constexpr size_t MaxRewards = 6;
    /// From this many thumbnails on the grid is laid out in rows of GridColumns.
    static constexpr size_t GridColumns = 3;

    /// The popup from the bundle under the popup root with its OK button hidden, not shown yet;
    /// nullptr (logged) when the template cannot be loaded.
    static EpisodeClear* Create();

    void OnOkButtonClick() { Disappear(); }
    const EpisodeClear_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// The thumbnails in reward order; empty until the reveal has made them.
    const std::vector<engine::Ref<Thum205x115>>& Thumbnails() const { return thumbnails_; }
    /// The looping effect on the treasure box; nullptr until the opening effect has ended.
    engine::Object* IdleEffect() const { return idleEffect_.Get(); }

    std::optional<InputListenerClass> InputListenerType() const override;
    std::string InAnimationFileName() const override { return {}; }
    std::string OutAnimationFileName() const override { return ActionScript; }
    std::string OutAnimationTag() const override { return "OUT"; }

protected:
    engine::Routine AppearEnumerator() override;

private:
    /// The looping effect on the treasure box, kept under it.
    void StartIdleEffect();

    EpisodeClear_NodeGroup m_NodeGroup;
    std::vector<engine::Ref<Thum205x115>> thumbnails_;
    engine::Ref<engine::Object> idleEffect_;
};
