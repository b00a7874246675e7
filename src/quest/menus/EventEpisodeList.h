#pragma once
// The story episodes of one event inside its event top: an event-story tab and an extra-quest tab,
// or, for the kinds without tabs, every episode of the listed periods of that kind.

#include "content/QuestEventType.h"
#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>

enum class EventTab : int32_t { EVENT_QUEST = 0, EXTRA_QUEST = 1 };

struct EventEpisodeList_NodeGroup {
    EventEpisodeList_NodeGroup() = default;
    explicit EventEpisodeList_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> EventEpisodeListPage;  ///< "Ref_Common/Ref_PagePosition": where pages go
    engine::Ref<engine::Object> EventStoryOff;  ///< "Ref_Event/Ref_Tab_Pos/Ref_Tab_EventStory/Ref_Off": the story tab button
    engine::Ref<engine::Object> EventStoryOn;   ///< "Ref_Event/Ref_Tab_Pos/Ref_Tab_EventStory/Ref_On"
    engine::Ref<engine::Object> ExtraEventOff;  ///< "Ref_Event/Ref_Tab_Pos/Ref_Tab_ExQuest/Ref_Off": the extra tab button
    engine::Ref<engine::Object> ExtraEventOn;   ///< "Ref_Event/Ref_Tab_Pos/Ref_Tab_ExQuest/Ref_On"
    engine::Ref<engine::Object> EventExpire;    ///< "Ref_Offset/Ref_Event/Ref_Event_Expire"
};

/// Main thread only. The event top parents it under its episode-list node and starts Appear; it
/// goes with the event top.
class EventEpisodeList final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EventTop";
    static constexpr const char* TemplatePath = "EventEpisodeList.prefab";

    /// The list of the period on the story tab, its page shown; at the scene root, not shown yet.
    /// nullptr (logged) when the template cannot be loaded.
    static EventEpisodeList* Create(int32_t eventId, QuestEventType type);
    /// Whether lists of the kind show every episode of the listed periods of that kind, without tabs.
    static bool HasNoTabs(QuestEventType type);

    /// Ends the shown pages at once and shows a fresh one of the current tab.
    void Refresh();
    /// The tab buttons: the shown tab does nothing; another slides its page in with a sound.
    void OnEventQuestButton();
    void OnExtraQuestButton();
    engine::Routine SwitchTabEnumerator(EventTab tab);

    EventEpisodeList_NodeGroup NodeGroup() const { return m_NodeGroup; }
    EventTab Tab() const { return m_Tab; }
    int32_t EventId() const { return m_EventId; }
    QuestEventType EventType() const { return m_QuestEventType; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void SwitchTab(EventTab tab);

    EventEpisodeList_NodeGroup m_NodeGroup;
    int32_t m_EventId = 0;
    EventTab m_Tab = EventTab::EVENT_QUEST;
    QuestEventType m_QuestEventType = QuestEventType::NotEvent;
};
