// The home banner carousel on the packed sample bundles, frame by frame: which rows show and in which
// order, the pages with their copies at either end, the turn after 4 s of quiet and the lit dot, the
// finger, a popup and the login bonus holding the quiet time, the tap on an ended banner and the
// settle effect's end.

#include "events/banner/Banner.h"

#include "LoginBonusFixture.h"
#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterQuestGroup.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "events/banner/BannerCarousel.h"
#include "events/banner/BannerEffectDestroy.h"
#include "events/banner/BannerViews.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "net/DateTime.h"
#include "shell/ButtonExtra.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/ScrollPositionFitter.h"
#include "state/SaveData.h"
#include "state/SaveLoginBonus.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Rows written out in the tests need these seven columns in this order. The last two are empty in
// them, hence the two commas at their end.
const char* const BannerHeader = "id,start_at,end_at,sort_no,link,param_1,param_2\n";
// The server time each test starts at. The periods in the rows are set around it, some to the very
// second.
const char* const BannerNow = "2027-01-10 12:00:00";

/// A row of "banner.csv" open from 2026 to 2030 with an unknown link word, so a tap does nothing.
std::string OpenBannerRow(int32_t id, int32_t sortNo) {
    return std::to_string(id) + ",2026-01-01 00:00:00,2030-01-01 00:00:00," + std::to_string(sortNo) + ",none,,\n";
}

// Adds the banner table and the carousel to the login bonus fixture. A test calls Rows first, then
// either Open for a running carousel or Banner::Create alone where the built state is enough. Both
// helpers assert inside, which ends only the helper, so callers wrap them in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
class BannerTest : public LoginBonusFixture {
protected:
    void SetUp() override {
        LoginBonusFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to check
        // before it goes on.
        if (IsSkipped()) return;
        // The tables are static and outlive a test. They are cleared here and again in TearDown so
        // that no test sees another's rows.
        MasterData::Reset();
        RegisterBannerViews(test.runtime.Registry());
        SaveData::ServerTime() = TryParseDateTime(BannerNow);
    }
    void TearDown() override {
        MasterData::Reset();
        LoginBonusFixture::TearDown();
    }
    /// The banner table, read; the sample's other tables beside it.
    void Rows(const std::string& rows) {
        // Installing the files does not load them: the read has to follow, and both have to come
        // before the carousel is made.
        InstallSampleSet({{"banner.csv", BannerHeader + rows}});
        const auto read = MasterData::ReadMasterData();
        ASSERT_TRUE(read.Ok()) << read.Error();
    }
    /// The carousel made, appeared and listening.
    void Open() {
        banner = Banner::Create();
        ASSERT_NE(banner, nullptr);
        banner->Appear();
        // The listener turns up some frames after Appear. The cap of 60 frames turns a carousel
        // that never listens into a failure instead of an endless loop.
        for (int frame = 0; frame < 60 && !banner->GetInputListener(); ++frame) test.Step();
        ASSERT_NE(banner->GetInputListener(), nullptr);
    }
    ScrollPositionFitter& Fitter() const {
        return *banner->NodeGroup().ScrollView->GetComponent<ScrollPositionFitter>();
    }
    // Counts pages, copies included. With several banners the leading copy is stop 0, so the first
    // banner is stop 1; a lone banner has no copies and is stop 0.
    int Stop() const { return Fitter().CurrentStopPositionIndexX(); }
    /// The banner pictures of the pages in their order, as their ids ("004"), "-" without one.
    std::vector<std::string> Pages() const {
        std::vector<std::string> pages;
        for (const engine::Object* page : banner->NodeGroup().ScrollContent->Children()) {
            const auto* image = page->GetComponent<engine::Image>();
            const std::string name = image && image->GetSprite() ? image->GetSprite()->Name() : "";
            // The prefix "banner_image_" is 13 characters long, so "banner_image_004" gives "004".
            pages.push_back(name.starts_with("banner_image_") ? name.substr(13, 3) : "-");
        }
        return pages;
    }
    /// The index of the only lit dot; -1 for none, -2 for more than one.
    int LitDot() const {
        // A dot counts as lit only with its on picture active and its off picture not. A second
        // lit dot turns the result to -2, and it stays there whatever follows.
        int lit = -1;
        int index = 0;
        for (const engine::Object* dot : banner->NodeGroup().Pager->Children()) {
            if (dot->Find("Ref_Pager_On")->ActiveSelf() && !dot->Find("Ref_Pager_Off")->ActiveSelf())
                lit = lit == -1 ? index : -2;
            ++index;
        }
        return lit;
    }
    /// Steps the seconds of frames.
    void Seconds(float seconds) {
        // The small margin absorbs rounding in the summed frame times, which could otherwise cost
        // one frame too many.
        const double until = test.runtime.Time() + seconds;
        while (test.runtime.Time() < until - 1e-4f) test.Step();
    }
    // The button on the banner's own page, not on its copy. An id without an entry throws.
    ButtonExtra& PageButton(int32_t id) const {
        return *banner->BannerObject().at(id).Banner->GetComponent<ButtonExtra>();
    }
    /// Quest episode 15 with its route-0 group, cleared or not, in the user's progress.
    void ReleaseEpisode(bool cleared) {
        // Only the quest at the bottom carries the cleared flag. Nothing is set on the group or
        // the episode, so their state has to come from their children. The objects are also kept
        // in the fixture for the length of the test.
        episode = std::make_shared<SaveQuestEpisode>();
        group = std::make_shared<SaveQuestGroup>();
        group->master = std::make_shared<MasterQuestGroup>(1501, Banner::ATTRIBUTE_BOSS_BATTLE_RELEASE_EPISODE, 0, "", 1,
                                                           1, RouteUnlockType::None);
        quest = std::make_shared<SaveQuest>();
        quest->cleared = cleared;
        group->children.push_back(quest);
        episode->children.push_back(group);
        SaveData::QuestEpisodeList()[Banner::ATTRIBUTE_BOSS_BATTLE_RELEASE_EPISODE] = episode;
    }

    Banner* banner = nullptr;
    std::shared_ptr<SaveQuestEpisode> episode;
    std::shared_ptr<SaveQuestGroup> group;
    std::shared_ptr<SaveQuest> quest;
};

TEST_F(BannerTest, NoBannerInPeriodHidesTheRoot) {
    // Both rows miss the current time at the edge: the first ends exactly now, and an end is
    // exclusive; the second starts one second later.
    ASSERT_NO_FATAL_FAILURE(Rows("4,2026-01-01 00:00:00,2027-01-10 12:00:00,1,none,,\n"
                                 "5,2027-01-10 12:00:01,2030-01-01 00:00:00,2,none,,\n"));
    // Made without Open, whose wait for a listener is of no use with the root hidden.
    banner = Banner::Create();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->GetObject().ActiveSelf());
    EXPECT_TRUE(banner->BannerObject().empty());
    EXPECT_EQ(banner->NodeGroup().ScrollContent->ChildCount(), 0u);
}

TEST_F(BannerTest, OneBannerHasOnePageAndADotWithoutCopiesAndNeverTurns) {
    ASSERT_NO_FATAL_FAILURE(Rows(OpenBannerRow(5, 1)));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Pages(), std::vector<std::string>{"005"});
    EXPECT_EQ(banner->NodeGroup().Pager->ChildCount(), 1u);
    EXPECT_FALSE(banner->BannerObject().at(5).LoopBanner);
    EXPECT_FALSE(Fitter().IsLoop());
    const engine::Object* dot = banner->NodeGroup().Pager->Children().front();
    // Remembered instead of assumed, because a lone dot is left as its template has it. Nine
    // seconds then give room for two turns, had there been any.
    const bool onBefore = dot->Find("Ref_Pager_On")->ActiveSelf();
    Seconds(9);
    EXPECT_EQ(Stop(), 0);
    EXPECT_EQ(banner->ScrollTime(), 0) << "no quiet is counted for one banner";
    EXPECT_EQ(dot->Find("Ref_Pager_On")->ActiveSelf(), onBefore) << "the dot keeps its template's state";
    EXPECT_EQ(banner->GetObject().GetComponentInChildren<BannerEffectDestroy>(), nullptr);
}

TEST_F(BannerTest, ThePreloadDecodesThePicturesOfTheBannersInPeriodAndTheCarouselShowsTheSameRows) {
    ASSERT_NO_FATAL_FAILURE(Rows(OpenBannerRow(4, 2) + OpenBannerRow(5, 1) + OpenBannerRow(7, 3) +
                                 "6,2026-01-01 00:00:00,2027-01-10 12:00:00,4,none,,\n"));
    // Empties the cache so that whatever is found in it below was put there by the preload.
    AssetBundleCache::ClearAssetCache();
    engine::Routine preload = Banner::PreloadPictures();
    // The limit is in real time because the loop advances the routine itself and steps no frames.
    // Yielding between polls lets other threads run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (preload.Advance()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the preload did not end";
        std::this_thread::yield();
    }
    // The cache goes by asset name, so the picture's path is converted first.
    const auto cached = [](int32_t id) {
        return AssetBundleCache::IsCached(AssetBundleCache::GetAssetNameByAssetPath(Banner::PicturePath(id)));
    };
    EXPECT_TRUE(cached(4));
    EXPECT_TRUE(cached(5));
    EXPECT_FALSE(cached(6)) << "its period has ended";
    EXPECT_TRUE(AssetBundleCache::IsCached(AssetBundleCache::GetAssetNameByAssetPath(Banner::PagePath)));
    banner = Banner::Create();
    ASSERT_NE(banner, nullptr);
    // Sort number 1 belongs to banner 5 and 2 to banner 4, so the order differs from that of the
    // table.
    EXPECT_EQ(banner->BannerIds(), (std::vector<int32_t>{5, 4})) << "banner 7 has no picture";
}

// One table of rows and the ids expected from it, in display order.
struct BannerSelectionCase {
    const char* what;
    std::string rows;
    int releaseEpisode;  // 0 none, 1 held and not cleared, 2 cleared
    std::vector<int32_t> shown;
};

// The parameter comes through WithParamInterface because BannerTest already brings in
// testing::Test; TestWithParam would add a second one.
class BannerSelection : public BannerTest, public testing::WithParamInterface<BannerSelectionCase> {};

TEST_P(BannerSelection, ShowsTheRowsInPeriodWithAPictureBySortNumber) {
    ASSERT_NO_FATAL_FAILURE(Rows(GetParam().rows));
    // With 0 the user's progress gets no episode at all, which is a different case from one that
    // is held but not cleared.
    if (GetParam().releaseEpisode) ReleaseEpisode(GetParam().releaseEpisode == 2);
    banner = Banner::Create();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->BannerIds(), GetParam().shown);
}

// A sort number holds one banner: rows 4 and 5 both have 10, so 5 takes the place of 4 and {5, 6}
// is left. Ids 1 to 3 also depend on episode 15, while the others ignore it, which is why row 4
// stands in each of those cases as a control.
INSTANTIATE_TEST_SUITE_P(
    Rows, BannerSelection,
    testing::Values(
        BannerSelectionCase{"sort_numbers_30_10_20", OpenBannerRow(4, 30) + OpenBannerRow(5, 10) + OpenBannerRow(6, 20), 0,
                            {5, 6, 4}},
        BannerSelectionCase{"a_tie_keeps_the_later_row", OpenBannerRow(4, 10) + OpenBannerRow(5, 10) + OpenBannerRow(6, 20),
                            0, {5, 6}},
        BannerSelectionCase{"start_equal_to_now_shown_end_equal_to_now_not",
                            std::string("4,2027-01-10 12:00:00,2030-01-01 00:00:00,1,none,,\n"
                                        "5,2026-01-01 00:00:00,2027-01-10 12:00:00,2,none,,\n") +
                                OpenBannerRow(6, 3),
                            0, {4, 6}},
        BannerSelectionCase{"without_a_picture_left_out", OpenBannerRow(4, 1) + OpenBannerRow(7, 2), 0, {4}},
        BannerSelectionCase{"ids_1_to_3_without_episode_15", OpenBannerRow(1, 1) + OpenBannerRow(2, 2) + OpenBannerRow(4, 3),
                            0, {4}},
        BannerSelectionCase{"ids_1_to_3_while_episode_15_is_not_cleared", OpenBannerRow(1, 1) + OpenBannerRow(4, 3), 1, {4}},
        BannerSelectionCase{"ids_1_to_3_once_episode_15_is_cleared",
                            OpenBannerRow(3, 1) + OpenBannerRow(1, 2) + OpenBannerRow(4, 3), 2, {3, 1, 4}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BannerTest, ThreeBannersLoopFromBannerOneWithCopiesAtEitherEndAndTurnEveryFourSeconds) {
    ASSERT_NO_FATAL_FAILURE(Rows(OpenBannerRow(4, 1) + OpenBannerRow(5, 2) + OpenBannerRow(6, 3)));
    ASSERT_NO_FATAL_FAILURE(Open());
    // A copy of the last banner leads and a copy of the first one trails, so banners one to three
    // sit at stops 1 to 3 and the copies at 0 and 4.
    EXPECT_EQ(Pages(), (std::vector<std::string>{"006", "004", "005", "006", "004"}));
    EXPECT_TRUE(banner->BannerObject().at(4).LoopBanner) << "the leading copy";
    EXPECT_FALSE(banner->BannerObject().at(5).LoopBanner);
    EXPECT_TRUE(banner->BannerObject().at(6).LoopBanner) << "the trailing copy";
    EXPECT_TRUE(Fitter().IsLoop());
    test.Step();
    EXPECT_EQ(Stop(), 1);
    EXPECT_EQ(LitDot(), 0);
    // Three turns, each once the quiet time reached 4 s: banners 2 and 3, then past the trailing copy of
    // banner 1 the view wraps onto banner 1 itself, with one dot lit all along.
    std::vector<std::pair<int, int>> shown{{Stop(), LitDot()}};
    std::vector<float> quietBeforeTurn;
    std::vector<std::string> pictures;
    bool pendingDot = false;
    // Time for three full turns, waiting and scrolling, plus half a second of slack. A fourth turn
    // would need four more seconds of quiet, so it cannot slip in.
    const double until = test.runtime.Time() + 3 * (4.0 + ScrollPositionFitter::AutoScrollSeconds) + 0.5;
    while (test.runtime.Time() < until) {
        // Read before the step, because the step may reset it. Adding the frame's time afterwards
        // gives the value the quiet time had reached when the turn came.
        const float quiet = banner->ScrollTime();
        test.Step();
        ASSERT_GE(LitDot(), 0) << "one dot lit, never one past the last";
        // The turn resets the quiet time from near 4 s; the settle resets it from a fraction of a second.
        if (banner->ScrollTime() < quiet && quiet > 1) quietBeforeTurn.push_back(quiet + test.runtime.DeltaTime());
        // The dot follows in the step of the frame after the scroll moved the stop.
        if (pendingDot) shown.back().second = LitDot();
        // Set only after a pending dot has been read, so that each dot is taken one frame later
        // than its stop.
        pendingDot = Stop() != shown.back().first;
        if (pendingDot) {
            // The -1 is a placeholder until the next step supplies the dot.
            shown.emplace_back(Stop(), -1);
            pictures.push_back(Pages()[static_cast<std::size_t>(Stop())]);
        }
    }
    // The last stop is 1 and not 4: the move onto the trailing copy and the jump to the real page
    // happen within one step, so stop 4 is not seen between frames. The pictures leave out the
    // starting page, so there are three for three turns.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {1, 0}}));
    EXPECT_EQ(pictures, (std::vector<std::string>{"005", "006", "004"}));
    ASSERT_EQ(quietBeforeTurn.size(), 3u);
    for (const float quiet : quietBeforeTurn) EXPECT_NEAR(quiet, BannerCarousel::BANNER_SCROLL_TIME, 0.05f);
}

/// The dots of a carousel of three, made by hand.
class BannerDots : public BannerTest {
protected:
    // Builds entries that have a dot but no page and no copy, enough to try the lighting without a
    // banner, a table or a scroll view.
    void SetUp() override {
        BannerTest::SetUp();
        if (IsSkipped()) return;
        for (int32_t id : {4, 5, 6}) {
            engine::Object& dot = test.runtime.CreateObject("Dot" + std::to_string(id));
            dot.CreateChild("Ref_Pager_Off");
            dot.CreateChild("Ref_Pager_On");
            dots.push_back(&dot);
            carousel.BannerObject().insert({id, BannerObjectStr{{}, {}, engine::Ref<engine::Object>(&dot)}});
        }
    }
    // The same rule as LitDot, read from the handmade dots, since no banner exists here to ask for
    // its pager.
    int Lit() const {
        int lit = -1;
        for (std::size_t index = 0; index < dots.size(); ++index)
            if (dots[index]->Find("Ref_Pager_On")->ActiveSelf() && !dots[index]->Find("Ref_Pager_Off")->ActiveSelf())
                lit = lit == -1 ? static_cast<int>(index) : -2;
        return lit;
    }
    BannerCarousel carousel;
    std::vector<engine::Object*> dots;
};

// Stop n lights dot n - 1 for stops 1 to 3, so stop 3 lights dot 2; other stops, even -1 and 9,
// fall back to dot 0. One carousel serves all the stops in turn, so each call also has to put out
// the dot lit before it, or the result would be -2.
TEST_F(BannerDots, LightTheBannerOfTheStopAndDotZeroForTheCopiesAtEitherEnd) {
    for (const auto& [stop, dot] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 0}, {9, 0}, {-1, 0}}) {
        carousel.LightDot(stop);
        EXPECT_EQ(Lit(), dot) << "stop " << stop;
    }
    // Destroys the dot objects too, so the pointers kept in the fixture must not be followed after
    // this.
    carousel.DestroyEntries();
    EXPECT_TRUE(carousel.BannerObject().empty());
    EXPECT_EQ(test.runtime.Find("Dot4"), nullptr) << "the entries' objects go with them";
    carousel.LightDot(2);  // nothing to light
}

TEST_F(BannerTest, AFingerHeldTenSecondsHoldsTheTurnUntilFourSecondsAfterItsRelease) {
    ASSERT_NO_FATAL_FAILURE(Rows(OpenBannerRow(4, 1) + OpenBannerRow(5, 2) + OpenBannerRow(6, 3)));
    ASSERT_NO_FATAL_FAILURE(Open());
    test.Step();
    // Raises the button's own event, so the hold is tested without any touch input. Ten seconds
    // would be enough for two turns.
    PageButton(4).onPointerDown().Raise();
    Seconds(10);
    EXPECT_EQ(Stop(), 1);
    EXPECT_EQ(banner->ScrollTime(), 0);
    PageButton(4).onPointerUp().Raise();
    // Just short of the 4 s, so a turn here would mean that time under the finger had been
    // counted.
    Seconds(3.9f);
    EXPECT_EQ(Stop(), 1);
    // The missing tenth completes the 4 s, then comes the scroll itself and a tenth to spare.
    Seconds(0.1f + ScrollPositionFitter::AutoScrollSeconds + 0.1f);
    EXPECT_EQ(Stop(), 2);
}

TEST_F(BannerTest, AnOpenPopupHoldsTheQuietTimeAtZeroAndItCountsAfreshOnceTheRootIsEmpty) {
    ASSERT_NO_FATAL_FAILURE(Rows(OpenBannerRow(4, 1) + OpenBannerRow(5, 2)));
    ASSERT_NO_FATAL_FAILURE(Open());
    Seconds(2);
    // A bare object with no popup component: a child under the popup root is enough to hold the
    // carousel.
    engine::Object& popup = PopupRoot().CreateChild("AnyPopup");
    test.Step();
    EXPECT_EQ(banner->ScrollTime(), 0);
    Seconds(6);
    EXPECT_EQ(Stop(), 1);
    EXPECT_EQ(banner->ScrollTime(), 0);
    // Destroyed at once, so that the root is already empty in the next frame. The two seconds
    // counted before the popup are lost, and a full 4 s has to pass again.
    test.runtime.DestroyImmediate(popup);
    Seconds(3.9f);
    EXPECT_EQ(Stop(), 1);
    Seconds(0.1f + ScrollPositionFitter::AutoScrollSeconds + 0.1f);
    EXPECT_EQ(Stop(), 2);
}

TEST_F(BannerTest, TheLoginBonusHoldsTheQuietTimeAtZero) {
    ASSERT_NO_FATAL_FAILURE(Rows(OpenBannerRow(4, 1) + OpenBannerRow(5, 2)));
    // Added and stepped once before the bonus data is set, so the manager is running by the time
    // it is asked to check.
    auto& manager = test.runtime.CreateObject("LoginBonusManager").AddComponent<LoginBonusManager>();
    test.Step();
    SaveData::LoginBonus() = std::make_shared<SaveLoginBonus>();
    SaveData::LoginBonus()->login_bonus_sheet_id = 1;
    SaveData::LoginBonus()->loop_cnt = 1;
    SaveData::LoginBonus()->days = 1;
    SaveData::IsLoginBonus() = true;
    ASSERT_NO_FATAL_FAILURE(Open());
    // Opens the login bonus from the save data set above. The carousel is already listening by
    // then, so it is the open bonus that holds the time.
    manager.Check({});
    ASSERT_TRUE(LoginBonusManager::IsOpen());
    Seconds(6);
    EXPECT_EQ(Stop(), 1);
    EXPECT_EQ(banner->ScrollTime(), 0);
    manager.EventClose();
    Seconds(1);
    // Counting starts again from zero after the close, so one second gives about 1; the bound
    // leaves room for a few frames.
    EXPECT_GT(banner->ScrollTime(), 0.9f);
}

TEST_F(BannerTest, AnEndedBannersTapShowsTheBannerLinkMessageWhoseOkRebuildsTheCarousel) {
    ASSERT_NO_FATAL_FAILURE(Rows("4,2026-01-01 00:00:00,2027-01-10 12:00:05,1,none,,\n" + OpenBannerRow(5, 2) +
                                 OpenBannerRow(6, 3)));
    // It is 12:00:00 now and banner 4 ends five seconds later, so it is still in the carousel when
    // this is built.
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(banner->BannerIds(), (std::vector<int32_t>{4, 5, 6}));
    PageButton(5).OnClick().Raise();
    EXPECT_FALSE(banner->ErrorPopup()) << "in period: its link";
    // Exactly the end of banner 4, which already counts as over. The page stays until the carousel
    // is rebuilt, so it can still be tapped.
    SaveData::ServerTime() = TryParseDateTime("2027-01-10 12:00:05");
    PageButton(4).OnClick().Raise();
    EXPECT_TRUE(banner->ErrorPopup());
    test.Step(2);
    CommonPopup* popup = PopupRoot().GetComponentInChildren<CommonPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SmallNode(), CommonPopupSmallNode::BannerLinkError);
    PopupRoot().CreateChild("Covered");  // the carousel stands still while the message shows
    EXPECT_EQ(banner->BannerIds(), (std::vector<int32_t>{4, 5, 6})) << "not rebuilt before the OK";
    popup->InvokeClickOkEvent();
    EXPECT_FALSE(banner->ErrorPopup());
    // No frame is stepped after the OK, so the rebuild takes place within the click.
    EXPECT_EQ(banner->BannerIds(), (std::vector<int32_t>{5, 6}));
    // Two banners get copies as well: the page of 6 leads and that of 5 trails, which makes four
    // pages but two dots.
    EXPECT_EQ(Pages(), (std::vector<std::string>{"006", "005", "006", "005"}));
    EXPECT_EQ(banner->NodeGroup().Pager->ChildCount(), 2u);
}

TEST_F(BannerTest, ATapLooksItsRowUpByIdNotByPosition) {
    // Row 5 stands first in the table: a lookup by position would take row 4's ended period for it.
    ASSERT_NO_FATAL_FAILURE(Rows(OpenBannerRow(5, 1) + "4,2026-01-01 00:00:00,2027-01-10 12:00:05,2,none,,\n"));
    ASSERT_NO_FATAL_FAILURE(Open());
    SaveData::ServerTime() = TryParseDateTime("2027-01-10 12:00:05");
    PageButton(5).OnClick().Raise();
    EXPECT_FALSE(banner->ErrorPopup());
    // Called directly, because an id without a row has no page whose button could be raised.
    banner->OnBannerButton(9);
    EXPECT_FALSE(banner->ErrorPopup()) << "no row: logged, nothing shown";
    EXPECT_NE(logged.find("no row of \"banner.csv\" has the id 9"), std::string::npos) << logged;
}

TEST_F(BannerTest, TheSettleEffectGoesOnceItsParticlesHaveDied) {
    ASSERT_NO_FATAL_FAILURE(Rows(OpenBannerRow(4, 1) + OpenBannerRow(5, 2)));
    ASSERT_NO_FATAL_FAILURE(Open());
    // Long enough for one turn and its scroll to finish, since the effect is made when the view
    // settles.
    Seconds(4.0f + ScrollPositionFitter::AutoScrollSeconds + 0.1f);
    ASSERT_EQ(Stop(), 2);
    // The reference turns false once its object is destroyed, so the loop below can watch for the
    // end without touching a dead component.
    const engine::Ref<BannerEffectDestroy> effect = banner->GetObject().GetComponentInChildren<BannerEffectDestroy>();
    ASSERT_TRUE(effect) << "the settle made the effect under the root";
    EXPECT_EQ(effect->GetObject().Parent(), &banner->GetObject());
    EXPECT_LT(banner->ScrollTime(), 0.2f) << "the settle reset the quiet time";
    // The cap of 300 frames makes an effect that never ends fail the test instead of hanging it.
    for (int frame = 0; frame < 300 && effect; ++frame) test.Step();
    EXPECT_FALSE(effect) << "gone with its particles";
}

}  // namespace
