// A member's skill damage targets as the assembled client registers them for the script engine's hit
// lines: the enemies its active skill reaches, none for an object that is no member.
#include "ClientRoadFixture.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyData.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcData.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BattlePartyPort.h"
#include "script/CharacterStatus.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryMonsterBase.h"

#include <memory>

namespace {

// The test follows a member's active skill from its id to the enemies it hits. It adds two master
// rows, where skill 990001 names effect 990101, gives the skill to a member's record and expects
// the port to return the one registered enemy. The master tables are static and outlive the test,
// so TearDown takes both rows out again.
constexpr int32_t TargetsInClientSkillId = 990001;
constexpr int32_t TargetsInClientEffectId = 990101;

class BattlePartyTargetsInClientTest : public app_test::ClientRoadFixture {
protected:
    // GoogleTest runs this after a fatal failure too, and erasing an absent key does nothing, so
    // it also holds when the test stopped before adding its rows.
    void TearDown() override {
        MasterData::charaSkillActive().erase(TargetsInClientSkillId);
        MasterData::originalSkillActive().erase(TargetsInClientEffectId);
        ClientRoadFixture::TearDown();
    }
};

TEST_F(BattlePartyTargetsInClientTest, AMembersSkillNamesTheEnemiesItHits) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    // The range is AllEnemies, so neither the member nor the enemy needs a position.
    MasterData::originalSkillActive().emplace(
        TargetsInClientEffectId,
        std::make_shared<const MasterOriginalSkillActive>(TargetsInClientEffectId, EffectType::DAMAGE, 0.0f,
                                                          RangeType::AllEnemies, 1.0f,
                                                          MasterOriginalSkillActive::Conditions{}));
    MasterData::charaSkillActive().emplace(
        TargetsInClientSkillId,
        std::make_shared<const MasterCharaSkillActive>(TargetsInClientSkillId, "skill", 1, "",
                                                       MasterOriginalSkillContents::Contents{TargetsInClientEffectId}));
    engine::Runtime& runtime = app->Runtime();
    auto& registry = runtime.CreateObject(EnemiesBehaviour::ObjectName).AddComponent<EnemiesBehaviour>();
    engine::Object& enemy = runtime.CreateObject("m00001");
    auto monster = std::make_shared<TemporaryBattleMonster>(TemporaryMonsterBase{});
    // The base row is left at its defaults, so the HP is set by hand to make this a living enemy.
    monster->SetHp(10);
    enemy.AddComponent<EnemyData>().Data = monster;
    // EnemyData and CharacterStatus share one record, so both see the same HP.
    enemy.AddComponent<CharacterStatus>().AttachReferenceDataObject(monster);
    registry.AddEnemy(enemy);

    engine::Object& member = runtime.CreateObject("c10001");
    auto record = std::make_shared<TemporaryBattleCharacter>();
    TemporaryBattleCharaActiveSkill skill;
    skill.m_CharaSkillActiveId = TargetsInClientSkillId;
    record->m_ActiveSkills.push_back(skill);
    member.AddComponent<PcData>().Data = record;
    member.AddComponent<PcActionNormal>();

    BattlePartyPort& party = GetBattlePartyPort();
    const auto targets = party.GetActiveDamageList(member);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets.front().Get(), &enemy);
    // The enemy has no PcData, and the answer for it is an empty list.
    EXPECT_TRUE(party.GetActiveDamageList(enemy).empty());
    StopClient();
}

}  // namespace
