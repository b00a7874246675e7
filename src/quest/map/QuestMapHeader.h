#pragma once
// The header of the world map: the catalog of passed episodes, the jump to the latest main-story
// episode and the place of the event banner strip.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

namespace engine {
class Button;
}

struct QuestMapHeader_NodeGroup {
    QuestMapHeader_NodeGroup() = default;
    explicit QuestMapHeader_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> PassedEpisodeButton;  ///< "Ref_PassedEpisodeButton"
    engine::Ref<engine::Object> LatestEpisodeButton;  ///< "Ref_LatestEpisodeButton"
    engine::Ref<engine::Object> BannerPosition;       ///< "Ref_BannerPosition"
};

/// Slides in and out with the sections "IN" and "OUT" of the action script "QuestMapHeader".
class QuestMapHeader final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_QuestMap";
    static constexpr const char* TemplatePath = "QuestMapHeader.prefab";
    static constexpr const char* AnimationFile = "QuestMapHeader";

    /// At the scene root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static QuestMapHeader* Create();
    QuestMapHeader_NodeGroup NodeGroup() const { return nodeGroup_; }

    std::optional<InputListenerClass> InputListenerType() const override;
    std::string InAnimationFileName() const override { return AnimationFile; }
    std::string OutAnimationFileName() const override { return AnimationFile; }
    std::string InAnimationTag() const override { return "IN"; }
    std::string OutAnimationTag() const override { return "OUT"; }

private:
    QuestMapHeader_NodeGroup nodeGroup_;
};
