// The purchase popups through the ports the shop registers: the resumed purchase's results, the
// monthly limit's brackets, and the gem offer with the gem shop over it and the continue popup below.
#include "shop/PurchaseLimit.h"

#include "GemShopFixture.h"
#include "battle/flow/PopupBattleContinueConfirm.h"
#include "battle/flow/PopupCover.h"
#include "engine/CanvasGroup.h"
#include "home/PurchaseResume.h"
#include "net/RewardRecords.h"
#include "quest/results/LackOfQuestStartAp.h"
#include "sdk/billing/Product.h"
#include "shell/GemOffer.h"
#include "shop/BillingManagerPorts.h"
#include "shop/ContinueGemPurchaseConfirm.h"
#include "state/SaveData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using shop_test::StoreKind;

// Opens the gem purchase popups through the ports that BillingManagerPorts registers, so that
// resume and offer are reached by GetPurchaseResume and GetGemOffer, as a caller outside the shop
// would. The resume tests sign in, hand over a store product and read the result popup. The limit
// tests feed an age and a month's spending to BillingManager and look at the texts that are
// active. The offer tests lay the gem offer over the continue popup and follow its opacity, the
// shop on top and the closing order.
struct PurchasePopupsTest : shop_test::GemShopFixture {
    void SetUp() override {
        GemShopFixture::SetUp();
        // A fatal failure in the base SetUp ends only that function, so it has to be asked for
        // here before ports are registered on a half-built fixture.
        if (HasFatalFailure()) return;
        ports.Register();
    }
    void TearDown() override {
        // googletest runs TearDown even after a failed SetUp, so this is also reached when
        // Register was not. The ports go before the base fixture they were registered on.
        ports.Unregister();
        GemShopFixture::TearDown();
    }
    // The id fills the first two arguments and the price is 120 for every product, so the pack
    // name a test expects has to come from the shop's own data.
    static Tessera::Billing::Product StoreProduct(const std::string& id) {
        return Tessera::Billing::Product(id, id, "", "120", "\u00a5120", std::nullopt);
    }
    // Opacity in percent. The cast cuts off fractions, so a fade still under way at 0.999 reads 99
    // and not 100. The popup's object must carry a CanvasGroup.
    static int32_t Alpha(const PopupBase& popup) {
        return static_cast<int32_t>(popup.GetObject().GetComponent<engine::CanvasGroup>()->Alpha() * 100);
    }
    PopupBattleContinueConfirm* OpenContinue() {
        auto* popup = PopupBase::CreateView<PopupBattleContinueConfirm>(PopupBattleContinueConfirm::BundlePath,
                                                                        PopupBattleContinueConfirm::TemplatePath);
        if (!popup) return nullptr;
        // Both callbacks are empty because the tests use this popup only as the layer beneath the
        // offer.
        popup->Setup([] {}, [] {});
        runtime.Step(10);
        return popup;
    }
    /// The offer a continue short of gems shows over the continue popup.
    ContinueGemPurchaseConfirm* OfferOver(PopupBattleContinueConfirm& below) {
        PopupBase* offer = GetGemOffer().CreateContinueGemPurchaseConfirm();
        if (!offer) return nullptr;
        // Covering is part of the showing: the lower popup is found at opacity 0 after this and
        // back at 100 once the offer is gone.
        PopupCover::ShowOver(below, *offer);
        Animate(10);
        // The port hands out the base type. An offer of another class would come back as null and
        // stop the test at its assertion.
        return dynamic_cast<ContinueGemPurchaseConfirm*>(offer);
    }

    BillingManagerPorts ports;
};

TEST_F(PurchasePopupsTest, AResumedGemPurchaseShowsPaidPlusFreeAndLeavesTheBadge) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    // The values are not zero, so both a raised and a cleared counter would be noticed below.
    SaveData::PresentBadge() = {2, 1, 1};
    GetPurchaseResume().OpenStoneBillingResumeSuccess(StoreProduct("gem_1300"));
    runtime.Step(10);
    CommonPopup* result = SmallPopupOf(CommonPopupSmallNode::GemPurchaseResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(NodeText(result, "Ref_GemPurchaseResult_GemText"), "1300");
    EXPECT_EQ(SaveData::PresentBadge().all, 2);
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 1);
    result->InvokeClickOkEvent();
    runtime.Step(20);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PurchasePopupsTest, AResumedPackAwayFromHomeNamesThePackAndLeavesTheBadge) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    SaveData::PresentBadge() = {};
    GetPurchaseResume().OpenStoneBillingResumeSuccess(StoreProduct("pack_beginner"));
    runtime.Step(10);
    CommonPopup* result = SmallPopupOf(CommonPopupSmallNode::LimitedPackPurchaseResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(NodeText(result, "Ref_GemPurchaseResult_HeaderText"), "ビギナーパック");
    EXPECT_EQ(SaveData::PresentBadge().all, 0);
    EXPECT_EQ(SaveData::PresentBadge().limit_less, 0);
}

TEST_F(PurchasePopupsTest, AResumedProductWithoutAPlatformRowShowsTheGemResultWithNothing) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    GetPurchaseResume().OpenStoneBillingResumeSuccess(StoreProduct("gem_unknown"));
    // The failure action runs right after the success one and must add no message of its own; the
    // list below holds the gem result alone.
    GetPurchaseResume().OpenStoneBillingResumeFailure();
    runtime.Step(10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"GemPurchaseResult"});
    EXPECT_EQ(NodeText(SmallPopupOf(CommonPopupSmallNode::GemPurchaseResult), "Ref_GemPurchaseResult_GemText"), "0");
}

// shown is the name of the one bracket node that may be active at this age.
struct LimitBracketCase {
    const char* what;
    int32_t age;
    const char* shown;
};

void PrintTo(const LimitBracketCase& row, std::ostream* out) { *out << row.what; }

class PurchaseLimitBrackets : public PurchasePopupsTest, public testing::WithParamInterface<LimitBracketCase> {};

TEST_P(PurchaseLimitBrackets, ShowOneTextByAgeAndTheMonthsSpending) {
    net::wire::BillingInfo info;
    info.Age = GetParam().age;
    info.PurchasedGemMonthly = 12345;
    BillingManager::UpdateBillingInfo(info);
    PurchaseLimit* popup = PurchaseLimit::Open();
    ASSERT_NE(popup, nullptr);
    const PurchaseLimit_NodeGroup& nodes = popup->NodeGroup();
    std::vector<std::string> shown;
    // All four nodes are gathered before comparing, so two active brackets fail the test just as
    // none does.
    for (const engine::Ref<engine::Object>* text :
         {&nodes.Under14Text, &nodes.Under14_17Text, &nodes.Under18_19Text, &nodes.Over20Text})
        if ((*text)->ActiveSelf()) shown.push_back((*text)->Name());
    EXPECT_EQ(shown, std::vector<std::string>{GetParam().shown});
    const std::string spent = nodes.PurchaseAmountText->GetText();
    // The spending of 12345 is shown with a thousands separator, and the figure 99,999 must not be
    // left in the text.
    EXPECT_NE(spent.find("12,345"), std::string::npos) << spent;
    EXPECT_EQ(spent.find("99,999"), std::string::npos) << spent;
    runtime.Step(10);
    PressBack();
    EXPECT_EQ(Live<PurchaseLimit>(), nullptr) << "the back key closes it while topmost";
}

// The ages sit on both sides of each edge: 13 and 14, 17 and 18, 19 and 20. An age of -1 lands in
// the lowest bracket.
INSTANTIATE_TEST_SUITE_P(
    Table, PurchaseLimitBrackets,
    testing::Values(LimitBracketCase{"age 13", 13, "Ref_Under_14years_old"},
                    LimitBracketCase{"age 14", 14, "Ref_Under_14_17years_old"},
                    LimitBracketCase{"age 17", 17, "Ref_Under_14_17years_old"},
                    LimitBracketCase{"age 18", 18, "Ref_Under_18_19years_old"},
                    LimitBracketCase{"age 19", 19, "Ref_Under_18_19years_old"},
                    LimitBracketCase{"age 20", 20, "Ref_20years_and_over"},
                    LimitBracketCase{"no birth month", -1, "Ref_Under_14years_old"}),
    testing_support::NameFromWhat{});

TEST_F(PurchasePopupsTest, YesOpensTheShopOverTheOfferAndTheShopsCloseTakesBothWithoutAWayBack) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
    PopupBattleContinueConfirm* below = OpenContinue();
    ASSERT_NE(below, nullptr);
    ContinueGemPurchaseConfirm* offer = OfferOver(*below);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Alpha(*below), 0);
    // Counted before Yes is pressed, so that the wait below ends on a new product query and not on
    // one made while the shop was opened.
    const std::size_t asked = Scripted().queries.size();
    offer->OnYesButton();
    ASSERT_TRUE(Settle([&] { return Scripted().queries.size() > asked; }));
    Scripted().AnswerProducts(ScriptedProducts());
    runtime.Step(10);
    GemPurchase* shop = GemPurchase::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(ContinueGemPurchaseConfirm::Instance(), offer) << "the offer stays beneath";
    EXPECT_TRUE(shop->IsNeareset());

    // The balance changes while the shop is on top. The continue popup has to show 4000 + 321 =
    // 4321 when it comes back.
    Billing(25, 0, 4000, 321);
    shop->Close();
    // No step runs between Close and these two checks, so the offer has to go and the popup
    // beneath turn opaque within the call itself.
    EXPECT_EQ(ContinueGemPurchaseConfirm::Instance(), nullptr) << "closed with the shop";
    EXPECT_EQ(Alpha(*below), 100);
    runtime.Step(20);
    EXPECT_EQ(Live<LackOfQuestStartAp>(), nullptr);
    const std::string gems = below->GetObject().FindDescendant(PopupBattleContinueConfirm::GemNodeName)
                                 ->FindDescendant(PopupBattleContinueConfirm::CountTextName)
                                 ->GetComponent<engine::Text>()
                                 ->GetText();
    EXPECT_NE(gems.find("4321"), std::string::npos) << "the continue popup's gems refreshed: " << gems;
}

TEST_F(PurchasePopupsTest, DeclinedInBattleTheOfferLeavesTheContinuePopupOpaqueAgain) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    PopupBattleContinueConfirm* below = OpenContinue();
    ASSERT_NE(below, nullptr);
    ContinueGemPurchaseConfirm* offer = OfferOver(*below);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Alpha(*below), 0);
    PressBack();
    EXPECT_EQ(ContinueGemPurchaseConfirm::Instance(), nullptr) << "the back key answers as No while topmost";
    EXPECT_EQ(Alpha(*below), 100);
    // Declining opens neither the quest start popup nor the gem shop; the player is back at the
    // continue popup.
    EXPECT_EQ(Live<LackOfQuestStartAp>(), nullptr);
    EXPECT_EQ(GemPurchase::Instance(), nullptr);
}

}  // namespace
