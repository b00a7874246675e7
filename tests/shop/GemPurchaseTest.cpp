// The gem shop over the scripted store against the development server: its opening, the rows and
// their texts, the selling sequence, the purchase's errors and the list's rebuilds, taps that come
// twice, a purchase the store drops, and the closing.
#include "shop/GemPurchase.h"

#include "GemShopFixture.h"
#include "content/MasterVirtualMoneyShopSale.h"
#include "engine/GridLayoutGroup.h"
#include "net/request/NetworkIndicatorUIOnly.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/QueryError.h"
#include "shop/BillingManagerState.h"
#include "shop/BirthDateRegistration.h"
#include "shop/PurchaseLimit.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using shop_test::StoreKind;
using Tessera::Billing::PurchaseError;

// Ages and spending are pushed in through Billing, so a test picks which branch a tap takes. The
// helpers hand back null or false when a step does not come about, and the tests assert on that
// before going on.
struct GemPurchaseTest : shop_test::GemShopFixture {
    // Compares whole paths, and is true for one request as well as for several; tests that care
    // about order or number compare ShopPaths or LoggedStatuses instead.
    bool Sent(const std::string& path) {
        const auto paths = ShopPaths();
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    }
    /// An adult's shop with its rows.
    GemPurchase* OpenAsAdult() {
        GemPurchase* shop = OpenGems();
        // Set after the opening, because the opening itself asks the server for
        // shop/getBillingInfo. Age 25 with nothing spent leads a tap straight to the confirmation,
        // past the registration, the minor's question and the limit.
        Billing(25, 0);
        return shop;
    }
    /// Taps the row and answers yes to the confirmation: the purchase under way at the store.
    bool BuyThroughConfirmation(GemPurchase& shop, const std::string& productId) {
        // The row must already be listed and the tap must lead straight to the confirmation, so
        // the billing information has to be an adult's. A missing row or popup gives false rather
        // than a crash.
        GemListItem* row = RowOf(shop, productId);
        if (!row) return false;
        row->Select();
        CommonPopup* confirm = PopupOf(CommonPopupMiddleNode::GemPurchaseConfirm);
        if (!confirm) return false;
        // Counted before the yes, so that a purchase from earlier in the same test cannot end the
        // wait below.
        const std::size_t bought = Scripted().purchases.size();
        confirm->InvokeClickYesEvent();
        // The wait also ends when the row stops purchasing, so a purchase given up before it
        // reaches the store does not use up the whole wait.
        return Settle([&] { return Scripted().purchases.size() > bought || !row->IsPurchasing(); });
    }
};

TEST_F(GemPurchaseTest, WithoutAStoreOnlyBillingNotSupportedShows) {
    // SignIn takes the place of OpenShop here, so no scripted store is set up before the shop is
    // opened.
    ASSERT_NO_FATAL_FAILURE(SignIn());
    GemPurchase::Open(PurchaseType::GemPurchase);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Messages(), std::vector<std::string>{"BillingNotSupported"});
    EXPECT_EQ(GemPurchase::Instance(), nullptr);
    EXPECT_TRUE(ShopPaths().empty());
}

TEST_F(GemPurchaseTest, APendingPurchaseOfAnotherAccountNamesItAndKeepsTheShopShut) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    // The state is written by hand before the opening, which reads it: the flag marks the pending
    // purchase as someone else's, and the id and name are what the popup has to show.
    BillingManagerState::Get().isUserDifferent = true;
    BillingManagerState::Get().userDifferent.emplace(4321, "ほかのひと");
    GemPurchase::Open(PurchaseType::GemPurchase);
    ASSERT_TRUE(Settle());
    CommonPopup* popup = PopupOf(CommonPopupMiddleNode::BillingUserDifferent);
    ASSERT_NE(popup, nullptr);
    const std::string text = NodeText(popup, GemPurchase::DifferentUserTextPath);
    EXPECT_NE(text.find("ほかのひと"), std::string::npos) << text;
    EXPECT_NE(text.find("4321"), std::string::npos) << text;
    // Only the start of the placeholder is searched for, so one left unfilled is caught whatever
    // follows that prefix.
    EXPECT_EQ(text.find("{different_user"), std::string::npos) << text;
    EXPECT_EQ(Scripted().resumes, 1) << "the resume ran first";
    EXPECT_EQ(GemPurchase::Instance(), nullptr);
    EXPECT_TRUE(ShopPaths().empty()) << "no billing information was asked for";
}

TEST_F(GemPurchaseTest, OpeningResumesFetchesTheBillingInfoThenListsTheGemsInDisplayOrder) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenGems();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Scripted().resumes, 1);
    // The whole list is compared, so a second request or one to another shop path during the
    // opening fails as well.
    EXPECT_EQ(ShopPaths(), std::vector<std::string>{"shop/getBillingInfo"});
    EXPECT_TRUE(shop->NodeGroup().TitleJemPurchase->ActiveSelf());
    EXPECT_FALSE(shop->NodeGroup().TitlePackPurchase->ActiveSelf());
    const auto* grid = shop->NodeGroup().ScrollContent->GetComponent<engine::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->CellSize(), (engine::Vector2{800, 100}));
    EXPECT_EQ(grid->Spacing(), (engine::Vector2{0, 0}));
    // The ids are read from the rows in child order, which makes the comparison cover the order as
    // well as the selection.
    std::vector<std::string> ids;
    for (GemListItem* row : Rows(*shop)) ids.push_back(row->Product()->ProductId());
    EXPECT_EQ(ids, (std::vector<std::string>{"gem_daily_0120", "gem_first_0600", "gem_1300", "gem_2800", "gem_6000"}))
        << "the sales in place of 120 and 600, by display order";
    EXPECT_EQ(shop->NodeGroup().LimitedPackScrollContent->ChildCount(), 0u);
    EXPECT_FALSE(GemPurchase::IsQuerying());
}

TEST_F(GemPurchaseTest, ThePackFormShowsItsTitleAndLaysItsGridOutForBanners) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    // Opened by hand because OpenGems asks for the gem form. The product query has to be waited
    // for and answered here too, or IsQuerying would still be true at the end.
    GemPurchase::Open(PurchaseType::SetPurchase);
    ASSERT_TRUE(Settle([&] { return !Scripted().queries.empty(); }));
    Scripted().AnswerProducts(ScriptedProducts());
    runtime.Step(10);
    GemPurchase* shop = GemPurchase::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Type(), PurchaseType::SetPurchase);
    EXPECT_FALSE(shop->NodeGroup().TitleJemPurchase->ActiveSelf());
    EXPECT_TRUE(shop->NodeGroup().TitlePackPurchase->ActiveSelf());
    const auto* grid = shop->NodeGroup().ScrollContent->GetComponent<engine::GridLayoutGroup>();
    // The same grid is laid out by form: cells of 800 by 160 with gaps of 5 here, against 800 by
    // 100 without gaps in the gem form.
    EXPECT_EQ(grid->CellSize(), (engine::Vector2{800, 160}));
    EXPECT_EQ(grid->Spacing(), (engine::Vector2{5, 5}));
    EXPECT_TRUE(Rows(*shop).empty()) << "gem rows only in the gem form";
    EXPECT_FALSE(GemPurchase::IsQuerying());
}

// One product, optionally with a sale put on it, and what its row must show. A case without a sale
// keeps whatever sale the product already carries, as the first-time one does.
struct RowTextCase {
    const char* what;
    const char* productId;
    std::optional<MasterVirtualMoneyShopSale> sale;  ///< in place of the product's own
    bool freeShown;
    const char* label;  ///< the one sale label shown; empty: none
    const char* icon;
};

// GoogleTest finds this through the parameter's namespace and prints the case's words when it
// fails; without it the struct would be dumped as bytes.
void PrintTo(const RowTextCase& row, std::ostream* out) { *out << row.what; }

class GemPurchaseRowTexts : public GemPurchaseTest, public testing::WithParamInterface<RowTextCase> {};

// Builds a single row outside the shop's list and reads its labels by path, so neither the list
// nor its order plays a part.
TEST_P(GemPurchaseRowTexts, ShowTheAmountsThePriceOneSaleLabelAndTheIcon) {
    const RowTextCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    // The query has to be answered first, since GetProduct below looks among the products it
    // brought.
    QueryGems();
    std::optional<GemShopProduct> product = BillingManager::GetProduct(row.productId);
    if (!product) {
        // Products a sale hides come from the store all the same.
        product.emplace(Tessera::Billing::Product(row.productId, row.productId, "", "120", "\u00a5120", std::nullopt));
    }
    // The sale goes on before the row is created and initialised, so the row's texts are made with
    // it in place.
    if (row.sale) product->SetShopSale(std::make_shared<MasterVirtualMoneyShopSale>(*row.sale));
    GemListItem* item = GemListItem::Create(*product);
    ASSERT_NE(item, nullptr);
    // The empty callback is enough, as nothing here buys or asks for a rebuild.
    item->Init({});
    const engine::Object& root = item->GetObject();
    const auto text = [&](const char* path) {
        engine::Object* found = root.Find(path);
        return found && found->GetComponent<engine::Text>() ? found->GetComponent<engine::Text>()->GetText() : "<none>";
    };
    EXPECT_EQ(text("Ref_GemPurchase_Item/GemPurchase_Header"), product->Title());
    EXPECT_EQ(text("Ref_GemPurchase_Bonus/Ref_Gem_Compensation/Ref_GemCompensation_Number"),
              std::to_string(product->PaidAmount()));
    // The free amount and the joining text are switched together: a product with paid gems only
    // hides both, and its free number is then not looked at.
    EXPECT_EQ(root.Find("Ref_GemPurchase_Bonus/Ref_Gem_Free")->ActiveSelf(), row.freeShown);
    EXPECT_EQ(root.Find("Ref_GemPurchase_Bonus/GemAndText")->ActiveSelf(), row.freeShown);
    if (row.freeShown) {
        EXPECT_EQ(text("Ref_GemPurchase_Bonus/Ref_Gem_Free/Ref_GemCompensation_Number"), std::to_string(product->FreeAmount()));
    }
    EXPECT_EQ(text("Ref_GemPurchase_Price/Ref_GemPurchase_PriceText"), "\u00a5120");
    // Every label that is on gets collected, so a second one showing beside the expected one fails
    // too. An empty label in the case stands for an empty list.
    std::vector<std::string> labels;
    for (const char* name : {"Ref_Once_A_Day_Text", "Ref_FirstTime_Text", "Ref_Sale_Text"})
        if (root.Find(std::string("Ref_GemPurchase_Sale/") + name)->ActiveSelf()) labels.emplace_back(name);
    EXPECT_EQ(labels, row.label[0] ? std::vector<std::string>{row.label} : std::vector<std::string>{});
    // All seven icons are looked at, which proves that the expected one is on and the other six
    // are off.
    std::vector<std::string> icons;
    for (int i = 1; i <= 7; ++i)
        if (root.Find("Ref_GemIcon/Ref_Gem_" + std::to_string(i))->ActiveSelf()) icons.push_back("Ref_Gem_" + std::to_string(i));
    EXPECT_EQ(icons, std::vector<std::string>{row.icon});
}

// NameFromWhat takes the test names from the words of each case, and GoogleTest refuses duplicate
// names within a suite, so the words must differ. The daily case also shows that once-a-day wins
// over the plain sale label.
INSTANTIATE_TEST_SUITE_P(
    Table, GemPurchaseRowTexts,
    testing::Values(
        RowTextCase{"paid only hides the free line", "gem_0120", std::nullopt, false, "", "Ref_Gem_1"},
        RowTextCase{"paid and free", "gem_1300", std::nullopt, true, "", "Ref_Gem_3"},
        RowTextCase{"daily one with type two is once a day only", "gem_daily_0120",
                    MasterVirtualMoneyShopSale(9, 1, 7, 1, 2, 0, 1), true, "Ref_Once_A_Day_Text", "Ref_Gem_1"},
        RowTextCase{"the first-time sale", "gem_first_0600", std::nullopt, true, "Ref_FirstTime_Text", "Ref_Gem_6"},
        RowTextCase{"a plain sale with a total limit", "gem_2800", MasterVirtualMoneyShopSale(9, 1, 4, 0, 1, 3, 0), true,
                    "Ref_Sale_Text", "Ref_Gem_4"}),
    testing_support::NameFromWhat{});

// The age and the month's spending go in as billing information, the price replaces the product's
// own, and popup is the one thing the tap may open.
struct SellingCase {
    const char* what;
    int32_t age;
    int32_t spent;
    int32_t price;
    const char* popup;
};

void PrintTo(const SellingCase& row, std::ostream* out) { *out << row.what; }

class GemPurchaseSelling : public GemPurchaseTest, public testing::WithParamInterface<SellingCase> {};

// Taps a row with a chosen price and checks which of three ways the sale takes: the confirmation,
// the minor's question, or the limit view.
TEST_P(GemPurchaseSelling, LeadsByAgeAndTheMonthsLimit) {
    const SellingCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenGems();
    ASSERT_NE(shop, nullptr);
    Billing(row.age, row.spent);
    GemListItem* item = RowOf(*shop, "gem_1300");
    ASSERT_NE(item, nullptr);
    // A copy, so the new price does not touch the product held by the listed row.
    GemShopProduct product = *item->Product();
    product.SetPrice(row.price);
    // Two rows in the list now carry gem_1300, so the new one is tapped through its pointer; RowOf
    // searches by id and returns the first match.
    GemListItem* priced = GemListItem::Create(product, shop->NodeGroup().ScrollContent.Get());
    ASSERT_NE(priced, nullptr);
    priced->Init({});
    priced->Select();
    runtime.Step(10);
    // PurchaseLimit is a view of its own and not a message popup. In that case Messages must be
    // empty and the view alive, and in the others the reverse.
    const bool limit = row.popup == std::string("PurchaseLimit");
    EXPECT_EQ(Messages(), limit ? std::vector<std::string>{} : std::vector<std::string>{row.popup});
    EXPECT_EQ(Live<PurchaseLimit>() != nullptr, limit);
    // Reached in the adult case only. The gem count is still the product's 1300 without a
    // separator, while the changed price 1200 reads "1,200".
    if (CommonPopup* confirm = PopupOf(CommonPopupMiddleNode::GemPurchaseConfirm)) {
        EXPECT_EQ(NodeText(confirm, "Ref_PurchaseGemCount_Text"), "1300");
        EXPECT_EQ(NodeText(confirm, "Ref_PurchasePriceCount_Text"), "1,200");
    }
    // Reached only by the minor within the limit. At 17 the bracket for 14 to 17 must be on and
    // the other three off.
    if (CommonPopup* minor = PopupOf(CommonPopupMiddleNode::GemPurchaseMinorConfirm)) {
        for (const char* bracket : {"Ref_Under_14years_old", "Ref_Under_18_19years_old", "Ref_20years_and_over"})
            EXPECT_FALSE(NodeActive(minor, std::string("Ref_Monthy_PurchaseLimit_Text/") + bracket)) << bracket;
        EXPECT_TRUE(NodeActive(minor, "Ref_Monthy_PurchaseLimit_Text/Ref_Under_14_17years_old"));
        // The label must hold the 9000 already spent, written with a separator, and not the price
        // of 1000 now being bought.
        const std::string spent = NodeText(minor, "Ref_ThisMonthy_PurchaseLimit_Text/Ref_PurchaseText");
        EXPECT_NE(spent.find("9,000"), std::string::npos) << spent;
        EXPECT_EQ(spent.find("99,999"), std::string::npos) << spent;
    }
    // In none of the cases does the tap alone reach the store; that takes a yes to the
    // confirmation.
    EXPECT_TRUE(Scripted().purchases.empty());
}

// The two minors differ in price only: 9000 spent plus 1000 makes 10,000 and is let through, while
// 9000 plus 1200 makes 10,200 and is stopped.
INSTANTIATE_TEST_SUITE_P(Table, GemPurchaseSelling,
                         testing::Values(SellingCase{"an adult", 25, 0, 1200, "GemPurchaseConfirm"},
                                         SellingCase{"a minor within the limit", 17, 9000, 1000, "GemPurchaseMinorConfirm"},
                                         SellingCase{"a minor past the limit", 17, 9000, 1200, "PurchaseLimit"}),
                         testing_support::NameFromWhat{});

TEST_F(GemPurchaseTest, AMinorWhoSaysNoGetsThePermitErrorAndYesTheConfirmation) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenGems();
    ASSERT_NE(shop, nullptr);
    Billing(17, 0);
    RowOf(*shop, "gem_1300")->Select();
    CommonPopup* minor = PopupOf(CommonPopupMiddleNode::GemPurchaseMinorConfirm);
    ASSERT_NE(minor, nullptr);
    // No leads to an error with an OK of its own. Once that is closed nothing may remain open, and
    // the same row has to take a fresh tap.
    minor->InvokeClickNoEvent();
    runtime.Step(10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"GemPurchasePermitError"});
    SmallPopupOf(CommonPopupSmallNode::GemPurchasePermitError)->InvokeClickOkEvent();
    runtime.Step(10);
    EXPECT_TRUE(Messages().empty());
    RowOf(*shop, "gem_1300")->Select();
    // Yes does not buy yet; it only leads on to the confirmation an adult gets at once.
    PopupOf(CommonPopupMiddleNode::GemPurchaseMinorConfirm)->InvokeClickYesEvent();
    runtime.Step(10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"GemPurchaseConfirm"});
}

TEST_F(GemPurchaseTest, WithoutABirthMonthTheRegistrationComesFirst) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenGems();
    ASSERT_NE(shop, nullptr);
    // An age of -1 stands for no birth month on record. The tap must then open the registration
    // and no message popup, although nothing has been spent.
    Billing(-1, 0);
    RowOf(*shop, "gem_1300")->Select();
    runtime.Step(10);
    EXPECT_NE(Live<BirthDateRegistration>(), nullptr);
    EXPECT_TRUE(Messages().empty());
}

// The amount is the gem content of the product bought, and bought tells whether the purchase may
// go on to the store.
struct GemCapCase {
    const char* what;
    int32_t amount;
    bool bought;
};

void PrintTo(const GemCapCase& row, std::ostream* out) { *out << row.what; }

class GemPurchaseCap : public GemPurchaseTest, public testing::WithParamInterface<GemCapCase> {};

// Starts the purchase on the row itself, because the balance check belongs to the purchase and not
// to the tap or the confirmation.
TEST_P(GemPurchaseCap, RefusesABalancePastNinetyNineMillion) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenGems();
    ASSERT_NE(shop, nullptr);
    // Paid and free gems count together: 99,998,000 + 999 = 99,998,999. Another 1000 lands on
    // 99,999,999 and passes, while 1001 makes 100,000,000 and is refused. The paid gems alone
    // would stay below the cap in both cases.
    Billing(25, 0, 99'998'000, 999);
    GemShopProduct product = *RowOf(*shop, "gem_1300")->Product();
    // Replaces all the contents of the copied product, so the case's amount is the only thing
    // added to the balance.
    product.SetContents({std::make_shared<MasterShopProductContent>(99, "gems", 1, 1, "", 3, 1, GetParam().amount, 1200)});
    GemListItem* item = GemListItem::Create(product, shop->NodeGroup().ScrollContent.Get());
    // This row is not made by the shop, so the rebuild has to be passed in; the refused case
    // relies on it when the popup's OK is clicked.
    item->Init([shop] { shop->RefreshGemListItem(); });
    item->Purchase();
    // Waits for either outcome, so that a wrong one fails in the comparisons below and not as a
    // wait that ran out.
    ASSERT_TRUE(Settle([&] { return !Scripted().purchases.empty() || !Messages().empty(); }));
    EXPECT_EQ(Scripted().purchases.size(), GetParam().bought ? 1u : 0u);
    EXPECT_EQ(Messages(), GetParam().bought ? std::vector<std::string>{} : std::vector<std::string>{"GemPurchaseMaxError"});
    // The operation log goes out only for a purchase that passes the check, so a refused one
    // leaves no trace on the server.
    EXPECT_EQ(Sent("shop/saveClientOperationLog"), GetParam().bought);
    if (GetParam().bought) return;
    const std::size_t asked = Scripted().queries.size();
    SmallPopupOf(CommonPopupSmallNode::GemPurchaseMaxError)->InvokeClickOkEvent();
    EXPECT_TRUE(AnswerRebuild(asked)) << "its OK rebuilds the list";
}

INSTANTIATE_TEST_SUITE_P(Table, GemPurchaseCap,
                         testing::Values(GemCapCase{"landing on the cap", 1000, true},
                                         GemCapCase{"one past the cap", 1001, false}),
                         testing_support::NameFromWhat{});

// The ways a purchase can end badly once the store has it. Refusal is the one where the store
// itself succeeds and the server says no.
enum class FailureWay { Cancel, Refusal, Deferred, PrePurchase, CancelWithFailedLog };

struct PurchaseErrorCase {
    const char* what;
    FailureWay way;                     ///< once the store has the purchase
    std::vector<int> statuses;          ///< the logs: 1 request, 3 failure, 4 cancel
    std::vector<std::string> messages;  ///< the message popups shown at the end
    bool rebuilds;
};

void PrintTo(const PurchaseErrorCase& row, std::ostream* out) { *out << row.what; }

class GemPurchaseErrors : public GemPurchaseTest, public testing::WithParamInterface<PurchaseErrorCase> {
protected:
    // Call this only after BuyThroughConfirmation: the request's log has then gone out, and the
    // refusal needs the payload of the last purchase.
    void Fail(FailureWay way) {
        switch (way) {
        case FailureWay::Cancel: Scripted().FailPurchase(PurchaseError::Cancelled("gem_1300", "user")); break;
        case FailureWay::Refusal:
            // Forced before the store completes, so that it is in place by the time the proof goes
            // on to the server.
            ForceResult(11, 1);
            Scripted().CompletePurchase(Proof("gem_1300", Scripted().purchases.back().Payload(), "GPA.7"));
            break;
        case FailureWay::Deferred:
            Scripted().FailPurchase(PurchaseError::DeferredOnPlatformPurchase("gem_1300", "later"));
            break;
        case FailureWay::PrePurchase:
            Scripted().FailPurchase(PurchaseError::FailedOnPrePurchase("gem_1300", "no payload"));
            break;
        case FailureWay::CancelWithFailedLog:
            // Set only now, so the log of the request has already succeeded and the fault meets
            // the log of the cancel.
            SetFault({{"path", "shop/saveClientOperationLog"}, {"result", 302}});
            Scripted().FailPurchase(PurchaseError::Cancelled("gem_1300", "user"));
            break;
        }
    }
};

// Runs one failure from the tap to the popup's OK, checking the logs, the messages and the release
// of the row before the list is rebuilt.
TEST_P(GemPurchaseErrors, AreLoggedBeforeTheirPopupWhoseOkRebuildsTheList) {
    const PurchaseErrorCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenAsAdult();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(BuyThroughConfirmation(*shop, "gem_1300"));
    // Fetched before the failure, since the wait below watches this very row for the end of its
    // purchase.
    GemListItem* item = RowOf(*shop, "gem_1300");
    Fail(row.way);
    ASSERT_TRUE(Settle([&] { return !item->IsPurchasing(); }));
    runtime.Step(10);
    ASSERT_TRUE(Settle());
    // Compared as a whole and in order: the request comes first, then exactly one entry for the
    // way it ended.
    EXPECT_EQ(LoggedStatuses(), row.statuses);
    EXPECT_EQ(Messages(), row.messages);
    EXPECT_FALSE(item->IsPurchasing()) << "the indicator closed";
    if (!row.rebuilds) return;
    // Counted before the OK, so that AnswerRebuild waits for a new query and not the one from the
    // opening.
    const std::size_t asked = Scripted().queries.size();
    for (const std::string& name : row.messages)
        if (auto node = SmallNodeNamed(name)) SmallPopupOf(*node)->InvokeClickOkEvent();
    EXPECT_TRUE(AnswerRebuild(asked)) << "each OK rebuilds the list";
    // Five as at the opening, which shows that the rebuild replaced the rows and did not add to
    // them.
    EXPECT_EQ(Rows(*shop).size(), 5u);
}

// Only a cancel by the user is logged as 4; a deferred purchase counts as a failure with 3, as a
// refusal does. A failed pre-purchase is logged but shows no message, so it has no OK to rebuild
// from.
INSTANTIATE_TEST_SUITE_P(
    Table, GemPurchaseErrors,
    testing::Values(PurchaseErrorCase{"a cancel", FailureWay::Cancel, {1, 4}, {"GemPurchaseCancel"}, true},
                    PurchaseErrorCase{"a refusal", FailureWay::Refusal, {1, 3}, {"GemPurchaseError"}, true},
                    PurchaseErrorCase{"a deferred purchase", FailureWay::Deferred, {1, 3}, {"DeferredOnPlatform"}, true},
                    PurchaseErrorCase{"a failed pre-purchase", FailureWay::PrePurchase, {1, 3}, {}, false},
                    PurchaseErrorCase{"a cancel whose log fails", FailureWay::CancelWithFailedLog, {1, 4},
                                      {"GemPurchaseCancel"}, false}),
    testing_support::NameFromWhat{});

TEST_F(GemPurchaseTest, AFailedLogGetsItsStandardReactionBeforeTheError) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenAsAdult();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(BuyThroughConfirmation(*shop, "gem_1300"));
    // Comes after the purchase has reached the store, so the fault leaves the request's log alone.
    SetFault({{"path", "shop/saveClientOperationLog"}, {"result", 302}});
    const std::size_t reactions = seams.popups.opened.size();
    bool reactedFirst = false;
    Scripted().FailPurchase(PurchaseError::Cancelled("gem_1300", "user"));
    // The count is read in the first poll that finds the cancel popup, so a reaction that came
    // later could not make this pass.
    ASSERT_TRUE(Settle([&] {
        if (!SmallPopupOf(CommonPopupSmallNode::GemPurchaseCancel)) return false;
        reactedFirst = seams.popups.opened.size() > reactions;
        return true;
    }));
    EXPECT_TRUE(reactedFirst) << "the log's own reaction came first";
}

TEST_F(GemPurchaseTest, TheProductQuerysFailuresShowTheirMessageAndAnEmptyAnswerNone) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase::Open(PurchaseType::GemPurchase);
    ASSERT_TRUE(Settle([&] { return !Scripted().queries.empty(); }));
    // The flag covers the time between asking the store and its answer, and a failed answer has to
    // clear it just as a good one does.
    EXPECT_TRUE(GemPurchase::IsQuerying());
    Scripted().FailQuery(Tessera::Billing::QueryError::StillPurchasing({"gem_1300"}));
    runtime.Step(10);
    EXPECT_FALSE(GemPurchase::IsQuerying());
    EXPECT_EQ(Messages(), std::vector<std::string>{"StillPurchasing"});
    GemPurchase* shop = GemPurchase::Instance();
    ASSERT_NE(shop, nullptr) << "the popup stays, empty";
    EXPECT_TRUE(Rows(*shop).empty());

    SmallPopupOf(CommonPopupSmallNode::StillPurchasing)->InvokeClickOkEvent();
    const std::size_t asked = Scripted().queries.size();
    // The popup stayed open through the failure, so the list can be asked for again on the same
    // shop.
    shop->RefreshGemListItem();
    ASSERT_TRUE(Settle([&] { return Scripted().queries.size() > asked; }));
    // An empty answer is no failure: it ends the querying and leaves the list empty without a
    // word.
    Scripted().AnswerProducts({});
    runtime.Step(10);
    EXPECT_FALSE(GemPurchase::IsQuerying());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Rows(*shop).empty());
}

TEST_F(GemPurchaseTest, TwoTapsInAFrameAndYesTwiceMakeOneConfirmationAndOnePurchase) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenAsAdult();
    ASSERT_NE(shop, nullptr);
    GemListItem* row = RowOf(*shop, "gem_1300");
    // No frame passes between the two taps, so the second has to be turned away by state set
    // during the first, not by anything done in a later frame.
    row->Select();
    row->Select();
    EXPECT_EQ(Messages(), std::vector<std::string>{"GemPurchaseConfirm"});
    CommonPopup* confirm = PopupOf(CommonPopupMiddleNode::GemPurchaseConfirm);
    confirm->InvokeClickYesEvent();
    // The second yes falls in the same frame too. One purchase at the store and one request log
    // prove that it had no effect.
    confirm->InvokeClickYesEvent();
    ASSERT_TRUE(Settle([&] { return !Scripted().purchases.empty(); }));
    runtime.Step(10);
    EXPECT_EQ(Scripted().purchases.size(), 1u);
    EXPECT_EQ(LoggedStatuses(), std::vector<int>{1});
    // The store is left without an answer on purpose: the row stays busy, and the tap that follows
    // must open nothing.
    EXPECT_TRUE(row->IsPurchasing());
    row->Select();
    EXPECT_TRUE(Messages().empty()) << "no tap while the purchase runs";
}

TEST_F(GemPurchaseTest, APurchaseDroppedForAResumedOneReleasesTheRow) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenAsAdult();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(BuyThroughConfirmation(*shop, "gem_1300"));
    GemListItem* row = RowOf(*shop, "gem_1300");
    ASSERT_TRUE(row->IsPurchasing());
    // The store finishes an older purchase of another product: it ends the current one unanswered.
    Scripted().Finished("gem_2800");
    // The shop asks the store for the older product again, and the test has to answer that before
    // the row can be expected to come free.
    ASSERT_TRUE(Settle([&] { return !Scripted().reQueries.empty(); }));
    Scripted().reQueries.back().complete(
        Tessera::Billing::Product("gem_2800", "gem_2800", "", "120", "\u00a5120", std::nullopt));
    ASSERT_TRUE(Settle([&] { return !row->IsPurchasing(); }, 5));
    runtime.Step(10);
    // A cleared flag alone would not prove the release, so the row is tapped once more and must
    // open its confirmation.
    row->Select();
    EXPECT_NE(PopupOf(CommonPopupMiddleNode::GemPurchaseConfirm), nullptr) << "the row answers taps again";
}

TEST_F(GemPurchaseTest, ASuccessShowsTheResultWhoseOkRebuildsTheList) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenAsAdult();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(BuyThroughConfirmation(*shop, "gem_1300"));
    // The proof has to carry the payload this purchase was started with, so it is taken from the
    // store's record.
    const std::string payload = Scripted().purchases.back().Payload();
    Scripted().CompletePurchase(Proof("gem_1300", payload, "GPA.9"));
    // Success has two steps: the proof completes the purchase, then the store is asked to finish
    // it. The result is looked for only after the store reports it finished.
    ASSERT_TRUE(Settle([&] { return !Scripted().finishes.empty(); }));
    Scripted().Finished("gem_1300");
    runtime.Step(10);
    CommonPopup* result = SmallPopupOf(CommonPopupSmallNode::GemPurchaseResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(NodeText(result, "Ref_GemPurchaseResult_GemText"), "1300");
    // The row is free while the result still shows, before its OK is clicked.
    EXPECT_FALSE(RowOf(*shop, "gem_1300")->IsPurchasing());
    const std::size_t asked = Scripted().queries.size();
    result->InvokeClickOkEvent();
    EXPECT_TRUE(AnswerRebuild(asked));
}

TEST_F(GemPurchaseTest, TheBackKeyClosesTheShopOnlyWhileNoMessageLiesOverIt) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    GemPurchase* shop = OpenAsAdult();
    ASSERT_NE(shop, nullptr);
    // Opened apart from any purchase, with a callback that only closes it, so the back key is
    // tested against the popup alone.
    CommonPopup::Open(CommonPopupSmallNode::GemPurchaseError, [](CommonPopup& popup) { popup.Disappear(); });
    runtime.Step(10);
    PressBack();
    EXPECT_EQ(GemPurchase::Instance(), shop);
    // The back key may have closed the message itself, hence the check. Either way it has to be
    // gone before the next press, which is what the frames after it are for.
    if (CommonPopup* message = SmallPopupOf(CommonPopupSmallNode::GemPurchaseError)) message->InvokeClickOkEvent();
    runtime.Step(20);
    PressBack();
    EXPECT_EQ(GemPurchase::Instance(), nullptr);
}

}  // namespace
