// The purchase history popup over the cached billing information: its tabs, pager and pages, the
// rows of each history, the breakdown's balances, and its closing into a new options hub.
#include "shop/PurchaseHistory.h"

#include "GemShopFixture.h"
#include "quest/menus/QuestOptions.h"
#include "shop/GemBalances.h"
#include "shop/PurchaseHistoryPages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds canned billing information to BillingManager, opens the purchase history popup over it and
// reads back what its nodes show. In each test the data is put in place first, then the popup is
// opened and its appearance played, and after that come tab switches, page turns or the back key.
// The fixture's static readers find the current page under PagePosition and flatten its rows and
// pager into plain strings, so expectations can be written as short texts. The last test also
// registers a counting hub to see what closing the popup asks for.
net::wire::BillingHistoryInfo HistoryRow(const std::string& name, int32_t free, int32_t paid, int32_t shopType = 1) {
    net::wire::BillingHistoryInfo entry;
    entry.Name = name;
    entry.Price = 610;
    entry.PurchasedTime = std::string("2026-12-24 18:07:00");
    entry.FreeAmount = free;
    entry.PaidAmount = paid;
    entry.ShopType = shopType;
    return entry;
}

// Counts how often a new hub is asked for. CreateOption returns null, so no hub view is built and
// the counter is the one trace a close leaves here.
struct CountedHub final : QuestOptions {
    ViewBase* CreateOption() override {
        ++created;
        return nullptr;
    }
    int created = 0;
};

struct PurchaseHistoryTest : shop_test::GemShopFixture {
    // The hub a test registers is a local of its body and is already destroyed here, so the
    // registration is dropped before the base fixture tears anything down.
    void TearDown() override {
        SetQuestOptions(nullptr);
        GemShopFixture::TearDown();
    }
    // Purchases credit 500 paid gems, while usages carry negative amounts, -30 free and -20 paid.
    // The balances come as paid, then free, the reverse of the order HistoryRow takes.
    static void Histories(std::size_t purchases, std::size_t usages, int32_t paid = 0, int32_t free = 0) {
        net::wire::BillingInfo info;
        info.PaidGem = paid;
        info.FreeGem = free;
        for (std::size_t i = 0; i < purchases; ++i)
            info.PurchaseHistoryInfo.push_back(HistoryRow("gems " + std::to_string(i), 0, 500));
        for (std::size_t i = 0; i < usages; ++i)
            info.UsageHistoryInfo.push_back(HistoryRow("draw " + std::to_string(i), -30, -20));
        BillingManager::UpdateBillingInfo(info);
    }
    // Gives null when the popup can't be created, which is why callers assert on the result. The
    // appearance is played out before returning, so that tests read a popup at rest.
    PurchaseHistory* Open() {
        PurchaseHistory* popup = PurchaseHistory::Create();
        if (!popup) return nullptr;
        popup->Appear();
        Animate(30);
        return popup;
    }
    void Switch(PurchaseHistory& popup, HistoryType tab) {
        popup.SwitchTab(tab);
        Animate(30);
    }
    // Skips a page that is already running its disappearance, because the old and the new page can
    // both hang under PagePosition during a switch. Null means that no page of this type is
    // staying.
    template <typename Page>
    static Page* PageOf(const PurchaseHistory& popup) {
        engine::Object* position = popup.NodeGroup().PagePosition.Get();
        for (engine::Object* child : position->Children())
            if (auto* page = child->GetComponent<Page>(); page && !page->IsRunningDisappearEnumeartor()) return page;
        return nullptr;
    }
    // Unlike PageOf, this also counts views on their way out, so a result of 1 proves that the
    // earlier page is really gone.
    static std::size_t ViewsUnder(const PurchaseHistory& popup) {
        std::size_t views = 0;
        for (engine::Object* child : popup.NodeGroup().PagePosition->Children())
            if (child->GetComponent<ViewBase>()) ++views;
        return views;
    }
    // Lists the rows in child order, each with a prefix for its kind. An empty result can mean a
    // page without rows or no list page at all, so a test that cares about the difference also
    // asserts on PageOf.
    static std::vector<std::string> RowTexts(const PurchaseHistory& popup) {
        std::vector<std::string> texts;
        auto* page = PageOf<PurchaseHistoryListPage>(popup);
        if (!page) return texts;
        for (engine::Object* child : page->NodeGroup().Content->Children()) {
            if (auto* pack = child->GetComponent<PurchaseHistoryList_LimitedPack>())
                texts.push_back("pack " + pack->NodeGroup().PurchaseName->GetText());
            else if (auto* row = child->GetComponent<PurchaseHistoryListItem>())
                texts.push_back(row->ItemType() == PurchaseHistoryListItem::HistoryItemType::Usage
                                    ? "usage " + row->NodeGroup().UseText->GetText()
                                    : "purchase " + row->NodeGroup().PurchaseDescription->GetText());
        }
        return texts;
    }
    // A missing previous arrow leaves two spaces, but a missing next arrow leaves nothing: a
    // single page reads "  1/1", the last of two "< 2/2" and a middle one "< 3/4 >".
    static std::string Pager(const PurchaseHistory& popup) {
        const PurchaseHistory_NodeGroup& nodes = popup.NodeGroup();
        if (!nodes.Pager->ActiveSelf()) return "hidden";
        return std::string(nodes.PagerPrevButton->ActiveSelf() ? "< " : "  ") + nodes.PagerCurrentPage->GetText() + "/" +
               nodes.PagerMaxPage->GetText() + (nodes.PagerNextButton->ActiveSelf() ? " >" : "");
    }
};

TEST_F(PurchaseHistoryTest, OpensOnTheBreakdownWithUncappedTotalFreeAndPaidFromTheTop) {
    Histories(0, 0, 99'999'990, 20);
    PurchaseHistory* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Tab(), HistoryType::Breakdown);
    EXPECT_EQ(Pager(*popup), "hidden");
    EXPECT_TRUE(popup->NodeGroup().TabActiveIcon.at(HistoryType::Breakdown)->ActiveSelf());
    EXPECT_FALSE(popup->NodeGroup().TabActiveIcon.at(HistoryType::Purchase)->ActiveSelf());
    auto* page = PageOf<PurchaseHistoryBreakdownPage>(*popup);
    ASSERT_NE(page, nullptr);
    // 99,999,990 paid and 20 free add up to 100,000,010, nine digits, so a total cut off at eight
    // digits would fail here.
    EXPECT_EQ(page->NodeGroup().TotalBalanceView->NodeGroup().AmountText->GetText(), "100000010");
    EXPECT_EQ(page->NodeGroup().FreeBalanceView->NodeGroup().AmountText->GetText(), "20");
    EXPECT_EQ(page->NodeGroup().CompensationBalanceView->NodeGroup().AmountText->GetText(), "99999990");
    engine::Object* content = page->GetObject().Find("Ref_Scroll View/Ref_Viewport/Ref_Content");
    ASSERT_EQ(content->ChildCount(), 3u);
    EXPECT_NE(content->Children()[0]->GetComponent<GemTotalBalance>(), nullptr);
    EXPECT_NE(content->Children()[1]->GetComponent<GemFreeBalance>(), nullptr);
    EXPECT_NE(content->Children()[2]->GetComponent<GemCompensationBalance>(), nullptr);
    // Nothing in the billing data set above gives a date, so just the length of ten characters is
    // checked, and the text itself is printed on a mismatch.
    EXPECT_EQ(page->NodeGroup().DateText->GetText().size(), 10u) << page->NodeGroup().DateText->GetText();
}

// The two vectors run in parallel, one element for each page. The test loops over pagers and
// indexes rows with the same number, so rows must not be shorter.
struct PagerRow {
    std::size_t entries;
    std::vector<std::string> pagers;  ///< page after page
    std::vector<std::size_t> rows;
};

class PurchaseHistoryPager : public PurchaseHistoryTest, public testing::WithParamInterface<PagerRow> {};

TEST_P(PurchaseHistoryPager, PagesTenEntriesAndShowsTheArrowsByPage) {
    Histories(GetParam().entries, 0);
    PurchaseHistory* popup = Open();
    ASSERT_NE(popup, nullptr);
    Switch(*popup, HistoryType::Purchase);
    for (std::size_t page = 0; page < GetParam().pagers.size(); ++page) {
        EXPECT_EQ(Pager(*popup), GetParam().pagers[page]) << "page " << page + 1;
        EXPECT_EQ(RowTexts(*popup).size(), GetParam().rows[page]) << "page " << page + 1;
        auto* list = PageOf<PurchaseHistoryListPage>(*popup);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->NodeGroup().NoDataText->ActiveSelf(), GetParam().rows[page] == 0);
        // The turn also runs after the last page was checked, where nothing is read afterwards.
        // The two steps let the new page come up before the next pass reads it.
        popup->NextHistoryPage();
        runtime.Step(2);
    }
}

// 11 entries are the first to need a second page, with one row on it, while 20 fill two pages
// exactly and must not open an empty third. No entries still count as one page.
INSTANTIATE_TEST_SUITE_P(Table, PurchaseHistoryPager,
                         testing::Values(PagerRow{0, {"  1/1"}, {0}}, PagerRow{10, {"  1/1"}, {10}},
                                         PagerRow{11, {"  1/2 >", "< 2/2"}, {10, 1}},
                                         PagerRow{20, {"  1/2 >", "< 2/2"}, {10, 10}}));

TEST_F(PurchaseHistoryTest, APackEntryIsAPackRowOnThePurchaseTabAndAUsageRowOnTheUsageTab) {
    net::wire::BillingInfo info;
    // The same name and shop type 2 go into both lists, so the tab has to decide between a pack
    // row and a usage row. The second purchase keeps the default type 1 and stays an ordinary
    // item.
    info.PurchaseHistoryInfo = {HistoryRow("ビギナーパック", 1000, 500, 2), HistoryRow("ジェム600個", 0, 600)};
    info.UsageHistoryInfo = {HistoryRow("ビギナーパック", -30, -20, 2)};
    BillingManager::UpdateBillingInfo(info);
    PurchaseHistory* popup = Open();
    ASSERT_NE(popup, nullptr);
    Switch(*popup, HistoryType::Purchase);
    EXPECT_EQ(RowTexts(*popup), (std::vector<std::string>{"pack ビギナーパック", "purchase +600(有償)"}));
    auto* list = PageOf<PurchaseHistoryListPage>(*popup);
    ASSERT_NE(list, nullptr);
    auto* pack = list->NodeGroup().Content->Children()[0]->GetComponent<PurchaseHistoryList_LimitedPack>();
    EXPECT_EQ(pack->NodeGroup().PurchaseDescription->GetText(), "+1000(無償)/+500(有償)");
    EXPECT_EQ(pack->NodeGroup().PurchasePrice->GetText(), "\u00a5610");
    // Both texts come from "2026-12-24 18:07:00": the dashes turn into slashes and the seconds are
    // dropped.
    EXPECT_EQ(pack->NodeGroup().PurchaseDate->GetText(), "2026/12/24");
    EXPECT_EQ(pack->NodeGroup().PurchaseTime->GetText(), "18:07");
    auto* gems = list->NodeGroup().Content->Children()[1]->GetComponent<PurchaseHistoryListItem>();
    EXPECT_EQ(gems->NodeGroup().PurchaseAmount->GetText(), "600");
    // An item row has a container for purchases and one for usages, and the one that doesn't fit
    // its kind must be off.
    EXPECT_FALSE(gems->NodeGroup().UseContainer->ActiveSelf());

    Switch(*popup, HistoryType::Usage);
    EXPECT_EQ(RowTexts(*popup), std::vector<std::string>{"usage ビギナーパック"});
    auto* usage = PageOf<PurchaseHistoryListPage>(*popup)->NodeGroup().Content->Children()[0]->GetComponent<PurchaseHistoryListItem>();
    EXPECT_EQ(usage->NodeGroup().UseDescription->GetText(), "-30(無償)/-20(有償)");
    EXPECT_FALSE(usage->NodeGroup().PurchaseContainer->ActiveSelf());
    EXPECT_EQ(ViewsUnder(*popup), 1u) << "the old page went before the new came";
}

TEST_F(PurchaseHistoryTest, APageIndexOutlivesTabSwitches) {
    // 35 purchases make four pages of 10, 10, 10 and 5 rows. The 3 usages fit on one page, so an
    // index shared between the tabs would show up at once.
    Histories(35, 3);
    PurchaseHistory* popup = Open();
    ASSERT_NE(popup, nullptr);
    Switch(*popup, HistoryType::Purchase);
    popup->NextHistoryPage();
    popup->NextHistoryPage();
    runtime.Step(2);
    EXPECT_EQ(Pager(*popup), "< 3/4 >");
    Switch(*popup, HistoryType::Breakdown);
    popup->NextHistoryPage();  // nothing to page on the breakdown
    Switch(*popup, HistoryType::Usage);
    EXPECT_EQ(Pager(*popup), "  1/1");
    EXPECT_EQ(RowTexts(*popup).size(), 3u);
    Switch(*popup, HistoryType::Purchase);
    // The index counts from zero, so 2 is the page the pager calls 3.
    EXPECT_EQ(popup->PurchaseHistoryPageIndex(), 2);
    EXPECT_EQ(Pager(*popup), "< 3/4 >");
    EXPECT_EQ(RowTexts(*popup).size(), 10u);
    popup->NextHistoryPage();
    runtime.Step(2);
    EXPECT_EQ(Pager(*popup), "< 4/4");
    EXPECT_EQ(RowTexts(*popup).size(), 5u) << "the last page holds the rest";
    Switch(*popup, HistoryType::Purchase);
    EXPECT_EQ(RowTexts(*popup).size(), 5u) << "a tap on the tab shown rebuilds its page at the same index";
    EXPECT_EQ(ViewsUnder(*popup), 1u);
}

TEST_F(PurchaseHistoryTest, ClosingAsksForANewOptionsHubAndTheBackKeyActsOnlyWhenTopmost) {
    Histories(1, 1);
    CountedHub hub;
    SetQuestOptions(&hub);
    PurchaseHistory* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The popup's destruction is what is tested, so it is held by a Ref, which turns false once
    // the popup is gone.
    const engine::Ref<PurchaseHistory> held = popup;
    // The message's handler closes it, so the first back key should remove the message alone and
    // the second should reach the history popup.
    CommonPopup::Open(CommonPopupSmallNode::GemPurchaseError, [](CommonPopup& message) { message.Disappear(); });
    Animate(20);
    PressBack();
    Animate(30);
    EXPECT_TRUE(held && !held->IsRunningDisappearEnumeartor()) << "a message lay over it";
    EXPECT_EQ(hub.created, 0);
    ASSERT_EQ(SmallPopupOf(CommonPopupSmallNode::GemPurchaseError), nullptr) << "the key went to the message";
    PressBack();
    Animate(30);
    EXPECT_FALSE(held);
    EXPECT_EQ(hub.created, 1);
}

}  // namespace
