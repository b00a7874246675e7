#pragma once
// The Chara page of the episode catalog: a thumbnail with its name and episode states for each
// owned character with a qualifying character episode, by master character id.

#include "quest/menus/EpisodeCatalogPageNodes.h"
#include "shell/ViewBase.h"

class Thum205x115Extend;

struct EpisodeCatalogCharacterPage_NodeGroup : EpisodeCatalogPageNodes {
    using EpisodeCatalogPageNodes::EpisodeCatalogPageNodes;
};

/// Main thread only. Building the page clears the list of released character episodes.
class EpisodeCatalogCharacterPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EpisodeCatalog";
    static constexpr const char* TemplatePath = "EpisodeCatalogCharacterPage.prefab";

    /// At the scene root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static EpisodeCatalogCharacterPage* Create(EpisodeCatalogForm form);

    /// Opens the character's chapter select, or its episode select when one chapter qualifies.
    void OnListItemClick(const Thum205x115Extend& entry);

    const EpisodeCatalogCharacterPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    EpisodeCatalogForm Form() const { return m_Form; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    EpisodeCatalogCharacterPage_NodeGroup m_NodeGroup;
    EpisodeCatalogForm m_Form = EpisodeCatalogForm::ChallengeableList;
};
