#include "quest/map/Map.h"

#include "QuestMapSceneTest.h"
#include "QuestTreeRows.h"
#include "battle/flow/PauseManager.h"
#include "battle/flow/ShadowBehaviour.h"
#include "content/MasterGameConstant.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Input.h"
#include "engine/InputServices.h"
#include "engine/Screen.h"
#include "engine/Outline.h"
#include "engine/RectTransform.h"
#include "quest/map/ChangeCurrentSymbol.h"
#include "quest/map/Map_InputListener.h"
#include "quest/map/QuestEvents.h"
#include "quest/menus/EpisodeCatalog.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/map/QuestMapHeader.h"
#include "quest/routes/MiniChara.h"
#include "script/CharacterBodyBehaviour.h"
#include "shell/ApplicationTime.h"
#include "shell/PopupBase.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/PlayerCaches.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuestTree.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using SceneList::Scene;

class MapTestMenu final : public QuestMainMenu {
public:
    MapTestMenu() { SetQuestMainMenu(this); }
    ~MapTestMenu() override { SetQuestMainMenu(nullptr); }
    bool Exists() const override { return exists; }
    bool IsOpen() const override { return open; }
    bool IsMenuButtonInteractable() const override { return interactable; }
    bool exists = true, open = false, interactable = true;
};

class MapTestEvents final : public QuestEvents {
public:
    MapTestEvents() { SetQuestEvents(this); }
    ~MapTestEvents() override { SetQuestEvents(nullptr); }
    // Records the request and opens nothing, so an empty list proves that the map asked for no
    // event top.
    void StartEventTopRequest(int32_t id, QuestEventType type) override { opened.emplace_back(id, type); }
    std::vector<std::pair<int32_t, QuestEventType>> opened;
};

// One object fills both tutorial slots, so a test picks the playing tutorial and counts the
// releases in the same place. Both slots must be emptied on destruction, or they would keep
// pointing at a dead local.
class MapTestTutorial final : public TutorialSteps, public TutorialWait {
public:
    MapTestTutorial() {
        SetTutorialSteps(this);
        SetTutorialWait(this);
    }
    ~MapTestTutorial() override {
        SetTutorialSteps(nullptr);
        SetTutorialWait(nullptr);
    }
    // An empty optional equals no type, so no tutorial is playing until a test sets one.
    bool IsPlayTutorial(TutorialType type) const override { return playing == type; }
    void Release() override { ++released; }
    std::optional<TutorialType> playing;
    int released = 0;
};

/// The quest map over the real scene flow on the sample bundles. Symbols 1 to 3 carry a main episode
/// each; symbol 4 has no episode, so it is hidden.
class MapTest : public quest_testing::QuestMapSceneTest {
protected:
    void SetUp() override {
        QuestMapSceneTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before going on.
        if (IsSkipped()) return;
        // Any name that is not empty will do: the start test expects it to be emptied once the map
        // has opened.
        ShadowBehaviour::SetMaterialName("Shadow_battle");
    }

    /// The title, then the quest rows, then the map (after the battle scene when asked).
    void OpenMap(bool afterBattle = false) {
        // The title is reached before the resets, so the rows written below go into emptied master
        // and save data.
        ReachTitle();
        MasterData::Reset();
        SaveData::Reset();
        for (int32_t symbol = 1; symbol <= 4; ++symbol) quest_rows::Symbol(symbol);
        // The ids follow from the episode number: episode 2 gets group 21 and quest 211. Tests
        // that name a quest or a group rely on this scheme.
        for (int32_t episode = 1; episode <= 3; ++episode) {
            quest_rows::Episode(episode, 1, episode, episode);
            quest_rows::Group(episode * 10 + 1, episode, 0);
            quest_rows::Quest(episode * 100 + 11, episode * 10 + 1);
        }
        // Each pair becomes a period wide enough to be running whenever the tests run, and one
        // event episode tied to it. Period 6 gives episode 906 on eventSymbol.
        for (const auto& [period, type] : events) {
            MasterData::questEventPeriod().emplace(
                period, std::make_shared<MasterQuestEventPeriod>(period, "", type, 0, "2000-01-01 00:00:00", "2000-01-01 00:00:00",
                                                                 "2099-01-01 00:00:00", "2099-01-01 00:00:00", 0));
            MasterData::questEpisode().push_back(std::make_shared<MasterQuestEventEpisode>(
                900 + period, period, 1, eventSymbol, 0, "", 0, 0, 0, 0, 0));
        }
        if (leader) GiveLeader(*leader);
        // The tree is built from the rows, so every row must be in place by now. Rows changed
        // later show only after another build.
        SaveQuestTree::Build();
        // Groups 11 and 21 finish episodes 1 and 2. Group 31 stays open, which GiveLeader depends
        // on.
        quest_rows::ClearGroup(11);
        quest_rows::ClearGroup(21);
        // Unset leaves the key unwritten, which is a different case from a stored 0. The start
        // table has one of each.
        if (remembered) PlayerCaches::SetInt(Map::CurrentSymbolKey, *remembered);
        // An hour past the default is a value the map would not set by itself, so the start test
        // can tell that it was overwritten.
        TemporaryData::QuestData().QuestMapStartAt = DateTime{} + std::chrono::hours(1);
        // Two leftovers of an earlier scene go under the players' object: the first is expected to
        // be removed when the map opens, the second to stay.
        engine::Object* players = test.runtime.Find("ActionScriptPlayers");
        ASSERT_NE(players, nullptr) << "the base scene holds the players";
        test.runtime.CreateObject("ActionScriptPlayer", players);
        test.runtime.CreateObject("Tutorial_Chara", players);
        // Passing through the battle scene makes it the scene the map is entered from, which is
        // what the two battle tests need.
        if (afterBattle) SwitchTo(Scene::Battle);
        SwitchTo(Scene::QuestMap);
        map = Map::Instance(test.runtime);
        ASSERT_NE(map, nullptr);
        test.Step();
    }
    // The name is padded by hand, so this holds for ids of one digit: 2 gives sym002.
    engine::Object& Symbol(int32_t id) { return *map->GetObject().Find(std::string(Map::SymbolRootPath) + "/sym00" + std::to_string(id)); }
    engine::Object& Content() { return *map->GetObject().Find(Map::ContentPath); }
    /// A party led by the character, and the carriage's quest (sym003's) still to play.
    static void GiveLeader(int32_t charaId) {
        // The leader is found through a chain of ids: the current party number 1 picks the party
        // row, its user_character_id 5 picks the owned character, and that one's chara_id names
        // the figure. A break anywhere in the chain leaves no leader.
        SaveData::User()->CurrentPartyNumber = 1;
        auto member = std::make_shared<SaveParty>();
        member->party_number = 1;
        member->user_character_id = 5;
        SaveData::PartyList() = {member};
        auto owned = std::make_shared<SaveCharacter>();
        owned->id = 5;
        owned->chara_id = charaId;
        SaveData::CharacterList() = {owned};
        // Quest 311 belongs to group 31, which OpenMap leaves uncleared. With it cleared, the
        // carriage would stand in for the leader and the tests that look for c10001 would find no
        // such figure.
        MasterData::gameConstant()[MiniChara::CarriageConstant] =
            std::make_shared<const MasterGameConstant>(MiniChara::CarriageConstant, "311");
    }
    void PressBack() {
        // The press alone does nothing to the map; the frame that follows lets it react.
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        test.Step();
    }

    // Read by OpenMap, so a change after that call has no effect. An empty list means that no
    // event runs.
    std::vector<std::pair<int32_t, QuestEventType>> events;
    int32_t eventSymbol = 3;
    std::optional<int32_t> remembered;
    std::optional<int32_t> leader;
    // Null until OpenMap has switched to the map scene.
    Map* map = nullptr;
};

// The start is the object name of the symbol the character must stand in for the remembered id.
struct MapStartCase {
    const char* name;
    std::optional<int32_t> remembered;
    const char* start;
};

class MapStart : public MapTest, public testing::WithParamInterface<MapStartCase> {};

TEST_P(MapStart, StandsOnTheRememberedSymbolCentredWithTheSceneLeftBehindCleared) {
    remembered = GetParam().remembered;
    // An ASSERT inside OpenMap ends only OpenMap. This wrapper ends the test as well, before it
    // can use a null map.
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    MiniChara* chara = map->MiniCharacter();
    ASSERT_NE(chara, nullptr);
    ASSERT_TRUE(chara->InSymbol);
    EXPECT_EQ(chara->InSymbol->Name(), GetParam().start);
    EXPECT_FALSE(Symbol(4).ActiveSelf()) << "a symbol without a progress node is hidden";
    const engine::Vector3 at = chara->GetObject().Position();
    EXPECT_NEAR(at.x, Map::ScreenCenterX, 0.01f) << "without a figure the character's own object is centred";
    EXPECT_NEAR(at.y, Map::ScreenCenterY, 0.01f);
    // The symbol's icon position is worked out separately and must agree with the character's, so
    // both the centring of the content and the placing of the character are checked.
    const engine::Vector3 stand = Map::SymbolIconPosition(*chara->InSymbol);
    EXPECT_NEAR(stand.x, at.x, 0.01f);
    EXPECT_NEAR(stand.y, at.y, 0.01f);
    EXPECT_EQ(TemporaryData::QuestData().QuestMapStartAt, Talvane::ApplicationTime::GetApplicationTime());
    const engine::Object* players = test.runtime.Find("ActionScriptPlayers");
    ASSERT_NE(players, nullptr);
    std::vector<std::string> left;
    for (const engine::Object* player : players->Children()) left.push_back(player->Name());
    EXPECT_EQ(std::count(left.begin(), left.end(), "ActionScriptPlayer"), 0) << "the previous scene's players are gone";
    // The tutorial character survives under the same parent, so the clean-up must pick its victims
    // and may not simply empty the parent.
    EXPECT_EQ(std::count(left.begin(), left.end(), "Tutorial_Chara"), 1);
    EXPECT_EQ(ShadowBehaviour::MaterialName(), "");
    EXPECT_TRUE(map->FadeInFinished());
}

// Only 3 names a symbol that exists and is visible, so it is the only value honoured. Nothing
// stored, 0, the unknown id 7 and the hidden symbol 4 all fall back to sym001.
INSTANTIATE_TEST_SUITE_P(Table, MapStart,
                         testing::Values(MapStartCase{"Unset", std::nullopt, "sym001"}, MapStartCase{"Zero", 0, "sym001"},
                                         MapStartCase{"Remembered", 3, "sym003"}, MapStartCase{"Absent", 7, "sym001"},
                                         MapStartCase{"Hidden", 4, "sym001"}),
                         [](const testing::TestParamInfo<MapStartCase>& info) { return std::string(info.param.name); });

TEST_F(MapTest, IsDrawnThroughTheMainCameraUntilItClosesAndForgetsEveryPauseReason) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const engine::Screen& screen = test.runtime.Service<engine::InputServices>().GetScreen();
    // Compares the aspect ratios by cross multiplication, without division. A screen of 1136 by
    // 640 would give 727040 on both sides, and then the centring check below could pass without
    // any fitting of the layout to the screen.
    ASSERT_NE(screen.Width() * 640, screen.Height() * 1136) << "the test screen differs from the layout";
    const engine::Camera* camera = engine::Camera::Main(test.runtime);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetObject().Position().x, Map::ScreenCenterX);
    EXPECT_EQ(camera->GetObject().Position().y, Map::ScreenCenterY);
    // The orthographic size is half the visible height, so 320 shows the layout's full 640.
    EXPECT_EQ(camera->OrthographicSize(), 320);
    EXPECT_EQ(map->GetComponent<engine::Canvas>()->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
    const engine::Object& chara = map->MiniCharacter()->GetObject();
    // Takes the character's canvas position to screen pixels, which proves that the camera and the
    // canvas agree and not only that the camera has the right numbers.
    const engine::Vector2 shown = engine::Canvas::ScreenMapOf(chara).ToScreen({chara.Position().x, chara.Position().y});
    EXPECT_NEAR(shown.x, screen.Width() / 2.0f, 0.01f) << "the centred character is in the middle of the screen";
    EXPECT_NEAR(shown.y, screen.Height() / 2.0f, 0.01f);
    // Sets a pause reason on purpose, so that the check after leaving has something that must be
    // forgotten.
    PauseManager::PauseForTutorialPopupStart();
    ASSERT_TRUE(PauseManager::IsPausingAnyone()) << "the map's buttons and scroll view are switched off";
    PressBack();
    // Two seconds of frames let the change to the other scene run to its end.
    test.Step(60);
    ASSERT_EQ(manager->ActiveScene(), Scene::MyPage);
    EXPECT_FALSE(PauseManager::IsPausingAnyone()) << "leaving the map forgets every pause reason";
    EXPECT_EQ(engine::Camera::Main(test.runtime), nullptr) << "the other scenes stay overlays";
    // The camera object outlives the map: it is still found by name, though it is no longer the
    // main camera and its position is back at zero.
    EXPECT_EQ(test.runtime.Find(engine::Camera::MainCameraName)->Position(), engine::Vector3{});
}

TEST_F(MapTest, AfterTheBattleTheRecordsQuestGivesTheSessionItsGroupAndEpisode) {
    TemporaryBattleData battle;
    // Quest 211 lies in group 21 of episode 2 by OpenMap's id scheme, hence the 21 and 2 expected
    // below.
    battle.SetRawQuestId(211);
    // Set before OpenMap, because the map reads the battle record while it opens. OpenMap resets
    // master and save data but not this.
    TemporaryData::SetBattleData(battle);
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    EXPECT_EQ(TemporaryData::QuestData().quest_group_id, 21);
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 2);
    EXPECT_EQ(TemporaryData::QuestData().ReleaseRouteFirstSaveQuestGroup, nullptr) << "no route was unlocked";
}

TEST_F(MapTest, AfterTheBattleAQuestMissingFromTheTreeLeavesTheSessionAlone) {
    TemporaryBattleData battle;
    // No row has quest 999, so the lookup fails and both session ids must keep their 0.
    battle.SetRawQuestId(999);
    TemporaryData::SetBattleData(battle);
    ASSERT_NO_FATAL_FAILURE(OpenMap(true));
    EXPECT_EQ(TemporaryData::QuestData().quest_group_id, 0);
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 0);
}

TEST_F(MapTest, ASymbolTapSavesItsIdAndScrollsTheContentToItInOneSecondWithAWalkHolder) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const engine::Vector3 sym = Symbol(2).LocalPosition();
    TapMiddleOf(Symbol(2));
    EXPECT_EQ(PlayerCaches::GetInt(Map::CurrentSymbolKey), 2);
    EXPECT_EQ(map->SymbolId(), 2);
    ASSERT_NE(map->CharaMove(), nullptr);
    EXPECT_EQ(map->CharaMove()->Parent(), &Symbol(2));
    EXPECT_TRUE(map->IsMoving());
    // One second is 30 frames: after 29 the scroll still runs, and after 31 it must have ended.
    test.Step(29);
    EXPECT_TRUE(map->IsMoving()) << "the scroll lasts a second";
    test.Step(2);
    EXPECT_FALSE(map->IsMoving());
    const engine::Vector3 at = Content().LocalPosition();
    // The content moves against the symbol, and its zoom scales the distance. With a symbol at
    // 100, an offset of 20 and a zoom of 1.5 the content would end at -(20 + 100) * 1.5 = -180.
    EXPECT_NEAR(at.x, -(Map::OffsetSelectSymbolX + sym.x) * Map::ContentZoom, 0.01f);
    EXPECT_NEAR(at.y, -(Map::OffsetSelectSymbolY + sym.y) * Map::ContentZoom, 0.01f);
}

TEST_F(MapTest, ASecondTapOnTheWalksTargetStartsNoOtherWalkAndAnotherSymbolReplacesIt) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // Counts the walk holders below a symbol. The comparison adds 1 or 0, so a second walk to the
    // same symbol would show as 2.
    const auto walks = [&](int32_t id) {
        int count = 0;
        for (const engine::Object* child : Symbol(id).Children()) count += child->Name() == Map::WalkHolderName;
        return count;
    };
    TapMiddleOf(Symbol(2));
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::Object> first = map->CharaMove();
    test.Step(3);
    // The list growing out of the tapped symbol covers it, so the later taps go to the handler.
    map->OnSymbolClick(2, Symbol(2));
    EXPECT_EQ(walks(2), 1);
    EXPECT_EQ(map->CharaMove(), first.Get());
    map->OnSymbolClick(3, Symbol(3));
    // The replaced holder is checked only after a frame, which gives its removal time to take
    // effect.
    test.Step();
    EXPECT_FALSE(first) << "the walk to the other symbol stops";
    EXPECT_EQ(walks(3), 1);
    map->OnSymbolClick(3, Symbol(3));
    EXPECT_EQ(walks(3), 1);
}

/// Where a walk to the symbol ends: its local position lowered by half its icon's height less 44.8.
engine::Vector3 MapWalkEnd(const engine::Object& symbol) {
    engine::Vector3 at = symbol.LocalPosition();
    // An icon 100 high lowers the end by 50 - 44.8 = 5.2. An icon lower than 89.6 would raise it
    // instead.
    at.y -= symbol.Find("Icon")->GetComponent<engine::RectTransform>()->LocalRect().height * 0.5f - ChangeCurrentSymbol::StandLift;
    return at;
}

std::string MapWalkMotion(const engine::Object& figure) { return figure.GetComponent<CharacterBodyBehaviour>()->getMotionName(); }

bool MapWalkOutlinesOn(const engine::Object& figure) {
    const auto outlines = figure.GetComponentsInChildren<engine::Outline>(true);
    // A figure without outlines counts as off. Without the first test all_of would be true for an
    // empty list.
    return !outlines.empty() && std::all_of(outlines.begin(), outlines.end(), [](const auto* o) { return o->Enabled(); });
}

TEST_F(MapTest, TheWalkStartsFiveFramesAfterTheTapAndFadesInOverTheLastStretchBeforeTheSymbol) {
    leader = 10001;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    engine::Object& chara = map->MiniCharacter()->GetObject();
    engine::Object* figure = chara.Find("c10001");
    ASSERT_NE(figure, nullptr);
    // Ten frames outlast the 0.2 s in which a new figure fades in, so the low alpha measured later
    // can only come from the walk.
    test.Step(10);
    const engine::Vector3 from = chara.LocalPosition();
    const engine::Vector3 end = MapWalkEnd(Symbol(2));
    TapMiddleOf(Symbol(2));
    engine::Ref<engine::Object> holder = map->CharaMove();
    ASSERT_TRUE(holder);
    ASSERT_NE(holder->GetComponent<ChangeCurrentSymbol>(), nullptr);
    int waited = 0;
    // Counts the frames until the character first moves. The limit of 20 turns a walk that never
    // starts into a failed check and not an endless loop.
    while (chara.LocalPosition() == from && waited < 20) {
        test.Step();
        ++waited;
    }
    EXPECT_EQ(waited, ChangeCurrentSymbol::StartFrames);
    EXPECT_TRUE(map->MiniCharacter()->CheckBGMInSymbol);
    const engine::Vector3 at = chara.LocalPosition();
    const engine::Vector3 left = end - at;
    // On its first moving frame the character is already within WalkDistance of the end, however
    // far away it stood. The lower bound shows that it has not been put down at the end itself.
    EXPECT_LE(std::hypot(left.x, left.y), ChangeCurrentSymbol::WalkDistance + 0.01f);
    EXPECT_GT(std::hypot(left.x, left.y), ChangeCurrentSymbol::WalkDistance * 0.5f);
    const engine::Vector3 way = end - from;
    // The cross product of the remaining way and the whole way is zero when they are parallel. The
    // tolerance grows with the length, so the sideways error allowed stays at 0.01: for a way of
    // (300, 0) and a remainder of (50, 0.005) the product is -1.5, within 3.
    EXPECT_NEAR(left.x * way.y - left.y * way.x, 0, 0.01f * std::hypot(way.x, way.y)) << "on the way from where it stood";
    EXPECT_EQ(MapWalkMotion(*figure), "walk");
    EXPECT_FALSE(MapWalkOutlinesOn(*figure));
    const auto* group = figure->GetComponent<engine::CanvasGroup>();
    EXPECT_LT(group->Alpha(), 0.1f);
    // 0.45 s are 13.5 frames, so the fade is unfinished after 13 and complete after 15.
    test.Step(13);
    EXPECT_LT(group->Alpha(), 1);
    test.Step(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 1) << "faded in after 0.45 s";
    // Starts at 15 because 13 + 2 frames have passed since the first one of the walk. From there
    // it counts up to the frame in which the outlines come back.
    int dark = 15;
    while (!MapWalkOutlinesOn(*figure) && dark < 40) {
        test.Step();
        ++dark;
    }
    EXPECT_EQ(dark, ChangeCurrentSymbol::OutlineOffFrames);
    // Brings the total to 35 frames, one short of the 36 that make 1.2 s. With dark at 20 this
    // steps 15 more.
    test.Step(36 - dark - 1);
    EXPECT_TRUE(holder) << "walking for 1.2 s";
    // InSymbol changes on arrival and not at the tap, so a walk under way still reports the symbol
    // it left.
    EXPECT_EQ(map->MiniCharacter()->InSymbol.Get(), &Symbol(1));
    test.Step(3);
    EXPECT_FALSE(holder);
    EXPECT_EQ(map->MiniCharacter()->InSymbol.Get(), &Symbol(2));
    EXPECT_NEAR(chara.LocalPosition().x, end.x, 0.01f);
    EXPECT_NEAR(chara.LocalPosition().y, end.y, 0.01f);
    EXPECT_EQ(MapWalkMotion(*figure), "wait");
}

TEST_F(MapTest, AReplacedWalkStopsWhereTheCharacterIs) {
    leader = 10001;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    engine::Object& chara = map->MiniCharacter()->GetObject();
    engine::Object* figure = chara.Find("c10001");
    ASSERT_NE(figure, nullptr);
    TapMiddleOf(Symbol(2));
    // Gets past the starting delay and a few frames into the walk, so the second tap interrupts a
    // character that is really moving.
    test.Step(ChangeCurrentSymbol::StartFrames + 5);
    ASSERT_EQ(MapWalkMotion(*figure), "walk");
    TapMiddleOf(Symbol(3));
    const engine::Vector3 stopped = chara.LocalPosition();
    // The old tween must end at once. If it ran on, it would keep moving the character during the
    // new walk's delay.
    EXPECT_FALSE(test.runtime.Tweens().IsTweening(chara));
    EXPECT_EQ(MapWalkMotion(*figure), "wait");
    // Two frames short of the new walk's delay, so the character must not have moved yet.
    test.Step(ChangeCurrentSymbol::StartFrames - 2);
    EXPECT_EQ(chara.LocalPosition(), stopped) << "the new walk has not started yet";
    // The broken-off walk never reached symbol 2, so the character still belongs to symbol 1.
    EXPECT_EQ(map->MiniCharacter()->InSymbol.Get(), &Symbol(1));
    // 60 frames cover what is left of the delay and the 36 frames of the walk.
    test.Step(60);
    EXPECT_EQ(map->MiniCharacter()->InSymbol.Get(), &Symbol(3));
}

TEST_F(MapTest, TheWorldMapOpensWithTheHeaderUnderItsNode) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    ASSERT_NE(map->Header(), nullptr);
    EXPECT_EQ(map->Header()->GetObject().Parent(), map->GetObject().FindDescendant("QuestMapHeaderNode"));
}

TEST_F(MapTest, TappingTheSymbolTheCharacterStandsOnScrollsWithoutAWalk) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // No symbol is remembered here, so the character starts on sym001, and this tap names the
    // place where it already stands.
    TapMiddleOf(Symbol(1));
    EXPECT_TRUE(map->IsMoving());
    EXPECT_EQ(map->CharaMove(), nullptr);
}

TEST_F(MapTest, AClickOnTheEmptyGroundStopsTheScrollWhereItIs) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    TapMiddleOf(Symbol(3));
    // Five of the 30 frames leave the scroll well under way when the click comes.
    test.Step(5);
    pointer->Tap({4, 4});
    EXPECT_FALSE(map->IsMoving());
    EXPECT_FALSE(map->CameraMove());
    const engine::Vector3 stopped = Content().LocalPosition();
    // The scroll would have finished within these 30 frames, so an unchanged position shows that
    // it was dropped and not merely delayed.
    test.Step(30);
    EXPECT_EQ(Content().LocalPosition(), stopped);
}

// The opened list holds the exact requests expected; empty means that the menu or the list blocked
// them.
struct MapEventCase {
    const char* name;
    QuestEventType type;
    bool menuOpen;
    bool listOpen;
    std::vector<std::pair<int32_t, QuestEventType>> opened;
};

class MapEventTop : public MapTest, public testing::WithParamInterface<MapEventCase> {};

TEST_P(MapEventTop, OpensOnlyWhenNothingBlocks) {
    const MapEventCase& c = GetParam();
    MapTestMenu menu;
    MapTestEvents tops;
    // A key event uses period 6 and the other type period 10, the ids expected back in the
    // request. The row lands on symbol 3, the default eventSymbol, which is the one tapped below.
    events = {{c.type == QuestEventType::KeyEvent ? 6 : 10, c.type}};
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // The blocks are set once the map is open, so they affect the tap and not the opening.
    menu.open = c.menuOpen;
    // A bare object below the node is enough to count as an open list; it needs no component.
    if (c.listOpen) test.runtime.CreateObject("EpisodeList", map->GetObject().FindDescendant("EpisodeListNode"));
    TapMiddleOf(Symbol(3));
    EXPECT_EQ(tops.opened, c.opened);
    EXPECT_TRUE(map->IsMoving()) << "the content scrolls all the same";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapEventTop,
    testing::Values(MapEventCase{"Key", QuestEventType::KeyEvent, false, false, {{6, QuestEventType::KeyEvent}}},
                    MapEventCase{"EvilGod", QuestEventType::EvilGodEvent, false, false, {{10, QuestEventType::EvilGodEvent}}},
                    MapEventCase{"MenuOpen", QuestEventType::KeyEvent, true, false, {}},
                    MapEventCase{"ListOpen", QuestEventType::EvilGodEvent, false, true, {}}),
    [](const testing::TestParamInfo<MapEventCase>& info) { return std::string(info.param.name); });

TEST_F(MapTest, NeitherAnEpisodeListNorAnEventTopOpensOverTheCatalog) {
    MapTestEvents tops;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // The catalog sits among the popups, outside the map's own list node, so that node's being
    // empty still means that no list was made.
    test.runtime.CreateObject("EpisodeCatalog", PopupBase::ParentNode()).AddComponent<EpisodeCatalog>();
    // Each status is tried because they lead to different things: the plain one to an episode
    // list, the other two to event tops.
    for (const Map::EventPopStatus status : {Map::EventPopStatus::nomal, Map::EventPopStatus::key, Map::EventPopStatus::evilGod}) {
        SCOPED_TRACE(static_cast<int>(status));
        map->CreateEpisodeList(Symbol(2), Map::EpisodeListTab::MainQuest, status);
        // Five frames would also catch something that opens late.
        test.Step(5);
        EXPECT_EQ(map->OpenedEpisodeList(), nullptr);
        EXPECT_EQ(map->GetObject().FindDescendant("EpisodeListNode")->ChildCount(), 0u);
        EXPECT_TRUE(tops.opened.empty());
    }
}

TEST_F(MapTest, TheCharacterAndTheSymbolsAreBuiltAgainOnRequest) {
    leader = 10001;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    MiniChara* chara = map->MiniCharacter();
    ASSERT_NE(chara, nullptr);
    ASSERT_NE(chara->GetObject().FindDescendant("c10001"), nullptr);
    // Changes the saved character that the party already points to. The map goes on showing the
    // old figure until it is asked to refresh.
    SaveData::CharacterList().front()->chara_id = 10002;
    map->RefreshMiniCharacter();
    test.Step();
    EXPECT_NE(chara->GetObject().FindDescendant("c10002"), nullptr) << "the new leader's figure";

    ASSERT_TRUE(Symbol(3).ActiveSelf());
    auto& episodes = MasterData::questEpisode();
    // Takes episode 3 out of the master rows. The tree must then be rebuilt before the symbols are
    // updated, since a symbol is shown only while it has a progress node.
    episodes.erase(std::remove_if(episodes.begin(), episodes.end(), [](const auto& row) { return row->id() == 3; }),
                   episodes.end());
    SaveQuestTree::Build();
    map->UpdateSymbolVisible();
    EXPECT_FALSE(Symbol(3).ActiveSelf()) << "its episode has gone";
}

TEST_F(MapTest, ASymbolTapReleasesTheWaitOfTheSecondHalfsTutorialOnly) {
    MapTestTutorial tutorial;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    TapMiddleOf(Symbol(2));
    // With no tutorial playing, the tap must not release anything.
    EXPECT_EQ(tutorial.released, 0);
    tutorial.playing = TutorialType::EpisodeSecondHarf;
    // Another symbol is tapped this time, because the list opened by the first tap covers symbol
    // 2.
    TapMiddleOf(Symbol(3));
    EXPECT_EQ(tutorial.released, 1);
}

struct MapBackCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table may not capture and get all they touch
    // as arguments. It runs on the open map just before the key press.
    void (*block)(MapTestMenu&, engine::Runtime&, Map&);
    bool home;
};

class MapBackKey : public MapTest, public testing::WithParamInterface<MapBackCase> {};

TEST_P(MapBackKey, LeadsHomeOnlyWhenNothingBlocks) {
    MapTestMenu menu;
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    GetParam().block(menu, test.runtime, *map);
    PressBack();
    EXPECT_EQ(manager->ActiveScene(), GetParam().home ? Scene::MyPage : Scene::QuestMap);
}

// The first case is the control: with nothing blocking, the key leads home. Every other case
// changes one thing, so that thing alone must keep the map open.
INSTANTIATE_TEST_SUITE_P(
    Table, MapBackKey,
    testing::Values(
        MapBackCase{"NothingBlocks", [](MapTestMenu&, engine::Runtime&, Map&) {}, true},
        MapBackCase{"NoMenu", [](MapTestMenu& m, engine::Runtime&, Map&) { m.exists = false; }, false},
        MapBackCase{"MenuOpen", [](MapTestMenu& m, engine::Runtime&, Map&) { m.open = true; }, false},
        MapBackCase{"MenuButtonDisabled", [](MapTestMenu& m, engine::Runtime&, Map&) { m.interactable = false; }, false},
        MapBackCase{"APopup", [](MapTestMenu&, engine::Runtime& r, Map&) { r.CreateObject("Popup", PopupBase::ParentNode()); }, false},
        MapBackCase{"AList",
                    [](MapTestMenu&, engine::Runtime& r, Map& v) {
                        // The name differs from the one used in the event test, so it is having a
                        // child below the node that blocks, not what the child is called.
                        r.CreateObject("List", v.GetObject().FindDescendant("EpisodeListNode"));
                    },
                    false},
        MapBackCase{"ASelectedEpisode",
                    [](MapTestMenu&, engine::Runtime& r, Map& v) {
                        // Likewise, a child below this node stands for a selected episode.
                        r.CreateObject("Button", v.GetObject().FindDescendant("SelectedEpisodeNode"));
                    },
                    false},
        MapBackCase{"Loading", [](MapTestMenu&, engine::Runtime& r, Map&) { r.CreateObject("Loading"); }, false}),
    [](const testing::TestParamInfo<MapBackCase>& info) { return std::string(info.param.name); });

}  // namespace
