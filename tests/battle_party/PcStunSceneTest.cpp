// A party member's stun on the sample party: the two stars over its head, the hidden one shown once the
// stun takes hold, and the stun and no-stun window a resumed battle's record carries.
#include "BattlePartyFixture.h"

#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/StunCondition.h"
#include "engine/Object.h"
#include "script/CharacterBodyBehaviour.h"

#include <gtest/gtest.h>

namespace {

using battle_party_testing::BattlePartyFixture;

// Runs stuns on members of a started party and reads the result from the star effects, the
// conditions on the member and its record. One test adds the condition by hand while a skill holds
// it back; the other writes the stun into the records before the party starts.
class PcStunScene : public BattlePartyFixture {};

// Gives a default colour when the effect or its body is absent, so tests check first that the
// effects exist.
engine::Color PcStunColor(const engine::Object* effect) {
    const auto* body = effect ? effect->GetComponent<CharacterBodyBehaviour>() : nullptr;
    return body ? body->GetMaterialColor() : engine::Color{};
}

TEST_F(PcStunScene, TheStarsShowAtTwiceTheirSizeOverTheHeadTheFirstOnceTheStunTakesHold) {
    StartParty();
    // While a skill runs the stun waits before it takes hold.
    bool skillEnds = false;
    // The flag is passed as a parameter because a coroutine keeps its parameters in its own frame,
    // while captures would die with the temporary lambda. The routine holds a reference, so
    // skillEnds must outlive it.
    party->StartRootEnumerator(
        [](bool& ends) -> engine::Routine {
            while (!ends) co_await engine::NextFrame{};
        }(skillEnds),
        BattlePartyBehaviour::SkillTag);
    engine::Object* member = party->GetMainMemberList().at(0);
    auto& stun = member->AddComponent<StunCondition>();
    // Set before the first step, after which the stars are expected at this place.
    stun.EffectPosition = {0, 90, 0};
    test.Step();
    ASSERT_NE(stun.Effect1(), nullptr);
    ASSERT_NE(stun.Effect2(), nullptr);
    EXPECT_EQ(stun.Effect1()->Name(), "e10040");
    EXPECT_EQ(stun.Effect2()->Name(), "e10039");
    for (const engine::Object* effect : {stun.Effect1(), stun.Effect2()}) {
        EXPECT_EQ(effect->Parent(), member);
        EXPECT_EQ(effect->LocalPosition(), (engine::Vector3{0, 90, 0}));
        // Dividing by the member's scale cancels it out: under a member scaled to 0.5 the star
        // gets 4 and still shows at 2.
        EXPECT_FLOAT_EQ(effect->LocalScale().x, 2 / member->LocalScale().x);
        EXPECT_FLOAT_EQ(effect->LocalScale().y, 2 / member->LocalScale().y);
    }
    EXPECT_EQ(PcStunColor(stun.Effect1()), engine::Color::Clear());
    EXPECT_EQ(PcStunColor(stun.Effect2()), engine::Color::White());
    test.Step(3);
    // Three steps pass and the first star stays hidden, so it is the running skill that holds the
    // stun back and not a short delay.
    EXPECT_EQ(PcStunColor(stun.Effect1()), engine::Color::Clear());
    skillEnds = true;
    test.Step(3);
    EXPECT_EQ(PcStunColor(stun.Effect1()), engine::Color::White());
    stun.PcStunRecover();
    test.Step();
    EXPECT_EQ(member->Find("e10040"), nullptr);
    EXPECT_EQ(member->Find("e10039"), nullptr);
}

TEST_F(PcStunScene, AResumedMemberKeepsItsStunTimeAndItsNoStunWindow) {
    // The records are filled before StartParty, as for a resumed battle, so the conditions have to
    // come from them.
    records[0]->SetIsStun(true);
    records[0]->SetStunTime(2.5f);
    records[1]->SetDisableStunTime(3);
    StartParty();
    test.Step(2);
    const auto members = party->GetMainMemberList();
    auto* stun = members.at(0)->GetComponent<StunCondition>();
    ASSERT_NE(stun, nullptr);
    EXPECT_FLOAT_EQ(stun->WaitTime, 2.5f);
    EXPECT_TRUE(records[0]->IsStun());
    // WaitTime keeps the full 2.5 while the record's time may run down, here by less than 0.2 over
    // two steps.
    EXPECT_GT(records[0]->StunTime(), 2.3f);
    auto* window = members.at(1)->GetComponent<DisableStunTimeCondition>();
    ASSERT_NE(window, nullptr);
    EXPECT_NEAR(window->time, 3, 0.2f);
    // The third record was given neither time, so its member must get neither condition.
    EXPECT_EQ(members.at(2)->GetComponent<StunCondition>(), nullptr);
    EXPECT_EQ(members.at(2)->GetComponent<DisableStunTimeCondition>(), nullptr);
}

}  // namespace
