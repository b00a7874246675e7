// The battle record after a resume: what the backup leaves out, and the effect rows bound again.

#include "state/session/TemporaryBattleData.h"

#include "FriendRows.h"
#include "PartyMemberFixture.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterOriginalSkillActive.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/session/BattleRecordJson.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using saved_records::OwnSlot;

// Runs a filled battle record through its JSON backup text and back into the shared holder, then
// checks what came through. Each test fills the holder's record, calls ReloadedRecord and asserts
// on the record that returns. The order inside matters: the text is written from the current
// record, the parsed one replaces it, and only then does Reload bind effect rows from the master
// tables. A failed read is recorded as a test failure, and Reload then works on the record already
// in the holder.
struct TemporaryBattleDataReloadTest : PartyMemberFixture {
    /// The running record through its backup text into the holder, as the login's resume does.
    static TemporaryBattleData& ReloadedRecord() {
        auto restored = BattleRecordJson::Read(BattleRecordJson::Write(TemporaryData::BattleData()));
        EXPECT_TRUE(restored.Ok()) << restored.Error();
        if (restored.Ok()) TemporaryData::SetBattleData(std::move(*restored));
        TemporaryData::BattleData().Reload();
        return TemporaryData::BattleData();
    }
    static std::shared_ptr<const MasterOriginalSkillActive> ActiveRow(int32_t id) {
        return MasterData::originalSkillActive().at(id);
    }
    TemporaryBattleData& record = TemporaryData::BattleData();
};

TEST_F(TemporaryBattleDataReloadTest, TwoFormationBuffsAndABossDebuffOnAMemberAreBoundAgain) {
    const auto fire = Member(*OwnSlot(Character(Fire), nullptr, Piece(Sword)));
    Member(*OwnSlot(Character(Water)));
    // The last two arguments show up again below as 1.5 extra seconds and the rate 1.2.
    record.FormationBuffInfoList().push_back({0, TemporaryBattleBuff(ActiveRow(16), 3, 0, 0, 1.5f, 1.2f)});
    record.FormationBuffInfoList().push_back({1, TemporaryBattleBuff(ActiveRow(18), 1, 1, 0, 0, 1)});
    record.FormationBuffInfoList()[0].buff.ReduceTimeLeft(4);
    const auto& bossRow = *MasterData::bossOriginalSkillActive().at(5105);
    fire->BuffList().push_back(TemporaryBattleBuff(bossRow, 1));
    record.m_QuestId = 1;
    record.QuestRewardIdList() = {"1", "2"};
    // A null entry is enough to make each list non-empty, so finding it empty after the resume
    // shows that the backup dropped it.
    record.MonsterList().push_back(nullptr);
    record.BossList().push_back(nullptr);
    record.SetBackupLoad(true);

    const TemporaryBattleData& resumed = ReloadedRecord();
    EXPECT_TRUE(resumed.monsterList.empty());
    EXPECT_TRUE(resumed.bossList.empty());
    EXPECT_TRUE(resumed.questRewardIdList.empty());
    EXPECT_FALSE(resumed.BackupLoad());
    // Three rows, not two: the stage rewards follow from quest id 1, which the backup keeps, and
    // not from the two reward ids it leaves out.
    EXPECT_EQ(TemporaryData::QuestData().StageReward.size(), 3u);

    ASSERT_EQ(resumed.formationBuffInfoList.size(), 2u);
    const TemporaryBattleBuff& attack = resumed.formationBuffInfoList[0].buff;
    EXPECT_EQ(attack.m_Active, ActiveRow(16));
    // The row's 10 seconds plus 1.5 extra, less the 4 already run off, give 7.5; a buff rebuilt
    // from its row alone would start over at its full time.
    EXPECT_FLOAT_EQ(attack.TimeLeft(), 10 + 1.5f - 4);
    EXPECT_FLOAT_EQ(attack.Rate(), 1.2f);
    // The value is 0.22, without the rate of 1.2 multiplied in.
    EXPECT_FLOAT_EQ(attack.GetAttack(), 0.2f + 0.02f);
    EXPECT_EQ(resumed.formationBuffInfoList[1].invokerIndex, 1);
    EXPECT_EQ(resumed.formationBuffInfoList[1].buff.m_Active, ActiveRow(18));
    EXPECT_FLOAT_EQ(resumed.formationBuffInfoList[1].buff.GetDefense(), 0.2f);

    ASSERT_EQ(resumed.characterList.size(), 2u);
    const auto& member = *resumed.characterList[0];
    ASSERT_EQ(member.BuffList().size(), 1u);
    const TemporaryBattleBuff& debuff = member.BuffList()[0];
    ASSERT_NE(debuff.m_Active, nullptr);
    EXPECT_EQ(debuff.ActiveId(), 5105);
    // The bound row is compared field by field with the boss row, whose effect type needs a cast
    // to match.
    EXPECT_EQ(debuff.m_Active->effect_type(), static_cast<EffectType>(bossRow.effect_type()));
    EXPECT_FLOAT_EQ(debuff.GetAttack(), bossRow.effect_value());
    EXPECT_FLOAT_EQ(debuff.GetContinuousTime(), bossRow.continuous_time());
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(member.StaticEquipmentBuffList().empty());
    for (const auto& passive : member.StaticEquipmentBuffList()) EXPECT_NE(passive.m_Passive, nullptr);
    // An effect id without a row is logged during the reload, so an empty log means that every
    // lookup found its row.
    EXPECT_EQ(logged, "");
}

TEST_F(TemporaryBattleDataReloadTest, TheStoredFriendIsBoundAndAnUnknownBossRowLeavesItsBuffUnbound) {
    const auto friendDetail = SaveFriendDetail::Create(possession_rows::FriendRow());
    auto created = TemporaryBattleCharacter::CreateFromFriendParty(*friendDetail, PartyAttribute::Fire);
    ASSERT_TRUE(created.Ok()) << created.Error();
    const auto helper = *created;
    helper->BuffList().push_back(TemporaryBattleBuff(ActiveRow(16), 1, 0, 1001, 0, 1));
    // Built without a row, this buff carries just an id that the boss table lacks and some time
    // left.
    TemporaryBattleBuff unknownBoss;
    unknownBoss.m_ActiveId = 9999;
    unknownBoss.m_TimeLeft = 3;
    helper->BuffList().push_back(unknownBoss);
    record.friendCharacterList = {helper};
    // One object stands in both lists before the backup, so both copies must be bound separately
    // afterwards.
    record.characterList = {helper};

    const TemporaryBattleData& resumed = ReloadedRecord();
    for (const auto* list : {&resumed.characterList, &resumed.friendCharacterList}) {
        ASSERT_EQ(list->size(), 1u);
        const auto& buffs = list->front()->BuffList();
        ASSERT_EQ(buffs.size(), 2u);
        EXPECT_EQ(buffs[0].m_Active, ActiveRow(16));
        EXPECT_EQ(buffs[1].m_Active, nullptr);
        // The unbound buff stays in the list and keeps its id, while its attack value reads as 0
        // instead of failing on the null row.
        EXPECT_EQ(buffs[1].ActiveId(), 9999);
        EXPECT_EQ(buffs[1].GetAttack(), 0);
    }
    // The text holds the friend once per list, so the resume yields two objects where there was
    // one.
    EXPECT_NE(resumed.characterList.front(), resumed.friendCharacterList.front());
    EXPECT_NE(logged.find("no boss effect row 9999"), std::string::npos) << logged;
}

}  // namespace
