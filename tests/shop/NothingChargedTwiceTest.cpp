// Nothing charged twice and nothing lost: a gem purchase of the Android store (the stand-in store
// plug-in) or the development store against the development server, through lost, repeated,
// garbled and refused answers, store failures and a restart of the app. Every row ends with the
// store's charges and owned purchases, the server's credits and paid gems, and the client's cache.
#include "shop/BillingManager.h"

#include "ShopRoadFixture.h"
#include "sdk/net/Config.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::StandInStore;
using shop_test::StoreKind;
using Script = StandInStore::PurchaseScript;

// The fixture takes this type as its parameter, while the type holds a function that takes the
// fixture. Declaring it first breaks the circle.
struct NothingChargedTwiceCase;

// A row's play function drives a purchase through trouble, and the one test body then compares the
// end state. The plays are lambdas outside the class, so whatever they use has to be public here,
// which is why the base's members are named again one by one.
struct NothingChargedTwiceTest : shop_test::ShopRoadFixture, testing::WithParamInterface<NothingChargedTwiceCase> {
    // Only declared here, because the body reads members of the parameter, whose type is not
    // complete until further down.
    void SetUp() override;

    // What the rows play with.
    using ShopRoadFixture::Buy;
    using ShopRoadFixture::ClearFaults;
    using ShopRoadFixture::Ended;
    using ShopRoadFixture::LastBody;
    using ShopRoadFixture::Restart;
    using ShopRoadFixture::SearchId;
    using ShopRoadFixture::ServerCredits;
    using ShopRoadFixture::ServerPaidGems;
    using ShopRoadFixture::ServerState;
    using ShopRoadFixture::SetFault;
    using ShopRoadFixture::Settle;
    using ShopRoadFixture::ShopPaths;
    using ShopRoadFixture::SignIn;
    using ShopRoadFixture::StubAnswer;
    using ShopRoadFixture::outcome;
    using ShopRoadFixture::steps;
    using ShopRoadFixture::store;

    /// The screen's purchase of 1300 gems, waited for until it ends.
    void BuyGems() {
        Buy("gem_1300");
        // Ended covers success and failure alike, so a row has to look at the outcome itself. A
        // failed ASSERT leaves only this helper, which is why the rows wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Settle([&] { return Ended(); })) << "the purchase never ended";
    }
    /// The home screen's resume, waited for until the store holds nothing more of the product or the
    /// server's answer has come.
    void ResumeSettled(const std::function<bool()>& done) {
        BillingManager::Resume();
        // The caller names the effect to wait for: an empty store when the purchase should be
        // credited and consumed, or the mark of a different user when it should be left alone.
        ASSERT_TRUE(Settle(done)) << "the resume never ended";
    }
    // True both before anything was bought and after everything was consumed, so a row waits on it
    // only once a purchase is known to be owned, or reads it negated to see one arrive.
    bool NothingOwned() const { return store->Owned().empty(); }
    std::size_t ReceiptChecks() {
        const std::vector<std::string> paths = ShopPaths();
        // Requests are counted, not answers, so a check whose answer was dropped is included. Rows
        // compare against an earlier count for that reason.
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), "shop/googlePurchase"));
    }
    /// The screen's purchase against a pre-purchase answer of the game server's that the test writes.
    void BuyAgainstPrePurchase(const std::string& answer) {
        StubAnswer("shop/prePurchase", answer);
        ASSERT_NO_FATAL_FAILURE(BuyGems());
        // Stubbing is switched off again so that later requests, among them those of the closing
        // checks, go to the server and not to the written answer.
        Tessera::Network::Config::SetStubRequest(false);
        ASSERT_TRUE(outcome.error);
        EXPECT_TRUE(outcome.error->IsFailedOnPrePurchase()) << outcome.error->ToString();
    }
    /// The request popup's button: Retry of a retry popup, OK of a message.
    void PressPopup() {
        // A missing popup fails here with its own message, instead of a press that does nothing
        // and a puzzling end state later.
        ASSERT_FALSE(seams.popups.opened.empty()) << "no request popup";
        seams.popups.PressOk();
    }
};

// The play is followed by the expected end state, seen from the store, the server and the client.
// One credit of gem_1300 adds 1200 paid gems, so 1200 means credited once, 2400 would mean twice
// and 0 not at all.
struct NothingChargedTwiceCase {
    const char* what;
    StoreKind kind;
    // Whether the server accepts the development store, which is set apart from the kind of store
    // the client uses so that a row can make the two disagree.
    bool serverDevelopmentStore;
    std::function<void(NothingChargedTwiceTest&)> play;
    int charges;
    std::size_t owned;
    std::size_t credits;
    // Text, because the server's balance is compared as a string, while the client's cache below
    // holds a number.
    const char* serverPaid;
    int32_t cachePaid;
};

// Without this the test's output would show the bytes of a struct that holds pointers and a
// function, which tells nobody which row failed.
void PrintTo(const NothingChargedTwiceCase& row, std::ostream* out) { *out << row.what; }

void NothingChargedTwiceTest::SetUp() {
    // Set before the base set-up runs, so that the set-up already sees the mode this row wants.
    developmentStore = GetParam().serverDevelopmentStore;
    ShopRoadFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(OpenShop(GetParam().kind));
    // The products have to be known before a row can buy one, so an empty list stops the test
    // here.
    ASSERT_FALSE(QueryGems().empty());
}

TEST_P(NothingChargedTwiceTest, ChargesOnceCreditsOnceAndConsumesOnlyWhatWasCredited) {
    // If the play fails, the end state says nothing useful and is not checked.
    ASSERT_NO_FATAL_FAILURE(GetParam().play(*this));
    // Lets work still under way finish, so that a late second credit or consume shows up in the
    // numbers below.
    ASSERT_TRUE(Settle());
    // The rule behind the five numbers: a charged purchase is either credited and consumed, as in
    // 1, 0, 1, or still owned and not credited, as in 1, 1, 0. A charge with neither would be lost
    // money.
    EXPECT_EQ(store->Charges(), GetParam().charges);
    EXPECT_EQ(store->Owned().size(), GetParam().owned);
    EXPECT_EQ(ServerCredits(), GetParam().credits);
    EXPECT_EQ(ServerPaidGems(), GetParam().serverPaid);
    EXPECT_EQ(BillingManager::PaidGems(), GetParam().cachePaid);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NothingChargedTwiceTest,
    testing::Values(
        NothingChargedTwiceCase{"the receipt check dropped then resumed", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    // The fault is set before buying and meets only the receipt
                                    // check, so the pre-purchase and the store's charge go through
                                    // as usual.
                                    test.SetFault({{"path", "shop/googlePurchase"}, {"drop", true}});
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    ASSERT_TRUE(test.outcome.error);
                                    EXPECT_TRUE(test.outcome.error->IsFailedOnPurchasedRequest());
                                    // Consuming waits for the server's answer. The purchase that
                                    // is still owned is what lets the resume find it and send its
                                    // receipt again.
                                    EXPECT_EQ(test.store->Owned().size(), 1u) << "not consumed";
                                    test.ClearFaults();
                                    test.ResumeSettled([&] { return test.NothingOwned(); });
                                },
                                1, 0, 1, "1200", 1200},
        NothingChargedTwiceCase{"the receipt check applied then dropped, retried, then resumed", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    // Here the server has already credited the purchase when its
                                    // answer is lost. The retry and the resume send the same
                                    // receipt again, and the credits must stay at 1 and the gems
                                    // at 1200, not 2400.
                                    test.SetFault({{"path", "shop/googlePurchase"}, {"applyThenDrop", true}});
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    EXPECT_TRUE(test.outcome.error && test.outcome.error->IsFailedOnPurchasedRequest());
                                    test.ClearFaults();
                                    ASSERT_NO_FATAL_FAILURE(test.PressPopup());
                                    ASSERT_TRUE(test.Settle());
                                    EXPECT_EQ(BillingManager::PaidGems(), 1200) << "the first answer again";
                                    EXPECT_EQ(test.ServerCredits(), 1u);
                                    // The retry only repeats the request and updates the cache;
                                    // the consume is left to the next resume.
                                    EXPECT_EQ(test.store->Owned().size(), 1u) << "a retry finishes nothing";
                                    test.ResumeSettled([&] { return test.NothingOwned(); });
                                    // Read after the resume, so this is the body of the resume's
                                    // own check, which has to name the product without the
                                    // screen's purchase to tell it.
                                    EXPECT_EQ(test.LastBody("shop/googlePurchase")["PlatformProductId"], "gem_1300");
                                },
                                1, 0, 1, "1200", 1200},
        NothingChargedTwiceCase{"the receipt check's answer garbled, the title, then resumed", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    test.SetFault({{"path", "shop/googlePurchase"}, {"truncate", true}});
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    EXPECT_TRUE(test.outcome.error && test.outcome.error->IsFailedOnPurchasedRequest());
                                    test.ClearFaults();
                                    ASSERT_NO_FATAL_FAILURE(test.PressPopup());
                                    // An answer that cannot be read leads to the title scene and
                                    // not to a retry, so the recorded steps are searched for it.
                                    EXPECT_NE(std::find(test.steps.begin(), test.steps.end(), "NextSceneTitle"),
                                              test.steps.end());
                                    // Going through the title starts with an empty cache. The 1200
                                    // expected at the end can then only come from the resume's
                                    // answer.
                                    BillingManager::Initialize();
                                    EXPECT_EQ(BillingManager::PaidGems(), 0);
                                    test.ResumeSettled([&] { return test.NothingOwned(); });
                                },
                                1, 0, 1, "1200", 1200},
        NothingChargedTwiceCase{"the pre-purchase dropped then retried", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    test.SetFault({{"path", "shop/prePurchase"}, {"drop", true}});
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    // The pre-purchase comes before the store is asked, so a
                                    // failure at this point leaves nothing charged and nothing to
                                    // recover.
                                    EXPECT_TRUE(test.outcome.error && test.outcome.error->IsFailedOnPrePurchase());
                                    test.ClearFaults();
                                    ASSERT_NO_FATAL_FAILURE(test.PressPopup());
                                    ASSERT_TRUE(test.Settle());
                                    // The retry does obtain a payload from the server, but the
                                    // purchase has already ended with an error and does not go on
                                    // to the store: one payload, no charge.
                                    EXPECT_EQ(test.ServerState()["Shop"]["payloads"].size(), 1u) << "the retry's payload";
                                },
                                0, 0, 0, "0", 0},
        NothingChargedTwiceCase{"the app stopped between the store's answer and the server's", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    // The store charges but never reports it. The row therefore
                                    // calls Buy and waits for the owned purchase, since BuyGems
                                    // would wait for an end that does not come.
                                    test.store->ScriptNextPurchase(Script::Unreported);
                                    test.Buy("gem_1300");
                                    ASSERT_TRUE(test.Settle([&] { return !test.NothingOwned(); }));
                                    ASSERT_NO_FATAL_FAILURE(test.Restart());
                                    // After the restart the store's list of owned purchases is the
                                    // only trace the client has, and it is enough to credit and
                                    // consume.
                                    test.ResumeSettled([&] { return test.NothingOwned(); });
                                    EXPECT_FALSE(test.Ended()) << "the purchase of the app that died reports nothing";
                                },
                                1, 0, 1, "1200", 1200},
        NothingChargedTwiceCase{"credited, then the consume failed, then resumed", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    // Only the next consume fails, so the one made by the resume
                                    // goes through.
                                    test.store->FailNextConsume();
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    EXPECT_TRUE(test.outcome.error && test.outcome.error->IsFailedOnPlatformFinishPurchase());
                                    // The server credited before the consume was tried, so the
                                    // cache already shows the gems although the purchase ended in
                                    // an error. The resume checks the receipt once more and must
                                    // leave 1200 as it is.
                                    EXPECT_EQ(BillingManager::PaidGems(), 1200) << "the credit shows";
                                    EXPECT_EQ(test.store->Owned().size(), 1u);
                                    test.ResumeSettled([&] { return test.NothingOwned(); });
                                },
                                1, 0, 1, "1200", 1200},
        NothingChargedTwiceCase{"the purchase reported twice", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    // The two reports carry the same purchase, so the second must
                                    // not add another credit: one charge, one credit, 1200 gems.
                                    test.store->ScriptNextPurchase(Script::ReportedTwice);
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    ASSERT_TRUE(test.Settle([&] { return test.NothingOwned(); }));
                                },
                                1, 0, 1, "1200", 1200},
        NothingChargedTwiceCase{"a failed pre-purchase", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    // Unlike the dropped request, the server does answer here,
                                    // with an error result; either way the store is never reached.
                                    test.SetFault({{"path", "shop/prePurchase"}, {"result", 302}});
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    EXPECT_TRUE(test.outcome.error && test.outcome.error->IsFailedOnPrePurchase());
                                },
                                0, 0, 0, "0", 0},
        NothingChargedTwiceCase{"a pre-purchase answer without a payload", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    // A success without a payload counts as a failed pre-purchase.
                                    // Going on would charge the player for a purchase that has no
                                    // payload to be matched by.
                                    test.BuyAgainstPrePurchase(R"({"BillingPrePurchase":{}})");
                                },
                                0, 0, 0, "0", 0},
        NothingChargedTwiceCase{"a pre-purchase answer with an empty payload", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    // An empty payload is treated like a missing one, so testing
                                    // only for the key's presence would not be enough.
                                    test.BuyAgainstPrePurchase(R"({"BillingPrePurchase":{"Payload":""}})");
                                },
                                0, 0, 0, "0", 0},
        NothingChargedTwiceCase{"one pending purchase handed on by two inventory answers", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    test.SetFault({{"path", "shop/googlePurchase"}, {"drop", true}});
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    EXPECT_EQ(test.store->Owned().size(), 1u) << "pending";
                                    // Taken after the dropped check and before the resumes, so
                                    // that only the checks the resumes cause are counted on top.
                                    const std::size_t dropped = test.ReceiptChecks();
                                    // The check stays under way while the second inventory answer comes.
                                    test.SetFault({{"path", "shop/googlePurchase"}, {"delayMs", 500}});
                                    // Not waited for: the helper on the next line resumes a second
                                    // time while the first check is still delayed, so both
                                    // inventory answers hand on the same purchase.
                                    BillingManager::Resume();
                                    test.ResumeSettled([&] { return test.NothingOwned(); });
                                    // With one check dropped earlier the total must reach 2; a
                                    // total of 3 would mean that each resume had sent its own.
                                    EXPECT_EQ(test.ReceiptChecks(), dropped + 1) << "one check for both";
                                },
                                1, 0, 1, "1200", 1200},
        NothingChargedTwiceCase{"a cancel at the store", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    test.store->ScriptNextPurchase(Script::Cancelled);
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    // A cancel travels the error path too, and this flag is how
                                    // the screen tells it from a real failure.
                                    EXPECT_TRUE(test.outcome.error && test.outcome.error->IsCancelled());
                                },
                                0, 0, 0, "0", 0},
        NothingChargedTwiceCase{"another user's payload", StoreKind::StandIn, true,
                                [](NothingChargedTwiceTest& test) {
                                    test.store->ScriptNextPurchase(Script::Unreported);
                                    test.Buy("gem_1300");
                                    ASSERT_TRUE(test.Settle([&] { return !test.NothingOwned(); }));
                                    // Kept before the next sign-in, because afterwards the
                                    // fixture's id is that of the new user.
                                    const std::string owner = test.SearchId();
                                    ASSERT_NO_FATAL_FAILURE(test.SignIn());
                                    ASSERT_NO_FATAL_FAILURE(test.Restart());
                                    // The store never empties in this row, so the wait is for the
                                    // mark that the purchase belongs to someone else. It stays
                                    // owned, neither credited nor consumed, for its own user to
                                    // resume.
                                    test.ResumeSettled([] { return BillingManager::IsUserDifferent(); });
                                    // The closing checks name no user, so the first user's credits
                                    // and gems have to be asked for by id here.
                                    EXPECT_EQ(test.ServerCredits(owner), 0u);
                                    EXPECT_EQ(test.ServerPaidGems(owner), "0");
                                },
                                1, 1, 0, "0", 0},
        NothingChargedTwiceCase{"the development store", StoreKind::Development, true,
                                [](NothingChargedTwiceTest& test) {
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    EXPECT_EQ(test.outcome.result, "success gem_1300");
                                    const nlohmann::json proof = test.LastBody("shop/googlePurchase");
                                    // The development store has no signature to offer, so the
                                    // proof asks for verification to be skipped and sends both
                                    // signature fields as null rather than as empty text.
                                    EXPECT_EQ(proof["IsSkipVerification"], true);
                                    EXPECT_TRUE(proof["SignedData"].is_null()) << proof;
                                    EXPECT_TRUE(proof["Signature"].is_null()) << proof;
                                },
                                0, 0, 1, "1200", 1200},
        NothingChargedTwiceCase{"the development store refused by a server outside its mode", StoreKind::Development,
                                false,
                                [](NothingChargedTwiceTest& test) {
                                    ASSERT_NO_FATAL_FAILURE(test.BuyGems());
                                    // The same purchase as in the row before, but the server does
                                    // not accept such proofs outside its development mode. It
                                    // answers with an invalid receipt and credits nothing, and the
                                    // error is asserted first because the next check reads through
                                    // it.
                                    ASSERT_TRUE(test.outcome.error);
                                    EXPECT_EQ(test.outcome.error->GetPurchasedResponseKind(),
                                              Tessera::Billing::PurchasedResponseKind::InvalidReceipt);
                                },
                                0, 0, 0, "0", 0}),
    testing_support::NameFromWhat{});

}  // namespace
