/*
 * Checks the camera blur that fades out over its main time and then removes itself, and the plain
 * post-draw component beside it. Each test attaches a component to one camera, steps a runtime and
 * reads the component's state or the blits the null renderer recorded in the last frame. SetUp
 * loads the bundle with the blur material and creates the MainCanvas that the centre is measured
 * against, so both are there before the first step. The time scale and the bundle cache are
 * process-wide and are reset before and after a test.
 */
#include "ui/PostEffectBlur.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Clock.h"
#include "engine/Material.h"
#include "engine/PictureBlit.h"
#include "engine/RectTransform.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Vector4.h"
#include "shell/TimeUtil.h"
#include "ui/PostDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using engine::PictureBlit;

class PostEffectBlurTest : public testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        TimeUtil::Reset();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material").Ok());
        runtime.CreateObject("MainCanvas").AddComponent<engine::RectTransform>().SetSizeDelta({1136, 640});
    }
    void TearDown() override {
        TimeUtil::Reset();
        AssetBundleCache::Reset();
    }

    PostEffectBlur& AddBlur() { return camera.AddComponent<PostEffectBlur>(); }
    /// Steps until the blur is gone; the frames it took, or 0 past the limit.
    int FramesUntilGone(const engine::Ref<PostEffectBlur>& blur, int limit = 100) {
        // The count starts with the next frame, so frames already stepped by the caller are not
        // included; 0 stays free to mean that the limit was reached.
        for (int frame = 1; frame <= limit; ++frame) {
            runtime.Step();
            if (!blur) return frame;
        }
        return 0;
    }
    static std::vector<float> Rates(const PostEffectBlur& blur) {
        std::vector<float> rates;
        for (const auto& copy : blur.Blurs()) rates.push_back(copy.Rate);
        return rates;
    }

    engine::ManualClock clock;
    engine::NullRenderer renderer;
    engine::Runtime runtime{clock, renderer};
    engine::Object& camera = runtime.CreateObject("MainCamera");
};

TEST_F(PostEffectBlurTest, FadesOutOverItsMainTimeAndRemovesItselfWithItsPicture) {
    engine::Ref<PostEffectBlur> blur = AddBlur();
    runtime.Step();
    EXPECT_FLOAT_EQ(blur->AllAlpha(), 1);
    // Held weakly so that the test does not keep the texture alive; it has to expire with the
    // blur.
    const std::weak_ptr<engine::RenderTexture> picture = blur->IntermediateTexture();
    ASSERT_FALSE(picture.expired());
    EXPECT_EQ(picture.lock()->Width(), engine::Screen::DefaultWidth);
    EXPECT_EQ(picture.lock()->DepthBits(), 0);
    // The first frame leaves the alpha at 1 and each later one takes 1/30 off, so frame 16 stands
    // at 1 - 15/30 = 0.5 and frame 30 at 1/30.
    runtime.Step(15);
    EXPECT_NEAR(blur->AllAlpha(), 0.5f, 1e-5f) << "the sixteenth frame";
    runtime.Step(14);
    ASSERT_TRUE(blur) << "the thirtieth frame";
    const int more = FramesUntilGone(blur);
    EXPECT_GE(more, 1);
    EXPECT_LE(more, 2) << "about the thirty-first frame";
    EXPECT_TRUE(picture.expired());
}

TEST_F(PostEffectBlurTest, TheCopiesOnlyShrinkAndNoneIsAddedOrRemoved) {
    PostEffectBlur& blur = AddBlur();
    runtime.Step();
    ASSERT_EQ(blur.Blurs().size(), 8u);
    // Copy i has 0.25 * (1 - i / 8), for example 0.25 * 7 / 8 = 0.21875 for the second, and keeps
    // it from frame to frame; the overall fade is applied apart from these values.
    const float alphas[] = {0.25f, 0.21875f, 0.1875f, 0.15625f, 0.125f, 0.09375f, 0.0625f, 0.03125f};
    for (int frame = 1; frame <= 20; ++frame) {
        if (frame > 1) runtime.Step();
        ASSERT_EQ(blur.Blurs().size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            // Each later copy starts 0.015 smaller and all lose 0.003 per frame: copy 7 on frame
            // 20 is at 1 - 0.105 - 0.06 = 0.835.
            EXPECT_NEAR(blur.Blurs()[i].Rate, 1 - 0.015f * static_cast<float>(i) - 0.003f * static_cast<float>(frame), 1e-5f);
            EXPECT_FLOAT_EQ(blur.Blurs()[i].Alpha, alphas[i]);
        }
    }
}

TEST_F(PostEffectBlurTest, TheCentreIsInTextureCoordinatesOfTheMainCanvas) {
    struct CentreCase {
        engine::Vector2 center, uv;
    };
    // The offset is divided by half the canvas size and 0.5 is added: 568 / 568 + 0.5 = 1.5, and
    // -284 / 568 + 0.5 = 0. Results outside 0 to 1 are not clamped.
    for (const CentreCase& centre : {CentreCase{{0, 0}, {0.5f, 0.5f}}, CentreCase{{568, 0}, {1.5f, 0.5f}},
                                     CentreCase{{-284, 160}, {0, 1}}}) {
        PostEffectBlur& blur = AddBlur();
        blur.SetCenter(centre.center);
        runtime.Step();
        const engine::Vector4 uv = blur.BlurMaterial()->GetVector(PictureBlit::CenterProperty);
        EXPECT_FLOAT_EQ(uv.x, centre.uv.x);
        EXPECT_FLOAT_EQ(uv.y, centre.uv.y);
        runtime.Destroy(blur);
        runtime.Step();
    }
}

TEST_F(PostEffectBlurTest, AtTimeScaleTwoItEndsInHalfTheFrames) {
    TimeUtil::SetAnimationTimeScale(2);
    const int frames = FramesUntilGone(AddBlur());
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);
}

TEST_F(PostEffectBlurTest, TheArraysReachTheMaterialEveryFrameAndTheCameraPictureGoesThroughIt) {
    PostEffectBlur& blur = AddBlur();
    float allAlpha = 1;
    for (int frame = 1; frame <= 10; ++frame) {
        runtime.Step();
        const auto& blits = renderer.Blits();
        ASSERT_EQ(blits.size(), 2u) << "frame " << frame;
        ASSERT_TRUE(blits[0].material);
        EXPECT_EQ(blits[0].source, &renderer.Picture());
        EXPECT_EQ(blits[0].target, blur.IntermediateTexture().get());
        EXPECT_EQ(blits[0].pass, 0);
        EXPECT_EQ(blits[0].material->Shader(), PictureBlit::PostBlurShader);
        EXPECT_EQ(blits[0].material->GetFloatArray(PictureBlit::ScaleRateProperty), Rates(blur));
        std::vector<float> alphas;
        for (const auto& copy : blur.Blurs()) alphas.push_back(copy.Alpha * allAlpha);
        EXPECT_EQ(blits[0].material->GetFloatArray(PictureBlit::AlphaRateProperty), alphas);
        EXPECT_EQ(blits[1].source, blur.IntermediateTexture().get());
        EXPECT_EQ(blits[1].target, &renderer.Output());
        EXPECT_FALSE(blits[1].material);
        // The arrays carry the alpha from before the frame's own fade, so the value read here is
        // compared on the next pass: frame 2 still expects 1, frame 3 expects 29/30.
        allAlpha = blur.AllAlpha();
    }
}

TEST_F(PostEffectBlurTest, TwoBlursOnOneCameraRunApart) {
    engine::Ref<PostEffectBlur> longer = AddBlur();
    engine::Ref<PostEffectBlur> shorter = AddBlur();
    shorter->SetBlurMainTime(0.5f);
    shorter->SetCenter({0, 0});
    runtime.Step();
    ASSERT_EQ(renderer.Blits().size(), 4u);
    EXPECT_NE(longer->BlurMaterial(), shorter->BlurMaterial());
    // The blits come in pairs per blur in the order of adding, so index 0 is the longer blur with
    // its default centre x of 100 and index 2 is the shorter one.
    EXPECT_FLOAT_EQ(renderer.Blits()[0].material->GetVector(PictureBlit::CenterProperty).x, 100 / 568.0f + 0.5f);
    EXPECT_FLOAT_EQ(renderer.Blits()[2].material->GetVector(PictureBlit::CenterProperty).x, 0.5f);
    EXPECT_EQ(renderer.Blits()[2].source, renderer.Blits()[1].target) << "one chain";
    const int frames = FramesUntilGone(shorter);
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 16);
    ASSERT_TRUE(longer);
    // One frame before the loop plus about 15 in it gives 16 frames; the tolerance of 0.04 covers
    // one frame of 1/30 either way.
    EXPECT_NEAR(longer->AllAlpha(), 1 - 16 / 30.0f, 0.04f);
    runtime.Step();
    EXPECT_EQ(renderer.Blits().size(), 2u);
}

TEST_F(PostEffectBlurTest, AMainTimeThatIsNoPositiveNumberEndsInTheFirstFrameAndTooFewCopiesMakeNone) {
    // NaN fails every ordered comparison and infinity passes a plain test for being positive, so
    // both need handling apart from zero and negative times.
    for (float time : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
        engine::Ref<PostEffectBlur> blur = AddBlur();
        blur->SetBlurMainTime(time);
        EXPECT_EQ(FramesUntilGone(blur), 1) << time;
    }
    PostEffectBlur& none = AddBlur();
    none.SetBlurCount(0.5f);
    runtime.Step(3);
    EXPECT_TRUE(none.Blurs().empty());
    EXPECT_TRUE(none.BlurMaterial()->GetFloatArray(PictureBlit::ScaleRateProperty).empty());
}

TEST_F(PostEffectBlurTest, WithoutItsMaterialItWaitsAndPassesThePictureOn) {
    AssetBundleCache::Reset();
    PostEffectBlur& blur = AddBlur();
    // Forty frames is past the usual end near frame 31, so an alpha still at 1 shows that the fade
    // has not begun.
    runtime.Step(40);
    EXPECT_FLOAT_EQ(blur.AllAlpha(), 1);
    ASSERT_EQ(renderer.Blits().size(), 1u);
    EXPECT_FALSE(renderer.Blits()[0].material);
    EXPECT_EQ(renderer.Blits()[0].target, &renderer.Output());
}

TEST_F(PostEffectBlurTest, PostDrawRunsThePictureThroughItsMaterialAlways) {
    auto material = std::make_shared<engine::Material>("Custom/Sepia");
    camera.AddComponent<PostDraw>().SetMat(material);
    runtime.Step(3);
    ASSERT_EQ(renderer.Blits().size(), 1u);
    EXPECT_EQ(renderer.Blits()[0].material->Shader(), "Custom/Sepia");
    EXPECT_EQ(renderer.Blits()[0].pass, engine::Renderer::AllPasses);
    EXPECT_EQ(renderer.Blits()[0].target, &renderer.Output());
}

}  // namespace
