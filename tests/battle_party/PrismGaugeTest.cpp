/*
 * Drives the prism gauge on a node tree built by hand and checks how the moving bar switches
 * crystals, sounds, flashes, glow, burst sign and full effect; further tests check which members a
 * stock pays for and what a tap does. SetStock writes the shared battle data and the gauge follows
 * it frame by frame, so the gauge tests call MakeGauge and then step before they look at any node.
 * Step also remembers short-lived flashes, and sounds are counted from the log lines gathered by
 * the sink. The member and tap tests need StartParty but no gauge, as those calls are static.
 */
#include "battle/hud/PrismGauge.h"

#include "BattlePartyFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/hud/GaugeBehaviour.h"
#include "content/SoundManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/CharacterStatus.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/session/TemporaryBattleStatusBase.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

/// The tutorial in its battle step, counting the pause ends.
class PrismGaugeTutorial final : public TutorialSteps, public TutorialWait {
public:
    // True for a single step only, so code asking about another step is told that it is not
    // playing.
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
    void PauseEnd() override { ++pauseEnds; }
    int pauseEnds = 0;
};

/// The gauge's view built node by node, the sound manager logging the cues it lacks, and the party.
struct PrismGaugeTest : battle_party_testing::BattlePartyFixture {
    void SetUp() override {
        BattlePartyFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The sink captures the fixture, so it must be taken out again before the fixture ends.
        // Every message is kept with a line break, which lets Sounds search the whole run at once.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
        test.Create("SoundManager").AddComponent<SoundManager>();
    }
    void TearDown() override {
        engine::SetLogSink(nullptr);
        // The tutorial object is a local of its test and is already gone by now, so both pointers
        // must be dropped before the base fixture winds down.
        SetTutorialSteps(nullptr);
        SetTutorialWait(nullptr);
        BattlePartyFixture::TearDown();
    }

    // Builds the nodes under the names that the path constants of PrismGauge look up. The gauge
    // component is added last, when all its nodes are in place; a renamed node here would turn up
    // as a null Find in the helpers below.
    engine::Object& MakeGauge() {
        engine::Object& root = test.Create("PrismGauge");
        engine::Object& bar = test.Create("Node_P_Gauge", &root);
        test.Create("FrontGauge", &bar).AddComponent<engine::Image>();
        test.Create("P_Gauge_Effect", &bar).AddComponent<engine::Image>();
        bar.AddComponent<GaugeBehaviour>();
        engine::Object& crystals = test.Create("Node_Crystal", &root);
        engine::Object& crystalEffects = test.Create("Node_Crystal_Effect", &root);
        // Crystals count from 1 with a leading zero: k = 2 makes Crystal_02 with a Crystal_Charge
        // child, then Effect_02 and Effect_02_Anim.
        for (int k = 1; k <= PrismGauge::CrystalCount; ++k) {
            const std::string number = "0" + std::to_string(k);
            test.Create("Crystal_Charge", &test.Create("Crystal_" + number, &crystals));
            test.Create("Effect_" + number, &crystalEffects);
            test.Create("Effect_" + number + "_Anim", &crystalEffects);
        }
        test.Create("Node_Burst", &root);
        test.Create("Full_Effect_pos", &root);
        root.AddComponent<PrismGauge>();
        gauge = &root;
        return root;
    }
    /// Steps until the bar stands at the stock's fraction.
    void Settle() {
        // The bar runs from 0 to 1, so a stock of 110 out of 300 gives a target of about 0.367.
        const float target = TemporaryData::BattleData().Prism() / TemporaryBattleData::MAX_PRISM;
        // At least two frames run even if the bar already matches, because a fresh gauge may stand
        // at the target before its first update has set the crystals. The limit of 400 frames
        // turns a bar that never arrives into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 400 && (frame < 2 || Bar().FillAmount() != target); ++frame) Step();
        ASSERT_EQ(Bar().FillAmount(), target);
    }
    /// One frame, noting the crystals that show a flash.
    void Step() {
        test.Step();
        // A flash may be gone before the bar settles, so each frame's sighting is kept. Crystals
        // are indexed from 1, which leaves element 0 false.
        for (int k = 1; k <= PrismGauge::CrystalCount; ++k) flashed[static_cast<std::size_t>(k)] |= Flashes(k) > 0;
    }
    engine::Image& Bar() const { return *gauge->Find(PrismGauge::BarPath)->GetComponent<engine::Image>(); }
    engine::Object& Glow() const { return *gauge->Find(PrismGauge::GlowPath); }
    // The charge node and the effect node must both be on. With just one of them on, a crystal
    // counts neither as Lit nor as Dark, so a half-switched crystal fails both kinds of check.
    bool Lit(int k) const {
        return gauge->Find(PrismGauge::CrystalChargePath(k))->ActiveSelf() &&
               gauge->Find(PrismGauge::CrystalEffectPath(k))->ActiveSelf();
    }
    bool Dark(int k) const {
        return !gauge->Find(PrismGauge::CrystalChargePath(k))->ActiveSelf() &&
               !gauge->Find(PrismGauge::CrystalEffectPath(k))->ActiveSelf();
    }
    std::vector<bool> Crystals() const { return {Lit(1), Lit(2), Lit(3)}; }
    bool Sign() const { return gauge->Find(PrismGauge::BurstSignPath)->ActiveSelf(); }
    // A visible glow that has stopped pulsing does not count as on.
    bool GlowOn() { return Glow().ActiveSelf() && test.runtime.Tweens().IsTweening(Glow()); }
    int Flashes(int k) const {
        int count = 0;
        for (const engine::Object* child : gauge->Find(PrismGauge::CrystalFlashParentPath(k))->Children())
            count += child->Name() == "e50010";
        return count;
    }
    // The full effect is judged by whether the object exists, unlike the sign, which stays in the
    // tree and is shown or hidden.
    bool FullEffect() const { return gauge->Find(PrismGauge::FullEffectPath) != nullptr; }
    int Sounds(const std::string& cue) const {
        int count = 0;
        // The comma closes the cue name, so a cue ending in 1 is not also counted for one ending
        // in 10.
        const std::string line = "cue name = " + cue + ",";
        for (std::size_t at = logged.find(line); at != std::string::npos; at = logged.find(line, at + 1)) ++count;
        return count;
    }
    void SetStock(float stock) { TemporaryData::BattleData().SetPrism(stock); }
    // Registers an enemy with a hit area, so that a burst has something to aim at.
    void AddTarget() {
        engine::Object& enemies = test.Create(EnemiesBehaviour::ObjectName);
        auto& registry = enemies.AddComponent<EnemiesBehaviour>();
        engine::Object& area = test.Create("HitArea", &enemies);
        area.AddComponent<EnemyData>();
        registry.AddEnemy(area);
    }
    static TemporaryBattleStatusBase& Status(engine::Object* member) {
        return *member->GetComponent<CharacterStatus>()->ReferenceDataObject();
    }

    engine::Object* gauge = nullptr;
    std::string logged;
    std::array<bool, PrismGauge::CrystalCount + 1> flashed{};
};

TEST_F(PrismGaugeTest, RisingPastOneThirdLightsTheFirstCrystalWithItsSoundFlashAndGlow) {
    // 90 of 300 is 0.3, just below the first third; the later 110 is about 0.367, just above it.
    // The steps are small so that one threshold alone is crossed.
    SetStock(90);
    MakeGauge();
    Settle();
    EXPECT_EQ(Crystals(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Glow().ActiveSelf());
    SetStock(110);
    Settle();
    EXPECT_EQ(Crystals(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Sounds(PrismGauge::CrystalSe(1)), 1);
    EXPECT_TRUE(flashed[1]);
    EXPECT_TRUE(GlowOn());
    EXPECT_FALSE(Sign());
    // The bar is at rest, so one more frame is enough for the glow's fill to equal it exactly.
    test.Step();
    EXPECT_EQ(Glow().GetComponent<engine::Image>()->FillAmount(), Bar().FillAmount());
}

TEST_F(PrismGaugeTest, FillingUpLightsTheLastCrystalsAndTheSignWithoutRestartingTheGlow) {
    // 180 of 300 is 0.6, between one and two thirds: the first crystal is lit and the glow already
    // pulses before the real rise begins.
    SetStock(180);
    MakeGauge();
    Settle();
    ASSERT_EQ(Crystals(), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(GlowOn());
    SetStock(300);
    float alpha = Glow().GetComponent<engine::Image>()->Alpha();
    bool glowJumped = false;
    // Forgets the flash of the first crystal from the opening rise; the array checked later must
    // show crystals 2 and 3 only.
    flashed = {};
    for (int frame = 0; frame < 400 && Bar().FillAmount() != 1; ++frame) {
        Step();
        const float now = Glow().GetComponent<engine::Image>()->Alpha();
        // A restarted pulse would show as a leap in alpha from one frame to the next, while the
        // running pulse changes by less than 0.2 per frame.
        glowJumped = glowJumped || std::abs(now - alpha) > 0.2f;
        alpha = now;
    }
    test.Step();
    EXPECT_EQ(Crystals(), (std::vector<bool>{true, true, true}));
    // Still one: this sound came from the opening rise to 180, and passing on to 300 must not play
    // it again.
    EXPECT_EQ(Sounds(PrismGauge::CrystalSe(1)), 1);
    EXPECT_EQ(Sounds(PrismGauge::CrystalSe(2)), 1);
    EXPECT_EQ(Sounds(PrismGauge::CrystalSe(3)), 1);
    EXPECT_EQ(flashed, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_TRUE(Sign());
    EXPECT_TRUE(FullEffect());
    EXPECT_TRUE(GlowOn());
    EXPECT_FALSE(glowJumped);
}

TEST_F(PrismGaugeTest, ABurstPutsTheCrystalsOutInTurnTheSignFirstAndTheGlowBelowOneThird) {
    SetStock(300);
    // Marked as a resumed battle, the gauge takes its full state at once and the test can start
    // from there.
    TemporaryData::BattleData().SetBackupLoad(true);
    MakeGauge();
    Settle();
    ASSERT_EQ(Crystals(), (std::vector<bool>{true, true, true}));
    ASSERT_TRUE(Sign());
    ASSERT_TRUE(FullEffect());
    SetStock(0);
    std::vector<std::string> events;
    std::vector<bool> was = Crystals();
    bool sign = true, glow = true;
    for (int frame = 0; frame < 400 && Bar().FillAmount() != 0; ++frame) {
        test.Step();
        const std::vector<bool> now = Crystals();
        // Changes seen in the same frame are noted in a fixed order: crystals from 3 down to 1,
        // then the sign, then the glow. The expected list depends on this, so "crystal 3" before
        // "sign" does not prove that they fell in different frames.
        for (int k = 3; k >= 1; --k)
            if (was[k - 1] && !now[k - 1]) events.push_back("crystal " + std::to_string(k));
        if (sign && !Sign()) events.push_back("sign");
        if (glow && !Glow().ActiveSelf()) events.push_back("glow");
        was = now;
        sign = Sign();
        glow = Glow().ActiveSelf();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"crystal 3", "sign", "crystal 2", "crystal 1", "glow"}));
    test.Step();
    EXPECT_FALSE(FullEffect());
    EXPECT_FALSE(test.runtime.Tweens().IsTweening(Glow()));
    EXPECT_TRUE(Dark(1) && Dark(2) && Dark(3));
}

TEST_F(PrismGaugeTest, AResumedBattleShowsItsCrystalsAtOnceWithoutSoundsOrFlashes) {
    SetStock(200);
    // The resumed flag is what makes the bar jump to the stock within two frames instead of
    // climbing there past the thresholds, which would play sounds and flashes.
    TemporaryData::BattleData().SetBackupLoad(true);
    MakeGauge();
    Step();
    Step();
    EXPECT_EQ(Bar().FillAmount(), 200.0f / 300.0f);
    // 200 is exactly two thirds of 300, and the second crystal is lit there: reaching the
    // threshold is enough.
    EXPECT_EQ(Crystals(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(Dark(3));
    EXPECT_TRUE(GlowOn());
    EXPECT_FALSE(Sign());
    EXPECT_EQ(logged.find("cue name = se_btl_prismGauge"), std::string::npos);
    EXPECT_EQ(flashed, (std::array<bool, 4>{}));
}

TEST_F(PrismGaugeTest, TheFirstUpdateActsAsAFallFromFull) {
    SetStock(0);
    MakeGauge();
    // The full effect and the sign are put up by hand to stand for a full gauge. With an empty
    // stock the bar has no way to fall, so only a first update that treats the past as full clears
    // them.
    test.Create("e50011", gauge->Find(PrismGauge::FullEffectParentPath));
    gauge->Find(PrismGauge::BurstSignPath)->SetActive(true);
    test.Step(2);
    EXPECT_FALSE(FullEffect());
    EXPECT_FALSE(Sign());
    EXPECT_FALSE(Glow().ActiveSelf());
    EXPECT_TRUE(Dark(1) && Dark(2) && Dark(3));
}

TEST_F(PrismGaugeTest, TheStockPaysForTheFirstFreeMembersInPartyOrder) {
    StartParty();
    const auto alive = party->GetAliveMainList();
    ASSERT_EQ(alive.size(), 3u);
    struct Case {
        float stock;
        int stunned;  // -1 for none
        int noHp;
        std::vector<int> chosen;
    };
    // One burst costs 100, and a remainder buys nothing: 250 pays for two, 99 for none. A stunned
    // or fallen member is passed over without using up stock, so 250 with member 0 stunned goes to
    // members 1 and 2.
    const std::vector<Case> cases = {
        {250, -1, -1, {0, 1}}, {250, 0, -1, {1, 2}}, {300, -1, 1, {0, 2}}, {99, -1, -1, {}}, {300, -1, -1, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        // Both states are written for all three members in every case, so nothing carries over
        // from the case before; -1 matches no index.
        for (int i = 0; i < 3; ++i) {
            Status(alive[static_cast<std::size_t>(i)]).SetIsStun(i == c.stunned);
            Status(alive[static_cast<std::size_t>(i)]).SetHp(i == c.noHp ? 0 : 100);
        }
        // The members go in backwards, so the expected order can only come from their places in
        // the party.
        std::vector<engine::Object*> reversed(alive.rbegin(), alive.rend());
        std::vector<engine::Object*> expected;
        for (int i : c.chosen) expected.push_back(alive[static_cast<std::size_t>(i)]);
        EXPECT_EQ(PrismGauge::BurstMembers(reversed, c.stock), expected) << "stock " << c.stock;
    }
}

TEST_F(PrismGaugeTest, ATapBurstsAndEndsTheTutorialPause) {
    PrismGaugeTutorial tutorial;
    SetTutorialSteps(&tutorial);
    SetTutorialWait(&tutorial);
    StartParty();
    AddTarget();
    SetStock(250);
    PrismGauge::OnTap();
    EXPECT_TRUE(party->IsBurstOrSkill());
    EXPECT_EQ(Sounds(PrismGauge::BurstStartSe), 1);
    EXPECT_EQ(tutorial.pauseEnds, 1);
}

// Every row breaks one condition of a tap and keeps the others good: a member change under way, no
// enemy to hit, or a stock one short of a burst.
struct PrismGaugeIdleTapCase {
    const char* name;
    bool target;
    bool swap;
    float stock;
};

class PrismGaugeIdleTap : public PrismGaugeTest, public testing::WithParamInterface<PrismGaugeIdleTapCase> {};

TEST_P(PrismGaugeIdleTap, DoesNothingAndPlaysNothing) {
    const PrismGaugeIdleTapCase& c = GetParam();
    StartParty();
    if (c.target) AddTarget();
    if (c.swap) {
        // The change is started and not stepped to its end, so the tap arrives while it is still
        // running.
        party->MemberChange(party->GetMainMemberList().front(), party->GetSubMemberList().front().Get());
        ASSERT_TRUE(party->IsMemberChange());
    }
    SetStock(c.stock);
    PrismGauge::OnTap();
    EXPECT_FALSE(party->IsBurstOrSkill());
    EXPECT_EQ(Sounds(PrismGauge::BurstStartSe), 0);
}

// The last argument names the cases; gtest takes only letters, digits and underscores in such
// names.
INSTANTIATE_TEST_SUITE_P(Cases, PrismGaugeIdleTap,
                         testing::Values(PrismGaugeIdleTapCase{"swap", true, true, 300},
                                         PrismGaugeIdleTapCase{"noTarget", false, false, 300},
                                         PrismGaugeIdleTapCase{"below", true, false, 99}),
                         [](const testing::TestParamInfo<PrismGaugeIdleTapCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
