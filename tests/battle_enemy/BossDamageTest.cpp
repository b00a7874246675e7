// A boss lane receiver on the hand-built field: a target from its first frame on, the MAIN lane object
// of its own boss, the section its boss body plays, and the status a stun on a lane goes to.

#include "EnemyFieldFixture.h"

#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossData.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossParts.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using battle_enemy_testing::EnemyFieldFixture;

// Each lane is tied to its boss by pointer and not by parenting, so lanes of two bosses can stand
// side by side on one field and outlive the boss object they point to.
struct BossDamageTest : EnemyFieldFixture {
    BossDamage& Lane(const std::string& name, engine::Object& boss, BossDamage::Line line) {
        auto& damage = HitArea(name, 900, static_cast<int>(line)).AddComponent<BossDamage>();
        damage.SetBossObject(&boss);
        damage.SetLineNo(line);
        return damage;
    }
};

TEST_F(BossDamageTest, ALaneIsATargetFromItsFirstFrameAndFindsItsOwnBosssMainLane) {
    if (IsSkipped()) return;
    engine::Object& boss = test.Create("b50001", bossHolder);
    engine::Object& other = test.Create("b50002", bossHolder);
    // The other boss's MAIN lane exists first, so a search that ignored the boss would return it
    // where null is expected below.
    Lane("otherMain", other, BossDamage::Line::MAIN);
    BossDamage& part = Lane("part", boss, BossDamage::Line::PARTS_1);
    // No frame has run yet, so the lane is not a target; the single step further down turns this
    // to true.
    EXPECT_FALSE(part.IsTarget());
    EXPECT_EQ(part.MainDamage(), nullptr);
    // MainDamage() finds a lane added after the asking one, and a MAIN lane finds itself.
    BossDamage& main = Lane("main", boss, BossDamage::Line::MAIN);
    EXPECT_EQ(part.MainDamage(), &main.GetObject());
    EXPECT_EQ(main.MainDamage(), &main.GetObject());
    test.Step();
    EXPECT_TRUE(part.IsTarget());
    // The lane is still alive and is queried after its boss is gone: the reference reads as null,
    // and what depends on it gives null or an empty section instead of touching the destroyed
    // object.
    test.runtime.DestroyImmediate(boss);
    EXPECT_EQ(part.BossObject(), nullptr);
    EXPECT_EQ(part.MainDamage(), nullptr);
    EXPECT_EQ(part.BossSection(), "");
}

// The lane follows the script component on the body: without one the section is empty, and after
// LoadAction it is "MAIN" with no frame stepped in between.
TEST_F(BossDamageTest, TheSectionIsTheOneTheBossBodysScriptPlays) {
    if (IsSkipped()) return;
    engine::Object& boss = test.Create("b50001", bossHolder);
    BossDamage& lane = Lane("main", boss, BossDamage::Line::MAIN);
    EXPECT_EQ(lane.BossSection(), "");
    auto& script = boss.AddComponent<TvActionScript>();
    script.Setup("Tutorial_Battle", &boss);
    script.LoadAction("MAIN");
    EXPECT_EQ(lane.BossSection(), "MAIN");
}

// One row of the stun table. stunTarget goes into the part's master data and partHp into its
// current HP; both are ignored when part is false.
struct BossStunTargetCase {
    const char* label;
    bool part;
    int32_t stunTarget;
    int32_t partHp;
    bool partTakesIt;
};

// The part takes the stun only with the target flag set and HP left: flag 1 with 50 HP gives the
// part, while flag 1 with 0 HP or flag 0 with 50 HP falls back to the boss.
TEST_F(BossDamageTest, ALivingStunTargetPartTakesTheStunElseTheBoss) {
    if (IsSkipped()) return;
    TemporaryData::BattleData().monsterBaseList.push_back(
        TemporaryMonsterBase(700, 1, "boss", 1, "b1", 1, "stun_boss", 1000, 300, 40, 80, 30, 1, 2, 10, 25, 15, 1, 0));
    const auto boss = TemporaryBattleBoss::Create(700);
    ASSERT_TRUE(boss);
    for (const BossStunTargetCase& row : {BossStunTargetCase{"body", false, 0, 0, false},
                                          BossStunTargetCase{"living_target", true, 1, 50, true},
                                          BossStunTargetCase{"broken_target", true, 1, 0, false},
                                          BossStunTargetCase{"not_a_target", true, 0, 50, false}}) {
        SCOPED_TRACE(row.label);
        // Built anew for each row, so the "body" case has no part and no row inherits the HP of
        // the one before.
        BossData data;
        data.mainData = boss;
        if (row.part) {
            data.partsData = std::make_shared<TemporaryBattleBossParts>(
                TemporaryMonsterBase{}, std::make_shared<MasterBossParts>(1, "", "p1", 0, "", "", "", "", 1, 10, 0,
                                                                         row.stunTarget, 100, 0, 0, 0.0f, 0));
            data.partsData->SetMaxHp(100);
            data.partsData->SetHp(row.partHp);
        }
        EXPECT_EQ(data.IsPartsStunTarget(), row.partTakesIt);
        // The cast gives both branches a common pointer type. The comparison below is by identity,
        // so an equal copy of the status would not pass.
        const std::shared_ptr<TemporaryBattleStatusBase> expected =
            row.partTakesIt ? std::shared_ptr<TemporaryBattleStatusBase>(data.partsData) : boss;
        EXPECT_EQ(data.StunTargetStatus(), expected);
    }
}

}  // namespace
