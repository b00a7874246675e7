// A screen built from a packed template and driven through the event system, as every game screen is.

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/ViewTemplate.h"
#include "support/BundleFixtures.h"
#include "support/PointerScript.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using engine::Object;
using engine::Vector2;

struct ScreenTemplateTest : testing::Test {
    int clicks = 0, itemClicks = 0;  // written by click callbacks until the runtime is gone
    testing_support::TestRuntime test;
    testing_support::PointerScript pointer{test};
    Object* screen = nullptr;

    void SetUp() override {
        engine::RegisterEngineComponents(test.runtime.Registry());
        // Puts the screen's centre at (640, 360), which the tap positions below depend on.
        test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1280, 720);
        auto bundle = testing_support::PackAndOpen(testing_support::FixtureFolder("Pack_Screen"));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // screen.
        ASSERT_TRUE(bundle);
        auto view = bundle->Load<engine::ViewTemplate>("Screen.prefab");
        ASSERT_TRUE(view);
        // The bundle and the template are locals that end with SetUp; the instance belongs to the
        // runtime and stays for the test.
        screen = &view->Instantiate(test.runtime);
        Node("Ref_Base/Ref_Button").GetComponent<engine::Button>()->OnClick().Add([this] { ++clicks; });
        Node("Ref_Base/Ref_Scroll/Ref_Content/Ref_Item").GetComponent<engine::Button>()->OnClick().Add(
            [this] { ++itemClicks; });
        test.Step();  // the canvas scaler sizes the canvas to the screen
    }

    Object& Node(std::string_view path) {
        Object* node = screen->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }
};

// Screen coordinates: origin bottom-left, the canvas centre at (640, 360).
constexpr Vector2 ButtonCentre{340, 360};
// The item lies 300 pixels right of the centre, the button 300 pixels left of it.
constexpr Vector2 ItemCentre{940, 360};

TEST_F(ScreenTemplateTest, NodeGroupsResolveByRefPathsIncludingInactiveNodes) {
    EXPECT_EQ(screen->Name(), "Screen(Clone)");
    // Find also returns inactive nodes, which lets a test reach the cover and switch it on.
    EXPECT_FALSE(Node("Ref_Base/Ref_Cover").ActiveSelf());
    EXPECT_NE(Node("Ref_Base/Ref_Cover").GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(screen->Find("Ref_Base/Ref_Missing"), nullptr);
}

TEST_F(ScreenTemplateTest, ATapOnTheButtonClicksIt) {
    pointer.Tap(ButtonCentre);
    EXPECT_EQ(clicks, 1);
    pointer.Tap({ButtonCentre.x + 150, ButtonCentre.y});
    EXPECT_EQ(clicks, 1) << "a tap beside the button misses it";
}

TEST_F(ScreenTemplateTest, ACoveringImageBlocksTheButton) {
    // The template leaves the cover off, so in the other tests taps reach the button beneath it.
    Node("Ref_Base/Ref_Cover").SetActive(true);
    pointer.Tap(ButtonCentre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScreenTemplateTest, ADragInsideTheScrollViewScrollsAndDoesNotClick) {
    pointer.Tap(ItemCentre);
    // Proves that this point hits the item; the unchanged count after the drag is then due to the
    // drag, not to a miss.
    ASSERT_EQ(itemClicks, 1) << "a tap on the item clicks it";
    Object& content = Node("Ref_Base/Ref_Scroll/Ref_Content");
    const float before = content.LocalPosition().y;
    pointer.Drag(ItemCentre, {ItemCentre.x, ItemCentre.y + 120});
    EXPECT_EQ(itemClicks, 1);
    EXPECT_GT(content.LocalPosition().y, before + 50);
    // Lets any remaining movement die down before the last tap.
    test.Step(60);
    // Only 20 pixels above the item's old centre, so a miss shows that the item has moved away.
    pointer.Tap({ItemCentre.x, ItemCentre.y + 20});
    EXPECT_EQ(itemClicks, 1) << "the item moved up with the content";
}

TEST_F(ScreenTemplateTest, AnAnimatorStatePlaysToItsEnd) {
    auto* animator = screen->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->Play("In");
    // At 1/30 s a step, 8 steps are about 0.27 s, short of the state's end; 16 steps, about 0.53
    // s, reach it.
    test.Step(8);
    EXPECT_LT(animator->NormalizedTime(), 1.0);
    test.Step(8);
    EXPECT_TRUE(animator->IsName("In"));
    EXPECT_GE(animator->NormalizedTime(), 1.0);
    EXPECT_FLOAT_EQ(Node("Ref_Base").GetComponent<engine::Image>()->Alpha(), 1.0f);
}

}  // namespace
