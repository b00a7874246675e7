/*
 * Builds the list view and swaps the episode page under its position node. Create fills the fields
 * before it calls Refresh, which reads them to build the first page. A tap on a tab goes through
 * SwitchTab, which records the tab and starts the coroutine that brings in the new page while the
 * old ones disappear. The shown page is not kept in a field: the children of the position node are
 * searched whenever it is needed.
 */
#include "quest/menus/EventEpisodeList.h"

#include "content/SoundManager.h"
#include "engine/Object.h"
#include "quest/menus/EventEpisodeListPage.h"
#include "quest/menus/EventEpisodeList_InputListener.h"

#include <memory>

namespace {

constexpr const char* EventTabPos = "Ref_Event/Ref_Tab_Pos/";

void EventEpisodeListSetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* node = object.Get()) node->SetActive(active);
}

/// The pages under the node other than keep.
std::vector<EventEpisodeListPage*> EventEpisodeListPagesUnder(const engine::Object* node, const EventEpisodeListPage* keep) {
    // Gathered into a separate vector, so the walk over the children is finished before a caller
    // makes a page disappear and perhaps leave the node.
    std::vector<EventEpisodeListPage*> pages;
    if (node)
        for (engine::Object* child : node->Children())
            if (auto* page = child->GetComponent<EventEpisodeListPage>(); page && page != keep) pages.push_back(page);
    return pages;
}

}  // namespace

EventEpisodeList_NodeGroup::EventEpisodeList_NodeGroup(const engine::Object& root)
    : EventEpisodeListPage(root.Find("Ref_Common/Ref_PagePosition")),
      EventStoryOff(root.Find(std::string(EventTabPos) + "Ref_Tab_EventStory/Ref_Off")),
      EventStoryOn(root.Find(std::string(EventTabPos) + "Ref_Tab_EventStory/Ref_On")),
      ExtraEventOff(root.Find(std::string(EventTabPos) + "Ref_Tab_ExQuest/Ref_Off")),
      ExtraEventOn(root.Find(std::string(EventTabPos) + "Ref_Tab_ExQuest/Ref_On")),
      EventExpire(root.Find("Ref_Offset/Ref_Event/Ref_Event_Expire")) {}

bool EventEpisodeList::HasNoTabs(QuestEventType type) {
    return type == QuestEventType::BossEvent || type == QuestEventType::EvilGodEvent || type == QuestEventType::KeyEvent;
}

EventEpisodeList* EventEpisodeList::Create(int32_t eventId, QuestEventType type) {
    EventEpisodeList* list = CreateView<EventEpisodeList>(BundlePath, TemplatePath);
    if (!list) return nullptr;
    list->m_NodeGroup = EventEpisodeList_NodeGroup(list->GetObject());
    list->m_EventId = eventId;
    list->m_QuestEventType = type;
    list->m_Tab = EventTab::EVENT_QUEST;
    const EventEpisodeList_NodeGroup& nodes = list->m_NodeGroup;
    if (HasNoTabs(type)) {
        // Both states of both tabs are hidden, so m_Tab stays EVENT_QUEST for these kinds unless a
        // handler is called from elsewhere.
        for (const auto* tab : {&nodes.EventStoryOn, &nodes.ExtraEventOn, &nodes.EventStoryOff, &nodes.ExtraEventOff})
            EventEpisodeListSetActive(*tab, false);
    } else {
        // Just the On nodes are switched between tabs; the Off nodes, which carry the buttons,
        // stay as the template has them.
        EventEpisodeListSetActive(nodes.EventStoryOn, true);
        EventEpisodeListSetActive(nodes.ExtraEventOn, false);
    }
    list->Refresh();
    return list;
}

void EventEpisodeList::Refresh() {
    engine::Object* position = m_NodeGroup.EventEpisodeListPage.Get();
    // The old pages are ended before the new one is parented, so the new page cannot be among
    // them.
    for (EventEpisodeListPage* old : EventEpisodeListPagesUnder(position, nullptr)) old->DisappearImmediately();
    EventEpisodeListPage* page = EventEpisodeListPage::Create(m_EventId, m_Tab, m_QuestEventType);
    if (!page) return;
    page->Appear();
    engine::Object& object = page->GetObject();
    object.SetParent(position, true);
    // Position and scale are relative to the parent, so they are set after SetParent.
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalScale({1, 1, 1});
}

void EventEpisodeList::OnEventQuestButton() { SwitchTab(EventTab::EVENT_QUEST); }

void EventEpisodeList::OnExtraQuestButton() { SwitchTab(EventTab::EXTRA_QUEST); }

void EventEpisodeList::SwitchTab(EventTab tab) {
    if (m_Tab == tab) return;
    EventEpisodeListSetActive(m_NodeGroup.EventStoryOn, tab == EventTab::EVENT_QUEST);
    EventEpisodeListSetActive(m_NodeGroup.ExtraEventOn, tab == EventTab::EXTRA_QUEST);
    // Set before the coroutine starts, so a second tap on the same tab stops at the check above,
    // and a Refresh during the switch builds the page of the new tab.
    m_Tab = tab;
    StartEnumerator(SwitchTabEnumerator(tab));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_cmn_choice");
}

// Runs until the new page has appeared. If that page cannot be created, it ends before the old
// page is touched, which therefore stays.
engine::Routine EventEpisodeList::SwitchTabEnumerator(EventTab tab) {
    engine::Object* position = m_NodeGroup.EventEpisodeListPage.Get();
    EventEpisodeListPage* page = EventEpisodeListPage::Create(m_EventId, tab, m_QuestEventType);
    if (!page) co_return;
    // Owned jointly by the coroutine and the action, so the flag stays valid whichever of them is
    // destroyed first.
    auto appeared = std::make_shared<bool>(false);
    page->GetObject().SetParent(position, false);
    // Added before Appear, so that an appearance that completes at once is still noticed by the
    // wait below.
    page->AddAfterAppearAction([appeared](ViewBase&) { *appeared = true; });
    page->Appear();
    // The new page is already a child of the node and has to be left out. Pages remaining from an
    // earlier switch are told to disappear as well.
    for (EventEpisodeListPage* other : EventEpisodeListPagesUnder(position, page)) other->Disappear();
    while (!*appeared) co_await engine::NextFrame{};
}

std::optional<InputListenerClass> EventEpisodeList::InputListenerType() const {
    return InputListenerClass::Of<EventEpisodeList_InputListener>();
}
