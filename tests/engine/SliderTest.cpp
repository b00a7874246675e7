/*
 * Drives a slider built from a small UI tree and checks its value, the anchors of its fill and
 * handle, and the values its change callback reports. The fixture builds the tree in member order,
 * child nodes under earlier ones, and the tests then set values directly or send pointer events
 * whose positions map onto the 200-pixel track.
 */
#include "engine/Slider.h"

#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::MakeCanvas;
using testing_support::MakeRect;

/// A 200 x 20 slider centred on (400, 300): its track runs from x 300 to 500.
struct SliderTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& canvas = MakeCanvas(test.runtime, {800, 600});
    engine::Object& node = MakeRect(canvas, "Slider", {200, 20}).GetObject();
    engine::Object& fillArea = MakeRect(node, "Fill Area", {0, 0}, {}, {0, 0}, {1, 1}).GetObject();
    engine::RectTransform& fill = MakeRect(fillArea, "Fill", {0, 0});
    engine::Object& handleArea = MakeRect(node, "Handle Slide Area", {0, 0}, {}, {0, 0}, {1, 1}).GetObject();
    engine::RectTransform& handle = MakeRect(handleArea, "Handle", {10, 0});
    engine::Slider& slider = MakeSlider();
    // Constructed after slider, whose callback appends here, so MakeSlider must not change the
    // value once it has subscribed.
    std::vector<float> seen;

    engine::Slider& MakeSlider() {
        auto& s = node.AddComponent<engine::Slider>();
        s.SetFillRect(&fill.GetObject());
        s.SetHandleRect(&handle.GetObject());
        s.OnValueChanged().Add([this](float value) { seen.push_back(value); });
        return s;
    }
};

TEST_F(SliderTest, ClampsToItsRangeAndMovesFillAndHandle) {
    slider.SetRange(0, 10);
    slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.25f);
    // 42 is cut to the top of the range, and the callback gets the cut value, 10.
    slider.SetValue(42);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 10}));
}

TEST_F(SliderTest, WholeNumbersRound) {
    slider.SetRange(0, 5);
    slider.SetWholeNumbers(true);
    slider.SetValue(2.6f);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    engine::PointerEventData event;
    event.position = {350, 300};
    slider.OnPointerDown(event);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    event.position = {600, 300};
    slider.OnDrag(event);
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    slider.SetDirection(engine::SlideDirection::RightToLeft);
    // Now measured from the right end: (500 - 450) / 200 = 0.25. Left to right, 350 gave (350 -
    // 300) / 200.
    event.position = {450, 300};
    slider.OnDrag(event);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}

TEST_F(SliderTest, SettingWithoutNotifyStaysQuiet) {
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
}

}  // namespace
