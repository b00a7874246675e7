/*
 * Checks a timed event by itself, without a scheduler running it: its defaults, which other events
 * its delete conditions match, what clearing leaves and how a pause shifts its play time. Owners
 * and script players are real runtime objects, so tests can destroy them and see how the event
 * treats a reference that has gone.
 */
#include "script/TimeEvent.h"

#include "engine/Object.h"

#include "support/CaseNames.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

// An empty component is enough, since the event only tracks whether its player still exists.
class ScriptPlayer : public engine::Component {};

struct TimeEventTest : testing::Test {
    // Must stay ahead of the two objects, which are created in its runtime.
    testing_support::TestRuntime test;
    engine::Object& owner = test.Create("Owner");
    engine::Object& other = test.Create("Other");
};

TEST_F(TimeEventTest, StartsWithDefaultPriorityAndNoDelay) {
    const TimeEvent event(&owner);
    EXPECT_EQ(event.Priority(), 100u);
    EXPECT_EQ(event.DelayTime(), 0);
    EXPECT_EQ(event.Object(), &owner);
    EXPECT_FALSE(event.isDeleteList());
    EXPECT_FALSE(event.IsTvAction());
}

// The values index the owner array in the test below, so both must keep the same order.
enum class Canceller { None, SameOwner, OtherOwner };

// The target belongs to the fixture's owner; a row varies who cancels and whether the target is
// object-checked.
struct CancelCase {
    const char* what;
    Canceller canceller;
    bool objectCheck;
    bool expected;
};

class TimeEventCheckDeleteEvent : public TimeEventTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(TimeEventCheckDeleteEvent, LimitsObjectCheckedEventsToTheSameOwner) {
    engine::Object* owners[] = {nullptr, &owner, &other};
    TimeEvent canceller(owners[static_cast<int>(GetParam().canceller)]);
    canceller.SetDeleteCondition(DeleteCondition(GameEventTag::Bullet));
    TimeEvent target(&owner);
    target.AddTag(GameEventTag::Bullet);
    if (GetParam().objectCheck) target.AddTag(GameEventTag::OBJECT_CHECK);
    EXPECT_EQ(canceller.CheckDeleteEvent(target), GetParam().expected);
}

// Without OBJECT_CHECK the canceller's owner plays no part. With it, a canceller without owner
// fails as a foreign one does while the target's owner lives.
INSTANTIATE_TEST_SUITE_P(Owners, TimeEventCheckDeleteEvent,
                         testing::Values(CancelCase{"ownerless_plain", Canceller::None, false, true},
                                         CancelCase{"ownerless_checked", Canceller::None, true, false},
                                         CancelCase{"same_owner_checked", Canceller::SameOwner, true, true},
                                         CancelCase{"other_owner_checked", Canceller::OtherOwner, true, false},
                                         CancelCase{"other_owner_plain", Canceller::OtherOwner, false, true}),
                         testing_support::NameFromWhat());

TEST_F(TimeEventTest, ADestroyedOwnerCountsAsNoneForObjectCheck) {
    TimeEvent canceller;
    canceller.SetDeleteCondition(DeleteCondition(GameEventTag::Bullet));
    TimeEvent target(&other);
    target.AddTag(GameEventTag::Bullet).AddTag(GameEventTag::OBJECT_CHECK);
    // Once destroyed, the owner reads as null and so equals the canceller's missing owner; with
    // the owner alive the same pair would not match.
    test.runtime.DestroyImmediate(other);
    EXPECT_EQ(target.Object(), nullptr);
    EXPECT_TRUE(canceller.CheckDeleteEvent(target));
}

TEST_F(TimeEventTest, CheckDeleteEventWithoutMatchingConditionIsFalse) {
    TimeEvent canceller;
    canceller.SetDeleteCondition(DeleteCondition(GameEventTag::Bullet).And(GameEventTag::Attack));
    TimeEvent target;
    target.AddTag(GameEventTag::Bullet);
    EXPECT_FALSE(canceller.CheckDeleteEvent(target));
    // An event without delete conditions matches nothing.
    EXPECT_FALSE(TimeEvent().CheckDeleteEvent(target));
}

TEST_F(TimeEventTest, ClearSpendsTheEvent) {
    TimeEvent event;
    event.SetPriority(7).SetDelay(2).SetEvent([] {}).AddTag(GameEventTag::Finish)
        .SetDeleteCondition(DeleteCondition(GameEventTag::Finish));
    event.Clear();
    // Clearing gives 0, not the default of 100 that a new event starts with.
    EXPECT_EQ(event.Priority(), 0u);
    EXPECT_EQ(event.DelayTime(), 0);
    EXPECT_EQ(event.Play(), nullptr);
    EXPECT_FALSE(event.isDeleteList());
    TimeEvent canceller;
    canceller.SetDeleteCondition(DeleteCondition(GameEventTag::Finish));
    EXPECT_FALSE(canceller.CheckDeleteEvent(event));  // no tags left
}

TEST_F(TimeEventTest, RepeatingThePauseStateChangesNothing) {
    TimeEvent event;
    event.SetPause(false);
    EXPECT_FALSE(event.Pause());
    event.SetPause(true);
    test.clock.Advance(0.5);
    // A new stamp here would lose the first half second and give 0.25 instead of 0.5 + 0.25 =
    // 0.75.
    event.SetPause(true);  // keeps the first stamp
    test.clock.Advance(0.25);
    event.SetPause(false);
    EXPECT_FALSE(event.Pause());
    EXPECT_NEAR(event.PlayTime(), 0.75f, 1e-5);
    // Resuming an event that is not paused must not add the pause a second time.
    event.SetPause(false);
    EXPECT_NEAR(event.PlayTime(), 0.75f, 1e-5);
}

TEST_F(TimeEventTest, IsTvActionAliveOnlyWhileThePlayerExists) {
    auto& player = owner.AddComponent<ScriptPlayer>();
    TimeEvent event;
    event.SetTvActionScript(player);
    EXPECT_TRUE(event.IsTvAction());
    EXPECT_TRUE(event.IsTvActionAlive());
    test.runtime.DestroyImmediate(player);
    // Having been given a player is remembered after the player is gone, so a lost player stays
    // distinct from never having had one.
    EXPECT_TRUE(event.IsTvAction());
    EXPECT_FALSE(event.IsTvActionAlive());
}

}  // namespace
