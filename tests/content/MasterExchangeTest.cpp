// Exchange rows: their periods and the episode that opens alchemy.

#include "content/MasterExchange.h"

#include "content/MasterCells.h"
#include "content/MasterData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

std::shared_ptr<const MasterExchange> Exchange(int32_t id, ExchangeType type, int32_t episode) {
    return std::make_shared<const MasterExchange>(id, "2026-01-01 00:00:00", "2027-01-01 00:00:00", type, episode);
}

struct MasterExchangeTest : testing::Test {
    void SetUp() override { MasterData::Reset(); }
    void TearDown() override { MasterData::Reset(); }
};

TEST_F(MasterExchangeTest, AlchemyOpensWithTheEpisodeOfTheFirstAlchemyRow) {
    MasterData::exchange() = {Exchange(1, ExchangeType::Quest, 1), Exchange(2, ExchangeType::Alchemy, 5),
                              Exchange(3, ExchangeType::Alchemy, 9)};
    EXPECT_EQ(MasterExchange::GetAlchemyUnlockEpisodeId(), 5);
}

TEST_F(MasterExchangeTest, AlchemyEpisodeFailsWithoutAnAlchemyRow) {
    MasterData::exchange() = {Exchange(1, ExchangeType::Event, 1)};
    EXPECT_THROW(MasterExchange::GetAlchemyUnlockEpisodeId(), std::runtime_error);
}

TEST_F(MasterExchangeTest, QuotedPeriodReadsAsTheUnquotedOne) {
    const MasterExchange quoted(1, "\"2026-12-01 15:00:00\"", "\"2027-01-20 15:00:00\"", ExchangeType::Event, 0);
    const MasterExchange plain(1, "2026-12-01 15:00:00", "2027-01-20 15:00:00", ExchangeType::Event, 0);
    EXPECT_EQ(quoted.start_at(), plain.start_at());
    EXPECT_EQ(quoted.end_at(), plain.end_at());
    EXPECT_THROW(MasterExchange(1, "", "2027-01-20 15:00:00", ExchangeType::Event, 0), MasterCells::InvalidValue);
}

}  // namespace
