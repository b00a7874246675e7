// The buff count-down of a battle character: a buff goes with its mark in the frame its time reaches
// 0, nothing counts down while the switch is off or a pause is open, a boss's mark shows at twice its
// size, and a formation entry without a single invoker record is skipped with a log line.
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/PauseManager.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "content/MasterOriginalSkillActive.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleBuff.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// A buff of the code with the seconds it still runs.
TemporaryBattleBuff BuffStatusBuff(EffectType code, float value, float seconds) {
    // The seconds go into the skill row as its duration, and the tests read them back from the
    // buff through TimeLeft().
    auto row = std::make_shared<const MasterOriginalSkillActive>(1, code, seconds, RangeType::Own, value,
                                                                 MasterOriginalSkillEffect::Conditions{});
    return TemporaryBattleBuff(row, 1, 0, 0, 0, 1);
}

struct CharacterBuffStatusTest : testing::Test {
    void SetUp() override {
        // The buff switch, the pauses, the time scale and the session data are all static. A test
        // that stopped while the switch was off would otherwise freeze the countdown of the next
        // one.
        TimeUtil::Reset();
        TemporaryData::Reset();
        CharacterBuffStatus::Reset();
        PauseManager::ClearAll();
        // One frame lasts about 0.033 s, so a buff with 0.01 s left runs out in a single step
        // while one with 10 s barely changes.
        test.runtime.SetTargetFrameRate(30);
        record->m_BaseMaxHp = 100;
        record->SetHp(100);
    }
    void TearDown() override {
        PauseManager::ClearAll();
        CharacterBuffStatus::Reset();
        TemporaryData::Reset();
        TimeUtil::Reset();
    }
    /// The combatant's view with its two marks, bound to the record.
    CharacterBuffStatus& View(std::shared_ptr<TemporaryBattleStatusBase> status) {
        engine::Object& view = test.Create("view");
        // Both marks start hidden, so a mark that is active later was switched on by the
        // component.
        for (const char* mark : {"Buff", "Debuff"}) view.CreateChild(mark).SetActive(false);
        auto& buffs = view.AddComponent<CharacterBuffStatus>();
        buffs.AttachReferenceDataObject(std::move(status));
        return buffs;
    }

    testing_support::TestRuntime test;
    // The view and the test share this record, so the tests can change the buff list and read the
    // result directly.
    std::shared_ptr<TemporaryBattleCharacter> record = std::make_shared<TemporaryBattleCharacter>();
};

TEST_F(CharacterBuffStatusTest, ABuffGoesWithItsMarkInTheFrameItsTimeReachesZero) {
    record->BuffList().push_back(BuffStatusBuff(EffectType::ATK_UP, 0.2f, 0.01f));
    // The lasting buff stands second. Once the first is removed it moves to the front, where its
    // remaining time is read, about 9.967 s.
    record->BuffList().push_back(BuffStatusBuff(EffectType::ATK_DOWN, -0.2f, 10));
    CharacterBuffStatus& buffs = View(record);
    engine::Object& view = buffs.GetObject();
    test.Step();
    EXPECT_TRUE(record->BuffList().size() == 1);
    EXPECT_FALSE(view.Find("Buff")->ActiveSelf());
    EXPECT_TRUE(view.Find("Debuff")->ActiveSelf());
    EXPECT_NEAR(record->BuffList().front().TimeLeft(), 10 - TimeUtil::AnimationTimestep(), 1e-4);
}

TEST_F(CharacterBuffStatusTest, NothingCountsDownWhileTheSwitchIsOffOrAPauseIsOpen) {
    record->BuffList().push_back(BuffStatusBuff(EffectType::ATK_UP, 0.2f, 0.01f));
    CharacterBuffStatus::SetBuffUpdatable(false);
    View(record).GetObject().AddComponent<PauseBehaviour>();
    // Three frames take 0.1 s, ten times what the buff has left, so any countdown would have
    // removed it.
    test.Step(3);
    EXPECT_FLOAT_EQ(record->BuffList().front().TimeLeft(), 0.01f);
    // The switch goes on again before the pause opens, so that in the second half the pause alone
    // holds the time.
    CharacterBuffStatus::SetBuffUpdatable(true);
    PauseManager::PauseForPauseMenuStart();
    ASSERT_TRUE(PauseManager::IsPausingAnyone());
    test.Step(3);
    EXPECT_FLOAT_EQ(record->BuffList().front().TimeLeft(), 0.01f);
    PauseManager::ResumeForPauseMenuEnd();
    // With both holds lifted one frame is enough, which shows that the buff was only waiting.
    test.Step();
    EXPECT_TRUE(record->BuffList().empty());
}

TEST_F(CharacterBuffStatusTest, ABossMarkShowsAtTwiceItsSizeWhateverTheBossScale) {
    TemporaryMonsterBase row(700, 1, "boss", 1, "b1", 1, "ai", 1000, 300, 40, 80, 30, 1, 2, 10, 25, 15, 1, 0);
    // The row must be in the list before Create(700) looks for that id.
    TemporaryData::BattleData().monsterBaseList.push_back(row);
    auto boss = TemporaryBattleBoss::Create(700);
    ASSERT_TRUE(boss);
    boss->BuffList().push_back(BuffStatusBuff(EffectType::ATK_UP, 0.2f, 10));
    CharacterBuffStatus& buffs = View(boss);
    // The scale is uneven on purpose. For a world size of 2 on each axis the mark needs a local
    // scale of 0.5, 4 and 2 under a parent of 4, 0.5 and 1.
    buffs.GetObject().SetLocalScale({4, 0.5f, 1});
    test.Step();
    engine::Object* mark = buffs.GetObject().Find("Buff");
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_EQ(mark->LossyScale(), (engine::Vector3{2, 2, 2}));
}

TEST_F(CharacterBuffStatusTest, AFormationEntryWithoutASingleInvokerRecordIsSkippedWithALogLine) {
    TemporaryBattleData& battle = TemporaryData::BattleData();
    record->SetPartyIndex(0);
    auto twin = std::make_shared<TemporaryBattleCharacter>();
    twin->SetPartyIndex(1);
    auto other = std::make_shared<TemporaryBattleCharacter>();
    other->SetPartyIndex(1);
    battle.CharacterList() = {record, twin, other};
    // The invoker is matched with the party index. Index 0 has one record and passes silently,
    // index 1 has two, and index 4 has none.
    for (int32_t invoker : {0, 1, 4}) battle.FormationBuffInfoList().push_back({invoker, {}});
    View(record);
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    test.Step();
    // The sink writes to a local vector by reference, so it has to be replaced before the test
    // returns. Doing it ahead of the assertions covers an early exit too.
    engine::SetLogSink({});
    // Two lines mean that a skipped entry does not stop the pass: the entry for 4 is still reached
    // after the one for 1. The assertion also guards the two index accesses below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("invoker 1 has 2"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("invoker 4 has 0"), std::string::npos) << lines[1];
}

}  // namespace
