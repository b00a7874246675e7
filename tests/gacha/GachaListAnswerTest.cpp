/*
 * Checks that the answer to a gacha list request replaces the session's groups, histories and
 * group histories. Each test passes a wire answer to GachaListAnswer::Apply and reads the lists
 * back from TemporaryData. An empty list in the answer empties the held one, and an id that is not
 * a decimal integer makes the call fail without replacing anything.
 */
#include "gacha/GachaListAnswer.h"

#include "net/ResponseData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGachaGroup.h"

#include <gtest/gtest.h>

namespace {

// One row for each list. The group's id is left to the caller, so a test can make just that field
// malformed.
net::wire::ResponseData ListAnswer(const char* groupId) {
    net::wire::ResponseData answer;
    net::wire::GachaGroupResponse group;
    group.id = groupId;
    group.title = "Pick-up";
    group.sort_no = 2;
    group.end_at = "2027-01-03 12:00:00";
    group.draw_limit = 5;
    group.banner_type = 1;
    answer.GachaGroupList.push_back(group);
    answer.UserGachaHistoryList.push_back({"11", 101, 20261230, 2});
    answer.UserGachaGroupHistoryList.push_back({"12", 1, 4});
    return answer;
}

}  // namespace

// TemporaryData is global, so it is reset on both sides of a test.
struct GachaListAnswerTest : testing::Test {
    void SetUp() override { TemporaryData::Reset(); }
    void TearDown() override { TemporaryData::Reset(); }
};

TEST_F(GachaListAnswerTest, ReplacesTheThreeListsInAnswerOrder) {
    // Group 9 is not in the answer and must be gone afterwards, which a merge would not achieve.
    TemporaryData::SetGachaGroupList({{9, "old", 0, "", "", 0, "", 0}});
    ASSERT_TRUE(GachaListAnswer::Apply(ListAnswer("1")));
    ASSERT_EQ(TemporaryData::GachaGroupList()->size(), 1u);
    const auto& group = TemporaryData::GachaGroupList()->front();
    EXPECT_EQ(group.id, 1);
    EXPECT_EQ(group.title, "Pick-up");
    EXPECT_EQ(group.end_at, "2027-01-03 12:00:00");
    EXPECT_EQ(group.draw_limit, 5);
    EXPECT_EQ(group.banner_type, 1);
    ASSERT_EQ(TemporaryData::GachaHistoryList()->size(), 1u);
    EXPECT_EQ(TemporaryData::GachaHistoryList()->front().id, 11);
    EXPECT_EQ(TemporaryData::GachaHistoryList()->front().draw_cnt, 2);
    ASSERT_EQ(TemporaryData::GachaGroupHistoryList()->size(), 1u);
    EXPECT_EQ(TemporaryData::GachaGroupHistoryList()->front().draw_cnt, 4);
}

TEST_F(GachaListAnswerTest, AnEmptyListInTheAnswerLeavesAnEmptyList) {
    ASSERT_TRUE(GachaListAnswer::Apply(ListAnswer("1")));
    ASSERT_TRUE(GachaListAnswer::Apply(net::wire::ResponseData{}));
    // The list must exist and be empty, not be null, as readers dereference it.
    ASSERT_NE(TemporaryData::GachaGroupList(), nullptr);
    EXPECT_TRUE(TemporaryData::GachaGroupList()->empty());
    EXPECT_TRUE(TemporaryData::GachaHistoryList()->empty());
    EXPECT_TRUE(TemporaryData::GachaGroupHistoryList()->empty());
}

TEST_F(GachaListAnswerTest, AnIdThatIsNotADecimalIntegerReplacesNothing) {
    ASSERT_TRUE(GachaListAnswer::Apply(ListAnswer("1")));
    // The empty text and the hexadecimal form are refused as well. The changed title would reveal
    // a group stored despite its id.
    for (const char* id : {"x1", "", "1.5", "0x10"}) {
        auto answer = ListAnswer(id);
        answer.GachaGroupList.front().title = "new";
        EXPECT_FALSE(GachaListAnswer::Apply(answer)) << id;
        ASSERT_EQ(TemporaryData::GachaGroupList()->size(), 1u);
        EXPECT_EQ(TemporaryData::GachaGroupList()->front().title, "Pick-up") << id;
    }
    auto answer = ListAnswer("1");
    // Here only the group history is malformed. Its held draw count must stay 4 and not become 99.
    answer.UserGachaGroupHistoryList.front().id = "seven";
    answer.UserGachaGroupHistoryList.front().draw_cnt = 99;
    EXPECT_FALSE(GachaListAnswer::Apply(answer));
    EXPECT_EQ(TemporaryData::GachaGroupHistoryList()->front().draw_cnt, 4);
}
