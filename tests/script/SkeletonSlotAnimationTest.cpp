/*
 * Drives the alpha and colour animations of skeleton slots frame by frame and checks what they
 * leave on the slots. A test queues records with setData, lets the runtime step, then reads the
 * slot through the body and the record through the animation's own list. Both lists are open to
 * the tests, which also clear them or push records by hand. A step is 1/30 s of animation time at
 * normal speed.
 */
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotColorAnimation.h"

#include "SkeletonBodyFixture.h"

#include <vector>

namespace {

/// The animator is switched off: only the slot animations write the slots.
struct SkeletonSlotAnimationTest : script_test::SkeletonBodyFixture {
    void SetUp() override {
        SkeletonBodyFixture::SetUp();
        body = &Boss();
        body->SkeletonAnimation()->SetEnabled(false);
        alpha = &body->GetObject().AddComponent<SkeletonSlotAlphaAnimation>();
        colour = &body->GetObject().AddComponent<SkeletonSlotColorAnimation>();
    }
    /// The torso's alpha after each of the frames.
    std::vector<float> TorsoAlphas(int frames) {
        std::vector<float> seen;
        // Sampling goes on from the current frame, so a second call continues a running fade
        // instead of restarting it.
        for (int i = 0; i < frames; ++i) {
            test.Step();
            seen.push_back(body->GetSlotAlpha("torso"));
        }
        return seen;
    }
    CharacterBodySkeleton* body = nullptr;
    SkeletonSlotAlphaAnimation* alpha = nullptr;
    SkeletonSlotColorAnimation* colour = nullptr;
};

TEST_F(SkeletonSlotAnimationTest, TheLaterAlphaRequestWinsInEveryFrameAndBothStay) {
    alpha->setData("torso", 0, 0.3f);
    const std::vector<float> fading = TorsoAlphas(11);
    EXPECT_EQ(fading.front(), 1) << "the first step applies the start";
    EXPECT_EQ(fading.back(), 0);
    alpha->setData("torso", 1, 0.3f);
    // The start alpha is taken from the slot when setData is called, here the 0 the first fade
    // ended on.
    EXPECT_EQ(alpha->AlphaAnimInfo().back().m_StartAlpha, 0);
    const std::vector<float> back = TorsoAlphas(12);
    // The finished first record is still listed with its end of 0, so reading 1 shows that the
    // later record has the last word.
    EXPECT_EQ(back.back(), 1);
    EXPECT_EQ(TorsoAlphas(3), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(alpha->AlphaAnimInfo().size(), 2u) << "alpha records are never removed by the behaviour";
    alpha->AlphaAnimInfo().clear();
    body->SlotAlpha("torso", 0.5f);
    EXPECT_EQ(TorsoAlphas(1).back(), 0.5f) << "cleared, the slot keeps what others set";
}

struct SlotColourCase {
    float time;
    bool endDestroy;
    int stepsToEnd;   // steps until the record has written its end colour
    bool staysAfter;  // the record is still listed after its end step
};

class SkeletonSlotColourEnd : public SkeletonSlotAnimationTest, public testing::WithParamInterface<SlotColourCase> {};

TEST_P(SkeletonSlotColourEnd, ReachesTheEndColourAndGoesOnlyWhenEndDestroyed) {
    // The alpha of 0.3 differs from the slot's 0.6 on purpose: a colour record that wrote its own
    // alpha would show.
    const engine::Color red{1, 0.2f, 0.2f, 0.3f};
    body->SlotAlpha("head", 0.6f);
    colour->setData("head", red, GetParam().time, GetParam().endDestroy);
    if (GetParam().time <= 0) {
        EXPECT_EQ(body->GetSlotColor("head"), (engine::Color{1, 0.2f, 0.2f, 0.6f})) << "at once";
    }
    test.Step(GetParam().stepsToEnd);
    EXPECT_EQ(body->GetSlotColor("head"), (engine::Color{1, 0.2f, 0.2f, 0.6f})) << "the alpha is the slot's";
    EXPECT_EQ(colour->ColorAnimInfo().size(), GetParam().staysAfter ? 1u : 0u);
    // White is written from outside so that the next step tells a kept record, which writes 0.2
    // green again, from a removed one, which leaves 1.
    body->SlotColor("head", engine::Color::White());
    test.Step();
    EXPECT_EQ(body->GetSlotColor("head").g, GetParam().staysAfter ? 0.2f : 1.0f) << "a kept record holds the colour";
}

// A time of zero or below writes the end colour inside setData. For 0.4 s, 14 steps come to about
// 0.47 s, enough to pass the end.
INSTANTIATE_TEST_SUITE_P(Edges, SkeletonSlotColourEnd,
                         testing::Values(SlotColourCase{0, false, 1, true}, SlotColourCase{-1, false, 1, true},
                                         SlotColourCase{0.4f, true, 14, false}, SlotColourCase{0.4f, false, 14, true}));

TEST_F(SkeletonSlotAnimationTest, AMissingSlotStartsFromOneOrWhiteAndChangesNothing) {
    alpha->setData("missing", 0, 0.3f);
    colour->setData("missing", engine::Color::Clear(), 0.3f, false);
    EXPECT_EQ(alpha->AlphaAnimInfo().front().m_StartAlpha, 1);
    EXPECT_EQ(colour->ColorAnimInfo().front().m_StartColor, engine::Color::White());
    test.Step(12);
    for (const platform::Slot* slot : body->GetSlotList()) EXPECT_EQ(slot->color.a, 1) << slot->Data().id;
}

// Such a record is neither advanced nor dropped: after 20 steps, well past its 0.3 s, its time is
// still 0.
TEST_F(SkeletonSlotAnimationTest, ARecordWithoutNameIsPassedOver) {
    alpha->AlphaAnimInfo().push_back({1, 0, 0, 0.3f, "", true});
    test.Step(20);
    ASSERT_EQ(alpha->AlphaAnimInfo().size(), 1u);
    EXPECT_EQ(alpha->AlphaAnimInfo().front().m_time, 0);
}

// Six steps leave both one-second fades half way, where a lost or restarted clock would be
// visible. Enabling again continues from the held time.
TEST_F(SkeletonSlotAnimationTest, SwitchedOffTheAnimationsStandStill) {
    alpha->setData("torso", 0, 1);
    colour->setData("torso", engine::Color::Clear(), 1, false);
    test.Step(6);
    const float alphaTime = alpha->AlphaAnimInfo().front().m_time, colourTime = colour->ColorAnimInfo().front().m_time;
    const engine::Color shown = body->GetSlotColor("torso");
    alpha->SetEnabled(false);
    colour->SetEnabled(false);
    test.Step(10);
    EXPECT_EQ(alpha->AlphaAnimInfo().front().m_time, alphaTime);
    EXPECT_EQ(colour->ColorAnimInfo().front().m_time, colourTime);
    EXPECT_EQ(body->GetSlotColor("torso"), shown);
    alpha->SetEnabled(true);
    test.Step();
    EXPECT_GT(alpha->AlphaAnimInfo().front().m_time, alphaTime);
}

TEST_F(SkeletonSlotAnimationTest, AtDoubleSpeedTheClockRunsTwiceAsFast) {
    TimeUtil::SetAnimationTimeScale(2);
    alpha->setData("torso", 0, 0.3f);
    // The first step applies the start, so five steps of 2/30 s give 0.33 s, past the 0.3 s that
    // takes eleven steps at normal speed.
    EXPECT_EQ(TorsoAlphas(6).back(), 0);
}

}  // namespace
