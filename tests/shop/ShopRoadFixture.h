#pragma once
// The billing manager's road against the development server started in-process on loopback with the
// sample shop tables: the base scene with its popup roots for the shop's popups, the request popups
// recorded, and a store back-end of the test's choice behind the store service (a scripted one, the
// Android one over the stand-in store plug-in, or the development one).

#include "SampleShopTables.h"
#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "net_request/RequestRoadFixture.h"
#include "platform/FakeNative.h"
#include "platform/StandInStore.h"
#include "sdk/billing/BillingPlatform.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/Config.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/billing/QueryError.h"
#include "sdk/core/NativeBridge.h"
#include "sdk_billing/ScriptedBilling.h"
#include "shell/BaseScene.h"
#include "shell/CommonPopup.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "shop/BillingManager.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shop_test {

enum class StoreKind { Scripted, StandIn, Development };

/// How a purchase the test started ended, as "success <id>" or the error's text.
struct PurchaseOutcome {
    std::optional<std::string> result;
    std::optional<Tessera::Billing::PurchaseError> error;
};

class ShopRoadFixture : public net_request_test::RequestRoadFixture {
protected:
    void SetUp() override {
        serverMasters = SampleMasterFolder().string();
        RequestRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(LoadSampleShopTables());
        BillingManager::Reset();
        Tessera::Billing::Config::FillDefault();
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        ASSERT_TRUE(bundles) << "the test runs under CTest, which names the sample bundles";
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        engine::RegisterEngineComponents(runtime.runtime.Registry());
        RegisterShellControls(runtime.runtime.Registry());
        RegisterShellViews(runtime.runtime.Registry());
        BuildBaseScene(runtime.runtime);
        Tessera::NativeBridge::Install(&native);
    }
    void TearDown() override {
        // The service goes while the native part is installed, so that its back-end's disposal reaches it.
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.DestroyImmediate(*root);
        Tessera::NativeBridge::Install(nullptr);
        Tessera::Billing::BillingService::SetBillingFactory(nullptr);
        Tessera::Billing::Config::FillDefault();
        BillingManager::Reset();
        AssetBundleCache::Reset();
        MasterData::Reset();
        RequestRoadFixture::TearDown();
    }

    /// The back-end the store service makes from now on.
    void UseStore(StoreKind kind) {
        using Tessera::Billing::BillingPlatform;
        using Tessera::Billing::PlatformBillingFactory;
        kind_ = kind;
        switch (kind) {
        case StoreKind::Scripted:
            Tessera::Billing::BillingService::SetBillingFactory(
                [this](Tessera::Billing::DefaultDelegates defaults, const std::string&) {
                    return std::make_shared<sdk_billing_test::ScriptedBilling>(std::move(defaults), events);
                });
            break;
        case StoreKind::StandIn:
            native.UseStore(store);
            Tessera::Billing::BillingService::SetBillingFactory(PlatformBillingFactory(BillingPlatform::Android));
            break;
        case StoreKind::Development:
            Tessera::Billing::BillingService::SetBillingFactory(PlatformBillingFactory(BillingPlatform::Other));
            break;
        }
    }
    /// Registers and logs in, then starts the store as the title does and waits until it sells.
    void OpenShop(StoreKind kind) {
        UseStore(kind);
        ASSERT_NO_FATAL_FAILURE(SignIn());
        BillingManager::Initialize();
        ASSERT_TRUE(Settle([] { return BillingManager::IsShopSupported(); }));
    }
    /// The app died: its store service goes, and the title starts a new one on the same store.
    void Restart() {
        runtime.runtime.DestroyImmediate(Tessera::Billing::BillingService::Instance().GetObject());
        BillingManager::Initialize();
        ASSERT_TRUE(Settle([] { return BillingManager::IsShopSupported(); }));
    }
    /// Steps frames until the condition holds and no request or store answer is under way.
    bool Settle(const std::function<bool()>& condition = [] { return true; }, double seconds = 20) {
        return StepUntil(
            [&] {
                store->WaitForAnswers();
                return !NetworkIndicator::AnyShown() && condition();
            },
            seconds);
    }
    /// Queries the offered gems and waits for the products.
    std::vector<GemShopProduct> QueryGems() {
        std::optional<std::vector<GemShopProduct>> products;
        BillingManager::RequestProducts(
            PurchaseType::GemPurchase, [&](const std::vector<GemShopProduct>& list) { products = list; },
            [&](const Tessera::Billing::QueryError& error) { ADD_FAILURE() << error.ToString(); });
        if (kind_ == StoreKind::Scripted) {
            // The service starts the query in its next frame.
            const std::size_t asked = Scripted().queries.size();
            EXPECT_TRUE(Settle([&] { return Scripted().queries.size() > asked; }));
            if (Scripted().queries.size() > asked) Scripted().AnswerProducts(ScriptedProducts());
        }
        EXPECT_TRUE(Settle([&] { return products.has_value(); }));
        return products.value_or(std::vector<GemShopProduct>{});
    }
    /// A screen's purchase: the operation log, then the store purchase.
    void Buy(const std::string& productId) {
        outcome = {};
        BillingManager::PurchaseRequest(
            productId, [this](const Tessera::Billing::Product& product) { outcome.result = "success " + product.Id(); },
            [this](const Tessera::Billing::PurchaseError& error) {
                outcome.result = error.ToString();
                outcome.error = error;
            });
    }
    bool Ended() const { return outcome.result.has_value(); }

    sdk_billing_test::ScriptedBilling& Scripted() {
        return dynamic_cast<sdk_billing_test::ScriptedBilling&>(*Tessera::Billing::BillingService::Instance().Billing());
    }
    /// The scripted store's products: each id the product query asked for, at 120 yen.
    std::vector<Tessera::Billing::Product> ScriptedProducts() {
        std::vector<Tessera::Billing::Product> products;
        const auto& asked = Scripted().queries.back();
        for (const std::string& id : asked.value_or(std::vector<std::string>{}))
            products.emplace_back(id, id, "", "120", "\u00a5120", std::nullopt);
        return products;
    }
    /// The stand-in store's proof of a purchase of the product with the payload.
    static std::shared_ptr<Tessera::Billing::PurchasedProduct> Proof(const std::string& productId, const std::string& payload,
                                                                     const std::string& order) {
        const std::string data = nlohmann::json{{"orderId", order}, {"productId", productId},
                                                {"developerPayload", payload}, {"purchaseToken", "token." + order}}
                                     .dump();
        return std::make_shared<Tessera::Billing::PurchasedProduct>(
            productId, data, platform::StandInStore::Signature(data), order, "com.orvik.quillhaven", 0, 0,
            "token." + order, payload);
    }

    // The development server's control paths.
    nlohmann::json ControlAnswer(const std::string& path, const nlohmann::json& body) {
        httplib::Client client(Host, server->Port());
        const auto answer = client.Post(("/control/" + path).c_str(), body.dump(), "application/json");
        EXPECT_TRUE(answer && answer->status == 200) << path << ": " << (answer ? answer->body : "no answer");
        return answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
    }
    std::string SearchId() const {
        return Tessera::Accounts::StoredPreferences::GetString(std::string("SearchId_") + Host);
    }
    /// The state the server keeps for the user.
    nlohmann::json ServerState(const std::optional<std::string>& searchId = std::nullopt) {
        return ControlAnswer("user", {{"searchId", searchId.value_or(SearchId())}});
    }
    /// The server's paid gems of the user (the Android store's).
    std::string ServerPaidGems(const std::optional<std::string>& searchId = std::nullopt) {
        return ServerState(searchId)["UserVirtualMoneySummary"].value("google_amount", "0");
    }
    /// The orders the server credited to the user.
    std::size_t ServerCredits(const std::optional<std::string>& searchId = std::nullopt) {
        const nlohmann::json shop = ServerState(searchId).value("Shop", nlohmann::json::object());
        return shop.value("orders", nlohmann::json::array()).size();
    }
    void ForceResult(std::int32_t code, std::int32_t count) {
        ControlAnswer("purchase", {{"searchId", SearchId()}, {"resultCode", code}, {"count", count}});
    }
    /// The API calls the server received, "path" or "path body".
    nlohmann::json RequestLog() {
        httplib::Client client(Host, server->Port());
        const auto answer = client.Get("/control/requests");
        return answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json::array();
    }
    std::vector<std::string> ShopPaths() {
        std::vector<std::string> paths;
        for (const auto& entry : RequestLog())
            if (entry.value("path", "").starts_with("shop/")) paths.push_back(entry.value("path", ""));
        return paths;
    }
    nlohmann::json LastBody(const std::string& path) {
        nlohmann::json body;
        for (const auto& entry : RequestLog())
            if (entry.value("path", "") == path) body = nlohmann::json::parse(entry.value("body", "{}"), nullptr, false);
        return body;
    }
    /// The open common popup of the middle node, or nullptr.
    CommonPopup* PopupOf(CommonPopupMiddleNode node) {
        for (engine::Object* root : runtime.runtime.Roots())
            for (CommonPopup* popup : root->GetComponentsInChildren<CommonPopup>())
                if (popup->MiddleNode() == node && !popup->IsRunningDisappearEnumeartor()) return popup;
        return nullptr;
    }
    /// The open common popup of the small node, or nullptr.
    CommonPopup* SmallPopupOf(CommonPopupSmallNode node) {
        for (engine::Object* root : runtime.runtime.Roots())
            for (CommonPopup* popup : root->GetComponentsInChildren<CommonPopup>())
                if (popup->SmallNode() == node && !popup->IsRunningDisappearEnumeartor()) return popup;
        return nullptr;
    }
    /// The first view of the type that is not on its way out, or nullptr.
    template <typename View>
    View* Live() {
        for (engine::Object* root : runtime.runtime.Roots())
            for (View* view : root->GetComponentsInChildren<View>())
                if (!view->IsRunningDisappearEnumeartor()) return view;
        return nullptr;
    }

    std::shared_ptr<sdk_billing_test::EventLog> events = std::make_shared<sdk_billing_test::EventLog>();
    std::shared_ptr<platform::StandInStore> store = std::make_shared<platform::StandInStore>();
    platform::FakeNative native{runtime.runtime.Messages()};
    PurchaseOutcome outcome;

private:
    StoreKind kind_ = StoreKind::Scripted;
};

}  // namespace shop_test
