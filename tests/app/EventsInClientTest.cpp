// The event login bonus boards, the home banner carousel and its in-app links through the whole
// client: a login granted two event bonuses shows the regular board and then both event boards over
// the black cover, the carousel turns, the notice banner opens its notice and the event banner leads
// to the quest map, which takes the link.
#include "ClientLoginFixture.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "events/banner/Banner.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "home/MyPage.h"
#include "shell/Information.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/PopupBase.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/session/TemporaryEventData.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

/// A day inside the sample's login bonus events 1 and 2, banners 4 to 6 and quest event period 1.
constexpr std::chrono::sys_days EventsDay{std::chrono::year{2027} / 1 / 8};

class EventsInClientTest : public app_test::ClientLoginFixture {
protected:
    static engine::Object* SceneNode(const std::string& path) {
        return Talvane::SceneManager::Instance()->GetObject().Find(path);
    }
    /// The event board of the id once it shows, skipped after it has shown half a second.
    void SkipEventBoard(const std::string& name) {
        ASSERT_TRUE(StepUntil([&] { return SceneNode(name) != nullptr; })) << name << " shows";
        EXPECT_NE(SceneNode("LoginBonusEventCover"), nullptr) << "over the black cover";
        EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), LoginBonusManager::LoginBonusBgm);
        app->Step(30);
        const engine::Ref<engine::Object> board = SceneNode(name);
        TapOn(*board->Find("Skip"));
        ASSERT_TRUE(StepUntil([&] { return !board; })) << name << " goes on its Skip";
    }
    static Banner* HomeBanner() {
        const engine::Runtime* runtime = engine::Runtime::Current();
        return runtime ? runtime->FindObjectOfType<Banner>() : nullptr;
    }
    static int Stop(const Banner& banner) {
        return banner.NodeGroup().ScrollView->GetComponent<ScrollPositionFitter>()->CurrentStopPositionIndexX();
    }
    /// Steps until the carousel shows the banner, then taps its page.
    void TapBanner(int32_t id) {
        Banner* banner = HomeBanner();
        ASSERT_NE(banner, nullptr);
        const std::vector<int32_t> ids = banner->BannerIds();
        const auto stop = static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin()) + 1;
        ASSERT_TRUE(StepUntil([&] { return Stop(*banner) == stop && banner->ScrollTime() > 0.5f; }, 60))
            << "banner " << id << " comes round";
        TapOn(*banner->BannerObject().at(id).Banner.Get());
    }
};

TEST_F(EventsInClientTest, TwoEventBoardsFollowTheRegularOneAndTheCarouselsBannersOpenANoticeAndTheQuestMap) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    const auto offset = std::chrono::duration_cast<std::chrono::seconds>(EventsDay + std::chrono::hours(12) -
                                                                          std::chrono::system_clock::now());
    Control("/control/clock", {{"offsetSeconds", offset.count()}});
    Control("/control/loginBonus", {{"searchId", searchId},
                                    {"events", {{{"login_bonus_event_id", 1}, {"days", 3}},
                                                {{"login_bonus_event_id", 2}, {"days", 1}}}}});

    // The next login: the regular board, then events 1 and 2 by their sort numbers, the home music back.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::MyPage && !app->SwitchingScene(); }));
    ASSERT_TRUE(StepUntil([] { return SceneNode("LoginBonus/Skip") != nullptr; })) << "the regular board";
    app->Step(15);
    TapOn(*SceneNode("LoginBonus/Skip"));
    ASSERT_NO_FATAL_FAILURE(SkipEventBoard("LoginBonusEvent00001"));
    EXPECT_NE(SceneNode("LoginBonusEvent00002"), nullptr) << "board 2 stood before board 1 went";
    ASSERT_NO_FATAL_FAILURE(SkipEventBoard("LoginBonusEvent00002"));
    ASSERT_TRUE(StepUntil([] { return !LoginBonusManager::IsOpen(); }));
    EXPECT_EQ(SceneNode("LoginBonusEventCover"), nullptr);
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), MyPage::HomeBgm);

    // The carousel: banners 4, 5 and 6 by sort number (1 to 3 wait for episode 15), turning after 4 s.
    Banner* banner = HomeBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->BannerIds(), (std::vector<int32_t>{4, 5, 6}));
    ASSERT_TRUE(StepUntil([&] { return banner->ScrollTime() > 0 && banner->ScrollTime() < 0.5f; }));
    const int first = Stop(*banner);
    ASSERT_TRUE(StepUntil([&] { return Stop(*banner) != first; }, 30)) << "the carousel turns";

    // The notice banner opens the notice "/1".
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(TapBanner(6));
    Information* notice = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        notice = PopupBase::ParentNode()->GetComponentInChildren<Information>();
        return notice && notice->GetInputListener();
    })) << "the notice is shown";
    ASSERT_TRUE(StepUntil([&] {
        const auto paths = Paths(Requests());
        return std::find(paths.begin(), paths.end(), "information/1") != paths.end();
    })) << "its page is fetched";
    const float held = banner->ScrollTime();
    app->Step(10);
    EXPECT_EQ(banner->ScrollTime(), 0) << "the carousel stands while the notice shows (was " << held << ")";
    TapOn(notice->NodeGroup().CloseButton->GetObject());
    ASSERT_TRUE(StepUntil([] { return PopupBase::ParentNode()->GetComponentsInChildren<Information>().empty(); }));

    // The event banner: the quest map takes period 1's link and drops it (no event top yet).
    ASSERT_NO_FATAL_FAILURE(TapBanner(4));
    ASSERT_TRUE(ReachScene(Scene::QuestMap));
    const auto& periods = TemporaryEventData::QuestEventPeriodList();
    EXPECT_TRUE(std::any_of(periods.begin(), periods.end(), [](const auto& period) { return period.id == 1; }))
        << "the login kept the server's periods";
    ASSERT_TRUE(StepUntil([] { return TemporaryEventData::BannaerLinkQuestEvent().empty(); })) << "the link is consumed";
}

}  // namespace
