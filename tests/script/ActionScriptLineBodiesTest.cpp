// The words that set up and lay a line of delayed effects, and "laser".
#include "PlayerFixture.h"
#include "SkeletonBodyFixture.h"

#include "platform/SkeletonAnimation.h"
#include "script/ActionScriptLineBodies.h"
#include "script/BattlePartyPort.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/MotionSpritePrimitive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using engine::Vector3;

// Compares each axis by itself within 0.001, since the points come out of divisions and
// transforms. The text names the element when several are checked in a loop.
void LineExpectNear(Vector3 actual, Vector3 expected, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

/// The boss's target panels centre on the given world point.
struct LineParty final : BattlePartyPort {
    // Notes which section asked, then answers with the centre. Resetting center plays a battle
    // without target panels. The method is const, so the list of questions is mutable.
    std::optional<Vector3> GetBossTargetCenter(const std::string& action) const override {
        actions.push_back(action);
        return center;
    }
    std::optional<Vector3> center = Vector3{110, 220, 0};
    mutable std::vector<std::string> actions;
};

/// A body whose hit point is set by the test.
struct LineTargetBody final : CharacterBodyBehaviour {
    // The point is local to the target. Target leaves its object where it was created, so the
    // tests can read the hit point as a world position.
    Vector3 GetHitLocalPosition() const override { return hit; }
    Vector3 hit;
};

/// The battle field "Field" at (10, 20, 0) holds the marker "dm" and "SkillStartPos" (local x 150);
/// "BattleParty" holds the line's elements.
class ActionScriptLineBodiesTest : public script_test::PlayerFixture {
protected:
    // The field is moved off the origin on purpose: a point given in the world and the same point
    // seen from the field then differ by (10, 20), and a mix-up of the two shows in the results.
    void SetUp() override {
        PlayerFixture::SetUp();
        UsePorts(field, party, enemies);
        engine::Object& stage = test.Create("Field");
        stage.SetLocalPosition({10, 20, 0});
        dm = &stage.CreateChild("dm");
        stage.CreateChild("SkillStartPos").SetLocalPosition({150, 0, 0});
        battleParty = &test.Create("BattleParty");
    }
    /// The elements laid so far, in creation order.
    std::vector<engine::Object*> Elements() const {
        // The elements are children of "BattleParty", so their order there is the order in which
        // they were laid. Elements whose life has ended are gone from the list.
        std::vector<engine::Object*> made;
        for (std::size_t i = 0; i < battleParty->ChildCount(); ++i) made.push_back(&battleParty->Child(i));
        return made;
    }
    std::vector<Vector3> ElementPositions() const {
        std::vector<Vector3> at;
        for (const engine::Object* element : Elements()) at.push_back(element->LocalPosition());
        return at;
    }
    /// Steps until the scheduler has played what falls due within the seconds from now.
    void StepSeconds(float seconds) {
        // Goes in whole frames and stops at the first one that reaches the time. The tests use
        // multiples of 0.125 s, the length of a frame, so they stop where they mean to.
        const float until = scheduler->AnimationTime() + seconds;
        while (scheduler->AnimationTime() < until) test.Step();
    }
    /// A sprite effect whose default sprite is the given width.
    engine::Object& SpriteEffect(float width) {
        // Builds a bundle with a single motion frame whose width appears in the motion text and in
        // the sheet alike. The laser divides by this width, and a width of 0 is allowed to test
        // just that.
        const std::string frame = "e00090," + std::string("1,0,0,") + std::to_string(width) + ",16\n";
        WriteBundle("Download/Effect/Pack_e00090",
                    {Text("Other/all_motion.bytes", "e00090,anchor,0,0," + std::to_string(width) + ",16\n" + frame),
                     Sheet("Image/all_0.png", {{"e00090-00", 0, 0, width, 16}})});
        engine::Object* effect = CharacterManager::getInstance()->LoadCharacterEx("e", 90, "EffectDefault", "e00090",
                                                                                  &test.Create("Effects"));
        // An ASSERT cannot stand here, as it returns without a value and this function returns a
        // reference.
        EXPECT_NE(effect, nullptr);
        // Effects go when their motion ends; this one is kept for the test.
        effect->GetComponent<CharacterBodyBehaviour>()->SetMotionRepeat(true);
        return *effect;
    }
    /// An object with a body whose hit point is given.
    engine::Object& Target(Vector3 hit) {
        engine::Object& target = test.Create("Target");
        target.AddComponent<LineTargetBody>().hit = hit;
        return target;
    }

    BattleFieldPort field;
    LineParty party;
    BattleEnemyPort enemies;
    engine::Object* dm = nullptr;
    engine::Object* battleParty = nullptr;
};

// The expected positions also fix the number of elements. A case with a log text demands that
// message exactly once, and with an empty one the log is not checked.
struct LineLayCase {
    const char* name;
    const char* setUp;  // lines at time 0, before "line_create" plays at 0.5
    std::vector<Vector3> expected;
    std::vector<int> madeBy;  // how many exist at 0.25 s, 1.25 s and 2.25 s after the line plays
    const char* log = "";
};
// GoogleTest finds this by the argument's type and shows the case's name when a test fails, in
// place of the bytes of the struct.
void PrintTo(const LineLayCase& c, std::ostream* out) { *out << c.name; }

class ActionScriptLineLay : public ActionScriptLineBodiesTest, public testing::WithParamInterface<LineLayCase> {};

TEST_P(ActionScriptLineLay, LaysOneElementPerStepFromTheStartCreateSpanApart) {
    const LineLayCase& c = GetParam();
    // Loop and a life time of 0 keep every element in the scene, so the number of children is the
    // number laid so far.
    TvActionScript& player =
        PlaySection(std::string("0 - line_loop true\n0 - line_life_time 0\n") + c.setUp + "0.5 - line_create e00001\n");
    StepTo(player, 0.5f);
    test.Step();
    std::vector<int> made;
    for (int second = 0; second < 3; ++second) {
        // The first stretch is a quarter second and the others a full one. Every count is thus
        // taken 0.25 s after a whole second, clear of the moments when elements arrive.
        StepSeconds(second == 0 ? 0.25f : 1);
        made.push_back(static_cast<int>(Elements().size()));
    }
    EXPECT_EQ(made, c.madeBy);
    const std::vector<Vector3> at = ElementPositions();
    ASSERT_EQ(at.size(), c.expected.size());
    for (std::size_t i = 0; i < at.size(); ++i) LineExpectNear(at[i], c.expected[i], "element " + std::to_string(i));
    // The request is taken back once the line has been laid, so the record does not ask for it a
    // second time.
    EXPECT_FALSE(player.LineEffect().CreateEffect);
    if (*c.log) {
        EXPECT_EQ(Logged(c.log), 1) << logged;
    }
}

// A step is speed times span, 300 unless the case sets them. The count is the whole steps in the
// length plus one, and the elements are spread evenly from end to end: 650 / 300 gives 2 steps, so
// 3 elements 325 apart. With speed 100 and span 0.5 a step is 50, and 160 gives 3 steps, so 4
// elements 53.333 apart. Depth does not count towards the length.
INSTANTIATE_TEST_SUITE_P(
    Lines, ActionScriptLineLay,
    testing::Values(LineLayCase{"a line of 650 at speed 300 and span 1 has three",
                                "0 - line_start pos world 0 0\n0 - line_end pos world 650 0\n",
                                {{0, 0, 0}, {325, 0, 0}, {650, 0, 0}},
                                {1, 2, 3}},
                    LineLayCase{"a slanted line spreads its depth too",
                                "0 - line_start pos world 0 0\n0 - line_end pos self 400 540\n",
                                {{0, 0, 0}, {195, 260, -0.25f}, {390, 520, -0.5f}},
                                {1, 2, 3}},
                    LineLayCase{"a line shorter than a step has one at the start",
                                "0 - line_start pos world 10 10\n0 - line_end pos world 200 10\n",
                                {{10, 10, 0}},
                                {1, 1, 1}},
                    LineLayCase{"a line along the depth only has length 0",
                                "0 - line_start pos self 0 0\n0 - line_end pos world -10 -20\n",
                                {{-10, -20, -0.5f}},
                                {1, 1, 1}},
                    LineLayCase{"a speed of 0 lays one at the start",
                                "0 - line_speed 0\n0 - line_start pos world 5 0\n0 - line_end pos world 650 0\n",
                                {{5, 0, 0}},
                                {1, 1, 1},
                                "is not above 0, one element at the start"},
                    LineLayCase{"a span below 0 lays one at the start",
                                "0 - line_span -1\n0 - line_start pos world 5 0\n0 - line_end pos world 650 0\n",
                                {{5, 0, 0}},
                                {1, 1, 1},
                                "is not above 0, one element at the start"},
                    LineLayCase{"a faster line with a shorter span",
                                "0 - line_speed 100\n0 - line_span 0.5\n0 - line_start pos world 0 0\n"
                                "0 - line_end pos world 0 -160\n",
                                {{0, 0, 0}, {0, -53.333f, 0}, {0, -106.667f, 0}, {0, -160, 0}},
                                {1, 3, 4}}));

// A step of 0.001 * 0.0001 would ask for about ten billion elements. The cap of 1000 leaves 999
// gaps over 999 units, so the neighbours lie 1 apart and the last one still sits on the end point.
TEST_F(ActionScriptLineBodiesTest, AnEndlessCountIsCappedAtAThousandElementsSpreadOverTheLine) {
    PlaySection(
        "0 - line_loop true\n0 - line_speed 0.001\n0 - line_span 0.0001\n0 - line_end pos world 999 0\n"
        "0.125 - line_create e00001\n");
    // A thousand elements 0.0001 s apart take 0.1 s. With the start at 0.125 s all of them are
    // there well before 0.5 s.
    StepSeconds(0.5f);
    const std::vector<Vector3> at = ElementPositions();
    ASSERT_EQ(at.size(), ActionScriptLineBodies::MaxElements);
    LineExpectNear(at[1], {1, 0, 0});
    LineExpectNear(at.back(), {999, 0, 0});
    EXPECT_EQ(Logged("units is laid with 1000 elements"), 1) << logged;
}

TEST_F(ActionScriptLineBodiesTest, EachElementGoesItsLifeTimeAfterItCameAndALifeOfZeroKeepsIt) {
    TvActionScript& player = PlaySection(
        "0 - line_loop true\n0 - line_life_time 0.5\n0 - line_end pos world 650 0\n0 - line_create e00001\n");
    std::vector<int> live;
    for (int quarter = 0; quarter < 10; ++quarter) {
        // The count is taken before stepping, so entry n shows the moment n / 4 s. The element
        // created at 0 is there in the entries for 0 and 0.25 s and already gone at 0.5 s, when
        // its life is exactly over.
        live.push_back(static_cast<int>(Elements().size()));
        StepSeconds(0.25f);
    }
    // Created at 0, 1 and 2 s, each gone half a second later.
    EXPECT_EQ(live, (std::vector<int>{1, 1, 0, 0, 1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(player.LineEffect().LifeTime, 0.5f);
}

// The length 300 is exactly one step, which still gives a second element, at the end point. It
// comes 1 s after the first, at 1.125 s, within the 1.5 s stepped.
TEST_F(ActionScriptLineBodiesTest, ElementsTakeTheScaleMaterialAndLoopAndSitUnderBattleParty) {
    PlaySection(
        "0 - line_scale 2 3\n0 - line_material EffectAdd\n0 - line_loop TRUE\n0 - line_life_time 0\n"
        "0 - line_end pos world 300 0\n0.125 - line_create e00001\n");
    StepSeconds(1.5f);
    const std::vector<engine::Object*> made = Elements();
    ASSERT_EQ(made.size(), 2U);
    for (const engine::Object* element : made) {
        // The script's scale has two numbers and the record keeps a depth of 0 for them. The
        // elements must get 1 there.
        EXPECT_EQ(element->LocalScale(), (Vector3{2, 3, 1}));
        EXPECT_EQ(element->Parent(), battleParty);
        EXPECT_TRUE(element->GetComponent<CharacterBodyBehaviour>()->GetMotionRepeat(false));
    }
    // The material cannot be found here, so the message stands as proof that the name from the
    // script reached both elements, once for each.
    EXPECT_EQ(Logged("no material EffectAdd"), 2) << logged;
}

// Good values are written at time 0 and a bad line for six of the words follows at 0.125 s. The
// record must still hold the good values, which also rules out a half-written one:
// "line_random_pos 1 y" has a readable first number, yet x stays 4.
TEST_F(ActionScriptLineBodiesTest, TheWordsWriteTheRecordAndABadNumberOrFlagWritesNothing) {
    TvActionScript& player = PlaySection(
        "0 - line_speed 120\n0 - line_span 0.25\n0 - line_life_time 2\n0 - line_loop true\n"
        "0 - line_material NormalMul\n0 - line_random_pos 4 5\n0 - line_scale 2 3\n"
        "0.125 - line_speed fast\n0.125 - line_span\n0.125 - line_loop yes\n0.125 - line_random_pos 1 y\n"
        "0.125 - line_scale 7\n0.125 - line_life_time -\n");
    StepTo(player, 0.25f);
    const LineEffectScriptData& record = player.LineEffect();
    EXPECT_EQ(record.MoveSpeed, 120);
    EXPECT_EQ(record.CreateSpan, 0.25f);
    EXPECT_EQ(record.LifeTime, 2);
    EXPECT_TRUE(record.Loop);
    EXPECT_EQ(record.Material, "NormalMul");
    EXPECT_EQ(record.RandomPos, (Vector3{4, 5, 0}));
    EXPECT_EQ(record.Scale, (Vector3{2, 3, 0}));
    // Each of these words appears in one good and one bad line, so a count of 1 means that the bad
    // line is logged and the good one is not.
    for (const char* word : {"line_speed", "line_span", "line_loop", "line_random_pos", "line_scale", "line_life_time"})
        EXPECT_EQ(Logged(word), 1) << word << "\n" << logged;
}

// The record is reset by LoadAction itself, as the checks come before any step. The only line of B
// waits until 1 s, so the speed of 300 is the initial value and not one from the script. The other
// tests build on these initial values when they leave a word out.
TEST_F(ActionScriptLineBodiesTest, ANewSectionStartsFromTheInitialRecord) {
    Script("Test",
           "[A]\n0 - line_speed 50\n0 - line_material NormalMul\n0 - line_end pos world 5 6\n[B]\n1 - line_speed 5\n");
    engine::Object& own = test.Create("Player");
    TvActionScript& player = own.AddComponent<TvActionScript>();
    player.Setup("Test", nullptr);
    player.LoadAction("A");
    test.Step();
    ASSERT_EQ(player.LineEffect().MoveSpeed, 50);
    player.LoadAction("B");
    EXPECT_EQ(player.LineEffect().MoveSpeed, 300);
    EXPECT_EQ(player.LineEffect().Material, "NormalAdd");
    EXPECT_EQ(player.LineEffect().EndPos, Vector3{});
}

// Speed 65 and the initial span of 1 make steps of 65, and 650 holds ten of them, so there are 11
// elements. The last comes 10 s after the line plays at 0.125 s, so 11 s are enough.
TEST_F(ActionScriptLineBodiesTest, TheSpreadIsDrawnAnewForEachElementWithinItsBounds) {
    PlaySection(
        "0 - line_loop true\n0 - line_life_time 0\n0 - line_speed 65\n0 - line_random_pos 30 40\n"
        "0 - line_end pos world 650 0\n0.125 - line_create e00001\n");
    StepSeconds(11);
    const std::vector<Vector3> at = ElementPositions();
    ASSERT_EQ(at.size(), 11U);
    std::set<float> xs, ys;
    for (std::size_t i = 0; i < at.size(); ++i) {
        // Without the spread element i would lie at x = 65 * i and y = 0. What remains is its own
        // shift, at most 30 across and 40 up or down, with the depth left alone.
        const float dx = at[i].x - 65 * static_cast<float>(i);
        EXPECT_LE(std::abs(dx), 30 + 1e-3f) << i;
        EXPECT_LE(std::abs(at[i].y), 40 + 1e-3f) << i;
        EXPECT_EQ(at[i].z, 0) << i;
        xs.insert(dx);
        ys.insert(at[i].y);
    }
    // One draw for the whole line would leave a single value in each set. More than five out of
    // eleven show that the shift is drawn per element.
    EXPECT_GT(xs.size(), 5U);
    EXPECT_GT(ys.size(), 5U);
}

// One element has come when B is loaded, and the other two, due at 1 and 2 s, must still arrive.
// B's "line_speed 5" changes the player's record but not the line that is already under way.
TEST_F(ActionScriptLineBodiesTest, ALaidLineGoesOnAfterANewSectionStarts) {
    Script("Test", "[A]\n0 - line_loop true\n0 - line_life_time 0\n0 - line_end pos world 650 0\n"
                   "0 - line_create e00001\n[B]\n0 - line_speed 5\n");
    TvActionScript& player = test.Create("Player").AddComponent<TvActionScript>();
    player.Setup("Test", nullptr);
    player.LoadAction("A");
    StepSeconds(0.5f);
    ASSERT_EQ(Elements().size(), 1U);
    player.LoadAction("B");
    StepSeconds(2);
    EXPECT_EQ(Elements().size(), 3U);
}

// Points through the field at (10, 20): "dm" at its origin, the player's object at world (60, 70).
struct LinePointCase {
    const char* name;
    const char* params;
    std::optional<Vector3> expected;  // none: the point before stays
};
void PrintTo(const LinePointCase& c, std::ostream* out) { *out << c.name; }

class ActionScriptLinePoint : public ActionScriptLineBodiesTest,
                              public testing::WithParamInterface<std::tuple<const char*, LinePointCase>> {};

// The point is first set to (1, 2), then the form under test plays at 0.125 s. A form that is
// refused leaves (1, 2), which could not be told from an untouched point if both were the origin.
TEST_P(ActionScriptLinePoint, SetsItsPointOrKeepsIt) {
    const auto& [word, c] = GetParam();
    const bool start = std::string(word) == "line_start";
    TvActionScript& player = PlaySection(std::string("0 - ") + word + " pos world 1 2\n0.125 - " + word + " " +
                                             c.params + "\n",
                                         nullptr, [](engine::Object& own) { own.SetLocalPosition({60, 70, 0}); });
    StepTo(player, 0.25f);
    const Vector3 point = start ? player.LineEffect().StartPos : player.LineEffect().EndPos;
    LineExpectNear(point, c.expected.value_or(Vector3{1, 2, 0}));
    // The other end must still be at the origin, so neither word writes the point of the other.
    LineExpectNear(start ? player.LineEffect().EndPos : player.LineEffect().StartPos, {});
}

// Both words run through all seven forms. "pos self" turns the world position into the field's: 60
// + 5 - 10 = 55 and 70 + 6 - 20 = 56. "pos world" takes its numbers unchanged. The front line has
// its x of 150 from "SkillStartPos" and its y from the panels, 220 - 20 = 200, and "pos
// select_front" adds its offset to that.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ActionScriptLinePoint,
    testing::Combine(testing::Values("line_start", "line_end"),
                     testing::Values(LinePointCase{"the front line", "select_front", Vector3{150, 200, 22}},
                                     LinePointCase{"pos self", "pos self 5 6", Vector3{55, 56, -0.5f}},
                                     LinePointCase{"pos world", "pos world 7 8", Vector3{7, 8, 0}},
                                     LinePointCase{"pos on the front line", "pos select_front 1 2",
                                                   Vector3{151, 202, 21.5f}},
                                     LinePointCase{"pos of another kind is where dm is", "pos other", Vector3{}},
                                     LinePointCase{"slot without a skeletal owner", "slot line1", std::nullopt},
                                     LinePointCase{"an unknown kind", "under 3 4", std::nullopt})));

// The port is asked with the name of the section being played, here "A".
TEST_F(ActionScriptLineBodiesTest, TheFrontLineAsksForTheBossPanelsOfTheSection) {
    PlaySection("0 - line_start select_front\n1 - line_speed 1\n");
    EXPECT_EQ(party.actions, std::vector<std::string>{"A"});
    // The second player finds no panels, but "dm" is shared through the field and still stands
    // where the first one moved it, so the point is the same as before.
    party.center.reset();
    // Without panels dm stays where it was put.
    TvActionScript& again = PlaySection("0 - line_end select_front\n");
    LineExpectNear(again.LineEffect().EndPos, {150, 200, 22});
}

TEST_F(ActionScriptLineBodiesTest, ASlotPointTakesTheSlotAsADirectionOfTheSkeletalOwner) {
    // The owner is scaled by 2 and moved to x = 30, so that a slot taken as a point and one taken
    // as a direction give different results.
    auto skeletal = [](engine::Object& own) {
        own.CreateChild("Body").CreateChild("Image").AddComponent<platform::SkeletonAnimation>().SetSkeletonData(
            script_test::SkeletonBodyFixture::SampleSkeleton());
        own.AddComponent<CharacterBodySkeleton>();
        own.SetLocalPosition({30, 0, 0});
        own.SetLocalScale({2, 2, 2});
    };
    TvActionScript& player = PlaySection("0 - line_start slot line1\n0 - line_end slot missing\n", nullptr, skeletal);
    // The slot at (30, 240, -1) in the world; halved as a direction, then seen from the field.
    LineExpectNear(player.LineEffect().StartPos, {5, 100, -0.5f});
    // No visible slot of that name is at the world origin.
    LineExpectNear(player.LineEffect().EndPos, {-10, -20, 0});
}

struct LaserCase {
    const char* name;
    const char* param;
    Vector3 hit;  // the target's hit point, local
    float width;  // of the default sprite
    Vector3 scale;
    float angle;  // about the depth axis
};
void PrintTo(const LaserCase& c, std::ostream* out) { *out << c.name; }

class ActionScriptLaser : public ActionScriptLineBodiesTest, public testing::WithParamInterface<LaserCase> {};

TEST_P(ActionScriptLaser, StretchesAndTurnsTheEffectOntoTheTarget) {
    const LaserCase& c = GetParam();
    engine::Object& laser = SpriteEffect(c.width);
    // The scale of 3 along x is to be replaced, while 2 and 1 are to stay. The depth of 7 differs
    // from that of the targets, so a distance that included depth would give another stretch.
    laser.SetLocalPosition({100, 50, 7});
    laser.SetLocalScale({3, 2, 1});
    TvActionScript& player = PlaySection(std::string("0.125 obj laser ") + c.param + "\n", &laser);
    // The target is added after the section has started, in time for the laser's line at 0.125 s.
    player.HitTargetList.emplace_back(Target(c.hit));
    StepTo(player, 0.25f);
    LineExpectNear(laser.LocalScale(), c.scale);
    EXPECT_NEAR(laser.LocalRotation().EulerZ(), c.angle, 1e-3f);
    // Only the sprite of width 0 is logged, since no stretch can be worked out from it.
    EXPECT_EQ(Logged("its scale is kept"), c.width == 0 ? 1 : 0) << logged;
}

// The stretch is the flat distance over the sprite's width: from (100, 50) to (500, 50) it is 400
// / 100 = 4. To (70, 90) the way is (-30, 40), so 50 / 10 = 5 at about 126.87 degrees. Angles
// count from 0 to 360, so straight down is 270.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionScriptLaser,
    testing::Values(LaserCase{"400 to the right over 100", "hit", {500, 50, 0}, 100, {4, 2, 1}, 0},
                    LaserCase{"up and to the left", "hit", {70, 90, -3}, 10, {5, 2, 1}, 180 - 53.1301f},
                    LaserCase{"straight down", "hit", {100, -150, 0}, 50, {4, 2, 1}, 270},
                    LaserCase{"a sprite of width 0 keeps the scale but turns", "hit", {100, 90, 0}, 0, {3, 2, 1}, 90}));

/// Without a hit target to aim at the laser takes the stretch 1 and the direction (1, 1, 1).
class ActionScriptLaserUnaimed : public ActionScriptLineBodiesTest, public testing::WithParamInterface<const char*> {};

TEST_P(ActionScriptLaserUnaimed, TakesStretchOneAndTheDiagonal) {
    engine::Object& laser = SpriteEffect(100);
    laser.SetLocalScale({3, 2, 1});
    TvActionScript& player = PlaySection(std::string("0.125 obj laser ") + GetParam() + "\n", &laser);
    const std::string kind = GetParam();
    // "hit" plays with an empty list. The other kinds do get a live target, so with "other" and
    // the empty parameter it is the word that keeps the laser from aiming.
    if (kind != "hit") player.HitTargetList.emplace_back(Target({500, 0, 0}));
    // The destroyed target is put in front of the live one. The laser must still count as unaimed,
    // which shows that it looks at the first target and does not move on to the next.
    if (kind == "hit gone") {
        engine::Object& gone = Target({500, 0, 0});
        player.HitTargetList.insert(player.HitTargetList.begin(), engine::Ref<engine::Object>(gone));
        test.runtime.DestroyImmediate(gone);
    }
    StepTo(player, 0.25f);
    LineExpectNear(laser.LocalScale(), {1, 2, 1});
    const float third = 1 / std::sqrt(3.0f);
    // The direction (1, 1, 1) leaves the picture's plane, so the angle about the depth axis would
    // not describe it. The test turns the x axis instead and compares it with the diagonal of
    // length 1.
    LineExpectNear(laser.LocalRotation() * Vector3{1, 0, 0}, {third, third, third});
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionScriptLaserUnaimed, testing::Values("hit", "other", "", "hit gone"));

TEST_F(ActionScriptLineBodiesTest, ALaserWithoutADefaultSpriteKeepsItsScaleAndOneWithoutSpriteBodyIsLeftAlone) {
    // No bundle is written for this effect, so it has a sprite body but no default sprite and
    // hence no width to divide by. "Plain" has no sprite body at all.
    engine::Object* bare = CharacterManager::getInstance()->LoadCharacterEx("e", 1, "EffectDefault", "e00001",
                                                                            &test.Create("Effects"));
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bare->GetComponent<CharacterBodyImage>(), nullptr);
    bare->GetComponent<CharacterBodyImage>()->SetMotionRepeat(true);
    bare->SetLocalScale({3, 2, 1});
    engine::Object& plain = test.Create("Plain");
    plain.SetLocalScale({3, 2, 1});
    TvActionScript& player = PlaySection("0.125 obj laser hit\n0.125 plain laser hit\n", bare);
    // Registered under the name its line uses, before that line plays at 0.125 s.
    player.AddObject("plain", plain);
    player.HitTargetList.emplace_back(Target({0, 300, 0}));
    StepTo(player, 0.25f);
    EXPECT_EQ(bare->LocalScale(), (Vector3{3, 2, 1}));
    // The body without a sprite is still turned towards the target straight above it. The single
    // message belongs to it, as the plain object is passed over without one.
    EXPECT_NEAR(bare->LocalRotation().EulerZ(), 90, 1e-3f);
    EXPECT_EQ(Logged("its scale is kept"), 1) << logged;
    EXPECT_EQ(plain.LocalScale(), (Vector3{3, 2, 1}));
    EXPECT_EQ(plain.LocalRotation(), engine::Quaternion::Identity());
}

TEST_F(ActionScriptLineBodiesTest, TheSampleLaserStripReachesItsTargetFromItsPivot) {
    // The test needs the real bundle and is skipped, not failed, where the samples are not at
    // hand.
    if (!CopySample("Download/Effect/Pack_e00031"))
        GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    engine::Object* laser = CharacterManager::getInstance()->LoadCharacterEx("e", 31, "EffectDefault", "e00031",
                                                                             &test.Create("Effects"));
    ASSERT_NE(laser, nullptr);
    const auto* image = laser->GetComponent<CharacterBodyImage>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->DefaultSprite(), nullptr);
    laser->GetComponent<CharacterBodyImage>()->SetMotionRepeat(true);
    EXPECT_EQ(image->DefaultSprite()->Rect().width, 128);
    // The strip starts at the effect's origin and runs along its x axis.
    const engine::Object* picture = laser->Find("Body/Image");
    ASSERT_NE(picture, nullptr);
    // The picture is 128 wide and its centre lies at 64, half of that, so its left edge is on the
    // effect's origin. Stretching the effect then moves only the far end.
    EXPECT_EQ(picture->LocalPosition().x, 64);
    TvActionScript& player = PlaySection("0.125 obj laser hit\n", laser);
    player.HitTargetList.emplace_back(Target({0, -512, 0}));
    StepTo(player, 0.25f);
    // The target is 512 below the origin, and 512 / 128 gives the stretch 4. The strip's far end,
    // local x 128, is sent through the same transform and has to land on the target.
    LineExpectNear(laser->LocalScale(), {4, 1, 1});
    LineExpectNear(laser->TransformPoint({128, 0, 0}), {0, -512, laser->Position().z});
}

}  // namespace
