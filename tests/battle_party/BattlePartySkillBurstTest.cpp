// The party's active skill and prism burst on the sample party: the forced return before the skill, one
// charge spent and held deaths released after it, nothing spent for a skill the member lacks; bursts
// chained actor by actor, the full burst of three with its sounds on the animation clock, the gauge
// charged per burst started, the next-prism command starting the next actor at once, and an empty actor
// list charging nothing.
#include "BattlePartyFixture.h"

#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/PauseManager.h"
#include "battle/party/PcActionNormal.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/SoundManager.h"
#include "content/SoundSurroundings.h"
#include "engine/Log.h"
#include "script/CharaDamage.h"
#include "shell/TimeUtil.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using battle_party_testing::BattlePartyFixture;

// Skills and bursts are started on the party directly, and frames are stepped while IsBurstOrSkill
// holds. What runs is read from the routine tags on each member's PcActionNormal and from the
// FullBurst object below the players, sampled once per frame because both come and go. When the
// party is idle again, the counters, the gauge and the remaining charges are checked. Every loop
// has a frame limit, so a sequence that hangs ends in a failed expectation and not in an endless
// test.
struct SkillBurstBattleScene final : SoundSurroundings {
    SoundSceneKind SceneKind() const override { return SoundSceneKind::Battle; }
};

/// A target whose death a skill holds back.
class SkillBurstHeldTarget final : public CharaDamage {
protected:
    // The hooks are empty so that the target does nothing by itself and only its death lock is in
    // play.
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}
};

class BattlePartySkillBurstTest : public BattlePartyFixture {
protected:
    // The pauses and the master data are static and outlive the fixture, so they are cleared here
    // to keep them out of the next test.
    void TearDown() override {
        PauseManager::ClearAll();
        MasterData::Reset();
        BattlePartyFixture::TearDown();
    }

    // The skill goes into two places joined by its id: a row in the master data and an entry in
    // the member's record. The id is 7000 plus the member index, so members do not share a row.
    // The tests call this before the party starts.
    void GiveSkill(std::size_t member, ActiveSkillType type, int32_t charges) {
        const int32_t id = 7000 + static_cast<int32_t>(member);
        MasterData::charaSkillActive().emplace(
            id, std::make_shared<const MasterCharaSkillActive>(id, "skill", 1, "", MasterOriginalSkillContents::Contents{}));
        TemporaryBattleCharaActiveSkill skill;
        skill.m_CharaSkillActiveId = id;
        skill.m_ActiveSkillType = type;
        // The member starts with full charges, so one use of 3 leaves 2.
        skill.m_MaxUsableCount = skill.m_UsableCount = charges;
        records[member]->m_ActiveSkills.push_back(skill);
    }

    // A member without PcActionNormal counts as not running the tag.
    static bool Has(engine::Object* member, const char* tag) {
        const auto* normal = member->GetComponent<PcActionNormal>();
        return normal && normal->IsExistsEnumerator(tag);
    }

    /// Steps until the party's skill and burst have ended (at most 40 s); per member the first and last
    /// frame it ran the tag.
    struct Spans {
        // Both frame numbers are inclusive and a gap between two runs is not recorded. A member
        // that never ran the tag has no entry.
        std::map<engine::Object*, std::pair<int, int>> of;
        int frames = 0;
    };
    // Members are sampled before each step, so frame 0 is the state on entry. An idle party
    // returns at once with no spans. The limit is not reported, so callers that rely on the end
    // check IsBurstOrSkill themselves.
    Spans RunUntilDone(const std::vector<engine::Object*>& members, const char* tag) {
        Spans spans;
        for (; spans.frames < 40 * FramesPerSecond && party->IsBurstOrSkill(); ++spans.frames) {
            for (engine::Object* member : members)
                if (Has(member, tag)) {
                    // The first sighting sets both ends and later ones move only the last: a tag
                    // seen in frames 5 to 9 gives {5, 9}, one seen in frame 5 alone gives {5, 5}.
                    auto [entry, fresh] = spans.of.try_emplace(member, spans.frames, spans.frames);
                    if (!fresh) entry->second.second = spans.frames;
                }
            test.Step();
        }
        return spans;
    }
};

TEST_F(BattlePartySkillBurstTest, AnActiveSkillComesAfterTheForcedReturnAndSpendsOneChargeAndReleasesHeldDeaths) {
    if (IsSkipped()) return;
    GiveSkill(0, ActiveSkillType::ActiveSkill1, 3);
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    const auto members = started.GetMainMemberList();
    // Member 1 is put far from its panel 4 so that the forced return has something to do.
    members[1]->SetPosition({900, 500, 0});
    auto& held = test.Create("Held").AddComponent<SkillBurstHeldTarget>();
    held.SetLockDied(true);
    started.StartActiveSkill(members[0], ActiveSkillType::ActiveSkill1);
    ASSERT_TRUE(started.IsBurstOrSkill());
    // This loop stops when the skill begins, unlike RunUntilDone, which would run past the moment
    // to be checked. Only the presence of an entry for member 1 matters, so its first frame is
    // simply 0.
    const Spans returns = [&] {
        Spans spans;
        for (; spans.frames < 100 && !Has(members[0], "ActiveSkill") && started.IsBurstOrSkill(); ++spans.frames) {
            if (Has(members[1], "ReturnToPanelForce")) spans.of[members[1]] = {0, spans.frames};
            test.Step();
        }
        return spans;
    }();
    ASSERT_TRUE(returns.of.count(members[1])) << "the member away from its panel jumps back first";
    EXPECT_TRUE(Has(members[0], "ActiveSkill"));
    EXPECT_FALSE(Has(members[1], "ReturnToPanelForce")) << "the skill waits for the return";
    // The return must have finished on the panel and not just have been broken off when the skill
    // began.
    EXPECT_FLOAT_EQ(members[1]->Position().x, PanelGroup::Instance()->getPanelPosition(4).x);
    EXPECT_TRUE(held.LockDied()) << "held while the skill runs";
    RunUntilDone(members, "ActiveSkill");
    EXPECT_FALSE(started.IsBurstOrSkill());
    // One of the three charges is spent, and the battle's own count of used skills rises with it.
    EXPECT_EQ(records[0]->GetActiveSkill(ActiveSkillType::ActiveSkill1)->UsableCount(), 2);
    EXPECT_EQ(TemporaryData::BattleData().UseActiveSkillCnt, 1);
    EXPECT_FALSE(held.LockDied());
}

TEST_F(BattlePartySkillBurstTest, AnActiveSkillTheMemberLacksSpendsNothing) {
    if (IsSkipped()) return;
    GiveSkill(0, ActiveSkillType::ActiveSkill1, 3);
    BattlePartyBehaviour& started = StartParty();
    // The member has only ActiveSkill1, so the request for ActiveSkill2 matches nothing in its
    // record.
    started.StartActiveSkill(started.GetMainMemberList()[0], ActiveSkillType::ActiveSkill2);
    RunUntilDone(started.GetMainMemberList(), "ActiveSkill");
    EXPECT_FALSE(started.IsBurstOrSkill());
    EXPECT_EQ(records[0]->GetActiveSkill(ActiveSkillType::ActiveSkill1)->UsableCount(), 3);
    EXPECT_EQ(TemporaryData::BattleData().UseActiveSkillCnt, 0);
}

// One chain length with its expected results; the actors are taken from the front of the main
// list.
struct BurstCase {
    const char* name;
    std::size_t actors;
    int32_t fullBursts;
    float prismLeft;
};

class BattlePartyBurstChain : public BattlePartySkillBurstTest, public testing::WithParamInterface<BurstCase> {};

TEST_P(BattlePartyBurstChain, ActorsBurstInTurnAndThreeEndInTheFullBurstWithTheGaugeChargedPerBurst) {
    if (IsSkipped()) return;
    const BurstCase& c = GetParam();
    TemporaryData::BattleData().SetPrism(TemporaryBattleData::MAX_PRISM);
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    const auto members = started.GetMainMemberList();
    const std::vector<engine::Object*> actors(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(c.actors));
    // PauseBehaviour is what the bystander check asks about, so each member gets one unless it
    // already has it.
    for (engine::Object* member : members)
        if (!member->GetComponent<PauseBehaviour>()) member->AddComponent<PauseBehaviour>();
    // The pause is set before the chain starts and names the actors, so that members outside the
    // chain are held.
    PauseManager::PauseForPrismBurstStart(actors);
    started.StartPrismBurst(actors);
    bool fullBurstSeen = false;
    bool bystanderPaused = false;
    std::map<engine::Object*, int> firstBurst;
    for (int frame = 0; frame < 40 * FramesPerSecond && started.IsBurstOrSkill(); ++frame) {
        // Only the first frame of each actor's burst is kept, which is enough to compare the order
        // of the starts.
        for (engine::Object* actor : actors)
            if (Has(actor, "PrismBurst")) firstBurst.try_emplace(actor, frame);
        fullBurstSeen = fullBurstSeen || players->Find("FullBurst");
        // The last main member is a bystander only if the chain leaves it out; with three actors
        // there is none to watch.
        if (c.actors < members.size())
            bystanderPaused = bystanderPaused || PauseManager::IsPausingAnyCharacter(members.back()->GetComponent<PauseBehaviour>());
        test.Step();
    }
    EXPECT_FALSE(started.IsBurstOrSkill());
    ASSERT_EQ(firstBurst.size(), c.actors);
    // The comparison is strict, so two actors starting in the same frame would fail.
    for (std::size_t i = 1; i < c.actors; ++i) EXPECT_LT(firstBurst[actors[i - 1]], firstBurst[actors[i]]) << i;
    EXPECT_EQ(fullBurstSeen, c.fullBursts == 1);
    EXPECT_EQ(bystanderPaused, c.actors == 2) << "a bystander is paused while bursts run";
    EXPECT_EQ(TemporaryData::BattleData().UsePrismBurstCnt, static_cast<int32_t>(c.actors));
    EXPECT_EQ(TemporaryData::BattleData().UseFullBurstCnt, c.fullBursts);
    EXPECT_FLOAT_EQ(TemporaryData::BattleData().Prism(), c.prismLeft);
    EXPECT_EQ(started.LastBurstDamage, 0);
    // No pause may be left over, even when the actor list was empty and no burst ran to lift it.
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

// The gauge starts full at 300 and each burst takes 100: three leave 0, two leave 100, none leaves
// 300. Only the chain of three reaches the full burst.
INSTANTIATE_TEST_SUITE_P(Actors, BattlePartyBurstChain,
                         testing::Values(BurstCase{"Three", 3, 1, 0}, BurstCase{"Two", 2, 0, 100},
                                         BurstCase{"None", 0, 0, 300}),
                         [](const testing::TestParamInfo<BurstCase>& info) { return std::string(info.param.name); });

TEST_F(BattlePartySkillBurstTest, TheNextPrismCommandStartsTheNextActorAtOnceAndTheFirstBurstsEndTheOneAfter) {
    if (IsSkipped()) return;
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    const auto actors = started.GetMainMemberList();
    started.InvokeNextPrismBurstStartActionIfExists();  // no burst runs: nothing
    started.StartPrismBurst(actors);
    for (int frame = 0; frame < 100 && !Has(actors[0], "PrismBurst"); ++frame) test.Step();
    ASSERT_TRUE(Has(actors[0], "PrismBurst"));
    // The command acts within the call: the second actor bursts before another frame is stepped,
    // while the third still waits.
    started.InvokeNextPrismBurstStartActionIfExists();
    EXPECT_TRUE(Has(actors[1], "PrismBurst"));
    EXPECT_FALSE(Has(actors[2], "PrismBurst"));
    int frame = 0;
    // The loop ends when the first burst is over or the third actor has begun. If the first ended
    // without starting the third, the expectation below fails.
    while (frame < 40 * FramesPerSecond && Has(actors[0], "PrismBurst") && !Has(actors[2], "PrismBurst")) {
        test.Step();
        ++frame;
    }
    EXPECT_TRUE(Has(actors[2], "PrismBurst")) << "the first burst's end starts the third actor";
    RunUntilDone(actors, "PrismBurst");
    // Starting the second actor early must not count it twice.
    EXPECT_EQ(TemporaryData::BattleData().UsePrismBurstCnt, 3);
}

TEST_F(BattlePartySkillBurstTest, TheFullBurstPlaysItsCutInAndAttackSoundsOnTheAnimationClock) {
    if (IsSkipped()) return;
    SkillBurstBattleScene scene;
    SetSoundSurroundings(&scene);
    test.Create("SoundManager").AddComponent<SoundManager>();
    // The log sink and the loop share this counter, so each cue is stamped with the frame being
    // stepped when its line is logged.
    int frame = 0;
    std::map<std::string, int> heard;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) {
        // The comma after the name keeps a longer cue name with the same beginning from matching,
        // and only the first time each cue is heard is kept.
        for (const char* cue : {"se_btl_fullBurst_cutIn", "se_btl_fullBurst_atk"})
            if (line.find(std::string("cue name = ") + cue + ",") != std::string_view::npos) heard.try_emplace(cue, frame);
    });
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    started.StartPrismBurst(started.GetMainMemberList());
    int fullBurst = -1;
    for (; frame < 40 * FramesPerSecond && started.IsBurstOrSkill(); ++frame) {
        test.Step();
        // This is set after the step but with the same frame number the sink used, so a cue logged
        // in the step that creates the object would be 0 frames after it.
        if (fullBurst < 0 && players->Find("FullBurst")) fullBurst = frame;
    }
    // The sink refers to locals and the scene is a local too, so both are detached before an
    // assertion can leave the test.
    engine::SetLogSink({});
    SetSoundSurroundings(nullptr);
    ASSERT_GE(fullBurst, 0);
    // Both cues must be present, since looking up a missing one below would silently insert frame
    // 0.
    ASSERT_EQ(heard.size(), 2u);
    const auto secondsAfter = [&](const char* cue) { return static_cast<float>(heard[cue] - fullBurst) / FramesPerSecond; };
    // At 20 frames per second 0.1 s is 2 frames and 1.4 s is 28. The tolerance is smaller than one
    // frame of 0.05 s, so a shift by a single frame fails.
    EXPECT_NEAR(secondsAfter("se_btl_fullBurst_cutIn"), 0.1f, 0.01f);
    EXPECT_NEAR(secondsAfter("se_btl_fullBurst_atk"), 1.4f, 0.01f);
}

}  // namespace
