/*
 * Feeds icon positions on one fixed screen to MapNextButton::ChooseRow and compares the arrow row
 * that comes back with the expected one. Each case goes through the same test body, which expects
 * either a null row, for an icon inside the lines, or a row with the given anchor, angles and
 * inner position. The table covers the sides, two corners and points exactly on the lines, so a
 * changed comparison or row order fails in a named case.
 */
#include "quest/map/MapNextButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MapNextButtonCase {
    const char* what;
    engine::Vector3 icon;
    const char* anchor;  // "": hidden
    float angle;
    engine::Vector3 inner;
    float innerAngle;
};

// gtest accepts only letters, digits and underscores in a parameter name, so the spaces go: "above
// left" becomes "aboveleft". Two descriptions that differ only in dropped characters would
// collide.
std::string MapNextButtonName(const testing::TestParamInfo<MapNextButtonCase>& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

// Lines of a 1136 x 640 screen: edges 20 inside, thirds at 378 and 758.
constexpr MapNextButton::Lines MapNextButtonLines{620, 20, 20, 1116, 378, 758};

struct MapNextButtonPlacement : testing::TestWithParam<MapNextButtonCase> {};

TEST_P(MapNextButtonPlacement, TakesTheFirstRowThatHolds) {
    const MapNextButton::ArrowRow* row = MapNextButton::ChooseRow(GetParam().icon, MapNextButtonLines);
    // Hidden means a null row, so the angles and inner position of such a case are not read.
    if (!*GetParam().anchor) {
        EXPECT_EQ(row, nullptr);
        return;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->anchor, GetParam().anchor);
    EXPECT_FLOAT_EQ(row->angle, GetParam().angle);
    EXPECT_EQ(row->innerPosition, GetParam().inner);
    EXPECT_FLOAT_EQ(row->innerAngle, GetParam().innerAngle);
}

// A position on a line counts as outside: y 620 gives an upper row and x 378 its left third, while
// (21, 619) is one unit inside both edges and gives none. Beyond a corner the upper or lower row
// wins over the side row: (-100, 700) gives LeftUp, not LeftMiddle.
INSTANTIATE_TEST_SUITE_P(
    Rows, MapNextButtonPlacement,
    testing::Values(MapNextButtonCase{"above left", {100, 700, 0}, "LeftUp", 225, {0, 48, 0}, 180},
                    MapNextButtonCase{"above right", {900, 700, 0}, "RightUp", 135, {0, 48, 0}, 180},
                    MapNextButtonCase{"above centre", {500, 700, 0}, "CenterUp", 180, {0, 48, 0}, 180},
                    MapNextButtonCase{"below left", {100, -50, 0}, "LeftDown", -45, {0, 48, 0}, 0},
                    MapNextButtonCase{"below right", {900, -50, 0}, "RightDown", 45, {0, 48, 0}, 0},
                    MapNextButtonCase{"below centre", {500, -50, 0}, "CenterDown", 0, {0, 48, 0}, 0},
                    MapNextButtonCase{"left", {-100, 300, 0}, "LeftMiddle", -90, {0, 100, 0}, 90},
                    MapNextButtonCase{"right", {1300, 300, 0}, "RightMiddle", 90, {0, 100, 0}, -90},
                    MapNextButtonCase{"beyond the upper left corner", {-100, 700, 0}, "LeftUp", 225, {0, 48, 0}, 180},
                    MapNextButtonCase{"beyond the lower right corner", {1300, -50, 0}, "RightDown", 45, {0, 48, 0}, 0},
                    MapNextButtonCase{"on the upper line", {500, 620, 0}, "CenterUp", 180, {0, 48, 0}, 180},
                    MapNextButtonCase{"on the upper line and the left third", {378, 620, 0}, "LeftUp", 225, {0, 48, 0}, 180},
                    MapNextButtonCase{"on the lower line and the right third", {758, 20, 0}, "RightDown", 45, {0, 48, 0}, 0},
                    MapNextButtonCase{"on the left line", {20, 300, 0}, "LeftMiddle", -90, {0, 100, 0}, 90},
                    MapNextButtonCase{"on the right line", {1116, 300, 0}, "RightMiddle", 90, {0, 100, 0}, -90},
                    MapNextButtonCase{"inside", {568, 320, 0}, "", 0, {}, 0},
                    MapNextButtonCase{"just inside the corner", {21, 619, 0}, "", 0, {}, 0}),
    MapNextButtonName);

}  // namespace
