/*
 * Chooses the episodes of a page from the saved episode list and builds their buttons under the
 * scroll content. Create takes the filtered and sorted list from PageEpisodes, then decides from
 * the number of buttons built whether the empty text shows.
 */
#include "quest/menus/EventEpisodeListPage.h"

#include "content/MasterQuestEpisode.h"
#include "engine/Object.h"
#include "quest/map/QuestEvents.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/menus/EpisodeListPage.h"
#include "quest/menus/EventEpisodeListPage_InputListener.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"

#include <algorithm>
#include <set>

EventEpisodeListPage_NodeGroup::EventEpisodeListPage_NodeGroup(const engine::Object& root)
    : EmptyTextNode(root.Find("Ref_Back/Ref_Empty_Text")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")) {}

EventEpisodeListPage::Episodes EventEpisodeListPage::PageEpisodes(int32_t eventId, EventTab tab, QuestEventType type) {
    Episodes episodes;
    // These kinds ignore eventId and tab. The ids of the listed periods with a matching event_type
    // are gathered, and an episode of any of them is taken, without the IsVisible test used for
    // the other kinds.
    if (type == QuestEventType::EvilGodEvent || type == QuestEventType::KeyEvent) {
        std::set<int32_t> periods;
        for (const auto& period : GetQuestEvents().QuestEventPeriodList())
            if (period.event_type == static_cast<int32_t>(type)) periods.insert(period.id);
        // Entries without a master are dropped here because the sort below and Create both
        // dereference it.
        for (const auto& [id, episode] : SaveData::QuestEpisodeList())
            if (episode && episode->master && periods.contains(episode->GetQuestEventPeriodId())) episodes.push_back(episode);
        std::sort(episodes.begin(), episodes.end(),
                  [](const auto& a, const auto& b) { return a->master->id() < b->master->id(); });
        return episodes;
    }
    // An unlock id of 0 puts an episode on EVENT_QUEST, any other id on EXTRA_QUEST. With id 7,
    // the left side of the comparison is true, so the episode is kept on EXTRA_QUEST, where the
    // right side is true too, and dropped on EVENT_QUEST.
    for (const auto& [id, episode] : SaveData::QuestEpisodeList())
        if (episode && episode->master && episode->GetQuestEventPeriodId() == eventId && episode->IsVisible() &&
            (episode->GetQuestEventUnlockQuestExtraId() != 0) == (tab == EventTab::EXTRA_QUEST))
            episodes.push_back(episode);
    EpisodeListPage::SortEpisodes(episodes);
    return episodes;
}

EventEpisodeListPage* EventEpisodeListPage::Create(int32_t eventId, EventTab tab, QuestEventType type) {
    EventEpisodeListPage* page = CreateView<EventEpisodeListPage>(BundlePath, TemplatePath);
    if (!page) return nullptr;
    page->m_NodeGroup = EventEpisodeListPage_NodeGroup(page->GetObject());
    engine::Object* content = page->m_NodeGroup.ScrollContent.Get();
    // Counts buttons built, not episodes found, so the empty text also shows when the scroll
    // content is missing or no button could be created.
    size_t buttons = 0;
    if (content)
        for (const auto& episode : PageEpisodes(eventId, tab, type))
            if (EpisodeListButton* button = EpisodeListButton::Create(*episode->master, EpisodeCatalogForm::ChallengeableList, nullptr)) {
                button->GetObject().SetParent(content, false);
                ++buttons;
            }
    if (engine::Object* empty = page->m_NodeGroup.EmptyTextNode.Get()) empty->SetActive(buttons == 0);
    return page;
}

std::optional<InputListenerClass> EventEpisodeListPage::InputListenerType() const {
    return InputListenerClass::Of<EventEpisodeListPage_InputListener>();
}
