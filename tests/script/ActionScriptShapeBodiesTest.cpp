// The words that turn, size and shake objects and adjust a character's shadow and frame timing.
#include "PlayerFixture.h"

#include "engine/TweenRunner.h"
#include "script/BattleEnemyPort.h"
#include "script/BattleFieldPort.h"
#include "script/BattlePartyPort.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/TvStretchHeigh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The shadow object itself is left alone: the port notes its name and the vector it was handed, so
// a test can check the third component too.
struct ShapeField final : BattleFieldPort {
    void SetShadowOffset(engine::Object& shadow, engine::Vector3 offset) override {
        offsets.push_back({shadow.Name(), offset});
    }
    std::vector<std::pair<std::string, engine::Vector3>> offsets;
};

/// Objects named in enemies are ordinary enemies; UpdateUIScale is recorded.
struct ShapeEnemies final : BattleEnemyPort {
    // The name decides, so a test picks an enemy by calling its character "Enemy"; the default
    // name "Chara" is an ordinary character.
    bool IsEnemy(const engine::Object& object) const override { return object.Name() == "Enemy"; }
    void UpdateUIScale(engine::Object& enemy) override { rescaled.push_back(enemy.Name()); }
    std::vector<std::string> rescaled;
};

class ActionScriptShapeBodiesTest : public script_test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        UsePorts(field, party, enemies);
    }
    /// A skeletal character with a child "Body" at its rest.
    engine::Object& Character(const std::string& name = "Chara") {
        // The child is there before the skeleton component is added, so the component finds it
        // however early it looks. It has no shadow until a test sets one.
        engine::Object& chara = test.Create(name);
        chara.CreateChild("Body");
        chara.AddComponent<CharacterBodySkeleton>();
        return chara;
    }
    engine::TweenRunner& Tweens() { return test.runtime.Tweens(); }

    ShapeField field;
    BattlePartyPort party;
    ShapeEnemies enemies;
};

struct ShapeAtOnceCase {
    // The word and its arguments; the test puts "0 obj " before them. The subject starts at angle
    // 45 and scale {1, 1, 5}, so a row that expects those values says that the word changes
    // nothing.
    const char* line;
    float angle;
    engine::Vector3 scale;
};

class ActionScriptShapeAtOnce : public ActionScriptShapeBodiesTest,
                                public testing::WithParamInterface<ShapeAtOnceCase> {};

// No step follows PlaySection, so the new value must be there as soon as the line has played,
// without a tween.
TEST_P(ActionScriptShapeAtOnce, ReplacesTheRotationOrScale) {
    engine::Object& subject = test.Create("Subject");
    subject.SetLocalEulerZ(45);
    subject.SetLocalScale({1, 1, 5});
    PlaySection(std::string("0 obj ") + GetParam().line + "\n", &subject);
    EXPECT_NEAR(subject.LocalEulerZ(), GetParam().angle, 1e-3);
    EXPECT_EQ(subject.LocalScale(), GetParam().scale);
}

// An empty range makes rand_rot predictable. "scale 2 3" sets the depth scale to 1 where the
// subject had 5, unlike scaleTo, which keeps it. An argument that is no number drops the whole
// word: "scale 2 y" does not apply the readable 2 either.
INSTANTIATE_TEST_SUITE_P(Words, ActionScriptShapeAtOnce,
                         testing::Values(ShapeAtOnceCase{"rot 30", 30, {1, 1, 5}},
                                         ShapeAtOnceCase{"rand_rot 90 90", 90, {1, 1, 5}},
                                         ShapeAtOnceCase{"scale 2 3", 45, {2, 3, 1}},
                                         ShapeAtOnceCase{"rot x", 45, {1, 1, 5}},
                                         ShapeAtOnceCase{"scale 2 y", 45, {1, 1, 5}}));

// Twenty draws sample the range; the margin of 1e-3 allows for rounding when an angle is set and
// read back.
TEST_F(ActionScriptShapeBodiesTest, RandRotStaysWithinItsRange) {
    for (int i = 0; i < 20; ++i) {
        engine::Object& turned = test.Create("Turned");
        TvActionScript& player = PlaySection("0 obj rand_rot 10 20\n", &turned);
        EXPECT_GE(turned.LocalEulerZ(), 10 - 1e-3);
        EXPECT_LE(turned.LocalEulerZ(), 20 + 1e-3);
        // Each round makes its own player, so the last one is removed before the next starts.
        test.runtime.Destroy(player.GetObject());
    }
}

TEST_F(ActionScriptShapeBodiesTest, RotToTweensTheWorldAngleToItsAngleAndSetsTheTweenFlag) {
    engine::Object& parent = test.Create("Parent");
    // The turned parent tells world from local angle: the subject starts at 20 in the world though
    // its own angle is 0.
    parent.SetLocalEulerZ(20);
    engine::Object& subject = parent.CreateChild("Subject");
    PlaySection("0 obj rotTo linear 90 0.5\n", &subject);
    test.Step();
    // PlaySection has already taken one step of 0.125 s and this is the second, so half of the 0.5
    // s is over: 20 + (90 - 20) / 2 = 55. A tween of the local angle would show another value.
    EXPECT_NEAR(subject.Rotation().EulerZ(), 55, 1e-2) << "two steps of four";
    test.Step(2);
    EXPECT_NEAR(subject.Rotation().EulerZ(), 90, 1e-2);
    // World angle 90 less the parent's 20.
    EXPECT_NEAR(subject.LocalEulerZ(), 70, 1e-2);
    EXPECT_FALSE(Tweens().IsTweening(subject));
}

TEST_F(ActionScriptShapeBodiesTest, ScaleToScalesACharactersBodyAndLeavesItsOwnScale) {
    engine::Object& chara = Character();
    engine::Object& body = *chara.Find("Body");
    // A depth scale other than 1 shows that the tween takes just x and y from the line and keeps
    // z.
    body.SetLocalScale({1, 1, 4});
    PlaySection("0 obj scaleTo unknownEase 2 3 0.25\n", &chara);
    // The tween lasts two steps and PlaySection took the first, so x is halfway from 1 to 2. An
    // ease that is not linear would miss 1.5 here.
    EXPECT_NEAR(body.LocalScale().x, 1.5f, 1e-3) << "an unknown ease is linear";
    test.Step();
    EXPECT_EQ(body.LocalScale(), (engine::Vector3{2, 3, 4}));
    // The character's own scale must stay at one, or the body would be scaled twice over.
    EXPECT_EQ(chara.LocalScale(), engine::Vector3::One());
}

// Without a character body the object's own scale is the target. The steps run past the 0.25 s, so
// the end value has to be reached exactly and then stay.
TEST_F(ActionScriptShapeBodiesTest, ScaleToScalesAPlainObjectKeepingItsDepthScale) {
    engine::Object& subject = test.Create("Subject");
    subject.SetLocalScale({1, 1, 5});
    PlaySection("0 obj scaleTo easeOutQuad 0.5 0.5 0.25\n", &subject);
    test.Step(3);
    EXPECT_EQ(subject.LocalScale(), (engine::Vector3{0.5f, 0.5f, 5}));
}

class ActionScriptShapeTweenFlag : public ActionScriptShapeBodiesTest,
                                   public testing::WithParamInterface<const char*> {};

// There is no step between LoadAction and the check, and the test registers no object as "obj".
// The flag therefore comes from building the line, before it plays or finds its subject.
TEST_P(ActionScriptShapeTweenFlag, IsRaisedWhenTheLineIsBuilt) {
    TvActionScript& player = Player(std::string("[A]\n0 obj ") + GetParam() + "\n");
    player.LoadAction("A");
    EXPECT_TRUE(player.m_TweenSet);
}

INSTANTIATE_TEST_SUITE_P(Words, ActionScriptShapeTweenFlag,
                         testing::Values("rotTo linear 1 1", "scaleTo linear 1 1 1", "shake 1", "shake_pro 1 1 1"));

struct ShakeSceneCase {
    // Whether a "Battle" object stands beside the scene manager; shaken names the object that is
    // then expected to move.
    bool battle;
    const char* shaken;
};

class ActionScriptShapeSystemShake : public ActionScriptShapeBodiesTest,
                                     public testing::WithParamInterface<ShakeSceneCase> {};

TEST_P(ActionScriptShapeSystemShake, ShakesTheBattleElseTheSceneManagerInWorldSpace) {
    engine::Object& manager = test.Create("SceneManager");
    // Must come before the lookup below, which dereferences what it finds under the expected name.
    if (GetParam().battle) test.Create("Battle");
    engine::Object& shaken = *test.runtime.Find(GetParam().shaken);
    // A rest away from the origin shows that the shake swings around the object's place and
    // returns there.
    shaken.SetPosition({3, 4, 0});
    PlaySection("0 system shake 0.5\n");
    EXPECT_TRUE(Tweens().IsTweening(shaken, engine::TweenKind::Shake));
    // With a battle in the scene the manager must stay still, or both would shake.
    if (GetParam().battle) {
        EXPECT_FALSE(Tweens().IsTweening(manager));
    }
    // The swing reaches at most 10 sideways and 5 up or down from the rest. With the step inside
    // PlaySection these three steps cover the 0.5 s.
    for (int frame = 0; frame < 3; ++frame) {
        test.Step();
        EXPECT_LE(std::abs(shaken.Position().x - 3), 10 + 1e-3);
        EXPECT_LE(std::abs(shaken.Position().y - 4), 5 + 1e-3);
    }
    test.Step(3);
    EXPECT_FALSE(Tweens().IsTweening(shaken));
    EXPECT_EQ(shaken.Position(), (engine::Vector3{3, 4, 0}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, ActionScriptShapeSystemShake,
                         testing::Values(ShakeSceneCase{false, "SceneManager"}, ShakeSceneCase{true, "Battle"}));

// The player's own object has no character body here. The subject starts at world x 10 and its
// parent then moves by 100: a local shake would end at 110, while this one holds the world point
// and ends at 10.
TEST_F(ActionScriptShapeBodiesTest, ShakeOfAnotherPlayerHoldsTheSubjectsWorldPoint) {
    engine::Object& parent = test.Create("Parent");
    engine::Object& subject = parent.CreateChild("Subject");
    subject.SetLocalPosition({10, 0, 0});
    PlaySection("0 obj shake 0.5\n", &subject);
    parent.SetPosition({100, 0, 0});
    test.Step(5);
    EXPECT_EQ(subject.Position(), (engine::Vector3{10, 0, 0}));
}

TEST_F(ActionScriptShapeBodiesTest, ShakeOfACharactersPlayerPutsTheBodyBackAndShakesItLocally) {
    engine::Object& chara = Character();
    engine::Object& body = *chara.Find("Body");
    // Lasts 10 s, far longer than the test, so it can end in time only by being stopped.
    Tweens().Shake(body, {100, 100, 0}, 10);
    test.Step();
    // The body must be off its rest here, else finding it at rest later would not prove that it
    // was put back.
    ASSERT_NE(body.LocalPosition(), engine::Vector3{});
    // The callback gives the player's own object a skeleton, which makes it a character's player;
    // the subject stays a separate object.
    PlaySection("0 obj shake 0.25\n", &chara, [](engine::Object& own) { own.AddComponent<CharacterBodySkeleton>(); });
    // Moving the character during the shake shows that the body is shaken in local space: it ends
    // at local zero and the character stays at 50.
    chara.SetPosition({50, 0, 0});
    test.Step(3);
    EXPECT_FALSE(Tweens().IsTweening(body)) << "the earlier shake was stopped";
    EXPECT_EQ(body.LocalPosition(), engine::Vector3{});
    EXPECT_EQ(chara.Position(), (engine::Vector3{50, 0, 0}));
}

// The subject has no child "Body", and the shake must not fall back to the subject itself: the
// count covers tweens on any object.
TEST_F(ActionScriptShapeBodiesTest, ShakeOfACharactersPlayerWithoutBodyDoesNothing) {
    engine::Object& subject = test.Create("Subject");
    PlaySection("0 obj shake 0.25\n", &subject, [](engine::Object& own) { own.AddComponent<CharacterBodySkeleton>(); });
    EXPECT_EQ(Tweens().Count(), 0U);
}

// The second line starts one step after the first, while that one still has most of its 1 s to
// run. Added together they could reach 34 sideways and 10 up; the limits of 4 and 8 hold only if
// the second replaces the first. At the end no tween is left, so the first was stopped and not
// just covered.
TEST_F(ActionScriptShapeBodiesTest, TwoShakeProLinesNeverAddUp) {
    engine::Object& chara = Character();
    engine::Object& body = *chara.Find("Body");
    PlaySection("0 obj shake_pro 30 2 1\n0.125 obj shake_pro 4 8 0.25\n", &chara);
    EXPECT_LE(std::abs(body.LocalPosition().y), 2 + 1e-3);
    for (int frame = 0; frame < 3; ++frame) {
        test.Step();
        EXPECT_LE(std::abs(body.LocalPosition().x), 4 + 1e-3);
        EXPECT_LE(std::abs(body.LocalPosition().y), 8 + 1e-3);
    }
    test.Step();
    EXPECT_FALSE(Tweens().IsTweening(body));
    EXPECT_EQ(body.LocalPosition(), engine::Vector3{});
}

// A child named "Body" is not enough: without a skeletal or sprite-frame component on the object
// no tween starts.
TEST_F(ActionScriptShapeBodiesTest, ShakeProNeedsASkeletalOrSpriteFrameBody) {
    engine::Object& plain = test.Create("Plain");
    plain.CreateChild("Body");
    PlaySection("0 obj shake_pro 4 4 1\n", &plain);
    EXPECT_EQ(Tweens().Count(), 0U);
}

// The log adds up over the three plays, so a count that stays at 1 means the skeletal character
// added no message. A span of 0 is raised to 1 with a message, and "1.5" is refused because a span
// is a whole number.
TEST_F(ActionScriptShapeBodiesTest, SpanReachesTheSpriteFrameBodyOnly) {
    engine::Object& sprite = test.Create("Sprite");
    sprite.AddComponent<CharacterBodyImage>();
    PlaySection("0 obj span 0\n", &sprite);
    EXPECT_EQ(Logged("0 frames per picture, 1 taken instead"), 1);
    PlaySection("0 obj span 0\n", &Character());
    EXPECT_EQ(Logged("0 frames per picture"), 1) << "a skeletal body has no frame span";
    PlaySection("0 obj span 1.5\n", &sprite);
    EXPECT_EQ(Logged("span: \"1.5\""), 1);
}

TEST_F(ActionScriptShapeBodiesTest, ShadowWordsSetTheShadowAndRescaleAnEnemysGauge) {
    engine::Object& enemy = Character("Enemy");
    engine::Object& shadow = test.Create("Shadow");
    enemy.GetComponent<CharacterBodySkeleton>()->SetShadowObject(&shadow);
    PlaySection("0 obj shadow_scale 2 0.5\n0 obj shadow_offset 4 -3\n", &enemy);
    // The scale is set on the shadow object itself, with depth 1; the offset goes through the
    // field port, also with 1 as its third component.
    EXPECT_EQ(shadow.LocalScale(), (engine::Vector3{2, 0.5f, 1}));
    ASSERT_EQ(field.offsets.size(), 1U);
    EXPECT_EQ(field.offsets[0].first, "Shadow");
    EXPECT_EQ(field.offsets[0].second, (engine::Vector3{4, -3, 1}));
    // One entry after two shadow words: the gauge is rescaled once, not once for each word.
    EXPECT_EQ(enemies.rescaled, std::vector<std::string>{"Enemy"});
}

// The name "Enemy" would allow the gauge to be rescaled, so the empty lists show that a body
// without a shadow ends both words before they reach either port.
TEST_F(ActionScriptShapeBodiesTest, ShadowWordsOnABodyWithoutShadowDoNothing) {
    PlaySection("0 obj shadow_scale 2 0.5\n0 obj shadow_offset 4 -3\n", &Character("Enemy"));
    EXPECT_TRUE(field.offsets.empty());
    EXPECT_TRUE(enemies.rescaled.empty());
}

TEST_F(ActionScriptShapeBodiesTest, TvStretchAddsTheStretchBehaviour) {
    engine::Object& subject = test.Create("Subject");
    PlaySection("0 obj tv_stretch\n", &subject);
    EXPECT_NE(subject.GetComponent<TvStretchHeigh>(), nullptr);
}

}  // namespace
