// The sample boss plays its encounter and its swing to their ends; headless pictures show it.
#include "PlayerFixture.h"

#include "engine/Canvas.h"
#include "engine/SdlRenderer.h"
#include "platform/SkeletonAnimation.h"
#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotFollow.h"
#include "support/FramePixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

// Loads a sample boss from asset bundles, plays its encounter and then its swing, and compares
// motion names and drawn pixels at chosen frames. Each table row gives the moment, the motion and
// the torso colour expected then. The test steps to each row in turn, renders without a window and
// reads two points of the picture.
struct BossSampleFrame {
    int frame;                 ///< frames since the swing's section was loaded
    const char* motion;        ///< the body's motion then
    std::array<int, 3> torso;  ///< the colour at the torso's middle
    const char* what;
};

/// The swing at 8 frames a second: the torso as drawn, red at the flash, gone while its slot is faded
/// after the swing, back for the stand.
constexpr BossSampleFrame BossSampleFrames[] = {
    {3, "atk", {150, 40, 50}, "the swing begins untinted"},
    {6, "atk", {150, 12, 15}, "the red flash"},
    {10, "atk", {150, 40, 50}, "the flash has gone"},
    {16, "atk", {0, 0, 0}, "the torso slot has faded out"},
    {22, "wait", {150, 40, 50}, "the torso is back in the stand"},
};

struct ActionScriptBossSampleTest : script_test::PlayerFixture {
    void SetUp() override {
        PlayerFixture::SetUp();
        // The follow state is reached through a static call and so outlives a single test; it is
        // cleared here and again in TearDown.
        SkeletonSlotFollow::Reset();
        // Skipping leaves SetUp at once and the test body does not run, but TearDown still does.
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        test.runtime.Registry().Add<platform::SkeletonAnimation>("SkeletonAnimation");
        for (const char* bundle : {"Download/Boss/Pack_b50001", "Download/UiScene/Pack_Common"}) {
            // A bundle has to be copied before the cache can load it.
            ASSERT_TRUE(CopySample(bundle));
            ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(bundle));
        }
        test.Create("CanvasCharaShadow");
        test.Create("CanvasBoss").AddComponent<engine::Canvas>().SetSortingOrder(12);
        test.Create("dm");
    }
    void TearDown() override {
        SkeletonSlotFollow::Reset();
        PlayerFixture::TearDown();
    }
};

TEST_F(ActionScriptBossSampleTest, TheEncounterAndTheSwingPlayToTheirEndsAsThePicturesShow) {
    auto made = engine::SdlRenderer::Headless(320, 240);
    ASSERT_TRUE(made) << made.Error();
    engine::Object* boss = CharacterManager::getInstance()->LoadSkeleton("b50001");
    ASSERT_NE(boss, nullptr) << logged;
    boss->SetLocalPosition({160, 20, 0});
    auto& player = *boss->GetComponent<TvActionScript>();
    auto& body = *boss->GetComponent<CharacterBodySkeleton>();

    player.LoadAction(std::string(TvActionScript::EncountAction));
    test.Step();
    EXPECT_EQ(body.getMotionName(), "wait_b");
    // The limit of 24 frames keeps an encounter that never ends from hanging the test; the check
    // below then fails.
    for (int frame = 0; frame < 24 && !player.IsEnd(); ++frame) test.Step();
    EXPECT_TRUE(player.IsEnd());
    EXPECT_EQ(body.getMotionName(), "wait");

    player.LoadAction("ATK");
    int stepped = 0;
    for (const BossSampleFrame& frame : BossSampleFrames) {
        // Rows count from the load, so only the difference is stepped: 3, 3, 4, 6 and 6 frames, 22
        // in all. Rows must stay in rising order.
        test.Step(frame.frame - stepped);
        stepped = frame.frame;
        EXPECT_EQ(body.getMotionName(), frame.motion) << frame.what;
        (*made)->Render(test.runtime);
        const engine::Texture picture = (*made)->Capture();
        // The row is counted from the top, so 240 - 100 is 100 above the lower edge, 80 above the
        // boss's origin at 20.
        EXPECT_EQ(testing_support::RgbAt(picture, 160, 240 - 100), frame.torso) << frame.what;
        // The background is black, so a black torso at frame 16 means that nothing is drawn there.
        EXPECT_EQ(testing_support::RgbAt(picture, 10, 10), (std::array{0, 0, 0})) << "beside the boss: " << frame.what;
        testing_support::KeepFrameOnFailure(**made, "boss_sample_" + std::to_string(frame.frame) + ".png");
    }
    EXPECT_TRUE(player.IsEnd());
    EXPECT_EQ(Logged("action script"), 0) << logged;
}

}  // namespace
