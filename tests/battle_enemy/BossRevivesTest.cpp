// The boss's revives: a broken part back by its action's REVIVAL row or by label at full HP, its gauge
// built only where it was removed, rows and lanes that are missing logged; the apparent death switching
// the mode and choosing again; the comeback that heals every lane and gives the input back.

#include "BossControllerFixture.h"

#include "../battle/BossSkillRows.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/EnemyData.h"
#include "battle/party/FormationPanelTapHandler.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/EffectType.h"
#include "content/MasterData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using battle_enemy_testing::BossControllerAction;

constexpr int32_t BossRevivesSkill = 78;

struct BossRevivesTest : battle_enemy_testing::BossControllerFixture {
    /// The boss with the part "arm" in lane 1 (maximum 3001, broken), its lane objects, performing an
    /// action of the effects that names the part.
    BossActionNormal& Reviving(const std::vector<std::pair<EffectType, float>>& effects, const std::string& parts = "arm") {
        Part("arm", 1);
        boss_rows::AddBossSkill(BossRevivesSkill, effects);
        Action(BossControllerAction{.label = "revive", .skill = BossRevivesSkill, .prob = 1, .parts = parts});
        BossActionNormal& controller = Boss();
        controller.SetupDamageCollision();
        controller.CurrentAction = MasterData::battleBossAction().back();
        status->SetCullentAction(controller.CurrentAction);
        arm = status->GetPartsInLine(1);
        arm->SetMaxHp(3001);
        arm->SetHp(0);
        return controller;
    }
    bool Logged(const std::string& text) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    TemporaryBattleBossParts* arm = nullptr;
};

TEST_F(BossRevivesTest, TheRevivalRowGivesItsShareOfThePartMaximum) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Reviving({{EffectType::REVIVAL, 0.5f}});
    controller.Revives();
    EXPECT_EQ(arm->Hp(), 1500);
}

TEST_F(BossRevivesTest, ARevivalWithoutItsRowOrLaneDoesNothingAndLogs) {
    if (IsSkipped()) return;
    const struct {
        std::vector<std::pair<EffectType, float>> effects;
        std::string parts;
    } cases[] = {{{{EffectType::RECOVER, 0.5f}}, "arm"}, {{{EffectType::REVIVAL, 0.5f}}, "leg"}};
    for (const auto& c : cases) {
        MasterData::Reset();
        logged.clear();
        BossActionNormal& controller = Reviving(c.effects, c.parts);
        controller.Revives();
        EXPECT_EQ(arm->Hp(), 0) << c.parts;
        EXPECT_TRUE(Logged("revives no part")) << c.parts;
        test.runtime.Destroy(*boss);
        test.Step();
    }
}

TEST_F(BossRevivesTest, ARevivalByLabelGivesTheFullMaximumAndNeedsAnAction) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Reviving({});
    controller.RevivesParts("leg");
    EXPECT_EQ(arm->Hp(), 0);
    EXPECT_TRUE(Logged("no lane object of the part leg"));
    controller.CurrentAction = nullptr;
    controller.RevivesParts("arm");
    EXPECT_EQ(arm->Hp(), 0) << "outside an action";
    controller.CurrentAction = MasterData::battleBossAction().back();
    controller.RevivesParts("arm");
    EXPECT_EQ(arm->Hp(), 3001);
}

TEST_F(BossRevivesTest, APartRevivedWhileItsGaugeExistsGetsNoSecondGauge) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Reviving({{EffectType::REVIVAL, 1}});
    engine::Object& gauge = test.Create("arm gauge");
    controller.SetBossPartsUI1(&gauge);
    controller.Revives();
    EXPECT_EQ(controller.BossPartsUI1(), &gauge);
    EXPECT_EQ(arm->Hp(), 3001);
}

TEST_F(BossRevivesTest, TheApparentDeathSwitchesTheModeAndChoosesAgain) {
    if (IsSkipped()) return;
    Action(BossControllerAction{.label = "first", .sequence = "follow", .prob = 1});
    Action(BossControllerAction{.label = "follow"});
    BossActionNormal& controller = Boss();
    controller.SetupDamageCollision();
    controller.CurrentAction = MasterData::battleBossAction().front();
    auto& prevention = boss->AddComponent<DeathPrevention>();
    prevention.Setup(status, 1, 2);
    controller.ApparentDeath();
    EXPECT_EQ(status->Mode(), "MODE_02");
    EXPECT_TRUE(controller.IsExistsEnumerator("attack"));
    for (const auto& lane : controller.PartsDamage()) EXPECT_FALSE(lane->GetComponent<EnemyData>()->IsEnableTarget());
    test.Step();
    EXPECT_EQ(boss->GetComponent<DeathPrevention>(), nullptr) << "only one death is prevented";
    EXPECT_NE(CurrentLabel(controller), "follow") << "the follow-up of the action before is ignored";
}

TEST_F(BossRevivesTest, TheComebackHealsEveryLaneAndGivesTheInputBack) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Reviving({});
    // No entry walk beside the comeback.
    test.Step();
    controller.StopAllAction();
    arm->SetHp(100);
    status->Damage(500, 2, false);
    const int32_t body = status->BodyHp();
    FormationPanelTapHandler::SetIntaractable(false);
    CharacterBuffStatus::SetBuffUpdatable(false);
    controller.DeathRevives();
    for (int i = 0; i < 10; ++i) test.Step();
    EXPECT_GT(status->BodyHp(), body);
    EXPECT_EQ(status->BodyHp(), status->BodyHpMax());
    EXPECT_EQ(arm->Hp(), arm->BaseMaxHp()) << "a living part returns to full";
    EXPECT_TRUE(FormationPanelTapHandler::Intaractable());
    EXPECT_TRUE(CharacterBuffStatus::BuffUpdatable());
}

}  // namespace
