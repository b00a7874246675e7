/*
 * Checks when an animated additive colour is applied to images, and to which ones. Root and child
 * start on one shared material, so a test can tell whether an object still uses it or shows a
 * colour of its own. A colour set on the component is looked at only after a frame has been
 * stepped.
 */
#include "ui/AnimationAddiveColor.h"

#include "engine/Image.h"
#include "engine/Material.h"
#include "support/TestRuntime.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

namespace {

struct AnimationAddiveColorTest : testing::Test {
    engine::Object& Tinted(const std::string& name, engine::Object* parent = nullptr) {
        engine::Object& object = test.Create(name, parent);
        object.AddComponent<engine::Image>().SetMaterial(shared);
        return object;
    }
    void SetUp() override { shared->SetColor("_AddiveColor", engine::Color::Black()); }

    // The order of these members matters: Tinted() uses test and shared, so both must be built
    // before root and child, and animated needs root.
    testing_support::TestRuntime test;
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("UI/Tint");
    engine::Object& root = Tinted("Root");
    engine::Object& child = Tinted("Child", &root);
    AnimationAddiveColor& animated = root.AddComponent<AnimationAddiveColor>();
};

TEST_F(AnimationAddiveColorTest, AnAlphaOnlyChangeAppliesNothing) {
    animated.SetAddiveColor({0, 0, 0, 0.5f});
    test.Step();
    // The same material pointer shows that the image was not given another material for a change
    // in alpha alone.
    EXPECT_EQ(root.GetComponent<engine::Image>()->GetMaterial(), shared);
}

TEST_F(AnimationAddiveColorTest, AColourChangeReachesTheDescendantsOnlyWhenAsked) {
    animated.SetAddiveColor({0.5f, 0, 0, 1});
    test.Step();
    EXPECT_EQ(SceneObjectExtentions::GetAddiveColor(root), (engine::Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(SceneObjectExtentions::GetAddiveColor(child), engine::Color::Black());
    animated.SetIsChild(true);
    animated.SetAddiveColor({0, 0.5f, 0, 1});
    test.Step();
    EXPECT_EQ(SceneObjectExtentions::GetAddiveColor(child), (engine::Color{0, 0.5f, 0, 1}));
}

}  // namespace
