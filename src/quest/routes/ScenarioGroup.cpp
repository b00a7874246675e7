/*
 * Reads a scenario group's scripts once, in the constructor, from text assets in the asset bundle
 * cache. Each text is kept in the object as its own string, so the getters never go back to the
 * pack.
 */
#include "quest/routes/ScenarioGroup.h"

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "state/progress/SaveQuestEpisode.h"

#include <fmt/format.h>

namespace {

std::optional<std::string> ScriptText(const std::string& folder, const char* fileName) {
    const auto asset = AssetBundleCache::GetTextAsset(folder + "/" + fileName);
    if (!asset) return std::nullopt;
    return asset->bytes;
}

}  // namespace

ScenarioGroup::ScenarioGroup(int32_t scenarioNumber, const SaveQuestEpisode& episode) : scenarioNumber_(scenarioNumber) {
    // The number is padded to at least two digits: scenario 3 reads from folder "03", scenario 12
    // from "12".
    const std::string folder =
        fmt::format("{}/{}/{:02}", episode.ToPackDirectoryName(), episode.ToPackFileName(), scenarioNumber);
    beforeAnabasis_ = ScriptText(folder, "before_anabasis.bytes");
    afterAnabasis_ = ScriptText(folder, "after_anabasis.bytes");
    afterBattle_ = ScriptText(folder, "after_battle.bytes");
}
