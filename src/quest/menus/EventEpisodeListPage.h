#pragma once
// One tab's page of an event episode list: every episode button at once under a vertical scroll view,
// or the empty text.

#include "content/QuestEventType.h"
#include "engine/Ref.h"
#include "quest/menus/EventEpisodeList.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class SaveQuestEpisode;

struct EventEpisodeListPage_NodeGroup {
    EventEpisodeListPage_NodeGroup() = default;
    explicit EventEpisodeListPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> EmptyTextNode;  ///< "Ref_Back/Ref_Empty_Text"
    engine::Ref<engine::Object> ScrollContent;  ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
};

/// Main thread only. Its buttons get no appear sequence: the page's listener takes their taps.
class EventEpisodeListPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EventTop";
    static constexpr const char* TemplatePath = "EventEpisodeListPage.prefab";
    using Episodes = std::vector<std::shared_ptr<SaveQuestEpisode>>;

    /// The page of the period's episodes on the tab, or of the listed periods of the kind for the
    /// kinds that list by period; at the scene root. nullptr (logged) when the template cannot be loaded.
    static EventEpisodeListPage* Create(int32_t eventId, EventTab tab, QuestEventType type);
    /// The episodes such a page shows, in order.
    static Episodes PageEpisodes(int32_t eventId, EventTab tab, QuestEventType type);

    EventEpisodeListPage_NodeGroup NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    EventEpisodeListPage_NodeGroup m_NodeGroup;
};
