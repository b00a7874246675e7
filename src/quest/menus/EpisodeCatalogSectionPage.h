#pragma once
// The Main page of the episode catalog: one picture row per main-story section that has a
// qualifying episode, in the order the sections first occur.

#include "quest/menus/EpisodeCatalogPageNodes.h"
#include "shell/ViewBase.h"

class SectionListItem;

struct EpisodeCatalogSectionPage_NodeGroup : EpisodeCatalogPageNodes {
    using EpisodeCatalogPageNodes::EpisodeCatalogPageNodes;
};

/// Main thread only. Built once from the progress tree; the catalog parents and shows it.
class EpisodeCatalogSectionPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EpisodeCatalog";
    static constexpr const char* TemplatePath = "EpisodeCatalogSectionPage.prefab";

    /// At the scene root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static EpisodeCatalogSectionPage* Create(EpisodeCatalogForm form);

    /// Opens the section's chapter select, or its episode select when one chapter qualifies.
    void OnListItemClick(const SectionListItem& entry);

    const EpisodeCatalogSectionPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    EpisodeCatalogForm Form() const { return m_Form; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    EpisodeCatalogSectionPage_NodeGroup m_NodeGroup;
    EpisodeCatalogForm m_Form = EpisodeCatalogForm::ChallengeableList;
};
