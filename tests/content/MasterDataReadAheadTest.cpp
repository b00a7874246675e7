// The master tables read ahead on worker threads: taken only when whole and read from the archives the
// bookkeeping names at the take, with the derived state built as the plain load builds it.

#include "content/MasterDataReadAhead.h"

#include "MasterRowIds.h"
#include "MasterSetFixture.h"
#include "content/MasterData.h"
#include "content/MasterDerivedState.h"
#include "content/MasterHelp.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestGroup.h"
#include "state/SeamRegistration.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Registers itself for its own lifetime, so the seam is cleared even when an ASSERT leaves the
// test early. Two of these must not overlap, because the first to be destroyed would unregister
// the other.
struct ReadAheadDerivedState : MasterDerivedState {
    ReadAheadDerivedState() { SeamRegistration<MasterDerivedState>::Set(this); }
    ~ReadAheadDerivedState() override { SeamRegistration<MasterDerivedState>::Set(nullptr); }
    // The row count is taken at the moment of the call, so the recorded text also shows whether
    // the table was already filled.
    void CreateSaveGuestUser() override { calls.push_back("guests of " + std::to_string(MasterData::guestUser().size())); }
    void CreateSaveQuest() override { calls.push_back("tree of " + std::to_string(MasterData::quest().size())); }
    std::vector<std::string> calls;
};

struct MasterDataReadAheadTest : MasterSetFixture {
    /// What a reader of the store sees of a load.
    static std::vector<std::string> Rows() {
        // Keys are joined in the map's own order, which makes a different order count as a
        // difference. std::to_string limits this to maps with numeric keys.
        auto keys = [](const auto& map) {
            std::string text;
            for (const auto& [key, row] : map) text += std::to_string(key) + " ";
            return text;
        };
        auto ids = [](const auto& list) {
            std::string text;
            for (const int32_t id : IdsOf(list)) text += std::to_string(id) + " ";
            return text;
        };
        // One text per table: keys or ids where the order of rows matters, and a bare size for the
        // rest. Sizes do not look into the rows, so a null row can be counted.
        return {keys(MasterData::rank()), keys(MasterData::charaList()), keys(MasterData::equipmentList()),
                keys(MasterData::layoutChara()), ids(MasterData::quest()), ids(MasterData::questGroup()),
                ids(MasterData::help()), std::to_string(MasterData::guestUser().size()),
                std::to_string(MasterData::battleBossAction().size()), std::to_string(MasterData::appealIcon().size()),
                std::to_string(MasterData::questEpisodeReward().size())};
    }
};

TEST_F(MasterDataReadAheadTest, AFreshReadAheadGivesThePlainLoadsRowsAndDerivedState) {
    InstallSampleSet();
    ReadAheadDerivedState derived;
    ASSERT_TRUE(MasterData::ReadMasterData().Ok());
    const auto plain = Rows();
    const auto plainCalls = derived.calls;
    derived.calls.clear();
    // The plain load left this table empty, so Rows() matches again after the take only if the
    // take also clears the planted row.
    MasterData::questEpisodeReward().push_back(nullptr);  // a table the login load leaves empty
    MasterData::metadataList() = {MasterMetadata(1, "rank", "kept", 1, 1, "u")};

    MasterDataReadAhead::Start();
    const auto taken = MasterDataReadAhead::Take();
    // Two levels are checked: whether a read-ahead was usable at all, and then whether the load it
    // carries succeeded.
    ASSERT_TRUE(taken);
    ASSERT_TRUE(taken->Ok()) << taken->Error();
    EXPECT_EQ(Rows(), plain);
    EXPECT_EQ(derived.calls, plainCalls);
    EXPECT_EQ(MasterData::metadataList().size(), 1u) << "the server's list is not the load's";
    EXPECT_FALSE(MasterDataReadAhead::IsRunning());
    EXPECT_FALSE(MasterDataReadAhead::Take()) << "a read-ahead is taken once";
}

struct UnusedReadAheadCase {
    const char* name;
    /// What happens to the archives before the take, once the read-ahead has started.
    std::function<void(MasterArchiveInstaller&)> change;
    /// A part of what the plain read says afterwards; empty when it succeeds.
    const char* plainError;
};

// gtest finds this by argument-dependent lookup and prints the case name instead of the raw bytes
// of the struct.
void PrintTo(const UnusedReadAheadCase& c, std::ostream* out) { *out << c.name; }

class MasterDataReadAheadUnused : public MasterDataReadAheadTest, public testing::WithParamInterface<UnusedReadAheadCase> {};

TEST_P(MasterDataReadAheadUnused, LeavesTheStoreAsItWasAndThePlainReadSaysWhy) {
    InstallSampleSet({{"help.csv", "id,large_classification\n1,a\n"}});
    ASSERT_TRUE(MasterData::ReadMasterData().Ok());
    const auto before = Rows();
    // Created after the first load, so that load is not recorded and any entry in calls would come
    // from the refused take.
    ReadAheadDerivedState derived;

    MasterDataReadAhead::Start();
    // The archives change after Start, whether or not a worker has already read the old ones. The
    // take has to refuse in either case.
    GetParam().change(*this);
    EXPECT_FALSE(MasterDataReadAhead::Take());
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(derived.calls.empty());

    const auto plain = MasterData::ReadMasterData();
    const std::string expected = GetParam().plainError;
    // Here the refusal was due to the change alone: the new archive is readable, so the plain read
    // must succeed and the failure checks below do not apply.
    if (expected.empty()) {
        EXPECT_TRUE(plain.Ok()) << plain.Error();
        return;
    }
    ASSERT_FALSE(plain.Ok());
    EXPECT_NE(plain.Error().find(expected), std::string::npos) << plain.Error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MasterDataReadAheadUnused,
    testing::Values(
        UnusedReadAheadCase{"ATableChangedAfterTheStart",
                  [](MasterArchiveInstaller& installer) {
                      // The table is valid but has two rows instead of one, so rows read before
                      // the change would be stale.
                      installer.Install("help.csv", "id,large_classification\n1,a\n2,b\n");
                  },
                  ""},
        UnusedReadAheadCase{"AChangedTableThatFailsToRead",
                  [](MasterArchiveInstaller& installer) {
                      // The x in total_exp is no number, so the plain read of the new archive
                      // fails and names rank.csv.
                      installer.Install("rank.csv", "id,total_exp,action_point,follow_cnt,follower_cnt\n1,x,1,1,1\n");
                  },
                  "file = rank.csv"}),
    [](const testing::TestParamInfo<UnusedReadAheadCase>& info) { return std::string(info.param.name); });

TEST_F(MasterDataReadAheadTest, ATableThatFailsToReadIsNotTakenAndThePlainReadGivesItsMessage) {
    InstallSampleSet({{"exchange.csv", "id,start_at\n1,soon\n"}});
    const auto plain = MasterData::ReadMasterData();
    ASSERT_FALSE(plain.Ok());
    // A failed load keeps the tables it read before the failure. Clearing them gives a baseline in
    // which rows leaked by the refused take would show.
    MasterData::ClearMasterData();
    const auto before = Rows();

    MasterDataReadAhead::Start();
    EXPECT_FALSE(MasterDataReadAhead::Take());
    EXPECT_EQ(Rows(), before);
    // The read-ahead keeps its failure to itself. The message reaches the caller through this
    // second plain read and must equal the first one.
    const auto again = MasterData::ReadMasterData();
    ASSERT_FALSE(again.Ok());
    EXPECT_EQ(again.Error(), plain.Error());
}

TEST_F(MasterDataReadAheadTest, ResetDropsARunningReadAhead) {
    InstallSampleSet();
    MasterDataReadAhead::Start();
    MasterData::Reset();
    EXPECT_FALSE(MasterDataReadAhead::IsRunning());
    EXPECT_FALSE(MasterDataReadAhead::Take());
    // No plain load ran in this test, so any row here would have come from the dropped read-ahead.
    EXPECT_TRUE(MasterData::rank().empty());
}

}  // namespace
