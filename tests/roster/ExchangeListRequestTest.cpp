// The recipe list reached from the alchemy top's generate entry after a whole login against the
// development server, with the roster's views and seams registered as at start-up: the list asks for
// its shop's offers once it has appeared, a refused request leaves it empty and open, and the shop's
// "!" entries are gone from the moment it opened, so that the entry's badge is gone once it closes.

#include "roster/exchange/ExchangeList.h"

#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "home/HomeViews.h"
#include "home/MainMenuSceneOverlay.h"
#include "net/DateTime.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/NoticeTargets.h"
#include "roster/RosterViews.h"
#include "roster/alchemy/AlchemyTop.h"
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

constexpr int32_t RequestAlchemyShop = 1;
constexpr int32_t RequestQuestShop = 3;

/// The sample's alchemy shop and quest shop, both open whatever the player has cleared.
class ExchangeRequestShops final : public NoticeTargets {
public:
    std::vector<ExchangeRow> ExchangeRows() const override {
        return {{RequestAlchemyShop, ExchangeType::Alchemy}, {RequestQuestShop, ExchangeType::Quest}};
    }
    bool IsOpenExchange(int32_t exchangeId) const override {
        return exchangeId == RequestAlchemyShop || exchangeId == RequestQuestShop;
    }
};

class ExchangeListRequestTest : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryEnhancementData::Reset();
        RegisterUiViews(runtime.runtime.Registry());
        RegisterHomeViews(runtime.runtime.Registry());
        RegisterRosterViews(runtime.runtime.Registry());
        RegisterScriptComponents(runtime.runtime.Registry());
        SetNoticeTargets(&shops);
        overlay.Register();
    }
    void TearDown() override {
        SetMainMenuOverlay(nullptr);
        SetNoticeTargets(nullptr);
        UnregisterRosterSeams();
        TemporaryEnhancementData::Reset();
        LoginFixture::TearDown();
    }

    /// The alchemy top after a login, its listener attached, the shops' entries new.
    void ReachTop() {
        ASSERT_NO_FATAL_FAILURE(StartRoad());
        ASSERT_NO_FATAL_FAILURE(InstallMasters());
        ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
        auto& entries = SaveData::Notify().Badge.NewExchangeList;
        for (const int32_t shop : {RequestAlchemyShop, RequestQuestShop})
            entries.push_back({shop, *TryParseDateTime("2199-01-01 00:00:00")});
        manager->NextScene(Scene::AlchemyTop);
        ASSERT_TRUE(StepFrames([&] {
            if (!InScene(Scene::AlchemyTop)) return false;
            engine::Object* scene = runtime.runtime.Find(SceneList::Name(Scene::AlchemyTop));
            top = scene ? scene->GetComponent<AlchemyTop>() : nullptr;
            return top && top->GetInputListener();
        })) << Describe();
    }
    std::size_t Badges() const {
        const engine::Object* position = top->NodeGroup().AlchemyGenerateButtonBadgePosition.Get();
        return position ? position->GetComponentsInChildren<Badge>(true).size() : 99;
    }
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
    SaveData::ExchangeRewardList().clear();
    ClearRequests();
    Control("fault", {{"path", ExchangeList::Path}, {"result", 302}});
    top->NodeGroup().AlchemyGenerateButton->OnClick().Raise();
    ExchangeList* list = ExchangeList::Find();
    ASSERT_NE(list, nullptr) << Describe();
    EXPECT_EQ(list->MasterExchange().id(), RequestAlchemyShop);
    EXPECT_EQ(BadgeShops(), std::vector<int32_t>{RequestQuestShop}) << "gone on opening, before any answer";
    EXPECT_TRUE(GetExchangeListPresence().IsExchangeListActive());

    const engine::Ref<ExchangeList> shown = list;
    ASSERT_TRUE(StepFrames([&] { return FirstRequest(ExchangeList::Path).has_value(); })) << Describe();
    ASSERT_TRUE(StepFrames([&] { return *popups.waiting == 0 && !NetworkIndicator::AnyShown(); })) << Describe();
    ASSERT_TRUE(shown) << "a refusal leaves the list open";
    EXPECT_TRUE(shown->GetListItems().empty());
    EXPECT_TRUE(shown->ExchangeRewards().empty());
    EXPECT_EQ(Requests().size(), 1u) << "asked once";

    shown->Disappear();
    ASSERT_TRUE(StepFrames([&] { return !shown; })) << Describe();
    runtime.Step(2);
    EXPECT_EQ(Badges(), 0u) << "the entry redrawn once the list has gone";
    EXPECT_FALSE(GetExchangeListPresence().IsExchangeListActive());
}

}  // namespace
