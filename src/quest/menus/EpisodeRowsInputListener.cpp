/*
 * Adds tap listeners to the episode buttons of a whole list. The buttons must already be under
 * content at the call, since a child added later gets no listener.
 */
#include "quest/menus/EpisodeRowsInputListener.h"

#include "content/MasterQuestEpisode.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/menus/EpisodeChoice.h"
#include "quest/menus/EpisodeListButton.h"

void EpisodeRowsInputListener::AddEpisodeRowClicks(const engine::Object* content,
                                                   std::function<void(EpisodeListButton&)> tapped) {
    if (!content) return;
    for (engine::Object* child : content->Children()) {
        auto* row = child->GetComponent<EpisodeListButton>();
        engine::Object* area = row ? row->NodeGroup().ButtonArea.Get() : nullptr;
        auto* button = area ? area->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        const engine::Ref<EpisodeListButton> held = row;
        AddClickListener(*button, [held, tapped] {
            if (held) tapped(*held);
        });
    }
}

void EpisodeRowsInputListener::AddEpisodeRowListeners(const engine::Object* content, std::function<void()> close) {
    AddEpisodeRowClicks(content, [close](EpisodeListButton& row) {
        // Taken before close runs, as closing may take the row with it; the route map is then not
        // opened. The shared pointer to the master keeps the episode's data valid across the same
        // call.
        const engine::Ref<EpisodeListButton> tapped = &row;
        const std::shared_ptr<const MasterQuestEpisode> master = row.MasterQuestEpisode();
        if (!master || !EpisodeChoice::Playable(*master)) return;
        close();
        if (tapped) EpisodeChoice::OpenRouteMap(*master, tapped->GetObject());
    });
}
