// The gem balance views of the purchase history on their sample templates, and the payment-method
// notice with its page.
#include "shop/GemBalances.h"

#include "GemShopFixture.h"
#include "content/MasterShopGem.h"
#include "sdk/core/Config.h"
#include "sdk/core/WebView.h"
#include "sdk_core/RecordingWebView.h"
#include "engine/Button.h"
#include "shell/SpecificTrade.h"
#include "shop/FundSettlementMethod.h"
#include "shop/GemPurchase.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct GemBalancesTest : shop_test::GemShopFixture {
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
};

TEST_F(GemBalancesTest, TheTotalAndFreeViewsWriteTheirNumber) {
    // The total is handed in and not added up by the view: 1600 happens to be 300 free plus 1300
    // paid, but each view writes just the number it was given.
    GemTotalBalance* total = GemTotalBalance::Create();
    GemFreeBalance* free = GemFreeBalance::Create();
    GemCompensationBalance* paid = GemCompensationBalance::Create();
    ASSERT_TRUE(total && free && paid);
    total->SetTotalGem(1600);
    free->SetGems(300);
    paid->SetGems(1300);
    // Setting an empty list after the amount must leave the amount alone, which is why 1300 is
    // still expected below.
    paid->SetBalances({});
    EXPECT_EQ(TextOf(total->NodeGroup().AmountText), "1600");
    EXPECT_EQ(TextOf(free->NodeGroup().AmountText), "300");
    EXPECT_EQ(TextOf(paid->NodeGroup().AmountText), "1300");
    EXPECT_EQ(paid->NodeGroup().ItemParent->ChildCount(), 0u) << "an empty list leaves no row";
}

struct BalanceRowCase {
    const char* what;
    int32_t shopId;
    // Decides which half of the row is expected to be active, the gem part or the pack part. The
    // name is compared for the pack part alone, so the gem case leaves it empty.
    bool gem;
    const char* name;  ///< the pack part's name
};

void PrintTo(const BalanceRowCase& row, std::ostream* out) { *out << row.what; }

class GemBalancesRows : public GemBalancesTest, public testing::WithParamInterface<BalanceRowCase> {};

TEST_P(GemBalancesRows, ShowTheGemOrThePackPartWithTheCounts) {
    // Shop row 90 has type 3, neither a gem nor a limited pack. It has to exist before the
    // balances are set, because an entry without a shop row gets no line.
    MasterData::shopGems().push_back(std::make_shared<MasterShopGem>(90, "交換チケット", "", 3, 90, 1, "", "", ""));
    GemCompensationBalance* paid = GemCompensationBalance::Create();
    ASSERT_NE(paid, nullptr);
    // The first number is expected as the product count and the second as the remaining balance,
    // so 1200 and 300 would reveal a swap.
    paid->SetBalances({net::wire::BalanceInfo{1200, 300, GetParam().shopId}});
    ASSERT_EQ(paid->NodeGroup().ItemParent->ChildCount(), 1u);
    auto* row = paid->NodeGroup().ItemParent->Child(0).GetComponent<GemCompensationBalanceItem>();
    ASSERT_NE(row, nullptr);
    const GemCompensationBalanceItem_NodeGroup& nodes = row->NodeGroup();
    EXPECT_EQ(nodes.GemProductTop->ActiveSelf(), GetParam().gem);
    EXPECT_EQ(nodes.PackProductTop->ActiveSelf(), !GetParam().gem);
    EXPECT_EQ(TextOf(GetParam().gem ? nodes.GemProductCount : nodes.PackProductCount), "1200");
    EXPECT_EQ(TextOf(nodes.BalanceCount), "300");
    if (!GetParam().gem) {
        EXPECT_EQ(TextOf(nodes.PackProductName), GetParam().name);
    }
}

// Row 90 does have a name in the master data, yet an empty one is expected: other shop types use
// the pack part but leave its name blank.
INSTANTIATE_TEST_SUITE_P(Table, GemBalancesRows,
                         testing::Values(BalanceRowCase{"a gem product", 3, true, ""},
                                         BalanceRowCase{"a limited pack", 11, false, "ビギナーパック"},
                                         BalanceRowCase{"another shop type", 90, false, ""}),
                         testing_support::NameFromWhat{});

TEST_F(GemBalancesTest, AnEntryWithoutAShopRowIsLeftOut) {
    GemCompensationBalance* paid = GemCompensationBalance::Create();
    ASSERT_NE(paid, nullptr);
    // Shop id 999 has no row and is skipped without disturbing the next entry. The single child
    // therefore has to be the second entry, with its count of 600.
    paid->SetBalances({{100, 50, 999}, {600, 600, 2}});
    ASSERT_EQ(paid->NodeGroup().ItemParent->ChildCount(), 1u);
    auto* row = paid->NodeGroup().ItemParent->Child(0).GetComponent<GemCompensationBalanceItem>();
    EXPECT_EQ(TextOf(row->NodeGroup().GemProductCount), "600");
}

struct FundSettlementMethodTest : shop_test::GemShopFixture {
    void SetUp() override {
        GemShopFixture::SetUp();
        if (HasFatalFailure()) return;
        Tessera::Web::Config::Reset();
        // The factory holds its own shared pointer to the log, so every recording view writes into
        // the one list the test reads, and the list outlives any of them. It has to be set before
        // a popup creates its web view.
        Tessera::Web::WebView::SetBackEndFactory([log = log] { return std::make_unique<sdk_core_test::RecordingWebView>(log); });
    }
    void TearDown() override {
        Tessera::Web::WebView::SetBackEndFactory(nullptr);
        Tessera::Web::Config::Reset();
        GemShopFixture::TearDown();
    }
    bool Logged(const std::string& line) const { return std::find(log->begin(), log->end(), line) != log->end(); }
    // Compares just the start and the end of a load line, so the host and path in front of the
    // page name may vary.
    bool LoadedPage(const std::string& page) const {
        return std::any_of(log->begin(), log->end(), [&](const std::string& line) {
            return line.starts_with("load ") && line.ends_with("/" + page);
        });
    }

    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST_F(FundSettlementMethodTest, ThePageIsAskedForWithTheOsTypeAndClosesWithItsButton) {
    FundSettlementMethod* notice = FundSettlementMethod::Create();
    ASSERT_NE(notice, nullptr);
    // The page is already requested by Create, before Appear is called.
    EXPECT_TRUE(LoadedPage("other/fundSettlement"));
    EXPECT_TRUE(Logged("headers X-OS-TYPE=2"));
    ASSERT_NE(notice->WebPage(), nullptr);
    notice->Appear();
    runtime.Step(10);
    // Another popup is opened on top, so the back key must not reach the notice underneath. Any
    // popup would serve here.
    CommonPopup::Open(CommonPopupSmallNode::GemPurchaseError, [](CommonPopup& popup) { popup.Disappear(); });
    runtime.Step(10);
    PressBack();
    EXPECT_EQ(Live<FundSettlementMethod>(), notice) << "the back key acts only while it is topmost";
    // The back key may already have closed the message, so it is confirmed only if it is still
    // there. After that the notice is topmost again and the next back key closes it.
    if (CommonPopup* message = SmallPopupOf(CommonPopupSmallNode::GemPurchaseError)) message->InvokeClickOkEvent();
    runtime.Step(20);
    PressBack();
    EXPECT_EQ(Live<FundSettlementMethod>(), nullptr);
    EXPECT_TRUE(Logged("dispose"));
}

TEST_F(FundSettlementMethodTest, AFailedPageClosesThePopupThenShowsTheCommunicationError) {
    FundSettlementMethod* notice = FundSettlementMethod::Create();
    ASSERT_NE(notice, nullptr);
    notice->Appear();
    runtime.Step(10);
    // The failure is reported straight to the web view. The notice has to be gone at once, without
    // a step, and the error message follows within the next steps, so the two are not shown
    // together.
    notice->WebPage()->WebView()->HandleFailureLoad("other/fundSettlement");
    EXPECT_EQ(Live<FundSettlementMethod>(), nullptr);
    runtime.Step(10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"CommunicationError"});
}

TEST_F(FundSettlementMethodTest, TheGemShopsButtonsOpenTheCommerceAndPaymentMethodNotices) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(shop_test::StoreKind::Scripted));
    GemPurchase* shop = OpenGems();
    ASSERT_NE(shop, nullptr);
    // The click events are raised directly and not through the pointer, so the second and third
    // buttons respond even though a notice now covers the shop.
    shop->NodeGroup().SpecificTradeButton->OnClick().Raise();
    EXPECT_NE(Live<SpecificTrade>(), nullptr);
    shop->NodeGroup().FundSettlementMethodButton->OnClick().Raise();
    EXPECT_NE(Live<FundSettlementMethod>(), nullptr);
    EXPECT_TRUE(LoadedPage("other/fundSettlement"));
    shop->NodeGroup().CloseButton->OnClick().Raise();
    EXPECT_EQ(GemPurchase::Instance(), nullptr);
}

}  // namespace
