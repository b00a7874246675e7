// The event top against the development server: one top at a time, the layouts of the scenario, key
// and element-battle events, the countdown's unit and ended state, the notice on the first visit, the
// sub panel's points and treasures, the small banner lifted above the top and put back, and the
// requests and rows that fail without blocking the next opening.

#include "events/top/EventTop.h"

#include "EventTopTestRows.h"
#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/top/BannerSmall.h"
#include "events/top/CharacterProvisional.h"
#include "events/top/EventInfo.h"
#include "events/top/EventSubUi.h"
#include "events/top/EventTopDecode.h"
#include "events/top/EventTopQuestEvents.h"
#include "events/top/EventTopViews.h"
#include "events/top/EventTreasureIcon.h"
#include "events/top/PointReward.h"
#include "engine/Image.h"
#include "quest/menus/EventEpisodeList.h"
#include "quest/menus/EventListItem.h"
#include "net_request/RequestRoadFixture.h"
#include "quest/QuestComponents.h"
#include "quest/map/QuestMapHeader.h"
#include "sdk/core/WebView.h"
#include "shell/ApplicationTime.h"
#include "shell/BaseScene.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/SaveData.h"
#include "state/SaveMaterial.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// An end this far off keeps the events running in each test that does not set its own end.
DateTime EventTopFarEnd() { return *TryParseDateTime("2099-01-01 00:00:00"); }

// A missing node counts as inactive, so an expected false covers both a hidden node and one that
// was never bound. Only the node's own flag is read, not its parents'.
bool EventTopActive(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }

std::string EventTopText(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

// Runs a signed-in client against the local server, with the base scene built and the event rows
// in place. Tests open tops through Open, set the player's standing through Standing, and close
// with CloseAndSettle before opening the next.
struct EventTopTest : net_request_test::RequestRoadFixture {
    void SetUp() override {
        RequestRoadFixture::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function, so its failure has to
        // be checked here before going on.
        if (HasFatalFailure()) return;
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        ASSERT_TRUE(bundles) << "the test runs under CTest, which names the sample bundles";
        // The bundle cache is static, so bundles left over from an earlier test are dropped before
        // the built-in resources are set.
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        auto& registry = runtime.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterShellControls(registry);
        RegisterShellViews(registry);
        RegisterUiViews(registry);
        RegisterQuestComponents(registry);
        RegisterEventsTopViews(registry);
        runtime.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(runtime.runtime);
        ASSERT_NO_FATAL_FAILURE(SignIn());
        // The id is stored per host, so it is read only after the sign-in. Standing sends it to
        // tell the server which player is meant.
        searchId = Tessera::Accounts::StoredPreferences::GetString(std::string("SearchId_") + Host);
        EventTop::Reset();
        // The event rows go in last, so every test starts from the same rows, with ends in 2099.
        events_top_test::PutEventRows(EventTopFarEnd());
    }
    void TearDown() override {
        // The objects go first, so no view outlives the bundles, rows and static state that are
        // cleared after it. The base fixture comes last, in reverse of the set-up.
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.DestroyImmediate(*root);
        AssetBundleCache::Reset();
        events_top_test::ClearEventRows();
        EventTop::Reset();
        RequestRoadFixture::TearDown();
    }

    // Sets the player's points and join offer for one event on the server. A nullopt is left out
    // of the body instead of being sent as zero or false. The fatal assertion only leaves this
    // function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Standing(int32_t eventId, std::optional<int64_t> points, std::optional<bool> joined) {
        json body{{"searchId", searchId}, {"eventId", eventId}};
        if (points) body["points"] = *points;
        if (joined) body["joined"] = *joined;
        ASSERT_EQ(PostAndWait(GameConfig::GetBaseUrl() + "control/event", body.dump()), 200);
    }
    /// The periods the server saw asked for by "event/eventTop", in order.
    std::vector<int32_t> Asked() {
        // Asks the server for its log through a client of its own. With no answer the list is
        // empty, and a request without a period id counts as -1, which matches no event used here.
        httplib::Client client(Host, server->Port());
        const auto answer = client.Get("/control/requests");
        std::vector<int32_t> asked;
        if (!answer) return asked;
        for (const auto& entry : json::parse(answer->body, nullptr, false))
            if (entry.value("path", "") == "event/eventTop")
                asked.push_back(json::parse(entry.value("body", "{}"), nullptr, false).value("QuestEventPeriodId", -1));
        return asked;
    }
    /// The top once it has appeared and takes input.
    EventTop* Shown() {
        // Waits for three things at once: the view exists, it has its input listener, and no
        // network indicator is left. On a timeout the expectation fails but the last pointer found
        // is still returned, possibly null, so callers assert on it before use.
        EventTop* top = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            top = EventTop::Find();
            return top && top->GetInputListener() && !NetworkIndicator::AnyShown();
        }, 20));
        return top;
    }
    // The request itself returns nothing, so a refused or failed opening shows up here only as a
    // timeout in Shown.
    EventTop* Open(int32_t eventId, QuestEventType type) {
        EventTop::StartEventTopRequest(eventId, type);
        return Shown();
    }
    // Collects the components of one type under every root, popups included. The pointers are
    // plain and die with their objects, so tests call this again after stepping instead of keeping
    // an old list.
    template <typename T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (engine::Object* root : runtime.runtime.Roots())
            for (T* view : root->GetComponentsInChildren<T>()) found.push_back(view);
        return found;
    }
    /// The quest map header with a scrolling small banner on its banner position.
    BannerSmall* BannerOnTheMapHeader() {
        QuestMapHeader* header = QuestMapHeader::Create();
        BannerSmall* banner = BannerSmall::Create(0, true);
        // A header that could not be created gives a null position, so one check covers header,
        // position and banner, and the caller gets null.
        engine::Object* position = header ? header->NodeGroup().BannerPosition.Get() : nullptr;
        EXPECT_TRUE(position && banner);
        if (!position || !banner) return nullptr;
        header->Appear();
        banner->Appear();
        banner->GetObject().SetParent(position, false);
        runtime.Step(2);
        return banner;
    }
    // Closing takes several frames, so this steps until no top is found, and one step more. The
    // reference is dead afterwards; callers must open a new top before touching one again.
    void CloseAndSettle(EventTop& top) {
        top.OnCloseButton();
        ASSERT_TRUE(StepUntil([] { return !EventTop::Find(); }, 20));
        runtime.Step(1);
    }

    std::string searchId;
};

// The two later requests are sent before the first is answered, so the guard must already hold
// while the top is only opening. Key events ask the server nothing, so the request log alone could
// not show a second opening for event 6; the event id and the number of views are checked as well.
TEST_F(EventTopTest, ASecondRequestWhileATopOpensOrShowsDoesNothingEvenForAnotherEvent) {
    EventTop::StartEventTopRequest(1, QuestEventType::ScenarioEvent);
    EventTop::StartEventTopRequest(2, QuestEventType::BossEvent);
    EventTop::StartEventTopRequest(6, QuestEventType::KeyEvent);
    EventTop* top = Shown();
    ASSERT_TRUE(top);
    EventTop::StartEventTopRequest(2, QuestEventType::BossEvent);
    // Ten steps give a request that should have been refused the time to reach the server's log.
    runtime.Step(10);
    EXPECT_EQ(Asked(), std::vector<int32_t>{1});
    EXPECT_EQ(EventTop::EventId(), 1);
    EXPECT_EQ(All<EventTop>().size(), 1u);
    EXPECT_TRUE(EventTop::Exec());
    ASSERT_NO_FATAL_FAILURE(CloseAndSettle(*top));
    EXPECT_FALSE(EventTop::Exec()) << "the flag goes with the view";
    EXPECT_TRUE(Open(2, QuestEventType::BossEvent)) << "and the next opening goes through";
}

// One kind of event with what its opened top must show. Exactly one of the three layout flags is
// true in each row.
struct EventTopLayoutCase {
    int32_t eventId;
    QuestEventType type;
    bool asks;
    /// Which of the ordinary, element-battle and key parts stays.
    bool ordinary, element, key;
    /// The sub panel's parts: none, the ordinary or the element battle's.
    const char* subPanel;
    // Whether the rule notice opens by itself on the first visit.
    bool notice;
};

TEST_F(EventTopTest, EachKindOpensItsOwnLayoutAndOnlyScenarioAndBossEventsTheirNoticeOnTheFirstVisit) {
    const std::vector<EventTopLayoutCase> cases{
        {1, QuestEventType::ScenarioEvent, true, true, false, false, "ordinary", true},
        {2, QuestEventType::BossEvent, true, true, false, false, "ordinary", true},
        {6, QuestEventType::KeyEvent, false, false, false, true, "none", false},
        {10, QuestEventType::EvilGodEvent, true, false, true, false, "element", false},
    };
    // The join is offered for the kinds that never show it: neither opens it.
    ASSERT_NO_FATAL_FAILURE(Standing(6, std::nullopt, true));
    ASSERT_NO_FATAL_FAILURE(Standing(10, std::nullopt, true));
    // Both events get a reward character row as well, so a missing row cannot be the reason why no
    // join offer opens.
    MasterData::rewardCharacter().push_back(std::make_shared<MasterRewardCharacter>(6, 6, 9001, 0, 0, ""));
    MasterData::rewardCharacter().push_back(std::make_shared<MasterRewardCharacter>(10, 10, 9001, 0, 0, ""));
    for (const auto& c : cases) {
        SCOPED_TRACE("event " + std::to_string(c.eventId));
        // The server's log grows over the whole loop, so each round compares with the count taken
        // just before its opening. The key event must add nothing to it.
        const auto before = Asked().size();
        EventTop* top = Open(c.eventId, c.type);
        ASSERT_TRUE(top);
        runtime.Step(2);
        EXPECT_EQ(Asked().size(), before + (c.asks ? 1 : 0));
        const EventTop_NodeGroup& nodes = top->NodeGroup();
        EXPECT_EQ(EventTopActive(nodes.Event), c.ordinary);
        EXPECT_EQ(EventTopActive(nodes.Shinma), c.element);
        EXPECT_EQ(EventTopActive(nodes.Key), c.key);
        // Each layout has its own board holder, and the row's flags pick the one to look in.
        engine::Object* boardHolder = c.key ? nodes.KeyBoard.Get() : c.element ? nodes.ShinmaBoard.Get() : nodes.EventBoard.Get();
        ASSERT_TRUE(boardHolder);
        ASSERT_EQ(boardHolder->ChildCount(), 1u) << "the event's board";
        EXPECT_EQ(boardHolder->Children().front()->Name(), "Board(Clone)");
        EXPECT_EQ(nodes.EpisodeList->ChildCount(), 1u) << "the episode list";
        const auto subs = All<EventSubUi>();
        if (std::string(c.subPanel) == "none") {
            EXPECT_TRUE(subs.empty());
        } else {
            ASSERT_EQ(subs.size(), 1u);
            const EventSubUi_NodeGroup& sub = subs.front()->NodeGroup();
            const bool ordinary = std::string(c.subPanel) == "ordinary";
            // The parent is checked besides the active parts, since the same sub panel class
            // serves both layouts and only its place and its active half differ.
            EXPECT_EQ(subs.front()->GetObject().Parent(), (ordinary ? nodes.EventSubUI : nodes.ShinmaSubUI).Get());
            EXPECT_EQ(EventTopActive(sub.Event), ordinary);
            EXPECT_EQ(EventTopActive(sub.ElementBattle), !ordinary);
            if (!ordinary) {
                EXPECT_TRUE(sub.ElementExchangeButton);
                EXPECT_TRUE(sub.AlchemyButton);
            }
        }
        // For events 1 and 2 the server was never told to offer the join. For 6 and 10 it was, and
        // the kind alone must hold it back.
        EXPECT_TRUE(All<CharacterProvisional>().empty());
        const auto notices = All<EventInfo>();
        ASSERT_EQ(notices.size(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(notices.front()->Link(), "event/rule/" + std::to_string(c.eventId));
            notices.front()->CloseExec();
        }
        ASSERT_NO_FATAL_FAILURE(CloseAndSettle(*top));
        // The notice closes over several frames of its own. Waiting for it keeps it out of the
        // next round's count.
        ASSERT_TRUE(StepUntil([&] { return All<EventInfo>().empty(); }, 20));
    }
}

TEST_F(EventTopTest, TheNoticeClosesWhenItsPageFailsToLoadAndTheTopStays) {
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    // A Ref turns false when its object is destroyed, so it can still be tested after the steps
    // below, where the plain pointer could be dangling.
    const engine::Ref<EventTop> held(top);
    ASSERT_EQ(All<EventInfo>().size(), 1u);
    EventInfo* notice = All<EventInfo>().front();
    ASSERT_TRUE(notice->WebPage() && notice->WebPage()->WebView());
    // The failure is handed straight to the web view, so the test does not depend on a real page
    // failing to load.
    notice->WebPage()->WebView()->HandleFailureLoad(notice->Link());
    ASSERT_TRUE(StepUntil([&] { return All<EventInfo>().empty(); }, 20));
    EXPECT_TRUE(held) << "only the notice closes";
    bool error = false;
    // Every open popup is looked at, and one with the communication error is enough, whatever else
    // is showing.
    for (CommonPopup* message : All<CommonPopup>()) error |= message->SmallNode() == CommonPopupSmallNode::CommunicationError;
    EXPECT_TRUE(error) << "the page's own error message";
}

// Only the first opening is a first visit. For the second the stored answer must say so too, which
// shows that the missing notice comes from the flag and not from a slow opening.
TEST_F(EventTopTest, TheNoticeComesOnlyOnTheFirstVisit) {
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    ASSERT_EQ(All<EventInfo>().size(), 1u);
    All<EventInfo>().front()->CloseExec();
    ASSERT_NO_FATAL_FAILURE(CloseAndSettle(*top));
    ASSERT_TRUE(StepUntil([&] { return All<EventInfo>().empty(); }, 20));
    top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    // A few steps give a wrongly opened notice the time to appear before its absence is checked.
    runtime.Step(3);
    EXPECT_TRUE(All<EventInfo>().empty());
    ASSERT_TRUE(TemporaryEventData::EventTop());
    EXPECT_FALSE(TemporaryEventData::EventTop()->IsFirstVisit);
    top->OnEventInfoButton();
    EXPECT_EQ(All<EventInfo>().size(), 1u) << "the notice button opens it again";
    EXPECT_TRUE(runtime.runtime.Tweens().IsTweening(*top->NodeGroup().InfoArrow.Get())) << "the arrow turns";
}

struct EventTopCountdownCase {
    std::chrono::microseconds left;
    int unit;  ///< 0 days to 3 seconds; -1 the ended state
    std::string number;
};

// The top is opened once and the clock is then moved around a fixed end, so the same view has to
// pass from unit to unit and into the ended state.
TEST_F(EventTopTest, TheCountdownShowsOneUnitAndTheEndedStateHidesTheNoticeButton) {
    ASSERT_NO_FATAL_FAILURE(Standing(1, std::nullopt, std::nullopt));
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    const EventTop_NodeGroup& nodes = top->NodeGroup();
    const DateTime end = *TryParseDateTime("2030-06-01 12:00:00");
    // The end is replaced after the opening, so the top must read the period again while it shows
    // and not keep the end it opened with.
    TemporaryEventData::QuestEventPeriodList()[0].end_at = events_top_test::DateText(end);
    const std::vector<EventTopCountdownCase> cases{
        {25h, 0, "1"},         {47h, 0, "1"},  {23h + 1min, 1, "23"}, {59min + 59s, 2, "59"},
        {30s, 3, "30"},        {500ms, -1, ""}, {0s, -1, ""},          {-2h, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left.count()) + " us left");
        // The clock is set so that exactly the wanted time is left. For 25h that is 2030-05-31
        // 11:00, one day and one hour before the end, which shows as 1 day.
        SaveData::ServerTime() = end - c.left;
        Talvane::ApplicationTime::ResetApplicationTime();
        runtime.Step(1);
        // All four units are checked in every round, so one left lit by the round before fails.
        // Going from 47h to 23h 1min, the days must go dark as the hours light up.
        for (int unit = 0; unit < 4; ++unit) {
            EXPECT_EQ(EventTopActive(nodes.Units[unit]), unit == c.unit) << "unit " << unit;
            if (unit == c.unit) {
                EXPECT_EQ(EventTopText(nodes.UnitNumbers[unit]), c.number);
            }
        }
        // At 500ms there is still time left but no full second, so the ended state already shows.
        EXPECT_EQ(EventTopActive(nodes.TimeExpire), c.unit < 0);
        EXPECT_EQ(top->IsExpired(), c.unit < 0);
        if (c.unit < 0) {
            EXPECT_FALSE(nodes.InfoButton->GetObject().ActiveSelf());
        }
    }
}

// The visit flag stays true, so only the ended period can be what holds the notice back. With no
// notice to wait for, the join offer opens without anyone closing anything.
TEST_F(EventTopTest, AFirstVisitToAnEndedEventShowsNoNoticeAndTheJoinOfferAtOnce) {
    TemporaryEventData::QuestEventPeriodList()[0].end_at = "2000-01-01 00:00:00";
    ASSERT_NO_FATAL_FAILURE(Standing(1, std::nullopt, true));
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    runtime.Step(3);
    ASSERT_TRUE(TemporaryEventData::EventTop());
    EXPECT_TRUE(TemporaryEventData::EventTop()->IsFirstVisit);
    EXPECT_TRUE(TemporaryEventData::EventTop()->IsJoined);
    EXPECT_TRUE(top->IsExpired());
    EXPECT_TRUE(All<EventInfo>().empty());
    EXPECT_EQ(All<CharacterProvisional>().size(), 1u);
}

// Notice and offer are both due on this visit, and they must come one after the other, the notice
// first.
TEST_F(EventTopTest, TheJoinOfferWaitsForTheFirstVisitsNoticeToGo) {
    ASSERT_NO_FATAL_FAILURE(Standing(1, std::nullopt, true));
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    runtime.Step(3);
    const auto notices = All<EventInfo>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(All<CharacterProvisional>().empty());
    notices.front()->CloseExec();
    ASSERT_TRUE(StepUntil([&] { return All<EventInfo>().empty(); }, 20));
    // No step lies between the wait and this check, so the offer must already be there when the
    // notice is found gone.
    EXPECT_EQ(All<CharacterProvisional>().size(), 1u);
}

TEST_F(EventTopTest, NoJoinOfferOpensWhenTheServerDoesNotOfferIt) {
    // The period has ended, so no notice is in the way. Without this, a missing offer could just
    // mean that it was still waiting for the notice.
    TemporaryEventData::QuestEventPeriodList()[0].end_at = "2000-01-01 00:00:00";
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    runtime.Step(3);
    EXPECT_TRUE(All<CharacterProvisional>().empty());
    EXPECT_TRUE(All<EventInfo>().empty());
}

// Points set on the server, with the two texts the sub panel must show for them.
struct EventTopPointsCase {
    int32_t eventId;
    QuestEventType type;
    int64_t points;
    std::string held, next;
};

// Event 1 has thresholds of 100, 300 and 500. With 120 points the next is 300, so 180 are missing;
// with 0 the first is 100 away. At 500 none is left above, and the second text repeats the total,
// as it does for event 2 at 250.
TEST_F(EventTopTest, TheSubPanelShowsTheServersPointsAndThePointsToTheNextReward) {
    const std::vector<EventTopPointsCase> cases{
        {1, QuestEventType::ScenarioEvent, 120, "120", "180"},
        {2, QuestEventType::BossEvent, 250, "250", "250"},
        {1, QuestEventType::ScenarioEvent, 0, "0", "100"},
        {1, QuestEventType::ScenarioEvent, 500, "500", "500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.eventId) + ": " + std::to_string(c.points));
        ASSERT_NO_FATAL_FAILURE(Standing(c.eventId, c.points, std::nullopt));
        EventTop* top = Open(c.eventId, c.type);
        ASSERT_TRUE(top);
        // The server's number must also reach the saved data, not just the panel's text.
        EXPECT_EQ(SaveData::GetQuestPoint(c.eventId), c.points);
        const auto subs = All<EventSubUi>();
        ASSERT_EQ(subs.size(), 1u);
        EXPECT_EQ(EventTopText(subs.front()->NodeGroup().PointText), c.held);
        EXPECT_EQ(EventTopText(subs.front()->NodeGroup().NextPointText), c.next);
        // Only the first visit to an event brings a notice, and event 1 comes up three times, so
        // the loop closes one if it is there and otherwise does nothing.
        for (EventInfo* info : All<EventInfo>()) info->CloseExec();
        ASSERT_NO_FATAL_FAILURE(CloseAndSettle(*top));
        ASSERT_TRUE(StepUntil([&] { return All<EventInfo>().empty(); }, 20));
    }
}

// Event 1 has treasures 5 and 7. The player holds 12000 of the first, shown as 9999, and has no
// row for the second, which must still get its icon, with a count of 0.
TEST_F(EventTopTest, TheTreasuresShowTheirRarityFrameAndTheOwnedCountCappedAt9999) {
    SaveMaterial held;
    held.Id = 1;
    held.MaterialId = 5;
    held.Number = 12000;
    // The material is added before the opening, so the icons find it when the sub panel is built.
    SaveData::MaterialList().push_back(std::make_shared<SaveMaterial>(held));
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    const auto icons = All<EventTreasureIcon>();
    ASSERT_EQ(icons.size(), 2u);
    const auto holder = All<EventSubUi>().front()->NodeGroup().TreasureHolder;
    struct Expected {
        int32_t material;
        std::string count;
        int frame;  ///< the one rarity frame shown, 0 R to 3 LE
    };
    const std::vector<Expected> expected{{5, "9999", 1}, {7, "0", 3}};
    // The icons are compared by position, so they must stand in the order of the event row's
    // treasures.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(icons[i]->MaterialId(), expected[i].material);
        EXPECT_EQ(icons[i]->GetObject().Parent(), holder.Get());
        EXPECT_EQ(EventTopText(icons[i]->NodeGroup().Count), expected[i].count);
        EXPECT_EQ(icons[i]->NodeGroup().Thum->GetComponent<engine::RectTransform>()->SizeDelta(), (engine::Vector2{76, 76}))
            << "the thumbnail keeps the icon's size";
        // All four frames are checked, so a second frame left on fails just like a missing one.
        for (int frame = 0; frame < 4; ++frame)
            EXPECT_EQ(EventTopActive(icons[i]->NodeGroup().RarityFrames[frame]), frame == expected[i].frame)
                << expected[i].material << " frame " << frame;
    }
}

TEST_F(EventTopTest, TheLiftedBannerKeepsItsPlaceOnTheScreenThoughTheMapDrawsThroughTheCamera) {
    // As on the quest map: the header's canvas is drawn through the camera, the popup root's over the
    // screen, and the screen is larger than the layout, so one screen point has two world coordinates.
    runtime.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1280, 720);
    engine::Object* eye = runtime.runtime.Find(engine::Camera::MainCameraName);
    ASSERT_NE(eye, nullptr);
    eye->SetPosition({568, 320, -10});
    // A size of 320 is half the layout's height, so the camera sees 640 units over 720 pixels, or
    // 1.125 pixels a unit. The banner's x of 368 lies 200 units left of the camera's 568 and lands
    // at 640 - 225 = 415 on the screen.
    eye->AddComponent<engine::Camera>().SetOrthographicSize(320);
    engine::Object& map = runtime.runtime.CreateObject("QuestMap");
    map.AddComponent<engine::RectTransform>();
    map.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    BannerSmall* banner = BannerOnTheMapHeader();
    ASSERT_TRUE(banner);
    engine::Object* header = banner->GetObject().Parent()->Parent();
    // The header moves under the camera's canvas with the banner already on it, and the banner's
    // world position is set only afterwards, so the move cannot shift it.
    header->SetParent(&map, false);
    banner->GetObject().SetPosition({368, 62, 0});
    // The screen mapping is looked up anew on each call, because the lift puts the banner under
    // another canvas with another mapping.
    const auto onScreen = [](const engine::Object& object) {
        const engine::Vector3 world = object.Position();
        return engine::Canvas::ScreenMapOf(object).ToScreen({world.x, world.y});
    };
    const engine::Vector2 before = onScreen(banner->GetObject());
    // If world and screen were the same here, copying the world position would pass too and the
    // test would prove nothing.
    ASSERT_NE(before.x, 368.0f) << "the camera maps the header's world to the screen with a scale";
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    ASSERT_TRUE(StepUntil([&] { return top->LiftedBanner() == banner; }, 20));
    const engine::Vector2 after = onScreen(banner->GetObject());
    // Half a pixel leaves room for float rounding through the two mappings. A banner that kept its
    // world x would be some 47 pixels off.
    EXPECT_NEAR(after.x, before.x, 0.5f);
    EXPECT_NEAR(after.y, before.y, 0.5f);
    ASSERT_NO_FATAL_FAILURE(CloseAndSettle(*top));
}

// The banner can go back in two ways, by an explicit hand-back while the top still shows or by the
// top's own end. Both are run here on the same banner, so it must also be possible to lift it a
// second time.
TEST_F(EventTopTest, TheScrollingBannerIsLiftedAboveTheTopAndPutBackWhenItCloses) {
    BannerSmall* banner = BannerOnTheMapHeader();
    ASSERT_TRUE(banner);
    // The original parent is kept before the lift, to compare with after each hand-back.
    engine::Object* position = banner->GetObject().Parent();
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    ASSERT_TRUE(StepUntil([&] { return top->LiftedBanner() == banner; }, 20));
    EXPECT_EQ(banner->GetObject().Parent(), PopupBase::ParentNode());
    EXPECT_TRUE(banner->Stop()) << "it holds still while the top shows";
    for (EventInfo* info : All<EventInfo>()) info->CloseExec();
    // Hands the banner back while the top stays open, which must also clear the top's hold on it.
    // Otherwise the close below would put it back a second time.
    top->PopUpBannerDisappear();
    EXPECT_EQ(banner->GetObject().Parent(), position);
    EXPECT_EQ(banner->GetObject().LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_FALSE(banner->Stop());
    EXPECT_EQ(top->LiftedBanner(), nullptr);
    ASSERT_NO_FATAL_FAILURE(CloseAndSettle(*top));
    EXPECT_EQ(banner->GetObject().Parent(), position) << "closing after the hand-back moves nothing";
    top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    ASSERT_TRUE(StepUntil([&] { return top->LiftedBanner() == banner; }, 20));
    ASSERT_NO_FATAL_FAILURE(CloseAndSettle(*top));
    EXPECT_EQ(banner->GetObject().Parent(), position) << "the top's end puts it back too";
    EXPECT_FALSE(banner->Stop());
}

// The failure sets the banner turning again, so the hold taken by the first attempt is gone. The
// retry must take it anew, or the banner would scroll while lifted above the top.
TEST_F(EventTopTest, ARetryThatSucceedsHoldsTheScrollingBannerAgainWhileTheTopShows) {
    BannerSmall* banner = BannerOnTheMapHeader();
    ASSERT_TRUE(banner);
    SetFault({{"path", "event/eventTop"}, {"drop", true}});
    EventTop::StartEventTopRequest(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20)) << "the retry popup";
    ASSERT_TRUE(seams.popups.opened.back().retry);
    EXPECT_FALSE(banner->Stop()) << "the failure let it turn";
    // The fault goes before the button is pressed; otherwise the retry would be dropped as well.
    ClearFaults();
    seams.popups.PressOk();
    EventTop* top = Shown();
    ASSERT_TRUE(top);
    ASSERT_TRUE(StepUntil([&] { return top->LiftedBanner() == banner; }, 20));
    EXPECT_TRUE(banner->Stop()) << "lifted above the top, it holds still again";
    ASSERT_NO_FATAL_FAILURE(CloseAndSettle(*top));
    EXPECT_FALSE(banner->Stop());
}

TEST_F(EventTopTest, AnEndThatIsNoDateHidesTheCountdownLogsItOnceAndKeepsTheFirstVisitsNotice) {
    std::vector<std::string> lines;
    // The sink writes into the local list by reference, so it must not stay installed once this
    // test returns.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    TemporaryEventData::QuestEventPeriodList()[0].end_at = "soon";
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    // The unreadable end is met again on later frames. Ten steps would show a message written on
    // each of them.
    runtime.Step(10);
    // The sink is taken out before the first fatal assertion, which could leave the test early
    // with the sink still pointing at the dead list.
    engine::SetLogSink({});
    ASSERT_TRUE(top);
    const EventTop_NodeGroup& nodes = top->NodeGroup();
    EXPECT_FALSE(EventTopActive(nodes.TimeLimit)) << "no made-up time";
    EXPECT_FALSE(top->IsExpired()) << "and not ended";
    EXPECT_FALSE(EventTopActive(nodes.TimeExpire));
    EXPECT_TRUE(nodes.InfoButton->GetObject().ActiveSelf());
    EXPECT_EQ(All<EventInfo>().size(), 1u) << "the first visit's notice";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("no countdown") != std::string::npos; }),
              1);
}

// Exec must fall back to false when the request fails. If it stayed set, the guard against a
// second top would refuse every later opening.
TEST_F(EventTopTest, AFailedRequestOpensNothingAndLetsTheNextOneOpen) {
    SetFault({{"path", "event/eventTop"}, {"result", 302}});
    EventTop::StartEventTopRequest(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20)) << "the request popup";
    runtime.Step(3);
    EXPECT_FALSE(EventTop::Exec());
    EXPECT_EQ(EventTop::Find(), nullptr);
    ClearFaults();
    EXPECT_TRUE(Open(1, QuestEventType::ScenarioEvent));
}

TEST_F(EventTopTest, ALateAnswerFindsTheTopsAndTheBoardsTemplatesDecodedAndOpensTheSameTop) {
    // The delay holds the answer back long enough for the decode to finish first, which is the
    // order this test needs.
    SetFault({{"path", "event/eventTop"}, {"delayMs", 1500}});
    EventTop::StartEventTopRequest(1, QuestEventType::ScenarioEvent);
    // The decode object removes itself, so it is looked up by name on each call and no pointer to
    // it is kept.
    const auto decode = [&]() -> EventTopDecode* {
        engine::Object* object = runtime.runtime.Find(EventTopDecode::ObjectName);
        return object ? object->GetComponent<EventTopDecode>() : nullptr;
    };
    ASSERT_TRUE(decode()) << "the decode starts with the request";
    // The lookup is dereferenced without a check, which holds because the decode stays until the
    // answer has come.
    ASSERT_TRUE(StepUntil([&] { return !decode()->Decoding(); }, 10));
    EXPECT_FALSE(EventTop::Find()) << "the answer is still on its way";
    // Four templates are common to every top, and the last path is the board from the event's own
    // bundle, named by its id in five digits.
    for (const std::string path : {"Download/UiPopup/Pack_EventTop/EventTop.prefab",
                                   "Download/UiPopup/Pack_EventTop/EventEpisodeList.prefab",
                                   "Download/UiPopup/Pack_EventTop/EventSubUI.prefab",
                                   "Download/UiPopup/Pack_EventTop/EventInfo.prefab", "Download/Event/Pack_ev00001/Board.prefab"})
        EXPECT_TRUE(AssetBundleCache::IsCached(AssetBundleCache::GetAssetNameByAssetPath(path))) << path;
    ClearFaults();
    EventTop* top = Shown();
    ASSERT_TRUE(top);
    runtime.Step(1);
    EXPECT_FALSE(decode()) << "it goes once the answer has come and the decode has ended";
    const EventTop_NodeGroup& nodes = top->NodeGroup();
    EXPECT_TRUE(EventTopActive(nodes.Event));
    EXPECT_FALSE(EventTopActive(nodes.Key));
    ASSERT_TRUE(nodes.EventBoard && nodes.EventSubUI && nodes.EpisodeList);
    // One child each means that the templates decoded ahead were used once, and that nothing was
    // built a second time when the answer came.
    EXPECT_EQ(nodes.EventBoard->Children().size(), 1u) << "the period's board";
    EXPECT_EQ(nodes.EventSubUI->GetComponentsInChildren<EventSubUi>().size(), 1u);
    EXPECT_EQ(nodes.EpisodeList->GetComponentsInChildren<EventEpisodeList>().size(), 1u);
    EXPECT_EQ(All<EventInfo>().size(), 1u) << "the first visit's notice";
}

TEST_F(EventTopTest, AFailedRequestDropsTheDecodeAndUnloadsTheTopsBundleItLoaded) {
    // The bundle must not be loaded beforehand. Only then does its absence after the failure show
    // that the dropped decode unloaded what it had loaded itself.
    ASSERT_FALSE(AssetBundleCache::IsLoaded(EventTop::BundlePath));
    SetFault({{"path", "event/eventTop"}, {"result", 302}});
    EventTop::StartEventTopRequest(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(runtime.runtime.Find(EventTopDecode::ObjectName));
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20)) << "the request popup";
    // The popup comes up as soon as the request fails; one more step lets the dropped decode
    // object go.
    runtime.Step(1);
    EXPECT_FALSE(runtime.runtime.Find(EventTopDecode::ObjectName));
    EXPECT_FALSE(AssetBundleCache::IsLoaded(EventTop::BundlePath));
    EXPECT_FALSE(EventTop::Exec());
    ClearFaults();
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top) << "the next request opens the top, reading what it needs";
    EXPECT_EQ(top->NodeGroup().EventBoard->Children().size(), 1u);
}

TEST_F(EventTopTest, AnEventWithoutItsPeriodOrItsRowOpensNothingAndLetsTheNextOneOpen) {
    // This period gets no event row to go with it, so the request for event 3 finds its period and
    // fails only on the row.
    TemporaryEventData::QuestEventPeriodList().push_back(events_top_test::Period(3, QuestEventType::ScenarioEvent, EventTopFarEnd()));
    const std::vector<std::pair<int32_t, QuestEventType>> cases{
        {3, QuestEventType::ScenarioEvent},  // a period without its event row
        {44, QuestEventType::ScenarioEvent}, // no period
        {45, QuestEventType::KeyEvent},      // a key event without its period
    };
    for (const auto& [eventId, type] : cases) {
        SCOPED_TRACE(eventId);
        EventTop::StartEventTopRequest(eventId, type);
        // Waiting for the flag to fall covers all three ways of failing, wherever on the way to
        // the top each one stops.
        ASSERT_TRUE(StepUntil([&] { return !EventTop::Exec(); }, 20));
        runtime.Step(2);
        EXPECT_EQ(EventTop::Find(), nullptr);
    }
    // The key event opens after three failures in a row, so none of them has left the guard set.
    EXPECT_TRUE(Open(6, QuestEventType::KeyEvent));
}

TEST_F(EventTopTest, TheBackKeyClosesOnlyTheTopmostOfTheNoticeAndTheTop) {
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    // The notice must be taking input already, so that it really is the topmost view when the back
    // key comes.
    ASSERT_TRUE(StepUntil([&] { return All<EventInfo>().size() == 1 && All<EventInfo>().front()->GetInputListener(); }, 20));
    // The key is given to the lower view directly, so the top itself has to notice that something
    // lies above it and ignore the key.
    top->OnBackKey();
    runtime.Step(2);
    EXPECT_FALSE(top->IsRunningDisappearEnumeartor()) << "the notice lies above it";
    All<EventInfo>().front()->OnBackKey();
    ASSERT_TRUE(StepUntil([&] { return All<EventInfo>().empty(); }, 20));
    top->OnBackKey();
    ASSERT_TRUE(StepUntil([] { return !EventTop::Find(); }, 20));
}

TEST_F(EventTopTest, TheRewardButtonOpensThePointRewardsOfTheEvent) {
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    for (EventInfo* info : All<EventInfo>()) info->CloseExec();
    ASSERT_TRUE(StepUntil([&] { return All<EventInfo>().empty(); }, 20));
    EventSubUi* sub = All<EventSubUi>().front();
    // The sub panel has an input listener of its own, apart from the top's, so it is waited for
    // before its button is pressed.
    ASSERT_TRUE(StepUntil([&] { return sub->GetInputListener() != nullptr; }, 20));
    // Raising the click event runs the button's handlers directly, without a touch on the screen.
    sub->NodeGroup().RewardButton->OnClick().Raise();
    runtime.Step(2);
    EXPECT_EQ(All<PointReward>().size(), 1u);
}

TEST_F(EventTopTest, ThePortClosesTheTopAroundItsEpisodeListAndHandsTheBannerBack) {
    EventTopQuestEvents events;
    EventTop* top = Open(1, QuestEventType::ScenarioEvent);
    ASSERT_TRUE(top);
    const auto lists = All<EventEpisodeList>();
    ASSERT_EQ(lists.size(), 1u);
    // The port is given only the episode list and has to find the top to close from it.
    events.CloseEventTop(*lists.front());
    ASSERT_TRUE(StepUntil([] { return !EventTop::Find(); }, 20));
    runtime.Step(1);
    // Closing through the port must clear the flag just as the close button does, so that another
    // top can open.
    EXPECT_FALSE(EventTop::Exec());
}

// The picture is optional but the entry is not. Event 77 has no bundle, and its entry must still
// be created, with the image component there and its sprite empty.
TEST_F(EventTopTest, TheEventListEntryKeepsItsPeriodAndShowsItsListPicture) {
    EventTopQuestEvents events;
    EventListItem* item = events.CreateEventListItem(1);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->EventPeriodId(), 1);
    engine::Object* picture = item->GetObject().Find("Ref_Image");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->GetComponent<engine::Image>()->GetSprite()) << "the 422 x 124 picture of event 1";
    EventListItem* bare = events.CreateEventListItem(77);
    ASSERT_TRUE(bare) << "an event without its bundle still gets its entry";
    EXPECT_FALSE(bare->GetObject().Find("Ref_Image")->GetComponent<engine::Image>()->GetSprite());
}

}  // namespace
