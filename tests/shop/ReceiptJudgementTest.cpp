// What the game server's answer to a purchase proof says of the purchase.
#include "shop/ReceiptJudgement.h"

#include "net/GachaStoreRecords.h"
#include "sdk/billing/PurchasedResponseKind.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using Tessera::Billing::PurchasedResponseKind;

struct JudgedCodeCase {
    const char* what;
    std::optional<int64_t> resultCode;
    bool credited;
    PurchasedResponseKind kind;
};

void PrintTo(const JudgedCodeCase& row, std::ostream* out) { *out << row.what; }

class ReceiptVerdicts : public testing::TestWithParam<JudgedCodeCase> {};

TEST_P(ReceiptVerdicts, CreditOnlyCodesZeroAndOne) {
    net::wire::BillingGooglePurchase google;
    google.ResultCode = GetParam().resultCode;
    google.Message = "server says";
    net::wire::BillingApplePurchase apple;
    apple.ResultCode = GetParam().resultCode;
    apple.Message = "server says";
    for (const ReceiptJudgement& judgement : {ReceiptJudgement::OfGooglePurchase(google, "gem_0120"),
                                              ReceiptJudgement::OfApplePurchase(apple, "gem_0120")}) {
        EXPECT_EQ(judgement.Credited(), GetParam().credited);
        EXPECT_FALSE(judgement.otherUserId);
        if (judgement.Credited()) continue;
        EXPECT_TRUE(judgement.failure->IsFailedOnPurchasedRequest());
        EXPECT_EQ(judgement.failure->GetPurchasedResponseKind(), GetParam().kind);
        EXPECT_EQ(judgement.failure->ProductId(), "gem_0120");
        EXPECT_EQ(judgement.failure->Message(), "server says");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReceiptVerdicts,
    testing::Values(JudgedCodeCase{"processed", 0, true, PurchasedResponseKind::ProcessedSuccessfully},
                    JudgedCodeCase{"already processed", 1, true, PurchasedResponseKind::AlreadyProcessed},
                    JudgedCodeCase{"invalid receipt", 11, false, PurchasedResponseKind::InvalidReceipt},
                    JudgedCodeCase{"out of date", 14, false, PurchasedResponseKind::ReceiptOutOfDate},
                    JudgedCodeCase{"content delivery failed", 30, false, PurchasedResponseKind::ContentDeliverFailed},
                    JudgedCodeCase{"an unlisted code", 77, false, static_cast<PurchasedResponseKind>(77)},
                    JudgedCodeCase{"no code", std::nullopt, false, PurchasedResponseKind::Unknown},
                    JudgedCodeCase{"a code past 32 bits", int64_t{1} << 40, false, PurchasedResponseKind::Unknown}),
    testing_support::NameFromWhat{});

struct JudgedAccountCase {
    const char* what;
    int32_t id;
    std::optional<std::string> name;
    bool other;
};

void PrintTo(const JudgedAccountCase& row, std::ostream* out) { *out << row.what; }

class ReceiptAccounts : public testing::TestWithParam<JudgedAccountCase> {};

TEST_P(ReceiptAccounts, AreAnotherOnlyWithAPositiveIdAndAName) {
    net::wire::BillingGooglePurchase google;
    google.ResultCode = 0;
    google.UserDifferentId = GetParam().id;
    google.UserDifferentName = GetParam().name;
    const ReceiptJudgement judgement = ReceiptJudgement::OfGooglePurchase(google, "gem_0120");
    EXPECT_EQ(judgement.otherUserId.has_value(), GetParam().other);
    EXPECT_EQ(judgement.Credited(), !GetParam().other);
    if (!GetParam().other) return;
    EXPECT_EQ(*judgement.otherUserId, GetParam().id);
    EXPECT_EQ(judgement.otherUserName, *GetParam().name);
    EXPECT_EQ(judgement.failure->Message(), "BillingUserDifferent");
    EXPECT_EQ(judgement.failure->GetPurchasedResponseKind(), PurchasedResponseKind::Unknown);
}

INSTANTIATE_TEST_SUITE_P(Table, ReceiptAccounts,
                         testing::Values(JudgedAccountCase{"id 5 named B", 5, "B", true},
                                         JudgedAccountCase{"id 5 with an empty name", 5, "", false},
                                         JudgedAccountCase{"id 5 without a name", 5, std::nullopt, false},
                                         JudgedAccountCase{"id 0 named B", 0, "B", false},
                                         JudgedAccountCase{"id -3 named B", -3, "B", false}),
                         testing_support::NameFromWhat{});

}  // namespace
