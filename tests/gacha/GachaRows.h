/*
 * Builds catalogue test data by writing one-line CSV tables and reading them back through
 * TableCsvReader and the FromRow functions, so a row passes through the real parsing. Gacha and
 * Odds give shared, constant rows, while Group fills a plain struct directly. A test puts them
 * into a Lists and asks it for a GachaCatalogue over them.
 */
#pragma once
// Gacha catalogue and odds rows made from CSV text, as the loaders make them.

#include "content/TableCsvReader.h"
#include "gacha/GachaCatalogue.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaOdds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace gacha_rows {

// Tests name only the fields they care about. Designated initialisers must follow the order of
// declaration, so moving a field breaks callers. The defaults describe a gacha paid with gems, not
// with an item.
struct GachaRow {
    int32_t id = 1;
    int32_t group = 1;
    int32_t type = 1;
    int32_t odds = 0;
    int32_t lastOdds = 0;
    int32_t paidType = 0;
    int32_t itemId = 0;
    int32_t price = 50;
    // Goes into the CSV unquoted, so a comma in it would shift the columns behind it.
    std::string subTitle = "";
    int32_t dailyLimit = 0;
};

inline std::shared_ptr<const TemporaryGacha> Gacha(const GachaRow& row) {
    // The values must follow this header's order. A default row reads
    // 1,1,1,0,0,10,0,0,50,1,,title,,0.
    const std::string csv = "id,gacha_group_id,type,gacha_odds_group_id,last_gacha_odds_group_id,number,paid_type,item_id,"
                            "price,button_no,reference_gacha_name,title,sub_title,daily_draw_limit\n" +
                            std::to_string(row.id) + "," + std::to_string(row.group) + "," + std::to_string(row.type) +
                            "," + std::to_string(row.odds) + "," + std::to_string(row.lastOdds) + ",10," +
                            std::to_string(row.paidType) + "," + std::to_string(row.itemId) + "," +
                            std::to_string(row.price) + ",1,,title," + row.subTitle + "," +
                            std::to_string(row.dailyLimit) + "\n";
    auto reader = TableCsvReader::Load("gacha.csv", csv);
    EXPECT_TRUE(reader.Ok());
    // Moves the reader onto the data row, so it has to come before FromRow.
    EXPECT_TRUE(reader->Step());
    return TemporaryGacha::FromRow(*reader);
}

inline std::shared_ptr<const TemporaryGachaOdds> Odds(int32_t id, int32_t group, int32_t recommended, int32_t sortNo,
                                                      int32_t rewardType = 4) {
    // Weight, reward id and label flag are the same in each row; tests vary the rest.
    const std::string csv = "id,gacha_odds_group_id,weight,reward_type,reward_id,recommended,is_label,sort_no\n" +
                            std::to_string(id) + "," + std::to_string(group) + ",100," + std::to_string(rewardType) +
                            ",10001," + std::to_string(recommended) + ",0," + std::to_string(sortNo) + "\n";
    auto reader = TableCsvReader::Load("gacha_odds_1.csv", csv);
    EXPECT_TRUE(reader.Ok());
    EXPECT_TRUE(reader->Step());
    return TemporaryGachaOdds::FromRow(*reader);
}

/// The five lists a catalogue reads, kept by the test.
struct Lists {
    GachaCatalogue::Gachas gachas;
    GachaCatalogue::OddsRows odds;
    std::vector<TemporaryGachaGroup> groups;
    std::vector<TemporaryGachaHistory> histories;
    std::vector<TemporaryGachaGroupHistory> groupHistories;

    // Passes the lists' addresses, so the Lists has to outlive the catalogue.
    GachaCatalogue Catalogue() const { return GachaCatalogue(&gachas, &odds, &groups, &histories, &groupHistories); }
};

inline TemporaryGachaGroup Group(int32_t id, int32_t sortNo = 0, int32_t drawLimit = 0, int32_t bannerType = 0) {
    TemporaryGachaGroup group;
    group.id = id;
    group.sort_no = sortNo;
    group.draw_limit = drawLimit;
    group.banner_type = bannerType;
    return group;
}

}  // namespace gacha_rows
