/*
 * Checks what the episode select popup lists, where its close button leads and what a tap on an
 * episode does. Each test adds quest rows, builds the tree from them and only then creates the
 * popup, since its buttons come from that tree. Depending on the form and the episode's state, a
 * tap opens the route map, does nothing or replays the cleared story scenes. The replay tests
 * share StoryEpisode, which packs the scripts, and PlayThrough, which ends scene after scene and
 * records what was seen.
 */
#include "quest/menus/EpisodeSelect.h"

#include "CatalogSelectFixture.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "quest/routes/EpisodeQuest.h"
#include "ui/SceneCanvases.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<int32_t>;

// The route map packed for the story episode. The numbers in its node names, 03 and 01, match the
// script folders that StoryEpisode writes beside it.
constexpr const char* EpisodeSelectStoryRoutes =
    R"({"name": "routes", "children": [{"name": "route1", "children": [{"name": "start"}, {"name": "p1_s1_sc03"}, {"name": "end_sc01"}]}]})";

struct EpisodeSelectTest : quest_testing::CatalogSelectFixture {
    static SoundManager& Sound() { return *SoundManager::Instance(); }
    /// Main episode 1 in the archive: its route-0 group (scenario 1, all three scripts) and its
    /// route-1 group (scenario 3, only the after-battle script), both cleared unless told otherwise.
    void StoryEpisode(bool cleared = true) {
        MainRow(1, 1, 1, cleared);
        // A second group for episode 1, on route 1, next to the route-0 group that comes with the
        // row.
        quest_rows::Group(11, 1, 1);
        quest_rows::Quest(1100, 11);
        Archive(1);
        Build();
        // Group 11 was added by hand, so the cleared flag given to MainRow does not reach it, and
        // it has to be cleared here once the tree exists.
        if (cleared) quest_rows::ClearGroup(11);
        // Written after Build, which puts a bare route map pack at the same path for each listed
        // episode. The scripts stand in the reverse of their playing order, so a replay in the
        // right order cannot come from the order in the pack.
        WriteBundle(EpisodeQuest::PackBundlePath(quest_rows::EpisodeNode(1)->ToPackFileName().substr(5)),
                    {{"routes.prefab", "template", "", EpisodeSelectStoryRoutes},
                     {"03/after_battle.bytes", "text", "", Scene("three after battle")},
                     {"01/after_battle.bytes", "text", "", Scene("one after battle")},
                     {"01/after_anabasis.bytes", "text", "", Scene("one after the walk")},
                     {"01/before_anabasis.bytes", "text", "", Scene("one before the walk")}});
    }
    // Wraps one line into a minimal script. The same text is packed and later compared with what
    // the view has loaded, so a distinct line is enough to tell which script ran.
    static std::string Scene(const std::string& line) { return "<name=カイ>," + line + ",<key=1>,<end=1>"; }
    Avg* StoryView() const { return test.runtime.FindObjectOfType<Avg>(); }
    // Counts the active covers directly under the select. A number rather than a yes or no also
    // shows when covers pile up.
    static int BlackBoards(const EpisodeSelect& select) {
        int count = 0;
        for (const engine::Object* child : select.GetObject().Children())
            if (child->Name() == EpisodeSelect::BlackBoardName && child->ActiveSelf()) ++count;
        return count;
    }

    // One entry per scene in each list, so the same index in all three belongs to the same scene.
    struct Played {
        std::vector<std::string> scripts;
        std::vector<int> coversWhilePlaying;
        std::vector<int> coversBetween;
    };
    /// Plays every scene of the running replay to its end. During each one the script changes the
    /// music and keeps the view from playing the music of its start again, and the back key is pressed.
    Played PlayThrough(const engine::Ref<EpisodeSelect>& select) {
        Played played;
        while (select && select->IsRunningAnyEnumerators()) {
            // Waits for the scene's script to run, or for the replay to be over, so that the pass
            // after the last scene does not use up its 120 frames and fail.
            const bool running = StepUntil(
                [&] {
                    Avg* view = StoryView();
                    const auto* runner = view ? view->GetObject().GetComponent<ScriptAction>() : nullptr;
                    return (runner && runner->IsActive()) || !select->IsRunningAnyEnumerators();
                },
                120);
            EXPECT_TRUE(running);
            Avg* view = StoryView();
            // No view means that the replay ended during the wait; leaving before anything is
            // recorded keeps the three lists equally long.
            if (!running || !view) break;
            played.scripts.push_back(view->ScenarioScriptText().value_or(""));
            played.coversWhilePlaying.push_back(BlackBoards(*select));
            // With the view's own restoring switched off and other music playing, only the select
            // can bring the starting music back.
            view->IsEndPlayPrevBGM = false;
            Sound().PlayBgm("bgm_story", 0, 0);
            PressBack();
            EXPECT_FALSE(select->IsRunningDisappearEnumeartor()) << "no back key during a scene";
            // Ends the scene through the shared exit flag instead of playing its lines; the view
            // has to be gone within 90 frames.
            ScenarioUtility::Instance().IsExit = true;
            EXPECT_TRUE(StepUntil([&] { return !StoryView(); }, 90));
            played.coversBetween.push_back(BlackBoards(*select));
            // A cover that is present has to hide everything: as large as the system canvas,
            // opaque black and the last child, which is drawn over its siblings.
            if (const engine::Object* cover = select->GetObject().Find(EpisodeSelect::BlackBoardName)) {
                EXPECT_EQ(cover->GetComponent<engine::RectTransform>()->Size(),
                          SceneCanvases::SystemCanvas()->GetComponent<engine::RectTransform>()->Size());
                EXPECT_EQ(cover->GetComponent<engine::Image>()->GetColor(), (engine::Color{0, 0, 0, 1}));
                EXPECT_EQ(select->GetObject().Children().back(), cover) << "over the list";
            }
        }
        return played;
    }
};

struct PageCloseCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* what;
    EpisodeCatalogForm form;
    EpisodeCatalogTab tab;
};

// The fixture already derives from the gtest base, so only the parameter interface is added. A
// type of its own keeps the plain tests below free of parameters.
struct EpisodeSelectFromAPage : EpisodeSelectTest, testing::WithParamInterface<PageCloseCase> {};

// A select opened from a catalog page has no chapter select to return to. Closing it creates the
// catalog again with the same form and tab, while the select is still disappearing.
TEST_P(EpisodeSelectFromAPage, ClosesToTheCatalogOnThePagesTab) {
    const engine::Ref<EpisodeSelect> select = Shown(EpisodeSelect::Create({}, GetParam().form, GetParam().tab, false));
    ASSERT_TRUE(select);
    EXPECT_EQ(select->Form(), GetParam().form);
    ASSERT_NO_FATAL_FAILURE(Tap(select->NodeGroup().CloseButton));
    EXPECT_TRUE(select->IsRunningDisappearEnumeartor());
    EXPECT_EQ(Last<ChapterSelect>(), nullptr);
    EpisodeCatalog* catalog = Last<EpisodeCatalog>();
    ASSERT_NE(catalog, nullptr);
    EXPECT_TRUE(catalog->HasStartedAppear());
    EXPECT_EQ(catalog->Form(), GetParam().form);
    EXPECT_EQ(catalog->Tab(), GetParam().tab);
}

// Each tab appears once and both forms are used, so a close that fell back to a fixed form or tab
// would fail in some case.
INSTANTIATE_TEST_SUITE_P(
    Tabs, EpisodeSelectFromAPage,
    testing::Values(PageCloseCase{"Main", EpisodeCatalogForm::ScenarioList, EpisodeCatalogTab::Main},
                    PageCloseCase{"Chara", EpisodeCatalogForm::ScenarioList, EpisodeCatalogTab::Chara},
                    PageCloseCase{"Event", EpisodeCatalogForm::ChallengeableList, EpisodeCatalogTab::Event},
                    PageCloseCase{"Extra", EpisodeCatalogForm::ChallengeableList, EpisodeCatalogTab::Extra}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EpisodeSelectTest, ListsTheQualifyingEpisodesOfTheChapterInTableOrder) {
    MainRow(3, 1, 2);
    MainRow(1, 1, 1);
    MainRow(2, 1, 2);
    MainRow(4, 2, 2);
    MainRow(5, 1, 2, false);
    MainRow(6, 1, 2);
    Build();
    EpisodeSelect* select = EpisodeSelect::CreateForMain(1, 2, EpisodeCatalogForm::ChallengeableList, false);
    ASSERT_NE(select, nullptr);
    // Episode 1 is in chapter 1 and episode 4 in section 2, so both drop out. Episode 3 comes
    // before 2 because its row was added first. Episode 5 is not cleared but can be played, and it
    // holds back 6.
    EXPECT_EQ(ButtonIds(select->NodeGroup().ScrollContent.Get()), (Ids{3, 2, 5})) << "6 waits for 5";
    Archive(2);
    EpisodeSelect* archive = EpisodeSelect::CreateForMain(1, 2, EpisodeCatalogForm::ScenarioList, false);
    ASSERT_NE(archive, nullptr);
    // In the archive form being cleared is not enough: 3 is cleared too, but only 2 was put in the
    // archive.
    EXPECT_EQ(ButtonIds(archive->NodeGroup().ScrollContent.Get()), (Ids{2}));
}

TEST_F(EpisodeSelectTest, APlayableTapOpensTheRouteMapWithTheButtonsCopyAndEveryDrillDownPopupGoes) {
    MainRow(1, 1, 1);
    MainRow(2, 1, 2);
    Build();
    const engine::Ref<EpisodeCatalog> catalog = Shown(EpisodeCatalog::Create(EpisodeCatalogForm::ChallengeableList, EpisodeCatalogTab::Main));
    const engine::Ref<ChapterSelect> chapters = Shown(ChapterSelect::CreateForMain(1, {1, 2}, EpisodeCatalogForm::ChallengeableList));
    const engine::Ref<EpisodeSelect> select = Shown(EpisodeSelect::CreateForMain(1, 2, EpisodeCatalogForm::ChallengeableList, true));
    ASSERT_TRUE(catalog && chapters && select);
    EpisodeListButton* tapped = ButtonOf(select->NodeGroup().ScrollContent.Get(), 2);
    ASSERT_NE(tapped, nullptr);
    TapRow(*tapped);
    // No frame has been stepped since the tap: all three popups start to close, and the route map
    // opens, within the click itself.
    EXPECT_TRUE(select->IsRunningDisappearEnumeartor());
    EXPECT_TRUE(chapters->IsRunningDisappearEnumeartor());
    EXPECT_TRUE(catalog->IsRunningDisappearEnumeartor());
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 2);
    ASSERT_NE(EpisodeQuest::Instance(), nullptr);
    EXPECT_EQ(EpisodeQuest::Instance()->SaveQuestEpisode(), quest_rows::EpisodeNode(2));
    const EpisodeListButton* copy = CopyOf(2, *tapped);
    ASSERT_NE(copy, nullptr);
    // The copy takes the exact place of the tapped button, which turns fully transparent, so the
    // two are not seen together.
    EXPECT_EQ(copy->GetObject().Position(), tapped->GetObject().Position());
    EXPECT_FLOAT_EQ(AlphaOf(*tapped), 0);
    test.Step(PopupFrames);
    EXPECT_FALSE(select);
    EXPECT_FALSE(chapters);
    EXPECT_FALSE(catalog);
}

TEST_F(EpisodeSelectTest, AnUnplayableTapDoesNothing) {
    // Episode 200921 waits for 200922, which is not cleared, so it is listed but cannot be
    // challenged.
    EventRow(200921, OpenPeriod, 0, 200922);
    EventRow(200922, OpenPeriod, 0, 0, false);
    Build();
    const engine::Ref<EpisodeSelect> select =
        Shown(EpisodeSelect::CreateForEvent(OpenPeriod, 1, EpisodeCatalogForm::ChallengeableList, EpisodeCatalogTab::Event, false));
    ASSERT_TRUE(select);
    EpisodeListButton* tapped = ButtonOf(select->NodeGroup().ScrollContent.Get(), 200921);
    ASSERT_NE(tapped, nullptr);
    ASSERT_FALSE(quest_rows::EpisodeNode(200921)->IsChallengeable());
    TapRow(*tapped);
    // A few frames are stepped first, so that a delayed reaction would show up as well.
    test.Step(3);
    EXPECT_FALSE(select->IsRunningDisappearEnumeartor());
    EXPECT_EQ(EpisodeQuest::Instance(), nullptr);
    EXPECT_EQ(TemporaryData::QuestData().episode_id, 0);
    EXPECT_FLOAT_EQ(AlphaOf(*tapped), 1);
}

TEST_F(EpisodeSelectTest, AnArchiveTapReplaysTheClearedScenesInOrderWithACoverBetweenThemAndTheMusicBack) {
    StoryEpisode();
    Sound().PlayBgm("bgm004", 0, 0);
    const engine::Ref<EpisodeSelect> select =
        Shown(EpisodeSelect::CreateForMain(1, 1, EpisodeCatalogForm::ScenarioList, false));
    ASSERT_TRUE(select);
    EpisodeListButton* tapped = ButtonOf(select->NodeGroup().ScrollContent.Get(), 1);
    ASSERT_NE(tapped, nullptr);
    TapRow(*tapped);
    ASSERT_NE(StoryView(), nullptr) << "the first scene starts at once";
    EXPECT_EQ(StoryView()->GetObject().Parent(), PopupBase::ParentNode());

    const Played played = PlayThrough(select);
    // Scenario 1 plays its three scripts in story order, then scenario 3 its single one.
    EXPECT_EQ(played.scripts, (std::vector<std::string>{Scene("one before the walk"), Scene("one after the walk"),
                                                         Scene("one after battle"), Scene("three after battle")}));
    // The cover is already there during the first scene and stays through the third. It is gone
    // while the fourth plays, so the end of that scene uncovers the list directly.
    EXPECT_EQ(played.coversWhilePlaying, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(played.coversBetween, (std::vector<int>{1, 1, 1, 0}));
    ASSERT_TRUE(select);
    EXPECT_FALSE(select->IsRunningDisappearEnumeartor()) << "the select stays open";
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm004");
    // The key that was ignored during the scenes closes the select again now.
    PressBack();
    EXPECT_TRUE(select->IsRunningDisappearEnumeartor()) << "usable again after the last scene";
}

TEST_F(EpisodeSelectTest, WithoutMusicAtTheStartNoneIsAskedForAtTheEnd) {
    StoryEpisode();
    const engine::Ref<EpisodeSelect> select =
        Shown(EpisodeSelect::CreateForMain(1, 1, EpisodeCatalogForm::ScenarioList, false));
    ASSERT_TRUE(select);
    // Starts the replay directly, without going through a button.
    select->StartScenarioReplay(1);
    EXPECT_EQ(PlayThrough(select).scripts.size(), 4u);
    // With no music remembered from the start, the select neither stops nor replaces what is
    // playing.
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm_story") << "the music the scenes left";
}

TEST_F(EpisodeSelectTest, AnEpisodeWithNothingToPlayOnlyRestoresTheMusic) {
    // The scripts are in the pack, but neither group is cleared, so no scene qualifies.
    StoryEpisode(false);
    Sound().PlayBgm("bgm004", 0, 0);
    const engine::Ref<EpisodeSelect> select =
        Shown(EpisodeSelect::CreateForMain(1, 1, EpisodeCatalogForm::ChallengeableList, false));
    ASSERT_TRUE(select);
    select->StartScenarioReplay(1);
    // Checked without stepping a frame: with nothing to play, the replay is finished by the time
    // the call returns.
    EXPECT_FALSE(select->IsRunningAnyEnumerators());
    EXPECT_EQ(StoryView(), nullptr);
    EXPECT_EQ(Sound().GetCurrentBgmName(), "bgm004");
}

}  // namespace
