/*
 * Checks how an orthographic camera converts between screen pixels and world points, and how the
 * main camera is chosen. The conversions combine the camera's position and rotation, its size and
 * the current screen resolution, so the tests vary these and compare against worked points or a
 * round trip. The remaining tests look up the main camera by tag and name, and project a screen
 * point onto an object's plane.
 */
#include "engine/Camera.h"

#include "engine/InputServices.h"
#include "engine/Screen.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::Vector3;

struct CameraTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Screen& screen = test.runtime.Service<engine::InputServices>().GetScreen();
};

// The tolerance absorbs float rounding from rotation and division; all three axes are compared,
// depth included.
void ExpectNearPoint(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, TheScreenCentreShowsTheCameraPositionAndTheHeightSpansTwiceTheSize) {
    auto& camera = test.Create("Camera").AddComponent<Camera>();
    camera.GetObject().SetPosition({3, 4, -10});
    camera.SetOrthographicSize(3.6f);  // 720 px high: 100 px per unit
    // The z of a screen point is the distance in front of the camera: -10 + 10 = 0.
    ExpectNearPoint(camera.ScreenToWorldPoint({640, 360, 10}), {3, 4, 0});
    // 100 pixels right and 200 down of the centre are 1 and -2 units, and a depth of 0 stays in
    // the camera's own plane.
    ExpectNearPoint(camera.ScreenToWorldPoint({740, 160, 0}), {4, 2, -10});
    // 7.6 is 3.6 above the camera, exactly the half height, so it meets the upper edge at pixel
    // 720.
    ExpectNearPoint(camera.WorldToScreenPoint({3, 7.6f, 0}), {640, 720, 10});
}

struct RoundTripCase {
    Vector3 cameraPosition;
    float rotation;
    float size;
    Vector3 screenPoint;
};

class CameraRoundTrip : public CameraTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(CameraRoundTrip, ScreenToWorldAndBackGivesTheSamePoint) {
    auto& camera = test.Create("Camera").AddComponent<Camera>();
    camera.GetObject().SetPosition(GetParam().cameraPosition);
    camera.GetObject().SetLocalEulerZ(GetParam().rotation);
    camera.SetOrthographicSize(GetParam().size);
    ExpectNearPoint(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(GetParam().screenPoint)), GetParam().screenPoint);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraRoundTrip,
                         testing::Values(RoundTripCase{{0, 0, -10}, 0, 5, {0, 0, 0}},
                                         RoundTripCase{{12, -3, -5}, 0, 2.5f, {1280, 720, 3}},
                                         RoundTripCase{{1, 2, 0}, 30, 7, {100, 650, 0}}));

TEST_F(CameraTest, ConversionsFollowTheScreenSize) {
    auto& camera = test.Create("Camera").AddComponent<Camera>();
    screen.SetResolution(640, 360);
    // The top right corner lies half a view away: 5 units up and 5 * 640 / 360, about 8.89, to the
    // right. The 5 is the size of a camera that was never given one.
    ExpectNearPoint(camera.ScreenToWorldPoint({640, 360, 0}), {5 * 640.0f / 360, 5, 0});
}

TEST_F(CameraTest, TheMainCameraIsFoundByTagBeforeName) {
    EXPECT_EQ(Camera::Main(test.runtime), nullptr);
    auto& named = test.Create("MainCamera").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(test.runtime), &named);

    // Its name differs from the tag, so only the tag can make it the main camera.
    engine::Object& tagged = test.Create("WorldCamera");
    tagged.SetTag("MainCamera");
    auto& byTag = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(test.runtime), &byTag);

    // An inactive object or a disabled camera is passed over, and the search falls back to the
    // next candidate until none is left.
    tagged.SetActive(false);
    EXPECT_EQ(Camera::Main(test.runtime), &named);
    named.SetEnabled(false);
    EXPECT_EQ(Camera::Main(test.runtime), nullptr);
}

TEST_F(CameraTest, AScreenPointBecomesALocalPointOfAPlaneThroughTheCamera) {
    auto& camera = test.Create("Camera").AddComponent<Camera>();
    camera.GetObject().SetPosition({0, 0, -10});
    camera.SetOrthographicSize(3.6f);  // 720 px high: 100 px per unit
    engine::Object& plane = test.Create("Plane");
    plane.SetPosition({2, 1, 5});
    plane.SetLocalScale({2, 2, 1});
    plane.SetLocalEulerZ(90);

    // 200 pixels right and 100 up of the centre give world (2, 1), the plane's origin.
    const auto centre = camera.ScreenPointToLocalPoint(plane, {840, 460});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 0, 1e-4f);
    EXPECT_NEAR(centre->y, 0, 1e-4f);
    // One unit right and one down of the plane's origin, turned back by 90 degrees and halved.
    const auto off = camera.ScreenPointToLocalPoint(plane, {940, 360});
    ASSERT_TRUE(off);
    // The world offset (1, -1) turned back by 90 degrees is (-1, -1), and the scale of 2 halves
    // it.
    EXPECT_NEAR(off->x, -0.5f, 1e-4f);
    EXPECT_NEAR(off->y, -0.5f, 1e-4f);

    // Turning the normal to the x axis leaves the plane parallel to the view direction, so there
    // is no single meeting point and the result is empty.
    plane.SetLocalRotation(engine::Quaternion::FromToRotation({0, 0, 1}, {1, 0, 0}));
    EXPECT_FALSE(camera.ScreenPointToLocalPoint(plane, {840, 460}));
}

}  // namespace
