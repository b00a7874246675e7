// The recipe list reached from the alchemy top's generate entry after a whole login against the
// development server, with the roster's views and seams registered as at start-up: the list asks for
// its shop's offers once it has appeared, a refused request leaves it empty and open, and the shop's
// "!" entries are gone from the moment it opened, so that the entry's badge is gone once it closes.

#include "roster/exchange/ExchangeList.h"

#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "home/HomeViews.h"
#include "home/MainMenuSceneOverlay.h"
#include "net/DateTime.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/NoticeTargets.h"
#include "roster/RosterViews.h"
#include "roster/alchemy/AlchemyTop.h"
#include "roster/exchange/ExchangeListItem.h"
#include "script/ScriptComponents.h"
#include "shell/Badge.h"
#include "shell_scenes/LoginFixture.h"
#include "state/SaveBadge.h"
#include "state/SaveData.h"
#include "state/SaveNotify.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/ExchangeListPresence.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SceneList::Scene;

// These ids tie three things together: the shops the notice targets report, the new entries placed
// in the save data, and the master rows the tests look up. A change here has to fit the
// development server's master and the offer ids expected for shop 3.
constexpr int32_t RequestAlchemyShop = 1;
constexpr int32_t RequestQuestShop = 3;

/// The sample's alchemy shop and quest shop, both open whatever the player has cleared.
class ExchangeRequestShops final : public NoticeTargets {
public:
    std::vector<ExchangeRow> ExchangeRows() const override {
        return {{RequestAlchemyShop, ExchangeType::Alchemy}, {RequestQuestShop, ExchangeType::Quest}};
    }
    // It agrees with ExchangeRows above: a shop listed there but closed here would count as not
    // open, so a new shop has to be added to both.
    bool IsOpenExchange(int32_t exchangeId) const override {
        return exchangeId == RequestAlchemyShop || exchangeId == RequestQuestShop;
    }
};

// Drives a real login through LoginFixture, then brings the alchemy top into view. A test first
// calls ReachTop, which leaves top set and one new entry for each shop; Badges and BadgeShops then
// read the two sides of the same notice, the drawn badge and the saved entries behind it.
class ExchangeListRequestTest : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the registrations would go on with a runtime that may not have been set up.
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryEnhancementData::Reset();
        RegisterUiViews(runtime.runtime.Registry());
        RegisterHomeViews(runtime.runtime.Registry());
        RegisterRosterViews(runtime.runtime.Registry());
        RegisterScriptComponents(runtime.runtime.Registry());
        // The seam is given the address of a member, which is why TearDown sets it back to null
        // while the member still exists.
        SetNoticeTargets(&shops);
        overlay.Register();
    }
    void TearDown() override {
        // The seams are emptied before the base class tears down, so that nothing reached during
        // the base teardown goes through this fixture's overlay or shops.
        SetMainMenuOverlay(nullptr);
        SetNoticeTargets(nullptr);
        UnregisterRosterSeams();
        TemporaryEnhancementData::Reset();
        LoginFixture::TearDown();
    }

    /// The alchemy top after a login, its listener attached, the shops' entries new.
    void ReachTop() {
        // A fatal failure inside a helper ends just that helper, so each stage is wrapped to stop
        // here as well. The order matters: the login needs the road and the masters, and the scene
        // change needs the settled login.
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
        // One entry a shop, whatever the login's notices brought.
        auto& entries = SaveData::Notify().Badge.NewExchangeList;
        entries.clear();
        // Both shops get the same date, so the entries differ by id alone and the tests can tell
        // which shop's entry was removed.
        for (const int32_t shop : {RequestAlchemyShop, RequestQuestShop})
            entries.push_back({shop, *TryParseDateTime("2199-01-01 00:00:00")});
        manager->NextScene(Scene::AlchemyTop);
        // The scene object is looked up again on each frame because it does not exist until the
        // change is done. Waiting for the listener too keeps a test from raising the button before
        // anything is attached to answer it.
        ASSERT_TRUE(StepFrames([&] {
            if (!InScene(Scene::AlchemyTop)) return false;
            engine::Object* scene = runtime.runtime.Find(SceneList::Name(Scene::AlchemyTop));
            top = scene ? scene->GetComponent<AlchemyTop>() : nullptr;
            return top && top->GetInputListener();
        })) << Describe();
    }
    // A missing badge position gives 99, which matches neither the 1 nor the 0 the test expects,
    // so a lost node cannot pass for an entry without a badge.
    std::size_t Badges() const {
        const engine::Object* position = top->NodeGroup().AlchemyGenerateButtonBadgePosition.Get();
        return position ? position->GetComponentsInChildren<Badge>(true).size() : 99;
    }
    // The ids keep the order of the saved entries, and comparing the whole vector also catches
    // duplicates.
    std::vector<int32_t> BadgeShops() const {
        std::vector<int32_t> shops;
        for (const auto& entry : SaveData::Notify().Badge.NewExchangeList) shops.push_back(entry.id);
        return shops;
    }

    MainMenuSceneOverlay overlay;
    ExchangeRequestShops shops;
    engine::Ref<AlchemyTop> top;
};

TEST_F(ExchangeListRequestTest, ARefusedRequestLeavesTheGenerateEntrysListEmptyAndItsBadgeGoneOnceClosed) {
    ASSERT_NO_FATAL_FAILURE(ReachTop());
    ASSERT_EQ(Badges(), 1u);
    // Offers held from before would fill the list and hide what the refusal does, and requests
    // recorded during the login would spoil the count of one further down.
    SaveData::ExchangeRewardList().clear();
    ClearRequests();
    // The fault is set before the click because the list sends its request by itself once it has
    // appeared.
    Control("fault", {{"path", ExchangeList::Path}, {"result", 302}});
    top->NodeGroup().AlchemyGenerateButton->OnClick().Raise();
    // No frame is stepped between the click and this lookup, so the list has to be created within
    // the click itself.
    ExchangeList* list = ExchangeList::Find();
    ASSERT_NE(list, nullptr) << Describe();
    EXPECT_EQ(list->MasterExchange().id(), RequestAlchemyShop);
    EXPECT_EQ(BadgeShops(), std::vector<int32_t>{RequestQuestShop}) << "gone on opening, before any answer";
    EXPECT_TRUE(GetExchangeListPresence().IsExchangeListActive());

    // The reference turns false once the object is destroyed, which the wait after Disappear
    // relies on; the raw pointer could not be tested for that.
    const engine::Ref<ExchangeList> shown = list;
    // Two waits are needed: before the request goes out there is no popup and no indicator either,
    // so the second condition alone could hold at once and the checks would run before the
    // refusal.
    ASSERT_TRUE(StepFrames([&] { return FirstRequest(ExchangeList::Path).has_value(); })) << Describe();
    ASSERT_TRUE(StepFrames([&] { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); })) << Describe();
    ASSERT_TRUE(shown) << "a refusal leaves the list open";
    EXPECT_TRUE(shown->GetListItems().empty());
    EXPECT_TRUE(shown->ExchangeRewards().empty());
    EXPECT_EQ(Requests().size(), 1u) << "asked once";

    shown->Disappear();
    ASSERT_TRUE(StepFrames([&] { return !shown; })) << Describe();
    // The badge is redrawn by the top after the list has gone, hence the extra frames. The quest
    // shop's entry was not removed, so a count of 0 also shows that this button's badge does not
    // follow that shop.
    runtime.Step(2);
    EXPECT_EQ(Badges(), 0u) << "the entry redrawn once the list has gone";
    EXPECT_FALSE(GetExchangeListPresence().IsExchangeListActive());
}

TEST_F(ExchangeListRequestTest, TheQuestShopsListShowsTheServersOffersTheUsedUpOneLeftOutTheHeldBackOnesLast) {
    ASSERT_NO_FATAL_FAILURE(ReachTop());
    std::shared_ptr<const MasterExchange> shop;
    // Rows may be null, and the shared pointer keeps the matching row alive while the list is
    // used.
    for (const auto& row : MasterData::exchange())
        if (row && row->id() == RequestQuestShop) shop = row;
    ASSERT_NE(shop, nullptr);
    // Creating the list already removes the shop's entry, as the next check shows; the request
    // waits for Appear.
    const engine::Ref<ExchangeList> list = ExchangeList::Create(*shop);
    ASSERT_TRUE(list);
    EXPECT_EQ(BadgeShops(), std::vector<int32_t>{RequestAlchemyShop});
    list->Appear();
    // Offers and rows are awaited separately, since the offers can be held before any row has been
    // filled. Testing list first guards against it closing during the wait.
    ASSERT_TRUE(StepFrames([&] { return list && !list->ExchangeRewards().empty() && !list->GetListItems().empty(); }))
        << Describe();
    std::vector<int32_t> ids;
    for (const auto& offer : list->ExchangeRewards()) ids.push_back(offer->id);
    // Exchangeable offers come first by id, 301 to 309, then the held back ones by id, so 304 and
    // 305 stand behind 309 in slots 6 and 7.
    EXPECT_EQ(ids, (std::vector<int32_t>{301, 302, 303, 307, 308, 309, 304, 305}));
    EXPECT_EQ(SaveData::ExchangeRewardList().size(), 9u) << "the used-up offer is held, not listed";

    // Down to the end: the two offers at their daily and monthly limits under the board.
    auto* content = list->NodeGroup().ScrollContent->GetComponent<engine::RectTransform>();
    content->SetAnchoredPosition({0, 10000});
    runtime.Step(10);
    // A row counts only if it shows the offer and also hangs in the slot that offer belongs to:
    // index 6 for 304 and index 7 for the other. The lambda therefore fits just these two ids.
    const auto rowOf = [&](int32_t id) -> ExchangeListItem* {
        for (ExchangeListItem* row : list->GetListItems())
            if (row->ExchangeReward().id == id && row->GetObject().Parent() == list->Slot(id == 304 ? 6 : 7)) return row;
        return nullptr;
    };
    ASSERT_NE(rowOf(304), nullptr);
    ASSERT_NE(rowOf(305), nullptr);
    EXPECT_TRUE(rowOf(304)->CoveredByBlackBoardBecouseOfExchangeCountOver());
    EXPECT_TRUE(rowOf(305)->NodeGroup().MonthlyExchangeCountOverText->ActiveSelf());
    // Eight offers are listed, so at most four row objects means the rows near the top were reused
    // for the end of the list.
    EXPECT_LE(list->ListItemInstances().size(), 4u);
}

}  // namespace
