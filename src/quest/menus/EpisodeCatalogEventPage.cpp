/*
 * Builds the catalog's two event lists from one kind of data: the periods of qualifying event
 * episodes, split by their length in days. The two CreateFor functions collect, order and
 * deduplicate the periods, then hand them to the shared Create, which makes one entry per period.
 * A tap goes back from the entry's period id to the episodes and lets the chapter count decide
 * which select opens.
 */
#include "quest/menus/EpisodeCatalogEventPage.h"

#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestEventPeriod.h"
#include "engine/Object.h"
#include "quest/menus/ChapterSelect.h"
#include "quest/menus/EpisodeCatalogEpisodes.h"
#include "quest/menus/EpisodeCatalogEventPage_InputListener.h"
#include "quest/menus/EpisodeSelect.h"
#include "quest/menus/EventListItem.h"
#include "state/progress/SaveQuestEpisode.h"

#include <algorithm>
#include <chrono>

namespace {

using EventPeriods = std::vector<std::shared_ptr<const MasterQuestEventPeriod>>;

// The result keeps fractions, as the duration is a double counted in units of 86400 seconds: a
// period of 36 hours gives 1.5.
double EpisodeCatalogPeriodDays(const MasterQuestEventPeriod& period) {
    return std::chrono::duration<double, std::ratio<86400>>(period.end_at() - period.start_at()).count();
}

/// The periods of the qualifying event episodes whose length in days passes keep, in episode order.
/// An episode whose row names no period has no length and stays off both tabs.
template <typename Keep>
EventPeriods EpisodeCatalogPeriodsOf(EpisodeCatalogForm form, Keep keep) {
    // Several episodes can share a period, so the result may hold the same id more than once; the
    // callers remove the repeats.
    EventPeriods periods;
    for (const auto& episode : EpisodeCatalogEventPage::GetEventEpisodes(form))
        if (auto period = episode->GetQuestEventPeriod(); period && keep(EpisodeCatalogPeriodDays(*period)))
            periods.push_back(std::move(period));
    return periods;
}

// Compares by id, not by pointer, and keeps the order: ids 7, 3, 7 become 7, 3. Only kept entries
// are compared, so the pointers already moved out of the old list are not read again.
void EpisodeCatalogKeepFirstOfEachId(EventPeriods& periods) {
    EventPeriods once;
    for (auto& period : periods)
        if (std::none_of(once.begin(), once.end(), [&](const auto& kept) { return kept->id() == period->id(); }))
            once.push_back(std::move(period));
    periods = std::move(once);
}

}  // namespace

std::vector<std::shared_ptr<SaveQuestEpisode>> EpisodeCatalogEventPage::GetEventEpisodes(EpisodeCatalogForm form) {
    return EpisodeCatalogEpisodes::Qualifying(QuestType::Event, form, [](const auto&) { return true; });
}

EpisodeCatalogEventPage* EpisodeCatalogEventPage::CreateForPeriodEvent(EpisodeCatalogForm form) {
    // The limit is strict: 998.5 days passes, 999 does not.
    EventPeriods periods = EpisodeCatalogPeriodsOf(form, [](double days) { return days < NoPeriodDays; });
    EpisodeCatalogKeepFirstOfEachId(periods);
    return Create(periods, form, EpisodeCatalogTab::Event);
}

EpisodeCatalogEventPage* EpisodeCatalogEventPage::CreateForNoPeriodEvent(EpisodeCatalogForm form) {
    EventPeriods periods = EpisodeCatalogPeriodsOf(form, [](double days) { return days > NoPeriodDays; });
    // Sorting before the repeats are removed is enough, because that step keeps the order it is
    // given.
    std::stable_sort(periods.begin(), periods.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
    EpisodeCatalogKeepFirstOfEachId(periods);
    return Create(periods, form, EpisodeCatalogTab::Extra);
}

// Expects periods that are already filtered and free of repeats: it skips null pointers but would
// make two entries for an id given twice.
EpisodeCatalogEventPage* EpisodeCatalogEventPage::Create(
    std::span<const std::shared_ptr<const MasterQuestEventPeriod>> eventPeriods, EpisodeCatalogForm form,
    EpisodeCatalogTab tab) {
    auto* page = CreateView<EpisodeCatalogEventPage>(BundlePath, TemplatePath);
    if (!page) return nullptr;
    page->m_NodeGroup = EpisodeCatalogEventPage_NodeGroup(page->GetObject());
    page->m_Form = form;
    // Has no effect on the list itself; it is kept for the tap, which passes it on to the episode
    // select.
    page->m_Tab = tab;
    for (const auto& period : eventPeriods)
        if (period)
            if (EventListItem* item = EventListItem::Create(period->id()))
                item->GetObject().SetParent(page->m_NodeGroup.ScrollContent.Get(), false);
    // Counts the entries really added, so the text also shows when there were periods but no item
    // could be created for them.
    page->m_NodeGroup.SetEmptyText(form);
    return page;
}

void EpisodeCatalogEventPage::OnListItemClick(const EventListItem& entry) {
    const int32_t periodId = entry.EventPeriodId();
    const EpisodeCatalogForm form = m_Form;
    const EpisodeCatalogTab tab = m_Tab;
    // Matches on the period id alone; the length need not be tested again, since the entry's
    // period passed that test when the list was built.
    const auto episodes = EpisodeCatalogEpisodes::Qualifying(
        QuestType::Event, form, [periodId](const SaveQuestEpisode& e) { return e.GetQuestEventPeriodId() == periodId; });
    EpisodeCatalogEpisodes::OpenChapters(
        EpisodeCatalogEpisodes::ChapterNums(episodes),
        [&](int32_t chapter) { return EpisodeSelect::CreateForEvent(periodId, chapter, form, tab, false); },
        [&](const std::vector<int32_t>& chapters) { return ChapterSelect::CreateForEvent(periodId, chapters, form); });
}

std::optional<InputListenerClass> EpisodeCatalogEventPage::InputListenerType() const {
    return InputListenerClass::Of<EpisodeCatalogEventPage_InputListener>();
}
