/*
 * Checks which log targets TalvaneDebug lets through, by catching the engine's log lines in a
 * vector and by asking Passes directly about pairs of targets.
 */
#include "shell/TalvaneDebug.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Target = TalvaneDebug::LogTarget;

struct TalvaneDebugTest : testing::Test {
    void SetUp() override {
        // The sink holds this, so TearDown has to replace it before the fixture is gone. Each view
        // is copied into a string, since it need not outlive the call.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { engine::SetLogSink({}); }
    std::vector<std::string> lines;
};

TEST_F(TalvaneDebugTest, TheBuildWritesEveryTargetButNone) {
    TalvaneDebug::Log("login sent", Target::Server);
    TalvaneDebug::Log("never", Target::None);
    TalvaneDebug::Log("saved", Target::LocalSave);
    EXPECT_EQ(lines, (std::vector<std::string>{"login sent", "saved"}));
}

struct PassCase {
    Target enabled, target;
    bool passes;
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << static_cast<int>(c.enabled) << "Passes" << static_cast<int>(c.target); }
};

struct TalvaneDebugPasses : testing::TestWithParam<PassCase> {};

// One common bit is enough: 8 | 2 passes against Sound although the two values are not equal. None
// has no bit to share, so it fails even against All.
TEST_P(TalvaneDebugPasses, WhenTheSetsShareABit) {
    EXPECT_EQ(TalvaneDebug::Passes(GetParam().enabled, GetParam().target), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Table, TalvaneDebugPasses,
                         testing::Values(PassCase{Target::All, Target::Server, true},
                                         PassCase{Target::All, Target::None, false},
                                         PassCase{Target::Standard, Target::AssetLoad, false},
                                         PassCase{Target::Standard, Target::Standard, true},
                                         PassCase{Target::Sound, static_cast<Target>(8 | 2), true}));

}  // namespace
