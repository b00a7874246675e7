/*
 * Checks the full-screen picture viewer: zooming, dragging, the sliding menu, hidden mode and
 * closing. Open() creates a viewer and steps until it has appeared; the tests then raise its
 * button events, set its slider or drag with a scripted pointer, and read the result from the
 * scene nodes. The slider value drives both the scale of the picture and how far it may be dragged
 * from the centre. Dragging, limiting and sliding happen frame by frame, so the runtime is stepped
 * before positions are compared.
 */
#include "shell/ImageViewer.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "shell/ButtonExtra.h"
#include "TestSoundService.h"
#include "support/PointerScript.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

constexpr Vector2 Canvas{1280, 720};
/// More than the 0.4-second menu slide at 30 frames per second.
constexpr int SlideFrames = 14;

/// A 1280 x 720 main canvas and no camera, so that pointer positions are world positions.
class ImageViewerTest : public shell_testing::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it is checked here before
        // the canvas is touched.
        if (IsSkipped()) return;
        test.runtime.Find("MainCanvas")->GetComponent<engine::RectTransform>()->SetSizeDelta(Canvas);
    }

    ImageViewer& Open(const std::string& id = "c10001") {
        ImageViewer* viewer = ImageViewer::Create(id);
        EXPECT_NE(viewer, nullptr);
        viewer->Appear();
        test.Step(SectionFrames + 2);
        return *viewer;
    }
    static engine::Object& Picture(const ImageViewer& viewer) { return viewer.NodeGroup().Image->GetObject(); }
    // Drops z; the place is relative to the parent, so (0, 0) is the centred picture.
    static Vector2 PicturePlace(const ImageViewer& viewer) {
        const engine::Vector3 at = Picture(viewer).LocalPosition();
        return {at.x, at.y};
    }
    static float Scale(const ImageViewer& viewer) { return Picture(viewer).LocalScale().x; }
    static bool Shown(const engine::Object* node) { return node && node->ActiveSelf(); }
    // The menu slides vertically: 0 is fully open and -(720 - 90) = -630 is shut.
    static float MenuHeight(const ImageViewer& viewer) {
        return viewer.NodeGroup().MenuBase->GetComponent<engine::RectTransform>()->AnchoredPosition().y;
    }
    static void Click(const engine::Ref<engine::Button>& button) { button->OnClick().Raise(); }

    /// Presses on the screen button, moves the finger by `by` in a few frames and lifts it.
    void Pan(Vector2 by, Vector2 from = {640, 360}) {
        // The default start is the centre of the canvas. The way is covered in four equal moves
        // with a frame after each: by (100, -40) the finger passes (665, 350), (690, 340) and
        // (715, 330) and ends at (740, 320).
        pointer.Source().Press(from);
        test.Step();
        for (int i = 1; i <= 4; ++i) {
            // The cast is needed because i / 4 in integers would be 0 until the last move.
            pointer.Source().Move(from + by * (static_cast<float>(i) / 4));
            test.Step();
        }
        pointer.Source().Release();
        test.Step();
    }

    shell_testing::TestSoundService sounds{test, {{ImageViewer::OpenSe, 0.05}, {ImageViewer::CloseSe, 0.05}}};
    testing_support::PointerScript pointer{test};
};

// The scale expected when the viewer opens and at both ends of the slider. The opening scale is
// midway between the limits: 0.4 and 0.8 give 0.6, 0.6 and 1.4 give 1.0.
struct ZoomCase {
    const char* id;
    float atOpening, atZero, atOne;
};

class ImageViewerZoom : public ImageViewerTest, public testing::WithParamInterface<ZoomCase> {};

TEST_P(ImageViewerZoom, FollowsTheSliderBetweenTheLimitsOfItsKind) {
    ImageViewer& viewer = Open(GetParam().id);
    EXPECT_FLOAT_EQ(Scale(viewer), GetParam().atOpening);
    viewer.NodeGroup().ZoomSlider->SetValue(0);
    EXPECT_FLOAT_EQ(Scale(viewer), GetParam().atZero);
    viewer.NodeGroup().ZoomSlider->SetValue(1);
    EXPECT_FLOAT_EQ(Scale(viewer), GetParam().atOne);
    // A value beyond the slider's end is limited for the scale alone; SliderValue still returns
    // the raw 1.5.
    viewer.OnValueChangedZoom(1.5f);
    EXPECT_FLOAT_EQ(Scale(viewer), GetParam().atOne);
    EXPECT_EQ(viewer.SliderValue(), 1.5f);
}

// Of these ids just the "eq" one has the smaller limits; "el10001" and "e" show that a leading e
// is not enough. The ids also become the test names, so they have to be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Kinds, ImageViewerZoom,
                         testing::Values(ZoomCase{"eq10001", 0.6f, 0.4f, 0.8f}, ZoomCase{"c10001", 1.0f, 0.6f, 1.4f},
                                         ZoomCase{"el10001", 1.0f, 0.6f, 1.4f}, ZoomCase{"e", 1.0f, 0.6f, 1.4f}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(ImageViewerTest, IsCreatedUnderThePopupRootWithTheMenuClosedAndHidden) {
    ImageViewer* viewer = ImageViewer::Create("c10001");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetObject().Parent(), &PopupRoot());
    EXPECT_TRUE(Borrows(ImageViewer::BundlePath, *viewer));
    EXPECT_NE(viewer->NodeGroup().Image->GetSprite(), nullptr);
    EXPECT_TRUE(Borrows("Download/Character/Pack_c10001", *viewer));
    EXPECT_FLOAT_EQ(Picture(*viewer).LocalEulerZ(), 90);
    const ImageViewer_NodeGroup nodes = viewer->NodeGroup();
    EXPECT_FALSE(Shown(nodes.MenuBase.Get()));
    EXPECT_FALSE(nodes.MenuCloseButton->GetObject().ActiveSelf());
    EXPECT_TRUE(nodes.MenuOpenButton->GetObject().ActiveSelf());
    // The shut menu lies 720 - 90 = 630 below its open place.
    EXPECT_FLOAT_EQ(MenuHeight(*viewer), -(Canvas.y - 90));
}

TEST_F(ImageViewerTest, ShowsTheMenuOnceAppearedAndHidesItBeforeDisappearing) {
    ImageViewer& viewer = Open();
    EXPECT_TRUE(Shown(viewer.NodeGroup().MenuBase.Get()));
    Click(viewer.NodeGroup().CloseButton);
    // The menu disappears at once, while the viewer's own disappearing is still running.
    EXPECT_FALSE(Shown(viewer.NodeGroup().MenuBase.Get()));
    EXPECT_TRUE(viewer.IsRunningDisappearEnumeartor());
}

TEST_F(ImageViewerTest, AtZoomZeroThePictureStaysAtTheCentre) {
    ImageViewer& viewer = Open();
    viewer.NodeGroup().ZoomSlider->SetValue(0);
    Pan({300, -200});
    EXPECT_EQ(PicturePlace(viewer), (Vector2{0, 0}));
}

TEST_F(ImageViewerTest, AtZoomOneThePictureFollowsTheFingerUpToSixTenthsOfTheCanvas) {
    ImageViewer& viewer = Open();
    viewer.NodeGroup().ZoomSlider->SetValue(1);
    Pan({100, -40});
    EXPECT_EQ(PicturePlace(viewer), (Vector2{100, -40}));
    // The picture is already at (100, -40), so this would take it to (2100, -2040). It stops at 60
    // percent of the canvas on each axis, (768, -432).
    Pan({2000, -2000});
    EXPECT_EQ(PicturePlace(viewer), (Vector2{Canvas.x * 0.6f, -Canvas.y * 0.6f}));
}

TEST_F(ImageViewerTest, LoweringTheZoomPullsThePictureBackOnTheNextFrame) {
    ImageViewer& viewer = Open();
    viewer.NodeGroup().ZoomSlider->SetValue(1);
    Pan({-2000, 2000});
    // The drag limit scales with the slider: 0.5 * 0.6 = 0.3 of the canvas, so the picture moves
    // back from (-768, 432) to (-384, 216). No finger is down, so the limit is applied by the
    // frame update and not by a drag.
    viewer.NodeGroup().ZoomSlider->SetValue(0.5f);
    test.Step();
    EXPECT_EQ(PicturePlace(viewer), (Vector2{-Canvas.x * 0.3f, Canvas.y * 0.3f}));
}

TEST_F(ImageViewerTest, TheFirstTouchInHiddenModeOnlyBringsTheControlsBack) {
    ImageViewer& viewer = Open();
    viewer.NodeGroup().ZoomSlider->SetValue(1);
    Click(viewer.NodeGroup().HiddenButton);
    EXPECT_TRUE(viewer.HiddenMode());
    EXPECT_FALSE(Shown(viewer.NodeGroup().MenuBase.Get()));
    EXPECT_FALSE(viewer.NodeGroup().CloseButton->GetObject().ActiveSelf());
    // Entering hidden mode plays the closing sound, not the opening one.
    EXPECT_TRUE(sounds.Playing(ImageViewer::CloseSe));
    EXPECT_FALSE(sounds.Playing(ImageViewer::OpenSe));

    // This whole drag is spent on leaving hidden mode. The zoom is 1, so the centred picture below
    // is not due to the drag limit; the same drag repeated does move it.
    Pan({200, 100});
    EXPECT_FALSE(viewer.HiddenMode());
    EXPECT_TRUE(Shown(viewer.NodeGroup().MenuBase.Get()));
    EXPECT_TRUE(viewer.NodeGroup().CloseButton->GetObject().ActiveSelf());
    EXPECT_EQ(PicturePlace(viewer), (Vector2{0, 0}));
    Pan({200, 100});
    EXPECT_EQ(PicturePlace(viewer), (Vector2{200, 100}));
}

TEST_F(ImageViewerTest, TheMenuSlidesOpenAndShutFromItsFixedEnds) {
    ImageViewer& viewer = Open();
    Click(viewer.NodeGroup().MenuOpenButton);
    EXPECT_TRUE(sounds.Playing(ImageViewer::OpenSe));
    EXPECT_FALSE(sounds.Playing(ImageViewer::CloseSe));
    EXPECT_TRUE(viewer.NodeGroup().MenuCloseButton->GetObject().ActiveSelf());
    EXPECT_FALSE(viewer.NodeGroup().MenuOpenButton->GetObject().ActiveSelf());
    test.Step();
    // After one frame the menu must be strictly between its ends, which rules out a jump.
    EXPECT_GT(MenuHeight(viewer), -(Canvas.y - 90));
    EXPECT_LT(MenuHeight(viewer), 0);
    // 0.4 seconds at 30 frames per second is 12 frames, so 14 leave two to spare.
    test.Step(SlideFrames);
    EXPECT_FLOAT_EQ(MenuHeight(viewer), 0);

    Click(viewer.NodeGroup().MenuCloseButton);
    EXPECT_TRUE(sounds.Playing(ImageViewer::CloseSe));
    test.Step(SlideFrames);
    EXPECT_FLOAT_EQ(MenuHeight(viewer), -(Canvas.y - 90));
    EXPECT_TRUE(viewer.NodeGroup().MenuOpenButton->GetObject().ActiveSelf());
}

TEST_F(ImageViewerTest, HiddenModeKeepsTheOpenMenuAsItWas) {
    ImageViewer& viewer = Open();
    Click(viewer.NodeGroup().MenuOpenButton);
    test.Step(SlideFrames);
    Click(viewer.NodeGroup().HiddenButton);
    // A small drag, used just to bring the controls back. The menu must return open and with its
    // close button, not reset to the shut state it had when the viewer was created.
    Pan({10, 10});
    EXPECT_TRUE(Shown(viewer.NodeGroup().MenuBase.Get()));
    EXPECT_FLOAT_EQ(MenuHeight(viewer), 0);
    EXPECT_TRUE(viewer.NodeGroup().MenuCloseButton->GetObject().ActiveSelf());
    EXPECT_FALSE(viewer.NodeGroup().MenuOpenButton->GetObject().ActiveSelf());
}

TEST_F(ImageViewerTest, TheBackKeyClosesTheTopmostViewer) {
    ImageViewer& viewer = Open();
    // Taken before closing, because the viewer reference is unusable once the object is destroyed,
    // whereas a Ref then tests false.
    engine::Ref<engine::Object> object = viewer.GetObject();
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    test.Step(SectionFrames + 3);
    EXPECT_FALSE(object);
}

}  // namespace
