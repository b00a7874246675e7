#pragma once
// The popup that lists newly released story episodes, each row with an arrow, and lets the player
// jump into one of them.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <memory>
#include <vector>

class MasterQuestEpisode;

struct ReleaseEpisode_NodeGroup {
    ReleaseEpisode_NodeGroup() = default;
    explicit ReleaseEpisode_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> OkButton;       ///< "Ref_PopUpWindowFrame/Ref_Button_OK"
    engine::Ref<engine::Object> ScrollContent;  ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
};

/// Main thread only. Its buttons get no appear sequence: the popup's listener takes their taps.
class ReleaseEpisode final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ReleaseEpisode";
    static constexpr const char* TemplatePath = "ReleaseEpisode.prefab";
    static constexpr const char* ArrowTemplate = "Download/UiPopup/Pack_ReleaseEpisode/ReleaseEpisodeArrow.prefab";

    /// A row per episode, in the given order; under the popup root, not shown yet. nullptr (logged)
    /// when the template cannot be loaded.
    static ReleaseEpisode* Create(const std::vector<std::shared_ptr<const MasterQuestEpisode>>& episodes);

    void OnOkButtonClick() { Disappear(); }
    ReleaseEpisode_NodeGroup NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    ReleaseEpisode_NodeGroup m_NodeGroup;
};
