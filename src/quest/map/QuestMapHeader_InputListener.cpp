/*
 * Wires the header's two buttons to the map above it. SetUp reads the nodes once, but each tap
 * looks up the map and the progress data afresh, so a tap acts on the state of that moment.
 */
#include "quest/map/QuestMapHeader_InputListener.h"

#include "content/MasterQuestEpisode.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMapHeader.h"
#include "quest/menus/EpisodeCatalog.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

namespace {

// Goes by the ancestor's name, so it finds the map only while the header hangs somewhere below it;
// otherwise nullptr.
Map* QuestMapHeaderMap(const engine::Object& header) {
    const engine::Object* map = header.FindAncestor(Map::ObjectName);
    return map ? map->GetComponent<Map>() : nullptr;
}

}  // namespace

void QuestMapHeader_InputListener::SetUp() {
    const QuestMapHeader* header = GetComponent<QuestMapHeader>();
    if (!header) return;
    const QuestMapHeader_NodeGroup nodes = header->NodeGroup();
    // The handlers hold a Ref and not this listener, so a tap after the header is gone finds no
    // map.
    const engine::Ref<engine::Object> self = &GetObject();
    if (engine::Object* passed = nodes.PassedEpisodeButton.Get())
        if (auto* button = passed->GetComponent<engine::Button>())
            AddClickListener(*button, [self] {
                engine::Object* object = self.Get();
                // Closing the episode list needs the map, but the catalog opens without one too.
                if (Map* map = object ? QuestMapHeaderMap(*object) : nullptr) map->CloseEpisodeList();
                if (EpisodeCatalog* catalog = EpisodeCatalog::Create(EpisodeCatalogForm::ChallengeableList, EpisodeCatalogTab::Main))
                    catalog->Appear();
            });
    if (engine::Object* latest = nodes.LatestEpisodeButton.Get())
        if (auto* button = latest->GetComponent<engine::Button>())
            AddClickListener(*button, [self] {
                engine::Object* object = self.Get();
                Map* map = object ? QuestMapHeaderMap(*object) : nullptr;
                const auto& episodes = SaveData::QuestEpisodeList();
                const auto found = episodes.find(TemporaryData::QuestData().GetLatestMainEisodeId());
                // The jump needs the map, a progress entry for the latest episode and its master
                // row; if one is missing, the tap does nothing.
                if (!map || found == episodes.end() || !found->second || !found->second->master) return;
                const MasterQuestEpisode& episode = *found->second->master;
                map->MoveAndOpenEpisode(episode.map_symbol_id(), episode.QuestType());
            });
}
