// The command words that create, find, layer and remove a script's objects and start script files.
#include "PlayerFixture.h"

#include "script/BattleEnemyPort.h"
#include "script/CharaPosZSetBehaviour.h"
#include "script/CharaTraceZBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterBodySkeleton.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/EventsPort.h"
#include "support/CaseNames.h"
#include "ui/ParticleEndDestroy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {


/// A character body that only keeps its motion repeat.
struct ObjectBodiesBody final : CharacterBodyBehaviour {
    // The override only stores the flag, so a test can read back what the "repeat" word passed on.
    void SetMotionRepeat(bool repeat) override { motionRepeat = repeat; }
    // Starts true, so a case that expects false shows that the script line reached the body.
    bool motionRepeat = true;
};

/// Objects named in bosses are bosses, each with a list of looping effects.
struct ObjectBodiesEnemies final : BattleEnemyPort {
    bool IsBoss(const engine::Object& object) const override { return bosses.contains(object.Name()); }
    // Returns null for an object that is no boss. For a boss, the first request makes an empty
    // list, and the pointer stays good while lists for other bosses are added, because a std::map
    // doesn't move its entries.
    std::vector<engine::Ref<engine::Object>>* CreateEffects(engine::Object& boss) override {
        return bosses.contains(boss.Name()) ? &loops[boss.Name()] : nullptr;
    }
    // Empty by default, so no object counts as a boss until a test fills in its name.
    std::set<std::string> bosses;
    std::map<std::string, std::vector<engine::Ref<engine::Object>>> loops;
};

/// Objects named in days are login-bonus views that have reached that day.
struct ObjectBodiesEvents final : EventsPort {
    // An object missing from days gives no value, which is how "is no login-bonus view" differs
    // from having reached a day.
    std::optional<int32_t> LoginBonusDays(const engine::Object& view) const override {
        const auto found = days.find(view.Name());
        if (found == days.end()) return std::nullopt;
        return found->second;
    }
    std::map<std::string, int32_t> days;
};

/// Records which objects were given a pause behaviour.
struct ObjectBodiesField final : BattleFieldPort {
    // Keeps the name rather than the object, so the record can still be read after the object is
    // gone.
    void AddPauseBehaviour(engine::Object& object) override { pausable.push_back(object.Name()); }
    std::vector<std::string> pausable;
};

// Shared by all tests here, plain and table-driven. It puts the three fake ports in place before a
// test makes its player, so the command words ask the fakes about bosses, login days and pausing.
struct ActionScriptObjectBodiesTest : script_test::PlayerFixture {
    void SetUp() override {
        PlayerFixture::SetUp();
        SetBattleEnemyPort(&enemies);
        SetEventsPort(&events);
        SetBattleFieldPort(&field);
        // The one prefab that scripts can create here. The sub-scripts name it as
        // "Prefabs/Pack_Box box", the bundle path followed by the asset.
        WriteBundle("Download/Prefabs/Pack_Box", {Text("box.prefab", R"({"name": "box"})")});
    }
    void TearDown() override {
        SetEventsPort(nullptr);
        SetBattleEnemyPort(nullptr);
        PlayerFixture::TearDown();
    }
    /// A player whose section "A" holds the lines, with the subject registered as "obj"; the section
    /// has started and its time-0 lines have played.
    TvActionScript& Play(const std::string& lines, engine::Object* subject = nullptr, engine::Object* self = nullptr) {
        // The section header is put in front of the lines, so callers pass only command lines,
        // each ending in a newline.
        TvActionScript& player = Player("[A]\n" + lines, self);
        player.LoadAction("A");
        // Must come before the step below, because the time-0 lines that name "obj" play in that
        // step.
        if (subject) player.AddObject("obj", *subject);
        test.Step();
        return player;
    }
    /// The player under "ActionScriptPlayers" that is not the one named "Player".
    TvActionScript* SubPlayer() const {
        for (engine::Object* child : players->Children())
            if (child->Name() != "Player") return child->GetComponent<TvActionScript>();
        // Reached when the main player is the only child, so null means that no sub-player was
        // made.
        return nullptr;
    }
    /// Steps while the object lives, up to the clock time; whether it still lives then.
    bool LivesUntil(const TvActionScript& player, const engine::Ref<engine::Object>& object, float clock) {
        while (object && player.Clock() < clock) test.Step();
        // The Ref turns false once its object is destroyed, so the loop ends at the destruction or
        // at the clock time, whichever comes first. The clock has to keep advancing while the
        // object lives, or the loop would not end.
        return static_cast<bool>(object);
    }

    ObjectBodiesEnemies enemies;
    ObjectBodiesEvents events;
    ObjectBodiesField field;
    // The layer tests compare a subject's parent with these three roots. They are made with the
    // fixture, so they exist before any script line plays.
    engine::Object& effects = test.Create("Effects");
    engine::Object& effectRoot = test.Create("EffectRoot");
    engine::Object& backEffect = test.Create("CanvasBackEffect");
    /// The subject of a table case.
    engine::Ref<engine::Object> watched;
};

/// The lines of section "A" played on the subject "obj" (prepared by arrange), then the check.
struct ObjectWordCase {
    // Serves as the test name suffix as well as the printed value, so it has to be unique in the
    // table and made of letters, digits or underscores.
    const char* what;
    std::string lines;
    // May be null when the subject needs no preparation. It runs before the player exists, so it
    // can't look at script state.
    std::function<void(ActionScriptObjectBodiesTest&, engine::Object& subject)> arrange;
    // Runs after the time-0 lines have played. A case whose line destroys the subject must ask the
    // fixture's watched Ref instead of using the reference.
    std::function<void(ActionScriptObjectBodiesTest&, TvActionScript& player, engine::Object& subject)> check;
    // GoogleTest finds this function by its argument type and prints the case name in failures
    // instead of the raw bytes of the struct.
    friend void PrintTo(const ObjectWordCase& c, std::ostream* os) { *os << c.what; }
};

struct ActionScriptObjectWords : ActionScriptObjectBodiesTest, testing::WithParamInterface<ObjectWordCase> {};

TEST_P(ActionScriptObjectWords, PlayAsTheTableSays) {
    engine::Object& subject = test.Create("Subject");
    // Set before the script plays, so that a check can tell whether the subject still lives
    // without touching it.
    watched = subject;
    if (GetParam().arrange) GetParam().arrange(*this, subject);
    TvActionScript& player = Play(GetParam().lines, &subject);
    GetParam().check(*this, player, subject);
}

using ObjectBodiesFixture = ActionScriptObjectBodiesTest;

INSTANTIATE_TEST_SUITE_P(
    Edges, ActionScriptObjectWords,
    testing::Values(
        ObjectWordCase{"FileWithThreeParametersIsAnErrorThatMakesNothing", "0 self file Sub S 10\n",
                       [](ObjectBodiesFixture& f, engine::Object&) { f.Script("Sub", "[S]\n"); },
                       [](ObjectBodiesFixture& f, TvActionScript& player, engine::Object&) {
                           // "Sub S 10" is three parameters, while the placement cases further
                           // down play with two or six. The sub-script does exist, so a missing
                           // file can't be why nothing is made.
                           EXPECT_EQ(f.SubPlayer(), nullptr);
                           EXPECT_TRUE(player.SubActionScriptList().empty());
                           EXPECT_EQ(f.Logged("file: \"\" is not"), 1) << f.logged;
                       }},
        ObjectWordCase{"TwoFindChildLinesWithOneNameKeepTheFirstFound",
                       "0 obj find_child kid First\n0 obj find_child kid Second\n",
                       [](ObjectBodiesFixture&, engine::Object& subject) {
                           subject.CreateChild("First");
                           subject.CreateChild("Second");
                       },
                       [](ObjectBodiesFixture&, TvActionScript& player, engine::Object& subject) {
                           // Child 0 is "First". The second line does find "Second", but the name
                           // "kid" is already taken and keeps its first object.
                           EXPECT_EQ(player.GetObjInDict("kid"), &subject.Child(0));
                       }},
        ObjectWordCase{"RepeatFalseWithATimeStopsTheLoopAndDestroysAfterIt", "0 obj repeat false 2.0\n",
                       [](ObjectBodiesFixture&, engine::Object& subject) { subject.AddComponent<ObjectBodiesBody>(); },
                       [](ObjectBodiesFixture& f, TvActionScript& player, engine::Object& subject) {
                           // The loop stops at once and only the destruction waits for the 2.0
                           // seconds. The subject has to be read here, before the stepping below
                           // destroys it.
                           EXPECT_FALSE(subject.GetComponent<ObjectBodiesBody>()->motionRepeat);
                           EXPECT_TRUE(player.Loops.empty());
                           // The two calls bracket the 2.0 seconds: alive at 1.75, gone by 2.5.
                           // They must stay in this order, because the clock only moves forward.
                           EXPECT_TRUE(f.LivesUntil(player, f.watched, 1.75f));
                           EXPECT_FALSE(f.LivesUntil(player, f.watched, 2.5f));
                       }},
        ObjectWordCase{"AllBackGoesUnderTheBackEffectCanvasAtItsDepth", "0 obj priority all_back 50\n", nullptr,
                       [](ObjectBodiesFixture& f, TvActionScript&, engine::Object& subject) {
                           EXPECT_EQ(subject.Parent(), &f.backEffect);
                           // The script's 50 ends up as 250.5, which fits 250 + 50 / 100.
                           EXPECT_FLOAT_EQ(subject.LocalPosition().z, 250.5f);
                       }},
        ObjectWordCase{"AllFrontGoesUnderTheEffectRootAtItsDepth", "0 obj priority all_front -100\n", nullptr,
                       [](ObjectBodiesFixture& f, TvActionScript&, engine::Object& subject) {
                           EXPECT_EQ(subject.Parent(), &f.effectRoot);
                           // The mirror of the case above: -100 ends up as -251, which fits -250 -
                           // 100 / 100.
                           EXPECT_FLOAT_EQ(subject.LocalPosition().z, -251);
                       }},
        ObjectWordCase{"FrontOnASlotFollowerOnlySetsItsFollowDepth", "0 obj priority front 5\n",
                       [](ObjectBodiesFixture& f, engine::Object& subject) {
                           auto& follow = subject.AddComponent<CharacterFollowSkeletonSlotPos>();
                           follow.SetFollowing(&f.test.Create("Followed"));
                           follow.SetOffset({3, 4, 7});
                       },
                       [](ObjectBodiesFixture&, TvActionScript&, engine::Object& subject) {
                           // Only z changes, from 7 to -50; the x and y offsets set by arrange
                           // stay.
                           EXPECT_EQ(subject.GetComponent<CharacterFollowSkeletonSlotPos>()->Offset(),
                                     (engine::Vector3{3, 4, -50}));
                           // A slot follower isn't moved under a layer root, unlike the subjects
                           // of the two cases above.
                           EXPECT_EQ(subject.Parent(), nullptr);
                       }},
        ObjectWordCase{"AnUnlistedLayerChangesNothingAndLogsNothing", "0 obj priority fornt 5\n",
                       [](ObjectBodiesFixture&, engine::Object& subject) { subject.SetLocalPosition({1, 2, 3}); },
                       [](ObjectBodiesFixture& f, TvActionScript&, engine::Object& subject) {
                           // The word is misspelled on purpose. The position starts away from
                           // zero, so a reset to the origin would show as well.
                           EXPECT_EQ(subject.Parent(), nullptr);
                           EXPECT_EQ(subject.LocalPosition(), (engine::Vector3{1, 2, 3}));
                           EXPECT_EQ(f.Logged("fornt"), 0) << f.logged;
                       }},
        ObjectWordCase{"ParentNamingTheSubjectItselfIsRefused", "0 obj parent obj\n", nullptr,
                       [](ObjectBodiesFixture& f, TvActionScript&, engine::Object& subject) {
                           EXPECT_EQ(subject.Parent(), nullptr);
                           // The subject had no parent to begin with, so the logged refusal is
                           // what shows that the line was played at all.
                           EXPECT_EQ(f.Logged("SetParent"), 1) << f.logged;
                       }},
        ObjectWordCase{"ParentNamingAChildOfTheSubjectIsRefused",
                       "0 obj find_child kid Kid\n0 obj parent kid false\n",
                       [](ObjectBodiesFixture&, engine::Object& subject) { subject.CreateChild("Kid"); },
                       [](ObjectBodiesFixture& f, TvActionScript& player, engine::Object& subject) {
                           // "kid" is a child of the subject, so obeying the line would close a
                           // loop in the object tree.
                           EXPECT_EQ(subject.Parent(), nullptr);
                           // The next line dereferences the result, so a missing "kid" has to end
                           // the check here.
                           ASSERT_NE(player.GetObjInDict("kid"), nullptr);
                           EXPECT_TRUE(player.GetObjInDict("kid")->IsChildOf(subject));
                           EXPECT_EQ(f.Logged("SetParent"), 1) << f.logged;
                       }},
        ObjectWordCase{"EndDestroyParticleWithoutParticleSystemsDestroysOnTheNextFrame", "0 obj end_destroy_particle\n",
                       nullptr,
                       [](ObjectBodiesFixture& f, TvActionScript& player, engine::Object&) {
                           EXPECT_EQ(player.GetObjInDict("obj"), nullptr) << "forgotten at once";
                           // The object may or may not outlive the frame that played the line, so
                           // its component is examined only if it is still there. After one more
                           // step it must be gone.
                           if (engine::Object* subject = f.watched.Get()) {
                               EXPECT_NE(subject->GetComponent<ParticleEndDestroy>(), nullptr);
                           }
                           f.test.Step();
                           EXPECT_FALSE(f.watched);
                       }}),
    testing_support::NameFromWhat{});

struct FilePlacementCase {
    const char* what;
    // Appended directly to "file Sub S", so it is either empty or starts with a space.
    const char* placement;
    engine::Vector3 position;
    engine::Vector3 scale;
    friend void PrintTo(const FilePlacementCase& c, std::ostream* os) { *os << c.what; }
};

struct ActionScriptFilePlacement : ActionScriptObjectBodiesTest, testing::WithParamInterface<FilePlacementCase> {};

TEST_P(ActionScriptFilePlacement, TheSubPlayerUnderThePlayersCreatesItsObjectsWithThePlacement) {
    // The line at time 5 is still due when the checks run, so section S hasn't ended by then.
    Script("Sub", "[S]\n0 self prefab box Prefabs/Pack_Box box\n5 self active true\n");
    TvActionScript& player = Play(std::string("0 self file Sub S") + GetParam().placement + "\n");
    // Play has stepped once for the "file" line. This step gives the new player time to play its
    // own time-0 line, which makes the box.
    test.Step();
    TvActionScript* sub = SubPlayer();
    ASSERT_NE(sub, nullptr) << logged;
    EXPECT_EQ(sub->ResourceName(), "Sub");
    EXPECT_EQ(sub->CurrentAction(), "S");
    // The sub-player gets no self object, although the line that started it has "self" as its
    // subject.
    EXPECT_EQ(sub->SelfObject(), nullptr);
    EXPECT_EQ(sub->GetObject().Parent(), players);
    ASSERT_EQ(player.SubActionScriptList().size(), 1U);
    // The list refers to the sub-player's object, not to its script component.
    EXPECT_EQ(player.SubActionScriptList()[0].Get(), &sub->GetObject());
    const engine::Object* box = sub->GetObjInDict("box");
    ASSERT_NE(box, nullptr) << logged;
    // The placement is checked on the box, because it applies to what the sub-player creates. For
    // " 10 20 0.5 0.5" the box sits at (10, 20, 0).
    EXPECT_EQ(box->LocalPosition(), GetParam().position);
    // The line gives scales for x and y only, and z is expected to be 0 then. Without a placement
    // all three are 1.
    EXPECT_EQ(box->LocalScale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ActionScriptFilePlacement,
    testing::Values(FilePlacementCase{"WithTwoParametersAtTheDefaults", "", {0, 0, 0}, {1, 1, 1}},
                    FilePlacementCase{"WithSixAtTheGivenOffsetAndScale", " 10 20 0.5 0.5", {10, 20, 0}, {0.5f, 0.5f, 0}}),
    testing_support::NameFromWhat{});

struct CreateFileCase {
    const char* what;
    // Whether the player's own object carries a character body, which decides the parent of the
    // created object.
    bool ownBody;
    const char* parent;
    friend void PrintTo(const CreateFileCase& c, std::ostream* os) { *os << c.what; }
};

struct ActionScriptCreateFile : ActionScriptObjectBodiesTest, testing::WithParamInterface<CreateFileCase> {};

TEST_P(ActionScriptCreateFile, MakesAPausablePlayerUnderItsLabelThatCreatesUnderItself) {
    // The wait of 9 seconds keeps section S running while the checks look at it.
    Script("Sub", "[S]\n0 self prefab box Prefabs/Pack_Box box\n0 self wait time 9\n");
    // The line stands in SETUP, so it plays without a call to LoadAction. "holder" is the label
    // that names the new object.
    Script("Test", "[SETUP]\n0 self create_file Sub S holder\n");
    engine::Object& own = test.Create("Player");
    // Away from the origin, so the zero local position expected below shows that the holder sits
    // exactly on its parent and doesn't repeat this offset.
    own.SetLocalPosition({40, 50, 0});
    // The body must be in place before the steps below play SETUP, because the line picks its
    // parent from it.
    if (GetParam().ownBody) own.AddComponent<ObjectBodiesBody>();
    TvActionScript& player = own.AddComponent<TvActionScript>();
    player.Setup("Test", nullptr);
    test.Step(2);

    engine::Object* holder = player.GetObjInDict("holder");
    ASSERT_NE(holder, nullptr) << logged;
    EXPECT_EQ(holder->Name(), "holder");
    EXPECT_EQ(holder->Parent()->Name(), GetParam().parent);
    EXPECT_EQ(holder->LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(holder->LocalScale(), (engine::Vector3{1, 1, 1}));
    // Objects made in SETUP are also entered in the start dictionary under their label.
    EXPECT_EQ(player.StartDict().count("holder"), 1U) << "made in SETUP";
    EXPECT_THAT(field.pausable, testing::Contains("holder"));
    auto* sub = holder->GetComponent<TvActionScript>();
    ASSERT_NE(sub, nullptr);
    // The holder is the sub-player's creation root, which is why the box is expected as its child
    // at the end. The "file" word instead leaves its sub-player under the common players object.
    EXPECT_EQ(sub->CreateRoot.Get(), holder);
    EXPECT_EQ(sub->CurrentAction(), "S");
    const engine::Object* box = sub->GetObjInDict("box");
    ASSERT_NE(box, nullptr) << logged;
    EXPECT_EQ(box->Parent(), holder);
}

INSTANTIATE_TEST_SUITE_P(Parents, ActionScriptCreateFile,
                         testing::Values(CreateFileCase{"UnderEffectsWhenThePlayersObjectHasABody", true, "Effects"},
                                         CreateFileCase{"UnderThePlayersObjectOtherwise", false, "Player"}),
                         testing_support::NameFromWhat{});

TEST_F(ActionScriptObjectBodiesTest, FindNodeOnALoginBonusViewTakesTheRewardOfItsDay) {
    engine::Object& view = test.Create("LoginBonus");
    engine::Object& board = view.CreateChild("Board");
    // Two days are built, with "02" first, so taking the first reward found would give the wrong
    // one. Day 3 has to be matched as the two-digit "03".
    for (const char* day : {"02", "03"})
        board.CreateChild(std::string("board_paper_day_w") + day).CreateChild(std::string("reward_day_") + day);
    events.days["LoginBonus"] = 3;
    TvActionScript& player = Play("0 obj find_node today login_bonus\n", &view);
    const engine::Object* today = player.GetObjInDict("today");
    ASSERT_NE(today, nullptr);
    // The full path shows that the reward inside the paper was taken, not the paper itself.
    EXPECT_EQ(today->Path(), "LoginBonus/Board/board_paper_day_w03/reward_day_03");
}

TEST_F(ActionScriptObjectBodiesTest, FindNodeTakesTheFirstDescendantDepthFirstAndLogsAMissingOne) {
    engine::Object& root = test.Create("Root");
    root.CreateChild("Left").CreateChild("Leaf");
    root.CreateChild("Leaf");
    // The day belongs to another name, so the port has no value for "Root" and the login_bonus
    // line finds nothing.
    events.days["Other"] = 3;
    TvActionScript& player = Play("0 obj find_node leaf Leaf\n0 obj find_node root Root\n"
                                  "0 obj find_node none Nowhere\n0 obj find_node today login_bonus\n",
                                  &root);
    // The direct child "Leaf" is shallower, but depth-first order goes through "Left" first and
    // meets "Left/Leaf" before it.
    EXPECT_EQ(player.GetObjInDict("leaf"), root.Find("Left/Leaf"));
    EXPECT_EQ(player.GetObjInDict("root"), nullptr) << "the root itself is no descendant";
    EXPECT_EQ(player.GetObjInDict("today"), nullptr) << "no login-bonus view";
    EXPECT_EQ(Logged("error: find_node Player Test Root"), 1) << logged;
    EXPECT_EQ(Logged("error: find_node Player Test Nowhere"), 1) << logged;
    // Four lines play and two of them fail with an error. The login_bonus line on an object that
    // is no such view stays silent.
    EXPECT_EQ(Logged("error:"), 2) << logged;
}

TEST_F(ActionScriptObjectBodiesTest, DestroyForgetsTheNamesButKeepsTheFoundObjects) {
    engine::Object& made = test.Create("Made");
    engine::Object& found = test.Create("Found");
    // The lines wait until 0.25 so that the dictionaries can be filled after the first step and
    // before the objects are destroyed.
    TvActionScript& player = Play("0.25 obj destroy\n0.25 gone destroy\n", &made);
    player.StartDict().insert_or_assign("obj", engine::Ref<engine::Object>(made));
    // The same name is now in all three dictionaries, here with a different object, so the check
    // can tell which entry survives.
    player.ObjectFindDict().try_emplace("obj", found);
    // The plain reference dangles once the script destroys the object, so the Ref is what gets
    // tested afterwards.
    const engine::Ref<engine::Object> madeAlive = made;
    StepTo(player, 0.5f);
    EXPECT_FALSE(madeAlive);
    EXPECT_TRUE(player.ObjectDict().empty());
    EXPECT_TRUE(player.StartDict().empty());
    // With the other two entries gone, the lookup falls through to the found objects.
    EXPECT_EQ(player.GetObjInDict("obj"), &found) << "the found-object entry stays";
    EXPECT_EQ(Logged("gone"), 0) << "an unknown subject only has its name forgotten";
}

TEST_F(ActionScriptObjectBodiesTest, RepeatMarksLoopsAndABossesLoopingEffects) {
    engine::Object& subject = test.Create("Subject");
    auto& body = subject.AddComponent<ObjectBodiesBody>();
    // Starts false, the opposite of the default, so that "repeat true" makes a visible change.
    body.motionRepeat = false;
    enemies.bosses = {"Boss"};
    Script("Test", "[A]\n0 obj repeat true\n0 self repeat true\n0.25 obj repeat false\n");
    // The player sits on the boss object and has no separate self object, so "self" in the script
    // means the boss.
    TvActionScript& player = test.Create("Boss").AddComponent<TvActionScript>();
    player.Setup("Test", nullptr);
    player.LoadAction("A");
    player.AddObject("obj", subject);
    test.Step();
    EXPECT_TRUE(body.motionRepeat);
    // Both the subject and the boss count as loops, but only the subject goes into the boss's
    // effect list.
    ASSERT_EQ(player.Loops.size(), 2U);
    EXPECT_EQ(player.Loops[0].Get(), &subject);
    ASSERT_EQ(enemies.loops["Boss"].size(), 1U) << "the boss itself is no looping effect of its own";
    EXPECT_EQ(enemies.loops["Boss"][0].Get(), &subject);

    StepTo(player, 0.5f);
    EXPECT_FALSE(body.motionRepeat);
    // The boss's own entry remains, since only "obj" was told to stop.
    EXPECT_EQ(player.Loops.size(), 1U);
    EXPECT_TRUE(enemies.loops["Boss"].empty());
}

TEST_F(ActionScriptObjectBodiesTest, PriorityOnASkeletalSelfNamedSelfLogsTheBossErrorForAnUnlistedWord) {
    // This name isn't in the fake's boss list. The skeletal body on the self object is what leads
    // to the boss handling.
    engine::Object& boss = test.Create("BossBody");
    boss.AddComponent<CharacterBodySkeleton>();
    engine::Object& canvas = test.Create("CanvasBoss");
    engine::Object& layer = canvas.CreateChild("Layer").CreateChild("Default");
    // The misspelled word comes first, so the second line also shows that the error doesn't stop
    // later lines.
    Play("0 self priority fornt 3\n0 self priority back 3\n", nullptr, &boss);
    EXPECT_EQ(Logged("ERROR: Boss Priority: fornt !!!!!!!!!!!!!!!"), 1) << logged;
    // "back" puts the boss under "CanvasBoss/Layer/Default", not under one of the effect roots.
    EXPECT_EQ(boss.Parent(), &layer);
}

TEST_F(ActionScriptObjectBodiesTest, PriorityFromABossTracesTheSelfObjectsDepth) {
    enemies.bosses = {"Boss"};
    engine::Object& subject = test.Create("Subject");
    // Given beforehand so the test can show that "front" removes it and puts a depth tracer in its
    // place.
    subject.AddComponent<CharaPosZSetBehaviour>();
    Script("Test", "[A]\n0 obj priority front 20\n");
    TvActionScript& player = test.Create("Boss").AddComponent<TvActionScript>();
    player.Setup("Test", nullptr);
    player.LoadAction("A");
    player.AddObject("obj", subject);
    test.Step(2);
    EXPECT_EQ(subject.GetComponent<CharaPosZSetBehaviour>(), nullptr) << "no party member keeps its height depth";
    const auto* trace = subject.GetComponent<CharaTraceZBehaviour>();
    ASSERT_NE(trace, nullptr);
    // Setup got no self object, so the player's own object is the one traced.
    EXPECT_EQ(trace->Target(), &player.GetObject());
    // The script's 20 gives an offset of -0.8, which fits -1 + 20 / 100.
    EXPECT_FLOAT_EQ(trace->Offset(), -0.8f);
    EXPECT_EQ(subject.Parent(), &effects) << "no effect parent outside a battle";
}

TEST_F(ActionScriptObjectBodiesTest, RequestFuncPlaysItsCallbackInTheSchedulersNextPass) {
    TvActionScript& player = Player("[A]\n");
    int calls = 0;
    player.RequestFunc([&] { ++calls; });
    // A null callback is accepted, and the pass below still runs the one queued before it.
    player.RequestFunc(nullptr);
    EXPECT_EQ(calls, 0);
    test.Step();
    EXPECT_EQ(calls, 1);
    test.Step(3);
    // Three more passes leave the count at 1, so a callback is dropped after it has run once.
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

TEST_F(ActionScriptObjectBodiesTest, SelfFrontOnTheSelfObjectItselfIsRefused) {
    engine::Object& holder = test.Create("Holder");
    // Given a parent of its own, so the test can tell a refusal, which keeps "Holder", from a
    // detachment.
    engine::Object& self = holder.CreateChild("Self");
    // "self_front" places a subject under the self object. Here both are the same object, which
    // would become its own parent.
    TvActionScript& player = Play("0 self priority self_front 1\n", nullptr, &self);
    EXPECT_EQ(self.Parent(), &holder);
    EXPECT_EQ(player.GetObjInDict("self"), &self);
    EXPECT_EQ(Logged("SetParent"), 1) << logged;
}

/// A word of "priority" played right after "priority all_back" queued the subject's depth follower
/// for destruction in the same frame: what the subject carries once the frame is over.
struct QueuedFollowerCase {
    const char* what;
    const char* layer;
    // How many depth tracers and height followers are left after the frame. The tracer count must
    // not include any that are still waiting for destruction.
    std::size_t traces;
    std::size_t heightDepths;
    // Set only for the layers that give the subject a new tracer; the other cases have no tracer
    // whose target could be checked.
    bool tracesSelf = false;
    friend void PrintTo(const QueuedFollowerCase& c, std::ostream* os) { *os << c.what; }
};

struct ActionScriptQueuedFollower : ActionScriptObjectBodiesTest, testing::WithParamInterface<QueuedFollowerCase> {};

TEST_P(ActionScriptQueuedFollower, CountsAsGone) {
    enemies.bosses = {"Boss"};
    engine::Object& subject = test.Create("Subject");
    // The subject starts with both kinds of follower, and this one has no target. "all_back"
    // queues both for destruction.
    subject.AddComponent<CharaTraceZBehaviour>();
    subject.AddComponent<CharaPosZSetBehaviour>();
    test.Create("BattleParty");
    // Both lines play at time 0, so the second word meets followers that are queued but still
    // attached. It must not reuse them, or the subject would be left with none after the frame.
    Script("Test", std::string("[A]\n0 obj priority all_back 1\n0 obj priority ") + GetParam().layer + " 2\n");
    TvActionScript& player = test.Create("Boss").AddComponent<TvActionScript>();
    player.Setup("Test", nullptr);
    player.LoadAction("A");
    player.AddObject("obj", subject);
    test.Step(2);
    const auto traces = subject.GetComponents<CharaTraceZBehaviour>();
    EXPECT_EQ(traces.size(), GetParam().traces);
    for (const CharaTraceZBehaviour* trace : traces) EXPECT_FALSE(trace->IsDestroyQueued());
    EXPECT_EQ(subject.GetComponents<CharaPosZSetBehaviour>().size(), GetParam().heightDepths);
    if (GetParam().tracesSelf) {
        // Stops here if there isn't exactly one tracer, because the next line reads the first
        // element.
        ASSERT_EQ(traces.size(), 1u);
        // The original tracer had no target, so this match shows that a new one was attached.
        EXPECT_EQ(traces.front()->Target(), &player.GetObject()) << "the new follower traces the self object";
    }
}

// "back", "self_front" and "front" attach a new tracer, and "player" a new height follower. The
// remaining layers attach nothing, so the subject ends with none, as the queued followers don't
// count for them either.
INSTANTIATE_TEST_SUITE_P(
    Layers, ActionScriptQueuedFollower,
    testing::Values(QueuedFollowerCase{"BackTracesAgain", "back", 1, 0, true},
                    QueuedFollowerCase{"SelfFrontTracesAgain", "self_front", 1, 0, true},
                    QueuedFollowerCase{"FrontTracesAgain", "front", 1, 0, true},
                    QueuedFollowerCase{"AllBackDropsEveryFollower", "all_back", 0, 0},
                    QueuedFollowerCase{"AllFrontDropsEveryFollower", "all_front", 0, 0},
                    QueuedFollowerCase{"FullBurstKeepsNoFollowerWithoutATarget", "full_burst", 0, 0},
                    QueuedFollowerCase{"UiAfterKeepsNoFollowerWithoutATarget", "ui_after", 0, 0},
                    QueuedFollowerCase{"PopupAfterKeepsNoFollowerWithoutATarget", "popup_after", 0, 0},
                    QueuedFollowerCase{"PlayerGetsItsHeightDepthAgain", "player", 0, 1}),
    testing_support::NameFromWhat{});

}  // namespace
