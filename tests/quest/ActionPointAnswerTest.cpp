// The action points, their recovery time and the gem balances as quest-start and recovery answers
// state them: a value that does not read keeps its field.
#include "net/DateTime.h"
#include "net/ResponseData.h"
#include "state/GemBalance.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/session/ResponseApplication.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Keeps the balances in plain members that a test can read directly. The start values are neither
// zero nor equal, so a cleared or swapped balance would show.
struct ActionPointAnswerGems final : GemBalance {
    int32_t free = 1, paid = 2;
    int32_t FreeGems() const override { return free; }
    int32_t PaidGems() const override { return paid; }
    void SetFreeGems(int32_t amount) override { free = amount; }
    void SetPaidGems(int32_t amount) override { paid = amount; }
};

struct ActionPointAnswerTest : testing::Test {
    void SetUp() override {
        SaveData::Reset();
        // The balance is registered by address, so TearDown has to withdraw it before the fixture
        // and its gems member are gone.
        SetGemBalance(&gems);
        SaveData::User()->ActionPoint = 4;
        SaveData::User()->ActionPointRecoveryTime = *TryParseDateTime("2026-12-01 10:00:00");
    }
    void TearDown() override {
        SetGemBalance(nullptr);
        SaveData::Reset();
    }
    ActionPointAnswerGems gems;
};

TEST_F(ActionPointAnswerTest, AValueThatDoesNotReadKeepsItsField) {
    struct Case {
        std::optional<std::string> points, recovery;
        int32_t expectedPoints;
        const char* expectedRecovery;
    };
    // The two fields are judged separately: "1x" keeps the 4 points while the time beside it is
    // still taken. 99999999999 is beyond the 32-bit maximum of 2147483647 and counts as
    // unreadable. Where the old time is expected, it is the one SetUp stored.
    const Case cases[] = {
        {"17", "2026-12-02 08:30:00", 17, "2026-12-02 08:30:00"},
        {"1x", "2026-12-02 08:30:00", 4, "2026-12-02 08:30:00"},
        {std::nullopt, "yesterday", 4, "2026-12-01 10:00:00"},
        {"99999999999", "", 4, "2026-12-01 10:00:00"},
    };
    for (const Case& entry : cases) {
        // Run again for each row, because the 17 points stored by the first row would otherwise
        // still stand where the second row expects 4.
        SetUp();
        net::wire::UserMaster row;
        row.action_point = entry.points;
        row.action_point_recovery_time = entry.recovery;
        ResponseApplication::ApplyActionPoint(row, "test");
        EXPECT_EQ(SaveData::User()->ActionPoint, entry.expectedPoints) << entry.points.value_or("none");
        EXPECT_EQ(SaveData::User()->ActionPointRecoveryTime, *TryParseDateTime(entry.expectedRecovery))
            << entry.recovery.value_or("none");
    }
}

TEST_F(ActionPointAnswerTest, GemBalancesChangeOnlyWhenEveryAmountReads) {
    net::wire::UserVirtualMoneySummary row;
    row.id = "1";
    row.free_amount = "30";
    row.apple_amount = "4";
    row.google_amount = "5";
    ResponseApplication::ApplyGemSummary(row, "test");
    EXPECT_EQ(gems.free, 30);
    // The paid balance is the sum of the two shop amounts, 4 + 5 = 9.
    EXPECT_EQ(gems.paid, 9);
    // The last value reads as a number, but added to the 4 already in the row it exceeds the
    // 32-bit range. The free amount of 1 is readable each time and must still not be stored, so
    // the row is applied as a whole or not at all.
    for (const char* bad : {"", "x", "2147483647"}) {
        row.free_amount = "1";
        row.google_amount = bad;
        ResponseApplication::ApplyGemSummary(row, "test");
        EXPECT_EQ(gems.free, 30) << bad;
        EXPECT_EQ(gems.paid, 9) << bad;
    }
}

}  // namespace
