// The small event banners on the packed sample bundles, frame by frame: which periods show and in which
// order, the in-session and ended pictures with the loop copies, the start on a given event, the fixed
// banner, the turn after 4 s of quiet with the stop flag and the login bonus holding it, the settle
// effect of a single banner, and a missing bundle.

#include "events/top/BannerSmall.h"

#include "LoginBonusFixture.h"
#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "engine/AsyncLoad.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/PointerEvents.h"
#include "engine/RectTransform.h"
#include "events/banner/BannerCarousel.h"
#include "events/banner/BannerEffectDestroy.h"
#include "events/banner/BannerViews.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "net/DateTime.h"
#include "shell/ApplicationTime.h"
#include "shell/ButtonExtra.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/ScrollRectExtra.h"
#include "state/SaveData.h"
#include "state/SaveLoginBonus.h"
#include "state/session/TemporaryEventData.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds small event banners from made-up period lists under a fixed server time and checks what
// they show while frames are stepped by hand. A test fills the shared period list with Periods,
// then makes the banner, either through Open, which also waits for input, or through Create alone
// where the state before the first frame matters. The helpers then read the scroll stop, the page
// pictures and the dots from the banner's node group. The period list, server time and master data
// are static state, so the fixture sets them up before a test and resets the list and the master
// data after it.
const char* const BannerSmallNow = "2027-01-10 12:00:00";

/// A period whose gate is open from 2026 to 2030, its end as given.
net::wire::QuestEventPeriodListData OpenPeriod(int32_t id, int32_t sortNo, std::string endAt = "2029-01-01 00:00:00",
                                               int32_t type = 2) {
    // With the default end in 2029 the period is in session at BannerSmallNow. A sort number of 0
    // keeps it off the carousel however open its gate is.
    net::wire::QuestEventPeriodListData period;
    period.id = id;
    period.event_type = type;
    period.sort_no = sortNo;
    period.gate_open = "2026-01-01 00:00:00";
    period.start_at = "2026-01-01 00:00:00";
    period.end_at = std::move(endAt);
    period.gate_close = "2030-01-01 00:00:00";
    return period;
}

// The end stays at 2029, so only the gate decides whether such a period is listed.
net::wire::QuestEventPeriodListData GatedPeriod(int32_t id, int32_t sortNo, std::string gateOpen, std::string gateClose) {
    net::wire::QuestEventPeriodListData period = OpenPeriod(id, sortNo);
    period.gate_open = std::move(gateOpen);
    period.gate_close = std::move(gateClose);
    return period;
}

class BannerSmallTest : public LoginBonusFixture {
protected:
    // The period list and the application time are cleared first, since both are static and could
    // carry values over from an earlier test. The views are registered with this test's runtime
    // before a banner is made.
    void SetUp() override {
        LoginBonusFixture::SetUp();
        // A skip in the base SetUp returns only from that call, so it has to be asked for again
        // here before the runtime is used.
        if (IsSkipped()) return;
        TemporaryEventData::Reset();
        Talvane::ApplicationTime::ResetApplicationTime();
        RegisterBannerViews(test.runtime.Registry());
        SaveData::ServerTime() = TryParseDateTime(BannerSmallNow);
    }
    // The static data is cleared while the base fixture is still up, and the base is taken down
    // last.
    void TearDown() override {
        MasterData::Reset();
        TemporaryEventData::Reset();
        LoginBonusFixture::TearDown();
    }
    // Replaces the whole list rather than adding to it, so a test can call it again to change what
    // the next banner finds.
    void Periods(std::vector<net::wire::QuestEventPeriodListData> periods) {
        auto& list = TemporaryEventData::QuestEventPeriodList();
        list.clear();
        for (auto& period : periods) list.push_back(std::move(period));
    }
    /// The banner made, appeared and listening.
    void Open(int32_t eventId, bool isScroll = true) {
        // The ASSERT lines return from this helper only. Callers wrap it in
        // ASSERT_NO_FATAL_FAILURE, otherwise the test would go on with a null or deaf banner.
        banner = BannerSmall::Create(eventId, isScroll);
        ASSERT_NE(banner, nullptr);
        banner->Appear();
        // Sixty frames is the limit, so a banner that never starts listening fails the test
        // instead of hanging it.
        for (int frame = 0; frame < 60 && !banner->GetInputListener(); ++frame) test.Step();
        ASSERT_NE(banner->GetInputListener(), nullptr);
    }
    // Needs a banner whose scroll view carries the fitter; neither pointer is checked.
    ScrollPositionFitter& Fitter() const {
        return *banner->NodeGroup().ScrollView->GetComponent<ScrollPositionFitter>();
    }
    // Counts pages, not events. In a loop, page 0 is the copy of the last event, so the first
    // event rests at stop 1 and its dot has index 0.
    int Stop() const { return Fitter().CurrentStopPositionIndexX(); }
    /// The picture of each page in order: "1s" for event 1 in session, "2e" for event 2 ended, "-" none.
    std::vector<std::string> Pages() const {
        // Works by identity: the sprite on the page is compared with the cache's sprites for
        // events 1 and 2, in session and ended. Pages of other events therefore read "-" as well,
        // which is why picture tests use those two ids. The null check on the shown sprite keeps
        // an empty page from matching a lookup that gave no sprite either.
        std::vector<std::string> pages;
        for (const engine::Object* page : banner->NodeGroup().ScrollContent->Children()) {
            const auto* image = page->GetComponent<engine::Image>();
            const auto shown = image ? image->GetSprite() : nullptr;
            std::string name = "-";
            for (int32_t id : {1, 2})
                for (bool ended : {false, true})
                    if (shown && shown == AssetBundleCache::GetSprite(BannerSmall::PicturePath(id, ended)))
                        name = std::to_string(id) + (ended ? "e" : "s");
            pages.push_back(name);
        }
        return pages;
    }
    /// The index of the only lit dot; -1 for none, -2 for more than one.
    int LitDot() const {
        // A dot counts as lit only with its on node active and its off node inactive. With dots
        // off, on, off the result is 1; with the first and third lit, lit becomes 0 and then -2,
        // and it stays -2 for further lit dots.
        int lit = -1;
        int index = 0;
        for (const engine::Object* dot : banner->NodeGroup().Pager->Children()) {
            if (dot->Find("Ref_Pager_On")->ActiveSelf() && !dot->Find("Ref_Pager_Off")->ActiveSelf())
                lit = lit == -1 ? index : -2;
            ++index;
        }
        return lit;
    }
    // Steps whole frames until the runtime clock has moved on by the given time. The small
    // tolerance keeps rounding from adding one more frame at the boundary.
    void Seconds(float seconds) {
        const double until = test.runtime.Time() + seconds;
        while (test.runtime.Time() < until - 1e-4f) test.Step();
    }
    // Gives the button on the event's own page, not the one on its loop copy.
    ButtonExtra& PageButton(int32_t id) const {
        return *banner->BannerObject().at(id).Banner->GetComponent<ButtonExtra>();
    }
    // Covers the full quiet time, the scroll movement and a small margin, so one turn has finished
    // and settled when it returns, provided the quiet time starts near zero.
    void TurnOnce() { Seconds(BannerCarousel::BANNER_SCROLL_TIME + ScrollPositionFitter::AutoScrollSeconds + 0.1f); }

    // Set by Open or by a test's own Create. The helpers above dereference it unchecked, so it has
    // to be set before they are used.
    BannerSmall* banner = nullptr;
};

// Each period is left out for a different reason: the first gate closes exactly now, the second
// opens one second from now, and the third has sort number 0.
TEST_F(BannerSmallTest, WithoutAnOpenGateTheRootIsHidden) {
    Periods({GatedPeriod(1, 1, "2026-01-01 00:00:00", BannerSmallNow), GatedPeriod(2, 2, "2027-01-10 12:00:01", "2030-01-01 00:00:00"),
             OpenPeriod(3, 0)});
    // The fixed banner asks for event 1, whose gate has just closed, so neither mode has anything
    // to show.
    for (bool isScroll : {true, false}) {
        BannerSmall* made = BannerSmall::Create(1, isScroll);
        ASSERT_NE(made, nullptr);
        EXPECT_FALSE(made->GetObject().ActiveSelf()) << isScroll;
        EXPECT_TRUE(made->BannerObject().empty());
        EXPECT_EQ(made->NodeGroup().ScrollContent->ChildCount(), 0u);
    }
}

struct BannerSmallSelectionCase {
    const char* what;
    std::vector<net::wire::QuestEventPeriodListData> periods;
    std::vector<int32_t> shown;
    // GoogleTest finds this by argument lookup and prints the case name on failure; without it the
    // parameter would be dumped as raw bytes.
    friend void PrintTo(const BannerSmallSelectionCase& c, std::ostream* os) { *os << c.what; }
};

class BannerSmallSelection : public BannerSmallTest, public testing::WithParamInterface<BannerSmallSelectionCase> {};

TEST_P(BannerSmallSelection, ShowsTheOpenGatesBySortNumber) {
    Periods(GetParam().periods);
    // No Appear and no frame step: the choice and order of events are already settled when Create
    // returns.
    banner = BannerSmall::Create(0, true);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->EventIds(), GetParam().shown);
    EXPECT_TRUE(banner->GetObject().ActiveSelf());
}

// In the first case ids 1, 2 and 7 carry sort numbers 30, 10 and 20, which gives 2, 7, 1. In the
// tie, events 1 and 2 share number 5 and the one later in the list takes the place, so 1
// disappears. The gate is half open: opening at now counts as open, closing at now counts as
// closed. The end date plays no part in the selection.
INSTANTIATE_TEST_SUITE_P(
    Periods, BannerSmallSelection,
    testing::Values(
        BannerSmallSelectionCase{"sort_numbers_30_10_20", {OpenPeriod(1, 30), OpenPeriod(2, 10), OpenPeriod(7, 20)}, {2, 7, 1}},
        BannerSmallSelectionCase{"sort_number_0_never_shown", {OpenPeriod(1, 0), OpenPeriod(2, 3)}, {2}},
        BannerSmallSelectionCase{"a_tie_keeps_the_later_period", {OpenPeriod(1, 5), OpenPeriod(2, 5), OpenPeriod(7, 6)}, {2, 7}},
        BannerSmallSelectionCase{"gate_open_equal_to_now_shown_gate_close_equal_to_now_not",
                                 {GatedPeriod(1, 1, BannerSmallNow, "2030-01-01 00:00:00"),
                                  GatedPeriod(2, 2, "2026-01-01 00:00:00", BannerSmallNow), OpenPeriod(7, 3)},
                                 {1, 7}},
        BannerSmallSelectionCase{"ended_but_gate_open_still_shown", {OpenPeriod(1, 1, "2027-01-01 00:00:00")}, {1}}),
    [](const auto& info) { return std::string(info.param.what); });

struct BannerSmallBadDateCase {
    const char* field;
    // A pointer to member lets one test body spoil a different date in each case.
    net::wire::Text net::wire::QuestEventPeriodListData::*date;
    friend void PrintTo(const BannerSmallBadDateCase& c, std::ostream* os) { *os << c.field; }
};

class BannerSmallBadDates : public BannerSmallTest, public testing::WithParamInterface<BannerSmallBadDateCase> {};

// Read leniently, a gate_open that is no date would list the event as open and an end_at that is no
// date would show it ended.
TEST_P(BannerSmallBadDates, LeaveThePeriodOutAndSayWhichDate) {
    net::wire::QuestEventPeriodListData broken = OpenPeriod(1, 1);
    // Member access and the call bind tighter than the .* operator, so this writes to the field of
    // broken that the parameter's pointer selects.
    broken.*GetParam().date = "soon";
    Periods({broken, OpenPeriod(2, 2)});
    ASSERT_NO_FATAL_FAILURE(Open(0));
    EXPECT_EQ(banner->EventIds(), std::vector<int32_t>{2});
    // A single page, because a lone banner gets no loop copies.
    EXPECT_EQ(Pages(), std::vector<std::string>{"2s"}) << "event 2 alone, in session";
    EXPECT_NE(logged.find(std::string("the ") + GetParam().field + " of period 1 is no date"), std::string::npos) << logged;
}

// The field string is used twice: it is the test's name suffix, which may hold only letters,
// digits and underscores, and it must also match the field name in the logged sentence.
INSTANTIATE_TEST_SUITE_P(Dates, BannerSmallBadDates,
                         testing::Values(BannerSmallBadDateCase{"gate_open", &net::wire::QuestEventPeriodListData::gate_open},
                                         BannerSmallBadDateCase{"gate_close", &net::wire::QuestEventPeriodListData::gate_close},
                                         BannerSmallBadDateCase{"end_at", &net::wire::QuestEventPeriodListData::end_at}),
                         [](const auto& info) { return std::string(info.param.field); });

// The two strings are the end dates of events 1 and 2. The expected pages list four entries for
// two events, since a loop adds a copy at each end.
struct BannerSmallPictureCase {
    const char* what;
    std::string endOf1;
    std::string endOf2;
    std::vector<std::string> pages;
    friend void PrintTo(const BannerSmallPictureCase& c, std::ostream* os) { *os << c.what; }
};

class BannerSmallPictures : public BannerSmallTest, public testing::WithParamInterface<BannerSmallPictureCase> {};

TEST_P(BannerSmallPictures, EachPageAndItsCopyShowTheInSessionOrTheEndedPicture) {
    Periods({OpenPeriod(1, 1, GetParam().endOf1), OpenPeriod(2, 2, GetParam().endOf2)});
    ASSERT_NO_FATAL_FAILURE(Open(0));
    EXPECT_EQ(Pages(), GetParam().pages) << "copy of the last, the banners, copy of the first";
}

// The end is exclusive: an event ending exactly now is already ended, one ending a second later is
// still in session. In the second case event 1 shows "1e" on its own page and on the trailing
// copy, so pages and copies have to agree.
INSTANTIATE_TEST_SUITE_P(
    Ends, BannerSmallPictures,
    testing::Values(
        BannerSmallPictureCase{"both_in_session", "2029-01-01 00:00:00", "2029-01-01 00:00:00", {"2s", "1s", "2s", "1s"}},
        BannerSmallPictureCase{"end_at_equal_to_now_is_ended", BannerSmallNow, "2029-01-01 00:00:00", {"2s", "1e", "2s", "1e"}},
        BannerSmallPictureCase{"a_second_before_the_end_in_session", "2027-01-10 12:00:01", "2027-01-01 00:00:00",
                               {"2e", "1s", "2e", "1s"}}),
    [](const auto& info) { return std::string(info.param.what); });

// In a loop the expected dot is the stop less one, because the leading copy takes stop 0 and has
// no dot of its own.
struct BannerSmallStartCase {
    const char* what;
    int32_t eventId;
    int stop;
    int dot;
    friend void PrintTo(const BannerSmallStartCase& c, std::ostream* os) { *os << c.what; }
};

class BannerSmallStart : public BannerSmallTest, public testing::WithParamInterface<BannerSmallStartCase> {};

TEST_P(BannerSmallStart, StartsOnTheGivenEventWithItsDotLit) {
    Periods({OpenPeriod(7, 1), OpenPeriod(8, 2), OpenPeriod(9, 3)});
    // Made without Open, which would step frames before the first stop and dot could be read.
    banner = BannerSmall::Create(GetParam().eventId, true);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(Fitter().IsLoop());
    EXPECT_EQ(Stop(), GetParam().stop);
    EXPECT_EQ(LitDot(), GetParam().dot) << "lit while built, before any frame";
    // Two frames later the position must be unchanged, so the first layout does not move the
    // carousel off its start.
    test.Step(2);
    EXPECT_EQ(Stop(), GetParam().stop);
    EXPECT_EQ(LitDot(), GetParam().dot);
}

// Id 0 starts on the first event. An id that is not in the list, here 5, starts on the last one:
// stop 3, dot 2.
INSTANTIATE_TEST_SUITE_P(Events, BannerSmallStart,
                         testing::Values(BannerSmallStartCase{"none_the_first", 0, 1, 0},
                                         BannerSmallStartCase{"the_second_of_three", 8, 2, 1},
                                         BannerSmallStartCase{"the_third", 9, 3, 2},
                                         BannerSmallStartCase{"one_not_shown_the_last", 5, 3, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BannerSmallTest, ThreeEventsLoopWithCopiesAndTurnEveryFourSecondsOfQuiet) {
    Periods({OpenPeriod(7, 1), OpenPeriod(8, 2), OpenPeriod(9, 3)});
    ASSERT_NO_FATAL_FAILURE(Open(8));
    // Three events plus a copy at either end make five pages, while the pager keeps one dot per
    // event.
    EXPECT_EQ(banner->NodeGroup().ScrollContent->ChildCount(), 5u);
    // Only the first and last events have a copy; the middle one is never next to the seam.
    EXPECT_TRUE(banner->BannerObject().at(7).LoopBanner);
    EXPECT_FALSE(banner->BannerObject().at(8).LoopBanner);
    EXPECT_TRUE(banner->BannerObject().at(9).LoopBanner);
    EXPECT_EQ(banner->NodeGroup().Pager->ChildCount(), 3u);
    const int start = Stop();
    ASSERT_EQ(start, 2);
    // Stops just short of the turn, so a carousel that moves too early is caught before the next
    // wait lets it move.
    Seconds(BannerCarousel::BANNER_SCROLL_TIME - 0.2f);
    EXPECT_EQ(Stop(), 2);
    Seconds(0.2f + ScrollPositionFitter::AutoScrollSeconds + 0.1f);
    EXPECT_EQ(Stop(), 3);
    EXPECT_EQ(LitDot(), 2);
    EXPECT_NE(banner->GetObject().GetComponentInChildren<BannerEffectDestroy>(), nullptr) << "the settle effect";
    // From stop 3 the carousel goes forward to the copy of event 7 at stop 4 and then rests on the
    // real page at stop 1, ready for the next turn in the same direction.
    TurnOnce();
    EXPECT_EQ(Stop(), 1) << "past the trailing copy onto the first event";
    EXPECT_EQ(LitDot(), 0);
}

TEST_F(BannerSmallTest, StopHoldsTheTurnAndKeepsTheQuietTime) {
    Periods({OpenPeriod(7, 1), OpenPeriod(8, 2)});
    ASSERT_NO_FATAL_FAILURE(Open(0));
    Seconds(2);
    const float quiet = banner->ScrollTime();
    EXPECT_GT(quiet, 1.5f);
    banner->SetStop(true);
    // Longer than the whole quiet time, so the carousel would have turned by now if the flag did
    // not hold it.
    Seconds(6);
    EXPECT_EQ(Stop(), 1);
    EXPECT_FLOAT_EQ(banner->ScrollTime(), quiet) << "kept, not reset";
    banner->SetStop(false);
    // Only the rest of the quiet time is waited for. With about 2 s already counted, that is about
    // 1.8 s without a turn, and the turn follows soon after. A count restarted from zero would
    // miss the second check.
    Seconds(BannerCarousel::BANNER_SCROLL_TIME - quiet - 0.2f);
    EXPECT_EQ(Stop(), 1);
    Seconds(0.2f + ScrollPositionFitter::AutoScrollSeconds + 0.1f);
    EXPECT_EQ(Stop(), 2);
}

TEST_F(BannerSmallTest, TheLoginBonusHoldsTheQuietTimeAtZeroButAPopupDoesNot) {
    Periods({OpenPeriod(7, 1), OpenPeriod(8, 2)});
    auto& manager = test.runtime.CreateObject("LoginBonusManager").AddComponent<LoginBonusManager>();
    test.Step();
    SaveData::LoginBonus() = std::make_shared<SaveLoginBonus>();
    SaveData::LoginBonus()->login_bonus_sheet_id = 1;
    SaveData::LoginBonus()->loop_cnt = 1;
    SaveData::LoginBonus()->days = 1;
    SaveData::IsLoginBonus() = true;
    // The master data is dropped and read again after the sample set is installed, so the
    // manager's check works on the sample rows.
    InstallSampleSet();
    MasterData::Reset();
    ASSERT_TRUE(MasterData::ReadMasterData().Ok());
    ASSERT_NO_FATAL_FAILURE(Open(0));
    manager.Check({});
    // Without this the zero quiet time below could not be put down to the login bonus.
    ASSERT_TRUE(LoginBonusManager::IsOpen());
    Seconds(6);
    EXPECT_EQ(Stop(), 1);
    // Unlike the stop flag, which keeps the count, an open login bonus holds it at zero, so a full
    // quiet time has to pass once it closes.
    EXPECT_EQ(banner->ScrollTime(), 0);
    manager.EventClose();
    // A bare child under the popup root is enough to count as an open popup here.
    PopupRoot().CreateChild("AnyPopup");
    TurnOnce();
    EXPECT_EQ(Stop(), 2) << "an open popup does not hold this carousel";
}

TEST_F(BannerSmallTest, ASingleBannerDraggedAndLetGoPlaysTheSettleEffectWithItsDotLit) {
    // Event 8 has sort number 0 and drops out, which leaves one banner.
    Periods({OpenPeriod(7, 1), OpenPeriod(8, 0)});
    ASSERT_NO_FATAL_FAILURE(Open(0));
    EXPECT_EQ(banner->NodeGroup().ScrollContent->ChildCount(), 1u);
    EXPECT_FALSE(banner->BannerObject().at(7).LoopBanner);
    EXPECT_FALSE(Fitter().IsLoop());
    // More than two quiet times, so a count that ran for a lone banner would show.
    Seconds(9);
    EXPECT_EQ(banner->ScrollTime(), 0) << "no quiet is counted for one banner";
    EXPECT_EQ(banner->GetObject().GetComponentInChildren<BannerEffectDestroy>(), nullptr);
    auto* scroll = banner->NodeGroup().ScrollView->GetComponent<ScrollRectExtra>();
    engine::PointerEventData event;
    // A drag begun and ended without movement is enough: the effect hangs on the settling after
    // release, not on a change of page.
    scroll->OnBeginDrag(event);
    scroll->OnEndDrag(event);
    Seconds(ScrollPositionFitter::AutoScrollSeconds + 0.1f);
    EXPECT_NE(banner->GetObject().GetComponentInChildren<BannerEffectDestroy>(), nullptr);
    EXPECT_EQ(LitDot(), 0);
}

TEST_F(BannerSmallTest, AFixedBannerShowsItsOwnEventAloneAndNeverMoves) {
    // Three gates are open, yet the fixed banner takes only the event it was given. Event 2 ends
    // exactly now, so its ended picture is expected.
    Periods({OpenPeriod(1, 1), OpenPeriod(2, 2, BannerSmallNow), OpenPeriod(7, 3)});
    ASSERT_NO_FATAL_FAILURE(Open(2, false));
    EXPECT_EQ(banner->EventIds(), std::vector<int32_t>{2});
    EXPECT_EQ(Pages(), std::vector<std::string>{"2e"});
    EXPECT_FALSE(banner->BannerObject().at(2).LoopBanner);
    EXPECT_FALSE(banner->NodeGroup().Pager->ActiveSelf());
    EXPECT_FALSE(banner->NodeGroup().ScrollView->GetComponent<ScrollRectExtra>()->Horizontal());
    // With dragging off, the fitter disabled and no quiet time counted, neither the player nor the
    // timer can move the page.
    EXPECT_FALSE(Fitter().Enabled());
    EXPECT_FALSE(Fitter().IsLoop());
    Seconds(9);
    EXPECT_EQ(banner->ScrollTime(), 0);
    EXPECT_EQ(banner->GetObject().GetComponentInChildren<BannerEffectDestroy>(), nullptr);
}

// The root is hidden only when no event at all can be shown. Here event 1 is open, so the fixed
// banner of event 2 stays active, with no page in it.
TEST_F(BannerSmallTest, AFixedBannerOfAClosedGateLeavesAnEmptyAreaWhileOthersAreOpen) {
    Periods({OpenPeriod(1, 1), GatedPeriod(2, 2, "2026-01-01 00:00:00", "2027-01-01 00:00:00")});
    ASSERT_NO_FATAL_FAILURE(Open(2, false));
    EXPECT_TRUE(banner->GetObject().ActiveSelf());
    EXPECT_TRUE(banner->EventIds().empty());
    EXPECT_EQ(banner->NodeGroup().ScrollContent->ChildCount(), 0u);
}

TEST_F(BannerSmallTest, AnEventWithoutItsBundleGetsAPageWithoutPictureAndALogLine) {
    Periods({OpenPeriod(1, 1), OpenPeriod(99, 2)});
    ASSERT_NO_FATAL_FAILURE(Open(0));
    // The order is copy of 99, then 1, then 99, then copy of 1. The event without a bundle keeps
    // its place and its copy, so the loop is built as usual.
    EXPECT_EQ(Pages(), (std::vector<std::string>{"-", "1s", "-", "1s"}));
    EXPECT_NE(logged.find("Download/Event/Pack_ev00099"), std::string::npos) << logged;
    EXPECT_EQ(banner->EventIds(), (std::vector<int32_t>{1, 99}));
    EXPECT_NE(banner->BannerObject().at(99).Banner->GetComponent<ButtonExtra>(), nullptr) << "still tappable";
}

TEST_F(BannerSmallTest, ThePreloadDecodesThePicturesThePagesShowQuietlyAndUnloadsTheEventBundles) {
    net::wire::QuestEventPeriodListData broken = OpenPeriod(3, 3);
    broken.gate_open = "soon";
    Periods({OpenPeriod(1, 1, BannerSmallNow), OpenPeriod(2, 2), broken});
    // The cache is asked by asset name, so the path is turned into one first.
    const auto cached = [](const std::string& path) {
        return AssetBundleCache::IsCached(AssetBundleCache::GetAssetNameByAssetPath(path));
    };
    engine::Routine preload = BannerSmall::Preload();
    // The preload is a routine that advances in steps. Finishing the pending loads between steps
    // lets the next one go on without real frames, and the limit of 100 ends a routine that never
    // completes.
    for (int frame = 0; frame < 100 && preload.Advance(); ++frame) engine::AsyncLoads::WaitForAll();
    ASSERT_TRUE(preload.Done());
    EXPECT_TRUE(cached(BannerSmall::PicturePath(1, true))) << "event 1 has ended";
    // Only the picture that will be shown is decoded, chosen by the same end date rule as the
    // pages.
    EXPECT_FALSE(cached(BannerSmall::PicturePath(1, false)));
    EXPECT_TRUE(cached(BannerSmall::PicturePath(2, false)));
    EXPECT_TRUE(cached(BannerSmall::BANNER_CONTENT_PREFAB));
    EXPECT_TRUE(cached(BannerSmall::BANNER_PAGER_PREFAB));
    // The decoded pictures stay cached although their event bundles are unloaded.
    EXPECT_FALSE(AssetBundleCache::IsLoaded(BannerSmall::EventBundlePath(1)));
    EXPECT_FALSE(AssetBundleCache::IsLoaded(BannerSmall::EventBundlePath(2)));
    // The preload passes over the bad gate date silently; the carousel opened below logs it, so
    // the same fault is not reported twice.
    EXPECT_EQ(logged.find("no date"), std::string::npos) << "the carousel says it: " << logged;
    ASSERT_NO_FATAL_FAILURE(Open(0));
    EXPECT_EQ(Pages(), (std::vector<std::string>{"2s", "1e", "2s", "1e"}));
    EXPECT_NE(logged.find("the gate_open of period 3 is no date"), std::string::npos) << logged;
}

TEST_F(BannerSmallTest, PathsNameTheEventBundleInFiveDigits) {
    EXPECT_EQ(BannerSmall::EventBundlePath(12), "Download/Event/Pack_ev00012");
    EXPECT_EQ(BannerSmall::PicturePath(1, false), "Download/Event/Pack_ev00001/banner_image_session.png");
    // Five digits is a minimum width, so a longer id is written in full and not cut.
    EXPECT_EQ(BannerSmall::PicturePath(123456, true), "Download/Event/Pack_ev123456/banner_image_end.png");
}

TEST_F(BannerSmallTest, FindAllReachesHiddenAndPlacedBanners) {
    Periods({OpenPeriod(7, 1)});
    BannerSmall* shown = BannerSmall::Create(0, true);
    Periods({});
    BannerSmall* hidden = BannerSmall::Create(0, true);
    ASSERT_FALSE(hidden->GetObject().ActiveSelf());
    engine::Object& row = test.runtime.CreateObject("Row");
    // The second banner is both inactive and below another object, so the search has to cover
    // hidden objects and go deeper than the roots.
    hidden->GetObject().SetParent(&row, false);
    EXPECT_EQ(BannerSmall::FindAll(test.runtime), (std::vector<BannerSmall*>{shown, hidden}));
}

TEST_F(BannerSmallTest, TapsAreIgnoredWhileInitIsSet) {
    Periods({OpenPeriod(7, 1), OpenPeriod(8, 2)});
    ASSERT_NO_FATAL_FAILURE(Open(0));
    EXPECT_FALSE(banner->Init());
    banner->SetInit(true);
    PageButton(8).OnClick().Raise();
    EXPECT_EQ(banner->EventId(), 0) << "ignored while a top is being opened";
    // An ignored tap leaves the flag as it was; it has to be cleared before taps count again.
    EXPECT_TRUE(banner->Init());
    banner->SetInit(false);
    PageButton(8).OnClick().Raise();
    EXPECT_EQ(banner->EventId(), 8) << "the tapped event kept";
}

}  // namespace
