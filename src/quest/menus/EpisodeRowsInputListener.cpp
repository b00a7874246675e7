#include "quest/menus/EpisodeRowsInputListener.h"

#include "content/MasterQuestEpisode.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/menus/EpisodeChoice.h"
#include "quest/menus/EpisodeListButton.h"

void EpisodeRowsInputListener::AddEpisodeRowListeners(const engine::Object* content, std::function<void()> close) {
    if (!content) return;
    for (engine::Object* child : content->Children()) {
        auto* row = child->GetComponent<EpisodeListButton>();
        engine::Object* area = row ? row->NodeGroup().ButtonArea.Get() : nullptr;
        auto* button = area ? area->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        const engine::Ref<EpisodeListButton> tapped = row;
        AddClickListener(*button, [tapped, close] {
            if (!tapped) return;
            const std::shared_ptr<const MasterQuestEpisode> master = tapped->MasterQuestEpisode();
            if (!master || !EpisodeChoice::Playable(*master)) return;
            close();
            if (tapped) EpisodeChoice::OpenRouteMap(*master, tapped->GetObject());
        });
    }
}
