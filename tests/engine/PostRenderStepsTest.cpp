/*
 * Drives a runtime frame by frame with small render steps attached to camera objects and reads
 * back what the null renderer recorded. Each step notes its name in a shared log and then blits
 * with a material of the same name, so the log shows who ran while the blit list shows how the
 * textures were chained. The cases cover order, disabled and destroyed steps, a step that throws,
 * and the snapshot of material properties kept with a blit. A last test checks when a render
 * texture allocates and drops its pixels, without a runtime.
 */
#include "engine/PostRenderSteps.h"

#include "engine/Clock.h"
#include "engine/InputServices.h"
#include "engine/Material.h"
#include "engine/PostRenderStep.h"
#include "engine/Renderer.h"
#include "engine/RenderTexture.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::NullRenderer;
using engine::RenderTexture;

/// Blits through a material named after it, recording its turn.
class NamedStep : public engine::PostRenderStep {
public:
    // The log is held by reference and shared by the steps of a test, so the order of its entries
    // is the order in which the steps ran.
    NamedStep(std::vector<std::string>& log, std::string name, bool throws = false)
        : log_(log), name_(std::move(name)), throws_(throws) {
        material_.SetName(name_);
    }
    void OnRenderImage(const RenderTexture& source, RenderTexture& destination, engine::Renderer& renderer) override {
        log_.push_back(name_);
        // Thrown after the turn is logged but before the blit, so a failing step shows up in the
        // log and leaves no blit under its own name.
        if (throws_) throw std::runtime_error("shader missing");
        renderer.Blit(source, destination, &material_, 0);
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
    bool throws_;
    engine::Material material_;
};

// The runtime is built from the clock and the renderer, so both must stay declared above it:
// members are initialised in declaration order.
struct PostRenderStepsTest : testing::Test {
    engine::ManualClock clock;
    NullRenderer renderer;
    engine::Runtime runtime{clock, renderer};
    std::vector<std::string> log;

    std::vector<std::string> BlitMaterials() const {
        std::vector<std::string> names;
        // A blit without a material is a plain copy and is listed as "copy".
        for (const auto& blit : renderer.Blits()) names.push_back(blit.material ? blit.material->Name() : "copy");
        return names;
    }
};

TEST_F(PostRenderStepsTest, StepsRunAsOneChainByCameraThenComponentOrderFromThePictureToTheOutput) {
    // The gacha camera is created first and gets its step between the two main ones, yet it runs
    // last. Neither creation order nor the order of attaching across cameras can explain the
    // expected log.
    engine::Object& gacha = runtime.CreateObject("GachaCamera");
    engine::Object& main = runtime.CreateObject("MainCamera");
    main.AddComponent<NamedStep>(log, "main 1");
    gacha.AddComponent<NamedStep>(log, "gacha");
    main.AddComponent<NamedStep>(log, "main 2");
    runtime.Step();

    EXPECT_EQ(log, (std::vector<std::string>{"main 1", "main 2", "gacha"}));
    const auto& blits = renderer.Blits();
    ASSERT_EQ(blits.size(), 3u);
    EXPECT_EQ(blits[0].source, &renderer.Picture());
    // Each step reads what the step before it wrote. With three steps the picture goes through two
    // different intermediate textures, and the last step writes straight to the output.
    EXPECT_EQ(blits[1].source, blits[0].target);
    EXPECT_EQ(blits[2].source, blits[1].target);
    EXPECT_NE(blits[0].target, blits[1].target);
    EXPECT_EQ(blits[2].target, &renderer.Output());
    EXPECT_EQ(renderer.Output().Width(), engine::Screen::DefaultWidth);
    EXPECT_FALSE(renderer.Output().HasPixels()) << "the null renderer never makes pixels";
}

TEST_F(PostRenderStepsTest, DisabledAndRemovedStepsDoNotRunAndEachFrameKeepsOnlyItsOwnBlits) {
    engine::Object& camera = runtime.CreateObject("MainCamera");
    auto& off = camera.AddComponent<NamedStep>(log, "off");
    auto& kept = camera.AddComponent<NamedStep>(log, "kept");
    auto& removed = camera.AddComponent<NamedStep>(log, "removed");
    off.SetEnabled(false);
    runtime.Destroy(removed);
    // Two frames tell the two records apart: the log adds up to two "kept" entries, while the
    // renderer holds the single blit of the latest frame.
    runtime.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"kept", "kept"}));
    EXPECT_EQ(BlitMaterials(), (std::vector<std::string>{"kept"}));

    runtime.Destroy(kept);
    runtime.Step();
    EXPECT_TRUE(renderer.Blits().empty());
    EXPECT_TRUE(runtime.Service<engine::PostRenderSteps>().Empty());
}

TEST_F(PostRenderStepsTest, AStepThatThrowsIsLoggedAndItsSourcePassesOn) {
    engine::Object& camera = runtime.CreateObject("MainCamera");
    camera.AddComponent<NamedStep>(log, "broken", true);
    camera.AddComponent<NamedStep>(log, "after");
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"broken", "after"}));
    // The runtime fills the gap left by the broken step with a material-less blit from the
    // picture, so the next step still has an input.
    EXPECT_EQ(BlitMaterials(), (std::vector<std::string>{"copy", "after"}));
    EXPECT_EQ(renderer.Blits()[0].source, &renderer.Picture());
}

TEST_F(PostRenderStepsTest, TheRecordKeepsTheMaterialsPropertiesAsTheyWereAtTheBlit) {
    struct Recolouring : engine::PostRenderStep {
        engine::Material material{"PostBlur"};
        void OnRenderImage(const RenderTexture& source, RenderTexture& destination, engine::Renderer& renderer) override {
            material.SetFloatArray("_ScaleRate", {1, 0.5f});
            renderer.Blit(source, destination, &material, 2);
            // Cleared right after the blit: a record that merely pointed at the live material
            // would show an empty array here.
            material.SetFloatArray("_ScaleRate", {});
        }
    };
    runtime.CreateObject("MainCamera").AddComponent<Recolouring>();
    runtime.Step();
    ASSERT_EQ(renderer.Blits().size(), 1u);
    const auto& blit = renderer.Blits()[0];
    ASSERT_TRUE(blit.material);
    EXPECT_EQ(blit.material->Shader(), "PostBlur");
    EXPECT_EQ(blit.material->GetFloatArray("_ScaleRate"), (std::vector<float>{1, 0.5f}));
    EXPECT_EQ(blit.pass, 2);
}

TEST(RenderTextureTest, PixelsAreMadeOnFirstUseAndDroppedWhenTheSizeChanges) {
    RenderTexture texture(4, 2);
    EXPECT_EQ(texture.DepthBits(), 0);
    EXPECT_FALSE(texture.HasPixels());
    // Asking for the pixels is what allocates them, so the check that there are none has to come
    // first. 4 by 2 pixels of four channels make 32 zero bytes.
    EXPECT_EQ(texture.Pixels().rgba, std::vector<std::uint8_t>(4 * 2 * 4, 0));
    texture.Resize(4, 2);
    EXPECT_TRUE(texture.HasPixels());
    // The height of 0 is raised to 1, and the changed size discards the old pixels. The same-size
    // resize above kept them.
    texture.Resize(8, 0);
    EXPECT_FALSE(texture.HasPixels());
    EXPECT_EQ(texture.Height(), 1) << "sizes are at least one pixel";
    EXPECT_EQ(texture.Pixels().width, 8);
}

}  // namespace
