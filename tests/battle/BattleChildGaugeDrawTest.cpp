/*
 * Drives the gauge's number display through StartNum, ChangeNum and CleanNum on a fresh object,
 * then steps the runtime and inspects the digit objects it leaves in NumList. The list runs from
 * the ones digit upwards, so strings of shown digits read backwards. StartNum comes first and
 * creates the digits; later changes redraw them and animate their scale, which also moves them.
 * Checks on animation depend on the number of steps taken since the last call.
 */
#include "battle/hud/BattleChildGaugeDraw.h"

#include "BattleBundleFixture.h"

#include "battle/hud/BattleChildGaugeNum.h"
#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The danger gauge's "Node_pos" on the sample battle bundle; numbers drawn as the danger gauge does.
struct BattleChildGaugeDrawTest : battle_testing::BattleBundleFixture {
    // At rest digits stand size × size × interval apart: 1.3 × 1.3 × 9 = 15.21, so the tens digit
    // is at 100 − 15.21 = 84.79.
    static constexpr float DangerSize = 1.3f;
    static constexpr float DangerX = 100;
    static constexpr float DangerY = -25;
    static constexpr float DangerInterval = 9;

    void SetUp() override {
        BattleBundleFixture::SetUp();
        // A skip or fatal failure in the base SetUp does not leave this function by itself, so it
        // must return before the bundle's objects are used.
        if (IsSkipped() || HasFatalFailure()) return;
        draw = &test.Create("Node_pos").AddComponent<BattleChildGaugeDraw>();
    }

    void Start(int hp) { draw->StartNum(hp, DangerSize, DangerX, DangerY, DangerInterval); }
    void Change(int hp) { draw->ChangeNum(hp, DangerSize, DangerX, DangerY, DangerInterval); }

    /// The digits still there, least significant first, as their pictures' names.
    std::string Shown() const {
        std::string shown;
        for (const auto& digit : draw->NumList) {
            // A destroyed digit keeps its slot in the list, so empty entries have to be passed
            // over.
            if (!digit) continue;
            const auto& sprite = digit->Find("Image")->GetComponent<engine::Image>()->GetSprite();
            // The digit is found by comparing its sprite with the ten pictures; one that matches
            // none adds nothing to the string.
            for (int no = 0; no <= 9; ++no)
                if (sprite && sprite == AssetBundleCache::GetSprite(std::string(BattleChildGaugeNum::DigitFolder) +
                                                                    std::to_string(no) + ".png"))
                    shown += static_cast<char>('0' + no);
        }
        return shown;
    }

    BattleChildGaugeDraw* draw = nullptr;
};

TEST_F(BattleChildGaugeDrawTest, AThousandShowsFourDigitsSpacedBySizeSquaredTimesInterval) {
    Start(1000);
    ASSERT_EQ(draw->NumList.size(), 4u);
    EXPECT_EQ(Shown(), "0001");
    const float xs[] = {100, 84.79f, 69.58f, 54.37f};
    test.Step();
    for (std::size_t i = 0; i < 4; ++i) {
        engine::Object& digit = *draw->NumList[i];
        EXPECT_EQ(digit.Parent(), &draw->GetObject());
        EXPECT_NEAR(digit.LocalPosition().x, xs[i], 0.01f) << i;
        EXPECT_EQ(digit.LocalPosition().y, DangerY);
        EXPECT_EQ(digit.LocalScale(), (engine::Vector3{DangerSize, DangerSize, 1}));
        const engine::Image& image = *digit.Find("Image")->GetComponent<engine::Image>();
        EXPECT_GT(image.GetColor().a, 0) << "fading in";
    }
    test.Step(3);
    EXPECT_FLOAT_EQ(draw->NumList[3]->Find("Image")->GetComponent<engine::Image>()->GetColor().a, 1);
}

TEST_F(BattleChildGaugeDrawTest, AFallToFewerDigitsRedrawsDestroysTheRestAndPops) {
    Start(1000);
    test.Step(4);
    // Going from four digits to three empties the last slot, but the list keeps its size of 4.
    Change(850);
    EXPECT_EQ(draw->DrawHp(), 850);
    test.Step();
    EXPECT_EQ(Shown(), "058");
    EXPECT_FALSE(draw->NumList[3]);
    ASSERT_EQ(draw->NumList.size(), 4u);
    test.Step(3);
    EXPECT_FLOAT_EQ(draw->NumList[0]->LocalScale().x, 3.5f);
    // The pop widens the row: the tens digit stands 1.3 x 3.5 x 9 to the left of the ones digit.
    EXPECT_NEAR(draw->NumList[1]->LocalPosition().x, 100 - 1.3f * 3.5f * 9, 0.01f);
    // Spacing follows the current scale, so once the pop has shrunk back from 3.5 to 1.3 the tens
    // digit returns from 59.05 to 84.79.
    test.Step(10);
    EXPECT_FLOAT_EQ(draw->NumList[0]->LocalScale().x, DangerSize);
    EXPECT_NEAR(draw->NumList[1]->LocalPosition().x, 84.79f, 0.01f);
}

TEST_F(BattleChildGaugeDrawTest, TheSameValueAgainDoesNothing) {
    Start(1000);
    test.Step(4);
    // An unchanged value must not start the pop, so the scale is still the resting one at a moment
    // when a real change would show 3.5.
    Change(1000);
    test.Step(3);
    EXPECT_FLOAT_EQ(draw->NumList[0]->LocalScale().x, DangerSize);
    EXPECT_EQ(Shown(), "0001");
}

TEST_F(BattleChildGaugeDrawTest, ZeroShowsOneDigitZeroAndLaterChangesAreIgnored) {
    Start(1000);
    test.Step(4);
    // A value below zero is drawn as a single 0, while DrawHp keeps the raw −20. From then on the
    // display is finished, and the 500 below changes nothing.
    Change(-20);
    test.Step(20);
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(draw->DrawHp(), -20);
    Change(500);
    test.Step();
    EXPECT_EQ(Shown(), "0");
}

TEST_F(BattleChildGaugeDrawTest, StartingAtZeroNeverShowsAnything) {
    // Starting at 0 creates no digits, and a later change does not make up for it.
    Start(0);
    EXPECT_TRUE(draw->NumList.empty());
    Change(700);
    test.Step();
    EXPECT_TRUE(draw->NumList.empty());
    EXPECT_EQ(draw->GetObject().ChildCount(), 0u);
}

TEST_F(BattleChildGaugeDrawTest, CleanFadesTheDigitsOutAfterAWaitAndKeepsThem) {
    Start(42);
    test.Step(4);
    draw->CleanNum();
    test.Step(9);
    // Index 1 is the tens digit, the 4 of 42. It is still opaque 9 steps after the call and fully
    // transparent after 21.
    const auto alpha = [this] { return draw->NumList[1]->Find("Image")->GetComponent<engine::Image>()->GetColor().a; };
    EXPECT_FLOAT_EQ(alpha(), 1);
    test.Step(12);
    EXPECT_FLOAT_EQ(alpha(), 0);
    // The faded digits remain in the list with their pictures, so they are still read as "24".
    EXPECT_EQ(Shown(), "24");
}

}  // namespace
