// The store the settings choose, through the factory the client registers at start-up: the
// development store answers by itself, the desktop has no store of its own, and the stand-in store
// plug-in keeps a purchase that was never finished for the client's next start.
#include "ClientApp.h"
#include "ClientRoadFixture.h"

#include "sdk/billing/AbstractBilling.h"
#include "sdk/billing/BillingAndroid.h"
#include "sdk/billing/BillingEditor.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PrePurchaseProduct.h"
#include "sdk/billing/PurchaseContext.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/PurchasedProduct.h"
#include "sdk/core/Platform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tessera::Billing::BillingService;

// Fixture that runs purchases through the client's billing service. The callbacks write what
// happened into `noted`, in order, and `credit` decides whether a delivered purchase is ever
// finished.
class StoreInClientTest : public app_test::ClientRoadFixture {
protected:
    /// The client on settings whose "store" is the value, or has none.
    void StartWithStore(const std::optional<std::string>& store) {
        // The settings are parsed whole before the same file is opened for writing, which empties
        // it. The change has to be on disk before StartClient.
        std::ifstream in(settingsFile);
        nlohmann::json settings = nlohmann::json::parse(in);
        if (store) settings["store"] = *store;
        else settings.erase("store");
        std::ofstream(settingsFile) << settings.dump();
        // A fatal failure here only leaves this helper, so the tests wrap their call of it in
        // ASSERT_NO_FATAL_FAILURE as well.
        ASSERT_NO_FATAL_FAILURE(StartClient());
    }
    /// The game's side: each step noted; the server's registration and credit are given at once.
    BillingService& InitializeStore() {
        BillingService& service = BillingService::Instance();
        // The callbacks capture the fixture, while the service is reached through a global
        // instance, so they must not run after the test has ended. After a restart of the client
        // this has to be called again.
        service.Initialize(
            [this](Tessera::Billing::PrePurchaseProduct product, Tessera::Billing::StartPurchaseAction start,
                   Tessera::Billing::FailPurchaseAction) {
                noted.push_back("pre-purchase " + product.Id());
                // The payload has to be set before the product is moved into `start`. It is what
                // later shows that a delivered purchase is the one begun here.
                product.SetPayload("payload-1");
                start(std::move(product));
            },
            [this](std::shared_ptr<Tessera::Billing::PurchasedProduct> purchased,
                   Tessera::Billing::FinishPurchaseAction finish, Tessera::Billing::FailPurchaseAction) {
                noted.push_back("purchased " + purchased->Id() + " " + purchased->Payload());
                // With `credit` false neither the finish nor the fail action is called, so the
                // purchase stays open in the store.
                if (credit) finish(std::move(purchased));
            },
            [this](const Tessera::Billing::Product& product) { noted.push_back("success " + product.Id()); },
            [this](const Tessera::Billing::PurchaseError& error) { noted.push_back("failure " + error.ToString()); },
            nullptr, "licence-key");
        return service;
    }
    void Buy(BillingService& service, const std::string& productId) {
        service.Purchase(std::make_shared<Tessera::Billing::PurchaseContext>(
            Tessera::Billing::Product(productId, "", "", "", "", std::nullopt)));
    }
    // Compares the whole text of a step, payload included, not just its beginning.
    bool Noted(const std::string& step) { return std::find(noted.begin(), noted.end(), step) != noted.end(); }

    std::vector<std::string> noted;
    bool credit = true;
};

TEST_F(StoreInClientTest, TheDevelopmentSettingsChooseTheDevelopmentStore) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    BillingService& service = InitializeStore();
    EXPECT_TRUE(dynamic_cast<Tessera::Billing::BillingEditor*>(service.Billing().get()));
    Buy(service, "gem_100");
    app->Step();
    // One step of the client is enough for the whole purchase. The second entry ends in a space
    // because this store delivers the product without the payload set before it.
    EXPECT_EQ(noted, (std::vector<std::string>{"pre-purchase gem_100", "purchased gem_100 ", "success gem_100"}));
}

TEST_F(StoreInClientTest, WithoutAStoreSettingTheDesktopSaysBillingIsUnavailable) {
    ASSERT_NO_FATAL_FAILURE(StartWithStore(std::nullopt));
    BillingService& service = InitializeStore();
    ASSERT_TRUE(dynamic_cast<Tessera::Billing::BillingAndroid*>(service.Billing().get()));
    // The reason is not there at once, so the test steps until the text is filled before it
    // compares it.
    ASSERT_TRUE(StepUntil([&] { return !service.Billing()->IsBillingSupported().Item2().empty(); }, 10));
    EXPECT_EQ(service.Billing()->IsBillingSupported().Item2(), "Billing is not available on this desktop.");
    Buy(service, "gem_100");
    app->Step();
    // The whole list is compared, so this also proves that the purchase was refused before the
    // pre-purchase callback ran.
    EXPECT_EQ(noted, (std::vector<std::string>{
                         "failure BillingNotSupported(gem_100): Billing is not available on this desktop."}));
}

TEST_F(StoreInClientTest, TheStandInStoreKeepsAnUnfinishedPurchaseForTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(StartWithStore("standin"));
    credit = false;  // the server never answers: the app dies first
    BillingService* service = &InitializeStore();
    ASSERT_TRUE(StepUntil([&] { return service->IsBillingSupported(); }, 10));
    Buy(*service, "gem_100");
    // Waiting for the delivery makes sure the store holds the purchase, and that the game has left
    // it unfinished, before the client is stopped.
    ASSERT_TRUE(StepUntil([&] { return Noted("purchased gem_100 payload-1"); }, 10));
    const std::filesystem::path owned =
        std::filesystem::path(Tessera::Platform::GetPersistentDirectoryPath()) / StandInStoreFileName;
    EXPECT_TRUE(std::filesystem::exists(owned));

    StopClient();
    // Emptied so that the last comparison covers the second run alone.
    noted.clear();
    credit = true;
    ASSERT_NO_FATAL_FAILURE(StartClient());
    service = &InitializeStore();
    ASSERT_TRUE(StepUntil([&] { return service->IsBillingSupported(); }, 10));
    service->Resume();
    ASSERT_TRUE(StepUntil([&] { return Noted("success gem_100"); }, 10));
    // No "pre-purchase" entry stands here: Resume delivers the kept purchase, with its payload
    // from the first run, instead of beginning a new one.
    EXPECT_EQ(noted, (std::vector<std::string>{"purchased gem_100 payload-1", "success gem_100"}));
}

}  // namespace
