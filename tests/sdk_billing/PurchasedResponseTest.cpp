#include "sdk/billing/PurchasedResponse.h"

#include "sdk/billing/PurchasedResponseKind.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Tessera::Billing::PurchasedResponse;
using Tessera::Billing::PurchasedResponseKind;

struct ResponseCase {
    const char* what;
    friend void PrintTo(const ResponseCase& c, std::ostream* os) { *os << c.what; }
    PurchasedResponse::Fields fields;
    int32_t code;
    bool failure;
    std::string message;
};

class PurchasedResponseReading : public testing::TestWithParam<ResponseCase> {};

TEST_P(PurchasedResponseReading, ReadsTheCodeAndTheMessage) {
    const ResponseCase& c = GetParam();
    const PurchasedResponse response(c.fields);
    EXPECT_EQ(static_cast<int32_t>(response.ResultCode()), c.code);
    EXPECT_EQ(response.IsProcessedFailure(), c.failure);
    EXPECT_EQ(response.Message(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    PurchasedResponse, PurchasedResponseReading,
    testing::Values(
        ResponseCase{"no result code", {}, -1, true, ""},
        ResponseCase{"processed", {{"result_code", int64_t{0}}, {"message", std::string("ok")}}, 0, false, "ok"},
        ResponseCase{"already processed", {{"result_code", int64_t{1}}}, 1, false, ""},
        ResponseCase{"a code as text", {{"result_code", std::string("14")}}, 14, true, ""},
        ResponseCase{"a code as text with blanks", {{"result_code", std::string(" 11 ")}}, 11, true, ""},
        ResponseCase{"a code that is no number", {{"result_code", std::string("abc")}}, -1, true, ""},
        ResponseCase{"an empty code", {{"result_code", std::string("")}}, -1, true, ""},
        ResponseCase{"a whole real number", {{"result_code", 12.0}}, 12, true, ""},
        ResponseCase{"a fraction", {{"result_code", 0.5}}, -1, true, ""},
        ResponseCase{"a code beyond 32 bits", {{"result_code", int64_t{4'294'967'296}}}, -1, true, ""},
        ResponseCase{"a null code", {{"result_code", std::monostate{}}}, -1, true, ""},
        ResponseCase{"a bool code", {{"result_code", true}}, -1, true, ""},
        ResponseCase{"a code the list does not name", {{"result_code", int64_t{99}}}, 99, true, ""},
        ResponseCase{"a message that is no text",
                     {{"result_code", int64_t{0}}, {"message", int64_t{5}}}, 0, false, ""}),
    testing_support::NameFromWhat());

TEST(PurchasedResponseSkipped, TakesTheSkippedTransactionsWhenTheyAreAList) {
    const PurchasedResponse withList({{"result_code", int64_t{0}},
                                      {"skipped_transaction_ids", std::vector<std::string>{"tx-1", "tx-2"}}});
    EXPECT_EQ(withList.SkippedTransactionIds(), (std::vector<std::string>{"tx-1", "tx-2"}));
    const PurchasedResponse withText({{"skipped_transaction_ids", std::string("tx-1")}});
    EXPECT_TRUE(withText.SkippedTransactionIds().empty());
    EXPECT_EQ(withText.ResultCode(), PurchasedResponseKind::Unknown);
}

}  // namespace
