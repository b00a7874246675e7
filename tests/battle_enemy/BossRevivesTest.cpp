// The boss's revives: a broken part back by its action's REVIVAL row or by label at full HP, its gauge
// built only where it was removed, rows and lanes that are missing logged; the apparent death switching
// the mode and choosing again; the comeback that heals every lane and gives the input back.

#include "BossControllerFixture.h"

#include "../battle/BossSkillRows.h"
#include "battle/BattleComponents.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossBattleButtons.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/Battle.h"
#include "battle/hud/GaugeBehaviour.h"
#include "battle/party/FormationPanelTapHandler.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/EffectType.h"
#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "engine/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using battle_enemy_testing::BossControllerAction;

// The id ties together the skill rows and the action row that Reviving adds; Revives reaches its
// effects through it.
constexpr int32_t BossRevivesSkill = 78;

struct BossRevivesTest : battle_enemy_testing::BossControllerFixture {
    void SetUp() override {
        BossControllerFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it is
        // checked again here before the runtime is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // The gauges' templates.
        RegisterBattleComponents(test.runtime.Registry());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        test.Create("RootBossGauge", test.runtime.Find("CanvasUI"));
    }

    /// The boss with the part "arm" in the lane (maximum 3001, broken), its lane objects, performing an
    /// action of the effects that names the part.
    BossActionNormal& Reviving(const std::vector<std::pair<EffectType, float>>& effects, const std::string& parts = "arm",
                               int32_t lane = 1) {
        // The part, skill and action rows all go in before Boss() builds the boss from them. The
        // part row is always "arm", whatever the parts argument names, so passing "leg" gives an
        // action whose part has no lane.
        Part("arm", lane);
        boss_rows::AddBossSkill(BossRevivesSkill, effects);
        Action(BossControllerAction{.label = "revive", .skill = BossRevivesSkill, .prob = 1, .parts = parts});
        BossActionNormal& controller = Boss();
        controller.SetupDamageCollision();
        // The action added last is the one meant, hence back(). It is set by hand on both
        // controller and status, so a test can call the revives directly without a choice or a
        // played script.
        controller.CurrentAction = MasterData::battleBossAction().back();
        status->SetCullentAction(controller.CurrentAction);
        arm = status->GetPartsInLine(lane);
        // An odd maximum makes a half share fall between two whole numbers, which shows how the
        // result is rounded. HP 0 is what makes the part broken.
        arm->SetMaxHp(3001);
        arm->SetHp(0);
        return controller;
    }
    // Matches any part of a line, so a test names only the telling words of a message.
    bool Logged(const std::string& text) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // Null until Reviving runs and set again by each call, so a test reads it only after that
    // call.
    TemporaryBattleBossParts* arm = nullptr;
};

TEST_F(BossRevivesTest, TheRevivalRowGivesItsShareOfThePartMaximum) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Reviving({{EffectType::REVIVAL, 0.5f}});
    controller.Revives();
    // 3001 * 0.5 is 1500.5, and the part gets 1500: the half is not rounded up.
    EXPECT_EQ(arm->Hp(), 1500);
}

// The first case has the lane but only a RECOVER row; the second has the REVIVAL row but names a
// part without a lane. Either gap alone must leave the arm at 0.
TEST_F(BossRevivesTest, ARevivalWithoutItsRowOrLaneDoesNothingAndLogs) {
    if (IsSkipped()) return;
    const struct {
        std::vector<std::pair<EffectType, float>> effects;
        std::string parts;
    } cases[] = {{{{EffectType::RECOVER, 0.5f}}, "arm"}, {{{EffectType::REVIVAL, 0.5f}}, "leg"}};
    for (const auto& c : cases) {
        // Without the reset the rows of the first case would still stand under the same skill id,
        // and without clearing the log its message would satisfy the check of the second.
        MasterData::Reset();
        logged.clear();
        BossActionNormal& controller = Reviving(c.effects, c.parts);
        controller.Revives();
        EXPECT_EQ(arm->Hp(), 0) << c.parts;
        EXPECT_TRUE(Logged("revives no part")) << c.parts;
        // The frame lets the destroyed boss go before the next pass builds another one.
        test.runtime.Destroy(*boss);
        test.Step();
    }
}

// The action has no effects at all, so the HP at the end can come only from the label. The two
// refused calls run first, while the arm is still at 0, so a wrong revive by either would show.
TEST_F(BossRevivesTest, ARevivalByLabelGivesTheFullMaximumAndNeedsAnAction) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Reviving({});
    controller.RevivesParts("leg");
    EXPECT_EQ(arm->Hp(), 0);
    EXPECT_TRUE(Logged("no lane object of the part leg"));
    controller.CurrentAction = nullptr;
    controller.RevivesParts("arm");
    EXPECT_EQ(arm->Hp(), 0) << "outside an action";
    // The same label now works, which shows that the null action alone stopped the call before.
    controller.CurrentAction = MasterData::battleBossAction().back();
    controller.RevivesParts("arm");
    EXPECT_EQ(arm->Hp(), 3001);
}

TEST_F(BossRevivesTest, APartRevivedWhileItsGaugeExistsGetsNoSecondGauge) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Reviving({{EffectType::REVIVAL, 1}});
    // A bare object is enough as the gauge, since only the identity of the pointer is compared
    // afterwards.
    engine::Object& gauge = test.Create("arm gauge");
    controller.SetBossPartsUI1(&gauge);
    controller.Revives();
    EXPECT_EQ(controller.BossPartsUI1(), &gauge);
    EXPECT_EQ(arm->Hp(), 3001);
}

// One way of reviving in one lane: byLabel chooses RevivesParts over the action's row through
// Revives.
struct BossRevivesGaugeRow {
    const char* name;
    int32_t lane;
    bool byLabel;
};

class BossRevivesGauge : public BossRevivesTest, public testing::WithParamInterface<BossRevivesGaugeRow> {};

TEST_P(BossRevivesGauge, ARevivedPartWhoseGaugeWasRemovedGetsItBackFadingIn) {
    if (IsSkipped()) return;
    const BossRevivesGaugeRow& row = GetParam();
    BossActionNormal& controller = Reviving({{EffectType::REVIVAL, 1}}, "arm", row.lane);
    // Lane 1 keeps its gauge in BossPartsUI1 and lane 3 in BossPartsUI2. The lambda asks the
    // controller anew at each use, because the revive replaces the pointer.
    const auto gauge = [&] { return row.lane == 1 ? controller.BossPartsUI1() : controller.BossPartsUI2(); };
    // The gauge must be absent here, or finding one after the revive would prove nothing.
    ASSERT_EQ(gauge(), nullptr) << "removed at the break";
    if (row.byLabel) controller.RevivesParts("arm");
    else controller.Revives();
    EXPECT_EQ(arm->Hp(), 3001);
    ASSERT_NE(gauge(), nullptr);
    // The gauge's behaviour sits on its ShakeRoot child, not on the object the controller holds.
    const engine::Object* shake = gauge()->Find("ShakeRoot");
    ASSERT_NE(shake, nullptr);
    EXPECT_NE(shake->GetComponent<GaugeBehaviour>(), nullptr);
    EXPECT_EQ(row.lane == 1 ? controller.BossPartsUI2() : controller.BossPartsUI1(), nullptr) << "the other lane's";
}

INSTANTIATE_TEST_SUITE_P(Table, BossRevivesGauge,
                         testing::Values(BossRevivesGaugeRow{"LaneOneByTheRow", 1, false},
                                         BossRevivesGaugeRow{"LaneThreeByLabel", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The current action "first" names "follow" as its sequence, so without the apparent death
// "follow" would be the expected next one. The checks before the step cover what ApparentDeath
// does within the call itself.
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
    // Right after the call no lane can be targeted, although the attack routine is already there.
    for (const auto& lane : controller.PartsDamage()) EXPECT_FALSE(lane->GetComponent<EnemyData>()->IsEnableTarget());
    test.Step();
    EXPECT_EQ(boss->GetComponent<DeathPrevention>(), nullptr) << "only one death is prevented";
    EXPECT_NE(CurrentLabel(controller), "follow") << "the follow-up of the action before is ignored";
}

// Three kinds of HP are set apart before the comeback: a broken arm at 0, a living leg at 100 and
// a damaged body. The input is locked by hand, so finding it free at the end is the comeback's
// work.
TEST_F(BossRevivesTest, TheComebackRebuildsTheGaugeHealsEveryLaneAndGivesTheInputBackAfterTheSlide) {
    if (IsSkipped()) return;
    Part("leg", 3);
    BossActionNormal& controller = Reviving({});
    TemporaryBattleBossParts* leg = status->GetPartsInLine(3);
    // The battle view with its input areas; a slide of the HUD runs while its three players exist.
    engine::Object& view = test.Create("Battle");
    view.AddComponent<Battle>();
    // The areas are built under the names and parents used here, one straight below the view and
    // three below its canvas; all four must be usable again at the end.
    std::vector<engine::Button*> buttons{&test.Create("PrismGaugeTouchArea", &view).AddComponent<engine::Button>()};
    engine::Object& areas = test.Create("FormationTapDetectionAreas", &test.Create("CanvasUI", &view));
    for (const char* name : {"Member1", "Member2", "Member3"})
        buttons.push_back(&test.Create(name, &areas).AddComponent<engine::Button>());
    auto& trace = test.Create("Trace").AddComponent<FormationPanelTraceController>();
    engine::Object& hudPlayers = test.Create("ActionScriptPlayers", &view);
    std::vector<engine::Object*> sliding;
    for (const char* name : {"BattleHeaderUI", "BattleHeaderRightUI", "FormationPanelBoard"})
        sliding.push_back(&test.Create(name, &hudPlayers));
    // No entry walk beside the comeback.
    test.Step();
    // The step above has let the boss's own routines begin; they are stopped so that only the
    // comeback moves anything from here on.
    controller.StopAllAction();
    engine::Object& oldGauge = test.Create("old gauge");
    controller.SetBossUI(&oldGauge);
    leg->SetHp(100);
    status->Damage(500, 2, false);
    // The damaged value is kept as the mark for the wait below, which ends once the body's HP
    // differs from it.
    const int32_t body = status->BodyHp();
    SetBossBattleButtons(false);
    trace.SetInteractable(false);
    CharacterBuffStatus::SetBuffUpdatable(false);
    controller.DeathRevives();
    test.Step();
    ASSERT_NE(controller.BossUI(), nullptr);
    EXPECT_NE(controller.BossUI(), &oldGauge) << "built anew";
    EXPECT_NE(players->Find("BossUIAction"), nullptr) << "the gauge's IN section";
    // The bound of 200 frames turns a comeback that never heals into a failed check instead of an
    // endless loop.
    int frames = 0;
    while (status->BodyHp() == body && frames++ < 200) test.Step();
    EXPECT_EQ(status->BodyHp(), status->BodyHpMax());
    EXPECT_EQ(leg->Hp(), leg->BaseMaxHp()) << "a living part returns to full";
    EXPECT_EQ(arm->Hp(), 0) << "a broken part stays broken";
    // The healing is done, yet five more frames with the players in place must not free the input,
    // so it waits for the slide and not for the HP.
    test.Step(5);
    EXPECT_FALSE(FormationPanelTapHandler::Intaractable()) << "not while the HUD slides";
    EXPECT_FALSE(CharacterBuffStatus::BuffUpdatable());
    // Destroying the players by hand ends the slide, which is what the comeback waits for.
    for (engine::Object* player : sliding) test.runtime.Destroy(*player);
    frames = 0;
    while (!FormationPanelTapHandler::Intaractable() && frames++ < 200) test.Step();
    EXPECT_TRUE(FormationPanelTapHandler::Intaractable());
    EXPECT_TRUE(trace.Interactable());
    EXPECT_TRUE(CharacterBuffStatus::BuffUpdatable());
    for (const engine::Button* button : buttons) EXPECT_TRUE(button->Interactable()) << button->GetObject().Name();
    EXPECT_FALSE(controller.IsExistsEnumerator("NoName")) << "the comeback has ended";
}

}  // namespace
