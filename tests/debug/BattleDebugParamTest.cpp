// The battle status overlay: its number forms and label texts per mode as tables, and its labels in the
// sample battle scene reached through the client's "--debug-battle" start.
#include "debug/BattleDebugParam.h"

#include "BattleSceneFixture.h"

#include "content/AssetBundleCache.h"

#include "debug/DebugBattle.h"
#include "debug/DebugComponents.h"
#include "debug/DebugFont.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "script/CharacterBodyImage.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Mode = BattleDebugParam::ParamDatal;

// Shared by both rounding tests; in the resistance test buff holds the expected resistance
// percentage.
struct PercentCase {
    float value;
    int32_t buff;
};

TEST(BattleDebugParam, BuffPercentRoundsHalvesToTheEvenNeighbour) {
    // A factor is shown as its distance from 1: 1.125 is 12.5 percent and goes to the even 12,
    // 1.375 is 37.5 and goes to 38, 0.875 is -12.5 and goes to -12. Eighths are exact in a float,
    // so these are true ties.
    const std::vector<PercentCase> cases{{1.125f, 12}, {1.375f, 38}, {0.875f, -12}, {1.0f, 0}, {1.25f, 25}, {2.0f, 100}};
    for (const auto& c : cases) EXPECT_EQ(BattleDebugParam::BuffPercent(c.value), c.buff) << c.value;
}

TEST(BattleDebugParam, ResistPercentAddsAHalfAndTruncatesTowardZero) {
    // Here the value itself is the fraction: 0.125 gives 12.5 + 0.5 = 13, and -0.25 gives -25 +
    // 0.5 = -24.5, cut to -24. A negative value therefore does not mirror its positive one.
    const std::vector<PercentCase> cases{{0.125f, 13}, {-0.25f, -24}, {0.0f, 0}, {0.5f, 50}, {-0.004f, 0}};
    for (const auto& c : cases) EXPECT_EQ(BattleDebugParam::ResistPercent(c.value), c.buff) << c.value;
}

// FloatText writes no needless decimals, while PrismText keeps two and appends the fixed "/300".
TEST(BattleDebugParam, FloatsAndThePrismAreWrittenInTheirShortForms) {
    EXPECT_EQ(BattleDebugParam::FloatText(100), "100");
    EXPECT_EQ(BattleDebugParam::FloatText(112.5f), "112.5");
    EXPECT_EQ(BattleDebugParam::FloatText(125), "125");
    EXPECT_EQ(BattleDebugParam::PrismText(150), "150.00/300");
    EXPECT_EQ(BattleDebugParam::PrismText(299.5f), "299.50/300");
}

// The fractions are picked to land on rounding ties: 12.5 percent appears as 12 for
// FormationAttack but as 13 for the first resistance, so swapping the two rounding rules changes
// the expected texts.
BattleDebugParam::Values SampleValues() {
    BattleDebugParam::Values v;
    v.Level = 12;
    v.Hp = 80;
    v.MaxHp = 100;
    v.Attack = 55;
    v.Defense = 40;
    v.DamageCut = 5;
    v.FormationAttack = 1.125f;
    v.FormationDefense = 1.25f;
    v.ActiveAttack = 1.375f;
    v.ActiveDefense = 0.875f;
    v.AttrAttack = 10;
    v.AttrDefense = 20;
    v.Resist = {0.125f, -0.25f, 0, 0.5f};
    v.Critical = 3;
    v.Stun = 4;
    v.Avoidance = 6;
    v.PrismDrop = 110;
    return v;
}

// One mode with the exact text expected for a party member and for an enemy, both made from
// SampleValues.
struct TextCase {
    Mode mode;
    std::string party;
    std::string enemy;
};

TEST(BattleDebugParam, LabelTextsFollowTheModeForPartyMembersAndEnemies) {
    const std::string resist = "\n火耐性:13%\n水耐性:-24%\n地耐性:0%\n風耐性:50%";
    // The comparison is exact, so tabs, trailing spaces and line breaks count. An enemy has no
    // level, no second defence number, no avoidance and no prism amount, and its attribute text
    // starts with a line break. The value 7 matches no mode and must give empty texts, not a
    // failure.
    const std::vector<TextCase> cases{
        {Mode::None, "Lv:12\nHP:80/100\nATK:55\nDEF:40/125\nDamegeCut:5%", "HP:80/100\nATK:55\nDEF:40\nDamegeCut:5%"},
        {Mode::ATK_DEF_Buff,
         "陣形効果\t\t\t\t\t\n攻撃力:12% 防御力:25%\nスキル\t\t\t\t\t  \n攻撃力:38% 防御力:-12%\n", ""},
        {Mode::AttrBute, "属性ATK:10%\n属性DEF:20%" + resist, "\n属性ATK:10%\n属性DEF:20%" + resist},
        {Mode::Other, "クリ率Up3%\nピヨリ率Up4%\n回避率6%\nプリズム獲得量110", "クリ率Up3%\nピヨリ率Up4%"},
        {static_cast<Mode>(7), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleDebugParam::PartyText(c.mode, SampleValues()), c.party) << static_cast<int>(c.mode);
        EXPECT_EQ(BattleDebugParam::EnemyText(c.mode, SampleValues()), c.enemy) << static_cast<int>(c.mode);
    }
}

TEST(BattleDebugParam, AHitAreaWithoutRecordsShowsZeros) {
    // Default values stand for a hit area without records; each number must still print as 0
    // instead of the label staying blank.
    EXPECT_EQ(BattleDebugParam::EnemyText(Mode::None, {}), "HP:0/0\nATK:0\nDEF:0\nDamegeCut:0%");
    EXPECT_EQ(BattleDebugParam::EnemyText(Mode::Other, {}), "クリ率Up0%\nピヨリ率Up0%");
}

TEST(BattleDebugParam, ModeNamesOfTheClientOption) {
    EXPECT_EQ(DebugBattle::ModeFromName("None"), Mode::None);
    EXPECT_EQ(DebugBattle::ModeFromName("ATK_DEF_Buff"), Mode::ATK_DEF_Buff);
    EXPECT_EQ(DebugBattle::ModeFromName("AttrBute"), Mode::AttrBute);
    EXPECT_EQ(DebugBattle::ModeFromName("Other"), Mode::Other);
    // Names match by exact case, so "other" gives an empty result and not Mode::Other.
    EXPECT_FALSE(DebugBattle::ModeFromName("other"));
}

class BattleDebugParamSceneTest : public battle_flow_testing::BattleSceneTest {
protected:
    // Nothing is registered or added when the base set-up skipped or failed. The debug components
    // are registered here, before a test installs the overlay or enters the battle.
    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterDebugComponents(test.runtime.Registry());
        AddMembers(BattleDebugParamMemberId, 3);
    }
    // The id and count must match those in SetUp, so that exactly the added members are taken out
    // again. This happens before the base fixture is torn down.
    void TearDown() override {
        RemoveMembers(BattleDebugParamMemberId, 3);
        BattleSceneTest::TearDown();
    }
    static constexpr int32_t BattleDebugParamMemberId = 7100;

    // Looked up by name on each call and null while the overlay does not exist, so it can be
    // polled during a wait.
    BattleDebugParam* Overlay() const {
        engine::Object* overlay = Find(DebugBattle::OverlayName);
        return overlay ? overlay->GetComponent<BattleDebugParam>() : nullptr;
    }
    /// The fixture's far enemy with the sprite body its label is placed by.
    void AddLabelledEnemy() {
        AddFarEnemy();
        engine::Object* enemy = Find("Enemies/m00001");
        ASSERT_NE(enemy, nullptr);
        enemy->AddComponent<CharacterBodyImage>();
    }
    // Each label must carry a Text component; the result keeps the order of the labels.
    static std::vector<std::string> Texts(const BattleDebugParam& overlay) {
        std::vector<std::string> texts;
        for (engine::Object* label : overlay.Texts()) texts.push_back(label->GetComponent<engine::Text>()->GetText());
        return texts;
    }
};

TEST_F(BattleDebugParamSceneTest, LabelsThePartyThenTheEnemiesThenThePrismInEveryBattleFrame) {
    if (IsSkipped()) return;
    DebugBattle::Install(test.runtime, Mode::None);
    ASSERT_NE(EnterBattle(), nullptr);
    AddLabelledEnemy();
    TemporaryData::BattleData().SetPrism(150);
    // Three members, one enemy and the prism make five labels. The overlay may not exist yet in
    // the first frames, hence the null test before its size is read.
    ASSERT_TRUE(StepUntil([&] {
        const BattleDebugParam* overlay = Overlay();
        return overlay && overlay->Texts().size() >= 5;
    }));
    test.Step(2);
    const BattleDebugParam& overlay = *Overlay();
    // Taken after the last step, because the overlay makes new labels in the next frame and these
    // pointers are good for this frame only.
    const auto labels = overlay.Texts();
    const auto texts = Texts(overlay);
    ASSERT_EQ(labels.size(), 5u) << "three members, the far enemy, the prism";
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto* text = labels[i]->GetComponent<engine::Text>();
        const bool party = i < 3, prism = i == 4;
        EXPECT_EQ(labels[i]->Name(), "DebugText");
        EXPECT_EQ(labels[i]->Parent(), &overlay.GetObject());
        EXPECT_EQ(text->FontSize(), party ? 14 : prism ? 25 : 20) << i;
        EXPECT_NE(text->GetFont(), nullptr) << i;
        EXPECT_EQ(text->GetFont(), AssetBundleCache::GetFont(DebugFontPath)) << "the sample font " << i;
        EXPECT_EQ(text->Alignment(), engine::TextAnchor::MiddleCenter);
        EXPECT_EQ(text->HorizontalOverflow(), engine::HorizontalWrapMode::Overflow);
        EXPECT_EQ(text->VerticalOverflow(), engine::VerticalWrapMode::Overflow);
        const std::string shown = text->GetText();
        // The line count is the number of line breaks plus one: an enemy text with 3 breaks has 4
        // lines, so at size 20 it must be at least 80 high.
        const auto lines = static_cast<float>(std::count(shown.begin(), shown.end(), '\n') + 1);
        EXPECT_GE(text->PreferredHeight(), lines * static_cast<float>(text->FontSize())) << "lines apart " << i;
        EXPECT_FALSE(text->RaycastTarget());
        const engine::Color tint = labels[i]->GetComponent<engine::Text>()->GetColor();
        EXPECT_EQ(tint.g, prism ? 0.0f : 1.0f) << i;
        EXPECT_EQ(tint.r, 1.0f);
        if (party) {
            EXPECT_EQ(texts[i].rfind("Lv:", 0), 0u) << texts[i];
        }
    }
    // Finding the text at position 0 is a test of its beginning; the attack value and what follows
    // are left open.
    EXPECT_EQ(texts[3].rfind("HP:1000000/1000000\nATK:", 0), 0u) << texts[3];
    EXPECT_EQ(texts[4], "150.00/300");
    EXPECT_EQ(labels[4]->Position().x, Find("PrismGauge")->Position().x);

    // The old pointers are only compared, never followed, since the step replaces the labels they
    // point to.
    const std::vector<engine::Object*> before = labels;
    test.Step();
    const auto after = Overlay()->Texts();
    ASSERT_EQ(after.size(), 5u);
    for (engine::Object* label : after) EXPECT_EQ(std::find(before.begin(), before.end(), label), before.end());
}

TEST_F(BattleDebugParamSceneTest, WithoutAPrismGaugeOnlyTheCombatantsAreLabelled) {
    if (IsSkipped()) return;
    DebugBattle::Install(test.runtime, Mode::ATK_DEF_Buff);
    ASSERT_NE(EnterBattle(), nullptr);
    AddLabelledEnemy();
    engine::Object* gauge = Find("PrismGauge");
    ASSERT_NE(gauge, nullptr);
    // The gauge goes after the battle is entered, which leaves three members and one enemy: four
    // labels.
    test.runtime.Destroy(*gauge);
    ASSERT_TRUE(StepUntil([&] {
        const BattleDebugParam* overlay = Overlay();
        return overlay && overlay->Texts().size() >= 4;
    }));
    test.Step(2);
    const auto texts = Texts(*Overlay());
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].rfind("陣形効果", 0), 0u);
    // The enemy's label is still made, with an empty text, so the count stays at four.
    EXPECT_EQ(texts[3], "") << "enemies show nothing in this mode";
}

TEST_F(BattleDebugParamSceneTest, OutsideTheBattleSceneTheLastLabelsStay) {
    if (IsSkipped()) return;
    ASSERT_NE(EnterBattle(), nullptr);
    engine::Object& holder = test.runtime.CreateObject("Holder");
    // The overlay is added by hand to an object that survives the scene change; otherwise it would
    // go with the battle scene and there would be no labels left to check.
    test.runtime.DontDestroyOnLoad(holder);
    auto& overlay = holder.AddComponent<BattleDebugParam>();
    ASSERT_TRUE(StepUntil([&] { return overlay.Texts().size() >= 4; }));
    manager->NextScene(SceneList::Scene::MyPage);
    ASSERT_TRUE(StepUntil([&] { return manager->ActiveScene() != SceneList::Scene::Battle; }));
    test.Step();
    const auto last = overlay.Texts();
    ASSERT_GE(last.size(), 4u) << "the labels of the last battle frame";
    // Text and position are copied now, so that the later checks compare against the state at the
    // scene change and not with the label itself.
    const std::string text = last.front()->GetComponent<engine::Text>()->GetText();
    const engine::Vector3 first = last.front()->LocalPosition();
    ASSERT_TRUE(StepUntil([&] { return !manager->Switching(); }));
    test.Step(3);
    // The same pointers in the same order show that the labels were not rebuilt outside the
    // battle.
    ASSERT_EQ(overlay.Texts(), last);
    EXPECT_EQ(last.front()->LocalPosition().x, first.x);
    EXPECT_EQ(last.front()->GetComponent<engine::Text>()->GetText(), text);
}

}  // namespace
