#pragma once
// The two kinds of episode list: lists that start quests, and the story archive's replay lists.

enum class EpisodeCatalogForm {
    /// A chosen episode opens its route map; playability matters.
    ChallengeableList = 0,
    /// A chosen episode replays its cleared scenes; playability does not matter.
    ScenarioList = 1,
};
