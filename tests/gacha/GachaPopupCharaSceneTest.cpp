// The character-scene popup over the gacha scene after a login against the development server: the
// episode paths, the rows of the episode characters by rarity, the scene button, the scenes played in
// order with the cover between them, the music after them and the back key while they play.
#include "gacha/GachaPopupCharaScene.h"

#include "GachaSceneFixture.h"
#include "content/AssetBundleCache.h"
#include "content/MasterDerivedState.h"
#include "content/MasterQuestSubEpisode.h"
#include "content/SoundManager.h"
#include "content/TableCsvReader.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "scenario/ScenarioComponents.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/ScriptAction.h"
#include "scenario/view/Avg.h"
#include "shell/TestSoundService.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/SeamRegistration.h"
#include "state/possession/SaveCharacter.h"
#include "state/progress/MasterDerivedSaveData.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaOdds.h"
#include "ui/SceneCanvases.h"
#include "ui/Thum205x115.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct CharaScenePathCase {
    int32_t charaId;
    int32_t mapSymbolId;
    const char* path;
};

class GachaPopupCharaScenePaths : public testing::TestWithParam<CharaScenePathCase> {};

TEST_P(GachaPopupCharaScenePaths, PadTheCharacterToFiveDigitsAndTheMapSymbolToThree) {
    const CharaScenePathCase& row = GetParam();
    EXPECT_EQ(GachaPopupCharaScene::EpisodePath(row.charaId, row.mapSymbolId), row.path);
}

// The widths are minimums, not limits: 123 is filled up to 00123, while 123456 and 1234 are longer
// than their field and keep all their digits.
INSTANTIATE_TEST_SUITE_P(Table, GachaPopupCharaScenePaths,
                         testing::Values(CharaScenePathCase{123, 7, "Pack_c00123_ch01_ep01_sym007"},
                                         CharaScenePathCase{123456, 7, "Pack_c123456_ch01_ep01_sym007"},
                                         CharaScenePathCase{10009, 3, "Pack_c10009_ch01_ep01_sym003"},
                                         CharaScenePathCase{10001, 1234, "Pack_c10001_ch01_ep01_sym1234"}));

// Builds the gacha by parsing a one-row CSV, so the object comes from the row reader like a
// table's. Only the odds group varies. Step has to move to the data row before FromRow reads it.
// The checks are EXPECT and not ASSERT because a fatal assertion cannot be used in a function that
// returns a value.
std::shared_ptr<const TemporaryGacha> SceneGacha(int32_t oddsGroup) {
    const std::string csv =
        "id,gacha_group_id,type,gacha_odds_group_id,last_gacha_odds_group_id,number,paid_type,"
        "item_id,price,button_no,reference_gacha_name,title,sub_title,daily_draw_limit\n"
        "95,1,1," +
        std::to_string(oddsGroup) + ",0,10,0,1,500,1,,t,s,0\n";
    auto reader = TableCsvReader::Load("gacha.csv", csv);
    EXPECT_TRUE(reader.Ok());
    EXPECT_TRUE(reader->Step());
    return TemporaryGacha::FromRow(*reader);
}

// The parameters are in order of use by the tests, not in column order. The defaults, group 9 and
// type 4, give a character in the odds group that OpenOn's gacha reads, so a test names a group or
// type only for a row that should be left out.
std::shared_ptr<const TemporaryGachaOdds> SceneOdds(int32_t reward, int32_t recommended, int32_t group = 9,
                                                    int32_t type = 4) {
    // Gives each row its own id, the first being 901. The counter runs on through all tests of the
    // process, so no test may expect a certain odds id.
    static int32_t next = 900;
    const std::string csv = "id,gacha_odds_group_id,weight,reward_type,reward_id,recommended,is_label,sort_no\n" +
                            std::to_string(++next) + "," + std::to_string(group) + ",10," + std::to_string(type) + "," +
                            std::to_string(reward) + "," + std::to_string(recommended) + ",0,1\n";
    auto reader = TableCsvReader::Load("gacha_odds_9.csv", csv);
    EXPECT_TRUE(reader.Ok());
    EXPECT_TRUE(reader->Step());
    return TemporaryGachaOdds::FromRow(*reader);
}

constexpr int32_t CharaSceneWitch = 10009;    // UR, the sample's episode on map symbol 3 with its bundle
constexpr int32_t CharaSceneEmpress = 10013;  // LE, without an episode record
constexpr int32_t CharaSceneWitchEpisode = 100003;
constexpr const char* CharaSceneWitchTitle = "紅蓮の記憶";

class GachaPopupCharaSceneTest : public gacha_test::GachaSceneFixture {
protected:
    void SetUp() override {
        GachaSceneFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        ScenarioUtility::Reset();
        RegisterScenarioComponents(runtime.runtime.Registry());
        // The login's master load builds the quest tree, and with it the sample's episode records.
        MasterDerivedSaveData::Register();
        // The order matters: the gacha scene is entered from home. The wrapper ends SetUp when a
        // step fails fatally; without it the next step would run from the wrong scene.
        ASSERT_NO_FATAL_FAILURE(ReachHome());
        ASSERT_NO_FATAL_FAILURE(ReachGacha());
        // Nothing after this talks to the server: the sound service's scratch settings may stand in.
        sounds = std::make_unique<shell_testing::TestSoundService>(
            runtime, std::vector<shell_testing::TestSoundService::Cue>{{GachaPopupCharaScene::OkSe, 0.2}});
    }
    // Undoes SetUp from the last step back. The sound service was built on the runtime, so it goes
    // before the base takes that down. GoogleTest calls TearDown after a skipped SetUp too; the
    // pointer is then null and the reset does nothing.
    void TearDown() override {
        sounds.reset();
        ScenarioUtility::Reset();
        // The registration is static and would outlive the fixture, so it is emptied for the tests
        // that follow in the same process.
        SeamRegistration<MasterDerivedState>::Set(nullptr);
        GachaSceneFixture::TearDown();
    }

    /// A character episode record of the character, not cleared and not unlocked, as the quest tree
    /// would hold it.
    static void EpisodeRecord(int32_t id, int32_t charaId, int32_t mapSymbolId, const std::string& title) {
        auto episode = std::make_shared<SaveQuestEpisode>();
        episode->master =
            std::make_shared<MasterQuestSubEpisode>(id, charaId, 1, mapSymbolId, 1, title, 0, charaId, 999999, 99);
        // The list is keyed by episode id, and a record already held under the id is replaced. A
        // test that wants to keep the sample's records must pick an unused id.
        SaveData::QuestEpisodeList()[id] = episode;
    }
    // Opens the popup for a gacha of odds group 9 with the given table and runs a single frame.
    // The appear animation may still be running on return, so tests that press a key or play
    // scenes first wait for its end.
    GachaPopupCharaScene* OpenOn(GachaCatalogue::OddsRows table) {
        GachaPopupCharaScene* popup = GachaPopupCharaScene::Open(SceneGacha(9), std::move(table));
        runtime.Step();
        return popup;
    }
    static std::vector<int32_t> RowIds(const GachaPopupCharaScene& popup) {
        std::vector<int32_t> ids;
        for (const auto& row : popup.Rows()) ids.push_back(row.charaId);
        return ids;
    }
    // Asks for the node's own active flag, not that of its parents. A node that is not found
    // counts as not shown.
    static bool Shown(const GachaPopupCharaScene& popup, const std::string& name) {
        const engine::Object* node = popup.GetObject().FindDescendant(name);
        return node && node->ActiveSelf();
    }
    // Counts the active covers among the popup's direct children. A count rather than a yes or no
    // also catches a second cover laid over the first.
    static int BlackBoards(const GachaPopupCharaScene& popup) {
        int count = 0;
        for (const engine::Object* child : popup.GetObject().Children())
            if (child->Name() == GachaPopupCharaScene::BlackBoardName && child->ActiveSelf()) ++count;
        return count;
    }
    // Searches the whole runtime and not the popup, because the story view hangs beside the popup
    // under the popups' common parent. The result is null while no scene is up.
    Avg* StoryView() const { return runtime.runtime.FindObjectOfType<Avg>(); }

    std::unique_ptr<shell_testing::TestSoundService> sounds;

    // The two lists run in step: entry i of each belongs to the i-th scene played.
    struct Played {
        std::vector<std::string> scripts;
        std::vector<int> coversWhilePlaying;
    };
    /// Plays every scene of the press to its end, pressing the back key during each.
    Played PlayThrough(const engine::Ref<GachaPopupCharaScene>& popup) {
        Played played;
        // The reference is tested first because it turns false once the popup is destroyed, and
        // IsPlaying may then no longer be called.
        while (popup && popup->IsPlaying()) {
            // Waits up to 200 frames for a scene whose script is running. The end of playing also
            // ends the wait; otherwise the round after the last scene would use up all the frames
            // and fail.
            const bool running = StepFrames(
                [&] {
                    Avg* view = StoryView();
                    const auto* runner = view ? view->GetObject().GetComponent<ScriptAction>() : nullptr;
                    return (runner && runner->IsActive()) || !popup->IsPlaying();
                },
                200);
            EXPECT_TRUE(running);
            // Held as a reference so that the wait below can see the view being destroyed; a raw
            // pointer would be left dangling.
            const engine::Ref<Avg> view = StoryView();
            // Leaves when playing ended without another view, and also after a timeout, where a
            // popup that still says it is playing would keep the loop going forever.
            if (!running || !view) break;
            EXPECT_EQ(view->GetObject().Parent(), PopupBase::ParentNode());
            played.scripts.push_back(view->ScenarioScriptText().value_or(""));
            played.coversWhilePlaying.push_back(BlackBoards(*popup));
            // A cover exists only in some cases, so its size is checked just where one is found.
            // It must match the system canvas, or the gacha scene would show at its edges between
            // two scenes.
            if (const engine::Object* cover = popup->GetObject().Find(GachaPopupCharaScene::BlackBoardName)) {
                EXPECT_EQ(cover->GetComponent<engine::RectTransform>()->Size(),
                          SceneCanvases::SystemCanvas()->GetComponent<engine::RectTransform>()->Size());
            }
            EXPECT_NO_FATAL_FAILURE(PressBackKey());
            EXPECT_FALSE(popup->IsRunningDisappearEnumeartor()) << "no back key during a scene";
            // Raising the exit flag ends the scene without playing its text, and the view's
            // destruction shows that it is over. The flag is shared by all scenes, so it is
            // lowered again before the next round; otherwise the second scene would run with the
            // exit already asked for.
            ScenarioUtility::Instance().IsExit = true;
            EXPECT_TRUE(StepFrames([&] { return !view; }, 120));
            ScenarioUtility::Instance().IsExit = false;
        }
        return played;
    }
};

TEST_F(GachaPopupCharaSceneTest, TheCharacterButtonOpensTheMainGachasEpisodeCharacters) {
    engine::Object* button = Node("button_charalist");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->ActiveSelf()) << "the sample's main gacha has episode characters";
    // Raises the click on the button itself, without a pointer or hit test, then runs a frame
    // before looking for the popup.
    button->GetComponent<engine::Button>()->OnClick().Raise();
    runtime.Step();
    auto* popup = runtime.runtime.FindObjectOfType<GachaPopupCharaScene>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GachaData(), Buttons().MainGacha());
    EXPECT_EQ(RowIds(*popup), (std::vector<int32_t>{CharaSceneWitch}))
        << "the episode character of rarity R gets no row";
    EXPECT_FALSE(Gacha::Instance()->IsDetailAnim) << "the pages stop while the popup is open";
    const auto* pickup =
        popup->GetObject().FindDescendant(GachaPopupCharaScene::PickupName)->GetComponent<engine::Image>();
    EXPECT_EQ(pickup->GetSprite(), AssetBundleCache::GetSprite("Download/Gacha/Pack_g00001/Image/episode_pickup.png"));
    ASSERT_TRUE(StepFrames([&] { return !popup->IsRunningAppearEnumeartor(); }));
    // The reference turns false when the popup is destroyed, which is how the test sees that
    // closing has finished. The raw pointer must not be used after that.
    const engine::Ref<GachaPopupCharaScene> held(popup);
    popup->GetObject().Find("button_common_close")->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_TRUE(StepFrames([&] { return !held; }));
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);
}

// The rows are character ids in the order expected on the popup. An empty list also means that the
// notice for an empty popup must be visible; a filled one means that it must be hidden.
struct CharaSceneRowsCase {
    const char* what;
    std::vector<std::shared_ptr<const TemporaryGachaOdds>> odds;
    std::vector<int32_t> rows;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class GachaPopupCharaSceneRows : public GachaPopupCharaSceneTest,
                                 public testing::WithParamInterface<CharaSceneRowsCase> {};

TEST_P(GachaPopupCharaSceneRows, ListOnlyTheEpisodeCharactersOfTheOrdinaryOddsByRarity) {
    const CharaSceneRowsCase& row = GetParam();
    GachaPopupCharaScene* popup = OpenOn(row.odds);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(RowIds(*popup), row.rows);
    for (const std::string& name : row.shown) EXPECT_TRUE(Shown(*popup, name)) << name;
    for (const std::string& name : row.hidden) EXPECT_FALSE(Shown(*popup, name)) << name;
    EXPECT_EQ(popup->GetObject().Find(GachaPopupCharaScene::EmptyNoticePath)->ActiveSelf(), row.rows.empty());
}

// In the first case 10012 drops out for its group 8, 20005 for its reward type 5, 10003 for rarity
// R, 99999 as unknown, and 10011 and 10010 for their recommended values 1 and 0. That leaves the
// two characters marked 2 and 3. The last case gives 10006 before 10005 to show that rows of one
// rarity keep the table's order and are not sorted by id.
INSTANTIATE_TEST_SUITE_P(
    Table, GachaPopupCharaSceneRows,
    testing::Values(CharaSceneRowsCase{"OtherGroupsOtherRewardsRAndUnknownCharactersGetNone",
                                       {SceneOdds(10012, 2, 8), SceneOdds(CharaSceneWitch, 2),
                                        SceneOdds(20005, 2, 9, 5), SceneOdds(10003, 3), SceneOdds(99999, 2),
                                        SceneOdds(CharaSceneEmpress, 3), SceneOdds(10011, 1), SceneOdds(10010, 0)},
                                       {CharaSceneWitch, CharaSceneEmpress},
                                       {"Ref_Node_LE_Character", "probability_base_title_LE", "Ref_Node_UR_Character",
                                        "probability_base_title UR"},
                                       {"Ref_Node_SR_Character", "probability_base_title SR"}},
                    CharaSceneRowsCase{
                        "NoneMarkedForTheEpisodeShowsTheNotice",
                        {SceneOdds(CharaSceneWitch, 0), SceneOdds(CharaSceneEmpress, 1), SceneOdds(10005, 1)},
                        {},
                        {},
                        {"Ref_Node_LE_Character", "probability_base_title_LE", "Ref_Node_UR_Character",
                         "probability_base_title UR", "Ref_Node_SR_Character", "probability_base_title SR"}},
                    CharaSceneRowsCase{"SRAloneInTableOrder",
                                       {SceneOdds(10006, 3), SceneOdds(10005, 2)},
                                       {10006, 10005},
                                       {"Ref_Node_SR_Character", "probability_base_title SR"},
                                       {"Ref_Node_LE_Character", "probability_base_title_LE", "Ref_Node_UR_Character",
                                        "probability_base_title UR"}}),
    [](const testing::TestParamInfo<CharaSceneRowsCase>& info) { return std::string(info.param.what); });

// Three rows over two rarity nodes: the first two characters share the UR node and the third is
// alone under LE. Only the first has episodes, the sample's and the one added here, so rows with
// and without an episode stand side by side.
TEST_F(GachaPopupCharaSceneTest, ARowShowsTheCharacterAndItsFirstEpisodeAndTheLastRowOfANodeHasNoDivider) {
    // After the sample's own episode of the character, on map symbol 3.
    EpisodeRecord(190002, CharaSceneWitch, 5, "二話");
    GachaPopupCharaScene* popup =
        OpenOn({SceneOdds(CharaSceneWitch, 2), SceneOdds(10010, 2), SceneOdds(CharaSceneEmpress, 2)});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Rows().size(), 3u);
    const auto& witch = popup->Rows()[0];
    EXPECT_EQ(witch.episodePath, "Pack_c10009_ch01_ep01_sym003") << "the first episode in the records' order";
    EXPECT_EQ(FindNodeComponent<engine::Text>(*witch.view, "text_name")->GetText(), "リゼ");
    EXPECT_EQ(FindNodeComponent<engine::Text>(*witch.view, "layer_content/text_episode_title")->GetText(),
              CharaSceneWitchTitle);
    const engine::Object* host = witch.view->Find("Thum205x115");
    // Exactly one child: the thumbnail is put into its host once, at x 0, so that it does not
    // stand off from its frame.
    ASSERT_EQ(host->ChildCount(), 1u);
    const auto* thumbnail = host->Children().front()->GetComponent<Thum205x115>();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(host->Children().front()->LocalPosition().x, 0);
    EXPECT_EQ(witch.view->Parent()->Name(), "Ref_Node_UR_Character");
    // The divider depends on the next row in the same node, not in the whole list. Row 0 has row 1
    // after it under UR and keeps its line; row 1 loses it although row 2 follows in the list.
    EXPECT_TRUE(witch.view->Find("present_line_partition")->ActiveSelf());
    EXPECT_FALSE(popup->Rows()[1].view->Find("present_line_partition")->ActiveSelf()) << "the last UR row";
    EXPECT_FALSE(popup->Rows()[2].view->Find("present_line_partition")->ActiveSelf()) << "the only LE row";
    // A character without an episode record still gets its row, with an empty path and title.
    EXPECT_TRUE(popup->Rows()[1].episodePath.empty());
    EXPECT_EQ(FindNodeComponent<engine::Text>(*popup->Rows()[1].view, "layer_content/text_episode_title")->GetText(),
              "");

    // A row without an episode does nothing.
    popup->Rows()[2].view->Find("button_episode")->GetComponent<engine::Button>()->OnClick().Raise();
    runtime.Step();
    EXPECT_FALSE(popup->IsPlaying());
    EXPECT_EQ(StoryView(), nullptr);
}

TEST_F(GachaPopupCharaSceneTest, AnUnownedCharactersLockedEpisodePlaysBothScenesFromItsBundleThenTheGachaMusic) {
    const auto& owned = SaveData::CharacterList();
    // The test means something only if the character is not owned and, as checked below, its
    // episode is locked. Both are facts of the sample data, so they are confirmed before the popup
    // opens.
    ASSERT_TRUE(
        std::none_of(owned.begin(), owned.end(), [](const auto& c) { return c && c->chara_id == CharaSceneWitch; }));
    const auto episode = SaveData::QuestEpisodeList().find(CharaSceneWitchEpisode);
    ASSERT_NE(episode, SaveData::QuestEpisodeList().end()) << "the sample's episode of the character";
    // Not challengeable means locked in the quest tree. The popup has to play the scenes all the
    // same.
    EXPECT_FALSE(episode->second->IsChallengeable());
    const engine::Ref<GachaPopupCharaScene> popup = OpenOn({SceneOdds(CharaSceneWitch, 2)});
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepFrames([&] { return !popup->IsRunningAppearEnumeartor(); }));
    // Puts on other music first, so that finding bgm004 at the end proves that the popup changed
    // it.
    SoundManager::Instance()->PlayBgm("bgm_story", 0, 0);
    auto& play = *popup->Rows()[0].view->Find("button_episode")->GetComponent<engine::Button>();
    // Both clicks arrive with no frame between them. The second must find the popup already
    // playing and start nothing, or the scripts would be recorded twice.
    play.OnClick().Raise();
    play.OnClick().Raise();
    EXPECT_TRUE(popup->IsPlaying());
    const std::string bundle = "Download/EpisodeCharacter/Pack_c10009_ch01_ep01_sym003";
    // The expected scripts are read from the bundle itself, so the comparison holds whatever their
    // text is. Both must exist before they are dereferenced below.
    const auto before = AssetBundleCache::GetScenarioText(bundle, GachaPopupCharaScene::BeforeBattleScript);
    const auto after = AssetBundleCache::GetScenarioText(bundle, GachaPopupCharaScene::AfterBattleScript);
    ASSERT_TRUE(before && after) << "the sample's episode bundle holds both scripts";
    const Played played = PlayThrough(popup);
    EXPECT_EQ(played.scripts, (std::vector<std::string>{*before, *after})) << "two presses in a frame play once";
    // One cover is up during the first scene, because a second follows, and none is left during
    // the second.
    EXPECT_EQ(played.coversWhilePlaying, (std::vector<int>{1, 0}));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsRunningDisappearEnumeartor()) << "the popup stays open";
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), "bgm004");
    // The same key that did nothing during the scenes works again, which shows that the block ends
    // with them.
    ASSERT_NO_FATAL_FAILURE(PressBackKey());
    EXPECT_TRUE(popup->IsRunningDisappearEnumeartor()) << "the back key closes it again after the scenes";
}

// A missing value stands for a script that the episode does not have. The expected scripts and
// cover counts match entry by entry, and both are empty when nothing is played.
struct CharaScenesCase {
    const char* what;
    std::optional<std::string> before;
    std::optional<std::string> after;
    std::vector<std::string> played;
    std::vector<int> covers;
};

class GachaPopupCharaSceneScenes : public GachaPopupCharaSceneTest,
                                   public testing::WithParamInterface<CharaScenesCase> {};

// Hands the scripts straight to PlayScenes, so each combination can be tried without a bundle that
// holds it. The gacha music must return in all of them, even when no scene was played.
TEST_P(GachaPopupCharaSceneScenes, PlayWhatThereIsWithTheCoverOnlyBetweenTwoThenTheGachaMusic) {
    const CharaScenesCase& row = GetParam();
    const engine::Ref<GachaPopupCharaScene> popup = OpenOn({SceneOdds(CharaSceneWitch, 2)});
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepFrames([&] { return !popup->IsRunningAppearEnumeartor(); }));
    SoundManager::Instance()->PlayBgm("bgm_story", 0, 0);
    popup->PlayScenes(row.before, row.after);
    const Played played = PlayThrough(popup);
    EXPECT_EQ(played.scripts, row.played);
    EXPECT_EQ(played.coversWhilePlaying, row.covers);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsPlaying());
    EXPECT_EQ(BlackBoards(*popup), 0);
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), "bgm004");
}

// Two very short scripts that differ in their one spoken character, 前 or 後, so the recorded texts
// show which was played and in what order.
const std::string CharaSceneFirst = "<name=リゼ>,前,<key=1>,<end=1>";
const std::string CharaSceneSecond = "<name=リゼ>,後,<key=1>,<end=1>";

// Only the case with both scripts expects a cover, as 1 then 0. A single scene has no gap to hide
// and expects 0.
INSTANTIATE_TEST_SUITE_P(
    Table, GachaPopupCharaSceneScenes,
    testing::Values(CharaScenesCase{"BeforeOnly", CharaSceneFirst, std::nullopt, {CharaSceneFirst}, {0}},
                    CharaScenesCase{"AfterOnly", std::nullopt, CharaSceneSecond, {CharaSceneSecond}, {0}},
                    CharaScenesCase{
                        "Both", CharaSceneFirst, CharaSceneSecond, {CharaSceneFirst, CharaSceneSecond}, {1, 0}},
                    CharaScenesCase{"None", std::nullopt, std::nullopt, {}, {}}),
    [](const testing::TestParamInfo<CharaScenesCase>& info) { return std::string(info.param.what); });

TEST_F(GachaPopupCharaSceneTest, AnEpisodeWithoutScriptsOnlySoundsTheConfirmationAndPlaysTheGachaMusic) {
    const engine::Ref<GachaPopupCharaScene> popup = OpenOn({SceneOdds(CharaSceneWitch, 2)});
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepFrames([&] { return !popup->IsRunningAppearEnumeartor(); }));
    SoundManager::Instance()->PlayBgm("bgm_story", 0, 0);
    runtime.Step();
    // The path differs from the sample's episode only in its map symbol, 99 instead of 3, and no
    // scripts are found under it.
    popup->PlayEpisode("Pack_c10009_ch01_ep01_sym099");
    // Asked at once, before a frame passes in which the short sound could run out.
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingSe(GachaPopupCharaScene::OkSe));
    // Five frames are enough because there is no scene to wait for; a longer stay in the playing
    // state is a failure.
    EXPECT_TRUE(StepFrames([&] { return !popup->IsPlaying(); }, 5));
    EXPECT_EQ(StoryView(), nullptr);
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), "bgm004");
}

}  // namespace
