// The summary of an account: its fields, its service's icon and how long ago it last logged in.
#include "settings/datalink/DataLinkListItem.h"

#include "DataLinkFixture.h"
#include "engine/Text.h"
#include "shell/ApplicationTime.h"
#include "state/SaveData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

namespace {

using Unit = DataLinkLastLogin::Unit;
using namespace std::chrono_literals;

// A fixed present time makes every elapsed time exact: Before(30h) is "2026-06-09 06:00:00".
const DateTime SummaryNow = *TryParseDateTime("2026-06-10 12:00:00");

std::string Before(std::chrono::minutes elapsed) {
    // Floored to whole seconds because %S would print fraction digits for a finer time point. A
    // negative elapsed time gives a moment after SummaryNow, so -90 minutes becomes 13:30:00.
    const auto at = std::chrono::floor<std::chrono::seconds>(SummaryNow - elapsed);
    return date::format("%Y-%m-%d %H:%M:%S", at);
}

struct LastLoginCase {
    const char* name;
    net::wire::Text loginAt;
    DataLinkLastLogin expected;
};

// Lets a failure message print the case by its name.
std::ostream& operator<<(std::ostream& out, const LastLoginCase& c) { return out << c.name; }

class DataLinkLastLogins : public testing::TestWithParam<LastLoginCase> {};

TEST_P(DataLinkLastLogins, ShowTheirUnit) {
    EXPECT_EQ(DataLinkListItem::LastLogin(GetParam().loginAt, SummaryNow), GetParam().expected);
}

// Whole units are rounded down: 30 hours is 1 day and 130 minutes are 2 hours. Days stop at 3, and
// the flag tells a cut count from an exact one: 72 hours give 3 without it, 120 hours give 3 with
// it. A login in the future counts as 0 minutes. Empty and absent texts both mean the tutorial,
// while a text that is no date is unknown.
INSTANTIATE_TEST_SUITE_P(
    Elapsed, DataLinkLastLogins,
    testing::Values(LastLoginCase{"ThirtyHours", Before(30h), {Unit::Days, 1, false}},
                    LastLoginCase{"ThreeDays", Before(72h), {Unit::Days, 3, false}},
                    LastLoginCase{"FiveDays", Before(120h), {Unit::Days, 3, true}},
                    LastLoginCase{"TwoHoursTenMinutes", Before(130min), {Unit::Hours, 2, false}},
                    LastLoginCase{"FiftyNineMinutes", Before(59min), {Unit::Minutes, 59, false}},
                    LastLoginCase{"JustNow", Before(0min), {Unit::Minutes, 0, false}},
                    LastLoginCase{"Ahead", Before(-90min), {Unit::Minutes, 0, false}},
                    LastLoginCase{"Empty", "", {Unit::Tutorial, 0, false}},
                    LastLoginCase{"None", std::nullopt, {Unit::Tutorial, 0, false}},
                    LastLoginCase{"NotADate", "yesterday", {Unit::Unknown, 0, false}}),
    [](const testing::TestParamInfo<LastLoginCase>& info) { return std::string(info.param.name); });

class DataLinkListItemTest : public datalink_testing::DataLinkFixture {
protected:
    DataLinkListItem* Summary(const std::optional<net::wire::DataLinkUserData>& account) {
        return DataLinkListItem::Create(account, *PopupBase::ParentNode());
    }
    // An unset reference counts as not shown, just like an inactive node, so EXPECT_FALSE passes
    // for either. Only the node's own flag is read, not that of its parents.
    static bool ShownNode(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    template <typename T>
    static bool ShownNode(const engine::Ref<T>& node) { return node && node->GetObject().ActiveSelf(); }
};

TEST_F(DataLinkListItemTest, ShowsTheAccountWithItsIconAndTheLastLoginByTheApplicationClock) {
    // The application clock is the last server time, whatever the device's clock says.
    SaveData::ServerTime() = SummaryNow;
    // Has to follow the assignment of the server time and precede Summary, so that the 30 hours
    // are measured from SummaryNow and show as 1 day.
    Talvane::ApplicationTime::ResetApplicationTime();
    net::wire::DataLinkUserData account;
    account.SearchId = "100000001";
    account.Name = "テスト";
    account.Rank = 12;
    account.GemNumber = 300;
    account.GlintNumber = 10000;
    account.ServiceType = net::wire::DataLinkServiceType::GPGS;
    account.LoginAt = Before(30h);
    DataLinkListItem* item = Summary(account);
    ASSERT_NE(item, nullptr);
    const DataLinkListItem_NodeGroup& nodes = item->NodeGroup();
    EXPECT_EQ(nodes.PlayerId->GetText(), "100000001");
    EXPECT_EQ(nodes.UserName->GetText(), "テスト");
    EXPECT_EQ(nodes.Rank->GetText(), "12");
    EXPECT_EQ(nodes.Gem->GetText(), "300");
    EXPECT_EQ(nodes.Glint->GetText(), "10000");
    EXPECT_TRUE(ShownNode(nodes.IconGPGS));
    EXPECT_FALSE(ShownNode(nodes.IconGC));
    EXPECT_FALSE(ShownNode(nodes.TutorialText));
    EXPECT_TRUE(ShownNode(nodes.LastLoginTime));
    EXPECT_TRUE(ShownNode(nodes.Days));
    EXPECT_EQ(nodes.DaysNumber->GetText(), "1");
    EXPECT_TRUE(ShownNode(nodes.DaysTail1));
    EXPECT_FALSE(ShownNode(nodes.DaysTail2));
    EXPECT_FALSE(ShownNode(nodes.Hours));
    EXPECT_FALSE(ShownNode(nodes.Minutes));
}

TEST_F(DataLinkListItemTest, AnEmptyLastLoginShowsOnlyTheTutorialTextAndNoAccountNothing) {
    net::wire::DataLinkUserData account;
    account.ServiceType = net::wire::DataLinkServiceType::GC;
    account.LoginAt = "";
    const DataLinkListItem_NodeGroup& nodes = Summary(account)->NodeGroup();
    EXPECT_TRUE(ShownNode(nodes.TutorialText));
    EXPECT_FALSE(ShownNode(nodes.LastLoginTime));
    EXPECT_TRUE(ShownNode(nodes.IconGC));
    EXPECT_FALSE(ShownNode(nodes.IconGPGS));

    // Without an account an item is still created, so its nodes can be read; they are merely not
    // shown.
    const DataLinkListItem_NodeGroup& empty = Summary(std::nullopt)->NodeGroup();
    // Two loops are needed because the lists hold references of different types, which pick
    // different ShownNode overloads.
    for (const auto* node : {&empty.IconGC, &empty.IconGPGS, &empty.TutorialText, &empty.LastLoginTime})
        EXPECT_FALSE(ShownNode(*node));
    for (const auto* text : {&empty.PlayerId, &empty.Rank, &empty.UserName, &empty.Gem, &empty.Glint})
        EXPECT_FALSE(ShownNode(*text));
}

}  // namespace
