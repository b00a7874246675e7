#pragma once
// One row of "exchange.csv": an exchange shop and its period.

#include "content/ExchangeType.h"
#include "net/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterExchange {
public:
    MasterExchange(int32_t id, std::string start_at, std::string end_at, ExchangeType type,
                   int32_t unlock_quest_episode_id);
    /// The current row of "exchange.csv"; throws what the reader's getters and the conversions throw.
    static std::shared_ptr<const MasterExchange> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const DateTime& start_at() const { return start_at_; }
    const DateTime& end_at() const { return end_at_; }
    ExchangeType type() const { return type_; }
    int32_t unlock_quest_episode_id() const { return unlock_quest_episode_id_; }

    /// The unlock_quest_episode_id of the first Alchemy row of MasterData::exchange. Throws
    /// std::runtime_error when the table has none.
    static int32_t GetAlchemyUnlockEpisodeId();

private:
    int32_t id_;
    DateTime start_at_;
    DateTime end_at_;
    ExchangeType type_;
    int32_t unlock_quest_episode_id_;
};
