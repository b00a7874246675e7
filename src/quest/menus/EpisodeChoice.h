#pragma once
// What every episode list does with a chosen episode: only a playable one reacts; it becomes the
// session's episode, its route map opens, and a fresh button for it takes the tapped one's place on
// the quest map while the tapped one turns transparent.

#include <memory>

namespace engine {
class Object;
}
class MasterQuestEpisode;
class SaveQuestEpisode;

class EpisodeChoice {
public:
    /// The episode's record when it can be played now; nullptr otherwise.
    static std::shared_ptr<SaveQuestEpisode> Playable(const MasterQuestEpisode& episode);
    /// Everything after the list has started to close; tapped is the tapped button's object.
    static void OpenRouteMap(const MasterQuestEpisode& episode, engine::Object& tapped);
};
