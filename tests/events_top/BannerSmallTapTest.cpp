// Taps on the small event banners against the development server: a tap opens the event's top and the
// top frees the banners once shown; the banner of the open top changes nothing; another event's banner
// closes the open top and opens its own after it has gone; a failed request leaves the banners free; a
// tap closes an open episode list.

#include "events/top/BannerSmall.h"

#include "content/QuestEventType.h"  // the rows below use it without including it
#include "EventTopTestRows.h"
#include "content/AssetBundleCache.h"
#include "content/MasterMapSymbol.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "events/top/EventInfo.h"
#include "events/top/EventTop.h"
#include "events/top/EventTopViews.h"
#include "net_request/RequestRoadFixture.h"
#include "quest/QuestComponents.h"
#include "quest/map/Map.h"
#include "quest/menus/EpisodeList.h"
#include "shell/BaseScene.h"
#include "shell/ButtonExtra.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/SaveData.h"
#include "state/progress/SaveMapSymbol.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Taps small event banners in a built base scene and follows each tap through its request to the
// event top that opens. SetUp signs in, puts event rows in place and waits until the banner view
// takes input. Tap raises a banner's click, ShownTop steps until the wanted top is ready, and
// Asked reads back which periods the server was asked for. The banner's Init is the state the
// tests watch: true while a tap is being handled, false once the banners are free again.
struct BannerSmallTapTest : net_request_test::RequestRoadFixture {
    void SetUp() override {
        RequestRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        ASSERT_TRUE(bundles) << "the test runs under CTest, which names the sample bundles";
        AssetBundleCache::Reset();
        // The built-in resources are looked up in the folder above the one the variable names, and
        // must be set before the scene and the banner are built.
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        // Component and view types are registered before BuildBaseScene and BannerSmall::Create,
        // which build objects from them.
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
        // EventTop keeps its current event in static state, so it is cleared here and again in
        // TearDown to keep one test's top out of the next.
        EventTop::Reset();
        events_top_test::PutEventRows(*TryParseDateTime("2099-01-01 00:00:00"));
        banner = BannerSmall::Create(0, true);
        ASSERT_TRUE(banner);
        banner->Appear();
        // Creating the banner is not enough: it has to finish appearing and get its input listener
        // before a test may tap it.
        ASSERT_TRUE(StepUntil([&] { return banner->GetInputListener() != nullptr; }, 20));
    }
    void TearDown() override {
        // Objects are destroyed first, while the bundle cache, the event rows and the runtime they
        // may still refer to exist. The base fixture goes last.
        for (engine::Object* root : runtime.runtime.Roots()) runtime.runtime.DestroyImmediate(*root);
        AssetBundleCache::Reset();
        events_top_test::ClearEventRows();
        EventTop::Reset();
        RequestRoadFixture::TearDown();
    }

    /// The periods the server was asked for by "event/eventTop", in order.
    std::vector<int32_t> Asked() {
        httplib::Client client(Host, server->Port());
        const auto answer = client.Get("/control/requests");
        std::vector<int32_t> asked;
        if (!answer) return asked;
        for (const auto& entry : nlohmann::json::parse(answer->body, nullptr, false))
            if (entry.value("path", "") == "event/eventTop")
                asked.push_back(nlohmann::json::parse(entry.value("body", "{}"), nullptr, false).value("QuestEventPeriodId", -1));
        return asked;
    }
    // The map lookup throws for an event without a banner, so a wrong id fails at once instead of
    // tapping nothing.
    void Tap(int32_t eventId) { banner->BannerObject().at(eventId).Banner->GetComponent<ButtonExtra>()->OnClick().Raise(); }
    /// The top of the event once it takes input, its first-visit notice closed.
    EventTop* ShownTop(int32_t eventId) {
        EventTop* top = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            // Runs on every poll because the notice can open at any frame while the top is
            // loading, and an open notice would keep the top from taking input.
            for (engine::Object* root : runtime.runtime.Roots())
                for (EventInfo* info : root->GetComponentsInChildren<EventInfo>()) info->CloseExec();
            top = EventTop::Find();
            // The event id is compared as well, since during a change of tops Find could still
            // return the old one. The top must also take input, with no network indicator left
            // showing.
            return top && EventTop::EventId() == eventId && top->GetInputListener() && !NetworkIndicator::AnyShown();
        }, 20)) << "the top of event " << eventId;
        return top;
    }

    BannerSmall* banner = nullptr;
};

TEST_F(BannerSmallTapTest, TheOwnTopsBannerChangesNothingAndAnotherEventsBannerReplacesTheTop) {
    Tap(2);
    EXPECT_TRUE(banner->Init()) << "held while the top opens";
    // This tap arrives while event 2 is still opening, so it must be dropped and not queued. The
    // request list further down proves it, holding 2 alone.
    Tap(1);
    EventTop* first = ShownTop(2);
    ASSERT_TRUE(first);
    EXPECT_FALSE(banner->Init()) << "the shown top frees the banners";
    EXPECT_EQ(banner->EventId(), 2);
    EXPECT_EQ(Asked(), std::vector<int32_t>{2}) << "the tap held back asked for nothing";

    // A Ref turns false once its object is destroyed, which a plain pointer could not tell. It
    // shows first that the top survives its own banner's tap, and later that it has gone.
    const engine::Ref<EventTop> shown = first;
    Tap(2);
    // Ten frames give an unwanted close or request time to begin before the checks that neither
    // did.
    runtime.Step(10);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(shown->IsRunningDisappearEnumeartor());
    EXPECT_EQ(Asked(), std::vector<int32_t>{2});

    Tap(1);
    EventTop* second = ShownTop(1);
    ASSERT_TRUE(second);
    EXPECT_FALSE(shown) << "the first top went before the second opened";
    // One request for each top that opened, in order: 2 from the first tap, 1 from the last. The
    // held tap and the tap on the open top's own banner add nothing.
    EXPECT_EQ(Asked(), (std::vector<int32_t>{2, 1}));
    EXPECT_FALSE(banner->Init());
}

TEST_F(BannerSmallTapTest, AFailedRequestLeavesTheBannersFree) {
    SetFault({{"path", "event/eventTop"}, {"result", 302}});
    Tap(1);
    ASSERT_TRUE(StepUntil([&] { return !seams.popups.opened.empty(); }, 20)) << "the request popup";
    // A few more frames let the failure reach the banner after the popup opens. The popup is left
    // unanswered, so the banners must come free without a press on it.
    runtime.Step(3);
    EXPECT_FALSE(EventTop::Exec());
    EXPECT_FALSE(banner->Init());
    ClearFaults();
    // Opening another event after the failure shows that the banners really work again, beyond the
    // flag being down.
    Tap(2);
    EXPECT_TRUE(ShownTop(2));
}

TEST_F(BannerSmallTapTest, ATapClosesTheOpenEpisodeListBeforeTheTopOpens) {
    auto record = std::make_shared<SaveMapSymbol>();
    record->master = std::make_shared<const MasterMapSymbol>(1, "", 0, 0);
    // The saved symbol, with its master row, is put in place before EpisodeList::Create so that
    // the list has a record to find.
    SaveData::MapSymbolList().insert_or_assign(1, record);
    engine::Object& symbol = runtime.runtime.CreateObject("sym1");
    EpisodeList* list = EpisodeList::Create(symbol, Map::EpisodeListTab::MainQuest);
    ASSERT_NE(list, nullptr);
    // The list's scale tweens move with frame time, which stands still while the request runs.
    runtime.clock.SetFrameStep(1.0f / 30);
    list->Appear();
    // Held as a Ref because the list destroys itself after closing, and the last check waits for
    // exactly that.
    const engine::Ref<EpisodeList> held(list);
    ASSERT_TRUE(StepUntil([&] { return held && !held->IsRunningAppearEnumeartor(); }, 20));
    // With a frame step of 0 the closing tween cannot advance, so the list is sure to be still on
    // its way out when the next lines look at it.
    runtime.clock.SetFrameStep(0);
    Tap(1);
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->IsRunningDisappearEnumeartor()) << "the list goes at the tap";
    EXPECT_TRUE(ShownTop(1));
    // Time has to move again, or the closing tween would never end and the wait below would run
    // out.
    runtime.clock.SetFrameStep(1.0f / 30);
    EXPECT_TRUE(StepUntil([&] { return !held; }, 20)) << "and is gone";
}

}  // namespace
