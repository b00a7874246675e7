// The client on screens of other shapes than the design area's: the title keeps the design area whole,
// on wide screens between tiled bands.
#include "ClientRoadFixture.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

// A screen and the layout expected on it. `wide` stands for a shape wider than 1136:640, which is
// 1.775: 2436 by 1125 is about 2.17 and gets bands, 1280 by 800 is 1.6 and gets none.
struct ScreenCase {
    const char* what;
    int width, height;
    bool wide;
};

class WideScreenTest : public app_test::ClientRoadFixture, public testing::WithParamInterface<ScreenCase> {};

TEST_P(WideScreenTest, TheTitleShowsTheWholeDesignArea) {
    const ScreenCase& screen = GetParam();
    // The fixture's screen size has to be set before StartClient, which brings the client up on
    // it.
    screenWidth = screen.width;
    screenHeight = screen.height;
    StartClient();
    ASSERT_TRUE(ReachScene(SceneList::Scene::Title));
    app->Step();
    const Title* title = Talvane::SceneManager::Instance()->GetObject().GetComponentInChildren<Title>();
    ASSERT_NE(title, nullptr);
    const auto* rect = title->GetObject().GetComponent<engine::RectTransform>();
    const engine::Vector2 size = rect->Size();
    // The title may be larger than the 1136 by 640 design area but never smaller; the 0.01 only
    // absorbs float rounding.
    EXPECT_GE(size.x, 1136 - 0.01f);
    EXPECT_GE(size.y, 640 - 0.01f);
    const auto corners = rect->WorldCorners();
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    // The title fills the full height on both shapes, so only the horizontal edges depend on
    // `wide`.
    EXPECT_NEAR(corners[0].y, 0, 0.1f);
    EXPECT_NEAR(corners[2].y, height, 0.1f);
    if (screen.wide) {
        // At full height the design area is 1136 * 1125 / 640 = 1996.875 wide on the 2436 screen,
        // which leaves about 219.56 on either side.
        const float margin = (width - 1136 * height / 640) / 2;
        EXPECT_NEAR(corners[0].x, margin, 0.1f);
        EXPECT_NEAR(corners[2].x, width - margin, 0.1f);
    } else {
        // With no margin, the 1280 by 800 title has the screen's shape, so a width of 1136 comes
        // with a height of 710, more than the design area needs.
        EXPECT_NEAR(corners[0].x, 0, 0.1f);
        EXPECT_NEAR(corners[2].x, width, 0.1f);
    }

    const engine::Object* left = app->Runtime().Find("MainAdjustmentCanvas/TilePosition/TileLeft");
    const engine::Object* right = app->Runtime().Find("MainAdjustmentCanvas/TilePosition/TileRight");
    // On a screen that is not wide the bands must be absent, not merely hidden under the title.
    ASSERT_EQ(left != nullptr, screen.wide);
    ASSERT_EQ(right != nullptr, screen.wide);
    if (!screen.wide) return;
    for (const engine::Object* band : {left, right}) {
        const auto* image = band->GetComponent<engine::Image>();
        ASSERT_NE(image->GetSprite(), nullptr) << "the tile picture of the resident common bundle";
        EXPECT_EQ(image->Type(), engine::ImageType::Tiled);
    }
    // Each band has to reach the outer edge of the screen, or a strip beside the title would stay
    // uncovered.
    EXPECT_NEAR(left->GetComponent<engine::RectTransform>()->WorldCorners()[0].x, 0, 0.1f);
    EXPECT_NEAR(right->GetComponent<engine::RectTransform>()->WorldCorners()[2].x, width, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Screens, WideScreenTest,
                         testing::Values(ScreenCase{"Wide", 2436, 1125, true}, ScreenCase{"SixteenTenths", 1280, 800, false}),
                         testing_support::NameFromWhat());

}  // namespace
