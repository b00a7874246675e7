// A boss's gauges on the hand-built field from the sample templates: the body gauge and the part gauges
// with their fill sprites and low-HP flash, the part gauges' places on the body, the action banner,
// and the danger gauge counting down the mode's damage, built and removed through the enemies.

#include "EnemyFieldFixture.h"

#include "battle/BattleComponents.h"
#include "battle/enemies/BattleEnemies.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossActionView.h"
#include "battle/enemies/BossChildGauge.h"
#include "battle/enemies/BossData.h"
#include "battle/hud/BattleChildGaugeDraw.h"
#include "battle/hud/GaugeBehaviour.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/AssetBundleCache.h"
#include "content/CharacterResource.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossName.h"
#include "content/MasterBossParts.h"
#include "content/MasterData.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "script/CharaRepeatFlash.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/SkeletonSlotFollow.h"
#include "shell/TimeUtil.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using battle_enemy_testing::EnemyFieldFixture;

// The boss row, its parts and its actions all carry this AI label, which ties them together.
constexpr int32_t BossGaugesId = 910;
const std::string BossGaugesAi = "boss_gauges";

// Builds gauges from the real templates but drives them by hand: Boss() sets up the status and a
// disabled controller, and the tests call the setup methods themselves. Master and save data are
// global, so they are reset around the tests.
struct BossGaugesTest : EnemyFieldFixture {
    void SetUp() override {
        EnemyFieldFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        MasterData::Reset();
        RegisterBattleComponents(test.runtime.Registry());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Boss/Pack_b50001"));
        // The root starts empty, so the sibling indexes and the child check in the tests count
        // only what the test itself put there.
        gaugeRoot = &test.Create("RootBossGauge", test.runtime.Find("CanvasUI"));
    }
    void TearDown() override {
        MasterData::Reset();
        SaveData::Reset();
        EnemyFieldFixture::TearDown();
    }

    // The id is the list size plus one, so parts get 1, 2, 3 in the order of the calls. The tests
    // add their parts before calling Boss().
    static void BossGaugesPart(const std::string& label, int32_t lane) {
        auto& list = MasterData::battleBossParts();
        list.push_back(std::make_shared<const MasterBossParts>(static_cast<int32_t>(list.size()) + 1, BossGaugesAi, label,
                                                               0, "", "", "", "", lane, 20, 1, 0, 100, 0, -1, 10.0f, -1));
    }
    // The condition stays text, as in the master data. The danger gauge derives its maximum from
    // it, so tests can pass numbers, malformed text or nothing.
    static std::shared_ptr<const MasterBossAction> BossGaugesAction(const std::string& name, const std::string& condition) {
        MasterBossAction::Texts texts;
        texts.ai_label = BossGaugesAi;
        texts.label = "act";
        texts.action_name = name;
        texts.mode_condition_value = condition;
        const MasterBossAction::Corrections corrections{100, 100, 0, 0, -1, -1, -1, 0, -1, -1};
        return std::make_shared<const MasterBossAction>(1, texts, 0, 0, -1, MasterBossAction::Weights{1, 0, 0, 0, 0, 0, 0},
                                                        0, 0, 0, corrections);
    }

    /// The boss b50001 of the attribute on the holder, its controller standing still.
    BossActionNormal& Boss(int32_t attribute = 0) {
        TemporaryMonsterBase base = Row(BossGaugesId, "b50001", 1000);
        base.label = "boss";
        base.ai_label = BossGaugesAi;
        base.attribute = attribute;
        // The row must be in the list before Create() is called with its id.
        TemporaryData::BattleData().monsterBaseList.push_back(base);
        status = TemporaryBattleBoss::Create(BossGaugesId);
        // Throws because gtest's ASSERT macros need a function returning void, and this one
        // returns a reference.
        if (!status) throw std::logic_error("no boss");
        // Replaces the whole list, so the session knows this boss alone.
        TemporaryData::BattleData().BossList() = {status};
        boss = &test.Create("b50001", bossHolder);
        boss->AddComponent<BossData>().mainData = status;
        auto& controller = boss->AddComponent<BossActionNormal>();
        // Disabled so that stepping frames for the gauges does not also run the boss's own
        // behaviour.
        controller.SetEnabled(false);
        return controller;
    }
    // A missing object, child or component comes back as null, so a test can cover the whole chain
    // with one assertion.
    static GaugeBehaviour* Bar(engine::Object* ui, const char* child = "ShakeRoot") {
        engine::Object* node = ui ? ui->Find(child) : nullptr;
        return node ? node->GetComponent<GaugeBehaviour>() : nullptr;
    }
    static engine::Object* Front(engine::Object* ui) { return ui ? ui->Find("ShakeRoot/FrontGauge") : nullptr; }
    // The image's sprite must exist before it is compared. Otherwise an image without a sprite and
    // an asset that failed to load would both be null and count as a match.
    static bool Shows(engine::Object* ui, const std::string& sprite) {
        engine::Object* front = Front(ui);
        const auto* image = front ? front->GetComponent<engine::Image>() : nullptr;
        return image && image->GetSprite() && image->GetSprite() == AssetBundleCache::GetSprite(sprite);
    }

    // The two object pointers do not own anything; the objects belong to the runtime. The status
    // is shared with BossData and the session's boss list.
    engine::Object* gaugeRoot = nullptr;
    engine::Object* boss = nullptr;
    std::shared_ptr<TemporaryBattleBoss> status;
};

TEST_F(BossGaugesTest, TheBodyGaugeStandsLastUnderTheRootAndShowsTheBodysHpInItsAttributesSprite) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Boss(2);
    // With a sibling already there, index 1 proves the gauge is appended; in an empty root the
    // first and last place would be the same.
    test.Create("First", gaugeRoot);
    engine::Object* ui = controller.SetupBossUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Name(), "BossUI");
    EXPECT_EQ(ui->Parent(), gaugeRoot);
    EXPECT_EQ(ui->SiblingIndex(), 1);
    GaugeBehaviour* gauge = Bar(ui);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->Target.Get(), boss);
    // The HP changes after the gauge was built, so the callback must read the live status and not
    // a value captured at setup.
    status->SetHp(400);
    EXPECT_FLOAT_EQ(gauge->ValueFunc()(), 400.0f);
    EXPECT_FLOAT_EQ(gauge->ValueMaxFunc()(), static_cast<float>(status->BodyHpMax()));
    EXPECT_TRUE(gauge->CheckGaugeZero()());
    EXPECT_TRUE(Shows(ui, "Download/UiScene/Pack_Battle/BossUI/bossHp01_water.png"));
}

// Attribute 0 adds nothing after the underscore, giving "bossHp01_.png", where 1, 2 and 3 give
// fire, water and earth in the other tests.
TEST_F(BossGaugesTest, ABossWithoutAttributeUsesTheBareSpriteName) {
    if (IsSkipped()) return;
    engine::Object* ui = Boss(0).SetupBossUI();
    EXPECT_TRUE(Shows(ui, "Download/UiScene/Pack_Battle/BossUI/bossHp01_.png"));
}

TEST_F(BossGaugesTest, TheNameImageIsTheRealOneOnceTheBossNamesQuestGroupIsCleared) {
    if (IsSkipped()) return;
    // The 5 links the boss name to the quest group stored under the same key below.
    MasterData::battleBossName().push_back(std::make_shared<const MasterBossName>(1, "boss", 5));
    auto group = std::make_shared<SaveQuestGroup>();
    auto quest = std::make_shared<SaveQuest>();
    group->children.push_back(quest);
    SaveData::QuestGroupList()[5] = group;
    BossActionNormal& controller = Boss();
    for (const bool cleared : {false, true}) {
        // The group holds the same quest object, so flipping the flag here changes the group's
        // state. The image is picked while the gauge is being built, hence a new SetupBossUI() in
        // each pass.
        quest->cleared = cleared;
        engine::Object* ui = controller.SetupBossUI();
        ASSERT_NE(ui, nullptr);
        const auto* name = ui->Find("ShakeRoot/BossName")->GetComponent<engine::Image>();
        const std::string image = cleared ? "BossNameReal" : "BossName";
        EXPECT_EQ(name->GetSprite(), CharacterResource::Load<engine::Sprite>("b50001/Image/" + image + ".png")) << image;
    }
}

// One change of the fill from one share to another; level is the digit in the expected sprite's
// name.
struct BossGaugesSpriteCase {
    float from;
    float to;
    int level;
    bool flashing;
};

// A fill above a half uses sprite 1, one above a quarter sprite 2, and the rest sprite 3. The edge
// belongs to the lower level: 0.25 gives 3 and flashes, 0.3 gives 2 and does not.
TEST_F(BossGaugesTest, TheSpriteFollowsTheFillAcrossAHalfAndAQuarterAndTheLastQuarterFlashes) {
    if (IsSkipped()) return;
    engine::Object* ui = Boss(1).SetupBossUI();
    GaugeBehaviour* gauge = Bar(ui);
    ASSERT_NE(gauge, nullptr);
    // Each row starts where the one before ended, because they share one gauge and its flash must
    // be added and removed again. The first two rows jump straight over the middle level in both
    // directions.
    for (const BossGaugesSpriteCase& row : {BossGaugesSpriteCase{0.6f, 0.2f, 3, true}, BossGaugesSpriteCase{0.2f, 0.6f, 1, false},
                                            BossGaugesSpriteCase{0.6f, 0.4f, 2, false}, BossGaugesSpriteCase{0.4f, 0.25f, 3, true},
                                            BossGaugesSpriteCase{0.25f, 0.3f, 2, false}, BossGaugesSpriteCase{0.3f, 0.6f, 1, false}}) {
        // The callback puts the sprite on the front image itself and returns null.
        EXPECT_EQ(gauge->ChangeSprite()(row.from, row.to), nullptr);
        const std::string sprite =
            "Download/UiScene/Pack_Battle/BossUI/bossHp0" + std::to_string(row.level) + "_fire.png";
        EXPECT_TRUE(Shows(ui, sprite)) << row.from << " -> " << row.to;
        test.Step();
        EXPECT_EQ(Front(ui)->GetComponent<CharaRepeatFlash>() != nullptr, row.flashing) << row.from << " -> " << row.to;
    }
}

// A lane and the follow key its gauge looks for; for a lane without entries, the key must appear
// in the log.
struct BossGaugesPlaceCase {
    int32_t line;
    const char* key;
};

// Lane 2 uses the plain "hit_null" key, while lanes 1 and 3 have their number in theirs. Only the
// first two keys get entries, so lane 3 covers the fallback.
TEST_F(BossGaugesTest, APartGaugeFollowsTheGaugeEntriesOfItsLanesKeyOrStandsAtTheBoss) {
    if (IsSkipped()) return;
    BossGaugesPart("arm", 1);
    BossGaugesPart("core", 2);
    BossGaugesPart("leg", 3);
    BossActionNormal& controller = Boss(3);
    // Moved away from the origin, so a gauge placed at the boss can be told from one that was
    // never placed.
    boss->SetLocalPosition({250, -40, 0});
    auto& follow = boss->AddComponent<SkeletonSlotFollow>();
    follow.SetFollow("hit_null_line1", "line1_on");
    follow.SetFollowOffset("hit_null_line1", "gauge", {0, 30, 0});
    follow.SetFollow("hit_null", "hit_null");
    follow.SetFollowOffset("hit_null", "gauge", {0, 60, 0});
    for (const BossGaugesPlaceCase& row : {BossGaugesPlaceCase{1, "hit_null_line1"}, BossGaugesPlaceCase{2, "hit_null"},
                                           BossGaugesPlaceCase{3, "hit_null_line3"}}) {
        // Emptied for each lane, so the last message checked below comes from this setup.
        logged.clear();
        engine::Object* ui = controller.SetupBossPartsUI(row.line);
        ASSERT_NE(ui, nullptr) << row.line;
        EXPECT_EQ(ui->Name(), "BossPartsUI");
        // Expected in each pass, although the gauges of earlier lanes are still there: a new part
        // gauge goes in front, whereas the body gauge is appended at the end.
        EXPECT_EQ(ui->SiblingIndex(), 0);
        GaugeBehaviour* gauge = Bar(ui);
        ASSERT_NE(gauge, nullptr);
        const TemporaryBattleBossParts* part = status->GetPartsInLine(row.line);
        ASSERT_NE(part, nullptr);
        EXPECT_FLOAT_EQ(gauge->ValueFunc()(), static_cast<float>(part->Hp()));
        EXPECT_FLOAT_EQ(gauge->ValueMaxFunc()(), static_cast<float>(part->BaseMaxHp()));
        EXPECT_TRUE(Shows(ui, "Download/UiScene/Pack_Battle/BossPartsUI/bossPartsHp01_earth.png"));
        const bool follows = ui->GetComponent<CharacterFollowSkeletonSlotPos>() != nullptr;
        EXPECT_EQ(follows, row.line != 3) << row.key;
        // Without follow entries the gauge takes the boss's position, and the log names the key
        // that was not found.
        if (!follows) {
            EXPECT_EQ(ui->Position().x, boss->Position().x);
            EXPECT_EQ(ui->Position().y, boss->Position().y);
            ASSERT_FALSE(logged.empty());
            EXPECT_NE(logged.back().find(row.key), std::string::npos) << logged.back();
        }
    }
}

TEST_F(BossGaugesTest, ALaneWithoutPartHasNoPartGauge) {
    if (IsSkipped()) return;
    BossGaugesPart("arm", 1);
    EXPECT_EQ(Boss().SetupBossPartsUI(3), nullptr);
    // The lane is refused before anything is built, so no empty gauge is left under the root.
    EXPECT_TRUE(gaugeRoot->Children().empty());
}

TEST_F(BossGaugesTest, TheBannerAnnouncesTheActionNameBetweenItsTwoEffectsAndNothingForNoNameOrADeadBoss) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Boss();
    engine::Object* ui = controller.SetupBossUI();
    ASSERT_NE(ui, nullptr);
    auto* view = ui->GetComponent<BossActionView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Gauge(), ui->Find("ShakeRoot"));
    test.Step();
    engine::Object* text = ui->Find("Text");
    ASSERT_NE(text, nullptr);
    auto* label = text->GetComponent<engine::Text>();

    // An action with an empty name starts no effect, so a banner without text never appears.
    status->SetCullentAction(BossGaugesAction("", ""));
    view->StartVeiw();
    test.Step();
    EXPECT_EQ(view->Effect(), nullptr);

    status->SetCullentAction(BossGaugesAction("Crushing Sweep", ""));
    view->StartVeiw();
    test.Step();
    ASSERT_NE(view->Effect(), nullptr);
    EXPECT_EQ(view->Effect()->Parent(), ui);
    // The name comes up some time after the first effect starts. The loop waits for it with a cap
    // of 120 frames, so a name that never comes fails the check below instead of hanging.
    int frames = 0;
    while (label->GetText().empty() && frames++ < 120) test.Step();
    EXPECT_EQ(label->GetText(), "Crushing Sweep");
    EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
    // Turns seconds into whole animation frames, rounding down.
    const auto framesOf = [](float seconds) { return static_cast<int>(seconds / TimeUtil::AnimationTimestep()); };
    // Checks both sides of the moment the name goes: still opaque two frames before NameTime is
    // over, and fully transparent six frames later, four past it. The margin absorbs rounding and
    // the frame on which the name appeared.
    test.Step(framesOf(BossActionView::NameTime) - 2);
    EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
    test.Step(6);
    EXPECT_FLOAT_EQ(label->GetColor().a, 0.0f);
    // The closing effect still runs after the name is gone; Effect() turns null once it has
    // finished.
    frames = 0;
    while (view->Effect() && frames++ < 120) test.Step();
    EXPECT_EQ(view->Effect(), nullptr);

    // The named action from above is still set, so the missing effect can only come from the HP of
    // 0. IsEnd() must be true at once, or code waiting for the banner of a dead boss would not go
    // on.
    status->SetHp(0);
    view->StartVeiw();
    test.Step();
    EXPECT_EQ(view->Effect(), nullptr);
    EXPECT_TRUE(view->IsEnd());
}

// The condition text of the action and the gauge maximum expected from it.
struct BossGaugesDangerCase {
    const char* condition;
    int32_t maximum;
};

// "2500" is read as the number, while "x25" and an empty text both fall back to 1000. In each row
// 700 damage then leaves 1800 or 300.
TEST_F(BossGaugesTest, TheDangerGaugeCountsTheModesDamageDownFromItsConditionAndFreezesOnRemoval) {
    if (IsSkipped()) return;
    Boss();
    BattleEnemies enemies;
    for (const BossGaugesDangerCase& row : {BossGaugesDangerCase{"2500", 2500}, BossGaugesDangerCase{"x25", 1000},
                                            BossGaugesDangerCase{"", 1000}}) {
        status->SetCullentAction(BossGaugesAction("act", row.condition));
        // The status is shared by the rows, and each adds 700 and then 100 damage. Without this
        // reset the next gauge would start with 800 already taken.
        status->ModeResetDamage();
        enemies.AddBossChildGauge(*boss, "danger", 77, "", 10, 20);
        // The newest component is the last one; the gauge of the row before was removed by the
        // final steps of its pass.
        BossChildGauge* danger = boss->GetComponents<BossChildGauge>().back();
        engine::Object* view = danger->GaugeUI();
        ASSERT_NE(view, nullptr) << row.condition;
        EXPECT_EQ(view->Name(), "danger");
        EXPECT_EQ(view->SiblingIndex(), 0);
        EXPECT_EQ(danger->ValueMax(), row.maximum) << row.condition;
        auto* digits = view->Find("Node_pos")->GetComponent<BattleChildGaugeDraw>();
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->DrawHp(), row.maximum);
        status->ModeAddDamage(700);
        // Gives the drawn digits time to catch up with the value.
        test.Step(40);
        EXPECT_EQ(danger->Value(), row.maximum - 700);
        EXPECT_EQ(digits->DrawHp(), row.maximum - 700) << row.condition;

        // Removal goes by name, so a different name must leave this gauge alone.
        enemies.DestroyBossChildGauges(*boss, "other");
        EXPECT_FALSE(danger->IsDestroying());
        enemies.DestroyBossChildGauges(*boss, "danger");
        EXPECT_TRUE(danger->IsDestroying());
        // Damage that arrives while the gauge is going away no longer counts: for "2500" the value
        // stays at 1800, not 1700.
        status->ModeAddDamage(100);
        EXPECT_EQ(danger->Value(), row.maximum - 700);
        // The raw pointer dangles once the component is destroyed. The reference turns null
        // instead, so the removal can be checked after the steps.
        const engine::Ref<BossChildGauge> held(*danger);
        test.Step(40);
        EXPECT_EQ(held.Get(), nullptr) << row.condition;
        EXPECT_EQ(gaugeRoot->Find("danger"), nullptr);
    }
}

}  // namespace
