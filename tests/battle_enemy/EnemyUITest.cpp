// The enemy head gauge on sample enemies: its HP sprite per attribute, the danger effects of ids 19 and
// 20, the attack-wait bar, its scale under a scaled body, the burst and the fade at death.

#include "EnemyPortsFixture.h"

#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemyUI.h"
#include "battle/hud/GaugeBehaviour.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/TvActionScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using battle_enemy_testing::EnemyPortsFixture;
using EnemyUiNode = EnemyUI_NodeGroup::NodeEnum;

// Gauged supplies an enemy and its bound gauge, and the static helpers turn the gauge's nodes into
// names and images that can be compared.
class EnemyUi : public EnemyPortsFixture {
protected:
    void SetUp() override {
        EnemyPortsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
    }
    /// A standing enemy of the action id at x 400 on lane 2 with its gauge attached.
    EnemyUI& Gauged(int32_t actionId, int32_t attribute = 0) {
        enemy = &Walker(400, 2, 0, 5);
        Action(*enemy).ActionId = actionId;
        // The attribute is handed over at creation and decides the sprite of the HP bar; the enemy
        // is joined to the gauge afterwards by SetEnemyUI.
        EnemyUI* ui = EnemyUI::Create(attribute);
        EXPECT_NE(ui, nullptr);
        Action(*enemy).SetEnemyUI(*ui);
        return *ui;
    }
    // Gives an empty list for a null node, so a gauge without that node reads the same as one that
    // shows nothing there.
    static std::vector<std::string> Children(const engine::Object* node) {
        std::vector<std::string> names;
        if (node)
            for (const engine::Object* child : node->Children()) names.push_back(child->Name());
        return names;
    }
    // Names of the effects hanging under the danger node. Comparing the whole list also catches an
    // old effect left beside a new one.
    static std::vector<std::string> DangerShown(const EnemyUI& ui) { return Children(ui.DangerNode()); }
    // Null when the gauge has no such node or the node has no image, so callers assert before
    // using it.
    static engine::Image* NodeImage(const EnemyUI& ui, EnemyUiNode node) {
        engine::Object* object = ui.NodeGroup().Get(node);
        return object ? object->GetComponent<engine::Image>() : nullptr;
    }

    // Set by Gauged and null until then; the test of the unbound gauge does without it.
    engine::Object* enemy = nullptr;
};

// Walks the enum from 0 up to MAX, so a node added to it later is checked here too and must be
// found unless it is WaitBase.
TEST_F(EnemyUi, NodesAreFoundByTheirPathsAndWaitBaseHasNone) {
    if (IsSkipped()) return;
    EnemyUI& ui = Gauged(0);
    for (int32_t value = 0; value < static_cast<int32_t>(EnemyUiNode::MAX); ++value) {
        const auto node = static_cast<EnemyUiNode>(value);
        EXPECT_EQ(ui.NodeGroup().Get(node) != nullptr, node != EnemyUiNode::WaitBase) << value;
    }
    EXPECT_EQ(ui.GetObject().Name(), enemy->Name() + "_EnemyUI");
    ASSERT_NE(ui.HpGauge(), nullptr);
    // The gauge hangs under the shadow object of the body, not under the enemy itself, which is
    // why scaling the shadow matters in the scale test below.
    EXPECT_EQ(ui.GetObject().Parent(), enemy->GetComponent<CharacterBodyBehaviour>()->ShadowObject());
    EXPECT_FLOAT_EQ(ui.GetObject().LocalPosition().y, 20);
}

// An attribute and the file it selects, or null where the bar keeps its own sprite.
struct EnemyUiSpriteCase {
    int32_t attribute;
    const char* sprite;  // nullptr: the template's own
    friend void PrintTo(const EnemyUiSpriteCase& c, std::ostream* out) { *out << "attribute " << c.attribute; }
};

class EnemyUiSprite : public EnemyUi, public testing::WithParamInterface<EnemyUiSpriteCase> {};

// HpSpritePath answers with an empty path for an attribute without a sprite of its own, and the
// bar must then still show the default file.
TEST_P(EnemyUiSprite, TheHpBarTakesTheAttributesSprite) {
    if (IsSkipped()) return;
    EnemyUI& ui = Gauged(0, GetParam().attribute);
    const engine::Image* front = NodeImage(ui, EnemyUiNode::HpFrontGauge);
    ASSERT_NE(front, nullptr);
    const std::string expected = GetParam().sprite ? std::string("Download/UiScene/Pack_Battle/EnemyUI/") + GetParam().sprite
                                                   : "Download/UiScene/Pack_Battle/EnemyUI/enemy_gauge_default.png";
    EXPECT_EQ(EnemyUI::HpSpritePath(GetParam().attribute).empty(), GetParam().sprite == nullptr);
    EXPECT_EQ(front->GetSprite(), AssetBundleCache::GetSprite(expected));
}

// The file number is not the attribute: 1 to 3 take the files 02 to 04 and 4 takes 01. The values
// 0 and 5 lie just outside on both sides and keep the default.
INSTANTIATE_TEST_SUITE_P(Attributes, EnemyUiSprite,
                         testing::Values(EnemyUiSpriteCase{1, "enemy_gauge_hp_02.png"},
                                         EnemyUiSpriteCase{2, "enemy_gauge_hp_03.png"},
                                         EnemyUiSpriteCase{3, "enemy_gauge_hp_04.png"},
                                         EnemyUiSpriteCase{4, "enemy_gauge_hp_01.png"}, EnemyUiSpriteCase{0, nullptr},
                                         EnemyUiSpriteCase{5, nullptr}));

// Action id 0 has no danger effect in the three modes tried, yet it does have a burst id, the same
// 50022 that action 19 uses.
TEST_F(EnemyUi, AnOrdinaryEnemyNeverGetsADangerEffectAndBurstsWith50022) {
    if (IsSkipped()) return;
    EnemyUI& ui = Gauged(0);
    for (int32_t mode : {1, 2, 3}) {
        ui.SetDanger(mode);
        test.Step();
        EXPECT_TRUE(DangerShown(ui).empty()) << mode;
    }
    EXPECT_EQ(ui.DangerBomId(), 50022);
}

// Without an enemy there is no action id to choose an effect by, so the call has to pass without
// showing anything or touching the missing enemy.
TEST_F(EnemyUi, AnUnboundGaugeIgnoresSetDanger) {
    if (IsSkipped()) return;
    EnemyUI* ui = EnemyUI::Create(0);
    ASSERT_NE(ui, nullptr);
    ui->SetDanger(1);
    test.Step();
    EXPECT_TRUE(DangerShown(*ui).empty());
    EXPECT_EQ(ui->BoundEnemy(), nullptr);
}

// For one action id: the effect while marked, the effect while firing, and the number of the
// burst.
struct EnemyUiDangerCase {
    int32_t actionId;
    const char* marked;
    const char* firing;
    int32_t bom;
    friend void PrintTo(const EnemyUiDangerCase& c, std::ostream* out) { *out << "action " << c.actionId; }
};

class EnemyUiDanger : public EnemyUi, public testing::WithParamInterface<EnemyUiDangerCase> {};

// Takes one gauge through its whole danger life in order. The lists compared hold exactly one
// name, so the marked effect must be gone once the firing one shows.
TEST_P(EnemyUiDanger, MarkedFromTheBindingThenFiringThenNothingAfterTheBurst) {
    if (IsSkipped()) return;
    EnemyUI& ui = Gauged(GetParam().actionId);
    // The binding ran before the action id was set: rebinding shows the marked effect.
    ui.SetHitPoint(*enemy->GetComponent<EnemyData>());
    test.Step();
    EXPECT_EQ(DangerShown(ui), std::vector<std::string>{GetParam().marked});
    ui.SetDanger(2);
    test.Step();
    EXPECT_EQ(DangerShown(ui), std::vector<std::string>{GetParam().firing});
    EXPECT_EQ(ui.DangerBomId(), GetParam().bom);

    // Read before the burst, which switches the gauge off and clears the danger node; the burst
    // has to appear at this same place.
    const engine::Vector3 at = ui.DangerNode()->Position();
    Action(*enemy).EnemyUiBom();
    const std::string burst = "e" + std::to_string(GetParam().bom);
    // The burst is looked for under the popup root rather than the gauge, so hiding the gauge does
    // not hide it. For action 19 its name is "e50022".
    engine::Object* effect = popupRoot->Find(burst);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->Position().x, at.x);
    EXPECT_FLOAT_EQ(effect->Position().y, at.y);
    EXPECT_FALSE(ui.GetObject().ActiveSelf());
    test.Step();
    EXPECT_TRUE(DangerShown(ui).empty());
}

INSTANTIATE_TEST_SUITE_P(SelfDestroying, EnemyUiDanger,
                         testing::Values(EnemyUiDangerCase{19, "e50021", "e50023", 50022},
                                         EnemyUiDangerCase{20, "e50024", "e50025", 50026}));

// The values go up, down to 0 and up again, so a bar that could just grow, or that was set a
// single time, would fail. Each is read one frame after the record changed.
TEST_F(EnemyUi, TheWaitBarShowsTheRecordsWaitEveryFrameCappedAt1) {
    if (IsSkipped()) return;
    EnemyUI& ui = Gauged(0);
    Action(*enemy).IsActionWait = true;
    engine::Image* bar = NodeImage(ui, EnemyUiNode::WaitGauge);
    ASSERT_NE(bar, nullptr);
    // 0.999 must come out as it is and not as a full bar; 1.0 fills it.
    for (const float wait : {0.25f, 0.999f, 0.0f, 1.0f}) {
        Status(*enemy).NormalizedAttackWaitTime = wait;
        test.Step();
        EXPECT_FLOAT_EQ(bar->FillAmount(), wait);
    }
}

// The gauge's functions must go through the enemy's data on each call. Had they kept the first
// record, swapping it would leave 40 of 100 on the bar instead of 250 of 300.
TEST_F(EnemyUi, TheHpGaugeReadsTheRecordTheEnemyHoldsNow) {
    if (IsSkipped()) return;
    EnemyUI& ui = Gauged(0);
    Status(*enemy).SetHp(40);
    EXPECT_FLOAT_EQ(ui.HpGauge()->ValueFunc()(), 40);
    EXPECT_FLOAT_EQ(ui.HpGauge()->ValueMaxFunc()(), 100);
    auto other = std::make_shared<TemporaryBattleMonster>(Row(1, "m00001", 300));
    other->SetHp(250);
    enemy->GetComponent<EnemyData>()->Data = other;
    EXPECT_FLOAT_EQ(ui.HpGauge()->ValueFunc()(), 250);
    EXPECT_FLOAT_EQ(ui.HpGauge()->ValueMaxFunc()(), 300);
}

// The gauge is a child of the shadow, so a scale on the shadow would stretch it too unless its own
// local scale is corrected in return.
TEST_F(EnemyUi, TheGaugeKeepsItsWorldScaleUnderAScaledBody) {
    if (IsSkipped()) return;
    EnemyUI& ui = Gauged(0);
    // World scale at the time of attaching, the value that both later checks must find again.
    const engine::Vector3 attached = ui.GetObject().LossyScale();
    // Compares x and y apart because the shadow is scaled by 2 and 0.5, which calls for opposite
    // corrections. The small tolerance leaves room for float rounding.
    const auto expectAttached = [&](const char* when) {
        EXPECT_NEAR(ui.GetObject().LossyScale().x, attached.x, 1e-4) << when;
        EXPECT_NEAR(ui.GetObject().LossyScale().y, attached.y, 1e-4) << when;
    };
    // The script's shadow rescale asks the enemies port right after scaling.
    enemy->GetComponent<CharacterBodyBehaviour>()->SetSahdowScale(2, 0.5f);
    // No frame is stepped between this call and the check, so the correction has to happen inside
    // the call.
    GetBattleEnemyPort().UpdateUIScale(*enemy);
    expectAttached("after the port's call");
    // Otherwise the enemy's own frame puts it back.
    enemy->GetComponent<CharacterBodyBehaviour>()->ShadowObject()->SetLocalScale({3, 3, 1});
    // This time nobody calls the port: a single frame must be enough.
    test.Step();
    expectAttached("after a frame");
}

// Death interrupts a running icon animation, then puts fade components on the five bar and icon
// nodes, while the two tops and the danger node get none.
TEST_F(EnemyUi, DyingDuringAnIconAnimationStopsItAndFadesTheBarsButNotTheTops) {
    if (IsSkipped()) return;
    EnemyUI& ui = Gauged(0);
    ui.AttackIconAnim();
    // The flag reads false while the animation is running; after the wait icon has ended, the next
    // test finds it true.
    EXPECT_FALSE(ui.IsAttackIconAnim());
    // The animation is played by an object of its own under the players, so its end has to be
    // checked there and not on the gauge.
    const engine::Object* player = players->Find("EnemyUI_AttackIcon_ATTACK_ICON");
    ASSERT_NE(player, nullptr);
    ui.Death();
    EXPECT_TRUE(player->GetComponent<TvActionScript>()->IsEnd());
    for (const EnemyUiNode node : {EnemyUiNode::HpBase, EnemyUiNode::HpBackGauge, EnemyUiNode::HpFrontGauge,
                                   EnemyUiNode::WaitGauge, EnemyUiNode::AttackIcon})
        EXPECT_NE(ui.NodeGroup().Get(node)->GetComponent<CharaAlphaAnimationBehaviour>(), nullptr) << static_cast<int>(node);
    for (const EnemyUiNode node : {EnemyUiNode::HpTop, EnemyUiNode::WaitTop, EnemyUiNode::Danger})
        EXPECT_EQ(ui.NodeGroup().Get(node)->GetComponent<CharaAlphaAnimationBehaviour>(), nullptr) << static_cast<int>(node);
    // The fades take 0.35 s and then remove themselves.
    test.Step(FramesPerSecond / 2);
    // After half a second the 0.35 s fade is over, and a missing component shows that it cleaned
    // up after itself.
    EXPECT_EQ(ui.NodeGroup().Get(EnemyUiNode::HpFrontGauge)->GetComponent<CharaAlphaAnimationBehaviour>(), nullptr);
}

// The bar is hidden by hand after the animation starts, so finding it active two seconds later
// proves that the animation's end switched it on.
TEST_F(EnemyUi, TheWaitIconEndsAndShowsTheWaitBarAgain) {
    if (IsSkipped()) return;
    EnemyUI& ui = Gauged(0);
    ui.WaitIconAnim();
    ui.NodeGroup().Get(EnemyUiNode::WaitGauge)->SetActive(false);
    test.Step(FramesPerSecond * 2);
    EXPECT_TRUE(ui.IsAttackIconAnim());
    EXPECT_TRUE(ui.NodeGroup().Get(EnemyUiNode::WaitGauge)->ActiveSelf());
}

// Here the fade is reached through the enemy's own death rather than by calling Death on the
// gauge, and the gauge must be gone at the end.
TEST_F(EnemyUi, TheGaugeFadesWithTheEnemysDeathAndGoesWithIt) {
    if (IsSkipped()) return;
    EnemyUI& ui = Gauged(0);
    // The gauge is destroyed during the loop, so it is reached through this handle, which turns
    // false at that moment.
    const engine::Ref<EnemyUI> gauge(ui);
    Status(*enemy).SetHp(0);
    enemy->AddComponent<EnemyActionDeathBehaviour>();
    bool faded = false;
    for (int frame = 0; frame < FramesPerSecond * 5 && gauge; ++frame) {
        test.Step();
        // The handle is tested again because the step just made may have removed the gauge. The
        // result is latched, as the fade component disappears when it finishes.
        if (gauge && gauge->NodeGroup().Get(EnemyUiNode::HpFrontGauge)->GetComponent<CharaAlphaAnimationBehaviour>())
            faded = true;
    }
    EXPECT_TRUE(faded);
    EXPECT_FALSE(gauge);
}

}  // namespace
