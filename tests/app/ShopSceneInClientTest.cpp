// The shop scene in the whole client against the development server and its development store: the
// footer's shop button leads to it, the beginner pack is sold through its banner and offer, the entry
// is judged again, and after a restart the history the options hub opens lists what was bought.
#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "content/MasterData.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "engine/KeyCode.h"
#include "engine/ScriptedInputSource.h"
#include "engine/Text.h"
#include "home/MainMenu.h"
#include "home/MainMenuFooter.h"
#include "roster/exchange/ExchangeTop.h"
#include "roster/exchange/ExchangeTopPage.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "shop/BillingManager.h"
#include "shop/BirthDateRegistration.h"
#include "shop/BirthDateRegistrationConfirm.h"
#include "shop/GemBalances.h"
#include "shop/GemListItem.h"
#include "shop/GemPurchase.h"
#include "shop/LimitedPackBanner.h"
#include "shop/LimitedPackConfirm.h"
#include "shop/PurchaseHistory.h"
#include "shop/PurchaseHistoryPages.h"
#include "shop/Shop.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Drives the shop as a player would: each test registers a new player, goes from home to the shop
// by the footer and works through the popups by taps, with a few direct calls where a tap would
// not do. The helpers wait until a screen is ready before they return it, and give null when it
// does not come, so that the calling test fails on its own assertion. Results are checked both on
// the screens and in the record the development server holds of the player. Two of the tests stop
// and start the client again, after which any pointer into the old scene is dead and has to be
// fetched anew.
class ShopSceneInClientTest : public app_test::ClientLoginFixture {
protected:
    template <typename View>
    static View* LivePopup() {
        // A closing popup stays in the tree while its disappearing runs, so such views are
        // skipped; without that a test could tap a popup on its way out. With no popup root the
        // loop runs over an empty list and the result is null.
        engine::Object* root = PopupBase::ParentNode();
        for (View* view : root ? root->GetComponentsInChildren<View>() : std::vector<View*>{})
            if (!view->IsRunningDisappearEnumeartor()) return view;
        return nullptr;
    }
    static CommonPopup* Shown(CommonPopupSmallNode small) {
        // Stricter than LivePopup: both roots are searched, the popup must have begun to appear,
        // and its small node must match, since many messages share the CommonPopup type.
        for (const engine::Object* root : {PopupBase::ParentNode(), PopupBase::ErrorParentNode()})
            for (CommonPopup* popup : root ? root->GetComponentsInChildren<CommonPopup>() : std::vector<CommonPopup*>{})
                if (!popup->IsRunningDisappearEnumeartor() && popup->HasStartedAppear() && popup->SmallNode() == small)
                    return popup;
        return nullptr;
    }
    CommonPopup* WaitFor(CommonPopupSmallNode small) {
        CommonPopup* popup = nullptr;
        StepUntil([&] { return (popup = Shown(small)) != nullptr; }, 60);
        // Shown already accepts a popup that has just begun to appear, so some frames are left for
        // it to settle before the caller taps it.
        if (popup) app->Step(15);
        return popup;
    }
    /// The shop screen once it has appeared.
    Shop* ShownShop() {
        Shop* shop = nullptr;
        StepUntil([&] {
            shop = app->Runtime().FindObjectOfType<Shop>();
            return shop && shop->GetInputListener() != nullptr;
        }, 60);
        // The wait may run out with a shop found that never took input, so the listener is tested
        // once more and such a shop is given back as null.
        return shop && shop->GetInputListener() ? shop : nullptr;
    }
    /// Taps the shop's pack entry and waits for the listed pack form.
    GemPurchase* OpenPackForm(Shop& shop) {
        TapOn(*shop.NodeGroup().LimitedPackButton.Get());
        GemPurchase* form = nullptr;
        // The form exists before its products do: the query must have ended and the rows must be
        // in place before a banner can be looked for.
        StepUntil([&] {
            form = GemPurchase::Instance();
            return form && !GemPurchase::IsQuerying() && form->NodeGroup().ScrollContent->ChildCount() > 0;
        }, 60);
        if (form) app->Step(15);
        // If the wait ran out, the form may come back without rows; Banner then finds nothing and
        // the caller's assertion on the banner fails.
        return form;
    }
    static LimitedPackBanner* Banner(const GemPurchase& form, const std::string& productId) {
        // Children without a banner component, or with a banner that has no product yet, are
        // passed over.
        for (engine::Object* child : form.NodeGroup().ScrollContent->Children())
            if (auto* banner = child->GetComponent<LimitedPackBanner>();
                banner && banner->Product() && banner->Product()->ProductId() == productId)
                return banner;
        return nullptr;
    }
    // Goes through the birth date popups that stand between the purchase button and the store for
    // a player with no birth month. Its assertions only leave this method, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void RegisterBirth() {
        BirthDateRegistration* registration = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (registration = LivePopup<BirthDateRegistration>()) != nullptr; }, 30));
        app->Step(15);
        registration->SelectYearDropdown(2000);
        registration->SelectMonthDropdown(5);
        TapOn(registration->NodeGroup().RegisterButton->GetObject());
        BirthDateRegistrationConfirm* confirm = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (confirm = LivePopup<BirthDateRegistrationConfirm>()) != nullptr; }, 30));
        app->Step(15);
        TapOn(confirm->NodeGroup().RegisterButton->GetObject());
        CommonPopup* registered = WaitFor(CommonPopupSmallNode::BirthRegistrationResult);
        ASSERT_NE(registered, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapOk(*registered));
    }
    // Asks the server for the stored record of the current player over TLS, checked against the
    // fixture's own certificate authority. A failed call gives a null value and an unreadable
    // answer a discarded one; neither is an object, so value() throws in the callers and the test
    // fails.
    nlohmann::json ServerState() {
        httplib::SSLClient client("127.0.0.1", port);
        client.set_ca_cert_path(certificates.ca.c_str());
        client.enable_server_certificate_verification(true);
        // The id comes from the client's stored preferences, so the player must have registered
        // before this is called.
        const nlohmann::json body{{"searchId", Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey())}};
        const auto answer = client.Post("/control/user", body.dump(), "application/json");
        return answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
    }
    std::vector<std::string> PresentTexts() {
        std::vector<std::string> texts;
        const nlohmann::json presents =
            ServerState().value("UserData", nlohmann::json::object()).value("UserPresentList", nlohmann::json::array());
        // A present without a text is listed as its whole JSON, so it still takes a place in the
        // list but cannot match an expected text.
        for (const nlohmann::json& present : presents) texts.push_back(present.value("text", present.dump()));
        return texts;
    }
    void PressShopBack() {
        app->ScriptedInput()->KeyPress(engine::KeyCode::Escape);
        app->Step(10);
    }
    /// The settings' "store" for the clients started from now on.
    void UseStore(const std::string& store) {
        // The settings are parsed in full before the file is opened for writing, which empties it;
        // the other settings are kept.
        std::ifstream in(settingsFile);
        nlohmann::json settings = nlohmann::json::parse(in);
        settings["store"] = store;
        std::ofstream(settingsFile) << settings.dump();
    }
    Shop* ToShopFromFooter() {
        // Needs a scene that shows the main menu. A missing menu, footer or button gives null, as
        // does a shop that does not come up.
        MainMenu* menu = Talvane::SceneManager::Instance()->MainMenu()->GetComponent<MainMenu>();
        if (!menu || !menu->Footer() || !menu->Footer()->NodeGroup().ShopButton) return nullptr;
        app->Step(15);
        TapOn(menu->Footer()->NodeGroup().ShopButton->GetObject());
        if (!ReachScene(SceneList::Scene::Shop)) return nullptr;
        return ShownShop();
    }
};

TEST_F(ShopSceneInClientTest, ANewPlayerBuysTheBeginnerPackInTheShopSceneAndSeesItInTheHistory) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    Shop* shop = ToShopFromFooter();
    ASSERT_NE(shop, nullptr) << "the footer's shop button leads to the shop scene";
    // The pack entry is on offer to a player who has just registered.
    EXPECT_EQ(shop->PackState(), LimitedPackState::Sell);
    EXPECT_TRUE(shop->NodeGroup().LimitedPackButton->ActiveSelf());

    GemPurchase* form = OpenPackForm(*shop);
    ASSERT_NE(form, nullptr);
    LimitedPackBanner* beginner = Banner(*form, "pack_beginner");
    ASSERT_NE(beginner, nullptr);
    EXPECT_EQ(beginner->NodeGroup().LimitCountText->GetText(), "1");
    // The sale of this pack is counted from the player's own tutorial end, not from a fixed date:
    // it starts at that moment and ends seven days later. If five minutes have passed since, 6
    // days, 23 hours and 55 minutes are left, and the label shows the whole days, 6.
    const DateTime completed = SaveData::User()->tutorial_completed_at;
    ASSERT_NE(completed, ZeroDateTime()) << "the finished starter's tutorial ended at its registration";
    EXPECT_EQ(BillingManager::GetShopPackEndAt(11) - BillingManager::GetShopPackStartAt(11), date::days{7});
    EXPECT_EQ(BillingManager::GetShopPackStartAt(11), completed);
    EXPECT_EQ(beginner->NodeGroup().TimeLimit.DayText->GetText(), "6") << "seven days less the minutes since";

    TapOn(*beginner->NodeGroup().BannerButton.Get());
    LimitedPackConfirm* offer = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (offer = LivePopup<LimitedPackConfirm>()) != nullptr; }, 30));
    app->Step(15);
    EXPECT_EQ(offer->NodeGroup().TitleShopNameText->GetText(), "ビギナーパック");
    TapOn(offer->NodeGroup().PurchaseButton->GetObject());
    // The purchase button leads to the birth registration first, as this player has none; the
    // purchase goes on by itself after it.
    ASSERT_NO_FATAL_FAILURE(RegisterBirth());
    CommonPopup* result = WaitFor(CommonPopupSmallNode::LimitedPackPurchaseResult);
    ASSERT_NE(result, nullptr);
    const engine::Object* header = result->ActiveNode()->Find(LimitedPackConfirm::ResultHeaderPath);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetComponent<engine::Text>()->GetText(), "ビギナーパック");
    ASSERT_NO_FATAL_FAILURE(TapOk(*result));
    // Both popups have to go before the shop beneath can be tapped again.
    ASSERT_TRUE(StepUntil([] { return GemPurchase::Instance() == nullptr && !LivePopup<LimitedPackConfirm>(); }, 30))
        << "OK closes the offer and the gem shop";
    app->Step(15);
    // The pack is delivered to the present box, its gems and its extra as separate presents. A
    // count of exactly one for each shows that nothing was granted twice.
    const std::vector<std::string> presents = PresentTexts();
    EXPECT_EQ(std::count(presents.begin(), presents.end(), "ビギナーパックのジェムを受け取りました"), 1);
    EXPECT_EQ(std::count(presents.begin(), presents.end(), "ビギナーパックのおまけを受け取りました"), 1);

    // The earlier form and its banners were closed with the purchase, so both are fetched again
    // from a new form.
    form = OpenPackForm(*shop);
    ASSERT_NE(form, nullptr);
    beginner = Banner(*form, "pack_beginner");
    ASSERT_NE(beginner, nullptr);
    EXPECT_TRUE(beginner->NodeGroup().SoldOut->ActiveSelf()) << "sold out";
    EXPECT_FALSE(beginner->NodeGroup().BannerButton->GetComponent<engine::Button>()->IsInteractable());
    form->Close();
    // Waits until the object itself has left the scene, so the gem form opened below cannot be
    // mistaken for this one.
    ASSERT_TRUE(StepUntil([&] { return !app->Runtime().FindObjectOfType<GemPurchase>(); }, 30));
    app->Step(15);
    // Kept by value for the comparison after the restart, when this shop no longer exists.
    const LimitedPackState verdict = *shop->PackState();

    // A gem purchase follows.
    TapOn(*shop->NodeGroup().GemBuyButton.Get());
    GemPurchase* gems = nullptr;
    // The same three conditions as in OpenPackForm, for the form behind the gem button.
    ASSERT_TRUE(StepUntil([&] {
        gems = GemPurchase::Instance();
        return gems && !GemPurchase::IsQuerying() && gems->NodeGroup().ScrollContent->ChildCount() > 0;
    }, 60));
    app->Step(15);
    GemListItem* row = nullptr;
    for (engine::Object* child : gems->NodeGroup().ScrollContent->Children())
        if (auto* item = child->GetComponent<GemListItem>(); item && item->Product()->ProductId() == "gem_1300") row = item;
    ASSERT_NE(row, nullptr);
    TapOn(*row->GetObject().Find(GemListItem::BuyFramePath));
    CommonPopup* confirm = nullptr;
    // This question is told apart by its middle node, which WaitFor does not look at, so the
    // search is written out here.
    ASSERT_TRUE(StepUntil([&] {
        for (CommonPopup* popup : PopupBase::ParentNode()->GetComponentsInChildren<CommonPopup>())
            if (popup->MiddleNode() == CommonPopupMiddleNode::GemPurchaseConfirm && !popup->IsRunningDisappearEnumeartor())
                confirm = popup;
        return confirm != nullptr;
    }, 30));
    app->Step(15);
    TapOn(*confirm->ActiveNode()->Find(CommonPopup::YesButtonName));
    CommonPopup* bought = WaitFor(CommonPopupSmallNode::GemPurchaseResult);
    ASSERT_NE(bought, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapOk(*bought));
    app->Step(30);

    // After a restart: the same verdict, and the history as the options hub opens it.
    StopClient();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    // The former Shop went with the stopped client; the pointer is set anew before it is used.
    shop = ToShopFromFooter();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->PackState(), verdict);

    bool fetched = false;
    // The answer comes in a later frame; the history is created after it, so that its balance and
    // BillingManager's are taken from the same information.
    BillingManager::RequestGetBillingInfo([&] { fetched = true; });
    ASSERT_TRUE(StepUntil([&] { return fetched; }, 30));
    PurchaseHistory* history = PurchaseHistory::Create();
    ASSERT_NE(history, nullptr);
    history->Appear();
    app->Step(30);
    // The history opens on the breakdown page; the tap on the Purchase tab below brings the list
    // page into the same position.
    auto* breakdown = history->NodeGroup().PagePosition->GetComponentInChildren<PurchaseHistoryBreakdownPage>();
    ASSERT_NE(breakdown, nullptr);
    EXPECT_EQ(breakdown->NodeGroup().TotalBalanceView->NodeGroup().AmountText->GetText(),
              std::to_string(BillingManager::TotalGems()));
    // The 1200 are the paid part of gem_1300, whose other 100 are free gems; the pack adds nothing
    // until its present is taken.
    EXPECT_EQ(BillingManager::PaidGems(), 1200) << "the pack's gems wait in the present box";
    TapOn(history->NodeGroup().TabButton.at(HistoryType::Purchase)->GetObject());
    app->Step(30);
    auto* page = history->NodeGroup().PagePosition->GetComponentInChildren<PurchaseHistoryListPage>();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> rows;
    // The list holds two kinds of row. Each text gets a prefix for its kind, and the sort makes
    // the comparison independent of the order on the screen: "gems" comes before "pack".
    for (engine::Object* child : page->NodeGroup().Content->Children()) {
        if (auto* pack = child->GetComponent<PurchaseHistoryList_LimitedPack>())
            rows.push_back("pack " + pack->NodeGroup().PurchaseName->GetText());
        else if (auto* gem = child->GetComponent<PurchaseHistoryListItem>())
            rows.push_back("gems " + gem->NodeGroup().PurchaseDescription->GetText());
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"gems +100(無償)/+1200(有償)", "pack ビギナーパック"}));
}

TEST_F(ShopSceneInClientTest, TheBackKeyGoesHomeOnlyWhileNoPopupLiesOverTheShopAndTheExchangeEntryLeadsToTheExchangeTop) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    Shop* shop = ToShopFromFooter();
    ASSERT_NE(shop, nullptr);
    // The popup closes itself from its callback, so the back key alone is enough to send it away.
    CommonPopup::Open(CommonPopupSmallNode::GemPurchaseError, [](CommonPopup& popup) { popup.Disappear(); });
    app->Step(15);
    app->ScriptedInput()->KeyPress(engine::KeyCode::Escape);
    app->Step(2);
    EXPECT_EQ(Talvane::SceneManager::Instance()->ActiveScene(), SceneList::Scene::Shop) << "a popup lay over it";
    // The popup must have left the tree completely, or the next press of the key would not reach
    // the shop either.
    ASSERT_TRUE(StepUntil([] { return PopupBase::ParentNode()->Children().empty(); }, 30));
    PressShopBack();
    ASSERT_TRUE(ReachScene(SceneList::Scene::MyPage));

    // The former shop was left for home, so this is a new one.
    shop = ToShopFromFooter();
    ASSERT_NE(shop, nullptr);
    TapOn(*shop->NodeGroup().ExchangeButton.Get());
    ASSERT_TRUE(ReachScene(SceneList::Scene::ExchangeTop));
    ExchangeTop* top = nullptr;
    // The exchange top is ready when it takes input, is not changing its tab and has a page in
    // place; a back key pressed earlier could be lost.
    ASSERT_TRUE(StepUntil([&] {
        top = app->Runtime().FindObjectOfType<ExchangeTop>();
        return top && top->GetInputListener() && !top->IsSwitchingTab() &&
               top->NodeGroup().PagePosition->GetComponentInChildren<ExchangeTopPage>() != nullptr;
    }, 60)) << "the exchange top with its quest page";
    EXPECT_EQ(top->Type(), ExchangeType::Quest);
    app->ScriptedInput()->KeyPress(engine::KeyCode::Escape);
    app->Step(2);
    EXPECT_TRUE(ReachScene(SceneList::Scene::Shop)) << "the back key returns to the shop";
}

TEST_F(ShopSceneInClientTest, APackWhoseAnswerWasLostIsResumedAfterARestartAndCreditedOnce) {
    // Written before the first start, because a running client would not pick the change up.
    UseStore("standin");
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    Shop* shop = ToShopFromFooter();
    ASSERT_NE(shop, nullptr);
    GemPurchase* form = OpenPackForm(*shop);
    ASSERT_NE(form, nullptr);
    LimitedPackBanner* beginner = Banner(*form, "pack_beginner");
    ASSERT_NE(beginner, nullptr);
    TapOn(*beginner->NodeGroup().BannerButton.Get());
    LimitedPackConfirm* offer = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (offer = LivePopup<LimitedPackConfirm>()) != nullptr; }, 30));
    app->Step(15);
    // The server carries out the purchase but its answer never arrives, so the pack is credited
    // there while the client has to treat the purchase as failed. The fault is tied to this path,
    // so the steps before it work as usual.
    Control("/control/fault", {{"path", "shop/googlePurchase"}, {"applyThenDrop", true}});
    // Pressed twice in one frame: one purchase.
    ASSERT_TRUE(offer->NodeGroup().PurchaseButton);
    // The click event is raised directly, with no frame between the two, which taps that step the
    // client could not do.
    offer->NodeGroup().PurchaseButton->OnClick().Raise();
    offer->NodeGroup().PurchaseButton->OnClick().Raise();
    ASSERT_NO_FATAL_FAILURE(RegisterBirth());
    CommonPopup* error = WaitFor(CommonPopupSmallNode::GemPurchaseError);
    ASSERT_NE(error, nullptr) << "the lost answer fails the purchase";
    const auto paths = Paths(Requests());
    // Both presses together led to one purchase being prepared on the server.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "shop/prePurchase"), 1);

    // The fault is lifted before the restart, so that the resumed purchase gets its answer.
    Control("/control/clear", nlohmann::json::object());
    StopClient();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    // Nothing is tapped after home is reached: the result popup comes from the purchase left open
    // by the first run.
    CommonPopup* resumed = WaitFor(CommonPopupSmallNode::LimitedPackPurchaseResult);
    ASSERT_NE(resumed, nullptr) << "home's resume sends the pack's purchase again";
    const nlohmann::json state = ServerState();
    // The server has now been sent the same purchase twice, once with the lost answer and once on
    // the resume, yet it holds a single order, and the presents below were handed out once.
    EXPECT_EQ(state.value("Shop", nlohmann::json::object()).value("orders", nlohmann::json::array()).size(), 1u);
    const std::vector<std::string> presents = PresentTexts();
    EXPECT_EQ(std::count(presents.begin(), presents.end(), "ビギナーパックのジェムを受け取りました"), 1);
    EXPECT_EQ(std::count(presents.begin(), presents.end(), "ビギナーパックのおまけを受け取りました"), 1);
    // Finds the master row of the pack with shop id 11, the one whose sale period the first test
    // reads; the pointer belongs to the master data.
    const MasterVirtualMoneyShopPack* pack = nullptr;
    for (const auto& row : MasterData::virtualMoneyShopPack())
        if (row->shop_id() == 11) pack = row.get();
    ASSERT_NE(pack, nullptr);
    // The pack can be bought once, so one counted purchase takes the remaining count from 1 to 0.
    EXPECT_EQ(BillingManager::GetPackRemainCount(*pack), 0) << "one pack count";
}

}  // namespace
