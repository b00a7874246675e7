// The gem shop in the whole client against the development server: the header's gem button opens
// it, its commerce-law button shows the page the server gives an Android client alone, a new player
// registers a birth month on the way to the first purchase, a purchase whose answer
// the server lost is sent again by home's resume after a restart and credited once, a pending purchase
// that the shop's two store queries both hand on is checked once, a store that starts afresh on the
// same account is credited for its own purchase, and a once-only sale whose answer was lost is not
// sold again.
#include "ClientLoginFixture.h"

#include "ClientApp.h"
#include "engine/Asset.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "home/MainMenuHeader.h"
#include "net/request/NetworkIndicator.h"
#include "net/RewardRecords.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PurchaseError.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/SpecificTrade.h"
#include "shell/scenes/Title.h"
#include "shop/BillingManager.h"
#include "shop/BillingResumePopup.h"
#include "shop/BirthDateRegistration.h"
#include "shop/BirthDateRegistrationConfirm.h"
#include "shop/GemListItem.h"
#include "shop/GemPurchase.h"
#include "state/SaveData.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

class GemShopInClientTest : public app_test::ClientLoginFixture {
protected:
    /// The settings' "store" for the clients started from now on.
    void UseStore(const std::string& store) {
        std::ifstream in(settingsFile);
        nlohmann::json settings = nlohmann::json::parse(in);
        settings["store"] = store;
        std::ofstream(settingsFile) << settings.dump();
    }
    MainMenuHeader* Header() { return app->Runtime().FindObjectOfType<MainMenuHeader>(); }
    std::string HeaderGems() {
        MainMenuHeader* header = Header();
        engine::Object* gems = header ? header->GetObject().Find(MainMenuHeader::GemTextPath) : nullptr;
        auto* text = gems ? gems->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    /// The message popup of the node that is shown and not going, under either root.
    static CommonPopup* Shown(CommonPopupSmallNode small, CommonPopupMiddleNode middle = CommonPopupMiddleNode::None) {
        for (const engine::Object* root : {PopupBase::ParentNode(), PopupBase::ErrorParentNode()})
            for (CommonPopup* popup : root ? root->GetComponentsInChildren<CommonPopup>() : std::vector<CommonPopup*>{})
                if (!popup->IsRunningDisappearEnumeartor() && popup->HasStartedAppear() &&
                    ((small != CommonPopupSmallNode::None && popup->SmallNode() == small) ||
                     (middle != CommonPopupMiddleNode::None && popup->MiddleNode() == middle)))
                    return popup;
        return nullptr;
    }
    CommonPopup* WaitFor(CommonPopupSmallNode small, CommonPopupMiddleNode middle = CommonPopupMiddleNode::None) {
        CommonPopup* popup = nullptr;
        StepUntil([&] { return (popup = Shown(small, middle)) != nullptr; }, 60);
        if (popup) app->Step(15);  // its in-animation, after which it takes taps
        return popup;
    }
    void TapButton(const CommonPopup& popup, const char* name) {
        engine::Object* button = popup.ActiveNode() ? popup.ActiveNode()->Find(name) : nullptr;
        ASSERT_NE(button, nullptr) << name;
        TapOn(*button);
    }
    static std::string NodeText(const CommonPopup& popup, const char* path) {
        engine::Object* node = popup.ActiveNode() ? popup.ActiveNode()->Find(path) : nullptr;
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    /// Taps the header's gem button and waits for the listed shop.
    GemPurchase* OpenShopFromHeader() {
        MainMenuHeader* header = Header();
        if (!header || !header->NodeGroup().GlintPurchaseButton) return nullptr;
        TapOn(header->NodeGroup().GlintPurchaseButton->GetObject());
        GemPurchase* shop = nullptr;
        StepUntil([&] {
            shop = GemPurchase::Instance();
            return shop && !GemPurchase::IsQuerying() && shop->NodeGroup().ScrollContent->ChildCount() > 0;
        }, 60);
        if (shop) app->Step(15);
        return shop;
    }
    static GemListItem* Row(const GemPurchase& shop, const std::string& productId) {
        for (engine::Object* child : shop.NodeGroup().ScrollContent->Children())
            if (auto* row = child->GetComponent<GemListItem>(); row && row->Product() && row->Product()->ProductId() == productId)
                return row;
        return nullptr;
    }
    /// Taps the row's buy frame; the birth month 2000/5 is registered on the way when none is.
    void TapRow(GemPurchase& shop, const std::string& productId, bool registersBirth) {
        GemListItem* row = Row(shop, productId);
        ASSERT_NE(row, nullptr) << productId;
        TapOn(*row->GetObject().Find(GemListItem::BuyFramePath));
        if (!registersBirth) return;
        BirthDateRegistration* registration = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (registration = Live<BirthDateRegistration>()) != nullptr; }, 30));
        app->Step(15);
        registration->SelectYearDropdown(2000);
        registration->SelectMonthDropdown(5);
        TapOn(registration->NodeGroup().RegisterButton->GetObject());
        BirthDateRegistrationConfirm* confirm = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (confirm = Live<BirthDateRegistrationConfirm>()) != nullptr; }, 30));
        app->Step(15);
        TapOn(confirm->NodeGroup().RegisterButton->GetObject());
        CommonPopup* registered = WaitFor(CommonPopupSmallNode::BirthRegistrationResult);
        ASSERT_NE(registered, nullptr) << "shop/saveBirth succeeded";
        TapButton(*registered, CommonPopup::OkButtonName);
    }
    template <typename View>
    static View* Live() {
        engine::Object* root = PopupBase::ParentNode();
        for (View* view : root ? root->GetComponentsInChildren<View>() : std::vector<View*>{})
            if (!view->IsRunningDisappearEnumeartor()) return view;
        return nullptr;
    }
    /// From the confirmation's Yes to the end of the purchase's server calls.
    void ConfirmPurchase(const char* gems = "1300", const char* price = "1,200") {
        CommonPopup* confirm = WaitFor(CommonPopupSmallNode::None, CommonPopupMiddleNode::GemPurchaseConfirm);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(NodeText(*confirm, "Ref_PurchaseGemCount_Text"), gems);
        EXPECT_EQ(NodeText(*confirm, "Ref_PurchasePriceCount_Text"), price);
        TapButton(*confirm, CommonPopup::YesButtonName);
    }
    /// The state the server keeps for the player.
    nlohmann::json ServerState() {
        httplib::SSLClient client("127.0.0.1", port);
        client.set_ca_cert_path(certificates.ca.c_str());
        client.enable_server_certificate_verification(true);
        const nlohmann::json body{{"searchId", Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey())}};
        const auto answer = client.Post("/control/user", body.dump(), "application/json");
        return answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
    }
    std::size_t ServerCredits() {
        const nlohmann::json shop = ServerState().value("Shop", nlohmann::json::object());
        return shop.value("orders", nlohmann::json::array()).size();
    }
    /// The server's paid (the Android store's) and free gems of the player, as "paid/free".
    std::string ServerGems() {
        const nlohmann::json summary = ServerState().value("UserVirtualMoneySummary", nlohmann::json::object());
        return summary.value("google_amount", "0") + "/" + summary.value("free_amount", "0");
    }
    static std::string CachedGems() {
        return std::to_string(BillingManager::PaidGems()) + "/" + std::to_string(BillingManager::FreeGems());
    }
    std::size_t Calls(const std::string& path) {
        const auto paths = Paths(Requests());
        return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
    }
    /// The stand-in store's file of the client's persistent folder; empty before the store wrote one.
    std::filesystem::path StandInStoreFile() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "data", error))
            if (entry.path().filename() == StandInStoreFileName) return entry.path();
        return {};
    }
    bool StoreOwnsNothing() const {
        std::ifstream in(StandInStoreFile());
        const nlohmann::json kept = nlohmann::json::parse(in, nullptr, false);
        return kept.is_object() && kept.value("owned", nlohmann::json::array()).empty();
    }
    /// A new process on the same data folder, logged in again up to home.
    void RestartToHome(HomeRequests home = HomeRequests::None) {
        StopClient();
        ASSERT_NO_FATAL_FAILURE(StartClient());
        Title* title = ReachTitle();
        ASSERT_NE(title, nullptr);
        ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
        ReachHome(home);
    }
    std::vector<std::string> ShopPaths() {
        std::vector<std::string> paths;
        for (const std::string& path : Paths(Requests()))
            if (path.starts_with("shop/")) paths.push_back(path);
        return paths;
    }
};

TEST_F(GemShopInClientTest, TheHeadersGemButtonSellsGemsOfTheDevelopmentStoreToANewPlayer) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    EXPECT_EQ(HeaderGems(), "350") << "the starter's 300 free gems and the first login bonus's 50";
    // A pack completed by a resume while home is shown counts its presents on the badge.
    const net::wire::SavePresentBadge badge = SaveData::PresentBadge();
    BillingResumePopup::OpenStoneBillingResumeSuccess(
        Tessera::Billing::Product("pack_beginner", "", "", "500", "\u00a5500", std::nullopt));
    CommonPopup* packResult = WaitFor(CommonPopupSmallNode::LimitedPackPurchaseResult);
    ASSERT_NE(packResult, nullptr);
    EXPECT_EQ(SaveData::PresentBadge().all, badge.all + 2);
    EXPECT_EQ(SaveData::PresentBadge().limit_less, badge.limit_less + 2);
    TapButton(*packResult, CommonPopup::OkButtonName);
    ASSERT_TRUE(StepUntil([] { return !Shown(CommonPopupSmallNode::LimitedPackPurchaseResult); }, 30));
    app->Step(15);
    ClearRequests();

    GemPurchase* shop = OpenShopFromHeader();
    ASSERT_NE(shop, nullptr) << "the header's gem button opens the gem shop";
    std::vector<std::string> ids;
    for (engine::Object* child : shop->NodeGroup().ScrollContent->Children())
        if (auto* row = child->GetComponent<GemListItem>()) ids.push_back(row->Product()->ProductId());
    EXPECT_EQ(ids, (std::vector<std::string>{"gem_daily_0120", "gem_first_0600", "gem_1300", "gem_2800", "gem_6000"}));

    TapOn(shop->NodeGroup().SpecificTradeButton->GetObject());
    SpecificTrade* trade = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (trade = Live<SpecificTrade>()) != nullptr; }, 30));
    ASSERT_NE(StepUntilPageDrawn(), nullptr) << "the commerce-law page is drawn";
    std::vector<std::string> osTypes;
    for (const auto& entry : Requests())
        if (entry.value("path", "") == "other/specialCommercial")
            osTypes.push_back(entry["headers"].value("X-OS-TYPE", "<none>"));
    EXPECT_EQ(osTypes, std::vector<std::string>{"2"}) << "the page's one GET, as an Android client";
    app->Step(15);
    TapOn(trade->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntil([] { return Live<SpecificTrade>() == nullptr; }, 30));
    app->Step(15);

    ASSERT_NO_FATAL_FAILURE(TapRow(*shop, "gem_1300", true));
    ASSERT_NO_FATAL_FAILURE(ConfirmPurchase());
    CommonPopup* result = WaitFor(CommonPopupSmallNode::GemPurchaseResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(NodeText(*result, "Ref_GemPurchaseResult_GemText"), "1300");
    app->Step(2);
    EXPECT_EQ(HeaderGems(), "1650");
    const auto paths = ShopPaths();
    EXPECT_EQ(paths, (std::vector<std::string>{"shop/getBillingInfo", "shop/saveBirth", "shop/saveClientOperationLog",
                                                "shop/prePurchase", "shop/googlePurchase"}));
    for (const auto& entry : Requests()) {
        const nlohmann::json body = nlohmann::json::parse(entry.value("body", "{}"), nullptr, false);
        if (entry.value("path", "") == "shop/googlePurchase") {
            EXPECT_TRUE(body.value("IsSkipVerification", false)) << "the development store's purchase has no proof";
        }
        if (entry.value("path", "") == "shop/saveClientOperationLog") {
            EXPECT_EQ(body.value("Status", 0), 1) << "REQUEST";
        }
    }

    ASSERT_NO_FATAL_FAILURE(RestartToHome());
    EXPECT_EQ(HeaderGems(), "1650");
}

TEST_F(GemShopInClientTest, APurchaseWhoseAnswerWasLostIsResumedAfterARestartAndCreditedOnce) {
    UseStore("standin");
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    GemPurchase* shop = OpenShopFromHeader();
    ASSERT_NE(shop, nullptr);
    Control("/control/fault", {{"path", "shop/googlePurchase"}, {"applyThenDrop", true}});
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(TapRow(*shop, "gem_1300", true));
    ASSERT_NO_FATAL_FAILURE(ConfirmPurchase());
    CommonPopup* error = WaitFor(CommonPopupSmallNode::GemPurchaseError);
    ASSERT_NE(error, nullptr) << "the lost answer fails the purchase";
    EXPECT_NE(Shown(CommonPopupSmallNode::SystemErrorRetry), nullptr) << "the retry popup, left alone, lies over it";
    std::vector<int> statuses;
    for (const auto& entry : Requests())
        if (entry.value("path", "") == "shop/saveClientOperationLog")
            statuses.push_back(nlohmann::json::parse(entry.value("body", "{}"), nullptr, false).value("Status", 0));
    EXPECT_EQ(statuses, (std::vector<int>{1, 3})) << "REQUEST, then FAILURE";
    EXPECT_EQ(HeaderGems(), "350");
    EXPECT_EQ(ServerCredits(), 1u) << "the server applied the purchase before it dropped the answer";

    Control("/control/clear", nlohmann::json::object());
    // Home resumes the purchase on arrival: its request may be under way on the first frame.
    ASSERT_NO_FATAL_FAILURE(RestartToHome(HomeRequests::MayHaveStarted));
    CommonPopup* resumed = WaitFor(CommonPopupSmallNode::GemPurchaseResult);
    ASSERT_NE(resumed, nullptr) << "home's resume sends the purchase again";
    EXPECT_EQ(NodeText(*resumed, "Ref_GemPurchaseResult_GemText"), "1300");
    EXPECT_EQ(ServerCredits(), 1u) << "one credit for the order";
    app->Step(2);
    EXPECT_EQ(HeaderGems(), "1650");
}

TEST_F(GemShopInClientTest, APendingPurchaseIsCheckedOnceAndAStoreStartedAfreshOnTheAccountIsCreditedToo) {
    UseStore("standin");
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    GemPurchase* shop = OpenShopFromHeader();
    ASSERT_NE(shop, nullptr);
    Control("/control/fault", {{"path", "shop/googlePurchase"}, {"drop", true}});
    ASSERT_NO_FATAL_FAILURE(TapRow(*shop, "gem_1300", true));
    ASSERT_NO_FATAL_FAILURE(ConfirmPurchase());
    ASSERT_NE(WaitFor(CommonPopupSmallNode::GemPurchaseError), nullptr) << "charged, never checked";
    EXPECT_EQ(ServerCredits(), 0u);

    // Home's resume after the restart is refused once, so that the purchase is still pending when the
    // shop opens; its check is held back while the shop's second store query hands it on again.
    Control("/control/clear", nlohmann::json::object());
    Control("/control/purchase", {{"searchId", Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey())},
                                  {"resultCode", 11},
                                  {"count", 1}});
    ClearRequests();  // the dropped check above must not count as home's
    ASSERT_NO_FATAL_FAILURE(RestartToHome(HomeRequests::MayHaveStarted));
    // Home's check has gone out and its answer has been handled: nothing covers the header any more, and
    // the purchase is pending again, not under way, when the shop opens.
    ASSERT_TRUE(StepUntil([&] { return Calls("shop/googlePurchase") > 0 && !NetworkIndicator::AnyShown(); }));
    EXPECT_EQ(Calls("shop/googlePurchase"), 1u) << "home's resume checks it once";
    EXPECT_EQ(ServerCredits(), 0u) << "refused";
    Control("/control/fault", {{"path", "shop/googlePurchase"}, {"delayMs", 1500}});
    ClearRequests();
    TapOn(Header()->NodeGroup().GlintPurchaseButton->GetObject());
    CommonPopup* resumed = WaitFor(CommonPopupSmallNode::GemPurchaseResult);
    ASSERT_NE(resumed, nullptr) << "the shop's resume completes the purchase";
    EXPECT_EQ(NodeText(*resumed, "Ref_GemPurchaseResult_GemText"), "1300");
    ASSERT_TRUE(StepUntil([&] { return !ShownIndicator() && StoreOwnsNothing(); })) << "consumed";
    EXPECT_EQ(Calls("shop/googlePurchase"), 1u) << "one check for the purchase both queries handed on";
    EXPECT_EQ(ServerCredits(), 1u);
    EXPECT_EQ(ServerGems(), "1200/450") << "the starter's free gems and the first login bonus's 50";
    EXPECT_EQ(CachedGems(), "1200/450");
    Control("/control/clear", nlohmann::json::object());

    // The same account with a store that starts afresh (its file set aside as unreadable): it numbers
    // its orders from 1 again, and its purchase is a new one all the same.
    StopClient();
    const std::filesystem::path storeFile = StandInStoreFile();
    ASSERT_FALSE(storeFile.empty());
    std::ofstream(storeFile) << "not a store file";
    ASSERT_NO_FATAL_FAILURE(RestartToHome(HomeRequests::MayHaveStarted));
    shop = OpenShopFromHeader();
    ASSERT_NE(shop, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapRow(*shop, "gem_1300", false));
    ASSERT_NO_FATAL_FAILURE(ConfirmPurchase());
    CommonPopup* result = WaitFor(CommonPopupSmallNode::GemPurchaseResult);
    ASSERT_NE(result, nullptr) << "credited";
    app->Step(2);
    EXPECT_EQ(HeaderGems(), "2950");
    EXPECT_EQ(ServerCredits(), 2u);
    EXPECT_EQ(ServerGems(), "2400/550");
    EXPECT_EQ(CachedGems(), "2400/550");
}

TEST_F(GemShopInClientTest, AOnceOnlySaleWhoseAnswerWasLostIsNotSoldAgain) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    GemPurchase* shop = OpenShopFromHeader();
    ASSERT_NE(shop, nullptr);
    Control("/control/fault", {{"path", "shop/googlePurchase"}, {"applyThenDrop", true}});
    ASSERT_NO_FATAL_FAILURE(TapRow(*shop, "gem_first_0600", true));
    ASSERT_NO_FATAL_FAILURE(ConfirmPurchase("600", "300"));
    ASSERT_NE(WaitFor(CommonPopupSmallNode::GemPurchaseError), nullptr);
    EXPECT_EQ(ServerCredits(), 1u) << "applied before the answer was dropped";
    Control("/control/clear", nlohmann::json::object());
    CommonPopup* retry = Shown(CommonPopupSmallNode::SystemErrorRetry);
    ASSERT_NE(retry, nullptr);
    app->Step(15);
    ClearRequests();
    engine::Object* yes = retry->GetObject().FindDescendant(CommonPopup::YesButtonName);
    ASSERT_NE(yes, nullptr);
    TapOn(*yes);
    ASSERT_TRUE(StepUntil([&] { return Calls("shop/googlePurchase") > 0 && !ShownIndicator(); }));
    EXPECT_EQ(ServerCredits(), 1u) << "the retry got the first answer";

    // A second purchase of the sale, as a client that never heard the answer sends it.
    ClearRequests();
    std::optional<Tessera::Billing::PurchaseError> failure;
    BillingManager::PurchaseRequest(
        "gem_first_0600", [](const Tessera::Billing::Product&) { ADD_FAILURE() << "bought twice"; },
        [&](const Tessera::Billing::PurchaseError& error) { failure = error; });
    ASSERT_TRUE(StepUntil([&] { return failure.has_value(); }));
    EXPECT_TRUE(failure->IsFailedOnPrePurchase()) << failure->ToString();
    EXPECT_EQ(ShopPaths(), (std::vector<std::string>{"shop/saveClientOperationLog", "shop/prePurchase"}))
        << "refused before the store charges";
    const nlohmann::json state = ServerState();
    EXPECT_EQ(state["Shop"]["payloads"].size(), 1u) << "no second payload";
    EXPECT_EQ(ServerCredits(), 1u);
    EXPECT_EQ(ServerGems(), "300/650");

    CommonPopup* refused = WaitFor(CommonPopupSmallNode::CommunicationError);
    ASSERT_NE(refused, nullptr) << "the refusal's own reaction";
    TapButton(*refused, CommonPopup::OkButtonName);
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome(HomeRequests::MayHaveStarted);
    EXPECT_EQ(HeaderGems(), "950") << "the sale's gems, once, beside the starter's and the login bonus's";
    EXPECT_EQ(CachedGems(), "300/650");
}

}  // namespace
