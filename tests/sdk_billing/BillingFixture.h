#pragma once
// A frame-stepped runtime whose store service makes scripted back-ends, a recorded SDK log, and the
// game's side of a purchase: delegates that note each call in the event log and keep the actions
// they were handed, for the test to call when it plays the game server's answer.

#include "ScriptedBilling.h"
#include "sdk/billing/BillingService.h"
#include "sdk/billing/Config.h"
#include "sdk/billing/PurchaseContext.h"
#include "sdk/billing/PurchasedResponseKind.h"
#include "sdk/billing/QueryContext.h"
#include "sdk_core/LogRecorder.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sdk_billing_test {

using Tessera::Billing::BillingService;
using Tessera::Billing::PurchaseContext;
using Tessera::Billing::PurchasedResponseKind;
using Tessera::Billing::QueryContext;

/// The delegate roles of a purchase, as bits: which ones a context or the defaults bring.
enum Roles : unsigned {
    NoRoles = 0,
    PrePurchaseRole = 1,
    PurchasedRequestRole = 2,
    SuccessRole = 4,
    FailureRole = 8,
    RefreshRole = 16,
    AllRoles = 31,
};

/// The game's delegates. Each notes "<who> <step> <detail>" and keeps its actions.
class GameSide {
public:
    explicit GameSide(std::shared_ptr<EventLog> events) : events_(std::move(events)) {}

    /// The thread each call ran on.
    const std::vector<std::thread::id>& Threads() const { return threads_; }

    Tessera::Billing::PrePurchaseRequestDelegate PrePurchase(std::string who) {
        return [this, who](PrePurchaseProduct product, Tessera::Billing::StartPurchaseAction start,
                           Tessera::Billing::FailPurchaseAction fail) {
            Note(who + " pre-purchase " + product.Id());
            prePurchase = std::move(product);
            startPurchase = std::move(start);
            failPrePurchase = std::move(fail);
        };
    }
    Tessera::Billing::PurchasedRequestDelegate PurchasedRequest(std::string who) {
        return [this, who](std::shared_ptr<PurchasedProduct> product, Tessera::Billing::FinishPurchaseAction finish,
                           Tessera::Billing::FailPurchaseAction fail) {
            Note(who + " purchased request " + product->Id());
            purchased = std::move(product);
            finishPurchase = std::move(finish);
            failPurchasedRequest = std::move(fail);
        };
    }
    Tessera::Billing::SuccessPurchaseDelegate Success(std::string who) {
        return [this, who](const Product& product) { Note(who + " success " + product.Id()); };
    }
    Tessera::Billing::FailurePurchaseDelegate Failure(std::string who) {
        return [this, who](const PurchaseError& error) { Note(who + " failure " + error.ToString()); };
    }
    Tessera::Billing::RefreshReceiptDelegate Refresh(std::string who) {
        return [this, who](std::shared_ptr<PurchasedProduct> product, std::function<void()> refresh,
                           std::function<void()> cancel) {
            Note(who + " refresh " + product->Id() + " offer " + std::to_string(product->RetryRefreshReceiptCount()));
            refreshReceipt = std::move(refresh);
            cancelRefreshReceipt = std::move(cancel);
        };
    }

    // The game server's answers.
    void Register(const std::string& payload) {
        prePurchase.SetPayload(payload);
        startPurchase(prePurchase);
    }
    void RefusePrePurchase() { failPrePurchase(PurchaseError::FailedOnPrePurchase(prePurchase.Id(), "server refused")); }
    void Credit() { finishPurchase(purchased); }
    void Refuse(PurchasedResponseKind kind) {
        failPurchasedRequest(PurchaseError::FailedOnPurchasedRequest(purchased->Id(), "refused", kind));
    }
    void AcceptRefresh() { refreshReceipt(); }
    void DeclineRefresh() { cancelRefreshReceipt(); }

    PrePurchaseProduct prePurchase;
    Tessera::Billing::StartPurchaseAction startPurchase;
    Tessera::Billing::FailPurchaseAction failPrePurchase;
    std::shared_ptr<PurchasedProduct> purchased;
    Tessera::Billing::FinishPurchaseAction finishPurchase;
    Tessera::Billing::FailPurchaseAction failPurchasedRequest;
    std::function<void()> refreshReceipt;
    std::function<void()> cancelRefreshReceipt;

private:
    void Note(std::string event) {
        events_->push_back(std::move(event));
        threads_.push_back(std::this_thread::get_id());
    }

    std::shared_ptr<EventLog> events_;
    std::vector<std::thread::id> threads_;
};

struct BillingFixture : sdk_core_test::RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        Tessera::Billing::Config::FillDefault();
        BillingService::SetBillingFactory([this](DefaultDelegates defaults, const std::string& publicKey) {
            auto billing = std::make_shared<ScriptedBilling>(std::move(defaults), events);
            billing->supported = supportedWhenMade;
            made.push_back(billing);
            publicKeys.push_back(publicKey);
            return billing;
        });
    }
    void TearDown() override {
        BillingService::SetBillingFactory(nullptr);
        Tessera::Billing::Config::FillDefault();
        RecordedLog::TearDown();
    }

    /// Initialises the service with the game's delegates of the given default roles.
    BillingService& Initialize(unsigned roles = AllRoles, const std::string& publicKey = "licence-key") {
        BillingService& service = BillingService::Instance();
        service.Initialize(Pick(roles, PrePurchaseRole, game.PrePurchase("default")),
                           Pick(roles, PurchasedRequestRole, game.PurchasedRequest("default")),
                           Pick(roles, SuccessRole, game.Success("default")),
                           Pick(roles, FailureRole, game.Failure("default")),
                           Pick(roles, RefreshRole, game.Refresh("default")), publicKey);
        return service;
    }
    /// A purchase of the product with the game's delegates of the given roles.
    std::shared_ptr<PurchaseContext> Purchase(const std::string& productId, unsigned roles = AllRoles) {
        return std::make_shared<PurchaseContext>(
            YenProduct(productId), Pick(roles, PrePurchaseRole, game.PrePurchase("context")),
            Pick(roles, PurchasedRequestRole, game.PurchasedRequest("context")),
            Pick(roles, SuccessRole, game.Success("context")), Pick(roles, FailureRole, game.Failure("context")),
            Pick(roles, RefreshRole, game.Refresh("context")));
    }
    /// A query of the ids whose end notes "query success <id>,<id>" or "query failure <error>" and
    /// keeps the products.
    std::shared_ptr<QueryContext> Query(std::optional<std::vector<std::string>> ids) {
        return std::make_shared<QueryContext>(
            [ids](Tessera::Billing::StartQueryAction start, Tessera::Billing::FailQueryAction) { start(ids); },
            [this](const std::vector<Product>& products) {
                std::string listed;
                for (const Product& product : products) listed += (listed.empty() ? "" : ",") + product.Id();
                events->push_back("query success " + listed);
                queried = products;
            },
            [this](const QueryError& error) { events->push_back("query failure " + error.ToString()); });
    }
    ScriptedBilling& Billing() { return *made.back(); }
    /// The events that end a purchase: successes and failures, of a context or the defaults.
    std::size_t Endings() const {
        return static_cast<std::size_t>(std::count_if(events->begin(), events->end(), [](const std::string& e) {
            return e.find(" success ") != std::string::npos || e.find(" failure ") != std::string::npos;
        }));
    }
    bool Logged(const std::string& text) const {
        const auto reports = recorder->Reports();
        return std::any_of(reports.begin(), reports.end(), [&](const auto& r) { return r.Message() == text; });
    }

    template <class Delegate>
    static Delegate Pick(unsigned roles, Roles role, Delegate delegate) {
        return (roles & role) ? std::move(delegate) : nullptr;
    }

    std::shared_ptr<EventLog> events = std::make_shared<EventLog>();
    GameSide game{events};
    bool supportedWhenMade = true;
    std::vector<std::shared_ptr<ScriptedBilling>> made;
    std::vector<Product> queried;
    std::vector<std::string> publicKeys;
    testing_support::TestRuntime runtime;  // last: its objects go first
};

}  // namespace sdk_billing_test
