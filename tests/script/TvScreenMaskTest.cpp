/*
 * Checks that a screen mask writes a clip rectangle into the materials of the meshes on and below
 * its object when the canvas departs from the 1136 x 640 ratio. Build makes a canvas named
 * "MainCanvas" with the mask and its meshes, a step lets the mask work, and the tests read the
 * property back from the materials. The fixture holds those materials itself, so they can still be
 * read after the mask is destroyed.
 */
#include "script/TvScreenMask.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "script/ScriptComponents.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

/// A mask, as a template would add it, over a mesh with one material and a child mesh with two; a
/// mesh outside the mask draws with the first material too.
struct TvScreenMaskTest : testing::Test {
    // Build creates the mask by its name through the registry, so the script components must be
    // registered first.
    void SetUp() override { RegisterScriptComponents(test.runtime.Registry()); }

    void Build(engine::Vector2 canvasSize) {
        engine::Object& canvas = testing_support::MakeCanvas(test.runtime, canvasSize, "MainCanvas");
        engine::Object& mask = canvas.CreateChild("Mask");
        mask.AddComponent(test.runtime.Registry().Create("TvScreenMask"));
        // The renderers are added after the mask, so the mask has to find them later than the
        // moment it is added itself.
        mask.AddComponent<engine::MeshRenderer>().SetSharedMaterial(first);
        mask.CreateChild("Inner").AddComponent<engine::MeshRenderer>().SetSharedMaterials({second, third});
        canvas.CreateChild("Outside").AddComponent<engine::MeshRenderer>().SetSharedMaterial(first);
    }

    testing_support::TestRuntime test;
    std::shared_ptr<engine::Material> first = std::make_shared<engine::Material>("Clip");
    std::shared_ptr<engine::Material> second = std::make_shared<engine::Material>("Clip");
    std::shared_ptr<engine::Material> third = std::make_shared<engine::Material>("Clip");
};

struct ScreenMaskCase {
    std::string name;
    engine::Vector2 canvas;
    // x and z are the left and right edges, y and w the edges across the height. Without a value
    // the property must be absent altogether, not merely zero.
    std::optional<engine::Vector4> clip;
};

class TvScreenMaskCanvas : public TvScreenMaskTest, public testing::WithParamInterface<ScreenMaskCase> {};

TEST_P(TvScreenMaskCanvas, WritesTheClipRectangleToEverySharedMaterialUnderIt) {
    const ScreenMaskCase& c = GetParam();
    Build(c.canvas);
    test.Step(1);
    for (const auto& material : {first, second, third}) {
        ASSERT_EQ(material->HasProperty(TvScreenMask::ClipRectProperty), c.clip.has_value());
        if (!c.clip) continue;
        const engine::Vector4 written = material->GetVector(TvScreenMask::ClipRectProperty);
        EXPECT_NEAR(written.x, c.clip->x, 1e-3);
        EXPECT_NEAR(written.y, c.clip->y, 1e-3);
        EXPECT_NEAR(written.z, c.clip->z, 1e-3);
        EXPECT_NEAR(written.w, c.clip->w, 1e-3);
    }
}

// The design area is centred and the excess split in two: (852 - 640) / 2 = 106 and (1280 - 1136)
// / 2 = 72. The far edges are 746.5 and 1209, slightly beyond 106 + 640 = 746 and 72 + 1136 =
// 1208, and the tolerance of 1e-3 holds them there. An excess of 0.4 counts as none.
INSTANTIATE_TEST_SUITE_P(
    Canvases, TvScreenMaskCanvas,
    testing::Values(ScreenMaskCase{"TheDesignRatioWritesNothing", {1136, 640}, std::nullopt},
                    ScreenMaskCase{"HalfAUnitTallerWritesNothing", {1136, 640.4f}, std::nullopt},
                    ScreenMaskCase{"ATallerScreenCutsTopAndBottom", {1136, 852}, engine::Vector4{0, 106, 1136, 746.5f}},
                    ScreenMaskCase{"AWiderScreenCutsLeftAndRight", {1280, 640}, engine::Vector4{72, 0, 1209, 640}}),
    [](const testing::TestParamInfo<ScreenMaskCase>& info) { return info.param.name; });

TEST_F(TvScreenMaskTest, WritesTheSharedMaterialsThemselvesNotCopies) {
    Build({1280, 640});
    test.Step(1);
    // This mesh is not below the mask, so it shows the value of 72 just because it holds the same
    // material object. A copy made for the masked mesh would leave it without one.
    const auto* outside = test.runtime.Find("MainCanvas/Outside")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(outside->SharedMaterial(), first);
    EXPECT_FALSE(first->IsCopy());
    EXPECT_EQ(outside->SharedMaterial()->GetVector(TvScreenMask::ClipRectProperty).x, 72) << "a mesh outside shares it";
}

TEST_F(TvScreenMaskTest, FollowsTheCanvasEveryFrameAndLeavesTheLastValueWhenGone) {
    Build({1136, 852});
    test.Step(1);
    test.runtime.Find("MainCanvas")->GetComponent<engine::RectTransform>()->SetSizeDelta({1280, 640});
    test.Step(1);
    EXPECT_EQ(second->GetVector(TvScreenMask::ClipRectProperty).x, 72);
    test.runtime.Destroy(*test.runtime.Find("MainCanvas/Mask"));
    test.Step(1);
    // A mask still at work would write 0 for this canvas, so the 72 from the wider one proves that
    // nothing writes any more and nothing resets the value.
    test.runtime.Find("MainCanvas")->GetComponent<engine::RectTransform>()->SetSizeDelta({1136, 852});
    test.Step(1);
    EXPECT_EQ(second->GetVector(TvScreenMask::ClipRectProperty).x, 72);
}

TEST_F(TvScreenMaskTest, WithoutMainCanvasWritesNothingAndSaysSoOnce) {
    int warnings = 0;
    // Each matching line adds 1, and three steps must still end at 1. The sink is set before the
    // mask is added, so a warning given while adding would count too.
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { warnings += line.find("no \"MainCanvas\"") != std::string_view::npos; });
    engine::Object& mask = test.Create("Mask");
    mask.AddComponent<TvScreenMask>();
    mask.AddComponent<engine::MeshRenderer>().SetSharedMaterial(first);
    test.Step(3);
    // The sink refers to a local variable, so it has to be removed before the test returns.
    engine::SetLogSink({});
    EXPECT_FALSE(first->HasProperty(TvScreenMask::ClipRectProperty));
    EXPECT_EQ(warnings, 1);
}

}  // namespace
