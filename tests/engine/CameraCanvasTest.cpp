/*
 * Checks canvases in ScreenSpaceCamera mode, whose world space is the layout a camera sees rather
 * than screen pixels. A frame step lets the canvas take its place and size from its camera; after
 * that the tests position children in world units and use the canvas's screen map to turn those
 * units into pixels for pointer input. The cases cover several screen sizes, nesting in a scaled
 * overlay, dragging, a canvas with its own camera, losing that camera, and pixels drawn by the SDL
 * renderer.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/InputServices.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/ScriptedInputSource.h"
#include "engine/Slider.h"
#include "engine/SdlRenderer.h"
#include "support/PointerScript.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

struct CameraCanvasScreen {
    int width, height;
};

class CameraCanvasSizes : public testing::TestWithParam<CameraCanvasScreen> {
protected:
    /// A 1136 x 640 layout: the camera at its centre, 320 units above and below.
    engine::Object& MakeLayout() {
        test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(GetParam().width, GetParam().height);
        engine::Object& eye = test.Create("MainCamera");
        eye.SetLocalPosition({568, 320, -100});
        // The orthographic size is half the visible height, so 320 shows 640 units whatever the
        // resolution; only the visible width follows the aspect ratio.
        eye.AddComponent<engine::Camera>().SetOrthographicSize(320);
        // The 10 x 10 size is only a start value: the tests expect 640 units of height after a
        // step, which the canvas takes from the camera.
        engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {10, 10}, "Map");
        auto& root = *canvas.GetComponent<engine::Canvas>();
        root.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas.AddComponent<engine::CanvasScaler>().SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        return canvas;
    }
    /// The same layout on a canvas nested in a screen overlay that is scaled by two.
    engine::Object& MakeNestedLayout() {
        engine::Object& layout = MakeLayout();
        engine::Object& screen = testing_support::MakeCanvas(
            test.runtime, {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}, "Screen");
        // A scale that would double the nested canvas if it were inherited; the nested test
        // expects a world scale of 1 all the same.
        screen.SetLocalScale({2, 2, 1});
        layout.SetParent(&screen, false);
        return layout;
    }
    testing_support::TestRuntime test;
};

TEST_P(CameraCanvasSizes, NestedInAnOverlayItsTreeIsStillTheCamerasLayout) {
    engine::Object& canvas = MakeNestedLayout();
    auto& rect = testing_support::MakeRect(canvas, "button", {100, 100});
    rect.GetObject().AddComponent<engine::Image>();
    // The first step puts the canvas in front of the camera, so that the world position given to
    // the button below is meant in the camera's layout.
    test.Step();
    EXPECT_NEAR(canvas.Position().x, 568, 1e-3f);
    EXPECT_NEAR(canvas.Position().y, 320, 1e-3f);
    EXPECT_NEAR(canvas.LossyScale().x, 1, 1e-6f);
    EXPECT_FLOAT_EQ(canvas.GetComponent<engine::RectTransform>()->Size().y, 640);
    rect.GetObject().SetPosition({200, 500, 0});
    test.Step();
    const engine::CanvasScreenMap map = engine::Canvas::ScreenMapOf(rect.GetObject());
    // Pixels per layout unit depend on the height alone: 720 / 640 gives 1.125, 1080 / 640 gives
    // 1.6875.
    EXPECT_NEAR(map.scale, GetParam().height / 640.0f, 1e-4f);
    engine::EventSystem& events = test.runtime.Service<engine::InputServices>().GetEventSystem();
    // Centred on (200, 500) and 100 units wide and high, the button covers 150..250 by 450..550.
    // So (240, 540) lies inside near a corner and (260, 500) lies 10 units past the right edge.
    ASSERT_EQ(events.RaycastAll(map.ToScreen({240, 540})).size(), 1u);
    EXPECT_TRUE(events.RaycastAll(map.ToScreen({260, 500})).empty());
}

TEST_P(CameraCanvasSizes, DragsMoveInTheCanvasUnits) {
    engine::Object& canvas = MakeNestedLayout();
    auto& view = testing_support::MakeRect(canvas, "ScrollView", {400, 400});
    view.GetObject().AddComponent<engine::Image>();
    // Zero size with anchors from (0, 0) to (1, 1) makes the viewport fill the scroll view.
    auto& viewport = testing_support::MakeRect(view.GetObject(), "Viewport", {0, 0}, {}, {0, 0}, {1, 1});
    auto& content = testing_support::MakeRect(viewport.GetObject(), "Content", {2000, 2000});
    auto& scroll = view.GetObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content.GetObject());
    scroll.SetViewport(&viewport.GetObject());
    // Without limits or inertia the content's offset is exactly the distance dragged; clamping or
    // coasting after the release would blur the numbers checked below.
    scroll.SetMovementType(engine::MovementType::Unrestricted);
    scroll.SetInertia(false);
    auto& bar = testing_support::MakeRect(canvas, "Slider", {200, 20}, {0, 260});
    bar.GetObject().AddComponent<engine::Image>();
    auto& slider = bar.GetObject().AddComponent<engine::Slider>();
    testing_support::PointerScript pointer(test);
    test.Step();
    const engine::CanvasScreenMap map = engine::Canvas::ScreenMapOf(view.GetObject());

    // The drag begins at the first move past the threshold and follows the pointer from there.
    engine::ScriptedInputSource& source = pointer.Source();
    // Each input gets its own step, so press, first move, second move and release are seen as
    // separate frames.
    source.Press(map.ToScreen({568, 320}));
    test.Step();
    // 30 units are at least 30 pixels on the screens listed below, whose scales run from 1 to
    // 1.6875; this move starts the drag but does not yet shift the content.
    source.Move(map.ToScreen({598, 320}));
    test.Step();
    source.Move(map.ToScreen({668, 280}));
    test.Step();
    source.Release(0);
    test.Step();
    // Counted from the second pointer position: 668 - 598 = 70 and 280 - 320 = -40. On the 1080
    // pixel high screen the same 70 units are about 118 pixels, so an offset kept in pixels would
    // fail here.
    EXPECT_NEAR(content.AnchoredPosition().x, 70, 0.01f);
    EXPECT_NEAR(content.AnchoredPosition().y, -40, 0.01f);

    // The bar is centred at x 568 and y 320 + 260 = 580 and spans 468..668, so x 618 is 150 of its
    // 200 units along.
    pointer.Tap(map.ToScreen({568 + 50, 580}));
    EXPECT_NEAR(slider.NormalizedValue(), 0.75f, 1e-4f) << "three quarters along its 200 units";
}

TEST_P(CameraCanvasSizes, ItsWorldIsTheCamerasLayoutAtAnyScreenSize) {
    engine::Object& canvas = MakeLayout();
    engine::Object& item = testing_support::MakeRect(canvas, "item", {10, 10}).GetObject();
    test.Step();
    item.SetPosition({100, 40, 0});
    test.Step();
    EXPECT_EQ(canvas.Position().x, 568);
    EXPECT_EQ(canvas.Position().y, 320);
    // The scale must stay one although the layout adds a CanvasScaler in ScaleWithScreenSize mode:
    // fitting to the screen is left to the camera's view.
    EXPECT_EQ(canvas.LocalScale(), engine::Vector3::One());
    const engine::Vector2 size = canvas.GetComponent<engine::RectTransform>()->SizeDelta();
    EXPECT_FLOAT_EQ(size.y, 640);
    // The width follows the aspect ratio: 1280 x 720 gives about 1137.8 units, 1024 x 768 about
    // 853.3.
    EXPECT_FLOAT_EQ(size.x, 640.0f * GetParam().width / GetParam().height);
    EXPECT_NEAR(item.Position().x, 100, 1e-3f);
    const engine::CanvasScreenMap map = engine::Canvas::ScreenMapOf(item);
    const float perUnit = GetParam().height / 640.0f;
    EXPECT_NEAR(map.scale, perUnit, 1e-4f);
    const engine::Vector2 centre = map.ToScreen({568, 320});
    // The camera looks at (568, 320), so that point must land in the middle of the screen even
    // where the canvas is wider or narrower than 1136 units.
    EXPECT_NEAR(centre.x, GetParam().width / 2.0f, 0.01f);
    EXPECT_NEAR(centre.y, GetParam().height / 2.0f, 0.01f);
    // ToWorld must undo ToScreen, offset as well as scale.
    const engine::Vector2 back = map.ToWorld(map.ToScreen({100, 40}));
    EXPECT_NEAR(back.x, 100, 1e-3f);
    EXPECT_NEAR(back.y, 40, 1e-3f);
}

TEST_P(CameraCanvasSizes, PointersHitWhatTheCameraShowsUnderThem) {
    engine::Object& canvas = MakeLayout();
    auto& rect = testing_support::MakeRect(canvas, "button", {100, 100});
    rect.GetObject().AddComponent<engine::Image>();
    test.Step();
    rect.GetObject().SetPosition({200, 500, 0});
    test.Step();
    const engine::CanvasScreenMap map = engine::Canvas::ScreenMapOf(rect.GetObject());
    engine::EventSystem& events = test.runtime.Service<engine::InputServices>().GetEventSystem();
    const auto hits = events.RaycastAll(map.ToScreen({240, 540}));
    ASSERT_EQ(hits.size(), 1u);
    // The single hit has to be the button's own graphic, not just something under the pointer.
    EXPECT_EQ(&hits[0]->GetObject(), &rect.GetObject());
    EXPECT_TRUE(events.RaycastAll(map.ToScreen({260, 500})).empty());
}

// The first screen maps one unit to one pixel, which would hide a missing conversion; the others
// change the scale, and the last two also differ clearly in aspect ratio.
INSTANTIATE_TEST_SUITE_P(Screens, CameraCanvasSizes,
                         testing::Values(CameraCanvasScreen{1136, 640}, CameraCanvasScreen{1280, 720},
                                         CameraCanvasScreen{2400, 1080}, CameraCanvasScreen{1024, 768}));

TEST(CameraCanvasTest, WithoutAMainCameraItStaysAnOverlay) {
    testing_support::TestRuntime test;
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {100, 100});
    canvas.GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    test.Step();
    // As an overlay the 100 x 100 canvas is centred on its own half size and one unit is one
    // pixel.
    EXPECT_EQ(canvas.Position(), (engine::Vector3{50, 50, 0}));
    EXPECT_FLOAT_EQ(engine::Canvas::ScreenMapOf(canvas).scale, 1);
}

/// A camera canvas, the main camera at (568, 320) and a second camera at (1568, 320), both 320 high.
struct OwnCameraScene {
    // The pointers kept here refer to objects of the given runtime, so the runtime has to outlive
    // the scene; the tests declare it first.
    explicit OwnCameraScene(testing_support::TestRuntime& test) {
        // At 640 pixels high, both cameras show one unit per pixel, and their views lie 1000 units
        // apart, so a position tells which camera was used.
        test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        main = &test.Create("MainCamera");
        main->SetLocalPosition({568, 320, -100});
        main->AddComponent<engine::Camera>().SetOrthographicSize(320);
        engine::Object& eye = test.Create("OwnCamera");
        eye.SetLocalPosition({1568, 320, -100});
        own = &eye.AddComponent<engine::Camera>();
        own->SetOrthographicSize(320);
        canvas = &testing_support::MakeCanvas(test.runtime, {10, 10}, "Overlay");
        canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        button = &testing_support::MakeRect(*canvas, "button", {100, 100}).GetObject();
        button->AddComponent<engine::Image>();
    }
    engine::Canvas& Canvas() const { return *canvas->GetComponent<engine::Canvas>(); }
    engine::Object* main;
    engine::Camera* own;
    engine::Object* canvas;
    engine::Object* button;
};

TEST(CameraCanvasTest, ItsOwnRenderCameraPlacesDrawsAndMapsItAlsoWithTheMainCameraOff) {
    testing_support::TestRuntime test;
    OwnCameraScene scene(test);
    // No camera is assigned at first; the canvas would then go by the main camera.
    EXPECT_EQ(scene.Canvas().WorldCamera(), nullptr);
    scene.Canvas().SetWorldCamera(scene.own);
    // With the main camera off, a canvas at x 1568 can only have been placed by its own camera.
    scene.main->SetActive(false);
    test.Step();
    EXPECT_EQ(scene.Canvas().RenderCamera(), scene.own);
    EXPECT_EQ(scene.canvas->Position().x, 1568);
    scene.button->SetPosition({1568, 320, 0});
    test.Step();
    const engine::Vector2 centre = engine::Canvas::ScreenMapOf(*scene.button).ToScreen({1568, 320});
    // World x 1568 is the middle of the own camera's view and so falls on pixel 1136 / 2 = 568.
    EXPECT_NEAR(centre.x, 568, 0.01f);
    EXPECT_NEAR(centre.y, 320, 0.01f);
    engine::EventSystem& events = test.runtime.Service<engine::InputServices>().GetEventSystem();
    const auto hits = events.RaycastAll({568, 320});
    ASSERT_EQ(hits.size(), 1u) << "the pointer meets what the canvas's own camera shows";
    EXPECT_EQ(&hits[0]->GetObject(), scene.button);
}

struct OwnCameraLoss {
    const char* name;
    // Takes the canvas's own camera away in one particular way, while the main camera stays
    // usable.
    void (*lose)(const OwnCameraScene& scene);
};

class CameraCanvasOwnCameraLosses : public testing::TestWithParam<OwnCameraLoss> {};

TEST_P(CameraCanvasOwnCameraLosses, GiveTheCanvasBackToTheMainCamera) {
    testing_support::TestRuntime test;
    OwnCameraScene scene(test);
    scene.Canvas().SetWorldCamera(scene.own);
    test.Step();
    // Makes sure the own camera was in use before it is lost; otherwise the return to 568 below
    // would prove nothing.
    ASSERT_EQ(scene.canvas->Position().x, 1568);
    GetParam().lose(scene);
    test.Step();  // a destroyed camera goes at the end of the frame
    test.Step();
    EXPECT_EQ(scene.Canvas().RenderCamera(), engine::Camera::Main(test.runtime));
    EXPECT_EQ(scene.canvas->Position().x, 568);
    // Through the main camera x 568 is the screen's middle. A map still based on the lost camera
    // would give 568 - 1000 = -432.
    EXPECT_NEAR(engine::Canvas::ScreenMapOf(*scene.button).ToScreen({568, 320}).x, 568, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CameraCanvasOwnCameraLosses,
    testing::Values(
        OwnCameraLoss{"cleared", [](const OwnCameraScene& scene) { scene.Canvas().SetWorldCamera(nullptr); }},
        OwnCameraLoss{"switched_off", [](const OwnCameraScene& scene) { scene.own->SetEnabled(false); }},
        OwnCameraLoss{"object_inactive", [](const OwnCameraScene& scene) { scene.own->GetObject().SetActive(false); }},
        OwnCameraLoss{"destroyed",
                      [](const OwnCameraScene& scene) { scene.own->GetRuntime().Destroy(scene.own->GetObject()); }}),
    [](const testing::TestParamInfo<OwnCameraLoss>& info) { return std::string(info.param.name); });

TEST(CameraCanvasTest, TheSdlBackendDrawsItThroughTheCamera) {
    testing_support::TestRuntime test;
    // 160 pixels for 640 units make a quarter pixel per unit, so a tile 200 units wide covers 50
    // pixels.
    test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(284, 160);
    auto made = engine::SdlRenderer::Headless(284, 160);
    // The result has to be checked before its value is moved out, since a failed creation holds an
    // error and no renderer.
    ASSERT_TRUE(made.Ok()) << made.Error();
    auto renderer = std::move(made).Value();
    engine::Object& eye = test.Create("MainCamera");
    eye.SetLocalPosition({568, 320, 0});
    eye.AddComponent<engine::Camera>().SetOrthographicSize(320);
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {10, 10}, "Map");
    canvas.GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    auto& rect = testing_support::MakeRect(canvas, "tile", {200, 200});
    rect.GetObject().AddComponent<engine::Image>().SetColor({0, 1, 0, 1});
    test.Step();
    rect.GetObject().SetPosition({100, 100, 0});  // layout 0..200 wide and high: a quarter of the height
    test.Step();
    renderer->Render(test.runtime);
    const engine::Texture frame = renderer->Capture();
    // Reads the green byte of an RGBA pixel; rows run from the top, while the layout's y runs
    // upwards.
    const auto green = [&](int x, int yFromTop) {
        return frame.rgba[(static_cast<std::size_t>(yFromTop) * frame.width + x) * 4 + 1] == 255;
    };
    // The tile fills columns 0..49 and the lowest 50 rows, 110..159 from the top. Two samples lie
    // just inside opposite corners, one is right of the tile at 52 and one above it at row 108.
    EXPECT_TRUE(green(2, 157));
    EXPECT_TRUE(green(48, 112));
    EXPECT_FALSE(green(52, 157));
    EXPECT_FALSE(green(2, 108));
}

}  // namespace
