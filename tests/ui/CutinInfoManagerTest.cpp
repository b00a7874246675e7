/*
 * Runs the banner queue frame by frame against the real sample bundle. Tests request kinds of
 * banner, step the runtime and read which kind is on screen and how many still wait. The asset
 * cache is global, so it is reset before and after each test. Without the bundle folder in the
 * environment the tests are skipped.
 */
#include "ui/CutinInfoManager.h"

#include "content/AssetBundleCache.h"
#include "engine/Animator.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct CutinInfoManagerTest : testing::Test {
    void SetUp() override {
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // Skipping here also skips the test body, so no test runs with manager still null;
        // TearDown runs all the same.
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        // The components must be registered before a banner is instantiated, since its template is
        // built from them.
        engine::RegisterEngineComponents(test.runtime.Registry());
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Common"));
        manager = &test.Create("CutinInfoManager").AddComponent<CutinInfoManager>();
    }
    void TearDown() override { AssetBundleCache::Reset(); }

    /// The kind on screen after each frame, until the queue is idle or the frame limit.
    std::vector<CutinInfoNode> Shown(int limit = 600) {
        std::vector<CutinInfoNode> frames;
        for (int frame = 0; frame < limit; ++frame) {
            test.Step();
            frames.push_back(manager->CurrentCutinInfo());
            // The frame is recorded before this check, so a finished run ends with a None entry.
            // At least two frames are stepped, even when the queue is idle at once.
            if (manager->QueuedCount() == 0 && !manager->CurrentCutin() && frame > 0) break;
        }
        return frames;
    }

    testing_support::TestRuntime test;
    CutinInfoManager* manager = nullptr;
};

TEST_F(CutinInfoManagerTest, BurstShowsOneBannerAtATimeInRequestOrderWithGapsBetween) {
    // The same kind twice in a row can be told apart only by the empty frame between the two.
    const std::vector<CutinInfoNode> requested = {CutinInfoNode::DifficultyopenVeryHard,
                                                  CutinInfoNode::HiddenRouteOpen, CutinInfoNode::HiddenRouteOpen};
    for (CutinInfoNode node : requested) manager->RequestCutin(node);
    std::vector<CutinInfoNode> order;
    int gaps = 0;
    CutinInfoNode previous = CutinInfoNode::None;
    for (CutinInfoNode shown : Shown()) {
        // A banner counts when a kind follows None, a gap when None follows a kind. Frames None,
        // A, A, None, B, None, B, None give the order A, B, B and three gaps, the last one after
        // the final banner.
        if (shown != CutinInfoNode::None && previous == CutinInfoNode::None) order.push_back(shown);
        if (shown == CutinInfoNode::None && previous != CutinInfoNode::None) ++gaps;
        previous = shown;
    }
    EXPECT_EQ(order, requested);
    EXPECT_EQ(gaps, 3);
    EXPECT_EQ(manager->CurrentCutinInfo(), CutinInfoNode::None);
}

TEST_F(CutinInfoManagerTest, BannerShowsTheNodeOfItsKindUnderTheManager) {
    manager->RequestCutin(CutinInfoNode::DifficultyopenVeryHard);
    // One frame is enough to take the request from the queue and create its banner.
    test.Step();
    engine::Object* banner = manager->CurrentCutin();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Parent(), &manager->GetObject());
    EXPECT_TRUE(banner->Find("Ref_Node_pos/Ref_DifficultyopenVeryHard")->ActiveSelf());
    EXPECT_FALSE(banner->Find("Ref_Node_pos/Ref_HiddenRouteOpen")->ActiveSelf());
}

TEST_F(CutinInfoManagerTest, BannerThatNeverFinishesItsOutStateHoldsBackTheQueue) {
    manager->RequestCutin(CutinInfoNode::EventRewardGet);
    manager->RequestCutin(CutinInfoNode::ExchangeOpenNewItem);
    test.Step();
    // At speed 0 the animation stands still, so the banner can never reach its end however many
    // frames pass; the second request must then stay queued.
    manager->CurrentCutin()->GetComponent<engine::Animator>()->SetSpeed(0);
    test.Step(300);
    EXPECT_EQ(manager->CurrentCutinInfo(), CutinInfoNode::EventRewardGet);
    EXPECT_EQ(manager->QueuedCount(), 1u);
}

TEST_F(CutinInfoManagerTest, MissingTemplateDropsTheBannerAndGoesOn) {
    AssetBundleCache::UnloadAssetBundle("Download/UiScene/Pack_Common");
    // Unloading the bundle is paired with clearing the cached assets, so that the template cannot
    // be served from the cache.
    AssetBundleCache::ClearAssetCache();
    manager->RequestCutin(CutinInfoNode::HiddenRouteOpen);
    // A kind counts as held from the request on, before any frame has been stepped.
    EXPECT_TRUE(manager->HoldsCutin(CutinInfoNode::HiddenRouteOpen)) << "queued";
    test.Step();
    EXPECT_EQ(manager->CurrentCutinInfo(), CutinInfoNode::None);
    EXPECT_EQ(manager->QueuedCount(), 0u);
    EXPECT_FALSE(manager->HoldsCutin(CutinInfoNode::HiddenRouteOpen)) << "dropped";
}

}  // namespace
