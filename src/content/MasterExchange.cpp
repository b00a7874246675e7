/*
 * Turns a table row into a shared, constant exchange record and answers one question about the
 * whole exchange table. The period texts become DateTime values during construction, so a row
 * whose dates fail to convert yields no record.
 */
#include "content/MasterExchange.h"

#include "content/MasterCells.h"
#include "content/MasterData.h"
#include "content/MasterRowSearch.h"
#include "content/TableCsvReader.h"

MasterExchange::MasterExchange(int32_t id, std::string start_at, std::string end_at, ExchangeType type,
                               int32_t unlock_quest_episode_id)
    : id_(id), start_at_(MasterCells::StrictDateTime(start_at)), end_at_(MasterCells::StrictDateTime(end_at)),
      type_(type), unlock_quest_episode_id_(unlock_quest_episode_id) {}

std::shared_ptr<const MasterExchange> MasterExchange::FromRow(const TableCsvReader& reader) {
    // The cast keeps the type number as read, without checking that it names an enumerator.
    return std::make_shared<const MasterExchange>(
        MasterExchange{reader.GetInt("id"), reader.GetString("start_at"), reader.GetString("end_at"),
                       static_cast<ExchangeType>(reader.GetInt("type")), reader.GetInt("unlock_quest_episode_id")});
}

int32_t MasterExchange::GetAlchemyUnlockEpisodeId() {
    // Searches the table anew on each call, so table order decides between several Alchemy rows.
    return MasterRowSearch::First(MasterData::exchange(),
                                  [](const MasterExchange& row) { return row.type() == ExchangeType::Alchemy; })
        .unlock_quest_episode_id();
}
