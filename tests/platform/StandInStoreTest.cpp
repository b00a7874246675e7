#include "platform/StandInStore.h"

#include "StoreAnswers.h"
#include "TemporaryFolder.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::StandInStore;
using platform_tests::StoreAnswers;
using platform_tests::TemporaryFolder;
using Script = StandInStore::PurchaseScript;

// Stores opened by one test share the file and the recorder, so both purchases and recorded
// answers carry over from one store to the next.
struct StandInStoreTest : testing::Test {
    /// A store on the folder's file, set up with the recorder.
    std::unique_ptr<StandInStore> OpenStore() {
        platform::StandInStoreOptions options;
        options.packageName = "com.example.game";
        options.ownedFile = ownedFile;
        auto store = std::make_unique<StandInStore>(options);
        // Setup is answered too, which is why the expected lists begin with "setupSucceeded".
        store->startSetup("licence", answers);
        return store;
    }
    // Returns all callbacks since the test began, not just those since the last call, so expected
    // lists grow along with it.
    std::vector<std::string> Heard(StandInStore& store) {
        store.WaitForAnswers();
        return answers->Callbacks();
    }

    // Declared before ownedFile, whose initialiser takes its path from here.
    TemporaryFolder folder;
    std::filesystem::path ownedFile = folder.Path() / "owned.json";
    std::shared_ptr<StoreAnswers> answers = std::make_shared<StoreAnswers>();
};

TEST_F(StandInStoreTest, APurchaseStaysOwnedUntilConsumedAndChargesOnce) {
    auto store = OpenStore();
    store->purchase("gem_100", "payload-1");
    EXPECT_EQ(Heard(*store), (std::vector<std::string>{"setupSucceeded", "purchaseSucceeded"}));
    // The text can be read at this point because Heard has already waited for the purchase's
    // answer.
    const auto purchase = nlohmann::json::parse(answers->LastText());
    EXPECT_EQ(purchase["productId"], "gem_100");
    EXPECT_EQ(purchase["developerPayload"], "payload-1");
    EXPECT_EQ(purchase["packageName"], "com.example.game");
    EXPECT_EQ(purchase["purchaseState"], 0);
    ASSERT_EQ(store->Owned().size(), 1u);
    EXPECT_EQ(store->Owned()[0].purchaseToken, purchase["purchaseToken"]);
    EXPECT_EQ(store->Charges(), 1);

    store->consume("gem_100");
    // The first consume ended the ownership, so this one finds nothing to consume and fails with
    // 8.
    store->consume("gem_100");
    EXPECT_EQ(Heard(*store), (std::vector<std::string>{"setupSucceeded", "purchaseSucceeded", "consumeSucceeded",
                                                       "consumeFailed 8"}));
    EXPECT_TRUE(store->Owned().empty());
    EXPECT_EQ(store->Charges(), 1);
}

TEST_F(StandInStoreTest, BuyingAnOwnedIdFailsAndChargesNothing) {
    auto store = OpenStore();
    store->purchase("gem_100", "payload-1");
    store->purchase("gem_100", "payload-2");
    store->purchase("gem_500", "payload-3");
    EXPECT_EQ(Heard(*store), (std::vector<std::string>{"setupSucceeded", "purchaseSucceeded",
                                                       "purchaseFailed 7", "purchaseSucceeded"}));
    // Three purchases make two charges: the second was refused with 7 because gem_100 was still
    // owned. The refused call also leaves the stored payload at "payload-1".
    EXPECT_EQ(store->Charges(), 2);
    EXPECT_EQ(store->Owned()[0].developerPayload, "payload-1");
}

TEST_F(StandInStoreTest, OwnedPurchasesSurviveIntoASecondInstanceOnTheSameFile) {
    std::string token;
    {
        // The inner scope destroys the first store before the second opens, so what the second one
        // owns can only have come from the file.
        auto first = OpenStore();
        first->purchase("gem_100", "payload-1");
        first->WaitForAnswers();
        token = first->Owned().at(0).purchaseToken;
    }
    auto second = OpenStore();
    ASSERT_EQ(second->Owned().size(), 1u);
    EXPECT_EQ(second->Owned()[0].purchaseToken, token);
    // No ids are asked for, so the details of gem_100 below are there because it is owned.
    second->queryInventory({});
    second->WaitForAnswers();
    const auto inventory = nlohmann::json::parse(answers->LastText());
    ASSERT_EQ(inventory["Purchases"].size(), 1u);
    EXPECT_EQ(inventory["Purchases"][0]["purchaseToken"], token);
    EXPECT_EQ(inventory["Skus"][0]["productId"], "gem_100");

    // Refused, and it uses up no order number: the first store's charge took 0001, and the
    // purchase of gem_500 below gets 0002.
    second->purchase("gem_100", "again");  // still owned here
    second->consume("gem_100");
    second->purchase("gem_500", "next");
    EXPECT_EQ(Heard(*second).back(), "purchaseSucceeded");
    EXPECT_TRUE(second->Owned().at(0).orderId.starts_with("GPA.STANDIN-0002-")) << "order numbers go on across instances";
    // Closed before the third store opens, which then has to find gem_500 alone in the file; the
    // consumed gem_100 must not come back.
    second.reset();
    const auto third = OpenStore();
    ASSERT_EQ(third->Owned().size(), 1u);
    EXPECT_EQ(third->Owned()[0].productId, "gem_500");
}

TEST_F(StandInStoreTest, StoresThatStartAfreshNameTheirChargesApart) {
    platform::StandInStoreOptions options;
    options.ownedFile = folder.Path() / "device-a.json";
    StandInStore deviceA(options);
    options.ownedFile = folder.Path() / "device-b.json";
    StandInStore deviceB(options);
    // One recorder can serve both stores, since it takes a lock around each answer it keeps.
    const auto listener = std::make_shared<StoreAnswers>();
    deviceA.startSetup("licence", listener);
    deviceB.startSetup("licence", listener);
    deviceA.purchase("gem_100", "payload-a");
    deviceB.purchase("gem_100", "payload-b");
    deviceA.WaitForAnswers();
    deviceB.WaitForAnswers();
    const StandInStore::Purchase a = deviceA.Owned().at(0), b = deviceB.Owned().at(0);
    // Each file keeps its own count, so both stores begin at 0001. What follows the number has to
    // differ, or charges from two fresh stores would share an order id.
    EXPECT_TRUE(a.orderId.starts_with("GPA.STANDIN-0001-")) << a.orderId;
    EXPECT_TRUE(b.orderId.starts_with("GPA.STANDIN-0001-")) << b.orderId;
    EXPECT_NE(a.orderId, b.orderId);
    EXPECT_NE(a.purchaseToken, b.purchaseToken);
}

TEST_F(StandInStoreTest, TheInventoryDetailsTheAskedIdsFromTheTableOrAtTheDefaultPriceAndEveryOwnedProduct) {
    auto store = OpenStore();
    // The amount is in millionths of the currency unit: 490'000'000 / 1'000'000 = 490, matching
    // the price text.
    store->SetListings({{"gem_500", "500 gems", "A pile of gems", 490'000'000, "JPY", "\u00a5490"}});
    store->purchase("gem_owned", "p");
    // Three details come back: gem_500 once although asked for twice, gem_new without a listing
    // and so at the default price, and then gem_owned, which was not asked for but is owned.
    store->queryInventory({"gem_500", "gem_new", "gem_500"});
    store->WaitForAnswers();
    const auto inventory = nlohmann::json::parse(answers->LastText());
    ASSERT_EQ(inventory["Skus"].size(), 3u);
    EXPECT_EQ(inventory["Skus"][0],
              (nlohmann::json{{"productId", "gem_500"}, {"type", "inapp"}, {"price", "\u00a5490"},
                              {"price_amount_micros", 490'000'000}, {"price_currency_code", "JPY"},
                              {"title", "500 gems"}, {"description", "A pile of gems"}}));
    EXPECT_EQ(inventory["Skus"][1]["productId"], "gem_new");
    EXPECT_EQ(inventory["Skus"][1]["price_amount_micros"], StandInStore::DefaultPriceAmountMicros);
    EXPECT_EQ(inventory["Skus"][2]["productId"], "gem_owned");
    ASSERT_EQ(inventory["Purchases"].size(), 1u);
    EXPECT_EQ(inventory["Purchases"][0]["productId"], "gem_owned");
}

TEST_F(StandInStoreTest, ThePurchaseIsSignedWithTheDevelopmentDigestOfItsSignedData) {
    auto store = OpenStore();
    store->purchase("gem_100", "payload-1");
    store->WaitForAnswers();
    const auto purchase = nlohmann::json::parse(answers->LastText());
    const std::string signedData = purchase["originalJson"];
    const auto data = nlohmann::json::parse(signedData);
    EXPECT_EQ(data["productId"], "gem_100");
    EXPECT_EQ(data["developerPayload"], "payload-1");
    EXPECT_EQ(data["purchaseToken"], purchase["purchaseToken"]);
    EXPECT_EQ(data["orderId"], purchase["orderId"]);
    // The digest is taken over the originalJson string exactly as delivered, so it has to be
    // checked against that text and not against JSON parsed and written out again; one added space
    // already changes it.
    EXPECT_EQ(purchase["signature"], StandInStore::Signature(signedData));
    EXPECT_EQ(StandInStore::Signature(signedData).size(), 16u);
    EXPECT_NE(StandInStore::Signature(signedData), StandInStore::Signature(signedData + " "));
    EXPECT_EQ(StandInStore::Signature(""), StandInStore::Signature(""));
}

// One row: the script and response given to the store, then what should be heard, charged and
// owned before the release, and what the release adds.
struct ScriptCase {
    const char* what;
    friend void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.what; }
    Script script;
    // Reaches the listener in the failed row, as "purchaseFailed 4"; the cancelled and paused rows
    // pass 0 and still hear codes of their own.
    int response;
    std::vector<std::string> heard;  ///< after the purchase, then after the release of what it held
    int charges;
    std::size_t owned;
    std::vector<std::string> released;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and a second copy of that base would be ambiguous.
class StandInStoreScripts : public StandInStoreTest, public testing::WithParamInterface<ScriptCase> {
protected:
    /// Ends what the script held back: a paused purchase, a purchase left unreported.
    void Release(StandInStore& store) {
        // The return value tells whether a paused purchase was there to finish, so it is true for
        // the paused row and false for the others.
        if (GetParam().script == Script::Paused) {
            EXPECT_TRUE(store.ensureFinishPausedPurchase());
        } else {
            EXPECT_FALSE(store.ensureFinishPausedPurchase());
        }
        // Called for each script; where no report is held back, nothing more is heard.
        store.ReleaseUnreported();
    }
};

TEST_P(StandInStoreScripts, ScriptTheNextPurchaseAlone) {
    const ScriptCase& c = GetParam();
    auto store = OpenStore();
    store->ScriptNextPurchase(c.script, c.response);
    store->purchase("gem_100", "scripted");
    std::vector<std::string> expected = {"setupSucceeded"};
    expected.insert(expected.end(), c.heard.begin(), c.heard.end());
    EXPECT_EQ(Heard(*store), expected);
    // Checked before the release: an unreported purchase is already charged and owned at this
    // point, though its success has not been heard.
    EXPECT_EQ(store->Charges(), c.charges);
    EXPECT_EQ(store->Owned().size(), c.owned);
    Release(*store);
    expected.insert(expected.end(), c.released.begin(), c.released.end());
    EXPECT_EQ(Heard(*store), expected);

    // Clears the way for the next purchase, which would be refused if gem_100 were still owned. In
    // rows that own nothing this consume has nothing to end, so just the last callback is
    // compared.
    store->consume("gem_100");
    store->purchase("gem_100", "unscripted");  // the script was for one purchase only
    EXPECT_EQ(Heard(*store).back(), "purchaseSucceeded");
}

// The rows differ in when the charge falls. A paused purchase is not charged and ends in failure
// 102 on release, an unreported one is charged at once and its success comes on release, and one
// reported twice is heard two times but charged once.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StandInStoreScripts,
    testing::Values(ScriptCase{"cancelled", Script::Cancelled, 0, {"purchaseFailed -1005"}, 0, 0, {}},
                    ScriptCase{"paused", Script::Paused, 0, {}, 0, 0, {"purchaseFailed 102"}},
                    ScriptCase{"failed", Script::Failed, 4, {"purchaseFailed 4"}, 0, 0, {}},
                    ScriptCase{"reported twice", Script::ReportedTwice, 0,
                               {"purchaseSucceeded", "purchaseSucceeded"}, 1, 1, {}},
                    ScriptCase{"unreported", Script::Unreported, 0, {}, 1, 1, {"purchaseSucceeded"}}),
    testing_support::NameFromWhat());

TEST_F(StandInStoreTest, AFailedConsumeKeepsThePurchaseOwned) {
    auto store = OpenStore();
    store->purchase("gem_100", "p");
    // Affects a single consume: the first is answered with 6. The second can succeed because the
    // purchase is still owned; otherwise it would fail with 8.
    store->FailNextConsume();
    store->consume("gem_100");
    store->consume("gem_100");
    EXPECT_EQ(Heard(*store),
              (std::vector<std::string>{"setupSucceeded", "purchaseSucceeded", "consumeFailed 6", "consumeSucceeded"}));
}

TEST_F(StandInStoreTest, AnUnreportedPurchaseConsumedThroughTheInventoryIsNotReportedLater) {
    auto store = OpenStore();
    store->ScriptNextPurchase(Script::Unreported);
    store->purchase("gem_100", "p");
    // Consuming also drops the report that was held back, so the release below has nothing to
    // deliver and "purchaseSucceeded" is never heard.
    store->consume("gem_100");
    store->ReleaseUnreported();
    EXPECT_EQ(Heard(*store), (std::vector<std::string>{"setupSucceeded", "consumeSucceeded"}));
}

TEST_F(StandInStoreTest, WithoutAListenerTheCallsChangeNothing) {
    platform::StandInStoreOptions options;
    options.ownedFile = ownedFile;
    // Built by hand because OpenStore sets a listener at once, and here a purchase has to come
    // before setup.
    StandInStore store(options);
    store.purchase("gem_100", "before setup");
    store.startSetup("licence", answers);
    store.dispose();
    store.purchase("gem_100", "after dispose");
    store.queryInventory({"gem_100"});
    EXPECT_EQ(Heard(store), (std::vector<std::string>{"setupSucceeded"}));
    EXPECT_EQ(store.Charges(), 0);
    // Neither setup nor the ignored calls write the file; it would exist had one of the purchases
    // been recorded.
    EXPECT_FALSE(std::filesystem::exists(ownedFile));
}

TEST_F(StandInStoreTest, KeepsTheSwitchesItIsGiven) {
    // The switches can be set without options or setup.
    StandInStore store;
    EXPECT_FALSE(store.LoggingEnabled());
    EXPECT_FALSE(store.VerifiesPurchases());
    store.enableLogging(true);
    store.enableVerifyPurchase(true);
    EXPECT_TRUE(store.LoggingEnabled());
    EXPECT_TRUE(store.VerifiesPurchases());
}

TEST_F(StandInStoreTest, AnswersOnAThreadOfItsOwn) {
    auto store = OpenStore();
    store->purchase("gem_100", "p");
    store->WaitForAnswers();
    // The recorder notes the thread inside each callback, setup's included. Listeners therefore
    // can't count on running on the thread that made the call.
    for (const auto& answer : answers->Answers()) EXPECT_NE(answer.thread, std::this_thread::get_id());
}

struct UnreadableFile {
    const char* what;
    friend void PrintTo(const UnreadableFile& c, std::ostream* os) { *os << c.what; }
    const char* contents;
};

class StandInStoreUnreadable : public StandInStoreTest, public testing::WithParamInterface<UnreadableFile> {};

TEST_P(StandInStoreUnreadable, FileIsSetAsideAndTheStoreStartsEmpty) {
    // The temporary stream closes at the end of this statement, so the contents are in the file
    // before the store opens it.
    std::ofstream(ownedFile) << GetParam().contents;
    auto store = OpenStore();
    EXPECT_TRUE(store->Owned().empty());
    std::filesystem::path aside = ownedFile;
    // Appends to the file name itself, giving "owned.json.unreadable" beside the original; the /=
    // operator would have made a path below it.
    aside += ".unreadable";
    ASSERT_TRUE(std::filesystem::exists(aside));
    store->purchase("gem_100", "p");
    store->WaitForAnswers();
    // Another store on the same path reads the purchase back, so a readable file has taken the
    // place of the one set aside.
    EXPECT_EQ(OpenStore()->Owned().size(), 1u);
}

// The faults lie deeper from row to row: text that doesn't parse, the wrong top-level type, a
// missing nextOrder, a purchase lacking its purchaseToken, and a purchaseTime given as "1" and not
// 1. A single bad field in one purchase is enough to set the whole file aside.
INSTANTIATE_TEST_SUITE_P(
    Files, StandInStoreUnreadable,
    testing::Values(UnreadableFile{"not JSON", "{owned"}, UnreadableFile{"a list", "[]"},
                    UnreadableFile{"no order number", R"({"owned":[]})"},
                    UnreadableFile{"a purchase without a token",
                                   R"({"nextOrder":2,"owned":[{"productId":"a","orderId":"o","developerPayload":"",
                                       "purchaseTime":1,"originalJson":"{}","signature":"s"}]})"},
                    UnreadableFile{"a time of text",
                                   R"({"nextOrder":2,"owned":[{"productId":"a","orderId":"o","purchaseToken":"t",
                                       "developerPayload":"","purchaseTime":"1","originalJson":"{}","signature":"s"}]})"}),
    testing_support::NameFromWhat());

}  // namespace
