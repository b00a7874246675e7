// The gem shop's pack form over the scripted store against the development server: the banners with
// their counts, countdowns and sold-out looks, the offer's texts, and the selling sequence with its
// refusals, errors, success and taps that come twice.
#include "shop/LimitedPackBanner.h"

#include "GemShopFixture.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "sdk/billing/PurchaseError.h"
#include "shop/LimitedPackConfirm.h"
#include "shop/ProductDetail.h"
#include "shop/PurchaseLimit.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using shop_test::StoreKind;
using Tessera::Billing::PurchaseError;

// Each test walks the player's road: OpenPacks opens the form and answers the store's product
// query, OfferOf presses a banner, and the test then plays the store's side by hand through
// Scripted(). Nothing at the scripted store moves on by itself, so a test that skips an answer
// leaves the purchase hanging.
struct LimitedPackTest : shop_test::GemShopFixture {
    void SetUp() override {
        GemShopFixture::SetUp();
        // A failed ASSERT returns only from the function it stands in, so the base set-up can fail
        // and still come back here. Without this check the shop would be opened on a half-built
        // fixture.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    }
    /// The pack form with its banners.
    GemPurchase* OpenPacks() {
        // The count is taken before the form opens, so the wait ends on the query this opening
        // causes and not on an earlier one. The products may be answered only once that query is
        // there; if none comes the result is null.
        const std::size_t asked = Scripted().queries.size();
        GemPurchase::Open(PurchaseType::SetPurchase);
        if (!Settle([&] { return Scripted().queries.size() > asked; })) return nullptr;
        Scripted().AnswerProducts(ScriptedProducts());
        runtime.Step(10);
        return GemPurchase::Instance();
    }
    static LimitedPackBanner* BannerOf(const GemPurchase& shop, const std::string& productId) {
        // Children without a banner component and banners without a product are passed over. The
        // result is null when there is no scroll content or no banner sells the product.
        if (engine::Object* content = shop.NodeGroup().ScrollContent.Get())
            for (engine::Object* child : content->Children())
                if (auto* banner = child->GetComponent<LimitedPackBanner>())
                    if (banner->Product() && banner->Product()->ProductId() == productId) return banner;
        return nullptr;
    }
    /// The offer of the pack shown in the open pack form.
    LimitedPackConfirm* OfferOf(const std::string& productId) {
        // The offer is reached as a player reaches it, by the banner's click, so the banner's own
        // wiring is tested too. Null comes back when the shop is closed or has no such banner.
        GemPurchase* shop = GemPurchase::Instance();
        LimitedPackBanner* banner = shop ? BannerOf(*shop, productId) : nullptr;
        if (!banner) return nullptr;
        banner->NodeGroup().BannerButton->GetComponent<engine::Button>()->OnClick().Raise();
        runtime.Step(10);
        return Live<LimitedPackConfirm>();
    }
    /// The pack bought so far, in the cached billing information, with the player's age and balance.
    static void PackBilling(int32_t age, int32_t packId, int32_t bought, int32_t paid = 0) {
        // This fills the client's cache directly, without a request to the server. A banner or
        // offer has to be created after this call to be built from the new count.
        net::wire::BillingInfo info;
        info.Age = age;
        info.PaidGem = paid;
        net::wire::PurchaseCounterInfoPack counter;
        counter.ShopPackID = packId;
        counter.Amount = bought;
        info.PurchaseCounterInfoPack.push_back(counter);
        BillingManager::UpdateBillingInfo(info);
    }
    // A missing text node gives a marker instead of an empty string, so a check that expects an
    // empty label still fails when the node itself is gone.
    static std::string Label(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    // A null node counts as not shown, so expecting false covers both a hidden node and an absent
    // one.
    static bool Shown(const engine::Object* node) { return node && node->ActiveSelf(); }
    /// Purchase pressed, the store holding the purchase.
    bool PressPurchase(LimitedPackConfirm& offer) {
        const std::size_t bought = Scripted().purchases.size();
        offer.NodeGroup().PurchaseButton->OnClick().Raise();
        // The wait ends on either outcome, a purchase at the store or an offer that has stopped
        // purchasing, so a refused press does not run into the time limit. The second comparison
        // then tells the two apart: true only if the store received a purchase.
        return Settle([&] { return Scripted().purchases.size() > bought || !offer.IsPurchasing(); }) &&
               Scripted().purchases.size() > bought;
    }
};

// The three packs stand for three cases: a counted pack with a dated end, a pack with neither
// count nor end, and a pack whose period runs from the player's own progress.
TEST_F(LimitedPackTest, ThePackFormShowsOneBannerPerPackWithItsCountAndCountdown) {
    GemPurchase* shop = OpenPacks();
    ASSERT_NE(shop, nullptr);
    LimitedPackBanner* daily = BannerOf(*shop, "pack_daily");
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->HasStartedAppear());
    EXPECT_EQ(daily->Look(), LimitedPackRules::BannerLook::Count);
    EXPECT_EQ(Label(daily->NodeGroup().LimitCountText), "1");
    EXPECT_NE(daily->GetObject().Find("Ref_Banner")->GetComponent<engine::Image>()->GetSprite(), nullptr)
        << "the picture LimitedPack_Banner_p00013";
    runtime.Step(2);
    const auto& time = daily->NodeGroup().TimeLimit;
    EXPECT_TRUE(daily->IsDateDisp());
    EXPECT_TRUE(Shown(time.DayRoot.Get()));
    EXPECT_FALSE(Shown(time.HourRoot.Get()));
    EXPECT_FALSE(Shown(time.Expired.Get()));
    // The offer's test shows this pack ending 2099/12/31 23:59, so the number of days shrinks
    // daily and cannot be compared exactly; more than a year remains until late 2098. Text that is
    // not a number makes stoi throw, which fails the test as well.
    EXPECT_GT(std::stoi(Label(time.DayText)), 365);

    LimitedPackBanner* anniversary = BannerOf(*shop, "pack_anniversary");
    ASSERT_NE(anniversary, nullptr);
    EXPECT_EQ(anniversary->Look(), LimitedPackRules::BannerLook::NoCount);
    EXPECT_FALSE(Shown(anniversary->NodeGroup().LimitCount.Get()));
    // That end date is treated as no end at all: the banner runs no countdown, and the offer
    // leaves its end text empty.
    EXPECT_FALSE(anniversary->IsDateDisp()) << "the end 2200-12-31 00:00:00";
    EXPECT_FALSE(Shown(anniversary->NodeGroup().TimeLimit.Root.Get()));

    LimitedPackBanner* beginner = BannerOf(*shop, "pack_beginner");
    ASSERT_NE(beginner, nullptr) << "seven days from the tutorial's end";
    EXPECT_EQ(Label(beginner->NodeGroup().LimitCountText), "1");
}

TEST_F(LimitedPackTest, ASoldOutPackIsMarkedOrHiddenByItsDisplayType) {
    GemPurchase* shop = OpenPacks();
    ASSERT_NE(shop, nullptr);
    LimitedPackBanner* daily = BannerOf(*shop, "pack_daily");
    ASSERT_NE(daily, nullptr);
    // A copy, so the display type set further down does not reach the product behind the banner in
    // the open form.
    GemShopProduct product = *daily->Product();
    // The daily pack allows one purchase, as its banner's count shows, so one bought leaves 1 - 1
    // = 0. The billing goes in before the banner is created, because the look is decided from it.
    PackBilling(25, product.ShopPack()->id(), 1);
    LimitedPackBanner* marked = LimitedPackBanner::Create(product);
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(Shown(marked->NodeGroup().SoldOut.Get()));
    EXPECT_FALSE(marked->NodeGroup().BannerButton->GetComponent<engine::Button>()->IsInteractable());
    product.SetDisplayType(1);
    // With display type 1 the same sold-out product still yields a banner, but its object is
    // switched off. Callers therefore get a non-null result and have to look at the active state.
    LimitedPackBanner* hidden = LimitedPackBanner::Create(product);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->GetObject().ActiveSelf());

    GemShopProduct unpictured = *daily->Product();
    // The number is padded to five digits in the picture's name, 99 giving p00099. With no such
    // picture the banner falls back to the sold-out look and cannot be pressed, although the
    // counter set above belongs to the daily pack.
    unpictured.SetShopPack(std::make_shared<MasterVirtualMoneyShopPack>(99, 2, 99, 0, 0, "", "", 0));
    LimitedPackBanner* missing = LimitedPackBanner::Create(unpictured);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Look(), LimitedPackRules::BannerLook::SoldOut) << "no picture LimitedPack_Banner_p00099";
    EXPECT_FALSE(missing->NodeGroup().BannerButton->GetComponent<engine::Button>()->IsInteractable());

    GemShopProduct packless = *daily->Product();
    packless.SetShopPack(nullptr);
    // Without a pack there is nothing to sell, and both factories answer null instead of building
    // an empty view, so callers have to check the result.
    EXPECT_EQ(LimitedPackBanner::Create(packless), nullptr);
    EXPECT_EQ(LimitedPackConfirm::Create(packless), nullptr);
}

TEST_F(LimitedPackTest, TheOfferShowsCountPricePeriodAndContents) {
    GemPurchase* shop = OpenPacks();
    ASSERT_NE(shop, nullptr);
    LimitedPackConfirm* offer = OfferOf("pack_daily");
    ASSERT_NE(offer, nullptr);
    const LimitedPackConfirm_NodeGroup& nodes = offer->NodeGroup();
    EXPECT_EQ(Label(nodes.TitleShopNameText), "デイリーパック");
    // The number is what remains, not the limit itself: a limit of one with none bought leaves 1.
    EXPECT_EQ(Label(nodes.TitleLimitedAmountText), "あと1回購入できます");
    // The escape is the half-width yen sign, U+00A5; the full-width sign U+FFE5 looks much alike
    // but would not compare equal.
    EXPECT_EQ(Label(nodes.TitlePriceText), "\u00a5120");
    // Month and day are padded to two digits while the hour is not, hence 0:00 and not 00:00.
    EXPECT_EQ(Label(nodes.PeriodStartAtText), "2020/01/01 0:00");
    EXPECT_EQ(Label(nodes.PeriodEndAtText), "2099/12/31 23:59");
    EXPECT_EQ(Label(nodes.ProductTitle), "デイリーパックの内容");
    // Each row becomes its name and its amount joined by a space. Comparing the whole list checks
    // the number of rows and their order too: paid gems first, then the free bonus.
    std::vector<std::string> rows;
    for (engine::Object* child : nodes.ProductDetail->Children())
        if (auto* row = child->GetComponent<ProductDetail>())
            rows.push_back(Label(row->NodeGroup().ProductNameText) + " " + Label(row->NodeGroup().ProductAmounText));
    EXPECT_EQ(rows, (std::vector<std::string>{"有償ジェム120個 120", "おまけ 無償ジェム240個 240"}));
    EXPECT_FALSE(Shown(nodes.MoreDetail.Get())) << "no link";
    EXPECT_NE(nodes.BannerImage->GetSprite(), nullptr);
    // The first offer has to be gone before the next one opens, because Live finds an offer by its
    // type alone and not by its product.
    offer->OnCancel();
    runtime.Step(20);

    LimitedPackConfirm* anniversary = OfferOf("pack_anniversary");
    ASSERT_NE(anniversary, nullptr);
    EXPECT_FALSE(Shown(&anniversary->NodeGroup().TitleLimitedAmountText->GetObject())) << "no limits";
    EXPECT_EQ(Label(anniversary->NodeGroup().PeriodEndAtText), "") << "the end without one";
    anniversary->OnCancel();
    runtime.Step(20);

    GemShopProduct periodless = *BannerOf(*shop, "pack_daily")->Product();
    // The 3 passed as the fourth argument is the purchase limit; nothing of this pack is bought,
    // so the offer announces 3 - 0 = 3 remaining. The offer is created directly, as no banner of
    // the form sells this product.
    periodless.SetShopPack(std::make_shared<MasterVirtualMoneyShopPack>(99, 2, 99, 3, 0, "", "", 0));
    periodless.SetInfoLink("https://127.0.0.1/pack");
    LimitedPackConfirm* bare = LimitedPackConfirm::Create(periodless);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(Shown(bare->NodeGroup().PeriodTop.Get())) << "the minimum start";
    EXPECT_TRUE(Shown(bare->NodeGroup().MoreDetail.Get()));
    EXPECT_EQ(Label(bare->NodeGroup().TitleLimitedAmountText), "あと3回購入できます");
}

TEST_F(LimitedPackTest, AnAdultBuysAtOnceAndTheResultNamesThePack) {
    GemPurchase* shop = OpenPacks();
    ASSERT_NE(shop, nullptr);
    Billing(25, 0);
    LimitedPackConfirm* offer = OfferOf("pack_daily");
    ASSERT_NE(offer, nullptr);
    // The offer is destroyed during this test. The engine reference then turns false and can still
    // be asked, while the plain pointer would dangle.
    const engine::Ref<LimitedPackConfirm> held = offer;
    const std::size_t bought = Scripted().purchases.size();
    offer->NodeGroup().PurchaseButton->OnClick().Raise();
    // No step runs between the two presses, so the second arrives before the first has had a frame
    // to show any effect. The purchasing state has to be taken at once for this to buy only one
    // pack.
    offer->NodeGroup().PurchaseButton->OnClick().Raise();
    ASSERT_TRUE(Settle([&] { return Scripted().purchases.size() > bought; }));
    // The wait above ends with the first purchase. These steps give a wrong second one time to
    // arrive before the exact count is checked.
    runtime.Step(5);
    EXPECT_EQ(Scripted().purchases.size(), bought + 1) << "pressed twice in one frame, bought once";
    EXPECT_TRUE(Messages().empty()) << "no second confirmation";
    // The proof carries the payload the store was handed with this very purchase. The order is
    // fixed: the store completes, the client checks with the server and asks to finish, and only
    // then can the store report it finished.
    Scripted().CompletePurchase(Proof("pack_daily", Scripted().purchases.back().Payload(), "GPA.31"));
    ASSERT_TRUE(Settle([&] { return !Scripted().finishes.empty(); }));
    Scripted().Finished("pack_daily");
    runtime.Step(10);
    CommonPopup* result = SmallPopupOf(CommonPopupSmallNode::LimitedPackPurchaseResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(NodeText(result, LimitedPackConfirm::ResultHeaderPath), "デイリーパック");
    EXPECT_FALSE(held->IsPurchasing());
    result->InvokeClickOkEvent();
    Animate(40);
    EXPECT_FALSE(held) << "the offer closed";
    EXPECT_EQ(GemPurchase::Instance(), nullptr) << "and the gem shop with it";
}

TEST_F(LimitedPackTest, A19YearOldWithinTheLimitConfirmsAndNoBuysNothing) {
    GemPurchase* shop = OpenPacks();
    ASSERT_NE(shop, nullptr);
    Billing(19, 0);
    LimitedPackConfirm* offer = OfferOf("pack_daily");
    ASSERT_NE(offer, nullptr);
    offer->Select();
    runtime.Step(5);
    // At 19 a purchase within the limit is not refused but has to be confirmed first, and the
    // popup shows the text for that age group instead of the one for adults.
    CommonPopup* confirm = PopupOf(CommonPopupMiddleNode::GemPurchaseMinorConfirm);
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(NodeActive(confirm, "Ref_Monthy_PurchaseLimit_Text/Ref_Under_18_19years_old"));
    EXPECT_FALSE(NodeActive(confirm, "Ref_Monthy_PurchaseLimit_Text/Ref_20years_and_over"));
    const std::size_t bought = Scripted().purchases.size();
    confirm->InvokeClickNoEvent();
    runtime.Step(20);
    // Answering No is reported to the player with a popup of its own, and the count taken before
    // the answer shows that the store was never asked.
    EXPECT_NE(SmallPopupOf(CommonPopupSmallNode::GemPurchasePermitError), nullptr);
    EXPECT_EQ(Scripted().purchases.size(), bought);
}

TEST_F(LimitedPackTest, AMinorOverTheLimitSeesThePurchaseLimit) {
    GemPurchase* shop = OpenPacks();
    ASSERT_NE(shop, nullptr);
    Billing(15, 1'000'000);
    LimitedPackConfirm* offer = OfferOf("pack_daily");
    ASSERT_NE(offer, nullptr);
    offer->Select();
    runtime.Step(10);
    EXPECT_NE(Live<PurchaseLimit>(), nullptr);
    // The refusal has to release the offer too. If the purchasing state stayed set, later presses
    // would be taken for repeats.
    EXPECT_FALSE(offer->IsPurchasing());
}

struct PackCapCase {
    const char* what;
    int32_t paid;
    bool bought;
};

// A class of its own keeps the parameter away from the plain tests, which share the fixture but
// could not run with GetParam.
class LimitedPackCap : public LimitedPackTest, public testing::WithParamInterface<PackCapCase> {};

TEST_P(LimitedPackCap, HoldsTheBalanceWithinTheMostGemsAPlayerMayHold) {
    GemPurchase* shop = OpenPacks();
    ASSERT_NE(shop, nullptr);
    // The third argument is the paid balance held before the purchase, the only value that differs
    // between the rows besides the expectation.
    Billing(25, 0, GetParam().paid);
    LimitedPackConfirm* offer = OfferOf("pack_anniversary");  // 1,000 gems
    ASSERT_NE(offer, nullptr);
    const std::size_t bought = Scripted().purchases.size();
    offer->Purchase();
    // Waiting for either outcome lets a wrong one fail at the comparisons below, which say what
    // happened, and not as a wait that ran out.
    ASSERT_TRUE(Settle([&] {
        return Scripted().purchases.size() > bought || SmallPopupOf(CommonPopupSmallNode::GemPurchaseMaxError);
    }));
    EXPECT_EQ(Scripted().purchases.size() > bought, GetParam().bought);
    EXPECT_EQ(SmallPopupOf(CommonPopupSmallNode::GemPurchaseMaxError) != nullptr, !GetParam().bought);
}

INSTANTIATE_TEST_SUITE_P(Table, LimitedPackCap,
                         testing::Values(PackCapCase{"landing on the cap", 99'998'999, true},
                                         PackCapCase{"one past the cap", 99'999'000, false}),
                         testing_support::NameFromWhat{});

enum class PackFailure { Cancel, Refusal, CancelWithFailedLog };

// One way to fail with all that must follow from it. The message is the popup node's name as text,
// and closesTheShop is checked twice: as the offer's flag and as the shop's real fate.
struct PackErrorCase {
    const char* what;
    PackFailure way;
    std::vector<int> statuses;  ///< the logs: 1 request, 3 failure, 4 cancel
    const char* message;
    bool closesTheShop;
};

// GoogleTest finds this overload by argument lookup and prints the row's words in place of the
// struct's raw bytes.
void PrintTo(const PackErrorCase& row, std::ostream* out) { *out << row.what; }

class LimitedPackErrors : public LimitedPackTest, public testing::WithParamInterface<PackErrorCase> {};

TEST_P(LimitedPackErrors, AreLoggedShownAndDecideWhetherTheShopClosesWithTheOffer) {
    const PackErrorCase& row = GetParam();
    GemPurchase* shop = OpenPacks();
    ASSERT_NE(shop, nullptr);
    Billing(25, 0);
    LimitedPackConfirm* offer = OfferOf("pack_daily");
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(PressPurchase(*offer));
    switch (row.way) {
    case PackFailure::Cancel: Scripted().FailPurchase(PurchaseError::Cancelled("pack_daily", "user")); break;
    case PackFailure::Refusal:
        // The forced result has to be in place before the store completes, since completing sends
        // the proof on to the server. Here the store has said yes and the refusal comes
        // afterwards.
        ForceResult(11, 1);
        Scripted().CompletePurchase(Proof("pack_daily", Scripted().purchases.back().Payload(), "GPA.37"));
        break;
    case PackFailure::CancelWithFailedLog:
        // The fault hits only the saving of the log, so the cancel itself must still reach the
        // player and leave the gem shop open.
        SetFault({{"path", "shop/saveClientOperationLog"}, {"result", 302}});
        Scripted().FailPurchase(PurchaseError::Cancelled("pack_daily", "user"));
        break;
    }
    ASSERT_TRUE(Settle([&] { return !offer->IsPurchasing(); }));
    runtime.Step(10);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LoggedStatuses(), row.statuses);
    CommonPopup* message = nullptr;
    // Both candidate popups are looked up, and one counts only if it is open and its name is the
    // row's. A cancel shown as an error thus leaves message null and fails below.
    for (CommonPopupSmallNode node : {CommonPopupSmallNode::GemPurchaseCancel, CommonPopupSmallNode::GemPurchaseError})
        if (CommonPopup* open = SmallPopupOf(node); open && NodeName(node) == row.message) message = open;
    ASSERT_NE(message, nullptr) << row.message;
    // The flag is read while the message is still up; its effect comes only when the offer itself
    // closes. Closing the message alone must leave the offer standing.
    EXPECT_EQ(offer->ForceDisappear(), row.closesTheShop);
    message->InvokeClickOkEvent();
    Animate(20);
    ASSERT_NE(Live<LimitedPackConfirm>(), nullptr) << "the offer stays open";
    offer->OnCancel();
    Animate(40);
    EXPECT_EQ(GemPurchase::Instance() == nullptr, row.closesTheShop);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LimitedPackErrors,
    testing::Values(PackErrorCase{"a cancel keeps the gem shop", PackFailure::Cancel, {1, 4}, "GemPurchaseCancel", false},
                    PackErrorCase{"a refusal closes the gem shop", PackFailure::Refusal, {1, 3}, "GemPurchaseError", true},
                    PackErrorCase{"a cancel whose log failed still shows", PackFailure::CancelWithFailedLog, {1, 4},
                                  "GemPurchaseCancel", false}),
    testing_support::NameFromWhat{});

}  // namespace
