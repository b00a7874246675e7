// The stun keeper on a fixture battle's party member: a new stun the frame after each one ends, and
// nothing added while a stun is on the object.
#include "debug/StunDebug.h"

#include "../battle_party/PcMemberFixture.h"

#include "battle/party/FormationPanelCondition.h"
#include "battle/rules/StunCondition.h"
#include "script/CharacterStatus.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

namespace {

// Joins the fixture's party member to a CharacterStatus over the fixture's record, so the tests
// can read the stun from the record while they add components to the object.
class StunDebugTest : public pc_member_testing::PcMemberFixture {
protected:
    void SetUp() override {
        // The shared time and session data are cleared before anything is created. TemporaryData
        // is cleared again in TearDown, so nothing a test leaves there reaches the next one.
        TimeUtil::Reset();
        TemporaryData::Reset();
        test.Create("FormationPanelCondition").AddComponent<FormationPanelCondition>();
        member = &AddMember("Member", false);
        member->AddComponent<CharacterStatus>().AttachReferenceDataObject(record);
    }
    void TearDown() override { TemporaryData::Reset(); }
    engine::Object* member = nullptr;
};

TEST_F(StunDebugTest, StunsTheMemberAgainTheFrameAfterEachStunEnds) {
    member->AddComponent<StunDebug>();
    test.Step(2);
    ASSERT_TRUE(record->IsStun());
    // The second pass shows that the keeper goes on after its first renewal.
    for (int stun = 0; stun < 2; ++stun) {
        int frames = 0;
        // The bound stops a stun that never ends from hanging the run. 400 frames is well above
        // the 180 expected, so reaching it fails the assertion below.
        while (record->IsStun() && frames < 400) {
            test.Step();
            ++frames;
        }
        ASSERT_FALSE(record->IsStun()) << "stun " << stun << " ended";
        EXPECT_NEAR(frames, 6 * 30, 3) << "the stun's own six seconds";
        test.Step(3);
        EXPECT_TRUE(record->IsStun()) << "stunned again at once, window or not";
        // A count of one shows that the ended condition has left the object and that the keeper
        // has not stacked several.
        EXPECT_EQ(member->GetComponents<StunCondition>().size(), 1u);
    }
}

TEST_F(StunDebugTest, AddsNothingToAnObjectAlreadyStunned) {
    auto& stun = member->AddComponent<StunCondition>();
    test.Step();
    member->AddComponent<StunDebug>();
    test.Step(10);
    const auto conditions = member->GetComponents<StunCondition>();
    ASSERT_EQ(conditions.size(), 1u);
    // Comparing addresses shows that the first stun is still the same instance, which a count of
    // one alone would not tell from a replacement.
    EXPECT_EQ(conditions[0], &stun);
}

}  // namespace
