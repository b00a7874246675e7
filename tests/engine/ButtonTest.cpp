/*
 * Drives a button's pointer handlers directly, without an event system, so the checks on whether a
 * click counts must come from the button itself. The fixture builds a canvas, a panel and a node
 * holding an image and a button, and a callback added in SetUp counts the clicks. The tests
 * combine interactable, enabled, active and canvas group states, remove a callback, and follow the
 * tint the button puts on its image.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

namespace {

using testing_support::MakeCanvas;
using testing_support::MakeRect;

struct ButtonTest : testing::Test {
    // Stays first: the members below are initialised in declaration order and are built inside its
    // runtime.
    testing_support::TestRuntime test;
    engine::Object& canvas = MakeCanvas(test.runtime, {800, 600});
    engine::Object& panel = MakeRect(canvas, "Panel", {400, 400}).GetObject();
    engine::Object& node = MakeRect(panel, "Button", {100, 40}).GetObject();
    engine::Image& image = node.AddComponent<engine::Image>();
    engine::Button& button = node.AddComponent<engine::Button>();
    engine::PointerEventData event;
    int clicks = 0;

    void SetUp() override { button.OnClick().Add([this] { ++clicks; }); }
};

struct ClickCase {
    const char* name;
    bool interactable, enabled, active, groupInteractable, ignoringGroup;
    int clicks;
};

class ButtonClicks : public ButtonTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, OnlyWhenInteractableEnabledAndAllowedByCanvasGroups) {
    auto& outer = panel.AddComponent<engine::CanvasGroup>();
    outer.SetInteractable(GetParam().groupInteractable);
    // The second group sits on the button's own node, below the panel's group, so ignoring parent
    // groups cuts off the panel's refusal and the click counts again.
    if (GetParam().ignoringGroup) node.AddComponent<engine::CanvasGroup>().SetIgnoreParentGroups(true);
    button.SetInteractable(GetParam().interactable);
    button.SetEnabled(GetParam().enabled);
    node.SetActive(GetParam().active);
    button.OnPointerClick(event);
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonClicks,
    testing::Values(ClickCase{"Normal", true, true, true, true, false, 1},
                    ClickCase{"NotInteractable", false, true, true, true, false, 0},
                    ClickCase{"ComponentSwitchedOff", true, false, true, true, false, 0},
                    ClickCase{"ObjectInactive", true, true, false, true, false, 0},
                    ClickCase{"GroupNotInteractable", true, true, true, false, false, 0},
                    ClickCase{"GroupIgnoredBelow", true, true, true, false, true, 1}),
    [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, RemovedCallbacksNoLongerRun) {
    int other = 0;
    const auto token = button.OnClick().Add([&] { ++other; });
    button.OnPointerClick(event);
    EXPECT_TRUE(button.OnClick().Remove(token));
    button.OnPointerClick(event);
    EXPECT_EQ(other, 1);
    // The fixture's callback hears both clicks, while the removed one stopped at one.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TintsItsGraphicWhilePressedAndWhenDisabledWithoutTouchingItsColour) {
    image.SetColor({1, 0.5f, 0, 1});
    test.Step();
    EXPECT_EQ(image.Tint(), button.NormalColor());
    button.OnPointerDown(event);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(image.Tint(), button.PressedColor());
    button.OnPointerUp(event);
    EXPECT_EQ(image.Tint(), button.NormalColor());
    button.SetInteractable(false);
    EXPECT_EQ(image.Tint(), button.DisabledColor());
    button.SetInteractable(true);
    panel.AddComponent<engine::CanvasGroup>().SetInteractable(false);
    // A change made through a canvas group is read after a frame, unlike the button's own
    // SetInteractable above, whose tint is checked at once.
    test.Step();
    EXPECT_EQ(image.Tint(), button.DisabledColor());
    EXPECT_EQ(image.GetColor(), (engine::Color{1, 0.5f, 0, 1}));
    const engine::Color drawn = image.DrawColor();
    // The tint multiplies the image's own colour only when drawn: green is 0.5 times the disabled
    // tint's green, while GetColor still returns what was set.
    EXPECT_FLOAT_EQ(drawn.g, 0.5f * button.DisabledColor().g);
}

TEST_F(ButtonTest, APressOnANonInteractableButtonDoesNotPressIt) {
    button.SetInteractable(false);
    button.OnPointerDown(event);
    EXPECT_FALSE(button.IsPressed());
}

}  // namespace
