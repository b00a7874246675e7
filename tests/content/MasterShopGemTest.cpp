// Gem shop entries: lenient sale dates, the offer period and the sample shop.

#include "content/MasterShopGem.h"

#include "MasterSetFixture.h"
#include "content/MasterPurchaseAgeLimit.h"
#include "content/MasterShopProduct.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// Tests gem shop entries from their two date texts up to a whole loaded shop. The first two suites
// build an entry straight from cell texts and check what the dates become and when the entry is
// offered; the others load CSV tables through MasterData and read the entries back. A date that
// does not parse becomes the zero date, and IsOffered simply compares with it, so an unreadable
// start opens the offer while an unreadable end closes it. December1, a local time without a zone,
// is the moment that most cases are set around.
const DateTime December1 = date::local_days{date::year{2026} / 12 / 1} + hours{15};

// Every cell but the two dates is fixed, so only the dates can decide a case.
MasterShopGem Entry(const std::string& start_at, const std::string& end_at) {
    return MasterShopGem(1, "ジェム120個", "Ref_Gem_1", 1, 1, 1, "", start_at, end_at);
}

struct GemDateCase {
    const char* what;
    const char* cell;
    bool parses;
};

class MasterShopGemDates : public testing::TestWithParam<GemDateCase> {};

TEST_P(MasterShopGemDates, ReadTheCellAsItStandsOrGiveTheZeroDate) {
    // One cell serves as both start and end, which shows that the two are read by the same rules.
    const MasterShopGem entry = Entry(GetParam().cell, GetParam().cell);
    const DateTime expected = GetParam().parses ? December1 : ZeroDateTime();
    EXPECT_EQ(entry.start_at(), expected) << GetParam().cell;
    EXPECT_EQ(entry.end_at(), expected) << GetParam().cell;
}

// The whole cell has to be a date: surrounding quotes or a trailing " JST" give the zero date, not
// a partial reading. 30 February has the right form but is no calendar day, and it is refused
// rather than rolled over into March.
INSTANTIATE_TEST_SUITE_P(Cases, MasterShopGemDates,
                         testing::Values(GemDateCase{"Dashes", "2026-12-01 15:00:00", true},
                                         GemDateCase{"Slashes", "2026/12/01 15:00:00", true},
                                         GemDateCase{"IsoSeparator", "2026-12-01T15:00:00", true},
                                         GemDateCase{"Empty", "", false},
                                         GemDateCase{"Quoted", "\"2026-12-01 15:00:00\"", false},
                                         GemDateCase{"Words", "soon", false},
                                         GemDateCase{"TrailingText", "2026-12-01 15:00:00 JST", false},
                                         GemDateCase{"NoSuchDay", "2026-02-30 15:00:00", false}),
                         testing_support::NameFromWhat());

struct OfferCase {
    const char* what;
    const char* start_at;
    const char* end_at;
    DateTime now;
    bool offered;
};

class MasterShopGemOffer : public testing::TestWithParam<OfferCase> {};

TEST_P(MasterShopGemOffer, StartsInclusiveAndEndsExclusive) {
    EXPECT_EQ(Entry(GetParam().start_at, GetParam().end_at).IsOffered(GetParam().now), GetParam().offered);
}

// An entry is offered while start <= now < end. At 15:00 sharp the one that starts then is on sale
// and the one that ends then is not; a microsecond earlier both answers are reversed. An empty
// start is the zero date, which ZeroDateTime() itself has already reached. An empty end is the
// zero date too and long past, and so is the quoted one, although its text says 2099.
INSTANTIATE_TEST_SUITE_P(
    Cases, MasterShopGemOffer,
    testing::Values(OfferCase{"AtTheStart", "2026-12-01 15:00:00", "2026-12-02 15:00:00", December1, true},
                    OfferCase{"JustBeforeTheStart", "2026-12-01 15:00:00", "2026-12-02 15:00:00",
                              December1 - microseconds{1}, false},
                    OfferCase{"JustBeforeTheEnd", "2026-11-30 15:00:00", "2026-12-01 15:00:00",
                              December1 - microseconds{1}, true},
                    OfferCase{"AtTheEnd", "2026-11-30 15:00:00", "2026-12-01 15:00:00", December1, false},
                    OfferCase{"EmptyStartHasAlwaysStarted", "", "2026-12-02 15:00:00", ZeroDateTime(), true},
                    OfferCase{"EmptyEndHasEnded", "2026-11-30 15:00:00", "", December1, false},
                    OfferCase{"QuotedEndHasEnded", "", "\"2099-01-01 00:00:00\"", December1, false}),
    testing_support::NameFromWhat());

using MasterShopGemTable = MasterSetFixture;

TEST_F(MasterShopGemTable, ReadsTheSampleShopInFileOrder) {
    InstallSampleSet();
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    std::vector<int32_t> ids;
    for (const auto& entry : MasterData::shopGems()) ids.push_back(entry->id());
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14}));
    // Ids skip from 7 to 11, so index 7, the eighth entry, is id 11: a position in this list is
    // not an id.
    const MasterShopGem& beginner = *MasterData::shopGems()[7];
    EXPECT_EQ(beginner.name(), "ビギナーパック");
    EXPECT_EQ(beginner.shop_type(), 2);
    EXPECT_EQ(beginner.image_path(), "Ref_Gem_7");
    EXPECT_EQ(beginner.start_at(), DateTime{date::local_days{date::year{2020} / 1 / 1}});
    EXPECT_TRUE(beginner.IsOffered(December1));
    // An empty end cell would close the offer, so a pack without a real end needs a far date such
    // as this one.
    EXPECT_EQ(MasterData::shopGems().back()->end_at(), DateTime{date::local_days{date::year{2200} / 12 / 31}})
        << "the pack without an end to show";
    EXPECT_TRUE(MasterData::shopGems().front()->IsOffered(December1));
}

TEST_F(MasterShopGemTable, DatesThatDoNotParseLeaveTheLoadGoingOn) {
    InstallSampleSet({{"shop_gem.csv", "end_at,id,start_at,name,image_path,shop_type,display_order,display_type,link\n"
                                       "later,1,\"2026-12-01 15:00:00\",a<br>b,Ref_Gem_1,1,3,1,https://127.0.0.1/x\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const MasterShopGem& entry = *MasterData::shopGems().at(0);
    // The start cell holds a well-formed date in quotes and still gives the zero date, so the CSV
    // reader passes the quotes on as part of the text.
    EXPECT_EQ(entry.start_at(), ZeroDateTime());
    EXPECT_EQ(entry.end_at(), ZeroDateTime());
    EXPECT_EQ(entry.name(), "a<br>b") << "texts are not converted";
    EXPECT_EQ(entry.display_order(), 3);
    EXPECT_EQ(entry.link(), "https://127.0.0.1/x");
    EXPECT_FALSE(MasterData::purchaseAgeLimit().empty()) << "later tables are read";
}

TEST_F(MasterShopGemTable, ANumberCellThatIsNoNumberEndsTheLoad) {
    // Row 2 has "gem" in shop_type. A number cell has no fallback as a date has: the load fails,
    // and its message names the file and the column.
    InstallSampleSet({{"shop_gem.csv", "id,name,image_path,shop_type,display_order,display_type,link,start_at,end_at\n"
                                       "1,a,Ref_Gem_1,1,1,1,,,\n2,b,Ref_Gem_2,gem,2,1,,,\n"}});
    const auto loaded = MasterData::ReadMasterData();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find("file = shop_gem.csv"), std::string::npos) << loaded.Error();
    EXPECT_NE(loaded.Error().find("shop_type"), std::string::npos) << loaded.Error();
    // Rows enter the table as they are read and are not taken back on failure, so a failed load
    // can leave a table partly filled.
    EXPECT_EQ(MasterData::shopGems().size(), 1u) << "the rows read before the bad one stay";
    // The Apple products come after the gem shop in the load and are not reached.
    EXPECT_TRUE(MasterData::shopAppleProducts().empty());
}

}  // namespace
