// The seeded soak of the whole game in CI: a few seeds of a few dozen steps each, every one a test of
// its own; after every step the client, the server and the soak's ledger agree on what the player holds.
#include "SoakDriver.h"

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

// Seed 3 receives a character present from the box in its steps, so that a grant the server drops shows
// as a step on which the views part; seeds 7 and 8 play other mixes of the actions.
INSTANTIATE_TEST_SUITE_P(CiSeeds, SoakDriverTest, testing::Values(SoakDriverSeed{3, 30}, SoakDriverSeed{7, 20}, SoakDriverSeed{8, 25}),
                         [](const testing::TestParamInfo<SoakDriverSeed>& info) { return "Seed" + std::to_string(info.param.seed); });

}  // namespace
