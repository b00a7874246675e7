#pragma once
// The badges of a world symbol that announce a playable event episode or an unplayed character episode.

#include "shell/ViewBase.h"

/// Leaves with its animator's "Out" state; shown as soon as it exists.
class SymbolBadge final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_QuestMap";
    static constexpr const char* EventTemplate = "PopUp_EventEpisode/PopUp_EventEpisode.prefab";
    static constexpr const char* CharaTemplate = "PopUp_CharaEpisode/PopUp_CharaEpisode.prefab";

    /// At the scene root; nullptr (logged) when the template cannot be loaded.
    static SymbolBadge* Create(const std::string& bundlePath, const std::string& templatePath);
    static SymbolBadge* CreateEventBadge() { return Create(BundlePath, EventTemplate); }
    static SymbolBadge* CreateCharaBadge() { return Create(BundlePath, CharaTemplate); }

protected:
    engine::Routine DisappearEnumerator() override;
};
