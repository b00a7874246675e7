/*
 * Checks the table that maps a key to skeleton slots with a tag and an offset, and its lookup of
 * the first slot that is showing. Entries keep the order in which they were added, and that order
 * settles which live slot wins. Failed lookups go to the log, and checked ones also to a static
 * report list once the table has had its first frame. The static lists outlive a table, which is
 * why the shared fixture resets them around each test.
 */
#include "script/SkeletonSlotFollow.h"

#include "SkeletonBodyFixture.h"

#include <gmock/gmock.h>

namespace {

struct SkeletonSlotFollowTest : script_test::SkeletonBodyFixture {
    void SetUp() override {
        SkeletonBodyFixture::SetUp();
        body = &Boss();
        // The boss's body component has already added the table, so it is fetched here and not
        // created.
        table = body->GetComponent<SkeletonSlotFollow>();
        // "hit_null_line1" (A) is hidden at set-up, "hit_null" (B) shows.
        table->SetFollow("hit_null", "hit_null_line1");
        table->SetFollow("hit_null", "hit_null");
        // Copies both untagged entries under the tag "hit", so the key holds four entries from
        // here on.
        table->SetFollowOffset("hit_null", "hit", {1, 2, 3});
    }
    // Gives "slot/tag" for an entry; an untagged one ends in the slash, as in "hit_null/".
    static std::vector<std::string> Names(const std::vector<SkeletonSlotFollow::SlotFollow>& entries) {
        std::vector<std::string> names;
        for (const auto& entry : entries) names.push_back(entry.SlotName + "/" + entry.Tag);
        return names;
    }
    CharacterBodySkeleton* body = nullptr;
    SkeletonSlotFollow* table = nullptr;
};

TEST_F(SkeletonSlotFollowTest, OffsetsCopyEveryEntryTheKeyHoldsWhenTheCallBegins) {
    EXPECT_THAT(Names(table->GetSlotFollowList("hit_null", "")), testing::ElementsAre("hit_null_line1/", "hit_null/"));
    const auto tagged = table->GetSlotFollowList("hit_null", "hit");
    EXPECT_THAT(Names(tagged), testing::ElementsAre("hit_null_line1/hit", "hit_null/hit"));
    EXPECT_EQ(tagged.front().Offset, (engine::Vector3{1, 2, 3}));
    table->SetFollowOffset("hit_null", "break", {});
    // The key held four entries, two untagged and two tagged "hit", and all four are copied.
    // Entries added by the call itself are not copied again.
    EXPECT_EQ(table->GetSlotFollowList("hit_null", "break").size(), 4u);
    table->SetFollowOffset("missing", "hit", {});
    EXPECT_TRUE(table->GetSlotFollowList("missing", "hit").empty());
    EXPECT_EQ(Logged("not find:"), 0) << "a key the table lacks logs nothing";
}

struct SlotFollowAliveCase {
    bool showA, showB;
    const char* expected;  // empty for none
};

class SkeletonSlotFollowAlive : public SkeletonSlotFollowTest, public testing::WithParamInterface<SlotFollowAliveCase> {};

// No frame runs between Show and the lookup, so the animator cannot change the attachments. With
// both slots showing, the entry added first wins.
TEST_P(SkeletonSlotFollowAlive, EntryOrderDecidesBetweenLiveSlots) {
    Show(*body, "hit_null_line1", GetParam().showA);
    Show(*body, "hit_null", GetParam().showB);
    const auto alive = table->GetAliveSlotFirst("hit_null", "hit", false);
    EXPECT_EQ(alive ? alive->SlotName : std::string(), GetParam().expected);
    if (alive) {
        EXPECT_EQ(alive->Tag, "hit");
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, SkeletonSlotFollowAlive,
                         testing::Values(SlotFollowAliveCase{false, true, "hit_null"}, SlotFollowAliveCase{true, true, "hit_null_line1"},
                                         SlotFollowAliveCase{true, false, "hit_null_line1"}, SlotFollowAliveCase{false, false, ""}));

TEST_F(SkeletonSlotFollowTest, ATagNoEntryHasGivesNoneAndLogsEveryEntryOfTheKey) {
    EXPECT_FALSE(table->GetAliveSlotFirst("hit_null", "popup", false));
    // Two slots with two tags make four entries, and each mismatch is logged as slot and tag.
    EXPECT_EQ(Logged("not find:"), 4) << logged;
    EXPECT_EQ(Logged("not find:hit_null_line1 hit\n"), 1) << logged;
    EXPECT_TRUE(SkeletonSlotFollow::NotFoundList().empty()) << "without check nothing is reported";
}

TEST_F(SkeletonSlotFollowTest, AFailedCheckedLookupReportsTheMotionAndItsFrameOnce) {
    test.Step();
    EXPECT_TRUE(table->CheckSlot());
    body->SetMotion("wait", 0);
    // At 30 frames a second 1.99 s is frame 59.7, which the report cuts to 59.
    body->SetMotionSecTime(1.99f);
    // The stand shows the lane points; hide every entry of the key.
    Show(*body, "hit_null_line1", false);
    Show(*body, "hit_null", false);
    EXPECT_FALSE(table->GetAliveSlotFirst("hit_null", "hit", true));
    // The repeated failure is logged again but adds no second line to the report.
    EXPECT_FALSE(table->GetAliveSlotFirst("hit_null", "hit", true));
    EXPECT_THAT(SkeletonSlotFollow::NotFoundList(), testing::ElementsAre("wait hit_null  frame: 59"));
    EXPECT_EQ(Logged("not find:hit_null\n"), 2) << logged;
    SkeletonSlotFollow::DevCheckClear();
    EXPECT_TRUE(SkeletonSlotFollow::NotFoundList().empty());
}

TEST_F(SkeletonSlotFollowTest, BeforeItsFirstFrameAFailedLookupIsOnlyLogged) {
    EXPECT_FALSE(table->CheckSlot());
    // The other slot of the key is already hidden at set-up, so this leaves none alive.
    Show(*body, "hit_null", false);
    EXPECT_FALSE(table->GetAliveSlotFirst("hit_null", "hit", true));
    EXPECT_TRUE(SkeletonSlotFollow::NotFoundList().empty());
}

struct SlotNameCheckCase {
    const char* name;
    std::vector<std::string> report;
};

class SkeletonSlotFollowCheckName : public SkeletonSlotFollowTest, public testing::WithParamInterface<SlotNameCheckCase> {};

// A name that exists reports nothing, even if longer names contain it, as with "hit_null". A
// missing name is reported even when the candidate list stays empty.
TEST_P(SkeletonSlotFollowCheckName, ReportsMissingNamesWithTheNamesThatContainThem) {
    table->CheckSlotName(GetParam().name);
    EXPECT_EQ(SkeletonSlotFollow::NotFoundList(), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SkeletonSlotFollowCheckName,
    testing::Values(SlotNameCheckCase{"hit_null", {}},
                    SlotNameCheckCase{"zzz", {"存在しないスロットの参照: zzz\n(候補 )\n"}},
                    SlotNameCheckCase{"null_line", {"存在しないスロットの参照: null_line\n(候補 hit_null_line1, hit_null_line3, head_null_line1, head_null_line3)\n"}}));

TEST_F(SkeletonSlotFollowTest, TheStartKeepsTheEffectMarkersAndNullCheckReportsTwoLiveSlots) {
    // The marker list is filled by the table's first frame, so a step has to come before it is
    // read.
    test.Step();
    EXPECT_THAT(SkeletonSlotFollow::EffectNullList(), testing::ElementsAre("effect_null_head"));
    table->NullCheck("hit_null", "hit", "head");
    EXPECT_TRUE(SkeletonSlotFollow::NotFoundList().empty()) << "one live slot";
    Show(*body, "hit_null_line1", true);
    table->NullCheck("hit_null", "hit", "head");
    // Two live slots give one report line each, in entry order; asking again adds no duplicates.
    table->NullCheck("hit_null", "hit", "head");
    EXPECT_THAT(SkeletonSlotFollow::NotFoundList(),
                testing::ElementsAre("head   hit_null  hit_null_line1  frame: 0", "head   hit_null  hit_null  frame: 0"));
    SkeletonSlotFollow::Reset();
    EXPECT_TRUE(SkeletonSlotFollow::EffectNullList().empty());
}

}  // namespace
