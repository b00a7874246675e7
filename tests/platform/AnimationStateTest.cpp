#include "platform/AnimationState.h"

#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct AnimationStateTest : testing::Test {
    std::shared_ptr<platform::SkeletonData> data = skeleton_fixture::Data();
    platform::Skeleton skeleton{data};
    platform::AnimationState state{data};

    /// Advances by the seconds, applies, and poses the world.
    void Play(float seconds) {
        state.Update(seconds);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    platform::Bone& B1() { return skeleton.Bones()[1]; }
    platform::Slot& SlotA() { return skeleton.Slots()[0]; }
    static std::string AttachmentOf(const platform::Slot& slot) {
        return slot.Attachment() ? slot.Attachment()->name : std::string("none");
    }
};

struct AnimationStateBoneCase {
    const char* name;
    bool loop;
    float time;
    float rotation, x, y, scaleX, scaleY;
};

void PrintTo(const AnimationStateBoneCase& c, std::ostream* out) { *out << c.name; }

struct AnimationStateBoneKeys : AnimationStateTest, testing::WithParamInterface<AnimationStateBoneCase> {};

// b1's setup: rotation −90, at (100, 0), scale (2, 1). Rotation keys 0, 10 (stepped), 30 at 0, 1, 2 s;
// translation (0, 0) to (10, −10) over the first second; scale (2, 3) from 1 s on.
TEST_P(AnimationStateBoneKeys, PoseTheBoneFromItsSetupByLinearAndSteppedKeys) {
    ASSERT_TRUE(state.SetAnimation(0, "keys", GetParam().loop));
    Play(GetParam().time);
    EXPECT_NEAR(B1().rotation, GetParam().rotation, 1e-4);
    EXPECT_NEAR(B1().x, GetParam().x, 1e-4);
    EXPECT_NEAR(B1().y, GetParam().y, 1e-4);
    EXPECT_NEAR(B1().scaleX, GetParam().scaleX, 1e-4);
    EXPECT_NEAR(B1().scaleY, GetParam().scaleY, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Times, AnimationStateBoneKeys,
    testing::Values(AnimationStateBoneCase{"AtTheFirstKey", false, 0, -90, 100, 0, 2, 1},
                    AnimationStateBoneCase{"HalfWayToTheSecondKey", false, 0.5f, -85, 105, -5, 2, 1},
                    AnimationStateBoneCase{"OnASteppedKey", false, 1.5f, -80, 110, -10, 4, 3},
                    AnimationStateBoneCase{"AfterTheLastKey", false, 2.5f, -60, 110, -10, 4, 3},
                    AnimationStateBoneCase{"HeldPastTheEnd", false, 10, -60, 110, -10, 4, 3},
                    AnimationStateBoneCase{"LoopedBackToTheStart", true, 3.5f, -85, 105, -5, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnimationStateSlotCase {
    const char* name;
    float time;
    const char* attachment;
    engine::Color color;
    const char* frontSlot;  // the id of the slot drawn first
    const char* otherAttachment;
};

void PrintTo(const AnimationStateSlotCase& c, std::ostream* out) { *out << c.name; }

struct AnimationStateSlotKeys : AnimationStateTest, testing::WithParamInterface<AnimationStateSlotCase> {};

TEST_P(AnimationStateSlotKeys, SwitchAttachmentsAndDrawOrderAndMoveColours) {
    ASSERT_TRUE(state.SetAnimation(0, "slots", false));
    Play(GetParam().time);
    EXPECT_EQ(AttachmentOf(SlotA()), GetParam().attachment);
    const engine::Color color = SlotA().color, expected = GetParam().color;
    EXPECT_NEAR(color.r, expected.r, 1e-4);
    EXPECT_NEAR(color.a, expected.a, 1e-4);
    EXPECT_EQ(skeleton.DrawOrder()[0]->Data().id, GetParam().frontSlot);
    EXPECT_EQ(AttachmentOf(skeleton.Slots()[2]), GetParam().otherAttachment) << "a slot of the same name, by its id";
}

INSTANTIATE_TEST_SUITE_P(
    Times, AnimationStateSlotKeys,
    testing::Values(AnimationStateSlotCase{"Setup", 0, "a1", {1, 1, 1, 1}, "a", "none"},
                    AnimationStateSlotCase{"Switched", 0.5f, "a2", {0.5f, 0.5f, 0.5f, 0.75f}, "b", "a1"},
                    AnimationStateSlotCase{"Hidden", 1.2f, "none", {0, 0, 0, 0.5f}, "b", "a1"},
                    AnimationStateSlotCase{"DrawOrderBackToSetup", 1.6f, "none", {0, 0, 0, 0.5f}, "a", "a1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationStateTest, ANewAnimationShowsTheSetupAttachmentsItDoesNotKeyButKeepsColours) {
    ASSERT_TRUE(state.SetAnimation(0, "slots", false));
    Play(1.2f);
    ASSERT_TRUE(state.SetAnimation(0, "keys", false));
    Play(0);
    EXPECT_EQ(AttachmentOf(SlotA()), "a1");
    EXPECT_EQ(AttachmentOf(skeleton.Slots()[2]), "none");
    EXPECT_EQ(skeleton.DrawOrder()[0], &SlotA());
    EXPECT_NEAR(SlotA().color.a, 0.5f, 1e-4) << "colours change only where keyed";
}

struct AnimationStateCompleteCase {
    const char* name;
    bool loop;
    std::vector<int> completesAfterEachStep;
};

void PrintTo(const AnimationStateCompleteCase& c, std::ostream* out) { *out << c.name; }

struct AnimationStateCompletes : AnimationStateTest, testing::WithParamInterface<AnimationStateCompleteCase> {};

// "events" lasts 1 s; steps of 0.5 s.
TEST_P(AnimationStateCompletes, ComeOnceOrAtEveryLoopEnd) {
    auto entry = state.SetAnimation(0, "events", GetParam().loop);
    ASSERT_TRUE(entry);
    int completes = 0;
    state.Complete().Add([&](platform::TrackEntry& completed) {
        EXPECT_EQ(&completed, entry.get());
        ++completes;
    });
    std::vector<int> seen;
    for (std::size_t i = 0; i < GetParam().completesAfterEachStep.size(); ++i) {
        Play(0.5f);
        seen.push_back(completes);
    }
    EXPECT_EQ(seen, GetParam().completesAfterEachStep);
}

INSTANTIATE_TEST_SUITE_P(Entries, AnimationStateCompletes,
                         testing::Values(AnimationStateCompleteCase{"Once", false, {0, 1, 1, 1, 1, 1}},
                                         AnimationStateCompleteCase{"AtEachLoop", true, {0, 1, 1, 2, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationStateTest, EventsComeInTimeOrderAcrossAWrapWithTheLoopEndBetween) {
    ASSERT_TRUE(state.SetAnimation(0, "events", true));
    std::vector<std::string> heard;
    state.Event().Add([&](platform::TrackEntry&, const platform::EventKey& key) {
        heard.push_back(key.name + " " + std::to_string(key.intValue) + " " + key.stringValue);
    });
    state.Complete().Add([&](platform::TrackEntry&) { heard.push_back("complete"); });
    Play(0.7f);
    EXPECT_EQ(heard, (std::vector<std::string>{"x 3 "}));
    Play(0.5f);  // 1.2 s: past y, the loop end and x again
    EXPECT_EQ(heard, (std::vector<std::string>{"x 3 ", "y 0 why", "complete", "x 3 "}));
    Play(0);
    EXPECT_EQ(heard.size(), 4u) << "nothing passed";
}

struct AnimationStateMixCase {
    const char* name;
    const char* first;
    const char* second;
    float time;
    float rotation, x;
};

void PrintTo(const AnimationStateMixCase& c, std::ostream* out) { *out << c.name; }

struct AnimationStateMixes : AnimationStateTest, testing::WithParamInterface<AnimationStateMixCase> {};

// "from" keys b1 at rotation 0 and x 0 over the setup, "to" at 40 and 20; from → to mixes over 0.2 s,
// to → from over the default 0.
TEST_P(AnimationStateMixes, BlendBonesOverTheMixTimeAndSwitchAttachmentsAtOnce) {
    ASSERT_TRUE(state.SetAnimation(0, GetParam().first, false));
    Play(0.5f);
    const auto entry = state.SetAnimation(0, GetParam().second, false);
    ASSERT_TRUE(entry);
    Play(GetParam().time);
    EXPECT_NEAR(B1().rotation, GetParam().rotation, 1e-3);
    EXPECT_NEAR(B1().x, GetParam().x, 1e-3);
    EXPECT_EQ(AttachmentOf(SlotA()), std::string(GetParam().second) == "to" ? "a2" : "a1");
}

INSTANTIATE_TEST_SUITE_P(Pairs, AnimationStateMixes,
                         testing::Values(AnimationStateMixCase{"MixZeroSwitchesAtOnce", "to", "from", 0.1f, -90, 100},
                                         AnimationStateMixCase{"MixStartsAtTheOldPose", "from", "to", 0, -90, 100},
                                         AnimationStateMixCase{"HalfWayAtHalfTheMixTime", "from", "to", 0.1f, -70, 110},
                                         AnimationStateMixCase{"DoneAtTheMixTime", "from", "to", 0.2f, -50, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationStateTest, AMixEndsWithItsTimeAndTheEntryTellsIt) {
    ASSERT_TRUE(state.SetAnimation(0, "from", false));
    const auto entry = state.SetAnimation(0, "to", true);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->AnimationName(), "to");
    EXPECT_TRUE(entry->Loop());
    EXPECT_FLOAT_EQ(entry->MixDuration(), 0.2f);
    ASSERT_TRUE(entry->MixingFrom());
    EXPECT_EQ(entry->MixingFrom()->AnimationName(), "from");
    state.Update(0.25f);
    EXPECT_EQ(entry->MixingFrom(), nullptr);
    EXPECT_FLOAT_EQ(entry->Time(), 0.25f);
    EXPECT_EQ(state.Current(0), entry);
}

TEST_F(AnimationStateTest, ASubscriptionRemovedInItsHandlerHearsNoMoreAndHandlersMaySetAnimations) {
    ASSERT_TRUE(state.SetAnimation(0, "events", true));
    int heard = 0;
    platform::AnimationState::CompleteEvent::Token token = 0;
    token = state.Complete().Add([&](platform::TrackEntry&) {
        ++heard;
        state.Complete().Remove(token);
        state.SetAnimation(0, "keys", false);
    });
    Play(1.2f);
    EXPECT_EQ(heard, 1);
    ASSERT_TRUE(state.Current(0));
    EXPECT_EQ(state.Current(0)->AnimationName(), "keys");
    ASSERT_TRUE(state.SetAnimation(0, "events", true));
    Play(2.5f);
    EXPECT_EQ(heard, 1);
}

TEST_F(AnimationStateTest, AnUnknownAnimationOrTrackLeavesTheTracksAsTheyWere) {
    const auto entry = state.SetAnimation(0, "keys", false);
    EXPECT_EQ(state.SetAnimation(0, "fly", false), nullptr);
    EXPECT_EQ(state.SetAnimation(-1, "keys", false), nullptr);
    EXPECT_EQ(state.SetAnimation(platform::AnimationState::MaxTrack + 1, "keys", false), nullptr);
    EXPECT_EQ(state.Current(0), entry);
    EXPECT_EQ(state.Current(1), nullptr);
    state.Update(-1);
    EXPECT_FLOAT_EQ(entry->Time(), 0);
    state.ClearTracks();
    EXPECT_EQ(state.Current(0), nullptr);
}

TEST_F(AnimationStateTest, ALaterTrackOverridesWhatBothKey) {
    ASSERT_TRUE(state.SetAnimation(0, "keys", false));
    ASSERT_TRUE(state.SetAnimation(1, "to", false));
    Play(1.5f);
    EXPECT_NEAR(B1().rotation, -50, 1e-4) << "track 1's rotation";
    EXPECT_NEAR(B1().scaleX, 4, 1e-4) << "track 0's scale, which track 1 does not key";
}

}  // namespace
