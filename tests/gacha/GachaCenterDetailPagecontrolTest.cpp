// The page dots under the centre banner in the gacha scene: their names, the tapped dot taken once and
// the lit dot.
#include "gacha/GachaCenterDetailPagecontrol.h"

#include "GachaSceneFixture.h"
#include "engine/Button.h"

#include <string>

namespace {

class GachaCenterDetailPagecontrolTest : public gacha_test::GachaSceneFixture {};

TEST_F(GachaCenterDetailPagecontrolTest, ResetNamesItsDotsAndATappedDotIsTakenOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    // The scene takes presses every frame: it is paused for the test.
    Gacha::Instance()->GetObject().SetActive(false);
    GachaCenterDetailPagecontrol& dots = *GachaCenterDetailPagecontrol::Instance();
    dots.Reset(4);
    ASSERT_EQ(dots.GetObject().ChildCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(dots.GetObject().Child(i).Name(), std::to_string(i));
    EXPECT_EQ(dots.popPressedNo(), -1);
    dots.GetObject().Child(2).GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_EQ(dots.popPressedNo(), 2);
    EXPECT_EQ(dots.popPressedNo(), -1);
    dots.SetNo(1);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(dots.GetObject().Child(i).Find(GachaCenterDetailPagecontrol::OnName)->ActiveSelf(), i == 1) << i;
        EXPECT_EQ(dots.GetObject().Child(i).Find(GachaCenterDetailPagecontrol::OffName)->ActiveSelf(), i != 1) << i;
    }
    dots.Reset(0);
    EXPECT_EQ(dots.GetObject().ChildCount(), 0u);
}

}  // namespace
