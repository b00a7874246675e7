/*
 * Carries one event's top-screen settings from the table row into an unchanging object. The ids
 * are stored as read and nothing here resolves them.
 */
#include "content/MasterEventTop.h"

#include "content/TableCsvReader.h"

#include <utility>

// Unlike the descriptions of equipment and stones, the rule text is kept exactly as given,
// including any "<br>" or carriage returns.
MasterEventTop::MasterEventTop(int32_t id, int32_t quest_event_period_id, std::string bg_image,
                               int32_t event_treasure_1, int32_t event_treasure_2, int32_t event_treasure_3,
                               int32_t event_treasure_4, int32_t exchange_id, std::string eventrule)
    : id_(id), quest_event_period_id_(quest_event_period_id), bg_image_(std::move(bg_image)),
      event_treasure_1_(event_treasure_1), event_treasure_2_(event_treasure_2), event_treasure_3_(event_treasure_3),
      event_treasure_4_(event_treasure_4), exchange_id_(exchange_id), eventrule_(std::move(eventrule)) {}

std::shared_ptr<const MasterEventTop> MasterEventTop::FromRow(const TableCsvReader& reader) {
    // The four treasure columns keep their positions, so an empty one in the middle is not closed
    // up.
    return std::make_shared<const MasterEventTop>(MasterEventTop{
        reader.GetInt("id"), reader.GetInt("quest_event_period_id"), reader.GetString("bg_image"),
        reader.GetInt("event_treasure_1"), reader.GetInt("event_treasure_2"), reader.GetInt("event_treasure_3"),
        reader.GetInt("event_treasure_4"), reader.GetInt("exchange_id"), reader.GetString("eventrule")});
}
