// The shop screen against the development server: the pack entry judged from the billing information
// and judged again, its appeal text, the storage count, the exchange badge, the storage entry's port
// and the screen kept behind the overlay while the billing information fails.
#include "shop/Shop.h"

#include "GemShopFixture.h"
#include "content/ExchangeType.h"
#include "content/MasterGameConstant.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "engine/Button.h"
#include "net/request/NoticeTargets.h"
#include "net/request/ServerNotices.h"
#include "shell/Badge.h"
#include "shop/ShopNeighbours.h"
#include "state/SaveData.h"
#include "state/SaveNotify.h"
#include "state/SaveUser.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using shop_test::StoreKind;

// The id 5 is both the one row listed and the one id reported open, so a notice about exchange 5
// finds a match and one about another id would not.
struct OneOpenExchange final : NoticeTargets {
    std::vector<ExchangeRow> ExchangeRows() const override { return {{5, ExchangeType::Quest}}; }
    bool IsOpenExchange(int32_t exchangeId) const override { return exchangeId == 5; }
};

struct CountedExpansion final : ShopNeighbours {
    void OpenEquipmentExtension() override { ++opened; }
    int opened = 0;
};

struct ShopTest : shop_test::GemShopFixture {
    // A fatal assertion leaves just the function it fails in, so the base SetUp can fail and still
    // return here. The check stops before the shop server is opened on a half-made fixture, and
    // ASSERT_NO_FATAL_FAILURE does the same for OpenShop.
    void SetUp() override {
        GemShopFixture::SetUp();
        if (HasFatalFailure()) return;
        TemporaryData::Reset();
        ASSERT_NO_FATAL_FAILURE(OpenShop(StoreKind::Scripted));
        // The limit comes from a game constant held as text and the count from the save data;
        // together they give the "150/500" that the storage test expects.
        MasterData::gameConstant()["MAX_INVENTORY_NUMBER"] =
            std::make_shared<MasterGameConstant>("MAX_INVENTORY_NUMBER", "500");
        SaveData::User()->Inventory = 150;
    }
    // The tests register objects that live on their own stack and are gone by now, so both
    // registrations are cleared before the base fixture is taken down.
    void TearDown() override {
        SetNoticeTargets(nullptr);
        SetShopNeighbours(nullptr);
        TemporaryData::Reset();
        GemShopFixture::TearDown();
    }
    /// Only the pack rows given, each of the sample's always-open daily pack (shop 13).
    static void PackRows(std::vector<std::pair<int32_t, int32_t>> idsAndDailyLimits) {
        // The master table is shared, so it is emptied first and a second call replaces the rows
        // of the first. The second number of a pair is the daily limit, where 0 sets no limit.
        auto& packs = MasterData::virtualMoneyShopPack();
        packs.clear();
        for (const auto& [id, daily] : idsAndDailyLimits)
            packs.push_back(std::make_shared<MasterVirtualMoneyShopPack>(id, 2, 13, 0, daily, "", "", 0));
    }
    /// The scene's view made, its billing information answered.
    Shop* OpenScreen() {
        Shop* shop = AssetBundleCache::CreateView<Shop>("Download/UiScene/Pack_Shop", "Shop.prefab");
        if (!shop) return nullptr;
        // Frames run during the wait, so the view is followed through a Ref that is tested before
        // use. Both conditions are needed: the verdict on the pack and the start of the appearance
        // come after the billing information is answered. A wait that fails gives null, which the
        // tests assert on.
        const engine::Ref<Shop> held = shop;
        if (!Settle([&] { return held && held->PackState().has_value() && held->HasStartedAppear(); })) return nullptr;
        runtime.Step(5);
        return held.Get();
    }
    static std::string TextAt(const engine::Ref<engine::Object>& node, const std::string& path = "") {
        engine::Object* object = node.Get();
        if (object && !path.empty()) object = object->Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // A reference to no node counts as hidden, so an expectation of false also holds for an unset
    // reference. Tappable treats a missing node or button the same way.
    static bool Shown(const engine::Ref<engine::Object>& node) { return node.Get() && node.Get()->ActiveSelf(); }
    static bool Tappable(const engine::Ref<engine::Object>& node) {
        auto* button = node.Get() ? node.Get()->GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    /// The pack's counter in the cached billing information.
    static void Bought(int32_t packId, int32_t amount) {
        // The counter goes straight into the cache without a request. The amount is the total and
        // not an increase: Bought(901, 1) followed by Bought(901, 0) leaves nothing bought. The
        // tests then call Refresh or close the gem shop to have the entry judged again.
        net::wire::BillingInfo info;
        net::wire::PurchaseCounterInfoPack counter;
        counter.ShopPackID = packId;
        counter.Amount = amount;
        info.PurchaseCounterInfoPack.push_back(counter);
        BillingManager::UpdateBillingInfo(info);
    }
};

TEST_F(ShopTest, WithoutPackRowsThePackEntryStaysHidden) {
    PackRows({});
    Shop* shop = OpenScreen();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->PackState(), LimitedPackState::Not);
    EXPECT_FALSE(Shown(shop->NodeGroup().LimitedPackButton));
    // The billing information is requested even though an empty pack table leaves nothing to sell.
    const std::vector<std::string> paths = ShopPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "shop/getBillingInfo"), paths.end());
}

TEST_F(ShopTest, APackOnSaleShowsTheAppealTextOnOneLine) {
    PackRows({{901, 1}});
    // Set before the view is made, because OpenScreen returns only after the entry has been
    // judged. The "<br>" is expected to become a space, which keeps the label on one line.
    TemporaryData::ShopAppealText() = "今だけ<br>お得なパック";
    Shop* shop = OpenScreen();
    ASSERT_NE(shop, nullptr);
    const Shop_NodeGroup nodes = shop->NodeGroup();
    EXPECT_EQ(shop->PackState(), LimitedPackState::Sell);
    EXPECT_TRUE(Shown(nodes.LimitedPackButton));
    EXPECT_TRUE(Tappable(nodes.LimitedPackButton));
    EXPECT_EQ(TextAt(nodes.LimitedPackButton, Shop::AppealLabelPath), "今だけ お得なパック");
}

TEST_F(ShopTest, APackSoldOutForTodayIsMarkedAndASaleLaterGivesTheEntryBack) {
    PackRows({{901, 1}});
    Shop* shop = OpenScreen();
    ASSERT_NE(shop, nullptr);
    // One copy of the node group serves the whole test: its references name the same nodes, and
    // Refresh changes the state of those nodes.
    const Shop_NodeGroup nodes = shop->NodeGroup();
    // One bought against a daily limit of 1 uses up the pack. The entry then stays visible but
    // cannot be tapped, and the sold-out mark takes the place of the recommendation.
    Bought(901, 1);
    shop->Refresh();
    EXPECT_EQ(shop->PackState(), LimitedPackState::SoldOut);
    EXPECT_TRUE(Shown(nodes.LimitedPackButton));
    EXPECT_FALSE(Shown(nodes.LimitedPackRecommendedPos));
    EXPECT_TRUE(Shown(nodes.LimitedPackSoldOut));
    EXPECT_FALSE(Tappable(nodes.LimitedPackButton));

    Bought(901, 0);
    shop->Refresh();
    EXPECT_EQ(shop->PackState(), LimitedPackState::Sell);
    EXPECT_TRUE(Shown(nodes.LimitedPackRecommendedPos));
    EXPECT_FALSE(Shown(nodes.LimitedPackSoldOut));
    EXPECT_TRUE(Tappable(nodes.LimitedPackButton));

    // With a limit of 0, a count of 0 must not be read as "limit reached"; a plain comparison of 0
    // bought with 0 allowed would call the pack sold out.
    PackRows({{902, 0}});
    Bought(902, 0);
    shop->Refresh();
    EXPECT_EQ(shop->PackState(), LimitedPackState::Sell) << "a pack without limits";
}

TEST_F(ShopTest, ClosingTheGemShopJudgesThePackEntryAgain) {
    PackRows({{901, 1}});
    Shop* shop = OpenScreen();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->PackState(), LimitedPackState::Sell);
    GemPurchase* gems = OpenGems();
    ASSERT_NE(gems, nullptr);
    // The counter changes while the gem shop is open, and no Refresh follows, so the new verdict
    // can come only from the closing.
    Bought(901, 1);
    gems->Close();
    // Closing takes some frames; the instance is expected to be gone once they have run.
    Animate(30);
    EXPECT_EQ(GemPurchase::Instance(), nullptr);
    EXPECT_EQ(shop->PackState(), LimitedPackState::SoldOut);
}

TEST_F(ShopTest, TheStorageCountFollowsARefresh) {
    PackRows({});
    Shop* shop = OpenScreen();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(TextAt(shop->NodeGroup().EquipmentExtensionText), "150/500");
    SaveData::User()->Inventory = 160;
    shop->Refresh();
    EXPECT_EQ(TextAt(shop->NodeGroup().EquipmentExtensionText), "160/500");
}

TEST_F(ShopTest, TheExchangeEntryCarriesABadgeOnlyForANewOpenExchange) {
    PackRows({});
    OneOpenExchange targets;
    // Registered before the view is made. Exchange 5 is open for both halves of the test, so the
    // first half shows that an open exchange alone brings no badge.
    SetNoticeTargets(&targets);
    Shop* plain = OpenScreen();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->NodeGroup().ExchangeButtonBadgePosition.Get()->GetComponentInChildren<Badge>(), nullptr);
    // The first screen is removed at once, so the second one is built with no older view beside
    // it.
    runtime.runtime.DestroyImmediate(plain->GetObject());

    SaveData::Notify().Badge.NewExchangeList.push_back({5, ParseDateTimeLeniently(std::string("2199-01-01 00:00:00"))});
    Shop* badged = OpenScreen();
    ASSERT_NE(badged, nullptr);
    Badge* badge = badged->NodeGroup().ExchangeButtonBadgePosition.Get()->GetComponentInChildren<Badge>();
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->NodeGroup().Text);
    EXPECT_EQ(badge->NodeGroup().Text->GetText(), "!");
}

TEST_F(ShopTest, TheStorageEntryOpensTheRegisteredExpansion) {
    PackRows({});
    Shop* shop = OpenScreen();
    ASSERT_NE(shop, nullptr);
    // Called before anything is registered, so it must pass without effect and must not add to the
    // count of 1 expected below.
    shop->EquipmentExtensionExec();  // the default does nothing
    CountedExpansion expansion;
    SetShopNeighbours(&expansion);
    // Raised through the button and not by calling the method, which also covers the connection
    // between the two.
    shop->NodeGroup().EquipmentExtensionButton.Get()->GetComponent<engine::Button>()->OnClick().Raise();
    runtime.Step(2);
    EXPECT_EQ(expansion.opened, 1);
}

TEST_F(ShopTest, AFailedBillingInformationKeepsTheScreenBehindTheOverlay) {
    PackRows({{901, 1}});
    SetFault({{"path", "shop/getBillingInfo"}, {"result", 302}});
    // OpenScreen cannot be used here: it waits for a verdict that a failed answer never brings,
    // and would return null.
    Shop* shop = AssetBundleCache::CreateView<Shop>("Download/UiScene/Pack_Shop", "Shop.prefab");
    ASSERT_NE(shop, nullptr);
    const engine::Ref<Shop> held = shop;
    runtime.Step(2);
    // The popup is the sign that the failure has arrived. Without this wait the checks below would
    // also hold for a screen whose request is still under way.
    ASSERT_TRUE(Settle([&] { return !seams.popups.opened.empty(); }));
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->PackState().has_value()) << "no verdict";
    EXPECT_FALSE(held->HasStartedAppear()) << "no appear";
    EXPECT_FALSE(Shown(held->NodeGroup().LimitedPackButton));
}

}  // namespace
