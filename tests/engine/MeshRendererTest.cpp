/*
 * Checks who owns a mesh renderer's materials. Shared materials are handed back as the same
 * objects until Materials() is called, which swaps in clones that later calls reuse. Cloning the
 * whole object, by contrast, keeps pointing at the same material.
 */
#include "engine/MeshRenderer.h"

#include "engine/EngineComponents.h"
#include "engine/Instantiate.h"
#include "engine/Material.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct MeshRendererTest : testing::Test {
    testing_support::TestRuntime test;

    static std::shared_ptr<engine::Material> Named(const char* name) {
        auto material = std::make_shared<engine::Material>("Mesh/Tint");
        material->SetName(name);
        return material;
    }
};

TEST_F(MeshRendererTest, MaterialsAreSharedUntilAskedForThenCopiedOnce) {
    auto& mesh = test.Create("Mesh").AddComponent<engine::MeshRenderer>();
    const auto first = Named("First"), second = Named("Second");
    mesh.SetSharedMaterials({first, nullptr, second});
    EXPECT_EQ(mesh.SharedMaterial(), first);

    // The first call clones each material that is set and keeps the null slot in place, so indices
    // still line up.
    const auto copies = mesh.Materials();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->Name(), "First(Clone)");
    EXPECT_EQ(copies[1], nullptr);
    EXPECT_EQ(copies[2]->Name(), "Second(Clone)");
    EXPECT_EQ(mesh.SharedMaterials(), copies) << "the copies are the renderer's materials now";
    EXPECT_EQ(mesh.Materials(), copies) << "copies are not copied again";

    // Setting a single null material empties the list instead of storing one null entry, and
    // reading from the empty list gives null.
    mesh.SetSharedMaterial(nullptr);
    EXPECT_TRUE(mesh.SharedMaterials().empty());
    EXPECT_EQ(mesh.SharedMaterial(), nullptr);
}

TEST_F(MeshRendererTest, AClonedRendererKeepsItsSortingOrderAndMaterial) {
    engine::RegisterEngineComponents(test.runtime.Registry());
    engine::Object& original = test.Create("Original");
    auto& mesh = original.AddComponent<engine::MeshRenderer>();
    mesh.SetSortingOrder(7);
    mesh.SetSharedMaterial(Named("Shared"));
    const auto* copy = engine::Instantiate(original).GetComponent<engine::MeshRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SortingOrder(), 7);
    // Compares pointers: the clone refers to the same material, not to a "(Clone)" of it.
    EXPECT_EQ(copy->SharedMaterial(), mesh.SharedMaterial());
}

}  // namespace
