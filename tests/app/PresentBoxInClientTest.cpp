// The present box through the whole client: home's present button opens the box on the limited tab
// when only limited presents wait, receive all shows the result popup, back lowers the home badge, and
// after a restart the received tab lists what was taken; a pack's gems and a character received there
// are held once, as the server holds them, also by a client that logs in afresh.
#include "ClientLoginFixture.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/present/PresentBox.h"
#include "events/present/PresentBoxListPage.h"
#include "events/present/ReceiveResultPopups.h"
#include "home/MainMenuLeftArea.h"
#include "net/ResponseData.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/billing/Product.h"
#include "sdk/billing/PurchaseError.h"
#include "sdk/billing/QueryError.h"
#include "shell/Badge.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "shop/BillingManager.h"
#include "state/GemBalance.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/possession/SaveCharacter.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

// Drives the present box from the home screen and leaves the steps after it to each test.
// HomeLeftArea waits for home with no request showing, and OpenBox goes on from the area it
// returns to a box that takes input. Both return pointers into the current scene, so a test
// fetches them again after a scene change or restart. Presents are put in place through the
// server's control route, and home is then entered again so that the client learns of them.
class PresentBoxInClientTest : public app_test::ClientLoginFixture {
protected:
    // Gives nullptr when no runtime is current or no left area exists, so it can be polled while a
    // client or scene is still starting.
    static MainMenuLeftArea* LeftArea() {
        const engine::Runtime* runtime = engine::Runtime::Current();
        return runtime ? runtime->FindObjectOfType<MainMenuLeftArea>() : nullptr;
    }
    /// The home's left area once its present count is written.
    MainMenuLeftArea* HomeLeftArea() {
        // Uses EXPECT because a function that returns a value cannot use the fatal ASSERT macros;
        // the callers assert on the pointer instead.
        EXPECT_TRUE(ReachScene(Scene::MyPage));
        // Home fetches the counts by request, so an area found while the indicator shows may still
        // carry the old badge.
        EXPECT_TRUE(StepUntil([] { return LeftArea() && !NetworkIndicator::AnyShown(); }));
        return LeftArea();
    }
    /// The present button, then the box once its first page stands.
    PresentBox* OpenBox(MainMenuLeftArea& area) {
        TapOn(area.NodeGroup().PresentBoxtButton->GetObject());
        EXPECT_TRUE(ReachScene(Scene::PresentBox));
        PresentBox* box = nullptr;
        // A box can exist before its page does, and a page can stand while the tabs are still
        // switching, so all of this has to hold at once before a tap.
        EXPECT_TRUE(StepUntil([&] {
            box = PresentBox::Shown();
            return box && box->CurrentPage() && !box->IsSwitching() && !NetworkIndicator::AnyShown() &&
                   box->GetInputListener();
        }));
        return box;
    }
};

TEST_F(PresentBoxInClientTest, HomeOpensTheLimitedTabReceivesAllAndARestartListsThemAsReceived) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    nlohmann::json presents = nlohmann::json::array();
    // Each of the three carries an expiry date, which makes them limited presents; with no others
    // waiting, the box should open on the limited tab.
    for (int i = 0; i < 3; ++i)
        presents.push_back({{"type", 1}, {"id", 4}, {"number", 1}, {"expire", "2099-01-01 00:00:00"}});
    Control("/control/presents", {{"searchId", searchId}, {"presents", presents}});
    // Home asks for the counts on arrival.
    Talvane::SceneManager::Instance()->NextScene(Scene::MyPage, true);
    // The client is on MyPage already, so the wait for that scene could be met before the change
    // has begun. The steps let it begin first.
    app->Step(2);
    MainMenuLeftArea* area = HomeLeftArea();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->PresentBadge(), nullptr);
    EXPECT_EQ(area->PresentBadge()->NodeGroup().Text->GetText(), "3");

    PresentBox* box = OpenBox(*area);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Tab(), PresentBoxTab::LimitedList);
    EXPECT_EQ(box->CurrentPage()->Presents().size(), 3u);
    TapOn(box->NodeGroup().GetButton->GetObject());
    PresentReceiveResult* result = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        result = PopupBase::ParentNode()->GetComponentInChildren<PresentReceiveResult>();
        return result && result->GetInputListener();
    })) << "the result popup";
    // Looks only for the digit, so the words around the count may change without breaking the
    // test.
    EXPECT_NE(result->NodeGroup().ReceivedItemCountText->GetText().find('3'), std::string::npos);
    TapOn(result->NodeGroup().OkButton->GetObject());
    // The result popup has to be gone and the box taking input again, or the list could be read
    // before it is refreshed and the back tap missed.
    ASSERT_TRUE(StepUntil([&] {
        return !PopupBase::ParentNode()->GetComponentInChildren<PresentReceiveResult>() && box->GetInputListener() &&
               !box->IsSwitching();
    }));
    EXPECT_TRUE(box->CurrentPage()->Presents().empty());
    TapOn(box->NodeGroup().BackButton->GetObject());
    // The area from before the box belonged to the home scene that was left, so it is fetched
    // again.
    area = HomeLeftArea();
    ASSERT_NE(area, nullptr);
    // With a count of zero there is no badge object at all, rather than one reading "0".
    EXPECT_EQ(area->PresentBadge(), nullptr) << "no present waits";

    // From here on the earlier area and box pointers belong to the client that ended; both are
    // assigned anew before they are used.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    area = HomeLeftArea();
    ASSERT_NE(area, nullptr);
    box = OpenBox(*area);
    ASSERT_NE(box, nullptr);
    // The tab buttons are indexed by the value of the tab's enumerator, so the array and the enum
    // must keep the same order.
    TapOn(box->NodeGroup().InactiveTabs[static_cast<std::size_t>(PresentBoxTab::ReceivedList)]->GetObject());
    // The box's own tab and the tab of its page are checked separately, because the box may name
    // the new tab while the old page is still the current one.
    ASSERT_TRUE(StepUntil([&] {
        return box->Tab() == PresentBoxTab::ReceivedList && !box->IsSwitching() && box->CurrentPage() &&
               box->CurrentPage()->Tab() == PresentBoxTab::ReceivedList;
    }));
    EXPECT_EQ(box->CurrentPage()->Presents().size(), 3u);
}

/// What a user holds, as "<kind> <master id>: <number>" lines, from the client's mirror or the server's state.
std::vector<std::string> PresentBoxHoldings(const nlohmann::json& data) {
    std::vector<std::string> held;
    // Three of item 4 become "item 4: 3". A character has no number and gives one line per row, so
    // one held twice shows up as two equal lines.
    for (const auto& row : data.value("UserItemList", nlohmann::json::array()))
        held.push_back("item " + row.value("item_id", "") + ": " + row.value("number", ""));
    for (const auto& row : data.value("UserCharacterList", nlohmann::json::array())) held.push_back("character " + row.value("chara_id", ""));
    // Client and server may list their rows in different orders; sorting makes the two vectors
    // comparable with ==.
    std::sort(held.begin(), held.end());
    return held;
}

// Puts the client's save data into the server's JSON shape, numbers as strings included, so that
// PresentBoxHoldings formats both sides and a difference can come only from the data. Empty
// entries are left out.
nlohmann::json PresentBoxClientHoldings() {
    nlohmann::json data{{"UserItemList", nlohmann::json::array()}, {"UserCharacterList", nlohmann::json::array()}};
    for (const auto& item : SaveData::ItemList())
        if (item) data["UserItemList"].push_back({{"item_id", std::to_string(item->ItemId)}, {"number", std::to_string(item->Number)}});
    for (const auto& character : SaveData::CharacterList())
        if (character) data["UserCharacterList"].push_back({{"chara_id", std::to_string(character->chara_id)}});
    return data;
}

TEST_F(PresentBoxInClientTest, APacksGemsAndACharacterReceivedAreHeldOnceAsTheServerHoldsThemAfterAFreshLogin) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    // The checks below use differences from these balances, so they do not depend on what a new
    // user starts with.
    const int32_t freeBefore = GetGemBalance().FreeGems(), paidBefore = GetGemBalance().PaidGems();
    // An optional tells an answer with no products from no answer yet. A query error leaves it
    // unset, so the wait below then runs out and fails.
    std::optional<std::vector<GemShopProduct>> products;
    BillingManager::RequestProducts(
        PurchaseType::SetPurchase, [&](const std::vector<GemShopProduct>& list) { products = list; },
        [](const Tessera::Billing::QueryError& error) { ADD_FAILURE() << error.ToString(); });
    ASSERT_TRUE(StepUntil([&] { return products.has_value(); }, 30));
    // Both callbacks write here, so a failed purchase ends the wait too, and the comparison with
    // the product id then prints the error text.
    std::optional<std::string> bought;
    BillingManager::PurchaseRequest(
        "pack_beginner", [&](const Tessera::Billing::Product& product) { bought = product.Id(); },
        [&](const Tessera::Billing::PurchaseError& error) { bought = error.ToString(); });
    ASSERT_TRUE(StepUntil([&] { return bought.has_value(); }, 60));
    ASSERT_EQ(bought, "pack_beginner");
    EXPECT_EQ(GetGemBalance().PaidGems(), paidBefore) << "the pack's gems wait in the box";
    // This present has no expiry date, unlike those of the first test. It joins the pack's two gem
    // rows, which makes the three presents expected in the box.
    Control("/control/presents", {{"searchId", searchId}, {"presents", {{{"type", 4}, {"id", 10005}, {"number", 1}}}}});
    Talvane::SceneManager::Instance()->NextScene(Scene::MyPage, true);
    app->Step(2);
    MainMenuLeftArea* area = HomeLeftArea();
    ASSERT_NE(area, nullptr);
    PresentBox* box = OpenBox(*area);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->CurrentPage()->Presents().size(), 3u) << "the pack's paid and free gems and the character";
    TapOn(box->NodeGroup().GetButton->GetObject());
    ASSERT_TRUE(StepUntil([&] {
        const auto* result = PopupBase::ParentNode()->GetComponentInChildren<PresentReceiveResult>();
        return result && result->GetInputListener();
    })) << "the result popup";
    EXPECT_EQ(SaveData::GetFreeGemValue(), freeBefore + 1000) << "the free gems' row sets the free balance";
    ASSERT_TRUE(std::any_of(SaveData::CharacterList().begin(), SaveData::CharacterList().end(),
                            [](const auto& character) { return character && character->chara_id == 10005; }));

    // A receive of the same presents again, as a client that missed the reload would send it, grants nothing.
    std::vector<std::string> received;
    // Picks the body of the receive the client really sent, so that the repeat below is the same
    // request and not one built by hand. Exactly one must have been sent, or it would be unclear
    // which one to repeat.
    for (const auto& request : Requests())
        if (request.value("path", "") == "present/receive") received.push_back(request.value("body", ""));
    ASSERT_EQ(received.size(), 1u);
    auto again = NetworkIndicator::Create("present/receive", received.front());
    again->Appear();
    ASSERT_TRUE(StepUntil([&] { return again->Finished(); }));
    // An answer must have come: without this check a request that failed could not be told from
    // one that granted nothing.
    ASSERT_NE(again->ReceivedData(), nullptr);
    EXPECT_TRUE(again->ReceivedData()->RewardList.empty());

    // The mirror built up by the receive ends with this client, so the values checked next come
    // from the new login.
    StopClient();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ReachHome();
    // Had the repeated receive been granted, this would be 2000 above the start instead of 1000,
    // and the paid gems 1000 above instead of 500.
    EXPECT_EQ(GetGemBalance().FreeGems(), freeBefore + 1000);
    EXPECT_EQ(GetGemBalance().PaidGems(), paidBefore + 500) << "the pack's 500 paid gems, from the login's balances";
    const nlohmann::json server = ServerUser(searchId);
    const nlohmann::json& gems = server["UserVirtualMoneySummary"];
    // The server sends the amounts as strings, so the expected sums are turned into text before
    // comparing.
    EXPECT_EQ(gems.value("google_amount", ""), std::to_string(paidBefore + 500)) << "the store the pack was bought on";
    EXPECT_EQ(gems.value("free_amount", ""), std::to_string(freeBefore + 1000));
    const std::vector<std::string> held = PresentBoxHoldings(server["UserData"]);
    EXPECT_EQ(PresentBoxHoldings(PresentBoxClientHoldings()), held) << "the client holds what the server does";
    // Equal lists alone would not rule out a character doubled on both sides, so its line is
    // counted as well.
    EXPECT_EQ(std::count(held.begin(), held.end(), "character 10005"), 1);
}

}  // namespace
