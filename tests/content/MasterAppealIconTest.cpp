// Appeal icon rows: read in file order with lenient periods, replaced by each load, kept by the clear.

#include "content/MasterAppealIcon.h"

#include "MasterSetFixture.h"
#include "content/MasterData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct MasterAppealIconTest : MasterSetFixture {
    // A failed ASSERT here returns from Load only; the calling test runs on and fails at its own
    // checks.
    void Load(const std::string& csv) {
        InstallSampleSet({{"appeal_icon.csv", csv}});
        const auto loaded = MasterData::ReadMasterData();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }
};

// The priorities 3, 1, 2 are in neither rising nor falling order, so sorting by them would show.
// The second row has no start, the third neither param nor end.
constexpr const char* Icons = "id,display_id,priority_no,text,param,start_at,end_at\n"
                              "1,4,3,イベント,event_1,2026-12-01 00:00:00,2027-01-15 15:00:00\n"
                              "2,5,1,ガチャ,gacha_1_2,,2027-03-01 00:00:00\n"
                              "3,6,2,ログイン,,2026-12-01 00:00:00,\n";

TEST_F(MasterAppealIconTest, KeepsTheFileOrderAndReadsEveryColumn) {
    Load(Icons);
    std::vector<int32_t> priorities;
    for (const auto& icon : MasterData::appealIcon()) priorities.push_back(icon->priority_no());
    EXPECT_EQ(priorities, (std::vector<int32_t>{3, 1, 2})) << "the main menu orders them by priority";

    const MasterAppealIcon& gacha = *MasterData::appealIcon()[1];
    EXPECT_EQ(gacha.display_id(), 5);
    EXPECT_EQ(gacha.text(), "ガチャ");
    EXPECT_EQ(gacha.param(), "gacha_1_2");
    // An empty start reads as the zero time, which lies before every real moment, so the period
    // below is open from the beginning.
    EXPECT_EQ(gacha.start_at(), ZeroDateTime());
    EXPECT_EQ(gacha.end_at(), ParseDateTimeLeniently(std::string("2027-03-01 00:00:00")));
    const DateTime now = ParseDateTimeLeniently(std::string("2026-12-27 12:00:00"));
    EXPECT_TRUE(gacha.IsInPeriod(now));
    // The empty end is read leniently as well, and no present moment lies before it.
    EXPECT_FALSE(MasterData::appealIcon()[2]->IsInPeriod(now)) << "an empty end closes the period";
}

// The second load has one row where the first had three, so leftovers would show in the count. The
// id 9 then proves that the row kept through the clear is the newer one.
TEST_F(MasterAppealIconTest, EachLoadReplacesTheRowsAndTheClearKeepsThem) {
    Load(Icons);
    Load("id,display_id,priority_no,text,param,start_at,end_at\n9,1,1,a,b,,\n");
    ASSERT_EQ(MasterData::appealIcon().size(), 1u);
    MasterData::ClearMasterData();
    // Guards the index below, which would be out of range if the clear had emptied the list.
    ASSERT_EQ(MasterData::appealIcon().size(), 1u);
    EXPECT_EQ(MasterData::appealIcon()[0]->id(), 9);
}

}  // namespace
