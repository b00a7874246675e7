// The answer to a storage expansion taken into the mirror, as a table: the profile and each gem
// balance are replaced only by what reads, the rest kept and logged.
#include "roster/possession/EquipmentExtensionAnswer.h"

#include "engine/Log.h"
#include "net/GachaStoreRecords.h"
#include "net/ResponseData.h"
#include "shop/BillingManager.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// One answer and the state expected after it. The inputs are optional strings, as in the answer,
// so a row can tell a field that is missing from one that is present but cannot be read.
struct ExtensionAnswerCase {
    const char* name;
    std::optional<std::string> userId;
    std::optional<std::string> inventory;
    std::optional<std::string> free, apple, google;
    int32_t inventoryAfter;
    int32_t freeAfter, paidAfter;
    bool logged;
};

void PrintTo(const ExtensionAnswerCase& row, std::ostream* out) { *out << row.name; }

class EquipmentExtensionAnswerTest : public testing::TestWithParam<ExtensionAnswerCase> {
protected:
    void SetUp() override {
        SaveData::Reset();
        BillingManager::Reset();
        SaveData::User() = std::make_shared<SaveUser>();
        // The starting values, storage 100 with 300 free and 50 paid gems, are the ones a row
        // repeats when it expects something to be kept.
        SaveData::User()->Inventory = 100;
        SaveData::User()->Name = "テスト";
        net::wire::BillingInfo billing;
        billing.FreeGem = 300;
        billing.PaidGem = 50;
        BillingManager::UpdateBillingInfo(billing);
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    }
    void TearDown() override {
        // The sink captures the fixture, so it must be taken out before the fixture is destroyed;
        // a later log line would otherwise write into a dead string.
        engine::SetLogSink({});
        BillingManager::Reset();
        SaveData::Reset();
    }
    std::string logged;
};

TEST_P(EquipmentExtensionAnswerTest, TakesWhatReadsAndKeepsAndLogsTheRest) {
    const ExtensionAnswerCase& row = GetParam();
    net::wire::ResponseData answer;
    answer.UserMaster.id = row.userId;
    // The new name is sent in every row, so it shows whether the rest of the profile came along
    // with the storage size.
    answer.UserMaster.name = "あたらしい";
    answer.UserMaster.inventory = row.inventory;
    answer.UserVirtualMoneySummary.id = "1";
    answer.UserVirtualMoneySummary.free_amount = row.free;
    answer.UserVirtualMoneySummary.apple_amount = row.apple;
    answer.UserVirtualMoneySummary.google_amount = row.google;
    // Holding the old profile keeps it alive, so the pointer comparison below cannot be fooled by
    // a new object at the same address.
    const std::shared_ptr<SaveUser> before = SaveData::User();
    EquipmentExtensionAnswer::Apply(answer);
    ASSERT_NE(SaveData::User(), nullptr);
    EXPECT_EQ(SaveData::User()->Inventory, row.inventoryAfter);
    // An expected size of 100 doubles as the sign that the profile is kept, so a row that replaces
    // it must expect another size.
    EXPECT_EQ(SaveData::User() == before, row.inventoryAfter == 100) << "the profile is replaced whole or kept whole";
    EXPECT_EQ(SaveData::User()->Name, row.inventoryAfter == 100 ? "テスト" : "あたらしい");
    EXPECT_EQ(BillingManager::FreeGems(), row.freeAfter);
    // Paid gems are the apple and google amounts added, 10 + 30 = 40 in the first row. With
    // 2147483647 + 1 the sum does not fit, so the old 50 stays while the free balance still moves
    // to 290: the two balances are taken separately.
    EXPECT_EQ(BillingManager::PaidGems(), row.paidAfter);
    EXPECT_EQ(logged.find("user/expandInventory") != std::string::npos, row.logged) << logged;
}

// The tests are named by index because the row names contain spaces, which GoogleTest does not
// accept in a test name. PrintTo still puts the readable name into a failure.
INSTANTIATE_TEST_SUITE_P(
    Table, EquipmentExtensionAnswerTest,
    testing::Values(
        ExtensionAnswerCase{"the whole answer", "1", "110", "280", "10", "30", 110, 280, 40, false},
        ExtensionAnswerCase{"no profile", std::nullopt, std::nullopt, "280", "0", "50", 100, 280, 50, true},
        ExtensionAnswerCase{"a profile with an empty id", "", "110", "280", "0", "50", 100, 280, 50, true},
        ExtensionAnswerCase{"a storage size that is no number", "1", "lots", "280", "0", "50", 100, 280, 50, true},
        ExtensionAnswerCase{"free gems that are no decimal number", "1", "110", "2.5e2", "0", "40", 110, 300, 40, true},
        ExtensionAnswerCase{"a missing free amount", "1", "110", std::nullopt, "0", "40", 110, 300, 40, true},
        ExtensionAnswerCase{"a paid amount that is no number", "1", "110", "290", "x", "40", 110, 290, 50, true},
        ExtensionAnswerCase{"paid amounts whose sum passes the int range", "1", "110", "290", "2147483647", "1", 110, 290, 50, true},
        ExtensionAnswerCase{"no gem summary at all", "1", "110", std::nullopt, std::nullopt, std::nullopt, 110, 300, 50, true}),
    [](const testing::TestParamInfo<ExtensionAnswerCase>& info) { return std::to_string(info.index); });

}  // namespace
