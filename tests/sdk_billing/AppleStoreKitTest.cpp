/*
 * Checks how a map of loosely typed values from the store becomes an error, a transaction or a
 * product, and what reaches the log when a value does not fit. The tables vary the code and domain
 * of an error, a transaction field of the wrong kind, and a price. A value that cannot be used
 * leaves its field empty or zero and the object is still built, so the tests look at the resulting
 * text together with the recorded warnings or errors.
 */
#include "sdk/billing/AppleStoreKitError.h"
#include "sdk/billing/AppleStoreKitProduct.h"
#include "sdk/billing/AppleStoreKitTransaction.h"

#include "sdk/billing/ConfigStoreKit.h"
#include "sdk_core/LogRecorder.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Tessera::Billing::AppleStoreKitError;
using Tessera::Billing::AppleStoreKitProduct;
using Tessera::Billing::AppleStoreKitTransaction;
using Tessera::Billing::AppleStoreKitTransactionState;
using Tessera::Billing::StoreKitMap;

// Asks each predicate in turn and returns the names of those that hold, so comparing with a list
// of one name proves both that this kind is raised and that no other is.
std::vector<std::string> RaisedKinds(const AppleStoreKitError& e) {
    const std::pair<const char*, bool> kinds[] = {
        {"IsUnknown", e.IsUnknown()},
        {"IsClientInvalid", e.IsClientInvalid()},
        {"IsPaymentCancelled", e.IsPaymentCancelled()},
        {"IsPaymentInvalid", e.IsPaymentInvalid()},
        {"IsPaymentNotAllowed", e.IsPaymentNotAllowed()},
        {"IsNotAvailable", e.IsNotAvailable()},
        {"IsTsrBillingErrorUnknown", e.IsTsrBillingErrorUnknown()},
        {"TsrBillingErrorPurchaseFailed", e.TsrBillingErrorPurchaseFailed()},
    };
    std::vector<std::string> raised;
    for (const auto& [name, on] : kinds)
        if (on) raised.push_back(name);
    return raised;
}

struct ErrorCase {
    const char* what;
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.what; }
    std::int64_t code;
    const char* domain;
    const char* kind;
};

class AppleStoreKitErrorKinds : public testing::TestWithParam<ErrorCase> {};

TEST_P(AppleStoreKitErrorKinds, RaiseOneKindByDomainAndCode) {
    const ErrorCase& c = GetParam();
    const AppleStoreKitError error(c.code, c.domain, "went wrong");
    EXPECT_EQ(RaisedKinds(error), std::vector<std::string>{c.kind});
    EXPECT_EQ(error.ToString(), std::string(c.kind) + "(" + std::to_string(c.code) + "),domain:" + c.domain +
                                    ",description:went wrong");
    // Read from a map, the same.
    StoreKitMap map{{"code", c.code}, {"description", "went wrong"}};
    // Rows without a domain leave the key out of the map, so reading a missing key is tested too.
    if (*c.domain) map["domain"] = c.domain;
    EXPECT_EQ(RaisedKinds(AppleStoreKitError(map)), std::vector<std::string>{c.kind});
}

// The domain decides how a code is read: 2 is IsTsrBillingErrorUnknown in the bridge's domain but
// IsPaymentCancelled in the store's. Without a domain the codes listed are read as the store's.
// Store codes 0 and 6 both end as IsUnknown.
INSTANTIATE_TEST_SUITE_P(
    Table, AppleStoreKitErrorKinds,
    testing::Values(ErrorCase{"bridge 1", 1, "TsrBillingErrorDomain", "TsrBillingErrorPurchaseFailed"},
                    ErrorCase{"bridge 2", 2, "TsrBillingErrorDomain", "IsTsrBillingErrorUnknown"},
                    ErrorCase{"store 0", 0, "SKErrorDomain", "IsUnknown"},
                    ErrorCase{"store 1", 1, "SKErrorDomain", "IsClientInvalid"},
                    ErrorCase{"store 2", 2, "SKErrorDomain", "IsPaymentCancelled"},
                    ErrorCase{"store 3", 3, "SKErrorDomain", "IsPaymentInvalid"},
                    ErrorCase{"store 4", 4, "SKErrorDomain", "IsPaymentNotAllowed"},
                    ErrorCase{"store 5", 5, "SKErrorDomain", "IsNotAvailable"},
                    ErrorCase{"store 6", 6, "SKErrorDomain", "IsUnknown"},
                    ErrorCase{"no domain 2", 2, "", "IsPaymentCancelled"},
                    ErrorCase{"no domain 0", 0, "", "IsUnknown"},
                    ErrorCase{"no domain 6", 6, "", "IsUnknown"}),
    testing_support::NameFromWhat());

// Keeps the two levels apart because the tests rely on the difference: a field of the wrong kind
// is a warning, an unusable price an error.
struct AppleStoreKitTest : sdk_core_test::RecordedLog {
    std::vector<std::string> Errors() const { return recorder->Messages(Tessera::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return recorder->Messages(Tessera::LogLevel::Warn); }
};

TEST_F(AppleStoreKitTest, AnErrorMapWithoutKeysIsAnUnknownErrorOfNoDomain) {
    const AppleStoreKitError error(StoreKitMap{});
    EXPECT_EQ(error.ToString(), "IsUnknown(0),domain:,description:");
}

TEST_F(AppleStoreKitTest, ATransactionHasAnErrorOnlyWithAllThreeErrorKeys) {
    StoreKitMap map{{"productIdentifier", "gem"}, {"errorCode", 2}, {"errorDomain", "SKErrorDomain"}};
    // Code and domain are present but the description is not, so no error is built from the two.
    // Adding it completes the set, and code 2 is then read as a cancelled payment.
    EXPECT_FALSE(AppleStoreKitTransaction(map).Error());
    map["errorDescription"] = "Cancelled by the player";
    const AppleStoreKitTransaction transaction(map);
    ASSERT_TRUE(transaction.Error());
    EXPECT_TRUE(transaction.Error()->IsPaymentCancelled());
    EXPECT_EQ(transaction.Error()->Description(), "Cancelled by the player");
}

TEST_F(AppleStoreKitTest, ATransactionReadsItsFieldsAndTakesTheStateUnchecked) {
    const AppleStoreKitTransaction transaction(StoreKitMap{{"productIdentifier", "gem"},
                                                           {"quantity", "1"},
                                                           {"applicationUsername", "u"},
                                                           {"transactionState", 1},
                                                           {"transactionIdentifier", "1000"},
                                                           {"transactionDate", 1700000000.5},
                                                           {"base64EncodedReceipt", "cmVjZWlwdA=="}});
    EXPECT_EQ(transaction.TransactionState(), AppleStoreKitTransactionState::Purchased);
    // The input 1700000000.5 lies halfway between two whole numbers; the even one is 1700000000,
    // where rounding away from zero would give 1700000001.
    EXPECT_EQ(transaction.TransactionDate(), 1700000000) << "halves round to even";
    EXPECT_EQ(transaction.ToString(), "ProductIdentifier:gem\nQuantity:1\nApplicationUsername:u\n"
                                      "TransactionState:Purchased\nTransactionIdentifier:1000\n"
                                      "TransactionDate:1700000000\nBase64EncodedReceipt:cmVjZWlwdA==");
    // A numeric text is accepted as a state. 7 has no name to print, so ToString writes the
    // number, and no warning is logged although the state is unknown.
    const AppleStoreKitTransaction odd(StoreKitMap{{"transactionState", "7"}});
    EXPECT_EQ(static_cast<int32_t>(odd.TransactionState()), 7);
    EXPECT_NE(odd.ToString().find("TransactionState:7\n"), std::string::npos);
    EXPECT_TRUE(Warnings().empty());
}

struct WrongKind {
    const char* what;
    friend void PrintTo(const WrongKind& c, std::ostream* os) { *os << c.what; }
    const char* key;
    nlohmann::json value;
};

class AppleStoreKitWrongKinds : public AppleStoreKitTest, public testing::WithParamInterface<WrongKind> {};

TEST_P(AppleStoreKitWrongKinds, LeaveTheirFieldEmptyOrZeroAndAreLogged) {
    const AppleStoreKitTransaction transaction(StoreKitMap{{GetParam().key, GetParam().value}});
    // The empty map gives the reference text, so the wrong value must leave no trace in the
    // printed fields. That second object must log no warning itself, or the count checked next
    // would be 2.
    EXPECT_EQ(transaction.ToString(), AppleStoreKitTransaction(StoreKitMap{}).ToString());
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find(GetParam().key), std::string::npos);
}

// 4294967296 is 2 to the power 32, whose low 32 bits are 0. Cutting it down would also give state
// 0, the same text as an empty map, so the warning is what tells a refused value from a truncated
// one. 1e19 lies above 9.22e18, the largest signed 64-bit value. A null identifier counts as a
// wrong kind, whereas a null price is read as 0 without an error.
INSTANTIATE_TEST_SUITE_P(
    Values, AppleStoreKitWrongKinds,
    testing::Values(WrongKind{"a date of words", "transactionDate", "yesterday"},
                    WrongKind{"a date past the range", "transactionDate", 1e19},
                    WrongKind{"a state past 32 bits", "transactionState", 4294967296LL},
                    WrongKind{"a state of a list", "transactionState", nlohmann::json::array({1})},
                    WrongKind{"a state of a flag", "transactionState", true},
                    WrongKind{"a receipt of a number", "base64EncodedReceipt", 12},
                    WrongKind{"an identifier of null", "transactionIdentifier", nullptr}),
    testing_support::NameFromWhat());

struct PriceCase {
    const char* what;
    friend void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.what; }
    nlohmann::json price;
    const char* decimal;
    const char* logged;  ///< the error logged, or empty
};

class AppleStoreKitPrices : public AppleStoreKitTest, public testing::WithParamInterface<PriceCase> {};

// A price given as a double is turned into decimal text, which has to give the same double when
// read back. If it does not, the price becomes 0 and both values are logged.
TEST_P(AppleStoreKitPrices, AreDecimalTextThatADoubleMustSurvive) {
    const AppleStoreKitProduct product(StoreKitMap{{"price", GetParam().price}, {"productIdentifier", "gem"}});
    EXPECT_EQ(product.Price(), GetParam().decimal);
    const std::vector<std::string> expected =
        *GetParam().logged ? std::vector<std::string>{GetParam().logged} : std::vector<std::string>{};
    EXPECT_EQ(Errors(), expected);
}

// 0.1 + 0.2 is the double 0.30000000000000004; its decimal comes out as 0.3, which is another
// double, so the price is refused. The same digits given as text are kept. Text also keeps a
// trailing zero, as in 120.50, but loses blanks, a plus sign and leading zeros: " +007.5 " gives
// 7.5. A text with an exponent is refused although the double 1e20 is accepted, and 1e30 is
// refused as beyond the decimal.
INSTANTIATE_TEST_SUITE_P(
    Values, AppleStoreKitPrices,
    testing::Values(PriceCase{"a tenth", 0.1, "0.1", ""}, PriceCase{"a whole double", 120.0, "120", ""},
                    PriceCase{"a double with cents", 4.99, "4.99", ""},
                    PriceCase{"a large double", 1e20, "100000000000000000000", ""},
                    PriceCase{"a negative double", -0.25, "-0.25", ""},
                    PriceCase{"a sum that does not survive", 0.1 + 0.2, "0",
                              "invalid price double:0.30000000000000004, decimal:0.3"},
                    PriceCase{"a double of 17 digits", 1.0000000000000002, "0",
                              "invalid price double:1.0000000000000002, decimal:1"},
                    PriceCase{"a tiny double", 1e-30, "0", "invalid price double:1.0000000000000001e-30, decimal:0"},
                    PriceCase{"a double beyond the decimal", 1e30, "0", "price is not a decimal number: read as 0"},
                    PriceCase{"an integer", 480, "480", ""}, PriceCase{"a negative integer", -3, "-3", ""},
                    PriceCase{"a numeric text", "120.50", "120.50", ""},
                    PriceCase{"a numeric text of the sum", "0.30000000000000004", "0.30000000000000004", ""},
                    PriceCase{"a text with blanks and a sign", " +007.5 ", "7.5", ""},
                    PriceCase{"null", nullptr, "0", ""},
                    PriceCase{"a text of words", "cheap", "0", "price is not a decimal number: read as 0"},
                    PriceCase{"a text with an exponent", "1e3", "0", "price is not a decimal number: read as 0"},
                    PriceCase{"a flag", true, "0", "price is not a decimal number: read as 0"},
                    PriceCase{"a list", nlohmann::json::array({1}), "0", "price is not a decimal number: read as 0"}),
    testing_support::NameFromWhat());

TEST_F(AppleStoreKitTest, AProductReadsItsTextsAndPrintsThemALineEach) {
    const AppleStoreKitProduct product(StoreKitMap{{"localizedDescription", "A pack of gems"},
                                                   {"localizedTitle", "Gems"},
                                                   {"price", 480},
                                                   {"formattedPrice", "\u00a5480"},
                                                   {"currencyCode", "JPY"},
                                                   {"currencySymbol", "\u00a5"},
                                                   {"countryCode", "JP"},
                                                   {"productIdentifier", "gem"},
                                                   {"unknownKey", 1}});
    // One line for each known field, with no line end after the last; unknownKey leaves no trace.
    EXPECT_EQ(product.ToString(), "LocalizedDescription:A pack of gems\nLocalizedTitle:Gems\nPrice:480\n"
                                  "FormattedPrice:\u00a5480\nCurrencyCode:JPY\nCurrencySymbol:\u00a5\n"
                                  "CountryCode:JP\nProductIdentifier:gem");
    // A title that is a number is read as empty, and a missing price as 0.
    const AppleStoreKitProduct wrong(StoreKitMap{{"localizedTitle", 5}});
    EXPECT_EQ(wrong.LocalizedTitle(), "");
    EXPECT_EQ(wrong.Price(), "0");
}

TEST_F(AppleStoreKitTest, UsingTheDeprecatedReceiptChangesNothing) {
    Tessera::Billing::ConfigStoreKit::EnableUsingDeprecatedReceipt();
    // With the switch on, 0.1 still reads as it does in the price table.
    EXPECT_EQ(AppleStoreKitProduct(StoreKitMap{{"price", 0.1}}).Price(), "0.1");
}

}  // namespace
