#pragma once
// One row of "event_top.csv": the top screen of an event.

#include <cstdint>
#include <memory>
#include <string>

class TableCsvReader;

class MasterEventTop {
public:
    MasterEventTop(int32_t id, int32_t quest_event_period_id, std::string bg_image, int32_t event_treasure_1,
                   int32_t event_treasure_2, int32_t event_treasure_3, int32_t event_treasure_4, int32_t exchange_id,
                   std::string eventrule);
    /// The current row of "event_top.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterEventTop> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    int32_t quest_event_period_id() const { return quest_event_period_id_; }
    const std::string& bg_image() const { return bg_image_; }
    /// Material ids of the event treasures; 0 for none.
    int32_t event_treasure_1() const { return event_treasure_1_; }
    int32_t event_treasure_2() const { return event_treasure_2_; }
    int32_t event_treasure_3() const { return event_treasure_3_; }
    int32_t event_treasure_4() const { return event_treasure_4_; }
    int32_t exchange_id() const { return exchange_id_; }
    const std::string& eventrule() const { return eventrule_; }

private:
    int32_t id_;
    int32_t quest_event_period_id_;
    std::string bg_image_;
    int32_t event_treasure_1_;
    int32_t event_treasure_2_;
    int32_t event_treasure_3_;
    int32_t event_treasure_4_;
    int32_t exchange_id_;
    std::string eventrule_;
};
