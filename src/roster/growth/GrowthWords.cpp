/*
 * Turns a character id into the resource id of its master row, and picks a single voice line from
 * the session's table by resource id, list getter and index. A miss in either lookup gives an
 * empty string rather than an error.
 */
#include "roster/growth/GrowthWords.h"

#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "engine/Log.h"
#include "state/session/TemporaryData.h"

namespace growth_words {

std::string Entry(const std::string& resourceId, List list, int64_t index) {
    const auto* rows = TemporaryData::menuCharacerVoiceList();
    if (!rows) return {};
    const auto found = rows->find(resourceId);
    if (found == rows->end() || !found->second) return {};
    // list points to a getter of the row, so this one lookup serves every list of that signature.
    // The index stays signed until the check is done, because a negative one cast first would
    // become a huge position.
    const VoiceNames& entries = ((*found->second).*list)();
    if (index < 0 || index >= static_cast<int64_t>(entries.size())) return {};
    return entries[static_cast<std::size_t>(index)];
}

std::string CharaResourceId(int32_t charaId) {
    const auto& charas = MasterData::charaList();
    const auto found = charas.find(charaId);
    if (found == charas.end() || !found->second) {
        engine::Log(engine::LogLevel::Warning, "growth view: no master character " + std::to_string(charaId));
        return {};
    }
    return found->second->GetResourceId();
}

}  // namespace growth_words
