// The freeze and the damage field with the sample effects and the sample party: a thawed panel shows
// again only once its thaw effect has played, and the field hits the member standing on its panel at
// once and then once a cycle.
#include "BattlePartyFixture.h"

#include "battle/party/DamagePanel.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/PanelDisable.h"
#include "battle/party/PcActionDamageBehaviour.h"
#include "engine/Image.h"
#include "engine/Object.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Base fixture plus a condition component of its own, so each test reads panel states from a fresh
// set. The tests drive time by stepping frames and read results from the party, the records and
// the effects.
struct PanelHazardScene : battle_party_testing::BattlePartyFixture {
    void SetUp() override {
        BattlePartyFixture::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it
        // has to be checked here before the runtime is used.
        if (IsSkipped() || HasFatalFailure()) return;
        conditions = &test.Create("FormationPanelCondition").AddComponent<FormationPanelCondition>();
    }

    /// Steps until the condition holds, at most the frames; the frames it took.
    int StepUntil(const std::function<bool()>& condition, int maxFrames) {
        // The condition is tested before each step, so one that already holds costs 0 frames. A
        // result equal to maxFrames normally means a timeout, which is why a caller that must see
        // success asserts a smaller number.
        int frames = 0;
        while (!condition() && frames < maxFrames) {
            test.Step();
            ++frames;
        }
        return frames;
    }
    /// The main members the damage field has handed a hit to (they gain the damage behaviour with it).
    std::vector<engine::Object*> Hit() const {
        // A hit is recognised by the component it leaves behind, so a second hit on the same
        // member cannot be seen until that component has been destroyed.
        std::vector<engine::Object*> hit;
        for (engine::Object* member : party->GetMainMemberList())
            if (member->GetComponent<PcActionDamageBehaviour>()) hit.push_back(member);
        return hit;
    }

    FormationPanelCondition* conditions = nullptr;
};

TEST_F(PanelHazardScene, AThawedPanelShowsAgainWhenItsThawEffectEnds) {
    engine::Object& panel = FormationPanel::GetFromPanelNumber(3)->GetObject();
    // The image is added before the freeze because the alpha is read straight after Setup, with no
    // frame in between.
    auto& image = panel.AddComponent<engine::Image>();
    auto& freeze = test.Create("boss").AddComponent<PanelDisable>();
    freeze.Setup(3, 1);
    EXPECT_FLOAT_EQ(image.Alpha(), 0);
    EXPECT_NE(effects->Find("e11011"), nullptr) << "the break effect plays";

    // The 1 s freeze gets 2 s to thaw. The strict comparison turns a timeout into a failure.
    ASSERT_LT(StepUntil([&] { return conditions->IsAlive(3); }, 2 * FramesPerSecond), 2 * FramesPerSecond);
    engine::Object* thaw = effects->Find("e11012");
    ASSERT_NE(thaw, nullptr) << "the thaw effect plays";
    // The effect may be destroyed while the loop below runs, so it is watched through a Ref, which
    // then tests false, and not through the raw pointer.
    const engine::Ref<engine::Object> thawEffect(thaw);
    int hiddenFrames = 0;
    // Three ways out: the effect is gone, the image shows again, or 5 s have passed. The cap keeps
    // a panel that stays hidden from hanging the test.
    while (thawEffect && image.Alpha() == 0 && hiddenFrames < 5 * FramesPerSecond) {
        test.Step();
        ++hiddenFrames;
    }
    EXPECT_GT(hiddenFrames, 1) << "the panel stays hidden while the thaw effect plays";
    EXPECT_FLOAT_EQ(image.Alpha(), 1);
    // The effect may still be referenced in the frame in which the panel shows; one more step must
    // be enough for it to be gone.
    test.Step();
    EXPECT_FALSE(thawEffect) << "the panel shows in the frame the effect ends";
}

TEST_F(PanelHazardScene, ADamageFieldHitsTheMemberOnItsPanelAtOnceAndThenOnceACycle) {
    StartParty();
    const auto members = party->GetMainMemberList();
    ASSERT_EQ(members.size(), 3u);
    ASSERT_EQ(LastPanel(members[1]), 4);
    // Heading for the panel is not standing on it.
    Slots(members[2]).SetNextPanelMoveData(PcMoveData({}, 4));
    auto& field = test.Create("boss").AddComponent<DamagePanel>();
    // The field lies on panel 4 for 10 s, takes 0.1 of the maximum HP per hit and repeats every 1
    // s, so it outlives both cycles measured below.
    field.Setup(4, nullptr, 10, 0.1f, 1);
    EXPECT_EQ(Hit(), (std::vector<engine::Object*>{members[1]}));
    EXPECT_EQ(records[1]->Hp(), 90) << "a tenth of the maximum";

    for (int cycle = 0; cycle < 2; ++cycle) {
        // Hit() looks for this component, so it is removed to make the next hit visible. The step
        // after it lets the removal take effect before the list is checked.
        test.runtime.Destroy(*members[1]->GetComponent<PcActionDamageBehaviour>());
        test.Step();
        ASSERT_TRUE(Hit().empty());
        // The leading 1 counts the step just made to clear the behaviour, so the sum runs from the
        // previous hit to the next one.
        const int frames = 1 + StepUntil([&] { return !Hit().empty(); }, 2 * FramesPerSecond);
        EXPECT_NEAR(frames, FramesPerSecond, 1) << "cycle " << cycle;
        EXPECT_EQ(Hit(), (std::vector<engine::Object*>{members[1]}));
        // The first hit left 90, so cycle 0 leaves 80 and cycle 1 leaves 70.
        EXPECT_EQ(records[1]->Hp(), 80 - 10 * cycle);
    }
    // The third member was merely heading for panel 4 and keeps full HP through all three hits.
    EXPECT_EQ(records[2]->Hp(), 100);
}

TEST_F(PanelHazardScene, AMemberLandingOnADamageFieldIsHitAtOnceAndNextAFullCycleLater) {
    StartParty();
    engine::Object* lander = party->GetMainMemberList().at(2);
    auto& field = test.Create("boss").AddComponent<DamagePanel>();
    field.Setup(6, nullptr, 10, 0.1f, 1);
    // Half a cycle passes first, so a timer that kept running through the landing would strike
    // again after about half a second.
    test.Step(FramesPerSecond / 2);
    // The landing is staged by hand: the member's last panel becomes 6, and then the field is told
    // about the member. The hit is expected without a step.
    Slots(lander).SetLastPanelMoveData(PcMoveData({}, 6));
    field.DamagePC(*lander);
    EXPECT_EQ(records[2]->Hp(), 90);
    // HP is watched here and not Hit(), because the behaviour from the landing hit is left in
    // place and would satisfy Hit() at once.
    const int frames = 1 + StepUntil([&] { return records[2]->Hp() < 90; }, 2 * FramesPerSecond);
    EXPECT_NEAR(frames, FramesPerSecond, 2) << "a full cycle, not the half left of the old one";
    EXPECT_EQ(records[2]->Hp(), 80);
}

TEST_F(PanelHazardScene, ADamageFieldPassesOverAMemberWithoutHpOnItsPanel) {
    // HP is emptied before the party starts, so the member is without HP from its first frame on
    // panel 4.
    records[1]->SetHp(0);
    StartParty();
    auto& field = test.Create("boss").AddComponent<DamagePanel>();
    field.Setup(4, nullptr, 10, 0.1f, 1);
    // Just over one cycle covers both chances to be hit: the one when the field is laid and the
    // first repeat.
    test.Step(FramesPerSecond + 2);
    EXPECT_TRUE(Hit().empty());
}

}  // namespace
