// The action-point view from its packed template: the count below or at the maximum, the countdown
// below the maximum only, "/max" and the gauge, as the application clock moves on.
#include "shell/ActionPoint.h"

#include "FixedRankTable.h"
#include "ViewTestSupport.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/ApplicationTime.h"
#include "state/ActionPointTimer.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

namespace {

using namespace std::chrono_literals;

// The fixed moment all elapsed times are counted from. The server time is set relative to it, so
// the results do not depend on the machine's clock.
const DateTime Recovery = DateTime{date::local_days{date::year{2026} / 12 / 27}} + 10h;

class ActionPointTest : public shell_testing::ViewTest {
protected:
    static constexpr const char* TemplatePath = "Download/UiParts/Pack_ActionPoint/ActionPoint.prefab";

    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The save data, the point timer, the application clock and the rank table are shared by
        // the whole process, so they are set afresh before the view exists.
        SaveData::Reset();
        ActionPointTimer::Reset();
        Talvane::ApplicationTime::ResetApplicationTime();
        SetRankTable(&ranks);
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiParts/Pack_ActionPoint"));
        engine::Object* root = AssetBundleCache::GetInstantiatedTemplate(TemplatePath);
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<ActionPoint>();
        ASSERT_NE(view, nullptr) << "the template names the registered view";
    }
    void TearDown() override {
        // The rank table is a member of the fixture, so the global pointer to it has to be dropped
        // before the fixture is destroyed.
        SetRankTable(nullptr);
        SaveData::Reset();
        ActionPointTimer::Reset();
    }

    /// A rank-1 player who had `points` at the recovery time, seen `elapsed` after it.
    void Show(int32_t points, std::chrono::seconds elapsed) {
        // The order matters: the user's points and recovery time come first, then Calc takes them
        // into the timer, then the server time moves and the application clock is reset to it, and
        // finally one frame lets the view redraw.
        SaveData::User()->Rank = 1;
        SaveData::User()->ActionPoint = points;
        SaveData::User()->ActionPointRecoveryTime = Recovery;
        ActionPointTimer::Calc();
        SaveData::ServerTime() = Recovery + elapsed;
        Talvane::ApplicationTime::ResetApplicationTime();
        test.Step();
    }
    // A missing label gives "(none)" and not an empty string, so it cannot pass for the blank
    // countdown expected at the maximum.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "(none)"; }
    static bool Shown(const engine::Ref<engine::Text>& text) { return text && text->GetObject().ActiveSelf(); }

    // For the rank 1 player that Show sets up, this table yields the maximum of 50 seen in "/50".
    FixedRankTable ranks{10, 50};
    ActionPoint* view = nullptr;
};

TEST_F(ActionPointTest, FindsItsFiveNodesWhenItStarts) {
    test.Step();
    const ActionPoint_NodeGroup nodes = view->NodeGroup();
    EXPECT_TRUE(nodes.CountRight);
    EXPECT_TRUE(nodes.CountLeft);
    EXPECT_TRUE(nodes.CountLeftOver);
    EXPECT_TRUE(nodes.Time);
    EXPECT_TRUE(nodes.Gauge);
    // Compares against the image on the Ref_Gauge child, so finding some other image in the
    // template is not enough.
    EXPECT_EQ(nodes.Gauge.Get(), view->GetObject().Find("Ref_Gauge")->GetComponent<engine::Image>());
}

// One row of the table below: the stored points and the seconds since the recovery time go in, the
// rest is what the view must show. belowMax also selects which of the two count labels is read.
struct ShownCase {
    const char* name;
    int32_t points;
    int elapsedSeconds;
    bool belowMax;
    const char* count;
    const char* countdown;
    float gauge;
};

// GoogleTest finds this overload by its name and prints the case name in messages instead of the
// struct's raw bytes.
void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

class ActionPointShows : public ActionPointTest, public testing::WithParamInterface<ShownCase> {};

TEST_P(ActionPointShows, TheCountTheMaximumTheCountdownAndTheGauge) {
    Show(GetParam().points, std::chrono::seconds(GetParam().elapsedSeconds));
    const ActionPoint_NodeGroup nodes = view->NodeGroup();
    EXPECT_EQ(TextOf(nodes.CountRight), "/50");
    // Exactly one of the two count labels may be on: CountLeft below the maximum, CountLeftOver at
    // or above it.
    EXPECT_EQ(Shown(nodes.CountLeft), GetParam().belowMax);
    EXPECT_EQ(Shown(nodes.CountLeftOver), !GetParam().belowMax);
    EXPECT_EQ(TextOf(GetParam().belowMax ? nodes.CountLeft : nodes.CountLeftOver), GetParam().count);
    EXPECT_EQ(TextOf(nodes.Time), GetParam().countdown);
    ASSERT_TRUE(nodes.Gauge);
    // The gauge is the count over the maximum, held at full: 10 of 50 gives 0.2, 11 of 50 gives
    // 0.22, and 60 of 50 still gives 1.
    EXPECT_FLOAT_EQ(nodes.Gauge->FillAmount(), GetParam().gauge);
}

// A point returns every 300 seconds, and the countdown reads one second more than what remains:
// 299 seconds leave 1 and show 0:02, 300 add a point and show 5:01, 56 leave 244 and show 4:05. In
// 1200 seconds 48 would gain four but stops at 50; 60 is already above the maximum, so 3000
// seconds neither add to it nor cut it down.
INSTANTIATE_TEST_SUITE_P(
    Points, ActionPointShows,
    testing::Values(ShownCase{"JustBeforeAPoint", 10, 299, true, "10", "0:02", 0.2f},
                    ShownCase{"RightAfterAPoint", 10, 300, true, "11", "5:01", 0.22f},
                    ShownCase{"SecondsInTwoDigits", 10, 56, true, "10", "4:05", 0.2f},
                    ShownCase{"StoppedAtTheMaximum", 48, 1200, false, "50", "", 1.0f},
                    ShownCase{"AboveTheMaximumFromItems", 60, 3000, false, "60", "", 1.0f}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

TEST_F(ActionPointTest, TheCountsSwapWhenThePointsReachTheMaximumAndFallBelowIt) {
    Show(49, 0s);
    ASSERT_TRUE(Shown(view->NodeGroup().CountLeft));
    // Moves the clock by exactly one point's time, from 49 to 50. The application clock takes the
    // new server time only when it is reset.
    SaveData::ServerTime() = Recovery + 300s;
    Talvane::ApplicationTime::ResetApplicationTime();
    test.Step();
    EXPECT_FALSE(Shown(view->NodeGroup().CountLeft));
    EXPECT_TRUE(Shown(view->NodeGroup().CountLeftOver));
    EXPECT_EQ(TextOf(view->NodeGroup().CountLeftOver), "50");
    EXPECT_EQ(TextOf(view->NodeGroup().Time), "");

    SaveData::User()->ActionPoint = 30;  // a quest start spent twenty
    // The timer keeps its own result, so it has to be recalculated after the points change. The
    // recovery time is still 300 seconds back, which is why 30 stored points show as 31.
    ActionPointTimer::Calc();
    test.Step();
    EXPECT_TRUE(Shown(view->NodeGroup().CountLeft));
    EXPECT_FALSE(Shown(view->NodeGroup().CountLeftOver));
    EXPECT_EQ(TextOf(view->NodeGroup().CountLeft), "31");
}

TEST_F(ActionPointTest, WithoutAMaximumTheGaugeStaysEmpty) {
    // Takes away the table that SetUp installed, which leaves a maximum of 0. The gauge must then
    // be 0 and not the outcome of dividing by zero.
    SetRankTable(nullptr);
    Show(0, 600s);
    EXPECT_EQ(TextOf(view->NodeGroup().CountRight), "/0");
    EXPECT_FLOAT_EQ(view->NodeGroup().Gauge->FillAmount(), 0.0f);
}

}  // namespace
