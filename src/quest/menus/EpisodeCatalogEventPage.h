#pragma once
// The Event and Extra pages of the episode catalog: one banner entry per event period with a
// qualifying episode, periods under 999 days on Event in first-occurrence order, periods over 999
// days on Extra by id.

#include "quest/menus/EpisodeCatalogPageNodes.h"
#include "quest/menus/EpisodeCatalogTab.h"
#include "shell/ViewBase.h"

#include <memory>
#include <span>
#include <vector>

class EventListItem;
class MasterQuestEventPeriod;
class SaveQuestEpisode;

struct EpisodeCatalogEventPage_NodeGroup : EpisodeCatalogPageNodes {
    using EpisodeCatalogPageNodes::EpisodeCatalogPageNodes;
};

/// Main thread only. Event episodes whose master row names no period are on neither tab.
class EpisodeCatalogEventPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EpisodeCatalog";
    static constexpr const char* TemplatePath = "EpisodeCatalogEventPage.prefab";
    /// Periods shorter than this many days are events with a period, longer ones events without.
    static constexpr double NoPeriodDays = 999;

    // Each at the scene root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static EpisodeCatalogEventPage* CreateForPeriodEvent(EpisodeCatalogForm form);
    static EpisodeCatalogEventPage* CreateForNoPeriodEvent(EpisodeCatalogForm form);
    static EpisodeCatalogEventPage* Create(std::span<const std::shared_ptr<const MasterQuestEventPeriod>> eventPeriods,
                                           EpisodeCatalogForm form, EpisodeCatalogTab tab);
    /// The qualifying event episodes in master order; none for a form outside the two.
    static std::vector<std::shared_ptr<SaveQuestEpisode>> GetEventEpisodes(EpisodeCatalogForm form);

    /// Opens the period's chapter select, or its episode select when one chapter qualifies.
    void OnListItemClick(const EventListItem& entry);

    const EpisodeCatalogEventPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    EpisodeCatalogForm Form() const { return m_Form; }
    EpisodeCatalogTab Tab() const { return m_Tab; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    EpisodeCatalogEventPage_NodeGroup m_NodeGroup;
    EpisodeCatalogForm m_Form = EpisodeCatalogForm::ChallengeableList;
    EpisodeCatalogTab m_Tab = EpisodeCatalogTab::Event;
};
