/*
 * Turns one table row into a read-only event period: the factory reads the cells as numbers and
 * text, and the constructor converts the four time texts.
 */
#include "content/MasterQuestEventPeriod.h"

#include "content/MasterCells.h"
#include "content/TableCsvReader.h"

#include <utility>

// The times use the strict conversion, so a text it rejects ends construction with an exception
// and no period with a made-up time exists.
MasterQuestEventPeriod::MasterQuestEventPeriod(int32_t id, std::string title, QuestEventType event_type,
                                               int32_t sort_no, std::string gate_open, std::string start_at,
                                               std::string end_at, std::string gate_close,
                                               int32_t quest_event_episode_id)
    : id_(id), title_(std::move(title)), event_type_(event_type), sort_no_(sort_no),
      gate_open_(MasterCells::StrictDateTime(gate_open)), start_at_(MasterCells::StrictDateTime(start_at)),
      end_at_(MasterCells::StrictDateTime(end_at)), gate_close_(MasterCells::StrictDateTime(gate_close)),
      quest_event_episode_id_(quest_event_episode_id) {}

std::shared_ptr<const MasterQuestEventPeriod> MasterQuestEventPeriod::FromRow(const TableCsvReader& reader) {
    // The cast does not check event_type: a number without an enumerator is stored as it stands.
    return std::make_shared<const MasterQuestEventPeriod>(MasterQuestEventPeriod{
        reader.GetInt("id"), reader.GetString("title"), static_cast<QuestEventType>(reader.GetInt("event_type")),
        reader.GetInt("sort_no"), reader.GetString("gate_open"), reader.GetString("start_at"),
        reader.GetString("end_at"), reader.GetString("gate_close"), reader.GetInt("quest_event_episode_id")});
}
