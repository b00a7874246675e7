/*
 * Checks that a button takes clicks only inside a circle around its centre, although its rectangle
 * reaches further. The fixture builds one button on a canvas and counts its clicks; the
 * parameterised cases set a radius, tap through the pointer script and compare the count. Two
 * further tests read the starting radius and a radius given by a template.
 */
#include "shell/LogButton.h"

#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/ViewTemplate.h"
#include "shell/ShellControls.h"
#include "support/MapAssetResolver.h"
#include "support/PointerScript.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using engine::Vector2;

struct TouchCase {
    float radius;
    Vector2 touch;
    bool clicks;
};

std::ostream& operator<<(std::ostream& out, const TouchCase& c) {
    return out << "radius " << c.radius << " touch (" << c.touch.x << ", " << c.touch.y << ")";
}

/// A 100 x 100 button at screen position (100, 100) on an 800 x 600 screen-space canvas.
class LogButtonTest : public testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterShellControls(test.runtime.Registry());
        engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {800, 600});
        // The canvas centre is (400, 300), so the offset (-300, -200) puts the button's centre at
        // (100, 100), the point from which the touch cases are measured.
        engine::RectTransform& rect = testing_support::MakeRect(canvas, "Round", {100, 100}, {-300, -200});
        rect.GetObject().AddComponent<engine::Image>();
        button = &rect.GetObject().AddComponent<LogButton>();
        button->OnClick().Add([this] { ++clicks; });
    }

    testing_support::TestRuntime test;
    // Built from test, so it has to be declared after it.
    testing_support::PointerScript pointer{test};
    LogButton* button = nullptr;
    int clicks = 0;
};

class LogButtonTouches : public LogButtonTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(LogButtonTouches, ClickOnlyStrictlyInsideTheCircle) {
    button->SetRadius(GetParam().radius);
    pointer.Tap(GetParam().touch);
    EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
}

// The distance from (100, 100) decides: 49 is inside a radius of 50, exactly 50 is not. (148, 148)
// lies within the square but about 67.9 from the centre, and with radius 20 a touch 25 away misses
// although the square holds it.
INSTANTIATE_TEST_SUITE_P(Points, LogButtonTouches,
                         testing::Values(TouchCase{50, {149, 100}, true}, TouchCase{50, {150, 100}, false},
                                         TouchCase{50, {100, 100}, true}, TouchCase{50, {100, 51}, true},
                                         TouchCase{50, {148, 148}, false}, TouchCase{50, {52, 52}, false},
                                         TouchCase{20, {119, 100}, true}, TouchCase{20, {125, 100}, false}));

TEST_F(LogButtonTest, StartsWithARadiusOfFifty) {
    EXPECT_EQ(button->Radius(), 50);
}

TEST_F(LogButtonTest, TakesItsRadiusFromTheTemplate) {
    const auto parsed = engine::ViewTemplate::Parse(
        R"({"name": "Round", "components": [{"type": "LogButton", "fields": {"m_Radius": 12.5}}]})", "Round.prefab",
        testing_support::MapAssetResolver());
    ASSERT_TRUE(parsed) << parsed.Error();
    const engine::Object& made = parsed.Value()->Instantiate(test.runtime);
    ASSERT_NE(made.GetComponent<LogButton>(), nullptr);
    EXPECT_EQ(made.GetComponent<LogButton>()->Radius(), 12.5f);
}

}  // namespace
