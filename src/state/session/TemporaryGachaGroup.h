#pragma once
// The gacha groups and draw counts that the server's answers report.

#include <cstdint>
#include <string>

struct TemporaryGachaGroup {
    int32_t id = 0;
    std::string title;
    int32_t sort_no = 0;
    std::string start_at;  // the server's texts; an empty end_at shows no end
    std::string end_at;
    int32_t draw_limit = 0;
    std::string link;
    int32_t banner_type = 0;
};

struct TemporaryGachaHistory {
    int32_t id = 0;
    int32_t gacha_id = 0;
    int32_t data = 0;  // the answer's "date"
    int32_t draw_cnt = 0;
};

struct TemporaryGachaGroupHistory {
    int32_t id = 0;
    int32_t gacha_group_id = 0;
    int32_t draw_cnt = 0;
};
