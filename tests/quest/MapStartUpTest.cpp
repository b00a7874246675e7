// The quest map's start-up services over the real scene flow: the support-friend candidates and when
// they are fetched, the event link with the header's banner strip, and the map tutorials.
#include "quest/map/Map.h"

#include "QuestEntryFormFixture.h"
#include "QuestMapSceneTest.h"
#include "QuestTreeRows.h"
#include "engine/Text.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "quest/map/QuestEvents.h"
#include "quest/map/QuestMapHeader.h"
#include "script/TvActionScript.h"
#include "settings/tutorial/TutorialActionScript.h"
#include "settings/tutorial/TutorialComponents.h"
#include "shell/ApplicationTime.h"
#include "shell/TutorialSteps.h"
#include "state/SaveData.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveCharacter.h"
#include "state/progress/SaveQuestTree.h"
#include "ui/Thum205x205.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryEventData.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using SceneList::Scene;
using Minutes = std::chrono::minutes;

// Lies 400 days after the default DateTime, which stands for "never fetched" in these tests, so
// that value is far more than half an hour old.
const auto Now = DateTime{} + std::chrono::hours(24 * 400);

/// Banner strips as bare views and the event tops asked for; the link and the periods are the session's
/// event holder's, as by default.
class StartUpEvents final : public QuestEvents {
public:
    // The session's event data is emptied before this object takes over as the event service, so
    // no link or period of an earlier test is seen.
    explicit StartUpEvents(testing_support::TestRuntime& test) : test_(test) {
        TemporaryEventData::Reset();
        SetQuestEvents(this);
    }
    // Unregisters first, so that the global service pointer does not outlive this object.
    ~StartUpEvents() override {
        SetQuestEvents(nullptr);
        TemporaryEventData::Reset();
    }
    // Logs the call and returns a bare view without content. Whoever asked for the strip has to
    // attach it, which is what the banner tests check on lastBanner.
    ViewBase* CreateBannerSmall(int32_t eventPeriodId, bool autoScroll) override {
        banners.emplace_back(eventPeriodId, autoScroll);
        ViewBase& banner = test_.Create("BannerSmall").AddComponent<ViewBase>();
        lastBanner = &banner;
        return &banner;
    }
    // Records the request without opening anything, so tops shows which period the link led to and
    // with which type.
    void StartEventTopRequest(int32_t eventPeriodId, QuestEventType type) override { tops.emplace_back(eventPeriodId, type); }
    // Fills in the id and the type and leaves the other fields at their defaults. Periods are
    // appended in call order, which matters when an id is repeated.
    static void AddPeriod(int32_t id, QuestEventType type) {
        net::wire::QuestEventPeriodListData period;
        period.id = id;
        period.event_type = static_cast<int32_t>(type);
        TemporaryEventData::QuestEventPeriodList().push_back(period);
    }

    std::vector<std::pair<int32_t, bool>> banners;
    // The strip of the latest call. A Ref reads as null once its object is destroyed, so a check
    // on it also tells that the strip is still there.
    engine::Ref<ViewBase> lastBanner;
    std::vector<std::pair<int32_t, QuestEventType>> tops;

private:
    testing_support::TestRuntime& test_;
};

/// One pending step; the message window and the tutorial's end are held until the test lets them go,
/// the step's report and the description popup answer at once; every call is logged.
class StartUpTutorial final : public TutorialSteps {
public:
    // Registers itself for its lifetime; the destructor takes the pointer back so that later tests
    // do not call a dead object.
    StartUpTutorial() { SetTutorialSteps(this); }
    ~StartUpTutorial() override { SetTutorialSteps(nullptr); }
    // With playing empty the comparison is false for every type, so by default no tutorial step is
    // pending.
    bool IsPlayTutorial(TutorialType type) const override { return playing == type; }
    // Logs the type's number and the brightness, such as "message 3 light", and keeps the callback
    // instead of opening a window. The null result stands for the window that does not exist.
    MessageWindow* OpenMessageWindowPopup(SystemMessageType type, Action endAction, bool black) override {
        log.push_back("message " + std::to_string(static_cast<int32_t>(type)) + (black ? " dark" : " light"));
        closeWindow = std::move(endAction);
        return nullptr;
    }
    // Keeps the callback, so a test can do something, such as change the scene, between the end
    // being sent and its answer.
    void TutorialEnd(Action endAction) override {
        log.push_back("end");
        ended = std::move(endAction);
    }
    // Answers within the call, so the caller's next step is logged before this returns. The third
    // callback is ignored.
    void PlayTutorial(TutorialType type, Action endAction, Action) override {
        log.push_back("play " + std::to_string(static_cast<int32_t>(type)));
        if (endAction) endAction();
    }
    bool OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType type, Action endAction) override {
        log.push_back("description " + std::to_string(static_cast<int32_t>(type)));
        if (endAction) endAction();
        return true;
    }
    // The pending step. Set it before OpenMap, because the map's start-up already asks for it.
    std::optional<TutorialType> playing;
    std::vector<std::string> log;
    // Callbacks held for the test to run; each stays empty until the matching call has come.
    Action closeWindow, ended;
};

// Sets nothing but the search id, the key by which the candidate list is expected to drop repeats.
net::wire::FriendDetail Friend(int32_t searchId) {
    net::wire::FriendDetail row;
    row.FriendMaster.search_id = std::to_string(searchId);
    return row;
}

// The candidates' search ids in list order. An entry that is null or has no friend master gives
// "", so an unexpected leftover lengthens the result instead of crashing the test.
std::vector<std::string> CandidateIds() {
    std::vector<std::string> ids;
    for (const auto& candidate : SaveData::HelperUserList())
        ids.push_back(candidate && candidate->FriendMaster ? candidate->FriendMaster->SearchId.value_or("") : "");
    return ids;
}

/// The quest map on symbol 1 with episode 1; the candidates fetched at a time the test picks, the
/// server time standing still.
class MapStartUpTest : public quest_testing::QuestMapSceneTest {
protected:
    // Brings the game from the title to the quest map with a minimal quest tree, then counts the
    // requests made on the way. Fields such as lastFetch, link and tutorial.playing must be set
    // beforehand. A failed assertion leaves just this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenMap(bool afterBattle = false, bool onRouteMap = false) {
        ReachTitle();
        // The resets come after the title has been reached, so whatever that flow loaded is
        // dropped and the rows below are the test's own.
        MasterData::Reset();
        SaveData::Reset();
        quest_rows::Symbol(1);
        quest_rows::Episode(1, 1, 1, 1);
        quest_rows::Group(11, 1, 0);
        quest_rows::Quest(111, 11);
        // The tree is built from the rows above, so they must be complete by now.
        SaveQuestTree::Build();
        SaveData::ServerTime() = Now;
        Talvane::ApplicationTime::ResetApplicationTime();
        SaveData::LastHelperListUpdateTime() = lastFetch;
        // A remembered symbol together with an episode in the session makes the map open on the
        // route map, where there is no header.
        if (onRouteMap) {
            PlayerCaches::SetInt(Map::CurrentSymbolKey, 1);
            TemporaryData::QuestData().episode_id = 1;
        }
        // Must precede the switch to the map, since the start-up handles the link.
        events.SetBannaerLinkQuestEvent(link);
        if (afterBattle) SwitchTo(Scene::Battle);
        // Counted after the battle scene has been entered, so that indicators raised there are not
        // taken for the map's own fetch.
        const int indicatorsBefore = indicators.created;
        SwitchTo(Scene::QuestMap);
        map = Map::Instance(test.runtime);
        ASSERT_NE(map, nullptr);
        test.Step();
        // Each request raises an indicator, so the difference is the number of requests the map
        // made up to the end of its first step.
        fetches = indicators.created - indicatorsBefore;
    }
    // Null when the map has no header, as on the route map; the caller must check.
    engine::Object* BannerPosition() const {
        return map->Header() ? map->Header()->NodeGroup().BannerPosition.Get() : nullptr;
    }
    // Null both when no player container exists and when the container holds no map tutorial, so
    // one check covers "no script was started".
    engine::Object* TutorialPlayer() const {
        engine::Object* players = test.runtime.Find("ActionScriptPlayers");
        return players ? players->Find(Map::TutorialScriptName) : nullptr;
    }

    scenes_testing::HeldIndicators indicators;
    StartUpEvents events{test};
    StartUpTutorial tutorial;
    // By default the candidates are fresh, so the map sends no request and handles the events at
    // once.
    DateTime lastFetch = Now;
    // The event link the session holds when the map opens; empty means none.
    std::string link;
    Map* map = nullptr;
    int fetches = 0;
};

// How old the last fetch is, whether the map is entered from a battle, and whether a request is
// then expected.
struct FetchCase {
    const char* name;
    std::optional<int> minutesAgo;  // none: never fetched
    bool afterBattle;
    bool fetched;
};

class HelperListFetch : public MapStartUpTest, public testing::WithParamInterface<FetchCase> {};

// Opens the map with a last fetch of the given age. The number of banner strips tells whether the
// event handling ran: it waits for the answer when a request is out, and no answer comes here.
TEST_P(HelperListFetch, ComesAtMostOncePerHalfHourAndAlwaysAfterABattleAndTheEventsWaitForItsAnswer) {
    const FetchCase& fetch = GetParam();
    // A case without an age uses the default DateTime, as the save data of a player who never
    // fetched would.
    lastFetch = fetch.minutesAgo ? Now - Minutes(*fetch.minutesAgo) : DateTime{};
    ASSERT_NO_FATAL_FAILURE(OpenMap(fetch.afterBattle));
    EXPECT_EQ(fetches, fetch.fetched ? 1 : 0);
    // After a battle just the request is checked, not the banner strips.
    if (fetch.afterBattle) return;
    // Without an answer the event handling has not run; with fresh candidates it ran at once.
    EXPECT_EQ(events.banners.size(), fetch.fetched ? 0u : 1u);
}

// The half hour includes its end: 29 minutes is still fresh, 30 minutes is due. The last case was
// fetched zero minutes ago and still asks again, because it comes from a battle.
INSTANTIATE_TEST_SUITE_P(Table, HelperListFetch,
                         testing::Values(FetchCase{"NeverFetched", std::nullopt, false, true},
                                         FetchCase{"JustFetched", 0, false, false},
                                         FetchCase{"TwentyNineMinutesAgo", 29, false, false},
                                         FetchCase{"ThirtyMinutesAgo", 30, false, true},
                                         FetchCase{"AnHourAgo", 60, false, true},
                                         FetchCase{"JustFetchedButAfterABattle", 0, true, true}),
                         [](const testing::TestParamInfo<FetchCase>& info) { return std::string(info.param.name); });

// The two lists of an answer by search id, and the ids expected in the candidate list, in order.
struct CandidateCase {
    const char* name;
    std::vector<int32_t> followed;
    std::vector<int32_t> recommended;
    std::vector<std::string> kept;
};

class HelperListAnswer : public MapStartUpTest, public testing::WithParamInterface<CandidateCase> {};

// Consecutive ids starting at the first: Range(100, 3) gives 100, 101, 102.
std::vector<int32_t> Range(int32_t from, int32_t count) {
    std::vector<int32_t> ids;
    for (int32_t id = from; id < from + count; ++id) ids.push_back(id);
    return ids;
}

// Search ids are kept as text, so expected numbers are converted before the comparison.
std::vector<std::string> Texts(const std::vector<int32_t>& ids) {
    std::vector<std::string> texts;
    for (int32_t id : ids) texts.push_back(std::to_string(id));
    return texts;
}

// Takes the first list by value, so the append changes a copy.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Hands an answer straight to the map, which has opened with fresh candidates and so has no
// request of its own waiting. The event handling has then run once already, and the answer must
// run it once more.
TEST_P(HelperListAnswer, KeepsTenFollowedThenRecommendedUpToTwentyEachSearchIdOnceAndGoesOnWithTheEvents) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const CandidateCase& answerCase = GetParam();
    auto stale = std::make_shared<SaveFriendDetail>();
    // A leftover entry that the answer has to replace. If the new candidates were appended, its id
    // would show up in front of the expected ones.
    SaveData::HelperUserList() = {stale};
    net::wire::ResponseData answer;
    for (int32_t id : answerCase.followed) answer.FollowListOrderLoginAt.push_back(Friend(id));
    for (int32_t id : answerCase.recommended) answer.RecommendList.push_back(Friend(id));
    // Moves the clock on by five minutes, so the stored update time can be told apart from the one
    // OpenMap set.
    SaveData::ServerTime() = Now + Minutes(5);
    const std::size_t bannersBefore = events.banners.size();
    map->OnHelperListRequestSuccess(answer);
    EXPECT_EQ(CandidateIds(), answerCase.kept);
    EXPECT_EQ(SaveData::LastHelperListUpdateTime(), Talvane::ApplicationTime::GetApplicationTime());
    EXPECT_EQ(SaveData::LastHelperListUpdateTime(), Now + Minutes(5));
    EXPECT_EQ(events.banners.size(), bannersBefore + 1) << "the event handling follows";
}

// ManyOfBoth cuts 12 followed friends to ten, 100 to 109, and fills up with 200 to 209.
// FewFollowed keeps all three and takes 17 recommended ones, so both end at 20. OnlyRecommended
// shows that the whole 20 may come from the second list.
INSTANTIATE_TEST_SUITE_P(
    Table, HelperListAnswer,
    testing::Values(CandidateCase{"Empty", {}, {}, {}},
                    CandidateCase{"ManyOfBoth", Range(100, 12), Range(200, 15), Joined(Texts(Range(100, 10)), Texts(Range(200, 10)))},
                    CandidateCase{"FewFollowed", Range(100, 3), Range(200, 30), Joined(Texts(Range(100, 3)), Texts(Range(200, 17)))},
                    CandidateCase{"OnlyRecommended", {}, Range(200, 25), Texts(Range(200, 20))},
                    // The user in both lists is kept once, where the recommended list puts it.
                    CandidateCase{"OneInBoth", {7, 8}, {9, 7}, {"8", "9", "7"}}),
    [](const testing::TestParamInfo<CandidateCase>& info) { return std::string(info.param.name); });

// Needs a last fetch that is due; with the default the map would send nothing and no indicator
// would show.
TEST_F(MapStartUpTest, TheRequestAsksForFollowedAndRecommendedSupportFriends) {
    lastFetch = DateTime{};
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_EQ(fetches, 1);
    EXPECT_TRUE(NetworkIndicator::AnyShown()) << "the indicator waits for \"friend/list\"";
}

// A link text, the period ids whose strips are expected, with 0 for a strip without an event, and
// the event tops that should open.
struct LinkCase {
    const char* name;
    std::string link;
    std::vector<int32_t> banners;
    std::vector<std::pair<int32_t, QuestEventType>> tops;
};

class BannerLink : public MapStartUpTest, public testing::WithParamInterface<LinkCase> {};

// The link is handled during OpenMap, so the test body just reads the results. That requires fresh
// candidates, hence the check that nothing was fetched: a waiting request would hold the event
// handling back.
TEST_P(BannerLink, ShowsTheStripOfItsEventOpensTheMatchingPeriodAndIsCleared) {
    const LinkCase& linkCase = GetParam();
    link = linkCase.link;
    // Periods of different types, so a top opened with the wrong entry's type is noticed.
    events.AddPeriod(1, QuestEventType::BossEvent);
    events.AddPeriod(7, QuestEventType::ScenarioEvent);
    events.AddPeriod(10, QuestEventType::EvilGodEvent);
    // A repeated id: the first period counts.
    events.AddPeriod(7, QuestEventType::KeyEvent);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_EQ(fetches, 0);
    std::vector<int32_t> banners;
    for (const auto& [id, autoScroll] : events.banners) {
        banners.push_back(id);
        EXPECT_TRUE(autoScroll);
    }
    EXPECT_EQ(banners, linkCase.banners);
    EXPECT_EQ(events.tops, linkCase.tops);
    // The link is read through the service and, below, from the session data behind it, so
    // clearing one without the other would fail.
    EXPECT_EQ(events.BannaerLinkQuestEvent(), "");
    EXPECT_EQ(TemporaryEventData::BannaerLinkQuestEvent(), "") << "the session's link is consumed";
    ASSERT_TRUE(events.lastBanner);
    ASSERT_NE(BannerPosition(), nullptr);
    const engine::Object& strip = events.lastBanner->GetObject();
    // The strip hangs directly under the header's banner position, without an offset and at full
    // scale.
    EXPECT_EQ(strip.Parent(), BannerPosition());
    EXPECT_EQ(strip.LocalPosition(), engine::Vector3{});
    EXPECT_EQ(strip.LocalScale(), engine::Vector3::One());
}

// An id without a period, "12", still picks the strip but opens no top. "7a" is dropped although
// it starts with a digit: the whole text has to be a number.
INSTANTIATE_TEST_SUITE_P(
    Table, BannerLink,
    testing::Values(LinkCase{"None", "", {0}, {}},
                    LinkCase{"AttributeBossBattle", "attribute_boss_battle", {10}, {{10, QuestEventType::EvilGodEvent}}},
                    LinkCase{"PeriodOne", "1", {1}, {{1, QuestEventType::BossEvent}}},
                    LinkCase{"PeriodSeven", "7", {7}, {{7, QuestEventType::ScenarioEvent}}},
                    LinkCase{"PeriodWithoutEntry", "12", {12}, {}},
                    // Neither the boss battle's word nor a number: dropped, the map as without a link.
                    LinkCase{"Word", "abc", {0}, {}}, LinkCase{"NumberAndWord", "7a", {0}, {}}),
    [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

// The link is handled in two parts here. At start-up the strip is created but the link stays;
// TutorialPopupEnd then handles it in full, which creates a second strip, opens the top and clears
// the link. A further call finds no link and changes nothing.
TEST_F(MapStartUpTest, ALinkWaitsForTheMapTutorialAndItsPopupsEndHandlesIt) {
    link = "7";
    events.AddPeriod(7, QuestEventType::ScenarioEvent);
    tutorial.playing = TutorialType::HowToPlayPopup;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_TRUE(map->TutorialPopup());
    EXPECT_EQ(events.banners, (std::vector<std::pair<int32_t, bool>>{{7, true}})) << "the strip shows all the same";
    EXPECT_TRUE(events.tops.empty());
    EXPECT_EQ(events.BannaerLinkQuestEvent(), "7") << "pending";
    map->TutorialPopupEnd();
    EXPECT_EQ(events.banners.size(), 2u);
    EXPECT_EQ(events.tops, (std::vector<std::pair<int32_t, QuestEventType>>{{7, QuestEventType::ScenarioEvent}}));
    EXPECT_EQ(events.BannaerLinkQuestEvent(), "");
    map->TutorialPopupEnd();
    EXPECT_EQ(events.banners.size(), 2u) << "nothing without a link";
    EXPECT_EQ(events.tops.size(), 1u);
}

// Opens the map on the route map. The missing header costs the strip, but the link must still open
// its event and be cleared, or it would be handled again later.
TEST_F(MapStartUpTest, NoStripWithoutAHeaderButTheLinksEventOpens) {
    link = "7";
    events.AddPeriod(7, QuestEventType::ScenarioEvent);
    ASSERT_NO_FATAL_FAILURE(OpenMap(false, true));
    ASSERT_EQ(map->Header(), nullptr) << "the route map is open";
    EXPECT_TRUE(events.banners.empty());
    EXPECT_EQ(events.tops, (std::vector<std::pair<int32_t, QuestEventType>>{{7, QuestEventType::ScenarioEvent}}));
    EXPECT_EQ(events.BannaerLinkQuestEvent(), "");
}

// Differs from the popup tutorial above: no strip is created at start-up, nor when the tutorial
// ends. The end still opens the linked event and clears the link.
TEST_F(MapStartUpTest, TheTutorialsSecondHalfShowsNoStripAndKeepsTheLinkForItsEnd) {
    link = "7";
    events.AddPeriod(7, QuestEventType::ScenarioEvent);
    tutorial.playing = TutorialType::EpisodeSecondHarf;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_NE(map->Header(), nullptr);
    EXPECT_TRUE(events.banners.empty());
    EXPECT_TRUE(events.tops.empty());
    EXPECT_EQ(events.BannaerLinkQuestEvent(), "7");
    map->TutorialPopupEnd();
    EXPECT_TRUE(events.banners.empty());
    EXPECT_EQ(events.tops.size(), 1u);
    EXPECT_EQ(events.BannaerLinkQuestEvent(), "");
}

// The step that plays a script instead of opening a window, so the log of the tutorial service
// must stay empty.
TEST_F(MapStartUpTest, TheTutorialsSecondHalfPlaysTheMapScriptsMainSection) {
    tutorial.playing = TutorialType::EpisodeSecondHarf;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    EXPECT_TRUE(map->TutorialPopup());
    engine::Object* player = TutorialPlayer();
    ASSERT_NE(player, nullptr) << "a player named \"Tutorial_Map\" under \"ActionScriptPlayers\"";
    EXPECT_EQ(player->LocalPosition(), engine::Vector3{});
    // The component is looked up by the general script type, which is there without the tutorial's
    // own components being registered.
    const auto* script = player->GetComponent<TvActionScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->CurrentAction(), Map::TutorialScriptSection);
    EXPECT_FALSE(script->SequenceData().empty()) << "the sample script's section has lines";
    EXPECT_TRUE(tutorial.log.empty()) << "no message window";
}

TEST_F(MapStartUpTest, TheMapScriptGetsTheTutorialsRegisteredCommandSet) {
    // Has to come before the map opens, since the player is created during that flow and takes its
    // component from what is registered by then.
    RegisterTutorialComponents(test.runtime.Registry());
    tutorial.playing = TutorialType::EpisodeSecondHarf;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    engine::Object* player = TutorialPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->GetComponent<TutorialActionScript>(), nullptr);
    test.Step(10);
    // The player is looked up again because ten steps have passed and a finished script might have
    // removed it, leaving the earlier pointer dangling.
    ASSERT_NE(TutorialPlayer(), nullptr);
    EXPECT_EQ(TutorialPlayer()->GetComponent<TvActionScript>()->CurrentAction(), Map::TutorialScriptSection)
        << "the tutorial holds its script";
}

// A step is pending, but not one of the map's: neither a script player nor a message may appear.
TEST_F(MapStartUpTest, NoMapTutorialWithoutItsStep) {
    tutorial.playing = TutorialType::EpisodeLatterHarf;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    EXPECT_FALSE(map->TutorialPopup());
    EXPECT_EQ(TutorialPlayer(), nullptr);
    EXPECT_TRUE(tutorial.log.empty());
}

// Whether the player leaves the map before the tutorial's end is answered, and the full log
// expected afterwards.
struct HowToPlayCase {
    const char* name;
    bool leaveMap;
    std::vector<std::string> steps;
};

class HowToPlay : public MapStartUpTest, public testing::WithParamInterface<HowToPlayCase> {};

// Walks the chain one callback at a time: message, end, then the step's report and the
// description. The order is proved by the log being checked before each held callback is released.
TEST_P(HowToPlay, TheEndMessageThenTheTutorialsEndThenOnTheMapTheStepAndTheDescription) {
    tutorial.playing = TutorialType::HowToPlayPopup;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    EXPECT_TRUE(map->TutorialPopup());
    EXPECT_EQ(TutorialPlayer(), nullptr);
    // One entry after both the start-up and the call above: the message is not opened twice.
    ASSERT_EQ(tutorial.log, (std::vector<std::string>{"message 3 light"}));
    ASSERT_TRUE(tutorial.closeWindow);
    // Moved out before the call, so that the service may store a new callback in the field without
    // destroying the one that is running.
    auto closeWindow = std::move(tutorial.closeWindow);
    closeWindow();
    ASSERT_EQ(tutorial.log.size(), 2u);
    EXPECT_EQ(tutorial.log.back(), "end") << "the end is sent once the window has closed";
    // Leaves while the end is still unanswered, so the callback below runs after the map has gone.
    if (GetParam().leaveMap) SwitchTo(Scene::MyPage);
    ASSERT_TRUE(tutorial.ended);
    auto ended = std::move(tutorial.ended);
    ended();
    EXPECT_EQ(tutorial.log, GetParam().steps);
}

// On the map the answer leads to the step's report, "play 10", and the description popup. Away
// from it the chain stops at "end", so no popup opens over another scene.
INSTANTIATE_TEST_SUITE_P(
    Table, HowToPlay,
    testing::Values(HowToPlayCase{"OnTheMap", false, {"message 3 light", "end", "play 10", "description 3"}},
                    HowToPlayCase{"LeftTheMap", true, {"message 3 light", "end"}}),
    [](const testing::TestParamInfo<HowToPlayCase>& info) { return std::string(info.param.name); });

/// The entry form over the route map with the development server's candidates.
class DevServerCandidates : public quest_testing::QuestEntryFormFixture {
protected:
    scenes_testing::HeldIndicators indicators;
};

// Reads the development server's friend list from the source tree, gives it to the map as an
// answer and opens the entry form. This ties the data file to the code: the file's first candidate
// must have a party for the advantage attribute and a leader known to the master data.
TEST_F(DevServerCandidates, TheFormOffersTheFirstOfTheServersCandidatesWithItsPartyOfTheAdvantageAttribute) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
    std::ifstream in(std::filesystem::path(source) / "data/devserver/api/friend/list.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto answer = net::ReadRecord<net::wire::ResponseData>(text.str());
    ASSERT_TRUE(answer) << answer.Error();
    ASSERT_NO_FATAL_FAILURE(OpenMap([] {
        // The quest, characters and constants are added in the callback that the fixture's OpenMap
        // takes, which is a different function from the one in MapStartUpTest.
        MasterData::quest().push_back(std::make_shared<MasterQuest>(111, GroupId, Difficulty::Normal, 5, 0, 0, 0, 0, 0));
        for (int32_t chara = 10001; chara <= 10004; ++chara) possession_rows::AddChara(chara);
        for (const char* rate : {"AWAKE_CHARA_BASE_RATE_1", "AWAKE_CHARA_BASE_RATE_2", "AWAKE_CHARA_BASE_RATE_3"})
            possession_rows::SetConstant(rate, "10");
    }));
    map->OnHelperListRequestSuccess(*answer);
    const auto& candidates = SaveData::HelperUserList();
    // Holds while the file has exactly one user in both lists and stays within the limits of ten
    // followed and twenty in all. A longer file would need another expected size.
    ASSERT_EQ(candidates.size(), answer->FollowListOrderLoginAt.size() + answer->RecommendList.size() - 1)
        << "the user in both lists is kept once";
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    const std::shared_ptr<SaveFriendDetail> first = candidates.front();
    // Compares pointers: the session must hold the very candidate from the list, not an equal
    // copy.
    EXPECT_EQ(TemporaryData::QuestData().SelectedFriendDetail(), first);
    ASSERT_TRUE(first->FriendMaster);
    EXPECT_EQ(form->NodeGroup().FriendUserName->GetText(), first->FriendMaster->Name.value_or(""));
    const PartyAttribute attribute = TemporaryData::QuestData().SelectedFriendPartyAttribute();
    const std::shared_ptr<SaveParty> party = first->GetParty(attribute);
    ASSERT_NE(party, nullptr) << "a party for the group's advantage attribute";
    const std::shared_ptr<SaveCharacter> leader = first->GetLeaderCharacter(attribute);
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(MasterData::charaList().count(leader->chara_id)) << "a character of the master: " << leader->chara_id;
    const engine::Object* position = form->NodeGroup().FriendCharacterThumPosition.Get();
    // Exactly one card: a second child would mean that an earlier thumbnail was left in place.
    ASSERT_TRUE(position && position->ChildCount() == 1);
    const auto* card = position->Child(0).GetComponent<Thum205x205>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ReferencedParty(), party);
}

}  // namespace
