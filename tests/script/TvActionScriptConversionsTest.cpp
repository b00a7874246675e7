// The conversions of script parameter words: eases, voice kinds, colours, position parameters and
// position labels.
#include "PlayerFixture.h"

#include "engine/RectTransform.h"
#include "script/BattleEnemyPort.h"
#include "script/BattlePartyPort.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace {

using script_test::PlayerFixture;

// The lookups match case: "easeoutquad" gives 21, while "easeOutQuad" counts as an unknown word
// and falls back to 1. Each voice lookup has a fallback of its own, Attack, Action00 and Damage,
// and an empty colour word gives black.
TEST(TvActionScriptConversions, NamesGiveTheirValuesAndOtherWordsTheDefaults) {
    EXPECT_EQ(static_cast<int>(TvActionScript::GetEaseType("easeoutquad")), 21);
    EXPECT_EQ(static_cast<int>(TvActionScript::GetEaseType("punch")), 32);
    EXPECT_EQ(static_cast<int>(TvActionScript::GetEaseType("easeOutQuad")), 1);
    EXPECT_EQ(TvActionScript::GetEaseArray().size(), 33U);
    EXPECT_EQ(TvActionScript::GetEaseArray()[22], "spring");
    EXPECT_EQ(TvActionScript::GetPcVoiceType("Shout"), PcVoiceType::Attack);
    EXPECT_EQ(TvActionScript::GetPcVoiceType("QuestresultLevelup"), PcVoiceType::QuestresultLevelup);
    EXPECT_EQ(TvActionScript::GetEnemyVoiceType("Shout"), EnemyVoiceType::Action00);
    EXPECT_EQ(TvActionScript::GetEnemyVoiceType("Dying"), EnemyVoiceType::Dying);
    EXPECT_EQ(TvActionScript::GetBossVoiceType("shout"), BossVoiceType::Damage);
    EXPECT_EQ(TvActionScript::GetBossVoiceType("Action10"), BossVoiceType::Action10);
    EXPECT_EQ(TvActionScript::GetColor("white"), engine::Color::White());
    EXPECT_EQ(TvActionScript::GetColor("black"), engine::Color::Black());
    EXPECT_EQ(TvActionScript::GetColor(""), engine::Color::Black());
}

/// A stage moved by (100, 0, 0) whose coordinate object "dm" lies at local (0, 0, 7); a canvas "MainCanvas".
struct TvActionScriptConversionsTest : PlayerFixture {
    // The self stands at the scene root, not under the stage, so its world x and its x as seen
    // from the stage differ by 100. That gap is what lets the tests tell the two spaces apart.
    void SetUp() override {
        PlayerFixture::SetUp();
        stage = &test.Create("Stage");
        stage->SetLocalPosition({100, 0, 0});
        dm = &stage->CreateChild("dm");
        dm->SetLocalPosition({0, 0, 7});
        self = &test.Create("Self");
        player = &Player("[A]\n10 self play_se a\n", self);
        player->LoadAction("A");
    }
    // Only the height varies, because "world_under" places by it: a height of 740 lowers y by 50.
    // Tests that do not call this run without a canvas.
    void Canvas(float height) {
        engine::Object& canvas = test.Create("MainCanvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({1136, height});
    }
    engine::Object* stage = nullptr;
    engine::Object* dm = nullptr;
    engine::Object* self = nullptr;
    TvActionScript* player = nullptr;
};

// With "self" the offsets are added to the self's place on the stage, 100 + 10 and 50 + 5, and z
// drops by half a unit from 3 to 2.5. With "world" x and y are taken as given and only z comes
// from "dm". An empty or unknown word gives the local position of "dm" and ignores the offsets.
TEST_F(TvActionScriptConversionsTest, ParamPositionsConvertThroughTheCoordinateObject) {
    self->SetPosition({200, 50, 3});  // local (100, 50, 3) on the stage
    EXPECT_EQ(player->GetParamPosition("self", "10", "5"), (engine::Vector3{110, 55, 2.5f}));
    dm->SetLocalPosition({4, 4, 9});
    EXPECT_EQ(player->GetParamPosition("world", "10", "5"), (engine::Vector3{10, 5, 9}));
    EXPECT_EQ(player->GetParamPosition("", "10", "5"), (engine::Vector3{4, 4, 9}));
    EXPECT_EQ(player->GetParamPosition("elsewhere", "10", "5"), (engine::Vector3{4, 4, 9}));
    // A number that does not parse gets no default; the exception reaches the caller.
    EXPECT_THROW(player->GetParamPosition("world", "ten", "5"), std::invalid_argument);
}

TEST_F(TvActionScriptConversionsTest, WithoutTheCoordinateObjectParamPositionsAreZeroButLabelsStillPlace) {
    // Destroying the stage takes its child "dm" along, so the lookup fails, logs once and yields
    // the zero vector.
    test.runtime.DestroyImmediate(*stage);
    EXPECT_EQ(player->GetParamPosition("self", "10", "5"), (engine::Vector3{}));
    EXPECT_EQ(Logged("no scene object \"dm\""), 1);
    // No position label converts through the coordinate object.
    const std::vector<std::pair<const char*, engine::Vector3>> labels{
        {"local", {10, 20, 3}}, {"local_add", {11, 22, 3}}, {"world", {10, 20, 3}}};
    for (const auto& [label, placed] : labels) {
        // A fresh object each round gives "local_add" a known start: 1 + 10 and 2 + 20. It has no
        // parent, so local and world positions agree here, and z stays 3 under all three labels.
        engine::Object& object = test.Create("Object");
        object.SetLocalPosition({1, 2, 3});
        player->SetPosition(object, label, 10, 20);
        EXPECT_EQ(object.LocalPosition(), placed) << label;
    }
    EXPECT_EQ(Logged("no scene object \"dm\""), 1) << "the labels did not ask for it";
}

TEST_F(TvActionScriptConversionsTest, TheStageLineLiesAtTheBossTargetsAndTheSkillStart) {
    // The centre is given only for "A", so the y of 40 below also proves that the player asks with
    // the name of the section it has loaded.
    struct Party final : BattlePartyPort {
        std::optional<engine::Vector3> GetBossTargetCenter(const std::string& action) const override {
            return action == "A" ? std::optional<engine::Vector3>(engine::Vector3{130, 40, 0}) : std::nullopt;
        }
    } party;
    SetBattlePartyPort(&party);
    test.Create("SkillStartPos").SetLocalPosition({-300, 0, 0});
    // x comes from "SkillStartPos" and y from the centre of the boss's targets. "select_front"
    // adds the offsets to this point and takes half a unit off z: -300 + 1, 40 + 2, 4 - 0.5.
    EXPECT_EQ(player->GetRondomStageLine(), (engine::Vector3{-300, 40, 4}));
    EXPECT_EQ(player->GetParamPosition("select_front", "1", "2"), (engine::Vector3{-299, 42, 3.5f}));
    // The port points at a local object, so it must be cleared before the test returns. The checks
    // above are EXPECT for that reason too: a failing ASSERT would leave early and skip this line.
    SetBattlePartyPort(nullptr);
}

struct LabelCase {
    const char* label;
    engine::Vector3 placed;
    // GoogleTest finds this by argument-dependent lookup and prints the label for a failing case;
    // without it the parameter would show as raw bytes.
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.label; }
};

class TvActionScriptPositionLabels : public TvActionScriptConversionsTest, public testing::WithParamInterface<LabelCase> {};

// The object starts at local (1, 2, 3) under the stage; self lies at world (150, 60, 8), the offset is (0, 0, 1),
// x 10 and y 20; a hit target lies at local (5, 6, 7) and the boss's targets at world (130, 40, 0).
TEST_P(TvActionScriptPositionLabels, PlaceTheObject) {
    struct Party final : BattlePartyPort {
        std::optional<engine::Vector3> GetBossTargetCenter(const std::string&) const override {
            return engine::Vector3{130, 40, 0};
        }
    } party;
    SetBattlePartyPort(&party);
    Canvas(740);
    self->SetPosition({150, 60, 8});
    engine::Object& target = stage->CreateChild("Target");
    target.SetLocalPosition({5, 6, 7});
    player->HitTargetList.emplace_back(target);
    player->CreateOffset = {0, 0, 1};
    engine::Object& object = stage->CreateChild("Object");
    object.SetLocalPosition({1, 2, 3});
    player->SetPosition(object, GetParam().label, 10, 20);
    EXPECT_EQ(object.LocalPosition(), GetParam().placed);
    SetBattlePartyPort(nullptr);
}

// For "self", world (150, 60) is (50, 60) on the stage, and adding (10, 20) gives (60, 80) with
// the object's own z. "boss_target_center" likewise turns 130 into 30 and then 40, but takes z
// from the centre. The offset's z of 1 shows in the two "world" labels only, 3 + 1. Unknown and
// empty labels leave the object where it was.
INSTANTIATE_TEST_SUITE_P(
    Labels, TvActionScriptPositionLabels,
    testing::Values(LabelCase{"self", {60, 80, 3}}, LabelCase{"world", {10, 20, 4}}, LabelCase{"world_under", {10, -30, 4}},
                    LabelCase{"enemy_target_first", {15, 26, 7}}, LabelCase{"boss_target_center", {40, 60, 0}},
                    LabelCase{"local", {10, 20, 3}}, LabelCase{"local_add", {11, 22, 3}}, LabelCase{"nowhere", {1, 2, 3}},
                    LabelCase{"", {1, 2, 3}}));

// With no hit target the point is 200 units ahead of the self in x: 30 + 200 + 1 and 40 + 2. z
// stays the object's own 6, not the self's 50.
TEST_F(TvActionScriptConversionsTest, TheFirstEnemyTargetWithoutTargetsLiesAheadOfTheSelf) {
    self->SetLocalPosition({30, 40, 50});
    engine::Object& object = test.Create("Object");
    object.SetLocalPosition({0, 0, 6});
    player->SetPosition(object, "enemy_target_first", 1, 2);
    EXPECT_EQ(object.LocalPosition(), (engine::Vector3{231, 42, 6}));
}

TEST_F(TvActionScriptConversionsTest, WorldUnderOnATallCanvasKeepsTheDistanceToTheBottom) {
    Canvas(740);
    engine::Object& under = test.Create("Under");
    engine::Object& world = test.Create("World");
    player->SetPosition(under, "world_under", 5, 5);
    player->SetPosition(world, "world", 5, 5);
    EXPECT_FLOAT_EQ(world.LocalPosition().y - under.LocalPosition().y, 50);
}

// An actor that is neither a member nor a boss gets no parent, even though "EnemysFrontEffects"
// exists. For the boss that object wins over the layer the self still hangs under.
TEST_F(TvActionScriptConversionsTest, EffectsOfBattleActorsGoToTheirLayer) {
    struct Party final : BattlePartyPort {
        bool IsPartyMember(const engine::Object& object) const override { return object.Name() == "Member"; }
    } party;
    struct Enemies final : BattleEnemyPort {
        bool IsBoss(const engine::Object& object) const override { return object.Name() == "Boss"; }
    } enemies;
    SetBattlePartyPort(&party);
    SetBattleEnemyPort(&enemies);
    engine::Object& front = test.Create("EnemysFrontEffects");
    EXPECT_EQ(player->getEffectParent(), nullptr);
    engine::Object& layer = test.Create("Party");
    self->SetParent(&layer);
    self->SetName("Member");
    EXPECT_EQ(player->getEffectParent(), &layer);
    self->SetName("Boss");
    EXPECT_EQ(player->getEffectParent(), &front);
    SetBattlePartyPort(nullptr);
    SetBattleEnemyPort(nullptr);
}

}  // namespace
