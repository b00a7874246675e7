#include "home/MyPage.h"

#include "battle/BattleComponents.h"
#include "battle/flow/ScrollBgManager.h"
#include "content/AssetBundleCache.h"
#include "content/MasterQuestGroup.h"
#include "engine/AsyncLoad.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "events/loginbonus/LoginBonusComponents.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "home/HomeViews.h"
#include "home/MainMenu.h"
#include "home/MainMenuDestinations.h"
#include "home/MainMenuSceneOverlay.h"
#include "home/MyPageBgShake.h"
#include "shell/ProvisionalCharacters.h"
#include "home/PurchaseResume.h"
#include "sdk/billing/Product.h"
#include "settings/tutorial/TutorialManager.h"
#include "shell/MessageWindow.h"
#include "shell_scenes/LoginFixture.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestGroup.h"
#include "support/PointerScript.h"
#include "support/RecordedDescriptionPopups.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

// One row of the stage table. Quest ids that are not listed have no entry at all, which is how the
// fallback rows are built.
struct MyPageStageCase {
    const char* name;
    std::optional<int32_t> currentQuest;  // "CurrentQuestID"; none: unset
    std::vector<std::pair<int32_t, int32_t>> quests;  // quest id, its group's battle_bg
    const char* suffix;
};

class MyPageStageSuffix : public testing::TestWithParam<MyPageStageCase> {
protected:
    void SetUp() override {
        SaveData::Reset();
        PlayerCaches::Reset();
    }
    void TearDown() override {
        SaveData::Reset();
        PlayerCaches::Reset();
    }
    // Holds a strong reference to each group until the test ends, so a quest's parent stays valid
    // whether or not the quest owns it.
    std::vector<std::shared_ptr<SaveQuestGroup>> groups;
};

TEST_P(MyPageStageSuffix, ComesFromTheQuestsGroup) {
    const MyPageStageCase& c = GetParam();
    for (const auto& [questId, bg] : c.quests) {
        auto group = std::make_shared<SaveQuestGroup>();
        // Each quest gets a group of its own, so two quests in one row can carry different
        // backgrounds. Only the quest id and the background vary here.
        group->master = std::make_shared<MasterQuestGroup>(questId, 1, 0, "", bg, 1, RouteUnlockType::None);
        auto quest = std::make_shared<SaveQuest>();
        quest->parent = group;
        groups.push_back(group);
        // The quest's own fields stay at their defaults apart from the parent, so the map key is
        // what identifies it.
        SaveData::QuestList()[questId] = quest;
    }
    // With no value the key is left unwritten, which tests the unset case itself and not a stored
    // 0.
    if (c.currentQuest) PlayerCaches::SetInt(MyPage::CurrentQuestKey, *c.currentQuest);
    EXPECT_EQ(MyPage::BgStageSuffix(), c.suffix);
}

// The suffix is the group's battle_bg padded to four digits: 5 gives "0005" and 12 gives "0012".
// An unset or unknown current quest falls back to quest 1, so 9 with quest 1 on background 2 gives
// "0002". If quest 1 is missing too, or the background is 0, the result is "0003".
INSTANTIATE_TEST_SUITE_P(
    Table, MyPageStageSuffix,
    testing::Values(MyPageStageCase{"UnsetTakesQuest1", std::nullopt, {{1, 2}, {7, 5}}, "0002"},
                    MyPageStageCase{"AnUnknownQuestTakesQuest1", 9, {{1, 2}, {7, 5}}, "0002"},
                    MyPageStageCase{"TheStartedQuest", 7, {{1, 2}, {7, 5}}, "0005"},
                    MyPageStageCase{"BattleBg0IsTheDefault", 7, {{1, 2}, {7, 0}}, "0003"},
                    MyPageStageCase{"BattleBg12HasTwoLeadingZeros", 7, {{1, 2}, {7, 12}}, "0012"},
                    MyPageStageCase{"NoQuest1IsTheDefault", 9, {{7, 5}}, "0003"},
                    MyPageStageCase{"NoQuestsAtAll", std::nullopt, {}, "0003"}),
    [](const testing::TestParamInfo<MyPageStageCase>& info) { return std::string(info.param.name); });

// Runs 1800 frames, a minute at 30 frames a second, and checks every frame, so a single stray
// position or a stalled round is reported with its frame.
TEST(MyPageBgShake, JoltsVerticallyByAtMostTwoAndRestsBetweenRounds) {
    testing_support::TestRuntime test;
    // A fixed seed makes the random rounds repeat from run to run, so the counts at the end do not
    // vary.
    test.runtime.GetRandom().Seed(7);
    engine::Object& object = test.Create("Bg");
    // Starting away from the origin shows that the shake works around the object's own position: y
    // may swing about 10, while x must stay at 5.
    object.SetLocalPosition({5, 10, 0});
    object.AddComponent<MyPageBgShake>();
    int moved = 0;
    int idle = 0;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        test.Step();
        const engine::Vector3 at = object.LocalPosition();
        EXPECT_FLOAT_EQ(at.x, 5) << "no horizontal amplitude";
        // The small margin absorbs float rounding at the peak of a jolt.
        EXPECT_LE(std::fabs(at.y - 10), MyPageBgShake::JoltHeight + 1e-4f);
        // Counts frames in a row without a tween and drops to 0 as soon as one runs. One idle
        // frame between rounds is accepted; a count of 2 means that no new round was started.
        idle = test.runtime.Tweens().IsTweening(object) ? 0 : idle + 1;
        EXPECT_LE(idle, 1) << "the next round starts in the frame after one ends, frame " << frame;
        // Adds 1 for each frame in which the height is not exactly the resting 10. The limit of
        // 900 below is half of the 1800 frames.
        moved += at.y != 10;
    }
    EXPECT_GT(moved, 0) << "a minute holds some jolts";
    EXPECT_LT(moved, 30 * 30) << "most rounds are pauses";
}

// Logs the calls the page makes about provisional characters. It is registered from construction
// to destruction, so the page must not ask for it outside the object's lifetime.
class RecordedProvisional final : public ProvisionalCharacters {
public:
    RecordedProvisional() { SetProvisionalCharacters(this); }
    ~RecordedProvisional() override { SetProvisionalCharacters(nullptr); }
    bool IsDeleteCharacter() const override {
        calls.push_back("IsDeleteCharacter");
        return deleteCharacter;
    }
    PopupBase* Create() override {
        // Logged so that an unexpected popup request breaks the tests that compare the whole call
        // list.
        calls.push_back("Create");
        return nullptr;
    }
    bool deleteCharacter = false;
    // Mutable because the const query IsDeleteCharacter has to log itself as well.
    mutable std::vector<std::string> calls;
};

// Stands in for the purchase resume. It keeps the two callbacks it is given and runs neither, so a
// test decides when a resumed purchase succeeds or fails.
class RecordedStore final : public PurchaseResume {
public:
    RecordedStore() { SetPurchaseResume(this); }
    ~RecordedStore() override { SetPurchaseResume(nullptr); }
    void SetResumeDelegate(SuccessAction onSuccess, Action onFailure) override {
        calls.push_back("SetResumeDelegate");
        // Takes over the callbacks; a later call replaces the earlier pair.
        success = std::move(onSuccess);
        failure = std::move(onFailure);
    }
    void Resume() override { calls.push_back("Resume"); }
    void OpenStoneBillingResumeSuccess(const Tessera::Billing::Product& product) override {
        calls.push_back("Success(" + product.Id() + ")");
    }
    void OpenStoneBillingResumeFailure() override { calls.push_back("Failure"); }
    std::vector<std::string> calls;
    SuccessAction success;
    Action failure;
};

// Names one popup bundle for the menu. A test that wants it declares it as a local before
// ArriveHome, and its destructor removes the registration at the end of that test.
class PopupDestinations final : public MainMenuDestinations {
public:
    PopupDestinations() { SetMainMenuDestinations(this); }
    ~PopupDestinations() override { SetMainMenuDestinations(nullptr); }
    std::vector<std::string> PopupBundles() const override { return {"Download/UiPopup/Pack_Option"}; }
};

/// The home screen after a login against the development server, on the sample bundles.
class MyPageTest : public login_testing::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A skip or a fatal failure in the base SetUp does not end this function, so it has to
        // return by itself before it uses the runtime.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::ComponentRegistry& registry = runtime.runtime.Registry();
        RegisterHomeViews(registry);
        RegisterBattleComponents(registry);
        RegisterLoginBonusComponents(registry);
        overlay.Register();
    }
    // The pointer script was built on the runtime and goes before the base tears that down. The
    // overlay registration is cleared last, so it still stands while the base cleans up.
    void TearDown() override {
        pointer.reset();
        LoginFixture::TearDown();
        SetMainMenuOverlay(nullptr);
    }

    /// A team of the given sample characters (0: an empty slot) as team 1, rows 1 to 4.
    void TeamOf(const std::vector<int32_t>& charaIds) {
        // A reference into the starter data, so the lists are changed in place. Both are emptied
        // first, which removes the sample user's own team.
        nlohmann::json& data = Starter()["UserData"];
        data["UserCharacterList"] = nlohmann::json::array();
        data["UserPartyList"] = nlohmann::json::array();
        for (std::size_t i = 0; i < charaIds.size(); ++i) {
            // Character ids start at 11 and party row ids at 1, so the two cannot be mistaken for
            // each other. For {10001, 10002, 0} the characters 11 and 12 are written, and the
            // third party row points to "0" with no character behind it.
            const std::string id = std::to_string(11 + i);
            if (charaIds[i] != 0)
                data["UserCharacterList"].push_back({{"id", id}, {"chara_id", std::to_string(charaIds[i])}, {"level", "1"}});
            data["UserPartyList"].push_back({{"id", std::to_string(1 + i)},
                                             {"party_number", "1"},
                                             {"user_character_id", charaIds[i] != 0 ? id : "0"}});
        }
    }
    /// Logs in and steps until the home screen has arrived; records the menu button's state and
    /// whether the loading overlay still stood at the arrival's end. Today's bonus was granted
    /// before unless bonusToday.
    MyPage* ArriveHome() {
        // Writing today's UTC date as the last grant leaves the server nothing to give, so no
        // board opens. With bonusToday the entry is not written and the day's first call grants
        // one.
        if (!bonusToday) {
            const std::time_t now = std::time(nullptr);
            std::tm parts{};
            gmtime_r(&now, &parts);
            char today[16];
            std::strftime(today, sizeof today, "%Y-%m-%d", &parts);
            Starter()["LoginBonus"] = {{"granted_on", today}, {"sheet_id", 1}, {"loop_cnt", 1}, {"days", 1}};
        }
        StartRoad();
        // A fatal assertion inside a helper only leaves that helper. Without these checks the
        // login would go on after a failed setup.
        if (HasFatalFailure()) return nullptr;
        InstallMasters();
        if (HasFatalFailure()) return nullptr;
        // The condition runs again and again while the login steps, and it also takes the
        // snapshot. arrivalSeen limits that to the first poll that finds the page arrived, so
        // later frames cannot overwrite the two flags.
        LoginAndSettle([&] {
            MyPage* page = Page();
            if (page && page->Arrived() && !arrivalSeen) {
                arrivalSeen = true;
                loadingAtArrival = runtime.runtime.Find(Talvane::SceneManager::LoadingName) != nullptr;
                menuButtonAtArrival = MenuButton() && MenuButton()->Interactable();
            }
            return InScene(Scene::MyPage) && page && page->Arrived();
        });
        // Looked up after the login has settled; a missing manager counts as no bonus.
        if (const LoginBonusManager* bonus = LoginBonusManager::Instance(); bonus && bonus->Open()) bonusSeen = true;
        return Page();
    }
    // Searches afresh on each call and gives null until there is a manager with a page below it.
    // After a scene reload it finds the new page, so a pointer taken earlier must not be used any
    // more.
    MyPage* Page() const {
        return manager ? manager->GetObject().GetComponentInChildren<MyPage>() : nullptr;
    }
    MainMenu* Menu() const {
        engine::Object* menu = manager ? manager->MainMenu() : nullptr;
        return menu ? menu->GetComponent<MainMenu>() : nullptr;
    }
    // Any link of the chain may still be missing while the login steps, and then the result is
    // null. Tests dereference it directly only after the page has arrived.
    engine::Button* MenuButton() const {
        MainMenu* menu = Menu();
        return menu && menu->NodeGroup().MenuButton ? menu->NodeGroup().MenuButton->GetComponent<engine::Button>() : nullptr;
    }
    /// The paths after the login's own calls.
    std::vector<std::string> HomePaths() {
        // Cuts the list after the first "quest/resume": a list ending in "quest/resume",
        // "user/loginBonus", "present/badge" leaves the last two. Without that entry the full list
        // comes back, so a failed comparison shows all that was requested.
        std::vector<std::string> paths = RequestPaths();
        const auto resume = std::find(paths.begin(), paths.end(), "quest/resume");
        return resume == paths.end() ? paths : std::vector<std::string>(resume + 1, paths.end());
    }
    // Looks only at whether the image has a sprite; an inactive node with a sprite still counts as
    // showing.
    static bool Shows(const engine::Ref<engine::Object>& image) {
        const engine::Image* picture = image ? image->GetComponent<engine::Image>() : nullptr;
        return picture && picture->GetSprite();
    }
    // Creates the pointer script on first use, then steps one frame so that the key press is
    // processed before the test looks at the result.
    void PressBack() {
        if (!pointer) pointer = std::make_unique<testing_support::PointerScript>(runtime);
        pointer->Source().KeyPress(engine::KeyCode::Escape);
        runtime.Step();
    }

    MainMenuSceneOverlay overlay;
    RecordedProvisional provisional;
    RecordedStore store;
    std::unique_ptr<testing_support::PointerScript> pointer;
    // Read by ArriveHome, so it has no effect once the login has run.
    bool bonusToday = false;
    bool bonusSeen = false;
    bool arrivalSeen = false;
    bool loadingAtArrival = false;
    bool menuButtonAtArrival = false;
};

struct MyPageArrivalCase {
    const char* name;
    const char* userTutorial;  // the server's tutorial flag
    bool tutorialEnd;          // the local progress
    std::vector<std::string> paths;
};

class MyPageArrival : public MyPageTest, public testing::WithParamInterface<MyPageArrivalCase> {};

TEST_P(MyPageArrival, AsksForTheLoginBonusBeforeTheBadgeUnlessTheTutorialRuns) {
    const MyPageArrivalCase& c = GetParam();
    Starter()["UserMaster"]["tutorial"] = c.userTutorial;
    // Both values are set before the login because the page chooses its requests while it arrives.
    tutorial.tutorialEnd = c.tutorialEnd;
    MyPage* page = ArriveHome();
    ASSERT_NE(page, nullptr) << Describe();
    EXPECT_EQ(HomePaths(), c.paths);
}

// The bonus call is dropped only when the server's flag is "0" and the local progress has not
// ended. Either sign of a finished tutorial brings it back, ahead of the badge; the badge is
// requested in all four rows.
INSTANTIATE_TEST_SUITE_P(
    Table, MyPageArrival,
    testing::Values(
        MyPageArrivalCase{"FlagAndEnd", "1", true, {"user/loginBonus", "present/badge"}},
        MyPageArrivalCase{"FlagWithoutEnd", "1", false, {"user/loginBonus", "present/badge"}},
        MyPageArrivalCase{"EndWithoutFlag", "0", true, {"user/loginBonus", "present/badge"}},
        MyPageArrivalCase{"NeitherFlagNorEnd", "0", false, {"present/badge"}}),
    [](const testing::TestParamInfo<MyPageArrivalCase>& info) { return std::string(info.param.name); });

TEST_F(MyPageTest, ArrivesOnTheDefaultStageUnderTheHomeMusicAndClosesTheBonusBeforeTheFadeOut) {
    // The zero makes a third party row without a character, which the member count further down
    // must leave out.
    TeamOf({10001, 10002, 0});
    MyPage* page = ArriveHome();
    ASSERT_NE(page, nullptr) << Describe();
    ASSERT_TRUE(arrivalSeen);
    EXPECT_TRUE(loadingAtArrival) << "the loading overlay was still fading";
    EXPECT_TRUE(menuButtonAtArrival) << "with no bonus the close action ran inside the arrival";
    ASSERT_TRUE(page->NodeGroup().Bg);
    ASSERT_EQ(page->NodeGroup().Bg->ChildCount(), 1u);
    EXPECT_NE(page->NodeGroup().Bg->Child(0).Find("Road"), nullptr) << "the sample user's stage is the default 0003";
    EXPECT_FLOAT_EQ(ScrollBgManager::GroundScrollSpeed(), ScrollBgManager::DefaultGroundScrollSpeed / 5);
    EXPECT_NE(runtime.runtime.Find("MyPageEffect_IN"), nullptr);
    // The delegate has to be set before Resume, or an outcome reported at once would find no
    // callbacks.
    EXPECT_EQ(store.calls, (std::vector<std::string>{"SetResumeDelegate", "Resume"}));
    // Runs the kept callbacks by hand; each one must lead back to the matching method of the
    // store, which logs it. The success entry carries the product's id.
    store.failure();
    EXPECT_EQ(store.calls.back(), "Failure");
    store.success(Tessera::Billing::Product("gem_0120", "", "", "120", "\u00a5120", std::nullopt));
    EXPECT_EQ(store.calls.back(), "Success(gem_0120)");
    // This entry serves as the trace of the close action: one entry means one run.
    EXPECT_EQ(provisional.calls, (std::vector<std::string>{"IsDeleteCharacter"}));

    // The close action ran once: the team's first member stands, on its layout row's place.
    EXPECT_EQ(page->PartyList().size(), 2u) << "the empty slot is no member";
    EXPECT_EQ(page->CharaId(), 10001);
    EXPECT_TRUE(Shows(page->NodeGroup().CharacterChangeImageNext));
    // The place belongs to the member's own layout row. The character change test finds 10002 at
    // another one, (110, -76).
    EXPECT_EQ(page->NodeGroup().CharacterChangeImageNext->LocalPosition(), (engine::Vector3{120, -80, 0}));
    // The action already ran during the arrival, so the log must not grow.
    page->LoginBounsEndAction();
    EXPECT_EQ(provisional.calls.size(), 1u) << "a second close does nothing";
}

TEST_F(MyPageTest, DecodesThePopupTemplatesTheMenuOpensOnWorkerThreadsOnceArrived) {
    // Must be registered before the login, because the page asks for the bundles once it has
    // arrived.
    PopupDestinations destinations;
    MyPage* page = ArriveHome();
    ASSERT_NE(page, nullptr) << Describe();
    // The cache is keyed by asset name, so the paths are converted the same way before the lookup.
    const std::vector<std::string> templates{AssetBundleCache::GetAssetNameByAssetPath("Download/UiPopup/Pack_Option/Option.prefab"),
                                             AssetBundleCache::GetAssetNameByAssetPath("Download/UiPopup/Pack_Option/Help/Help.prefab")};
    const auto decoded = [&] {
        return std::all_of(templates.begin(), templates.end(), [](const std::string& key) { return AssetBundleCache::IsCached(key); });
    };
    // Each frame's worker loads end within it: the decode takes a few frames, never the popup's own.
    for (int frame = 0; frame < 30 && !decoded(); ++frame) {
        runtime.Step();
        // Waiting for the workers in each frame makes the result depend on the number of frames
        // and not on thread speed. The loop gives up after 30 frames, and the check below then
        // fails.
        engine::AsyncLoads::WaitForAll();
    }
    EXPECT_TRUE(decoded());
}

TEST_F(MyPageTest, TheDaysBoardHoldsTheMenuButtonAndTheStandingMemberUntilItsSkip) {
    TeamOf({10002});
    // Leaves today's grant out of the starter data, so the login brings up the board.
    bonusToday = true;
    MyPage* page = ArriveHome();
    ASSERT_NE(page, nullptr) << Describe();
    ASSERT_TRUE(bonusSeen) << "the first login bonus call of the day grants one";
    EXPECT_FALSE(MenuButton()->Interactable());
    EXPECT_EQ(page->CharaId(), 0) << "no member stands while the board shows";
    engine::Object* skip = manager->GetObject().Find("LoginBonus/Skip");
    ASSERT_NE(skip, nullptr);
    ASSERT_NE(skip->GetComponent<engine::Button>(), nullptr);
    // Raises the click on the button directly, without going through pointer input.
    skip->GetComponent<engine::Button>()->OnClick().Raise();
    // The board may take some frames to close; after 120 the wait fails. Only then may the button
    // and the member be checked, as both are released by the close action.
    ASSERT_TRUE(StepFrames([] { return !LoginBonusManager::IsOpen(); }, 120));
    EXPECT_TRUE(MenuButton()->Interactable());
    EXPECT_EQ(page->CharaId(), 10002);
    EXPECT_EQ(provisional.calls, (std::vector<std::string>{"IsDeleteCharacter"})) << "the close action ran once";
}

TEST_F(MyPageTest, CharacterChangeWalksTheTeamAndWrapsAndOneMemberStays) {
    TeamOf({10001, 10002});
    MyPage* page = ArriveHome();
    ASSERT_NE(page, nullptr) << Describe();
    page->CharacterChangeExec();
    // CharaCount is the position in the team, not its size. With two members it goes from 0 to 1,
    // and the next change wraps it back to 0.
    EXPECT_EQ(page->CharaCount(), 1);
    EXPECT_EQ(page->CharaId(), 10002);
    // The former member's picture moves to the second image while the new member takes
    // CharacterChangeImageNext.
    EXPECT_TRUE(Shows(page->NodeGroup().CharacterChangeImage)) << "the former member gives way";
    EXPECT_EQ(page->NodeGroup().CharacterChangeImageNext->LocalPosition(), (engine::Vector3{110, -76, 0}));
    page->CharacterChangeExec();
    EXPECT_EQ(page->CharaCount(), 0);
    EXPECT_EQ(page->CharaId(), 10001);
}

TEST_F(MyPageTest, WithOneMemberTheChangeStaysAndDuringTheTutorialThePictureStays) {
    TeamOf({10003});
    Starter()["UserMaster"]["tutorial"] = "1";
    // The server's flag says done but the local progress does not. For the member's picture the
    // local progress decides, so the tutorial counts as running here.
    tutorial.tutorialEnd = false;
    MyPage* page = ArriveHome();
    ASSERT_NE(page, nullptr) << Describe();
    EXPECT_EQ(page->CharaId(), 10003) << "during the tutorial the arrival's end shows the first member";
    EXPECT_TRUE(MenuButton()->Interactable()) << "no bonus sequence during the tutorial";
    page->CharacterChangeExec();
    // With a team of one the next position wraps straight back to 0.
    EXPECT_EQ(page->CharaCount(), 0);
    EXPECT_EQ(page->CharaId(), 10003);
    EXPECT_FALSE(Shows(page->NodeGroup().CharacterChangeImage)) << "no change during the tutorial";
}

TEST_F(MyPageTest, ATeamWithoutACharacterShowsNoPictureAndItsChangeDoesNothing) {
    // Both party rows exist but point to no character, so this is a team with slots and no
    // members, not a missing team.
    TeamOf({0, 0});
    MyPage* page = ArriveHome();
    ASSERT_NE(page, nullptr) << Describe();
    EXPECT_TRUE(page->PartyList().empty());
    EXPECT_EQ(page->CharaId(), 0);
    // Change, voice and detail all work on the standing member. Each must return early here, since
    // the member list has no entry to read.
    page->CharacterChangeExec();
    page->OnCharacterVoice();
    page->OnCharacterDetaile();
    EXPECT_EQ(page->CharaCount(), 0);
    EXPECT_FALSE(Shows(page->NodeGroup().CharacterChangeImageNext));
}

TEST_F(MyPageTest, TheBackKeyReopensTheMenuAndAsksAboutTheTitleOnlyWithTheMenuOpenAndNoPopup) {
    MyPage* page = ArriveHome();
    ASSERT_NE(page, nullptr) << Describe();
    // Gives the menu ten more frames to finish opening before its state is read.
    runtime.Step(10);
    MainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsOpen());
    PressBack();
    ASSERT_EQ(Popups().size(), 1u) << "open menu, no popup: the title question";
    PressBack();
    // The second press may close the question or leave it; what counts is that no second one is
    // stacked on top.
    EXPECT_LE(Popups().size(), 1u) << "with a popup open the key asks nothing more";
    // Answers No to whatever is still open, which may be nothing after the second press.
    for (CommonPopup* popup : Popups()) popup->InvokeClickNoEvent();
    // Also waits for the menu's running coroutines, so that Close starts from a settled menu.
    ASSERT_TRUE(StepFrames([&] { return Popups().empty() && !menu->IsRunningAnyEnumerators(); }, 120));
    menu->Close();
    ASSERT_TRUE(StepFrames([&] { return !menu->IsOpen(); }, 120));
    PressBack();
    EXPECT_TRUE(menu->IsOpen()) << "a closed menu opens";
    EXPECT_TRUE(Popups().empty());
    // None of the presses may have left the home screen.
    EXPECT_EQ(manager->ActiveScene(), Scene::MyPage);
}

struct MyPageTutorialCase {
    const char* name;
    int step;  // the first step not done; the earlier ones are
    SystemMessageType message;
    // True for steps that put the mask over the home screen; false for the last step, which ends
    // the tutorial and reloads the scene.
    bool masked;
    std::vector<std::string> paths;  // after the login, once the step has played
};

/// The real tutorial on a persistent object, its rows from the server's starter file.
class MyPageTutorialStep : public MyPageTest, public testing::WithParamInterface<MyPageTutorialCase> {
protected:
    // Gives null before the window is made and after it has closed, so the waits below use it for
    // both moments.
    MessageWindow* Window() const {
        engine::Object* window = runtime.runtime.Find("MessageWindow");
        return window ? window->GetComponent<MessageWindow>() : nullptr;
    }
    testing_support::RecordedDescriptionPopups descriptions;
};

TEST_P(MyPageTutorialStep, ShowsItsMessageThenMasksTheHomeOrEndsTheTutorialAndReloads) {
    const MyPageTutorialCase& c = GetParam();
    // Marks the rows below the tested step as done: for step 7 the ids up to 6 get "1", while 7
    // and above get "0". Ids are stored as strings and are compared as numbers.
    for (nlohmann::json& row : Starter()["TutorialProgress"])
        row["done"] = std::stoi(row["tutorial_id"].get<std::string>()) < c.step ? "1" : "0";
    engine::Object& keeper = runtime.Create("TutorialManager");
    // Keeps the manager through scene loads, so the progress made in the first home screen still
    // holds after the reload.
    runtime.runtime.DontDestroyOnLoad(keeper);
    keeper.AddComponent<TutorialManager>();
    // A Ref and not a raw pointer, because it turns false once the page is destroyed. The checks
    // around the reload depend on that.
    const engine::Ref<MyPage> first = ArriveHome();
    ASSERT_TRUE(first) << Describe();
    // Lets the window finish its own coroutines before it is read and tapped.
    ASSERT_TRUE(StepFrames([&] { return Window() && !Window()->IsRunningAnyEnumerators(); }, 120));
    EXPECT_EQ(Window()->MessageId(), static_cast<int32_t>(c.message));
    ASSERT_NE(Window()->GetObject().Parent(), nullptr);
    EXPECT_EQ(Window()->GetObject().Parent()->Name(), "PopupRoot");
    EXPECT_EQ(runtime.runtime.Find(MyPage::TutorialMaskName), nullptr) << "the mask waits for the window";
    Window()->NodeGroup().TouchArea->OnClick().Raise();
    // The window has to go in every case; the mask is waited for only where the row expects one.
    ASSERT_TRUE(StepFrames([&] { return !Window() && (!c.masked || runtime.runtime.Find(MyPage::TutorialMaskName)); }, 120));
    if (c.masked) {
        const engine::Object* mask = runtime.runtime.Find(MyPage::TutorialMaskName);
        ASSERT_NE(mask->Parent(), nullptr);
        EXPECT_EQ(mask->Parent()->Name(), "PopupRoot");
        EXPECT_TRUE(descriptions.opened.empty());
    } else {
        ASSERT_TRUE(StepFrames([&] { return !descriptions.opened.empty(); })) << Describe();
        EXPECT_EQ(descriptions.opened, std::vector<int32_t>{static_cast<int32_t>(DescriptionOfFunctionType::TutorialDone)});
        EXPECT_TRUE(first) << "the home screen stays until the description has gone";
        EXPECT_TRUE(GetTutorialSteps().IsTutorialEnd());
        // Plays the end of the description popup, which the recorder holds back. Only this lets
        // the reload begin.
        descriptions.pendingEnd();
        // The old page must be gone first, or it would satisfy the arrival check by itself before
        // the reload had started.
        ASSERT_TRUE(StepFrames([&] { return !first && InScene(Scene::MyPage) && Page() && Page()->Arrived(); })) << Describe();
        EXPECT_EQ(runtime.runtime.Find("MessageWindow"), nullptr) << "the rebuilt home plays no step";
    }
    // Extra frames give a late or repeated request the chance to show up in the list.
    runtime.Step(10);
    EXPECT_EQ(HomePaths(), c.paths);
}

// In the last row the home screen arrives twice, so the badge is requested twice. The login bonus
// appears only the second time, when the tutorial has ended.
INSTANTIATE_TEST_SUITE_P(
    Table, MyPageTutorialStep,
    testing::Values(MyPageTutorialCase{"Gacha", 6, SystemMessageType::TutorialInductionGacha, true, {"present/badge"}},
                    MyPageTutorialCase{"Party", 7, SystemMessageType::TutorialPartyInfo, true, {"present/badge"}},
                    MyPageTutorialCase{"HowToPlay", 10, SystemMessageType::TutorialEnd, false,
                                       {"present/badge", "tutorial/tutorialDone", "tutorial/setTutorialProgress",
                                        "tutorial/setDescriptionOfFunctionProgress", "user/loginBonus",
                                        "present/badge"}}),
    [](const testing::TestParamInfo<MyPageTutorialCase>& info) { return std::string(info.param.name); });

}  // namespace
