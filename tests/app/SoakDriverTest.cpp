// The seeded soak of the whole game in CI: a few seeds of a few dozen steps each, every one a test of
// its own; after every step the client, the server and the soak's ledger agree on what the player holds.
#include "SoakDriver.h"

#include "SoakScreens.h"

#include "engine/Button.h"
#include "engine/Ref.h"
#include "net/request/NetworkIndicator.h"
#include "shell/CommonPopup.h"
#include "shop/GemPurchase.h"
#include "shop/PurchaseType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <ostream>

namespace {

struct SoakDriverSeed {
    std::uint64_t seed;
    int steps;
};

void PrintTo(const SoakDriverSeed& seed, std::ostream* out) { *out << "seed " << seed.seed << ", " << seed.steps << " steps"; }

class SoakDriverTest : public app_test::SoakDriver, public testing::WithParamInterface<SoakDriverSeed> {};

TEST_P(SoakDriverTest, EveryStepLeavesTheClientTheServerAndTheLedgerAgreeing) {
    const bool passed = Soak(GetParam().seed, GetParam().steps);
    std::cout << report.Text();
    for (const std::string& step : report.lastSteps) std::cout << "  " << step << "\n";
    EXPECT_TRUE(passed);
}

// Seed 12 receives a character present from the box in its steps, so that a grant the server drops
// shows as a step on which the views part, and clears the second episode and combines by alchemy; seed
// 13 combines too in the optimised build, its combine's answer dropped. Seed 1 fights an event quest,
// whose points pass a point reward. Seeds 3, 7 and 8 play other mixes of the actions.
// Seed 2002 ends on an event quest whose clear is applied and its answer dropped: the client keeps the
// total it was told last until the event top tells it again.
INSTANTIATE_TEST_SUITE_P(CiSeeds, SoakDriverTest,
                         testing::Values(SoakDriverSeed{1, 33}, SoakDriverSeed{3, 30}, SoakDriverSeed{7, 20}, SoakDriverSeed{8, 25},
                                         SoakDriverSeed{12, 33}, SoakDriverSeed{13, 34}, SoakDriverSeed{2002, 41}),
                         [](const testing::TestParamInfo<SoakDriverSeed>& info) { return "Seed" + std::to_string(info.param.seed); });

class SoakDriverAnswers : public app_test::SoakDriver {};

// The gem shop's opening resumes a purchase whose result comes before the shop and lies under it; a
// gem purchase's result then comes over the shop. The one on top is acknowledged, the covered one
// waits until the shop is closed.
TEST_F(SoakDriverAnswers, StackedResultsAreAcknowledgedFromTheTopDown) {
    ASSERT_TRUE(Soak(5, 0));
    const auto close = [](CommonPopup& popup) { popup.Disappear(); };
    const engine::Ref<CommonPopup> pack(CommonPopup::Open(CommonPopupSmallNode::LimitedPackPurchaseResult, close));
    GemPurchase::Open(PurchaseType::GemPurchase);
    ASSERT_TRUE(StepUntil([] { return GemPurchase::Instance() && GemPurchase::Instance()->GetInputListener() && !NetworkIndicator::AnyShown(); }));
    const engine::Ref<CommonPopup> gems(CommonPopup::Open(CommonPopupSmallNode::GemPurchaseResult, close));
    ASSERT_TRUE(pack && gems);
    EXPECT_TRUE(AwaitFrames([&] { return !gems; }, 150, "the gems' result answered"));
    EXPECT_TRUE(pack);
    ASSERT_TRUE(app_test::SoakPress(*this, GemPurchase::Instance()->NodeGroup().CloseButton, "the gem shop's close"));
    EXPECT_TRUE(AwaitFrames([&] { return !GemPurchase::Instance() && !pack; }, 150, "the pack's result answered"));
}

// A timed soak plays seed after seed in one process: a seed that ended on a stuck screen leaves
// nothing behind for the next one's registration.
TEST_F(SoakDriverAnswers, ASeedAfterAStuckOneStartsClean) {
    ASSERT_TRUE(Soak(5, 0));
    Stuck("a screen that never came");
    NewDevice();
    EXPECT_TRUE(Soak(6, 0));
}

}  // namespace
