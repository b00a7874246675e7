// A member's timed recovery in frames of 1/20 s: the heals at once and every interval of the fight
// until its time runs out, the effect of each heal, the timers standing still outside the fight, the
// end with the member's death, and the recovery a resumed record brings back.
#include "BattlePartyFixture.h"
#include "BattleStateStage.h"

#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/TimeAutoRecover.h"
#include "engine/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using battle_party_testing::BattlePartyFixture;
using battle_party_testing::BattleStateStage;

class TimeAutoRecoverTest : public BattlePartyFixture {
protected:
    void SetUp() override {
        BattlePartyFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // With a maximum of 1000 each percent is worth 10 HP, and a start at 500 leaves room for
        // every heal in these tests, so the cap never hides one.
        records[0]->m_BaseMaxHp = 1000;
        records[0]->SetHp(500);
    }
    void TearDown() override {
        CharacterBuffStatus::Reset();
        BattlePartyFixture::TearDown();
    }
    engine::Object* Member() const { return party->GetMainMemberList()[0]; }
    /// 3 % every 5 s for 12 s on the first member.
    TimeAutoRecover& Regeneration() {
        auto& recover = Member()->AddComponent<TimeAutoRecover>();
        recover.status = records[0];
        recover.Rate = 3;
        // IntervalTime is the running countdown and StartTime the full length it returns to after
        // a heal. The first heal does not wait for the countdown.
        recover.IntervalTime = recover.StartTime = 5;
        recover.ActiveTime = 12;
        return recover;
    }
    /// The frames (counted from 1) in which the member's HP rose, over that many frames.
    std::vector<int> HealFrames(int frames) {
        std::vector<int> heals;
        for (int frame = 1; frame <= frames; ++frame) {
            const int32_t before = records[0]->Hp();
            test.Step();
            // A heal is seen only as a rise in HP, so one on a full member would go unnoticed and
            // two in one frame would count as one.
            if (records[0]->Hp() > before) heals.push_back(frame);
        }
        return heals;
    }
    /// The party in the fight with the regeneration on its first member, after the frame of its first
    /// heal.
    engine::Ref<TimeAutoRecover> HealedOnceInTheFight() {
        StartParty();
        // The fixture owns the stage, so the fight goes on after this helper returns.
        fight = std::make_unique<BattleStateStage>(test);
        fight->Enter(Battle::Status::Battle);
        const engine::Ref<TimeAutoRecover> recover(&Regeneration());
        // This frame brings the first heal. Frames that a caller counts afterwards start at 1 from
        // here.
        test.Step();
        return recover;
    }
    engine::Object* RegenerationPlayer() const {
        return players->Find(std::string(TimeAutoRecover::EffectScript) + "_" + TimeAutoRecover::MemberEffectSection);
    }

    std::unique_ptr<BattleStateStage> fight;
};

TEST_F(TimeAutoRecoverTest, ThreePercentEveryFiveSecondsForTwelveHealsAtOnceAtFiveAndAtTenThenEnds) {
    if (IsSkipped()) return;
    const engine::Ref<TimeAutoRecover> recover = HealedOnceInTheFight();
    // 3 % of 1000 is 30, so 500 becomes 530.
    EXPECT_EQ(records[0]->Hp(), 530);
    EXPECT_TRUE(records[0]->IsAutoRecover);
    EXPECT_EQ(records[0]->AutoRecoverRate, 3);
    EXPECT_NE(recover->Target(), nullptr);
    EXPECT_NE(RegenerationPlayer(), nullptr);
    // 13 s are 260 frames, one second more than the active time, so the end of the recovery falls
    // inside the count.
    const std::vector<int> heals = HealFrames(13 * FramesPerSecond);
    ASSERT_EQ(heals.size(), 2u);
    // The heals are due near frames 100 and 200. A third would come at 15 s, after the 12 s have
    // run out, so the HP ends at 530 + 2 * 30 = 590.
    EXPECT_NEAR(heals[0], 5 * FramesPerSecond, 2);
    EXPECT_NEAR(heals[1], 10 * FramesPerSecond, 2);
    EXPECT_EQ(records[0]->Hp(), 590);
    EXPECT_FALSE(recover) << "its time ran out";
    EXPECT_FALSE(records[0]->IsAutoRecover);
    EXPECT_LT(records[0]->AutoRecoverActiveTime, 0.1f);
}

TEST_F(TimeAutoRecoverTest, OutsideTheFightTheFirstHealComesButNeitherTimerRunsDown) {
    if (IsSkipped()) return;
    for (const Battle::Status state : {Battle::Status::FadeIn, Battle::Status::Warning, Battle::Status::Clear}) {
        SCOPED_TRACE(static_cast<int>(state));
        // The round before left the member at 530, so each state starts again from 500. The party
        // itself is started once and shared by the rounds.
        records[0]->SetHp(500);
        if (!party) StartParty();
        BattleStateStage stage(test);
        stage.Enter(state);
        ASSERT_EQ(stage.View().State(), state);
        const engine::Ref<TimeAutoRecover> recover(&Regeneration());
        // 15 s exceed both the 5 s interval and the 12 s of active time. If either timer ran, a
        // second heal would appear or the component would be gone.
        EXPECT_EQ(HealFrames(15 * FramesPerSecond), std::vector<int>{1});
        ASSERT_TRUE(recover);
        EXPECT_FLOAT_EQ(recover->ActiveTime, 12);
        EXPECT_FLOAT_EQ(recover->IntervalTime, 5);
        EXPECT_FLOAT_EQ(records[0]->AutoRecoverActiveTime, 12);
        EXPECT_FLOAT_EQ(records[0]->AutoRecoverIntervalTime, 5);
        // Both go at once, without waiting for a frame, so the next round starts with neither an
        // old recovery nor a second battle state.
        test.runtime.DestroyImmediate(*recover);
        test.runtime.DestroyImmediate(stage.View().GetObject());
    }
}

TEST_F(TimeAutoRecoverTest, AMemberDyingWhileRegeneratingLosesItAndItsEffectAndIsNotHealed) {
    if (IsSkipped()) return;
    const engine::Ref<TimeAutoRecover> recover = HealedOnceInTheFight();
    ASSERT_TRUE(records[0]->IsAutoRecover);
    // The effect is held by a Ref taken before the death, since the recovery that leads to it will
    // be gone by the time of the check.
    const engine::Ref<engine::Object> effect(recover->Target());
    ASSERT_TRUE(effect);
    records[0]->SetHp(0);
    // 6 s are 120 frames and the next heal was due near frame 100, so a recovery that outlived the
    // member would show up here.
    EXPECT_TRUE(HealFrames(6 * FramesPerSecond).empty());
    EXPECT_FALSE(recover);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(records[0]->IsAutoRecover);
    EXPECT_EQ(records[0]->Hp(), 0);
}

TEST_F(TimeAutoRecoverTest, AResumedRecordBringsItsRecoveryBackWithItsSavedTimesAndRate) {
    if (IsSkipped()) return;
    // The flag and the saved values must be in place before the party starts, because the test
    // adds no recovery itself and the start has to build it from the records.
    TemporaryData::BattleData().SetBackupLoad(true);
    records[0]->IsAutoRecover = true;
    records[0]->AutoRecoverActiveTime = 7;
    records[0]->AutoRecoverIntervalTime = 2.5f;
    records[0]->AutoRecoverRate = 4;
    records[1]->IsAutoRecover = false;
    StartParty();
    test.Step(2);
    const auto recoveries = Member()->GetComponents<TimeAutoRecover>();
    ASSERT_EQ(recoveries.size(), 1u);
    const TimeAutoRecover& recover = *recoveries[0];
    EXPECT_EQ(recover.status, records[0]);
    EXPECT_FLOAT_EQ(recover.ActiveTime, 7);
    EXPECT_FLOAT_EQ(recover.StartTime, 8);
    EXPECT_EQ(recover.Rate, 4);
    // 4 % of 1000 is 40. Two frames have passed but only one heal is counted: 500 + 40 = 540.
    EXPECT_EQ(records[0]->Hp(), 540) << "the restored recovery heals on its first frame";
    // The saved 2.5 s are gone after that heal, and the countdown stands at the full StartTime.
    EXPECT_FLOAT_EQ(recover.IntervalTime, 8);
    EXPECT_TRUE(party->GetMainMemberList()[1]->GetComponents<TimeAutoRecover>().empty());
}

}  // namespace
