// The road of event 1 through the whole client against the development server, with frames and taps:
// the event login bonuses and their boards, home and its carousel, the event banner leading to the
// quest map with the small event banner and event 1's top (board, points, countdown), the first
// visit's notice page and the join offer.
#include "BattleRoadFixture.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/banner/Banner.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "events/top/BannerSmall.h"
#include "events/top/CharacterProvisional.h"
#include "events/top/CharacterProvisionalRemove.h"
#include "events/top/EventInfo.h"
#include "events/top/EventSubUi.h"
#include "events/top/EventQuestResult.h"
#include "events/top/EventTop.h"
#include "events/top/PointReward.h"
#include "events/present/PresentBox.h"
#include "events/present/PresentBoxListPage.h"
#include "events/present/ReceiveResultPopups.h"
#include "home/MainMenuLeftArea.h"
#include "quest/results/QuestResult.h"
#include "roster/growth/CharaExtend.h"
#include "content/AssetBundleCache.h"
#include "net/request/NetworkIndicator.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMapHeader.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/PopupBase.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/possession/SavePresent.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

/// A day inside event 1's period (its end 2027-01-15 15:00) and the sample's login bonus events 1 and 2.
constexpr std::chrono::sys_days EventRoadDay{std::chrono::year{2027} / 1 / 8};
/// The character event 1 lets join.
constexpr int32_t EventRoadRewardCharacter = 10007;
/// Event 1's first quest, worth 100 points.
constexpr int32_t EventRoadQuest = 200001;

/// The player's count of item 4, which event 1's third threshold gives.
int32_t EventRoadItem4() {
    for (const auto& item : SaveData::ItemList())
        if (item && item->ItemId == 4) return item->Number;
    return 0;
}

class EventRoadTest : public app_test::BattleRoadFixture {
protected:
    static engine::Object* SceneNode(const std::string& path) {
        return Talvane::SceneManager::Instance()->GetObject().Find(path);
    }
    template <typename T>
    static T* Popup() {
        const engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<T>() : nullptr;
    }
    template <typename T>
    static T* Found() {
        const engine::Runtime* runtime = engine::Runtime::Current();
        return runtime ? runtime->FindObjectOfType<T>() : nullptr;
    }
    /// The server's clock on the day at noon, from now on.
    void ServerDay(std::chrono::sys_days day, std::chrono::hours hour = std::chrono::hours(12)) {
        const auto offset = std::chrono::duration_cast<std::chrono::seconds>(day + hour - std::chrono::system_clock::now());
        Control("/control/clock", {{"offsetSeconds", offset.count()}});
    }
    std::string SearchId() const { return Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey()); }
    bool Asked(const std::string& path) {
        const auto paths = Paths(Requests());
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    }
    /// The event board of the id once it shows, skipped after it has shown half a second.
    void SkipEventBoard(const std::string& name) {
        ASSERT_TRUE(StepUntil([&] { return SceneNode(name) != nullptr; })) << name << " shows";
        app->Step(15);
        const engine::Ref<engine::Object> board = SceneNode(name);
        TapOn(*board->Find("Skip"));
        ASSERT_TRUE(StepUntil([&] { return !board; })) << name << " goes on its Skip";
    }
    /// A new client's login on the event day, past the regular board and both event boards, to home.
    void LoginThroughTheEventBoards() {
        ASSERT_NO_FATAL_FAILURE(StartClient());
        Title* title = ReachTitle();
        ASSERT_NE(title, nullptr);
        ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
        ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::MyPage && !app->SwitchingScene(); }));
        ASSERT_TRUE(StepUntil([] { return SceneNode("LoginBonus/Skip") != nullptr; })) << "the regular board";
        app->Step(15);
        TapOn(*SceneNode("LoginBonus/Skip"));
        ASSERT_NO_FATAL_FAILURE(SkipEventBoard("LoginBonusEvent00001"));
        ASSERT_NO_FATAL_FAILURE(SkipEventBoard("LoginBonusEvent00002"));
        ASSERT_TRUE(StepUntil([] { return !LoginBonusManager::IsOpen(); }));
    }
    /// Steps until the home carousel shows the banner, then taps its page.
    void TapHomeBanner(int32_t id) {
        Banner* banner = Found<Banner>();
        ASSERT_NE(banner, nullptr);
        const std::vector<int32_t> ids = banner->BannerIds();
        const auto stop = static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin()) + 1;
        const auto* fitter = banner->NodeGroup().ScrollView->GetComponent<ScrollPositionFitter>();
        ASSERT_TRUE(StepUntil([&] { return fitter->CurrentStopPositionIndexX() == stop && banner->ScrollTime() > 0.5f; }, 60))
            << "banner " << id << " comes round";
        TapOn(*banner->BannerObject().at(id).Banner.Get());
    }
    /// Event 1's top once it takes input and no request runs.
    EventTop* ShownTop() {
        EventTop* top = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            top = EventTop::Find();
            return top && EventTop::EventId() == 1 && top->GetInputListener() && !NetworkIndicator::AnyShown();
        })) << "event 1's top";
        return top;
    }
    /// The popups shown, for failure messages.
    static std::string PopupNames() {
        std::string names = "popups:";
        if (const engine::Object* root = PopupBase::ParentNode())
            for (const engine::Object* child : root->Children()) names += " " + child->Name();
        if (const CharaExtend* view = Found<CharaExtend>())
            names += "; full view " + view->GetObject().Path() + (view->GetInputListener() ? " listening" : " not listening");
        return names;
    }
    /// The mirror's first team by slot, 0 for an empty one.
    static std::vector<int32_t> FirstTeam() {
        std::vector<int32_t> team;
        for (const auto& slot : SaveData::PartyList())
            if (slot && slot->party_number == 1) team.push_back(slot->user_character_id);
        return team;
    }
    static bool OwnsRewardCharacter() {
        const auto& owned = SaveData::CharacterList();
        return std::any_of(owned.begin(), owned.end(),
                           [](const auto& character) { return character && character->chara_id == EventRoadRewardCharacter; });
    }
};

TEST_F(EventRoadTest, EventBonusesHomeAndTheEventBannerLeadToEventOnesTopItsNoticeAndTheJoin) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_NO_FATAL_FAILURE(ServerDay(EventRoadDay));
    Control("/control/loginBonus", {{"searchId", SearchId()},
                                    {"events", {{{"login_bonus_event_id", 1}, {"days", 3}},
                                                {{"login_bonus_event_id", 2}, {"days", 1}}}}});
    // The server offers the player event 1's character.
    Control("/control/event", {{"searchId", SearchId()}, {"eventId", 1}, {"joined", true}});
    ASSERT_NO_FATAL_FAILURE(LoginThroughTheEventBoards());
    EXPECT_FALSE(OwnsRewardCharacter());

    // Home's event banner takes the player to the quest map, which opens event 1's top at once.
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(TapHomeBanner(4));
    ASSERT_TRUE(ReachScene(Scene::QuestMap));
    EventTop* top = ShownTop();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Asked("event/eventTop"));

    // The small banner: event 1 alone (event 2's gate opens in February), in session, lifted above the top.
    BannerSmall* banner = Found<BannerSmall>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsScroll());
    EXPECT_EQ(banner->EventIds(), std::vector<int32_t>{1});
    const auto* picture = banner->BannerObject().at(1).Banner->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetSprite(), AssetBundleCache::GetSprite(BannerSmall::PicturePath(1, false)));
    ASSERT_TRUE(StepUntil([&] { return top->LiftedBanner() == banner; }, 10));
    EXPECT_TRUE(banner->Stop()) << "it holds still while the top shows";

    // The top: the board, no points yet, 7 days left.
    const EventTop_NodeGroup& nodes = top->NodeGroup();
    ASSERT_TRUE(nodes.EventBoard);
    EXPECT_EQ(nodes.EventBoard->ChildCount(), 1u) << "event 1's board";
    ASSERT_TRUE(nodes.Units[0] && nodes.UnitNumbers[0]);
    EXPECT_TRUE(nodes.Units[0]->ActiveSelf()) << "counted in days";
    EXPECT_EQ(nodes.UnitNumbers[0]->GetText(), "7");
    const EventSubUi* sub = Found<EventSubUi>();
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->NodeGroup().PointText);
    EXPECT_EQ(sub->NodeGroup().PointText->GetText(), "0");

    // The first visit: the notice page, then the join offer, which lets the character join.
    EventInfo* notice = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (notice = Popup<EventInfo>()) && notice->GetInputListener(); })) << "the notice";
    ASSERT_TRUE(StepUntil([&] { return Asked("event/rule/1"); })) << "its page is fetched";
    ASSERT_TRUE(notice->NodeGroup().CloseButton);
    TapOn(notice->NodeGroup().CloseButton->GetObject());
    CharacterProvisional* join = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (join = Popup<CharacterProvisional>()) && join->GetInputListener(); }))
        << "the join offer follows the notice";
    ASSERT_TRUE(join->NodeGroup().OkButton);
    TapOn(*join->NodeGroup().OkButton);
    ASSERT_TRUE(StepUntil([&] { return !Popup<CharacterProvisional>() && !NetworkIndicator::AnyShown(); }));
    EXPECT_TRUE(Asked("event/setJoin"));
    EXPECT_TRUE(OwnsRewardCharacter()) << "the character joined";
    EXPECT_EQ(EventTop::Find(), top) << "the top stays";
}

TEST_F(EventRoadTest, AnEventQuestsClearShowsItsPointsTheThresholdsRewardWaitsInTheBoxAndARestartKeepsTheCharacter) {
    // The fixture fighter starts event 1's first quest on arrival, 950 points short of nothing: the clear
    // passes the 1000 of the third threshold and of the event's character.
    Control("/control/player", {{"player", "fighter"}});
    quest = EventRoadQuest;
    seed = 11;
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    Control("/control/event", {{"searchId", SearchId()}, {"eventId", 1}, {"points", 950}});
    ASSERT_TRUE(ReachScene(Scene::Battle)) << "the development start enters event 1's quest";
    ASSERT_NO_FATAL_FAILURE(Automatic());
    ASSERT_TRUE(StepFramesUntil([] { return State() == Battle::Status::Clear; }, FightFrames)) << "automatic play clears it";
    const int32_t itemsBefore = EventRoadItem4();

    // The points popup over the results: the clear's 100 points times the fighter's bonus of 2, the
    // maximum damage's points, the new total and the event's board.
    EventQuestResult* points = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (points = Found<EventQuestResult>()) && points->GetInputListener(); }))
        << "the points popup";
    const EventQuestResult_NodeGroup& shown = points->NodeGroup();
    ASSERT_TRUE(shown.QuestClearPoint && shown.GetPoint && shown.TotalPoint && shown.BonusRate && shown.BonusGroup);
    EXPECT_EQ(shown.QuestClearPoint->GetText(), "100");
    EXPECT_TRUE(shown.BonusGroup->ActiveSelf());
    EXPECT_EQ(shown.BonusRate->GetText(), "2");
    EXPECT_EQ(shown.TotalPoint->GetText(), std::to_string(950 + std::stoll(shown.GetPoint->GetText())));
    ASSERT_TRUE(shown.BoardRoot);
    EXPECT_EQ(shown.BoardRoot->ChildCount(), 1u) << "event 1's board";
    ASSERT_TRUE(shown.OkButton);
    TapOn(shown.OkButton->GetObject());
    // The admission shows the character's full view; its OK ends the popup, then the results' OK.
    ASSERT_TRUE(StepUntil([&] {
        if (const CharaExtend* view = Found<CharaExtend>())
            if (const engine::Object* ok = view->GetObject().FindDescendant("OK"); ok && ok->ActiveInHierarchy()) TapOn(*ok);
        return !Found<EventQuestResult>() && !Found<CharaExtend>();
    }, 30)) << "the points popup and the admission close; " << PopupNames();
    EXPECT_TRUE(OwnsRewardCharacter()) << "the character joined with the points";
    QuestResult* results = QuestResult::Instance();
    ASSERT_TRUE(results && results->NodeGroup().OkButton);
    TapOn(results->NodeGroup().OkButton->GetObject());
    ASSERT_TRUE(ReachScene(Scene::QuestMap));
    EXPECT_EQ(EventRoadItem4(), itemsBefore) << "the threshold's reward waits in the box";

    // Home's present box takes the reward.
    Talvane::SceneManager::Instance()->NextScene(Scene::MyPage, true);
    ASSERT_TRUE(ReachScene(Scene::MyPage));
    MainMenuLeftArea* area = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (area = Found<MainMenuLeftArea>()) && !NetworkIndicator::AnyShown(); }));
    TapOn(area->NodeGroup().PresentBoxtButton->GetObject());
    ASSERT_TRUE(ReachScene(Scene::PresentBox));
    PresentBox* box = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        box = PresentBox::Shown();
        return box && box->CurrentPage() && !box->IsSwitching() && !NetworkIndicator::AnyShown() && box->GetInputListener();
    }));
    int32_t boxedItem4 = 0;
    int rewards = 0;
    for (const auto& present : box->CurrentPage()->Presents()) {
        if (present->present_type == net::wire::PresentType::Item && present->present_id == 4) boxedItem4 += present->present_num;
        if (present->text == "イベントポイント報酬") ++rewards;
    }
    EXPECT_GE(rewards, 1) << "the 1000 threshold's rewards on the tab the box opens";
    TapOn(box->NodeGroup().GetButton->GetObject());
    PresentReceiveResult* received = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (received = Popup<PresentReceiveResult>()) && received->GetInputListener(); }));
    TapOn(received->NodeGroup().OkButton->GetObject());
    ASSERT_TRUE(StepUntil([&] { return !Popup<PresentReceiveResult>() && !NetworkIndicator::AnyShown(); }));
    const int32_t itemsReceived = EventRoadItem4();
    EXPECT_EQ(itemsReceived, itemsBefore + boxedItem4) << "the third threshold's item with the box's others";
    EXPECT_GE(boxedItem4, 1);

    // A new process keeps both.
    quest.reset();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    EXPECT_TRUE(OwnsRewardCharacter());
    EXPECT_EQ(EventRoadItem4(), itemsReceived);
}

TEST_F(EventRoadTest, PastTheEventsEndTheNextHomeArrivalRemovesItsCharacterAndClosesUpTheTeam) {
    // The fixture's event character, joined until event 1's end, stands second in the first team.
    Control("/control/player", {{"player", "eventer"}});
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    EXPECT_TRUE(OwnsRewardCharacter());
    EXPECT_EQ(FirstTeam(), (std::vector<int32_t>{1, 5, 2, 3}));
    app->Step(30);
    EXPECT_EQ(Popup<CharacterProvisionalRemove>(), nullptr) << "nothing is due while the event runs";

    // A day after the end: the next arrival home brings the removal notice.
    ASSERT_NO_FATAL_FAILURE(ServerDay(std::chrono::sys_days{std::chrono::year{2027} / 1 / 16}));
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_TRUE(StepUntil([&] { return app->ActiveScene() == Scene::MyPage && !app->SwitchingScene(); }));
    ASSERT_TRUE(StepUntil([] { return SceneNode("LoginBonus/Skip") != nullptr; })) << "the new day's board";
    app->Step(15);
    TapOn(*SceneNode("LoginBonus/Skip"));
    CharacterProvisionalRemove* notice = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (notice = Popup<CharacterProvisionalRemove>()) && notice->GetInputListener(); }))
        << "the removal notice on home; " << PopupNames();
    ASSERT_TRUE(notice->NodeGroup().OkButton);
    TapOn(*notice->NodeGroup().OkButton);
    ASSERT_TRUE(StepUntil([&] { return !Popup<CharacterProvisionalRemove>() && !NetworkIndicator::AnyShown(); }));
    const auto paths = Paths(Requests());
    const auto save = std::find(paths.begin(), paths.end(), "party/save");
    ASSERT_NE(save, paths.end());
    EXPECT_NE(std::find(save, paths.end(), "character/list"), paths.end()) << "the characters reloaded after the save";
    EXPECT_FALSE(OwnsRewardCharacter()) << "the character has left";
    EXPECT_EQ(FirstTeam(), (std::vector<int32_t>{1, 2, 3, 0})) << "the team closed up";
}

}  // namespace
