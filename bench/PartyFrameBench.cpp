// The party's side of one battle frame (the counter frame_share: the share of the 33 ms frame at 30
// frames a second): five members on the board over 30 enemies in three lanes, a third of them changing
// lanes; every frame each member chooses the target of its lane (the nearest living one, else one
// changing lanes into it), strikes it (the damage formula and the enemy's damage entry) and works out
// the target sets of its skill (all its targets and its damage list, over six effect rows of friend
// and enemy ranges).

#include "FrameShare.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionLineMoveByDot.h"
#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/enemies/EnemyData.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcActionTargets.h"
#include "battle/party/PcData.h"
#include "battle/rules/BattleCalc.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "battle_party/FormationPanelBoardBuild.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "script/CharacterStatus.h"
#include "state/session/PcMoveData.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryData.h"
#include "support/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Measures what a party costs per frame on a fixed battlefield. PartyFrameField clears the shared
// TemporaryData and MasterData, then sets up the skill rows, the panel board, the enemy registry,
// the enemies and the members in that order, since later steps use what earlier ones put in place.
// PartyFrameWork is a component in the same runtime, so its Update runs inside a stepped frame and
// takes the members one after another. The panel table ties the two together: it gives a member
// its place when built and its lane when it acts.
constexpr int PartyEnemyCount = 30;
constexpr int PartyMemberCount = 5;
constexpr int32_t PartySkillId = 1;
// Indexed by member, and read by both AddMember and Update. Entry 3, for example, puts Member3 on
// panel 2 and later picks its lane, so both readers must use the same order.
constexpr int32_t PartyPanels[PartyMemberCount] = {3, 5, 7, 2, 9};

/// The members' work of a frame.
class PartyFrameWork final : public engine::Component {
public:
    // Must be set before a frame runs, as Update calls through it directly.
    EnemiesBehaviour* registry = nullptr;
    std::vector<engine::Object*> members;

protected:
    void Update() override {
        const BattleCalc::CharaActionData strike;
        for (engine::Object* member : members) {
            // The counter runs on across frames, and the modulo matches panels to members only
            // while the list holds exactly PartyMemberCount of them. With five, the second frame
            // starts at index 5, and 5 % 5 = 0 gives the first member panel 3 again.
            const int32_t lane = PanelGroup::GetLineNoFromPanelNo(PartyPanels[index++ % PartyMemberCount]);
            engine::Object* target = registry->GetNearestEnemyInSameLine(lane, true);
            // Tried only when the first lookup finds nothing. If this one is null too, the strike
            // is skipped, but the target sets below are still worked out.
            if (!target) target = registry->GetNearestEnemyInMoveEnemy(lane, true);
            if (target) {
                const auto& attacker = *member->GetComponent<CharacterStatus>()->ReferenceDataObject();
                const auto& defender = *target->GetComponent<EnemyData>()->Data;
                EnemyDamageBehavior::Hit(*target, BattleCalc::BattleDamage(attacker, strike, defender, true), true);
            }
            const PcActionTargets& targets = member->GetComponent<PcActionNormal>()->Targets();
            // Nothing reads the two results, so DoNotOptimize keeps the compiler from dropping
            // them as unused.
            benchmark::DoNotOptimize(targets.GetActiveTargetAllList());
            benchmark::DoNotOptimize(targets.GetActiveDamageList());
        }
    }

private:
    int index = 0;
};

class PartyFrameField {
public:
    PartyFrameField() {
        TemporaryData::Reset();
        MasterData::Reset();
        AddSkill();
        BuildFormationPanelBoard(test);
        engine::Object& holder = test.Create(EnemiesBehaviour::ObjectName);
        work = &test.Create("Party").AddComponent<PartyFrameWork>();
        // The registry has to be set before the enemy loop, because AddEnemy registers each enemy
        // through work->registry.
        work->registry = &holder.AddComponent<EnemiesBehaviour>();
        for (int i = 0; i < PartyEnemyCount; ++i) AddEnemy(i, holder);
        for (int i = 0; i < PartyMemberCount; ++i) AddMember(i);
    }
    // This body runs before the data members are destroyed, so the master rows are cleared while
    // the runtime still exists.
    ~PartyFrameField() { MasterData::Reset(); }
    // Copying is off because work points at a component living in this object's own test runtime.
    PartyFrameField(const PartyFrameField&) = delete;
    PartyFrameField& operator=(const PartyFrameField&) = delete;

    engine::Runtime& Runtime() { return test.runtime; }

private:
    static void AddSkill() {
        const RangeType ranges[] = {RangeType::EnemiesInOwnLine,         RangeType::MostFrontEnemyBigPurlieus,
                                    RangeType::EnemiesInOwnLinePurlieus, RangeType::OneNearestEnemyInOwnLinePurlieus,
                                    RangeType::AllEnemies,               RangeType::AllFriends};
        const EffectType types[] = {EffectType::DAMAGE, EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH, EffectType::ATK_DOWN,
                                    EffectType::DAMAGE, EffectType::DEF_DOWN, EffectType::ATK_UP};
        MasterOriginalSkillContents::Contents contents{};
        // Ids start at 1 while contents counts from 0: row 2 stores id 3 in contents[2], an
        // ATK_DOWN over EnemiesInOwnLinePurlieus. The two arrays are read in parallel, so a new
        // row needs an entry in both.
        for (int32_t row = 0; row < 6; ++row) {
            MasterData::originalSkillActive().emplace(
                row + 1, std::make_shared<const MasterOriginalSkillActive>(row + 1, types[row], 10.0f, ranges[row], 1.0f,
                                                                           MasterOriginalSkillActive::Conditions{}));
            contents[static_cast<std::size_t>(row)] = row + 1;
        }
        MasterData::charaSkillActive().emplace(
            PartySkillId, std::make_shared<const MasterCharaSkillActive>(PartySkillId, "skill", 1, "", contents));
    }

    void AddEnemy(int index, engine::Object& holder) {
        const TemporaryMonsterBase row(1, 1, "m1", 0, "m00001", 1, "", 1 << 30, 10, 0, 100, 0, 1, 2, 10, 0, 0, 0, 0);
        auto record = std::make_shared<TemporaryBattleMonster>(row);
        engine::Object& enemy = test.Create("Enemy", &holder);
        // Deals the enemies to lanes 1, 2 and 3 in turn, ten to each. Their x grows by 25 with the
        // index, from 300 for enemy 0 to 1025 for enemy 29, so no two share a position.
        const int lane = index % 3 + 1;
        enemy.SetPosition({300.0f + 25 * static_cast<float>(index), PanelGroup::getPanelLineY(lane), 0});
        test.Create("Body", &enemy);
        test.Create("damage", &enemy);
        enemy.AddComponent<EnemyData>().Data = record;
        enemy.AddComponent<CharacterStatus>().AttachReferenceDataObject(record);
        // Picks indexes 1, 4 and so on up to 28: the ten enemies placed in lane 2.
        if (index % 3 == 1) enemy.AddComponent<EnemyActionLineMoveByDot>();
        work->registry->AddEnemy(enemy);
    }

    void AddMember(int index) {
        auto record = std::make_shared<TemporaryBattleCharacter>();
        record->m_BaseMaxHp = record->m_BaseAttack = 100;
        record->SetHp(100);
        TemporaryBattleCharaActiveSkill skill;
        skill.m_CharaSkillActiveId = PartySkillId;
        record->m_ActiveSkills.push_back(skill);
        const int32_t panel = PartyPanels[index];
        // The record's panel and the object's position below come from the same entry, so data and
        // scene agree on where the member stands.
        record->SetLastPanelMoveData(PcMoveData({}, panel));
        engine::Object& member = test.Create("Member" + std::to_string(index));
        member.SetPosition(PanelGroup::Instance()->getPanelPosition(panel));
        member.AddComponent<PcData>().Data = record;
        member.AddComponent<PcActionStatus>();
        member.AddComponent<CharacterStatus>().AttachReferenceDataObject(record);
        // Only its target sets are measured: its own loop stays off.
        member.AddComponent<PcActionNormal>().SetEnabled(false);
        // Appended in index order, which is what lets Update pair members with panels by counting.
        work->members.push_back(&member);
    }

    testing_support::TestRuntime test;
    PartyFrameWork* work = nullptr;
};

void BM_PartyFrame(benchmark::State& state) {
    PartyFrameField field;
    MeasureFrameShare(state, field.Runtime());
}
BENCHMARK(BM_PartyFrame);

}  // namespace
