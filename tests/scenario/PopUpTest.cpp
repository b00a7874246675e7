/*
 * Opens and closes the built-in popup in its various styles and checks place, size, scale and
 * opacity at the start, on the way and at the end. The fixture holds the popup through a reference
 * that turns empty when the object is destroyed, which is how the tests see that a close has
 * finished. A close runs its action one frame after the 12 frames of the animation, and the popup
 * is gone by the end of that frame. What a test wants to know about the closed state must
 * therefore be read inside the action.
 */
#include "scenario/actions/PopUp.h"

#include "BuilderFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "scenario/ScenarioUtility.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

/// 0.4 seconds at 30 frames a second.
constexpr int PopUpWindowFrames = 12;

class PopUpTest : public scenario_testing::ScenarioBuilderTest {
protected:
    void SetUp() override {
        ScenarioBuilderTest::SetUp();
        // A skip inside the base's SetUp returns from that function alone, so it has to be asked
        // for here before the popup is used.
        if (IsSkipped()) return;
        object = engine::Ref<engine::Object>(BuiltinPopup());
        popup = object->GetComponent<PopUp>();
        ASSERT_NE(popup, nullptr);
        panel = object->Find("ParentWindow/PopWindow");
        ASSERT_NE(panel, nullptr);
    }
    engine::RectTransform& PanelRect() const { return *panel->GetComponent<engine::RectTransform>(); }
    float PanelAlpha() const { return panel->GetComponent<engine::Image>()->GetColor().a; }

    // This reference can still be tested after a close. The two raw pointers below it cannot: they
    // point into the popup and dangle once it is destroyed.
    engine::Ref<engine::Object> object;
    PopUp* popup = nullptr;
    engine::Object* panel = nullptr;
};

TEST_F(PopUpTest, TheBuiltInPopupStartsInactive) { EXPECT_FALSE(object->ActiveSelf()); }

TEST_F(PopUpTest, CloseWindowRunsItsActionAfterTheFadeJustBeforeThePopupGoes) {
    popup->OpenWindow();
    // The animation takes 12 frames, and one more is run so that it has surely ended before the
    // close begins.
    test.Step(PopUpWindowFrames + 1);
    bool aliveAtAction = false;
    int actions = 0;
    popup->CloseWindow([&] {
        ++actions;
        // Read within the action, because after the step the object is gone whichever of the two
        // came first.
        aliveAtAction = static_cast<bool>(object);
    });
    test.Step(PopUpWindowFrames);
    EXPECT_EQ(actions, 0) << "not before 0.4 s";
    EXPECT_GT(object->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    test.Step();
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(aliveAtAction);
    EXPECT_FALSE(object) << "destroyed at the end of the frame of the action";
}

TEST_F(PopUpTest, ASlidingOpenFromAboveStartsTwentyUnitsHigherAndFadesIn) {
    popup->OpenWindow(100, 50, 300, 200, 1);
    EXPECT_TRUE(object->ActiveSelf());
    // Direction 1 starts 20 units above the target, so y is 50 + 20 = 70 while x stays at 100. The
    // size is final from the first moment; place and opacity are what change.
    EXPECT_EQ(PanelRect().AnchoredPosition(), (engine::Vector2{100, 70}));
    EXPECT_EQ(PanelRect().Size(), (engine::Vector2{300, 200}));
    EXPECT_EQ(PanelAlpha(), 0.0f);
    test.Step(PopUpWindowFrames / 2);
    EXPECT_GT(PanelRect().AnchoredPosition().y, 50.0f);
    EXPECT_LT(PanelRect().AnchoredPosition().y, 70.0f);
    // Together with the 6 frames before, this makes 13, one past the end, so the exact target can
    // be compared.
    test.Step(PopUpWindowFrames / 2 + 1);
    EXPECT_EQ(PanelRect().AnchoredPosition(), (engine::Vector2{100, 50}));
    EXPECT_EQ(PanelAlpha(), 1.0f);
}

struct PopUpSlideCase {
    const char* what;
    int dir;
    engine::Vector2 start;
};

class PopUpSlide : public PopUpTest, public testing::WithParamInterface<PopUpSlideCase> {};

TEST_P(PopUpSlide, StartsOffItsPlaceAndClosesTheOtherWay) {
    popup->OpenWindow(100, 50, 300, 200, GetParam().dir);
    EXPECT_EQ(PanelRect().AnchoredPosition(), GetParam().start);
    test.Step(PopUpWindowFrames + 1);
    // The close moves the popup's root, not the panel that the opening moved, so the distance is
    // taken from the root's own place before the close.
    auto& rect = *object->GetComponent<engine::RectTransform>();
    const engine::Vector2 before = rect.AnchoredPosition();
    engine::Vector2 moved;
    popup->CloseWindowOrg([&] { moved = rect.AnchoredPosition() - before; });
    test.Step(PopUpWindowFrames + 1);
    // For "left" the panel starts at 80, which is 20 below its target of 100, so opened is (-20,
    // 0) and the close has to move the root by (20, 0): it leaves on the side opposite to the one
    // it came from.
    const engine::Vector2 opened = GetParam().start - engine::Vector2{100, 50};
    EXPECT_EQ(moved, (engine::Vector2{-opened.x, -opened.y}));
}

INSTANTIATE_TEST_SUITE_P(Sides, PopUpSlide,
                         testing::Values(PopUpSlideCase{"left", 0, {80, 50}}, PopUpSlideCase{"above", 1, {100, 70}},
                                         PopUpSlideCase{"right", 2, {120, 50}}, PopUpSlideCase{"below", 3, {100, 30}}),
                         testing_support::NameFromWhat{});

struct PopUpCloseCase {
    const char* what;
    // The member functions are wrapped in lambdas, so one test body can drive the different closes
    // and hand its action to each.
    std::function<void(PopUp&, std::function<void()>)> close;
};

class PopUpClose : public PopUpTest, public testing::WithParamInterface<PopUpCloseCase> {};

TEST_P(PopUpClose, EndsInOneActionAndTheDestructionOfThePopup) {
    popup->OpenWindow(0, 0, 400, 300, 1);
    test.Step(PopUpWindowFrames + 1);
    int actions = 0;
    GetParam().close(*popup, [&] { ++actions; });
    // After 11 frames neither the action nor the destruction may have happened. Two more make 13,
    // where exactly one action must have run and the popup must be gone.
    test.Step(PopUpWindowFrames - 1);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(object);
    test.Step(2);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(object);
}

INSTANTIATE_TEST_SUITE_P(Styles, PopUpClose,
                         testing::Values(PopUpCloseCase{"CloseWindow", [](PopUp& p, auto done) { p.CloseWindow(done); }},
                                         PopUpCloseCase{"CloseWindowOrg", [](PopUp& p, auto done) { p.CloseWindowOrg(done); }},
                                         PopUpCloseCase{"CloseWindowRect", [](PopUp& p, auto done) { p.CloseWindowRect(done); }},
                                         PopUpCloseCase{"CloseWindowNormal", [](PopUp& p, auto done) { p.CloseWindowNormal(done); }},
                                         PopUpCloseCase{"CloseCenterWindow", [](PopUp& p, auto done) { p.CloseCenterWindow(done); }}),
                         testing_support::NameFromWhat{});

TEST_F(PopUpTest, ARectangleOpenGrowsThePanelFromTheStartRectangleAndCloseShrinksItBack) {
    popup->OpenWinodwRect({-200, 100, 100, 50}, {0, 0, 400, 200});
    EXPECT_EQ(PanelRect().Size(), (engine::Vector2{400, 200}));
    // The panel takes its final size at once and is scaled down to look like the start rectangle:
    // 100 / 400 and 50 / 200 both give 0.25. The depth scale stays 1.
    EXPECT_EQ(panel->LocalScale(), (engine::Vector3{0.25f, 0.25f, 1}));
    EXPECT_EQ(PanelRect().AnchoredPosition(), (engine::Vector2{-200, 100}));
    test.Step(PopUpWindowFrames + 1);
    EXPECT_EQ(panel->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(PanelRect().AnchoredPosition(), (engine::Vector2{0, 0}));
    engine::Vector3 scaleAtEnd;
    engine::Vector2 placeAtEnd;
    // The close is given no rectangle and returns to the one the popup was opened from. Scale and
    // place are saved in the action, as the panel no longer exists after the step.
    popup->CloseWindowRect([&] {
        scaleAtEnd = panel->LocalScale();
        placeAtEnd = PanelRect().AnchoredPosition();
    });
    test.Step(PopUpWindowFrames + 1);
    EXPECT_EQ(scaleAtEnd, (engine::Vector3{0.25f, 0.25f, 1}));
    EXPECT_EQ(placeAtEnd, (engine::Vector2{-200, 100}));
}

TEST_F(PopUpTest, TheGrowingOpensStartFromNothing) {
    popup->OpenWindowNormal(7, 9, 320, 240);
    EXPECT_EQ(panel->LocalScale(), (engine::Vector3{0, 0, 1}));
    EXPECT_EQ(PanelRect().Size(), (engine::Vector2{320, 240}));
    test.Step(PopUpWindowFrames + 1);
    EXPECT_EQ(panel->LocalScale(), engine::Vector3::One());
    engine::Object& parentWindow = *object->Find("ParentWindow");
    // Used on the popup that is already open. This style scales ParentWindow instead of the panel
    // and starts with BaseWindow transparent.
    popup->OpenScaleWindow();
    EXPECT_EQ(parentWindow.LocalScale(), (engine::Vector3{0, 0, 1}));
    EXPECT_EQ(object->Find("BaseWindow")->GetComponent<engine::Image>()->GetColor().a, 0.0f);
    test.Step(PopUpWindowFrames + 1);
    EXPECT_EQ(parentWindow.LocalScale(), engine::Vector3::One());
}

TEST_F(PopUpTest, ContentGoesUnderTheLayerAskedFor) {
    const std::string logWindow = std::string(ScenarioUtility::PrefabPath) + "LogWindow";
    EXPECT_EQ(popup->AddDispObjectBase(logWindow, "A")->Parent()->Name(), "BaseWindow");
    EXPECT_EQ(popup->AddDispObject(logWindow, "B")->Parent(), panel);
    EXPECT_EQ(popup->AddDispParent(logWindow, "C")->Parent()->Name(), "ParentWindow");
    // The overload that takes an object instead of a prefab path puts its result under the panel
    // as well.
    engine::Object& original = test.Create("Row");
    EXPECT_EQ(popup->AddDispObject(original)->Parent(), panel);
}

}  // namespace
