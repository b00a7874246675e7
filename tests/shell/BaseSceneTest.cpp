/*
 * Checks the object tree that BuildBaseScene creates: two persistent adjustment canvases, one for
 * the system and one for the main content, with the canvases and popup roots below them. Other
 * code reaches these objects by name or path, so the tests pin the lookups as well as the sizes,
 * the scaling and the drawing order. The tree must also outlive a scene unload.
 */
#include "shell/BaseScene.h"

#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/RectTransform.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

struct BaseSceneTest : testing::Test {
    testing_support::TestRuntime test;
    // Built from the runtime above, so the order of these two members matters. The reference is to
    // the SystemCanvas object, not to its adjustment canvas.
    engine::Object& system = BuildBaseScene(test.runtime);
};

TEST_F(BaseSceneTest, EveryLookupByNameAndByPathFindsItsObject) {
    EXPECT_EQ(test.runtime.Find("SystemCanvas"), &system);
    // A path may start at a root, as here, or at a nested object, as in the popup root lookups
    // below. Both forms must lead to the same object.
    EXPECT_EQ(test.runtime.Find("SystemAdjustmentCanvas/SystemCanvas"), &system);
    EXPECT_EQ(test.runtime.Find("SystemCanvas/PopupRoot"), system.Find("PopupRoot"));
    EXPECT_EQ(test.runtime.Find("SystemCanvas/ErrorPopupRoot"), system.Find("ErrorPopupRoot"));
    engine::Object* main = test.runtime.Find("MainAdjustmentCanvas/MainCanvas");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(test.runtime.Find("MainCanvas"), main);
    EXPECT_EQ(test.runtime.Find("MainAdjustmentCanvas/TilePosition"), test.runtime.Find("TilePosition"));
    for (const char* name : {"TilePosition", "MainCamera", "ActionScriptPlayers"})
        EXPECT_NE(test.runtime.Find(name), nullptr) << name;
}

TEST_F(BaseSceneTest, TheAdjustmentCanvasesAreScaledPersistentRootsOverCanvasesOfTheDesignSize) {
    for (const char* name : {"SystemAdjustmentCanvas", "MainAdjustmentCanvas"}) {
        const engine::Object& root = *test.runtime.Find(name);
        EXPECT_EQ(root.Parent(), nullptr);
        EXPECT_TRUE(root.Persistent());
        EXPECT_TRUE(root.GetComponent<engine::Canvas>()->IsRootCanvas());
        const auto* scaler = root.GetComponent<engine::CanvasScaler>();
        ASSERT_NE(scaler, nullptr) << name;
        EXPECT_EQ(scaler->UiScaleMode(), engine::ScaleMode::ScaleWithScreenSize);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(scaler->ReferenceResolution(), (engine::Vector2{1136, 640}));
    }
    // The system canvas has to sort above the main one, so that popups cover the game's content.
    EXPECT_GT(test.runtime.Find("SystemAdjustmentCanvas")->GetComponent<engine::Canvas>()->SortingOrder(),
              test.runtime.Find("MainAdjustmentCanvas")->GetComponent<engine::Canvas>()->SortingOrder());
    for (const char* name : {"SystemCanvas", "MainCanvas", "TilePosition"})
        EXPECT_EQ(test.runtime.Find(name)->GetComponent<engine::RectTransform>()->Size(), (engine::Vector2{1136, 640})) << name;
    // TilePosition has the design size like the canvases, but is a plain rectangle without a
    // canvas of its own.
    EXPECT_EQ(test.runtime.Find("TilePosition")->GetComponent<engine::Canvas>(), nullptr);

    // Unloading the scene must leave the persistent roots alone. Comparing with the object held
    // since construction shows that the popup root is the same one and was not built again.
    test.runtime.UnloadScene();
    test.Step();
    EXPECT_EQ(test.runtime.Find("SystemCanvas/PopupRoot"), system.Find("PopupRoot"));
}

// A popup root smaller than its canvas would place or cover popups wrongly, so both must have the
// full design size.
TEST_F(BaseSceneTest, ThePopupRootsCoverTheSystemCanvasExactly) {
    for (const char* name : {"PopupRoot", "ErrorPopupRoot"})
        EXPECT_EQ(system.Find(name)->GetComponent<engine::RectTransform>()->Size(), (engine::Vector2{1136, 640})) << name;
}

}  // namespace
