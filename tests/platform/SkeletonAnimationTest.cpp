/*
 * Runs the skeleton animator on an object in a test runtime and reads what it leaves behind: the
 * track entry's time, the vertices in the object's mesh renderer, and the pixels of a headless
 * frame. In a step the time moves on and the skeleton is posed, and the late step then turns the
 * shown regions into quads. UpdateImmediate poses and builds at once, without a step. The sample
 * boss serves as real data, once from a ready bundle and once packed on the spot.
 */
#include "platform/SkeletonAnimation.h"

#include "engine/Bundle.h"
#include "engine/EngineComponents.h"
#include "engine/FileBytes.h"
#include "engine/MeshRenderer.h"
#include "engine/ViewTemplate.h"
#include "platform/AnimationState.h"
#include "platform/PlatformAssetLoaders.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonFixture.h"
#include "support/BundleFixtures.h"
#include "support/FramePixels.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace {

struct SkeletonAnimationTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& image = test.Create("Image");

    platform::SkeletonAnimation& Animator() {
        auto& animator = image.AddComponent<platform::SkeletonAnimation>();
        animator.SetSkeletonData(skeleton_fixture::Data());
        return animator;
    }
    // The animator adds the renderer, so this may be called only once an animator is on the
    // object.
    engine::UiMesh& MeshOf() { return image.GetComponent<engine::MeshRenderer>()->Mesh(); }
};

TEST_F(SkeletonAnimationTest, AdvancesByTheFrameTimeTimesItsTimeScaleAndAddsItsRenderer) {
    auto& animator = Animator();
    ASSERT_TRUE(image.GetComponent<engine::MeshRenderer>()) << "added at set-up";
    animator.SetTimeScale(2);
    // Set before the name, so the entry that SetAnimationName starts has the flag.
    animator.SetLoop(true);
    animator.SetAnimationName("keys");
    EXPECT_EQ(animator.AnimationName(), "keys");
    ASSERT_TRUE(animator.State()->Current(0)->Loop()) << "the animator's loop flag";
    const auto entry = animator.State()->Current(0);
    double expected = 0;
    for (int frame = 0; frame < 3; ++frame) {
        test.Step();
        expected += test.runtime.DeltaTime() * 2;
    }
    EXPECT_NEAR(entry->Time(), expected, 1e-5);
    EXPECT_GT(expected, 0);
    animator.SetAnimationName("keys");
    EXPECT_EQ(animator.State()->Current(0), entry) << "the same name again restarts nothing";
    animator.SetAnimationName("");
    EXPECT_EQ(animator.AnimationName(), "");
}

TEST_F(SkeletonAnimationTest, RebuildsAQuadPerShownRegionInDrawOrderInItsLateStepOrAtOnceOnDemand) {
    auto& animator = Animator();
    animator.SetZSpacing(-0.1f);
    animator.SetAnimationName("slots");
    test.Step();
    ASSERT_EQ(MeshOf().vertices.size(), 4u) << "a1 of slot a; the points draw nothing";
    EXPECT_EQ(image.GetComponent<engine::MeshRenderer>()->GetTexture(), animator.GetSkeletonData()->Atlas());

    // At 0.5 s the order is b, a_other, a, and a shows a2: 4 × 2 at (5, 0) of b1, turned 90°, so
    // corners (6, −2), (4, −2), (4, 2), (6, 2) in b1's frame, which doubles x and sits at (10, 120).
    animator.State()->Current(0)->SetTime(0.5f);
    // A step would also move the time past 0.5 s; this call poses and builds at exactly that time.
    animator.UpdateImmediate();
    const engine::UiMesh& mesh = MeshOf();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    // b1 maps (x, y) to (10 + 2x, 120 + y), so (6, −2) becomes (22, 118) and (4, 2) becomes (18,
    // 122).
    const std::array<engine::Vector2, 4> corners{engine::Vector2{22, 118}, {18, 118}, {18, 122}, {22, 122}};
    // The atlas is two pixels wide and the sprite fills its right half, so u runs from 0.5 to 1.
    // The corners go bottom left, top left, top right, bottom right of the region before its turn,
    // which is why v changes along the first edge.
    const std::array<engine::Vector2, 4> uvs{engine::Vector2{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::UiVertex& vertex = mesh.vertices[i];
        EXPECT_NEAR(vertex.position.x, corners[i].x, 1e-4) << i;
        EXPECT_NEAR(vertex.position.y, corners[i].y, 1e-4) << i;
        EXPECT_NEAR(vertex.uv.x, uvs[i].x, 1e-6) << i;
        EXPECT_NEAR(vertex.uv.y, uvs[i].y, 1e-6) << i;
        // Slots count in the draw order whether or not they show a region: b is 0, a_other 1 and a
        // 2, giving 2 × −0.1.
        EXPECT_NEAR(vertex.z, -0.2f, 1e-6) << "draw index 2";
        EXPECT_NEAR(vertex.color.a, 0.75f, 1e-4) << "the slot's colour";
    }

    // A colour changed between frames shows after the next late step.
    animator.SetAnimationName("keys");
    // This step poses with "keys" before the colour is written straight into the slot. The next
    // step shows that colour only because "keys" does not set the slot's colour over it.
    test.Step();
    animator.GetSkeleton()->Slots()[0].color = {0, 1, 0, 1};
    test.Step();
    EXPECT_EQ(MeshOf().vertices[0].color, (engine::Color{0, 1, 0, 1}));
}

TEST_F(SkeletonAnimationTest, WithoutDataItShowsNothing) {
    auto& animator = image.AddComponent<platform::SkeletonAnimation>();
    // There is no skeleton to play on, so the name is not kept, yet the renderer is there with an
    // empty mesh.
    animator.SetAnimationName("wait");
    test.Step();
    EXPECT_EQ(animator.GetSkeleton(), nullptr);
    EXPECT_EQ(animator.AnimationName(), "");
    EXPECT_TRUE(MeshOf().Empty());
    animator.UpdateImmediate();
}

/// The sample boss's packed bundle; nullptr (test skipped) outside ctest.
std::shared_ptr<engine::Bundle> SkeletonAnimationSampleBoss() {
    const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
    if (!bundles) return nullptr;
    auto opened = engine::Bundle::FromFile(std::filesystem::path(bundles) / "Boss/Pack_b50001.assetbundle",
                                           {platform::PlatformAssetLoaders(), nullptr});
    // A bundle that does not open counts as a failure, unlike a missing variable, which only skips
    // the test.
    EXPECT_TRUE(opened.Ok()) << opened.Error();
    return opened ? opened.Value() : nullptr;
}

TEST_F(SkeletonAnimationTest, TheSampleBossDrawsItsWaitPoseInAHeadlessScreenshot) {
    const auto bundle = SkeletonAnimationSampleBoss();
    if (!bundle) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    auto data = bundle->Load<platform::SkeletonData>("Skeleton/b50001.skel.json");
    ASSERT_TRUE(data);
    data->SetScale(0.2f);
    auto made = engine::SdlRenderer::Headless(320, 240);
    ASSERT_TRUE(made) << made.Error();
    image.SetLocalPosition({160, 20, 0});  // the feet; the torso's middle 90 above
    auto& animator = image.AddComponent<platform::SkeletonAnimation>();
    animator.SetLoop(true);
    animator.SetSkeletonData(data);
    animator.SetAnimationName("wait");
    test.Step(30);
    (*made)->Render(test.runtime);
    const engine::Texture frame = (*made)->Capture();
    const auto at = [&](int x, int yFromTop) { return testing_support::RgbAt(frame, x, yFromTop); };
    // Heights count from the bottom, as in the object's position, and 240 minus the height gives
    // the row from the top. Height 100 is 80 above the feet at 20, and 215 is 195 above them.
    EXPECT_EQ(at(160, 240 - 100), (std::array{150, 40, 50})) << "the torso";
    EXPECT_EQ(at(160, 240 - 215), (std::array{230, 190, 140})) << "the head";
    EXPECT_EQ(at(10, 10), (std::array{0, 0, 0})) << "beside the boss";
    // Comes after the expectations, since it keeps the frame only if one has failed.
    testing_support::KeepFrameOnFailure(**made, "boss_wait.png");
}

TEST_F(SkeletonAnimationTest, ATemplateBuildsTheAnimatorAndItsRendererFromTheirFields) {
    testing_support::ScratchFolder folder;
    const auto sample = testing_support::SourceDir() / "data/sample/Download/Boss/Pack_b50001";
    // The skeleton needs its image, so both are copied with the manifest; the template written
    // next to them refers to the skeleton by its path in the bundle.
    for (const char* file : {"manifest.json", "Skeleton/b50001.skel.json", "Skeleton/b50001.png"}) {
        const auto bytes = engine::ReadFileBytes(sample / file);
        ASSERT_TRUE(bytes) << file;
        folder.Write(file, *bytes);
    }
    folder.Write("Boss.prefab", R"({"name": "Boss", "children": [{"name": "Image", "components": [
        {"type": "MeshRenderer", "fields": {"sortingOrder": 3}},
        {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": {"asset": "Skeleton/b50001.skel.json"},
         "animationName": "atk", "loop": true, "timeScale": 0.5, "zSpacing": -0.1}}]}]})");
    const auto bundle = testing_support::PackAndOpen(folder.Path(), {platform::PlatformAssetLoaders(), nullptr});
    ASSERT_TRUE(bundle);
    // The template names its components by text, so both registrations have to come before
    // Instantiate.
    engine::RegisterEngineComponents(test.runtime.Registry());
    test.runtime.Registry().Add<platform::SkeletonAnimation>("SkeletonAnimation");
    const auto view = bundle->Load<engine::ViewTemplate>("Boss.prefab");
    ASSERT_TRUE(view);
    engine::Object& boss = view->Instantiate(test.runtime, nullptr);
    const auto* animator = boss.Find("Image")->GetComponent<platform::SkeletonAnimation>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->AnimationName(), "atk");
    EXPECT_TRUE(animator->Loop());
    EXPECT_FLOAT_EQ(animator->TimeScale(), 0.5f);
    EXPECT_FLOAT_EQ(animator->ZSpacing(), -0.1f);
    const auto* renderer = boss.Find("Image")->GetComponent<engine::MeshRenderer>();
    // Order 3 marks this as the template's own renderer, so the mesh checked next was built into
    // it and not into another.
    EXPECT_EQ(renderer->SortingOrder(), 3);
    EXPECT_FALSE(renderer->Mesh().Empty()) << "posed and built at set-up";
}

}  // namespace
