// The exchange top reached after a whole login against the development server: the quest shop's entry
// opens its recipe list, which fills from the server's answer and takes the shop's "!" away, and the
// entry's badge is gone once the list has closed.

#include "roster/exchange/ExchangeTop.h"

#include "content/MasterExchange.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "home/HomeViews.h"
#include "home/MainMenuSceneOverlay.h"
#include "net/DateTime.h"
#include "net/request/MirrorNoticeTargets.h"
#include "net/request/NoticeTargets.h"
#include "roster/RosterViews.h"
#include "roster/exchange/ExchangeList.h"
#include "roster/exchange/ExchangeTopListItem.h"
#include "roster/exchange/ExchangeTopPage.h"
#include "script/ScriptComponents.h"
#include "shell/Badge.h"
#include "shell_scenes/LoginFixture.h"
#include "state/SaveBadge.h"
#include "state/SaveData.h"
#include "state/SaveNotify.h"
#include "state/session/TemporaryEnhancementData.h"
#include "ui/UiViews.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

/// The sample's quest shop, open to a new player.
constexpr int32_t SessionQuestShop = 3;

// Logs in for real and shows the scene with the views and overlay that SetUp registers. The
// helpers read the entry, its drawn badge and the saved offers separately, so a test can tell when
// the data changes and when the drawing follows.
class ExchangeTopSessionTest : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the registration would go on with a runtime that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryEnhancementData::Reset();
        RegisterUiViews(runtime.runtime.Registry());
        RegisterHomeViews(runtime.runtime.Registry());
        RegisterRosterViews(runtime.runtime.Registry());
        RegisterScriptComponents(runtime.runtime.Registry());
        MirrorNoticeTargets::Register();
        overlay.Register();
    }
    // Runs even when SetUp returned early. The global pointers are cleared here because the
    // overlay member is destroyed only after TearDown.
    void TearDown() override {
        SetMainMenuOverlay(nullptr);
        SetNoticeTargets(nullptr);
        UnregisterRosterSeams();
        TemporaryEnhancementData::Reset();
        LoginFixture::TearDown();
    }

    // Null while the scene isn't found or has no entry for the shop, so it can be polled every
    // frame until the entry turns up.
    ExchangeTopListItem* EntryOf(int32_t shop) const {
        engine::Object* scene = runtime.runtime.Find(SceneList::Name(Scene::ExchangeTop));
        for (ExchangeTopListItem* entry :
             scene ? scene->GetComponentsInChildren<ExchangeTopListItem>(true) : std::vector<ExchangeTopListItem*>{})
            if (entry->MasterExchange().id() == shop) return entry;
        return nullptr;
    }
    static std::size_t SessionBadges(const ExchangeTopListItem& entry) {
        // 99 stands for a missing badge position, so that neither an expected 0 nor an expected 1
        // can pass by accident.
        const engine::Object* position = entry.NodeGroup().BadgePosition.Get();
        return position ? position->GetComponentsInChildren<Badge>(true).size() : 99;
    }
    static bool HasNewOffers(int32_t shop) {
        const auto& entries = SaveData::Notify().Badge.NewExchangeList;
        return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.id == shop; });
    }

    MainMenuSceneOverlay overlay;
};

TEST_F(ExchangeTopSessionTest, TheQuestShopsEntryOpensItsRecipeListAndLosesItsBadgeOnceTheListHasClosed) {
    ASSERT_NO_FATAL_FAILURE(StartRoad());
    ASSERT_NO_FATAL_FAILURE(InstallMasters());
    ASSERT_NO_FATAL_FAILURE(LoginAndSettle([&] { return InScene(Scene::MyPage); }));
    // Added once the login has settled and before the scene is opened, so that it is in the save
    // when the entry is first drawn. The far end date keeps it from expiring.
    SaveData::Notify().Badge.NewExchangeList.push_back(
        {SessionQuestShop, ParseDateTimeLeniently(std::string("2199-01-01 00:00:00"))});

    manager->NextScene(Scene::ExchangeTop);
    engine::Ref<ExchangeTopListItem> entry;
    ASSERT_TRUE(StepFrames([&] {
        if (!InScene(Scene::ExchangeTop)) return false;
        entry = EntryOf(SessionQuestShop);
        return entry && entry->GetInputListener();
    })) << Describe();
    EXPECT_EQ(SessionBadges(*entry), 1u);

    // Drops the requests of the login and the scene change, so that the count below covers only
    // what the tap sends.
    ClearRequests();
    engine::Button* tap = entry->GetObject().GetComponent<engine::Button>();
    ASSERT_NE(tap, nullptr);
    // No frame is stepped between the tap and the look-up, so the list has to be created within
    // the click handler itself.
    tap->OnClick().Raise();
    ExchangeList* list = ExchangeList::Find();
    ASSERT_NE(list, nullptr) << "the list opens at the tap";
    EXPECT_EQ(list->MasterExchange().id(), SessionQuestShop);
    EXPECT_FALSE(HasNewOffers(SessionQuestShop)) << "opening the list takes the shop's entries away";
    const engine::Ref<ExchangeList> shown = list;
    // The list exists from the tap on, but its items come with the server's answer, hence the wait
    // for a non-empty list.
    ASSERT_TRUE(StepFrames([&] { return shown && shown->GetInputListener() && !shown->GetListItems().empty(); }))
        << Describe();
    const std::vector<std::string> paths = RequestPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), std::string(ExchangeList::Path)), 1) << Describe();
    EXPECT_EQ(SessionBadges(*entry), 1u) << "redrawn only once the list has gone";

    const engine::Object* close = shown->NodeGroup().CloseButton.Get();
    ASSERT_NE(close, nullptr);
    ASSERT_NE(close->GetComponent<engine::Button>(), nullptr);
    close->GetComponent<engine::Button>()->OnClick().Raise();
    // The Ref turns false once the list is destroyed. The entry is checked next because it is
    // dereferenced again after these frames.
    ASSERT_TRUE(StepFrames([&] { return !shown; })) << Describe();
    ASSERT_TRUE(entry);
    EXPECT_EQ(SessionBadges(*entry), 0u);
    EXPECT_TRUE(InScene(Scene::ExchangeTop));
}

}  // namespace
