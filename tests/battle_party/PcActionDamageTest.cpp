// A party member's damage entry, death and invulnerability on the sample party: the hit reaction only
// while standing or walking, the miss, the tutorial floor, the stun and its no-stun window, the prism of
// a hit, the death that leaves the board and the tutorial revival with its blink.
#include "BattlePartyFixture.h"

#include "battle/hud/BattleDamagePopUp.h"
#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleHeaderUI.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "battle/party/PcActionDamageBehaviour.h"
#include "battle/party/PcActionDeathBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcNoDamage.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/StunCondition.h"
#include "engine/Object.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "shell/TutorialSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using battle_party_testing::BattlePartyFixture;

/// The first tutorial battle is the step now played.
class PcDamageTutorial final : public TutorialSteps {
public:
    // Answers true for a single step, so a query about any other tutorial step is told that it is
    // not being played.
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

DamageData PcDamageHit(int32_t damage, bool stun = false) {
    DamageData hit;
    hit.Damage = damage;
    hit.IsPiyori = stun;
    return hit;
}

// Pairs the first main member with the first record: hits go in through `member`, and their cost
// is read from `record`. Both must stay the same character, or the HP checks would look at someone
// who was not hit.
class PcDamage : public BattlePartyFixture {
protected:
    void SetUp() override {
        BattlePartyFixture::SetUp();
        // A skipped or failed base set-up leaves `member` null, so the party must not be started
        // or indexed here.
        if (IsSkipped() || HasFatalFailure()) return;
        StartParty();
        member = party->GetMainMemberList().at(0);
        record = records[0];
    }
    void TearDown() override {
        // `tutorial` is a field of the fixture and dies with it. The global pointer has to be
        // cleared first, or the next test would ask a destroyed object. Clearing is harmless for
        // tests that set none.
        SetTutorialSteps(nullptr);
        BattleDamagePopUpParam::Reset();
        BattlePartyFixture::TearDown();
    }
    // Goes through `Of` instead of a kept pointer, because the damage entry removes itself after a
    // while and a later hit must still find one.
    void Hit(const DamageData& hit) { PcActionDamageBehaviour::Of(*member).setDamage(hit); }
    CharacterBodyBehaviour& Body() const { return *member->GetComponent<CharacterBodyBehaviour>(); }
    std::size_t PopUps() const { return member->Find("damage")->GetComponent<BattleDamagePopUp>()->QueuedDamages(); }
    PcActionNormal& Action() const { return *member->GetComponent<PcActionNormal>(); }
    /// Frames until the test holds, at most the limit.
    template <typename Test> int StepUntil(Test done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            test.Step();
            ++frames;
        }
        return frames;
    }

    engine::Object* member = nullptr;
    std::shared_ptr<TemporaryBattleCharacter> record;
    // Not installed by the set-up: a test is outside the tutorial until it passes this to
    // `SetTutorialSteps`.
    PcDamageTutorial tutorial;
};

struct PcDamageMotionCase {
    const char* motion;
    bool reacts;
};

class PcDamageMotion : public PcDamage, public testing::WithParamInterface<PcDamageMotionCase> {};

// HP, flash and pop-up are expected for every motion; the "dmg" pose and the shake of "Body"
// depend on the row. With "atk" the pose stays "atk" and `DamageTween` stays 0.
TEST_P(PcDamageMotion, AHitCostsHpFlashesAndPopsUpAndReactsOnlyWhileStandingOrWalking) {
    const PcDamageMotionCase& row = GetParam();
    Body().SetMotion(row.motion, 0);
    Hit(PcDamageHit(30));
    EXPECT_EQ(record->Hp(), 70);
    EXPECT_NE(member->GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr);
    EXPECT_EQ(PopUps(), 1u);
    EXPECT_EQ(Body().getMotionName(), row.reacts ? "dmg" : row.motion);
    EXPECT_EQ(Action().DamageTween != 0, row.reacts);
    EXPECT_EQ(test.runtime.Tweens().IsTweening(*member->Find("Body")), row.reacts);
    // Rows without a reaction have no shake to cut, so the forced return is tried just for the
    // others. Both the member's tween id and the tween itself must be gone a frame later.
    if (row.reacts) {
        Action().StartReturnToPanelForce("ReturnToPanelForce");
        test.Step();
        EXPECT_EQ(Action().DamageTween, 0u) << "a forced return cuts the shake short";
        EXPECT_FALSE(test.runtime.Tweens().IsTweening(*member->Find("Body")));
    }
}

INSTANTIATE_TEST_SUITE_P(Motions, PcDamageMotion,
                         testing::Values(PcDamageMotionCase{"wait", true}, PcDamageMotionCase{"walk", true},
                                         PcDamageMotionCase{"step", false}, PcDamageMotionCase{"atk", false}));

TEST_F(PcDamage, AMissOnlyPopsUpAndTheEntryGoesOnceNoFlashIsLeft) {
    Hit(DamageData{.IsMiss = true, .Damage = 40});
    EXPECT_EQ(record->Hp(), 100);
    EXPECT_EQ(member->GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr);
    EXPECT_EQ(PopUps(), 1u);
    test.Step(2);
    EXPECT_EQ(member->GetComponent<PcActionDamageBehaviour>(), nullptr);
    Hit(PcDamageHit(10));
    const int frames = StepUntil([&] { return !member->GetComponent<PcActionDamageBehaviour>(); }, 3 * FramesPerSecond);
    EXPECT_NEAR(frames, 0.6 * FramesPerSecond, 2);
}

TEST_F(PcDamage, AZeroHitPopsUpAndTheTuningSwitchKeepsTheHp) {
    Hit(PcDamageHit(0));
    EXPECT_EQ(record->Hp(), 100);
    EXPECT_EQ(PopUps(), 1u);
    // Created after the first hit, so that one runs without the switch. The second hit of 60 then
    // costs nothing but still queues its pop-up, which makes two.
    auto& tuning = test.Create("BattleDamagePopUpParam").AddComponent<BattleDamagePopUpParam>();
    tuning.PcNoDamage = true;
    Hit(PcDamageHit(60));
    EXPECT_EQ(record->Hp(), 100);
    EXPECT_EQ(PopUps(), 2u);
}

struct PcDamagePrismCase {
    int32_t hpLost;
    int32_t prismDrop;
    float points;
};

class PcDamagePrism : public testing::TestWithParam<PcDamagePrismCase> {};

// With a maximum of 1000, losing 100 HP is a tenth of the bar, or 10 points for each whole hundred
// of the rate. So 150 counts like 100 and gives 10, 200 gives 20, and 99 gives 0.
TEST_P(PcDamagePrism, AHitDropsAFullBarsShareOfTheHpLostTimesTheWholeHundredsOfTheDropRate) {
    const PcDamagePrismCase& row = GetParam();
    EXPECT_FLOAT_EQ(PcActionDamageBehaviour::PrismPoints(row.hpLost, 1000, row.prismDrop), row.points);
}

INSTANTIATE_TEST_SUITE_P(Rates, PcDamagePrism,
                         testing::Values(PcDamagePrismCase{100, 100, 10}, PcDamagePrismCase{100, 150, 10},
                                         PcDamagePrismCase{100, 200, 20}, PcDamagePrismCase{100, 99, 0},
                                         PcDamagePrismCase{0, 100, 0}, PcDamagePrismCase{60, 100, 6}));

// A twentieth of 1000 is 50. The hit of 100 would take all 60 HP, and the floor then leaves the
// member at 50. The recorded loss stays 60, not the 10 that HP really fell.
TEST_F(PcDamage, TheTutorialFloorKeepsAMemberAtATwentiethOfItsMaximum) {
    SetTutorialSteps(&tutorial);
    record->m_BaseMaxHp = 1000;
    record->SetHp(60);
    Hit(PcDamageHit(100));
    EXPECT_EQ(record->Hp(), 50);
    EXPECT_EQ(member->GetComponent<PcActionDeathBehaviour>(), nullptr);
    EXPECT_EQ(member->GetComponent<PcActionDamageBehaviour>()->LastHpLost(), 60) << "the prism counts the loss before the floor";
}

TEST_F(PcDamage, AStunHitStunsOnceAndNotInTheNoStunWindowNorAtZeroHp) {
    Hit(PcDamageHit(10, true));
    ASSERT_NE(member->GetComponent<StunCondition>(), nullptr);
    Hit(PcDamageHit(10, true));
    EXPECT_EQ(member->GetComponents<StunCondition>().size(), 1u);
    // Removed at once, without a frame in between, so the next hit finds neither an old stun nor a
    // pending removal. What refuses the new stun is then the window alone.
    test.runtime.DestroyImmediate(*member->GetComponent<StunCondition>());
    member->AddComponent<DisableStunTimeCondition>();
    Hit(PcDamageHit(10, true));
    EXPECT_EQ(member->GetComponent<StunCondition>(), nullptr) << "refused in the window";
    // A second member is needed here because the first still carries the no-stun window, which
    // would refuse the stun whatever its HP. The hit of 500 is far above what this one has.
    engine::Object* other = party->GetMainMemberList().at(1);
    PcActionDamageBehaviour::Of(*other).setDamage(PcDamageHit(500, true));
    EXPECT_EQ(other->GetComponent<StunCondition>(), nullptr);
}

// The loss is capped by the HP that was left: a hit of 150 on 100 HP records 100. The second hit
// comes before any frame has passed, so the member must count as dying from the killing hit
// itself.
TEST_F(PcDamage, AKillingHitPopsUpAndStartsTheDeathWithoutTheHitReaction) {
    Hit(PcDamageHit(150));
    EXPECT_EQ(record->Hp(), 0);
    EXPECT_EQ(PopUps(), 1u);
    EXPECT_EQ(member->GetComponent<PcActionDamageBehaviour>()->LastHpLost(), 100);
    EXPECT_EQ(Action().DamageTween, 0u) << "no hit shake, so no Damage voice either";
    ASSERT_EQ(member->GetComponents<PcActionDeathBehaviour>().size(), 1u);
    Hit(PcDamageHit(10));
    EXPECT_EQ(PopUps(), 1u) << "a dying member takes no hits";
    test.Step();
    EXPECT_EQ(Body().getMotionName(), "dmg");
    EXPECT_FALSE(Action().Enabled());
    EXPECT_EQ(Slots(member).State(), PcActionStatus::Status::Dying);
}

TEST_F(PcDamage, AHitShakesTheMembersHeaderFaceAndADeathGreysIt) {
    engine::Object& view = test.Create("Header");
    // Builds the tree the header looks up: holders named from "Face1" on, each with a child "Face"
    // that carries the image. Names count from 1, while `GetFaceImageObject` counts from 0, so
    // "Face1" belongs to index 0.
    for (int32_t slot = 1; slot <= BattleHeaderUI::SlotCount; ++slot)
        test.Create("Face", &test.Create("Face" + std::to_string(slot), &view)).AddComponent<engine::Image>();
    BattleHeaderUI& header = view.AddComponent<BattleHeaderUI>();
    test.Step();
    Hit(PcDamageHit(30));
    EXPECT_TRUE(test.runtime.Tweens().IsTweening(*view.Find("Face1")));
    EXPECT_FALSE(test.runtime.Tweens().IsTweening(*view.Find("Face2")));
    Hit(PcDamageHit(150));
    const auto grey = AssetBundleCache::GetMaterial("Download/Other/Pack_Material/DefaultUIGrayscaleMaterial.mat");
    // Without this check a failed load would give null, and a face without a material would pass
    // as grey.
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(header.GetFaceImageObject(0)->GetComponent<engine::Image>()->GetMaterial(), grey);
    EXPECT_NE(header.GetFaceImageObject(1)->GetComponent<engine::Image>()->GetMaterial(), grey);
}

TEST_F(PcDamage, OutsideTheTutorialTheDeadMemberFadesAndLeavesTheBoard) {
    Hit(PcDamageHit(100));
    StepUntil([&] { return !member->GetComponent<PcActionDeathBehaviour>(); }, 5 * FramesPerSecond);
    ASSERT_EQ(member->GetComponent<PcActionDeathBehaviour>(), nullptr);
    // The death script has parked the member at the x of the sub position by the time its
    // component is gone.
    EXPECT_FLOAT_EQ(member->Position().x, subPosition->Position().x);
    // A sub member comes in for it; once the swap is over the member counts as dead.
    StepUntil([&] { return !party->IsMemberChange(); }, 5 * FramesPerSecond);
    test.Step();
    EXPECT_EQ(Slots(member).State(), PcActionStatus::Status::Dead);
    EXPECT_EQ(record->Hp(), 0);
    EXPECT_EQ(member->GetComponent<PcNoDamage>(), nullptr);
}

TEST_F(PcDamage, InTheTutorialTheDeadMemberComesBackWithFullHpAndBlinksThreeSecondsWithoutDamage) {
    SetTutorialSteps(&tutorial);
    // The floor is a twentieth: a member of 19 HP at most dies.
    record->m_BaseMaxHp = 19;
    record->SetHp(1);
    Hit(PcDamageHit(5));
    ASSERT_EQ(record->Hp(), 0);
    // The revival shows in stages: HP and action come back first, then the shield appears, and a
    // frame later the death component is gone. Each stage is waited for separately, since they do
    // not fall on the same frame.
    const int revived = StepUntil([&] { return record->Hp() > 0; }, 5 * FramesPerSecond);
    ASSERT_GT(record->Hp(), 0) << "after " << revived << " frames";
    EXPECT_EQ(record->Hp(), record->BaseMaxHp());
    EXPECT_TRUE(Action().Enabled());
    EXPECT_NE(member->GetComponent<PcActionDeathBehaviour>(), nullptr) << "until the revival script ends";
    StepUntil([&] { return member->GetComponent<PcNoDamage>() != nullptr; }, 5 * FramesPerSecond);
    auto* shield = member->GetComponent<PcNoDamage>();
    ASSERT_NE(shield, nullptr);
    // Read on the very frame the shield is first seen, before any time has been taken off it.
    EXPECT_FLOAT_EQ(shield->TimeLeft(), 3);
    test.Step();
    EXPECT_EQ(member->GetComponent<PcActionDeathBehaviour>(), nullptr);
    int faded = 0, frames = 0;
    // Counts the frames seen faded, up to the shield's end; the frame limit keeps a shield that
    // stays from hanging the test. An even blink gives about half, so a share between one and two
    // thirds passes. The last check makes sure that the blink does not leave the body half
    // transparent.
    while (member->GetComponent<PcNoDamage>() && frames < 5 * FramesPerSecond) {
        if (Body().GetMaterialColor().a < 1) ++faded;
        test.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 3 * FramesPerSecond, 2);
    EXPECT_GT(faded, frames / 3) << "faded about every other 0.08 s";
    EXPECT_LT(faded, 2 * frames / 3);
    EXPECT_EQ(Body().GetMaterialColor(), engine::Color::White());
}

}  // namespace
