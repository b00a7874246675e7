#pragma once
// The gem shop over the scripted store against the development server: the shop's views registered,
// the shop opened and its query answered with the products it asked for, and the popups it shows.

#include "ShopRoadFixture.h"
#include "engine/Text.h"
#include "shell/InputListener.h"
#include "shop/GemListItem.h"
#include "shop/GemPurchase.h"
#include "shop/ShopViews.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shop_test {

class GemShopFixture : public ShopRoadFixture {
protected:
    void SetUp() override {
        ShopRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        InputListener::Reset();
        RegisterShopViews(runtime.runtime.Registry());
        pointer = std::make_unique<testing_support::PointerScript>(runtime);
    }
    void TearDown() override {
        pointer.reset();
        InputListener::Reset();
        ShopRoadFixture::TearDown();
    }

    /// Opens the gem shop and answers its query with the products it asked for; the shown shop.
    GemPurchase* OpenGems() {
        const std::size_t asked = Scripted().queries.size();
        GemPurchase::Open(PurchaseType::GemPurchase);
        if (!Settle([&] { return Scripted().queries.size() > asked; })) return nullptr;
        Scripted().AnswerProducts(ScriptedProducts());
        runtime.Step(10);
        return GemPurchase::Instance();
    }
    /// Answers the query a rebuild started.
    bool AnswerRebuild(std::size_t asked) {
        if (!Settle([&] { return Scripted().queries.size() > asked; })) return false;
        Scripted().AnswerProducts(ScriptedProducts());
        runtime.Step(2);
        return true;
    }
    static std::vector<GemListItem*> Rows(const GemPurchase& shop) {
        std::vector<GemListItem*> rows;
        if (engine::Object* content = shop.NodeGroup().ScrollContent.Get())
            for (engine::Object* child : content->Children())
                if (auto* row = child->GetComponent<GemListItem>()) rows.push_back(row);
        return rows;
    }
    static GemListItem* RowOf(const GemPurchase& shop, const std::string& productId) {
        for (GemListItem* row : Rows(shop))
            if (row->Product() && row->Product()->ProductId() == productId) return row;
        return nullptr;
    }
    /// The open message popups, by node name.
    std::vector<std::string> Messages() {
        std::vector<std::string> names;
        for (engine::Object* root : runtime.runtime.Roots())
            for (CommonPopup* popup : root->GetComponentsInChildren<CommonPopup>())
                if (!popup->IsRunningDisappearEnumeartor())
                    names.emplace_back(popup->SmallNode() != CommonPopupSmallNode::None ? NodeName(popup->SmallNode())
                                                                                       : NodeName(popup->MiddleNode()));
        return names;
    }
    /// The text of the label at the path below the message popup's shown node.
    static std::string NodeText(const CommonPopup* popup, const std::string& path) {
        engine::Object* node = popup ? popup->ActiveNode() : nullptr;
        engine::Object* found = node ? node->Find(path) : nullptr;
        auto* text = found ? found->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    static bool NodeActive(const CommonPopup* popup, const std::string& path) {
        engine::Object* node = popup ? popup->ActiveNode() : nullptr;
        engine::Object* found = node ? node->Find(path) : nullptr;
        return found && found->ActiveSelf();
    }
    /// The billing information as the server would send it.
    static void Billing(int32_t age, int32_t spent, int32_t paid = 0, int32_t free = 0) {
        net::wire::BillingInfo info;
        info.Age = age;
        info.PurchasedGemMonthly = spent;
        info.PaidGem = paid;
        info.FreeGem = free;
        BillingManager::UpdateBillingInfo(info);
    }
    /// The statuses of the operation logs the server received, in order.
    std::vector<int> LoggedStatuses() {
        std::vector<int> statuses;
        for (const auto& entry : RequestLog())
            if (entry.value("path", "") == "shop/saveClientOperationLog")
                statuses.push_back(nlohmann::json::parse(entry.value("body", "{}"), nullptr, false).value("Status", 0));
        return statuses;
    }
    /// Frames of 1/30 s, for tweens.
    void Animate(int frames) {
        runtime.clock.SetFrameStep(1.0 / 30);
        runtime.Step(frames);
        runtime.clock.SetFrameStep(0);
    }
    void PressBack() {
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step(10);
    }

    std::unique_ptr<testing_support::PointerScript> pointer;
};

}  // namespace shop_test
