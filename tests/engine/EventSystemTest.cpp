/*
 * Feeds scripted mouse and touch input to the event system and checks which objects receive which
 * events, and in what order. Small recorder components write "<object>:<event>" strings into one
 * journal owned by the fixture, and most tests compare that whole journal, so a missing, extra or
 * misplaced event fails them. Input is queued on the pointer script and takes effect when the
 * runtime is stepped. Other tests skip the input and ask RaycastAll directly which graphics lie
 * under a point, front to back. Objects are placed in screen pixels, which lets the tests state
 * positions as plain coordinates.
 */
#include "engine/EventSystem.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Mask.h"
#include "engine/RectTransform.h"
#include "engine/ScriptedInputSource.h"
#include "engine/SelectHandler.h"

#include "support/PointerScript.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::PointerEventData;
using engine::Vector2;

using Journal = std::vector<std::string>;

/// Writes every pointer event it receives into a journal, as "<object>:<event>".
class PointerRecorder : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerClickHandler {
public:
    explicit PointerRecorder(Journal& journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData& event) override {
        Note("click");
        // Copied during the call, because the event belongs to the event system and its contents
        // can change after the handler returns.
        lastClickCount = event.clickCount;
        draggingAtClick = event.dragging;
    }
    int lastClickCount = 0;
    bool draggingAtClick = false;

protected:
    void Note(const char* what) { journal_.push_back(GetObject().Name() + ":" + what); }

private:
    Journal& journal_;
};

/// A scroll-view stand-in: takes drags and wheel scrolls, no clicks.
class DragRecorder : public engine::Component,
                     public engine::InitializePotentialDragHandler,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler,
                     public engine::ScrollHandler {
public:
    explicit DragRecorder(Journal& journal) : journal_(journal) {}
    void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
    void OnBeginDrag(PointerEventData& event) override {
        Note("begin");
        // The event arrives by reference, so clearing its target here is visible to the event
        // system as soon as the handler returns.
        if (stopOnBegin) event.pointerDrag = nullptr;
    }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    // Only the sign of the vertical part is recorded.
    void OnScroll(PointerEventData&, Vector2 delta) override { Note(delta.y > 0 ? "scroll-up" : "scroll-down"); }
    // Set before the drag begins to make this handler refuse it.
    bool stopOnBegin = false;

private:
    void Note(const char* what) { journal_.push_back(GetObject().Name() + ":" + what); }
    Journal& journal_;
};

class SelectRecorder : public engine::Component, public engine::SelectHandler, public engine::DeselectHandler {
public:
    // Selection handlers take no event, so the journal entry is the only trace they leave.
    explicit SelectRecorder(Journal& journal) : journal_(journal) {}
    void OnSelect() override { journal_.push_back(GetObject().Name() + ":select"); }
    void OnDeselect() override { journal_.push_back(GetObject().Name() + ":deselect"); }

private:
    Journal& journal_;
};

/// Takes hits only within a circle around its object's position.
class CircleFilter : public engine::Component, public engine::RaycastFilter {
public:
    explicit CircleFilter(float radius) : radius_(radius) {}
    // Measures the distance in the plane and ignores z. The comparison is strict, so a point
    // exactly one radius away is outside.
    bool IsRaycastLocationValid(Vector2 point) const override {
        const engine::Vector3 centre = GetObject().Position();
        return std::hypot(point.x - centre.x, point.y - centre.y) < radius_;
    }

private:
    float radius_;
};

struct EventSystemTest : testing::Test {
    // Declared before the runtime and so destroyed after it: the recorders living in the runtime
    // keep references to this journal.
    Journal journal;
    testing_support::TestRuntime test;
    testing_support::PointerScript pointer{test};
    // Belongs to the runtime's input service; the fixture only borrows it.
    engine::EventSystem& events = test.runtime.Service<engine::InputServices>().GetEventSystem();

    /// A root canvas covering the 1280x720 screen, world units = pixels.
    Object& RootCanvas(const std::string& name, int sortingOrder = 0) {
        Object& object = test.Create(name);
        object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        object.AddComponent<engine::RectTransform>().SetSizeDelta({1280, 720});
        // The middle of the screen, so the canvas spans 0 to 1280 and 0 to 720. It gets no
        // graphic, so empty areas of it are not hit.
        object.SetPosition({640, 360, 0});
        return object;
    }

    /// A graphic whose rectangle is centred on a screen point.
    Object& Box(Object& parent, const std::string& name, Vector2 centre, Vector2 size = {200, 100}) {
        Object& object = test.Create(name, &parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        object.AddComponent<engine::Graphic>();
        // Set after parenting and as a world position, so the centre is a screen point however
        // deeply the box is nested. With the default size, a box at (300, 200) covers x 200 to 400
        // and y 150 to 250.
        object.SetPosition({centre.x, centre.y, 0});
        return object;
    }

    // A box that records presses and clicks. It returns the recorder; callers who need the object
    // go through GetObject.
    PointerRecorder& Button(Object& parent, const std::string& name, Vector2 centre) {
        return Box(parent, name, centre).AddComponent<PointerRecorder>(journal);
    }
};

TEST_F(EventSystemTest, ATapOnAButtonReachesItsHandlers) {
    Object& canvas = RootCanvas("Canvas");
    Button(canvas, "Ok", {300, 200});
    pointer.Tap({310, 210});
    EXPECT_EQ(journal, (Journal{"Ok:down", "Ok:up", "Ok:click"}));
}

TEST_F(EventSystemTest, AMouseClickWithoutTouchesReachesTheButton) {
    Object& canvas = RootCanvas("Canvas");
    Button(canvas, "Ok", {300, 200});
    auto& script = pointer.Source();
    script.MouseMove({300, 200});
    script.MouseDown();
    // Puts press and release in separate frames, which the two steps below then play.
    script.NextFrame();
    script.MouseUp();
    test.Step(2);
    EXPECT_EQ(journal, (Journal{"Ok:down", "Ok:up", "Ok:click"}));
}

TEST_F(EventSystemTest, AReleaseAwayFromThePressedButtonDoesNotClick) {
    Object& canvas = RootCanvas("Canvas");
    Button(canvas, "Ok", {300, 200});
    // The pointer travels about 721 pixels, less than this threshold, so the missing click comes
    // from where the release happens and not from a drag.
    events.SetDragThreshold(1000);
    pointer.Drag({300, 200}, {900, 600}, 1);
    EXPECT_EQ(journal, (Journal{"Ok:down", "Ok:up"}));
}

// Ways to place a graphic relative to the button. Only the plain Image is expected to block it;
// each of the others changes one property that lets the tap through.
enum class Cover { None, Image, NonTargetImage, NonBlockingGroup, DisabledImage, InactiveImage, ImageBehind };

struct CoverCase {
    const char* name;
    Cover cover;
    bool clicks;
};

class EventSystemCover : public EventSystemTest, public testing::WithParamInterface<CoverCase> {};

TEST_P(EventSystemCover, AGraphicDrawnOverTheButtonDecidesWhetherItClicks) {
    Object& canvas = RootCanvas("Canvas");
    Button(canvas, "Ok", {300, 200});
    const Cover cover = GetParam().cover;
    if (cover != Cover::None) {
        // Created after the button under the same parent, so it is drawn on top, and at 400 by 400
        // it hides the button completely. It is a sibling, so a press it catches bubbles to the
        // canvas and does not reach the button.
        Object& image = Box(canvas, "Cover", {300, 200}, {400, 400});
        auto* graphic = image.GetComponent<engine::Graphic>();
        if (cover == Cover::NonTargetImage) graphic->SetRaycastTarget(false);
        if (cover == Cover::NonBlockingGroup) image.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
        if (cover == Cover::DisabledImage) graphic->SetEnabled(false);
        if (cover == Cover::InactiveImage) image.SetActive(false);
        // Moves the cover ahead of the button in drawing order, which leaves the button on top.
        if (cover == Cover::ImageBehind) image.SetAsFirstSibling();
    }
    pointer.Tap({300, 200});
    // With a blocking cover nothing is recorded at all, so the empty check must come before
    // back().
    EXPECT_EQ(!journal.empty() && journal.back() == "Ok:click", GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Covers, EventSystemCover,
                         testing::Values(CoverCase{"Nothing", Cover::None, true},
                                         CoverCase{"Image", Cover::Image, false},
                                         CoverCase{"NonRaycastTargetImage", Cover::NonTargetImage, true},
                                         CoverCase{"GroupNotBlockingRaycasts", Cover::NonBlockingGroup, true},
                                         CoverCase{"DisabledImage", Cover::DisabledImage, true},
                                         CoverCase{"InactiveImage", Cover::InactiveImage, true},
                                         CoverCase{"ImageDrawnBefore", Cover::ImageBehind, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, ATapOnAChildWithoutHandlersBubblesToItsParent) {
    Object& canvas = RootCanvas("Canvas");
    Object& button = Button(canvas, "Ok", {300, 200}).GetObject();
    // The label is hit first but handles nothing. Unlike a covering sibling it is the button's
    // child, so the search for a handler going up the tree finds the button.
    Box(button, "Label", {300, 200}, {50, 20});
    pointer.Tap({300, 200});
    EXPECT_EQ(journal, (Journal{"Ok:down", "Ok:up", "Ok:click"}));
}

TEST_F(EventSystemTest, ADisabledHandlerIsPassedOverForTheNextOneUp) {
    Object& canvas = RootCanvas("Canvas");
    Object& outer = Button(canvas, "Outer", {300, 200}).GetObject();
    Object& inner = Box(outer, "Inner", {300, 200}, {50, 20});
    // A disabled component must count as absent. If it were chosen and then skipped, the tap would
    // be lost instead of reaching Outer.
    inner.AddComponent<PointerRecorder>(journal).SetEnabled(false);
    pointer.Tap({300, 200});
    EXPECT_EQ(journal, (Journal{"Outer:down", "Outer:up", "Outer:click"}));
}

TEST_F(EventSystemTest, ADragInsideAScrollViewGoesToTheScrollViewAndDoesNotClick) {
    Object& canvas = RootCanvas("Canvas");
    Object& list = Box(canvas, "List", {640, 360}, {600, 600});
    list.AddComponent<DragRecorder>(journal);
    Button(list, "Item", {640, 360});

    pointer.Drag({640, 360}, {640, 420}, 3);
    // The press goes to the item, while the list is found as drag target and told at once through
    // init. When the drag begins, the item gets its up early, before the first drag event, because
    // press and drag targets differ. That ends the press, so the release brings only the list's
    // end and no click.
    EXPECT_EQ(journal, (Journal{"Item:down", "List:init", "List:begin", "Item:up", "List:drag", "List:drag",
                                "List:drag", "List:end"}));
}

// A drag threshold in pixels, the distance moved, and whether that must count as a drag.
struct ThresholdCase {
    float threshold;
    float move;
    bool drags;
};

class EventSystemDragThreshold : public EventSystemTest, public testing::WithParamInterface<ThresholdCase> {};

TEST_P(EventSystemDragThreshold, APressTurnsIntoADragOnlyPastTheThreshold) {
    Object& canvas = RootCanvas("Canvas");
    Object& list = Box(canvas, "List", {640, 360}, {600, 600});
    list.AddComponent<DragRecorder>(journal);
    Button(list, "Item", {640, 360});
    events.SetDragThreshold(GetParam().threshold);

    // One single move, so the distance tested is the full one. Even the longest, 60, ends at x =
    // 700, still on the item that spans 540 to 740, so a missing click can only be due to the
    // drag.
    pointer.Drag({640, 360}, {640 + GetParam().move, 360}, 1);
    const bool clicked = journal.back() == "Item:click";
    const bool dragged = std::find(journal.begin(), journal.end(), "List:begin") != journal.end();
    EXPECT_EQ(dragged, GetParam().drags);
    EXPECT_EQ(clicked, !GetParam().drags);
}

// The threshold itself does not yet start a drag: with 10, a move of 10 still clicks and 11 drags.
INSTANTIATE_TEST_SUITE_P(Thresholds, EventSystemDragThreshold,
                         testing::Values(ThresholdCase{10, 10, false}, ThresholdCase{10, 11, true},
                                         ThresholdCase{50, 40, false}, ThresholdCase{50, 60, true}));

TEST_F(EventSystemTest, AHandlerThatClearsTheDragTargetStopsTheDrag) {
    Object& canvas = RootCanvas("Canvas");
    Object& list = Box(canvas, "List", {640, 360}, {600, 600});
    list.AddComponent<DragRecorder>(journal).stopOnBegin = true;
    pointer.Drag({640, 360}, {640, 460}, 3);
    // No drag and no end follow, although the pointer still moves and is released: once the target
    // is cleared, nobody is left to be told.
    EXPECT_EQ(journal, (Journal{"List:init", "List:begin"}));
}

TEST_F(EventSystemTest, ATargetThatTakesBothPressAndDragStillClicksAfterADrag) {
    Object& canvas = RootCanvas("Canvas");
    Object& list = Box(canvas, "List", {640, 360}, {600, 600});
    list.AddComponent<DragRecorder>(journal);
    // Puts press and drag handlers on the same object. The press then survives the start of the
    // drag, and up and click arrive on release, ahead of end.
    auto& presses = list.AddComponent<PointerRecorder>(journal);
    pointer.Drag({640, 360}, {640, 400}, 1);
    EXPECT_EQ(journal, (Journal{"List:down", "List:init", "List:begin", "List:drag", "List:up", "List:click", "List:end"}));
    EXPECT_TRUE(presses.draggingAtClick) << "so that it can tell a tap from the end of a drag";
}

TEST_F(EventSystemTest, TheWheelScrollsTheScrollHandlerUnderTheMouse) {
    Object& canvas = RootCanvas("Canvas");
    Object& list = Box(canvas, "List", {640, 360}, {600, 600});
    list.AddComponent<DragRecorder>(journal);
    Box(list, "Item", {640, 360});
    pointer.Source().MouseMove({640, 360});
    // A negative y is recorded as scroll-down. The item under the mouse has no scroll handler, so
    // the event climbs to the list.
    pointer.Source().Wheel({0, -1});
    test.Step();
    EXPECT_EQ(journal, (Journal{"List:scroll-down"}));
}

TEST_F(EventSystemTest, AHigherSortingOrderCanvasIsHitFirst) {
    // The front canvas is created first, so creation order alone would not put it on top; its
    // sorting order of 10 against 0 must do so.
    Object& front = RootCanvas("Front", 10);
    Object& back = RootCanvas("Back", 0);
    Button(front, "FrontButton", {300, 200});
    Button(back, "BackButton", {300, 200});

    const auto hits = events.RaycastAll({300, 200});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->GetObject().Name(), "FrontButton");
    EXPECT_EQ(hits[1]->GetObject().Name(), "BackButton");
    pointer.Tap({300, 200});
    // RaycastAll reports both buttons, but a tap goes to the frontmost hit only.
    EXPECT_EQ(journal, (Journal{"FrontButton:down", "FrontButton:up", "FrontButton:click"}));
}

TEST_F(EventSystemTest, ANestedCanvasThatOverridesSortingIsHitByItsOwnOrder) {
    Object& low = RootCanvas("Low", 0);
    Object& high = RootCanvas("High", 5);
    Object& popup = Box(low, "Popup", {300, 200}, {400, 400});
    auto& nested = popup.AddComponent<engine::Canvas>();
    // With the override the popup sorts at 9, ahead of the 5 of High. Without it the nested order
    // is ignored and the popup falls back to the 0 of Low, behind Middle.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(9);
    Box(high, "Middle", {300, 200});

    auto names = [&] {
        std::vector<std::string> out;
        // Casts anew on each call, so the second check sees the changed sorting.
        for (auto* graphic : events.RaycastAll({300, 200})) out.push_back(graphic->GetObject().Name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Popup", "Middle"}));
    nested.SetOverrideSorting(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"Middle", "Popup"}));
}

TEST_F(EventSystemTest, ARaycastFilterNarrowsWhereItsGraphicIsHit) {
    Object& canvas = RootCanvas("Canvas");
    Object& round = Box(canvas, "Round", {300, 200}, {200, 200});
    round.AddComponent<CircleFilter>(50.0f);
    Box(round, "Badge", {380, 280}, {40, 40});

    // The graphic spans 200 to 400 in x, so both points lie within its rectangle. The first is 49
    // from the centre and passes the filter; the second is exactly 50 away and fails.
    ASSERT_EQ(events.RaycastAll({349, 200}).size(), 1u);
    EXPECT_TRUE(events.RaycastAll({350, 200}).empty());
    // This corner is about 127 from the centre of Round, so its filter refuses it. Badge, a child
    // reaching from 360 to 400 and 260 to 300, is still hit.
    const auto corner = events.RaycastAll({390, 290});
    ASSERT_EQ(corner.size(), 1u) << "the filter narrows its own object's graphic only";
    EXPECT_EQ(corner[0]->GetObject().Name(), "Badge");
}

TEST_F(EventSystemTest, AMaskClipsHitsOnWhatLiesUnderIt) {
    Object& canvas = RootCanvas("Canvas");
    Object& viewport = test.Create("Viewport", &canvas);
    viewport.AddComponent<engine::RectTransform>().SetSizeDelta({200, 200});
    viewport.SetPosition({300, 200, 0});
    viewport.AddComponent<engine::Mask>();
    // The content is 1000 wide and spans x -200 to 800, so both test points are on it. The
    // viewport ends at 400, so only 390 counts. The viewport has no graphic, hence one hit and not
    // two.
    Box(viewport, "Content", {300, 200}, {1000, 200});

    EXPECT_EQ(events.RaycastAll({390, 200}).size(), 1u);
    EXPECT_TRUE(events.RaycastAll({500, 200}).empty()) << "outside the viewport the content is clipped";
}

TEST_F(EventSystemTest, AGraphicScaledToNothingIsNotHit) {
    Object& canvas = RootCanvas("Canvas");
    Object& box = Box(canvas, "Collapsed", {300, 200});
    // Zero width leaves no area to hit and no way to map a screen point back into the box, so the
    // test must report a miss even at the box's own centre.
    box.SetLocalScale({0, 1, 1});
    EXPECT_TRUE(events.RaycastAll({300, 200}).empty());
    EXPECT_TRUE(events.RaycastAll({640, 360}).empty());
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsAtOnce) {
    Object& canvas = RootCanvas("Canvas");
    Button(canvas, "Left", {200, 200});
    Button(canvas, "Right", {900, 200});
    // Both presses fall into one frame, and the last argument tells the fingers apart. Each finger
    // keeps its own pressed object, and on release one finger's up and click are finished before
    // the next finger's.
    pointer.Source().Press({200, 200}, 0);
    pointer.Source().Press({900, 200}, 1);
    test.Step();
    pointer.Source().Release(0);
    pointer.Source().Release(1);
    test.Step();
    EXPECT_EQ(journal, (Journal{"Left:down", "Right:down", "Left:up", "Left:click", "Right:up", "Right:click"}));
}

TEST_F(EventSystemTest, ACanceledTouchReleasesWithoutClicking) {
    Object& canvas = RootCanvas("Canvas");
    Button(canvas, "Ok", {300, 200});
    pointer.Source().Press({300, 200});
    test.Step();
    pointer.Source().Cancel();
    test.Step();
    // The button still gets its up, so it can leave its pressed state, but no click.
    EXPECT_EQ(journal, (Journal{"Ok:down", "Ok:up"}));
}

TEST_F(EventSystemTest, QuickRepeatedTapsCountUpTheClickCount) {
    Object& canvas = RootCanvas("Canvas");
    auto& button = Button(canvas, "Ok", {300, 200});
    pointer.Tap({300, 200});
    pointer.Tap({300, 200});
    EXPECT_EQ(button.lastClickCount, 2);
    // Idle frames that let the repeat time run out, so the next tap counts from 1 again.
    test.Step(15);
    pointer.Tap({300, 200});
    EXPECT_EQ(button.lastClickCount, 1);
}

TEST_F(EventSystemTest, KnowsWhetherAPointerIsOverTheUI) {
    Object& canvas = RootCanvas("Canvas");
    Button(canvas, "Ok", {300, 200});
    pointer.Source().Press({300, 200});
    test.Step();
    // With an id the question concerns that one finger; without an argument it concerns any
    // pointer.
    EXPECT_TRUE(events.IsPointerOverUI(0));
    EXPECT_TRUE(events.IsPointerOverUI());
    // Still within the canvas but off the button. Only graphics count as UI here, so the finger is
    // no longer over it while it stays pressed.
    pointer.Source().Move({1000, 600});
    test.Step();
    EXPECT_FALSE(events.IsPointerOverUI(0));
    pointer.Source().Release();
    test.Step();
    EXPECT_FALSE(events.IsPointerOverUI());
}

TEST_F(EventSystemTest, WithoutAMouseNoPointerStaysOverTheUIOnceTheFingersLift) {
    Object& canvas = RootCanvas("Canvas");
    // Covers the whole screen, so any pointer left behind after the tap would be reported as over
    // the UI.
    Box(canvas, "Background", {640, 360}, {1280, 720});
    test.Step();
    EXPECT_FALSE(events.IsPointerOverUI());
    pointer.Tap({100, 100});
    EXPECT_FALSE(events.IsPointerOverUI());
    // Touches alone must not create a mouse pointer, which would otherwise rest over the
    // background.
    EXPECT_EQ(events.Pointer(engine::EventSystem::MousePointerId), nullptr);
}

TEST_F(EventSystemTest, APressSelectsTheSelectableAndAPressElsewhereDeselectsIt) {
    Object& canvas = RootCanvas("Canvas");
    Object& field = Box(canvas, "Field", {300, 200});
    field.AddComponent<SelectRecorder>(journal);
    pointer.Tap({300, 200});
    EXPECT_EQ(events.CurrentSelected(), &field);
    // Nothing lies under this point, and pressing nothing also clears the selection. The second
    // tap's release adds no further entry.
    pointer.Tap({1000, 600});
    EXPECT_EQ(events.CurrentSelected(), nullptr);
    EXPECT_EQ(journal, (Journal{"Field:select", "Field:deselect"}));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    // Throws on press only, so a full tap logs one error.
    class Throwing : public engine::Component, public engine::PointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken"); }
    };
    std::vector<std::string> errors;
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    Object& canvas = RootCanvas("Canvas");
    Object& button = Button(canvas, "Ok", {300, 200}).GetObject();
    // Shares the object with the recorder, so both receive the same press, and the exception must
    // stop neither the recorder nor the later up and click.
    button.AddComponent<Throwing>();
    pointer.Tap({300, 200});
    // The sink refers to the local errors vector, so it must be replaced before the test returns.
    // It stands ahead of the assertions because a failed ASSERT leaves the function at once.
    engine::SetLogSink({});
    EXPECT_EQ(journal, (Journal{"Ok:down", "Ok:up", "Ok:click"}));
    ASSERT_EQ(errors.size(), 1u);
    // The logged line must name the object by its path, parent included.
    EXPECT_NE(errors[0].find("Canvas/Ok"), std::string::npos);
}

}  // namespace
