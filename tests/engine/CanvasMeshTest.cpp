/*
 * Checks how a canvas mesh applies its material's parameters when drawn. A strip of three quads is
 * cut by a rate, shifted along u and faded, while the source mesh stays available for comparison.
 * A further test draws without a material, and the last one uses the null renderer to see which
 * parameter values are recorded for a frame.
 */
#include "engine/CanvasMesh.h"

#include "engine/Canvas.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/UiMesh.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

/// Three quads reaching u 1/3, 2/3 and 1.
engine::UiMesh CanvasMeshStrip() {
    engine::UiMesh mesh;
    for (int q = 0; q < 3; ++q) {
        const float u0 = q / 3.0f, u1 = (q + 1) / 3.0f;
        const float x0 = static_cast<float>(q), x1 = static_cast<float>(q + 1);
        // Each quad brings its own four vertices and six indices; neighbours share none, so a quad
        // can be dropped without touching the next.
        mesh.AddQuad({engine::UiVertex{{x0, 0}, {u0, 0}}, engine::UiVertex{{x0, 1}, {u0, 1}},
                      engine::UiVertex{{x1, 1}, {u1, 1}}, engine::UiVertex{{x1, 0}, {u1, 0}}});
    }
    return mesh;
}

struct CanvasMeshCase {
    const char* name;
    // Whether the rate is set at all. An unset rate keeps the whole strip, whereas a rate of 0
    // keeps nothing.
    bool rate;
    float rateValue;
    std::size_t quads;
};

struct CanvasMeshDrawn : testing::TestWithParam<CanvasMeshCase> {};

TEST_P(CanvasMeshDrawn, KeepsTheQuadsUpToTheRateScrolledAndFaded) {
    testing_support::TestRuntime test;
    auto& mesh = test.Create("arc").AddComponent<engine::CanvasMesh>();
    mesh.SetMesh(CanvasMeshStrip());
    auto material = std::make_shared<engine::Material>("Map/Arch");
    if (GetParam().rate) material->SetFloat(engine::CanvasMesh::RateProperty, GetParam().rateValue);
    material->SetFloat(engine::CanvasMesh::AddUProperty, -0.25f);
    material->SetFloat(engine::CanvasMesh::AlphaProperty, 0.5f);
    mesh.SetMaterial(material);
    const engine::UiMesh drawn = mesh.DrawnMesh();
    // A quad stays when its far edge is within the rate: 0.34 admits the first, ending at 1/3, but
    // not the second, ending at 2/3.
    ASSERT_EQ(drawn.vertices.size(), GetParam().quads * 4);
    ASSERT_EQ(drawn.indices.size(), GetParam().quads * 6);
    for (std::size_t i = 0; i < drawn.vertices.size(); ++i) {
        // The kept quads are the first ones in order, so a drawn vertex can be compared with the
        // source vertex at the same index.
        EXPECT_FLOAT_EQ(drawn.vertices[i].uv.x, mesh.Mesh().vertices[i].uv.x - 0.25f);
        EXPECT_FLOAT_EQ(drawn.vertices[i].color.a, 0.5f);
    }
    // No index may still point at a vertex of a dropped quad.
    for (int index : drawn.indices) EXPECT_LT(index, static_cast<int>(drawn.vertices.size()));
}

INSTANTIATE_TEST_SUITE_P(Rates, CanvasMeshDrawn,
                         testing::Values(CanvasMeshCase{"NoRate", false, 0, 3}, CanvasMeshCase{"None", true, 0, 0},
                                         CanvasMeshCase{"Third", true, 0.34f, 1}, CanvasMeshCase{"Whole", true, 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasMeshTest, WithoutMaterialDrawsTheMeshAsItStands) {
    testing_support::TestRuntime test;
    auto& mesh = test.Create("arc").AddComponent<engine::CanvasMesh>();
    mesh.SetMesh(CanvasMeshStrip());
    EXPECT_EQ(mesh.DrawnMesh().indices, mesh.Mesh().indices);
}

TEST(CanvasMeshTest, NullBackendRecordsTheParametersAsDrawn) {
    testing_support::TestRuntime test;
    engine::Object& canvas = test.Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& mesh = test.Create("arc", &canvas).AddComponent<engine::CanvasMesh>();
    auto material = std::make_shared<engine::Material>("Map/Arch");
    mesh.SetMaterial(material);
    // This instance is shared beyond the test, which is why recording is switched off again at the
    // end.
    engine::NullRenderer& renderer = engine::NullRenderer::Instance();
    test.Step();
    EXPECT_TRUE(renderer.CanvasMeshes().empty()) << "not recorded until asked";
    renderer.SetRecordsCanvasMeshes(true);
    material->SetFloat(engine::CanvasMesh::RateProperty, 0.3f);
    test.Step();
    // Changed after the frame: the record must still hold 0.3, so it needs its own copy of the
    // material's values and not the shared material.
    material->SetFloat(engine::CanvasMesh::RateProperty, 0.6f);
    ASSERT_EQ(renderer.CanvasMeshes().size(), 1u);
    EXPECT_EQ(renderer.CanvasMeshes().front().graphic, &mesh);
    EXPECT_FLOAT_EQ(renderer.CanvasMeshes().front().material->GetFloat(engine::CanvasMesh::RateProperty), 0.3f);
    renderer.SetRecordsCanvasMeshes(false);
}

}  // namespace
