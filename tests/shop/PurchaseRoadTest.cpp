// The purchase road of the billing manager over a scripted store against the development server: the
// operation log, the payload, the receipt check and its verdicts, the refresh prompt, the resume, and a
// pending purchase that the store hands on again while it is being settled.
#include "shop/BillingManager.h"

#include "ShopRoadFixture.h"
#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/billing/PurchasedResponseKind.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using shop_test::StoreKind;
using Tessera::Billing::BillingPlatform;

// Takes purchases through BillingManager from the request to the store's consume, with a scripted
// store on one side and a development server on the other. A test reports store events by hand,
// with calls such as CompletePurchase and Finished, and uses Settle to let the server's answers
// arrive, so it controls the order in which they meet. Results are read from the store's records,
// the noted platform events, the requests and balances of the server, and outcome for a purchase
// begun on the screen. A purchase without such a beginning reports to the resume actions instead.
struct PurchaseRoadTest : shop_test::ShopRoadFixture {
    /// The screen's purchase up to the store's purchase sheet: the payload the store was handed.
    std::string StartPurchase(const std::string& productId) {
        // The query has to come before the purchase, because an id that is not in the product list
        // is refused with "product not found".
        QueryGems();
        Buy(productId);
        // Ended() is part of the condition so that a purchase refused before the sheet stops the
        // wait at once. The caller then gets an empty payload.
        EXPECT_TRUE(Settle([&] { return !Scripted().purchases.empty() || Ended(); })) << productId;
        return Scripted().purchases.empty() ? "" : Scripted().purchases.back().Payload();
    }
    /// The client's settings without the development store: the platform's.
    void UsePlatformStoreSetting() {
        std::ifstream in(folder / "settings.json");
        nlohmann::json settings = nlohmann::json::parse(in);
        // Just this one key is taken out; the other settings are written back as they were read.
        settings.erase("store");
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(folder / "settings.json") << settings.dump();
        const auto loaded = GameConfig::Load(folder / "settings.json");
        ASSERT_TRUE(loaded) << loaded.Error();
    }
    // Events are compared as whole strings, so a test has to give the full wording, including the
    // product id and any payload.
    bool Noted(const std::string& event) const { return std::find(events->begin(), events->end(), event) != events->end(); }
    std::size_t NotedCount(const std::string& event) const {
        return static_cast<std::size_t>(std::count(events->begin(), events->end(), event));
    }
    /// A payload the server issued for the product, as a purchase of an earlier run carries it.
    std::string RegisteredPayload(const std::string& productId) {
        std::string payload;
        Tessera::Billing::PrePurchaseProduct registered;
        registered.SetId(productId);
        // The handler is called directly, so the server issues a payload but the store is not
        // asked to buy. A later CompletePurchase with that payload then has no screen purchase
        // behind it. On a failure the payload stays empty and the expectation below reports it.
        BillingManager::OnPrePurchaseRequest(
            registered, [&](Tessera::Billing::PrePurchaseProduct given) { payload = given.Payload(); }, [](const auto&) {});
        EXPECT_TRUE(Settle([&] { return !payload.empty(); })) << productId;
        return payload;
    }
};

TEST_F(PurchaseRoadTest, TheServerSeesTheLogThePayloadAndTheReceiptAndTheStoreBuysWithThePayload) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    const std::string payload = StartPurchase("gem_1300");
    // For this first registration the payload is the account's search id, a dot and 1.
    EXPECT_EQ(payload, SearchId() + ".1") << "the server's payload";
    EXPECT_TRUE(Noted("platform buys gem_1300 with " + payload));
    Scripted().CompletePurchase(Proof("gem_1300", payload, "GPA.1"));
    ASSERT_TRUE(Settle([&] { return !Scripted().finishes.empty(); }));
    // The server's acceptance leads only to the request to finish. The screen's purchase ends in
    // success when the store reports that it is done.
    Scripted().Finished("gem_1300");
    EXPECT_EQ(outcome.result, "success gem_1300");

    // Comparing the whole list checks the order and the number of requests together: the log, then
    // the pre-purchase, then a single receipt check.
    EXPECT_EQ(ShopPaths(), (std::vector<std::string>{"shop/saveClientOperationLog", "shop/prePurchase", "shop/googlePurchase"}));
    EXPECT_EQ(LastBody("shop/saveClientOperationLog")["Status"], 1);
    EXPECT_EQ(LastBody("shop/prePurchase")["ShopType"], 1);
    const nlohmann::json receipt = LastBody("shop/googlePurchase");
    EXPECT_EQ(receipt["PlatformProductId"], "gem_1300");
    EXPECT_EQ(receipt["Price"], "120");
    EXPECT_EQ(receipt["FormattedPrice"], "\u00a5120");
    EXPECT_EQ(receipt["IsSkipVerification"], false);
    // gem_1300 brings 1200 paid gems. The client's cached balance and the server's own record are
    // checked separately, since one could change without the other.
    EXPECT_EQ(BillingManager::PaidGems(), 1200) << "the answer's billing information";
    EXPECT_EQ(ServerPaidGems(), "1200");
}

// failure is compared only when finished is false, so the accepted rows leave it empty. count has
// to cover the first check and each check that follows an accepted refresh.
struct RoadVerdictCase {
    const char* what;
    std::optional<std::int32_t> forced;  ///< the server's result code; none: its own verdict
    int count;                           ///< how many answers carry it
    int refreshes;                       ///< refresh prompts the player accepts; -1 declines the first
    bool finished;
    const char* failure;
};

void PrintTo(const RoadVerdictCase& row, std::ostream* out) { *out << row.what; }

class PurchaseRoadVerdicts : public PurchaseRoadTest, public testing::WithParamInterface<RoadVerdictCase> {};

TEST_P(PurchaseRoadVerdicts, FinishThePurchaseOnlyForCodesZeroAndOne) {
    const RoadVerdictCase& verdict = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    const std::string payload = StartPurchase("gem_1300");
    // Set after StartPurchase, when the log and the pre-purchase are already answered, so that the
    // forced code meets the receipt check.
    if (verdict.forced) ForceResult(*verdict.forced, verdict.count);
    const auto proof = Proof("gem_1300", payload, "GPA.2");
    Scripted().CompletePurchase(proof);
    // Each pass settles one verdict and answers its prompt. With code 14 forced four times, passes
    // 0, 1 and 2 accept a refresh and report the purchase again, and pass 3 finds no prompt and
    // leaves the loop.
    for (int offered = 0; offered <= 3; ++offered) {
        ASSERT_TRUE(Settle());
        CommonPopup* prompt = PopupOf(CommonPopupMiddleNode::ReceiptUpdateConfirm);
        if (!prompt) break;
        if (verdict.refreshes < 0) {
            prompt->InvokeClickNoEvent();
            break;
        }
        prompt->InvokeClickYesEvent();
        ASSERT_TRUE(Settle());
        // The store reports the same unfinished purchase again.
        Scripted().CompletePurchase(proof);
    }
    // An accepted purchase is seen by its finish request and a refused one by the end of the
    // screen's purchase, so the wait takes either.
    ASSERT_TRUE(Settle([&] { return Ended() || !Scripted().finishes.empty(); }));
    EXPECT_EQ(!Scripted().finishes.empty(), verdict.finished);
    EXPECT_EQ(Noted("platform keeps refused gem_1300"), !verdict.finished);
    if (!verdict.finished) {
        EXPECT_EQ(outcome.result, verdict.failure);
    }
    // A declined prompt is written as -1 but must cause no refresh in the store, hence the floor
    // at 0.
    EXPECT_EQ(Scripted().refreshes, std::max(verdict.refreshes, 0));
}

// The first row forces nothing and takes the server's own verdict. The two rows with code 14
// differ in how the refresh ends, used up or declined, and each has its own message.
INSTANTIATE_TEST_SUITE_P(
    Table, PurchaseRoadVerdicts,
    testing::Values(
        RoadVerdictCase{"processed", std::nullopt, 0, 0, true, ""}, RoadVerdictCase{"already processed", 1, 1, 0, true, ""},
        RoadVerdictCase{"invalid receipt", 11, 1, 0, false, "FailedOnPurchasedRequest(gem_1300): a forced result"},
        RoadVerdictCase{"invalid product", 13, 1, 0, false, "FailedOnPurchasedRequest(gem_1300): a forced result"},
        RoadVerdictCase{"delivery failed", 30, 1, 0, false, "FailedOnPurchasedRequest(gem_1300): a forced result"},
        RoadVerdictCase{"out of date after three refreshes", 14, 4, 3, false,
                    "IsFailedOnRefreshReceipt(gem_1300): refresh receipt failed."},
        RoadVerdictCase{"out of date and the refresh declined", 14, 1, -1, false,
                    "IsFailedOnRefreshReceipt(gem_1300): refresh receipt cenceled."}),
    testing_support::NameFromWhat{});

TEST_F(PurchaseRoadTest, LoggedOutAResumedPurchaseSendsNothingAndShowsNoResumeFailure) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    int resumeFailures = 0;
    BillingManager::SetResumeDelegate(nullptr, [&] { ++resumeFailures; });
    // Dropping the session key is what logs the player out here; the shop itself stays open.
    SaveData::SessionKey().reset();
    std::optional<Tessera::Billing::PurchaseError> failed;
    BillingManager::OnPurchasedRequest(Proof("gem_0120", "x", "GPA.3"), [](auto) { ADD_FAILURE() << "finished"; },
                                       [&](const Tessera::Billing::PurchaseError& error) { failed = error; });
    // No Settle comes before this check, so the failure has to arrive within the call.
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Message(), "Failure Billing. NotFoundUserData.");
    EXPECT_EQ(failed->GetPurchasedResponseKind(), Tessera::Billing::PurchasedResponseKind::Unknown);
    // The request handler was called directly and not by the store, so the failure is also passed
    // on by hand, the way it would reach the resume action.
    BillingManager::OnFailurePurchase(*failed);
    EXPECT_EQ(resumeFailures, 0) << "the resume failure action was cleared";
    // Gives a stray request the time to go out before the list of requests is checked.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ShopPaths().empty()) << "nothing sent";
}

TEST_F(PurchaseRoadTest, AResumeBeforeAnyProductQuerySendsEmptyPriceTextsAndId) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    // No product query ran before this, so the client has no product to take the price texts and
    // the id from. The receipt check is sent all the same, and the purchase is kept as refused.
    Scripted().CompletePurchase(Proof("gem_0120", "x", "GPA.4"));
    ASSERT_TRUE(Settle([&] { return Noted("platform keeps refused gem_0120"); }));
    const nlohmann::json receipt = LastBody("shop/googlePurchase");
    EXPECT_EQ(receipt["Price"], "");
    EXPECT_EQ(receipt["FormattedPrice"], "");
    EXPECT_EQ(receipt["PlatformProductId"], "");
}

TEST_F(PurchaseRoadTest, AProofWithoutReceiptMaterialAsksToSkipVerificationWithNullTextsAndTheServerJudges) {
    // The settings are changed before the shop opens, so that it starts with them already in
    // force.
    UsePlatformStoreSetting();
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    StartPurchase("gem_1300");
    // This proof is built from the product id alone, so it has neither signed data nor a signature
    // to send.
    Scripted().CompletePurchase(std::make_shared<Tessera::Billing::PurchasedProduct>("gem_1300"));
    ASSERT_TRUE(Settle([&] { return Ended(); }));
    const nlohmann::json receipt = LastBody("shop/googlePurchase");
    EXPECT_EQ(receipt["IsSkipVerification"], true) << "no receipt material came, whatever the store";
    EXPECT_TRUE(receipt["SignedData"].is_null()) << receipt;
    EXPECT_TRUE(receipt["Signature"].is_null()) << receipt;
    EXPECT_EQ(receipt["PlatformProductId"], "gem_1300");
    EXPECT_EQ(outcome.result, "FailedOnPurchasedRequest(gem_1300): a purchase without proof is refused")
        << "a server outside its development-store mode refuses it";
    EXPECT_TRUE(Noted("platform keeps refused gem_1300"));
    EXPECT_EQ(ServerPaidGems(), "0");
}

TEST_F(PurchaseRoadTest, AScreensPurchaseRunsNoResumeActionAndAResumedOneDoes) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    std::vector<std::string> resumed;
    // Registered anew before each half, so that the second half doesn't depend on what the
    // screen's purchase left in place.
    const auto resumeActions = [&] {
        BillingManager::SetResumeDelegate([&](const Tessera::Billing::Product& product) { resumed.push_back(product.Id()); },
                                          [&] { resumed.push_back("failure"); });
    };
    resumeActions();
    const std::string payload = StartPurchase("gem_2800");
    Scripted().CompletePurchase(Proof("gem_2800", payload, "GPA.5"));
    ASSERT_TRUE(Settle([&] { return !Scripted().finishes.empty(); }));
    Scripted().Finished("gem_2800");
    EXPECT_EQ(outcome.result, "success gem_2800");
    EXPECT_TRUE(resumed.empty());

    // A purchase of an earlier run, registered then, that the store reports again without a context.
    resumeActions();
    // Fetched now because it later serves as the store's answer to the product lookup.
    const auto product = BillingManager::GetProduct("gem_1300");
    ASSERT_TRUE(product);
    const std::string payload2 = RegisteredPayload("gem_1300");
    ASSERT_FALSE(payload2.empty());
    Scripted().CompletePurchase(Proof("gem_1300", payload2, "GPA.6"));
    // The count is 2 because the finish request of gem_2800 is still in the record.
    ASSERT_TRUE(Settle([&] { return Scripted().finishes.size() == 2; }));
    Scripted().Finished("gem_1300");
    ASSERT_EQ(Scripted().reQueries.size(), 1u) << "no context: the product is looked up";
    // The resume action is handed a product, not an id, so it can run only after this lookup is
    // answered.
    Scripted().reQueries.back().complete(product->Product());
    EXPECT_EQ(resumed, std::vector<std::string>{"gem_1300"});
    // Both purchases are credited: gem_1300 gives 1200 paid gems, which leaves 2500 for gem_2800.
    EXPECT_EQ(ServerPaidGems(), "3700");
}

/// What happens next to a pending purchase of an earlier run, in the order a row plays it.
enum class Settling {
    HandedOn,       ///< an inventory answer of the store reports it (a new record each time)
    ServerAnswers,  ///< every request under way is answered
    StoreFinishes,  ///< the store reports it consumed
    FinishFails,    ///< the store's consume fails, naming no product as the Android store does
    NewBackEnd,     ///< the store service starts again with a new back-end
};

// checks counts the receipt checks sent to the server and finishes the consume requests to the
// store. They can differ: a purchase refused once and then accepted has 2 checks and 1 finish.
struct PendingSettlingCase {
    const char* what;
    std::optional<std::int32_t> firstVerdict;  ///< the server's result code for the first check only
    std::vector<Settling> order;
    std::size_t checks;
    std::size_t finishes;
    std::vector<std::string> resumeEnds;  ///< the resume actions that ran: the product's id, or "failure"
};

void PrintTo(const PendingSettlingCase& row, std::ostream* out) { *out << row.what; }

class PendingPurchaseSettling : public PurchaseRoadTest, public testing::WithParamInterface<PendingSettlingCase> {};

TEST_P(PendingPurchaseSettling, IsCheckedCreditedAndConsumedOnceWhateverTheOrderOfTheAnswers) {
    const PendingSettlingCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    std::vector<std::string> resumeEnds;
    BillingManager::SetResumeDelegate([&](const Tessera::Billing::Product& product) { resumeEnds.push_back(product.Id()); },
                                      [&] { resumeEnds.push_back("failure"); });
    const auto proof = Proof("gem_1300", RegisteredPayload("gem_1300"), "GPA.9");
    // Forced after the payload was registered above, so that the first receipt check gets the code
    // and not the registration.
    if (row.firstVerdict) ForceResult(*row.firstVerdict, 1);
    for (const Settling step : row.order) {
        switch (step) {
        case Settling::HandedOn:
            // A copy with equal content, not the same object, so a purchase handed on twice has to
            // be recognised by what it holds and not by its address.
            Scripted().CompletePurchase(std::make_shared<Tessera::Billing::PurchasedProduct>(*proof));
            break;
        case Settling::ServerAnswers: ASSERT_TRUE(Settle()); break;
        case Settling::StoreFinishes:
            ASSERT_FALSE(Scripted().finishes.empty()) << "nothing to finish";
            // The store's report and the answer to the lookup belong together: without a context
            // the product is unknown until the lookup is complete, and the resume action waits for
            // it.
            Scripted().Finished("gem_1300");
            ASSERT_FALSE(Scripted().reQueries.empty()) << "no context: the product is looked up";
            Scripted().reQueries.back().complete(Tessera::Billing::Product("gem_1300", "", "", "120", "\u00a5120", std::nullopt));
            break;
        case Settling::FinishFails:
            Scripted().FailPurchase(Tessera::Billing::PurchaseError::FailedOnPlatformFinishPurchase("Unknown", "Consume failed."));
            break;
        case Settling::NewBackEnd: ASSERT_NO_FATAL_FAILURE(Restart()); break;
        }
    }
    // Any request still under way is answered before counting, so a check too many can't slip past
    // the totals.
    ASSERT_TRUE(Settle());
    const std::vector<std::string> paths = ShopPaths();
    EXPECT_EQ(static_cast<std::size_t>(std::count(paths.begin(), paths.end(), "shop/googlePurchase")), row.checks);
    EXPECT_EQ(NotedCount("platform finishes gem_1300"), row.finishes);
    EXPECT_EQ(resumeEnds, row.resumeEnds);
    // The same in each row: two checks may be sent, but the server credits the purchase once, with
    // 1200 paid gems.
    EXPECT_EQ(ServerCredits(), 1u);
    EXPECT_EQ(ServerPaidGems(), "1200");
}

// Handing on a purchase again costs no second check while the first is unanswered or the store is
// consuming it. After a refusal or a failed consume it may be checked again, so those rows have 2
// checks and a "failure" before the product. A new back-end makes for a second check as well. If
// the server's answer arrives after the restart, no finish is requested until the purchase is
// handed on to the new back-end, hence 2 checks but 1 finish.
INSTANTIATE_TEST_SUITE_P(
    Table, PendingPurchaseSettling,
    testing::Values(
        PendingSettlingCase{"handed on twice before the server answers",
                            std::nullopt,
                            {Settling::HandedOn, Settling::HandedOn, Settling::ServerAnswers, Settling::StoreFinishes},
                            1, 1, {"gem_1300"}},
        PendingSettlingCase{"handed on again while the store consumes it",
                            std::nullopt,
                            {Settling::HandedOn, Settling::ServerAnswers, Settling::HandedOn, Settling::ServerAnswers,
                             Settling::StoreFinishes},
                            1, 1, {"gem_1300"}},
        PendingSettlingCase{"handed on again after the server refused it",
                            11,
                            {Settling::HandedOn, Settling::ServerAnswers, Settling::HandedOn, Settling::ServerAnswers,
                             Settling::StoreFinishes},
                            2, 1, {"failure", "gem_1300"}},
        PendingSettlingCase{"handed on again after the store failed to consume it",
                            std::nullopt,
                            {Settling::HandedOn, Settling::ServerAnswers, Settling::FinishFails, Settling::HandedOn,
                             Settling::ServerAnswers, Settling::StoreFinishes},
                            2, 2, {"failure", "gem_1300"}},
        PendingSettlingCase{"handed on to a new back-end while the old one consumes it",
                            std::nullopt,
                            {Settling::HandedOn, Settling::ServerAnswers, Settling::NewBackEnd, Settling::HandedOn,
                             Settling::ServerAnswers, Settling::StoreFinishes},
                            2, 2, {"gem_1300"}},
        PendingSettlingCase{"accepted after a new back-end started and handed on to it",
                            std::nullopt,
                            {Settling::HandedOn, Settling::NewBackEnd, Settling::ServerAnswers, Settling::HandedOn,
                             Settling::ServerAnswers, Settling::StoreFinishes},
                            2, 1, {"gem_1300"}}),
    testing_support::NameFromWhat{});

TEST_F(PurchaseRoadTest, OnIosTheApplesTableAndReceiptCheckAreUsed) {
    // Set before the shop opens, so that the product query already asks for the ids of this
    // platform's table.
    BillingManager::SetPlatform(BillingPlatform::IPhonePlayer);
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    const std::string payload = StartPurchase("app.gem.1300");
    ASSERT_FALSE(payload.empty());
    const auto& asked = *Scripted().queries.front();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "app.gem.2800"), asked.end());
    // Here the payload travels inside the receipt's JSON, while the transaction id is an argument
    // of its own and has to turn up again in the request body.
    const std::string receipt = nlohmann::json{{"productId", "app.gem.1300"}, {"developerPayload", payload}}.dump();
    Scripted().CompletePurchase(std::make_shared<Tessera::Billing::PurchasedProduct>("app.gem.1300", "1000007", receipt, 0));
    ASSERT_TRUE(Settle([&] { return !Scripted().finishes.empty(); }));
    EXPECT_EQ(ShopPaths().back(), "shop/applePurchase");
    EXPECT_EQ(LastBody("shop/applePurchase")["TransactionId"], "1000007");
    // The server keeps a separate amount for this platform, and the 1200 gems have to land there.
    EXPECT_EQ(ServerState()["UserVirtualMoneySummary"]["apple_amount"], "1200");
}

TEST_F(PurchaseRoadTest, AnotherAccountsPurchaseIsKeptUntilTheReturnToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    // Read before the second sign-in, because SearchId() then gives the id of the new account.
    const std::string owner = SearchId();
    const std::string payload = StartPurchase("gem_1300");
    ASSERT_NO_FATAL_FAILURE(SignIn());  // another account on the same device
    ASSERT_NE(SearchId(), owner);
    Scripted().CompletePurchase(Proof("gem_1300", payload, "GPA.7"));
    ASSERT_TRUE(Settle([&] { return Ended(); }));
    EXPECT_EQ(outcome.result, "FailedOnPurchasedRequest(gem_1300): BillingUserDifferent");
    EXPECT_TRUE(Scripted().finishes.empty());
    ASSERT_TRUE(BillingManager::IsUserDifferent());
    // The search id is text and UserId a number, so the text is converted for the comparison.
    EXPECT_EQ(BillingManager::UserDifferentInfo()->UserId, std::stoi(owner));
    EXPECT_EQ(BillingManager::UserDifferentInfo()->UserName, "テスト");
    // The original owner gets nothing either: the purchase is neither credited nor finished, and
    // stays with the store.
    EXPECT_EQ(ServerCredits(owner), 0u);
    EXPECT_FALSE(BillingManager::ProductList().empty());
    // Initialize drops the note about the other account and the product list, but leaves the
    // billing service itself initialized.
    BillingManager::Initialize();
    EXPECT_FALSE(BillingManager::IsUserDifferent());
    EXPECT_TRUE(BillingManager::ProductList().empty());
    EXPECT_TRUE(Tessera::Billing::BillingService::Instance().IsInitialized());
}

TEST_F(PurchaseRoadTest, AnIdNotInTheProductListReportsThatNothingStarted) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    // No product query ran, so the list doesn't hold this id. The error arrives within the call,
    // and the Settle further down only gives a wrongly started purchase time to show itself.
    BillingManager::Purchase("gem_1300", nullptr, [&](const Tessera::Billing::PurchaseError& error) {
        outcome.result = error.ToString();
    });
    EXPECT_EQ(outcome.result, "InvalidOperation(gem_1300): product not found");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Scripted().purchases.empty());
}

TEST_F(PurchaseRoadTest, AFailedOperationLogReportsAPrePurchaseFailureAndBuysNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    QueryGems();
    // Set after the product query and for this one path, so that the failure strikes the first
    // request of the purchase.
    SetFault({{"path", "shop/saveClientOperationLog"}, {"result", 700}});
    Buy("gem_1300");
    ASSERT_TRUE(Settle([&] { return Ended(); }));
    ASSERT_TRUE(outcome.error);
    EXPECT_TRUE(outcome.error->IsFailedOnPrePurchase());
    EXPECT_FALSE(outcome.error->Message().empty());
    EXPECT_TRUE(Scripted().purchases.empty());
    // The log comes first, and its failure stops the rest: neither a pre-purchase nor a receipt
    // check follows.
    EXPECT_EQ(ShopPaths(), std::vector<std::string>{"shop/saveClientOperationLog"});
}

TEST_F(PurchaseRoadTest, APrePurchaseOfAnIdWithoutPlatformRowFailsAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    Tessera::Billing::PrePurchaseProduct product;
    product.SetId("gem_none");
    std::optional<Tessera::Billing::PurchaseError> failed;
    BillingManager::OnPrePurchaseRequest(product, [](auto) { ADD_FAILURE() << "started"; },
                                         [&](const Tessera::Billing::PurchaseError& error) { failed = error; });
    // The id is refused on the client within the call, before any request is made.
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->IsFailedOnPrePurchase());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(ShopPaths().empty());
}

TEST_F(PurchaseRoadTest, TheRefreshPromptDoesNotAppearOnceTheRefreshesAreUsedUp) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    const auto proof = Proof("gem_0120", "x", "GPA.8");
    // The counter is put at its limit by hand, so a single call shows the refusal without playing
    // through the earlier refreshes.
    proof->SetRetryRefreshReceiptCount(Tessera::Billing::Config::MaxRetryRefreshReceiptCount());
    int cancelled = 0;
    BillingManager::OnRefreshReceipt(proof, [] { ADD_FAILURE() << "refreshed"; }, [&] { ++cancelled; });
    // The cancel callback has to run exactly once and within the call. The step after it gives a
    // prompt the chance to appear before its absence is checked.
    EXPECT_EQ(cancelled, 1);
    runtime.Step();
    EXPECT_EQ(PopupOf(CommonPopupMiddleNode::ReceiptUpdateConfirm), nullptr);
}

}  // namespace
