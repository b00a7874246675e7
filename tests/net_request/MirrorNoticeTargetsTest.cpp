// The server notices applied to the mirror's present box and asked about the master exchange rows.

#include "net/request/MirrorNoticeTargets.h"

#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "net/request/ServerNotices.h"
#include "state/SaveNotify.h"
#include "state/possession/SavePresent.h"

#include <gtest/gtest.h>

namespace {

// Builds a row whose id and number are still text, as on the wire, so a test can pass a number
// that does not parse.
net::wire::UserPresent Present(const char* id, const char* number = "1") {
    net::wire::UserPresent row;
    row.id = id;
    row.present_id = "1";
    row.present_type = "Item";
    row.present_num = number;
    return row;
}

std::vector<int32_t> PresentIds() {
    std::vector<int32_t> ids;
    // Keeps the list's own order, which the tests compare.
    for (const auto& present : SaveData::NotReceivedPresentList()) ids.push_back(present->id);
    return ids;
}

struct MirrorNoticeTargetsTest : testing::Test {
    void SetUp() override {
        SaveData::Reset();
        MasterData::Reset();
        MirrorNoticeTargets::Register();
        // Fixes the moment against which exchange periods are judged.
        SaveData::ServerTime() = ParseDateTimeLeniently(std::string("2026-12-28 00:00:00"));
    }
    void TearDown() override {
        // Takes back what Register installed, so later tests do not reach this mirror.
        SetNoticeTargets(nullptr);
        MasterData::Reset();
        SaveData::Reset();
    }
    // The start lies before the fixed server time and the default end after it, so a row is open
    // unless the caller passes another end.
    static void AddExchange(int32_t id, ExchangeType type, const char* endAt = "2027-01-01 00:00:00") {
        MasterData::exchange().push_back(std::make_shared<MasterExchange>(id, "2026-12-01 00:00:00", endAt, type, 0));
    }
};

TEST_F(MirrorNoticeTargetsTest, ANoticeRefillsThePresentBoxInTheOrderReceived) {
    // The ids are sent as 4, 2, so a list sorted by id would fail.
    ServerNotices::ApplyServerResponseParam(net::wire::UserNotify{{}, {Present("4"), Present("2")}});
    EXPECT_EQ(PresentIds(), (std::vector<int32_t>{4, 2}));
}

TEST_F(MirrorNoticeTargetsTest, ANoticeWithAPresentThatDoesNotParseKeepsThePresentBox) {
    ServerNotices::ApplyServerResponseParam(net::wire::UserNotify{{}, {Present("4")}});
    // Present 5 is valid by itself, but it is not taken over either: one bad row refuses the whole
    // list and the earlier present 4 stays.
    ServerNotices::ApplyServerResponseParam(net::wire::UserNotify{{}, {Present("5"), Present("6", "many")}});
    EXPECT_EQ(PresentIds(), (std::vector<int32_t>{4}));
}

TEST_F(MirrorNoticeTargetsTest, TheExchangeBadgeFollowsTheMasterRowsAndTheirPeriods) {
    AddExchange(1, ExchangeType::Quest, "2026-12-28 00:00:00");  // ends now: closed
    AddExchange(2, ExchangeType::Alchemy);
    AddExchange(3, ExchangeType::Event);
    // Rows 1 and 2 are both marked as new. Row 1 is closed and row 2 is of the alchemy type, so
    // only the alchemy badge shows; adding the open event row 3 then turns the exchange badge on.
    SaveData::Notify().Badge.NewExchangeList = {{1, ZeroDateTime()}, {2, ZeroDateTime()}};
    EXPECT_FALSE(ServerNotices::ExchangeShouldPutBadge());
    EXPECT_TRUE(ServerNotices::AlchemyGenerationShouldPutBadge());
    SaveData::Notify().Badge.NewExchangeList.push_back({3, ZeroDateTime()});
    EXPECT_TRUE(ServerNotices::ExchangeShouldPutBadge());
}

}  // namespace
