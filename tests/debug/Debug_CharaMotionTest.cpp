// The character motion test: the packed test character loaded from the application's data folder
// and placed under "Canvas" with its assets logged, a missing bundle logged once, and "atk" 5 s after
// the start and every 6 s with "step" 1 s after each, switching nothing while no character exists.
#include "debug/Debug_CharaMotion.h"

#include "DebugLogLines.h"

#include "content/AssetBundleCache.h"
#include "engine/AsyncLoad.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Object.h"
#include "pack/BundlePacker.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/ScriptComponents.h"
#include "support/BundleFixtures.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Keeps the motions it is asked to play with the frame of each.
class FrameRecordingBody final : public CharacterBodyBehaviour {
public:
    void SetMotion(const std::string& motionName, float /*startTime*/) override {
        played.push_back({static_cast<int>(GetRuntime().FrameCount()), motionName});
    }
    std::vector<debug_testing::LoggedLine> played;
};

class Debug_CharaMotionTest : public testing::Test {
protected:
    void SetUp() override {
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder.Path()));
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterScriptComponents(test.runtime.Registry());
        canvas = &test.Create("Canvas");
    }
    void TearDown() override { AssetBundleCache::Reset(); }
    void PackTestBundle() {
        ASSERT_TRUE(pack::PackBundleFile(testing_support::SourceDir() / "data/sample/AssetBundle/c00001",
                                         folder.Path() / Debug_CharaMotion::TestBundlePath));
    }
    /// Frames, each ending only once the file reads it started have ended.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            test.Step();
            engine::AsyncLoads::WaitForAll();
        }
    }

    testing_support::ScratchFolder folder;
    testing_support::TestRuntime test;
    debug_testing::DebugLogLines log{test.runtime};
    engine::Object* canvas = nullptr;
};

TEST_F(Debug_CharaMotionTest, LoadsThePackedTestCharacterUnderCanvasAndLogsItsAssets) {
    PackTestBundle();
    canvas->SetLocalPosition({5, 5, 0});
    auto& motion = test.Create("CharaMotion").AddComponent<Debug_CharaMotion>();
    Step(5);
    ASSERT_TRUE(motion.testObject);
    EXPECT_EQ(motion.testObject->Parent(), canvas);
    EXPECT_EQ(motion.testObject->LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_NE(motion.testObject->GetComponent<CharacterBodyBehaviour>(), nullptr);
    const std::vector<std::string> expected{"Image/all_0.png", "Image/all_alpha_0.png", "Other/all_motion.bytes",
                                            "c00001.prefab", motion.testObject->Name()};
    std::vector<std::string> texts;
    for (const auto& line : log.lines)
        if (std::find(expected.begin(), expected.end(), line.text) != expected.end()) texts.push_back(line.text);
    EXPECT_EQ(texts, expected);
}

TEST_F(Debug_CharaMotionTest, AMissingTestBundleIsLoggedOnceAndNoCharacterIsMade) {
    auto& motion = test.Create("CharaMotion").AddComponent<Debug_CharaMotion>();
    Step(13 * 30);
    EXPECT_FALSE(motion.testObject);
    int missing = 0;
    for (const auto& line : log.lines) missing += line.text.find("no test bundle") != std::string::npos;
    EXPECT_EQ(missing, 1);
}

class Debug_CharaMotionScaled : public Debug_CharaMotionTest, public testing::WithParamInterface<float> {};

// The seconds are the clock's, whatever the time scale.
TEST_P(Debug_CharaMotionScaled, AtkComesFiveSecondsAfterTheStartAndEverySixWithStepOneSecondAfterEach) {
    test.runtime.SetTimeScale(GetParam());
    auto& motion = test.Create("CharaMotion").AddComponent<Debug_CharaMotion>();
    engine::Object& character = test.Create("c00001", canvas);
    auto& body = character.AddComponent<FrameRecordingBody>();
    motion.testObject = character;
    Step(13 * 30);
    ASSERT_EQ(body.played.size(), 4u);
    const std::vector<std::string> motions{"atk", "step", "atk", "step"};
    const std::vector<int> seconds{5, 6, 11, 12};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(body.played[i].text, motions[i]);
        EXPECT_NEAR(body.played[i].frame, seconds[i] * 30, 3) << motions[i] << " " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, Debug_CharaMotionScaled, testing::Values(1.0f, 0.5f, 2.0f));

}  // namespace
