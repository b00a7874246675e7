/*
 * Follows the wipe between the normal and the shadow world of a battle background. BattleField
 * puts a ScrollBgMaterialManager on the canvas, sets the wipe's centre and starts the switch; from
 * then on each step grows the radius, and a routine flips which world is drawn. The images share
 * one material, whose _change, _R and _center values are read back, and the static state of
 * ShadowBehaviour must follow in step. That state outlives a test, so the fixture resets it before
 * and after.
 */
#include "BattleSceneFixture.h"

#include "battle/flow/BattleField.h"
#include "battle/flow/ScrollBgMaterialManager.h"
#include "battle/flow/ShadowBehaviour.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RawImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using battle_flow_testing::BattleSceneTest;

/// A background canvas with a texture layer, a sprite layer and a hidden one, switched through the
/// battle's answers to the script player.
class ScrollBgWorldSwitch : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped()) return;
        ShadowBehaviour::Reset();
        canvas = &test.Create("CanvasBg");
        ground = &canvas->CreateChild("Ground").AddComponent<engine::RawImage>();
        trees = &canvas->CreateChild("Trees").AddComponent<engine::Image>();
        engine::Object& hidden = canvas->CreateChild("Hidden");
        hiddenImage = &hidden.AddComponent<engine::Image>();
        hidden.SetActive(false);
    }
    void TearDown() override {
        ShadowBehaviour::Reset();
        BattleSceneTest::TearDown();
    }
    ScrollBgMaterialManager* Switcher() const { return canvas->GetComponent<ScrollBgMaterialManager>(); }
    // The order matters: the switcher has to be on the canvas before it can be given a centre, and
    // the centre is set before the wipe starts. Change() and R() can be used only after this,
    // since the images have no material until then.
    void ToShadow() {
        ASSERT_TRUE(field.AddBgWorldSwitcher(*canvas));
        field.SetBgWorldCenter(*canvas, {100, 20});
        field.StartBGNormalToShadowWorld(*canvas);
    }
    int32_t Change() const { return ground->GetMaterial()->GetInt("_change"); }
    float R() const { return ground->GetMaterial()->GetFloat("_R"); }

    BattleField field;
    engine::Object* canvas = nullptr;
    engine::RawImage* ground = nullptr;
    engine::Image* trees = nullptr;
    engine::Image* hiddenImage = nullptr;
};

TEST_F(ScrollBgWorldSwitch, TheShadowSwitchGivesEveryActiveImageTheWorldMaterialAndTellsTheShadows) {
    ToShadow();
    EXPECT_EQ(field.IsBgWorldNormal(*canvas), false);
    ASSERT_NE(ground->GetMaterial(), nullptr);
    EXPECT_EQ(ground->GetMaterial()->Name(), "DefaultBGHorizontalScrollMaterial2");
    EXPECT_EQ(trees->GetMaterial(), ground->GetMaterial());
    // The hidden image is passed over, so it gets no material and does not appear in ImageList,
    // which holds just the trees.
    EXPECT_EQ(hiddenImage->GetMaterial(), nullptr);
    EXPECT_EQ(Switcher()->RawList.size(), 1u);
    EXPECT_EQ(Switcher()->ImageList.size(), 1u);
    EXPECT_EQ(Change(), 0);
    EXPECT_EQ(ground->GetMaterial()->GetVector("_center"), (engine::Vector4{100, 20, 0, 0}));
    EXPECT_EQ(ShadowBehaviour::MaterialName(), "AnotherWorldShadowMaterial");
    EXPECT_EQ(ShadowBehaviour::AnotherWorldChange(), 0);
    EXPECT_EQ(ShadowBehaviour::AnotherWorldR(), 0);
    EXPECT_EQ(ShadowBehaviour::AnotherWorldCenter().x, 100);
    EXPECT_EQ(ShadowBehaviour::AnotherWorldCenter().y, 20);
}

TEST_F(ScrollBgWorldSwitch, TheDrawnWorldFlipsAtTheFirstWaitAndBackAtTheSecondWithTheWipeRestarting) {
    ToShadow();
    // The defaulted comparison lets the whole run be checked with a single EXPECT_EQ on the two
    // vectors.
    struct Frame {
        int32_t change;
        float r;
        int32_t shadowChange;
        float shadowR;
        bool operator==(const Frame&) const = default;
    };
    std::vector<Frame> frames;
    for (int frame = 0; frame < 11; ++frame) {
        test.Step();
        frames.push_back({Change(), R(), ShadowBehaviour::AnotherWorldChange(), ShadowBehaviour::AnotherWorldR()});
    }
    // The routine waits from its first frame step; each 0.1-s wait lets it go on five frames later.
    const std::vector<Frame> expected = {
        {0, 0, 0, 0}, {0, 100, 0, 10}, {0, 400, 0, 20}, {0, 900, 0, 30}, {0, 1600, 0, 40},
        {1, 0, 1, 0}, {1, 100, 1, 10}, {1, 400, 1, 20}, {1, 900, 1, 30}, {1, 1600, 1, 40},
        {0, 0, 0, 0},
    };
    // The shadow radius grows by 10 a frame and the background's _R is its square: 10, 20, 30
    // beside 100, 400, 900. Both fall back to 0 in each frame where _change flips.
    EXPECT_EQ(frames, expected);
    EXPECT_FALSE(Switcher()->IsExistsEnumerator("ToShadow"));
    test.Step();
    EXPECT_EQ(R(), 100) << "the wipe grows on without bound";
    // Twelve frames have run and _FRate holds eleven steps, so the flips that restart the radius
    // do not restart this value.
    EXPECT_FLOAT_EQ(ground->GetMaterial()->GetFloat("_FRate"), 11 * ScrollBgMaterialManager::RateStep);
}

TEST_F(ScrollBgWorldSwitch, TheSwitchBackDrawsTheOtherWorldInsideANewWipeWithoutARoutine) {
    ToShadow();
    // Twelve frames are enough for the first routine to end, which happens in the eleventh, so it
    // cannot flip the world during the switch back.
    test.Step(12);
    field.SetBgWorldCenter(*canvas, {50, 60});
    field.StartBGShadowWorldToNormal(*canvas);
    EXPECT_EQ(field.IsBgWorldNormal(*canvas), true);
    EXPECT_EQ(Change(), 1);
    EXPECT_EQ(ground->GetMaterial()->GetVector("_center"), (engine::Vector4{50, 60, 0, 0}));
    EXPECT_EQ(ShadowBehaviour::AnotherWorldChange(), 1);
    EXPECT_EQ(ShadowBehaviour::AnotherWorldR(), 0);
    EXPECT_EQ(ShadowBehaviour::AnotherWorldCenter().x, 50);
    EXPECT_EQ(ShadowBehaviour::MaterialName(), "AnotherWorldShadowMaterial") << "only the view empties it";
    EXPECT_FALSE(Switcher()->IsExistsEnumerator("ToShadow"));
    test.Step();
    EXPECT_EQ(R(), 0);
    // The first step leaves the radius at 0, and five more bring it to 50, whose square is 2500.
    // With no routine running, _change keeps its 1.
    test.Step(5);
    EXPECT_EQ(Change(), 1);
    EXPECT_EQ(R(), 2500);
}

TEST_F(ScrollBgWorldSwitch, ADisabledSwitcherHoldsItsWipeAndRoutine) {
    ToShadow();
    test.Step(2);
    Switcher()->SetEnabled(false);
    test.Step(10);
    EXPECT_EQ(R(), 100);
    EXPECT_EQ(Change(), 0);
    Switcher()->SetEnabled(true);
    // Two frames before the pause and three after it make five, so the flip is due in the next
    // one, the sixth, just as in an unbroken run. The ten disabled frames count for nothing.
    test.Step(3);
    EXPECT_EQ(Change(), 0);
    test.Step();
    EXPECT_EQ(Change(), 1) << "the first wait counts on from where it was held";
}

}  // namespace
