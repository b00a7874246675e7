// The action-script player's state and subjects, its word binders, created objects and one-shot players.
#include "PlayerFixture.h"

#include "engine/Canvas.h"
#include "script/ActionScriptWords.h"
#include "script/DeleteCondition.h"
#include "script/GameEventTag.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using script_test::PlayerFixture;
using testing::ElementsAre;

class TvActionScriptTest : public PlayerFixture {};

TEST_F(TvActionScriptTest, PlayersTakeConsecutiveIndicesAndTheirSectionTags) {
    TvActionScript& first = Player("[A]\n");
    TvActionScript& second = Player("[A]\n");
    EXPECT_EQ(second.SystemIndex(), first.SystemIndex() + 1);
    for (const TvActionScript* player : {&first, &second}) {
        // CreateTimeEvent is not const, and the loop holds const pointers. Each player's event is
        // tried against both tags, 10000 plus an index: the player's own cancels it, the other's
        // does not.
        const auto event = const_cast<TvActionScript*>(player)->CreateTimeEvent("motion", 1);
        for (const TvActionScript* other : {&first, &second}) {
            TimeEvent canceller;
            canceller.SetDeleteCondition(DeleteCondition(static_cast<GameEventTag>(10000 + other->SystemIndex())));
            EXPECT_EQ(canceller.CheckDeleteEvent(*event), player == other);
        }
        EXPECT_EQ(event->DelayTime(), 0);
        EXPECT_TRUE(event->IsTvActionAlive());
    }
}

TEST_F(TvActionScriptTest, SubjectNamesResolveAsTheScriptsMeanThem) {
    engine::Object& self = test.Create("Self");
    TvActionScript& player = Player("[A]\n", &self);
    engine::Object& inDict = test.Create("InDict");
    engine::Object& inStart = test.Create("InStart");
    engine::Object& found = test.Create("Found");
    // The registries are filled directly so that one name can stand in two of them: ObjectDict is
    // searched before StartDict, and a name in StartDict or ObjectFindDict alone is still found.
    player.ObjectDict().insert_or_assign("both", engine::Ref<engine::Object>(inDict));
    player.StartDict().insert_or_assign("both", engine::Ref<engine::Object>(inStart));
    player.StartDict().insert_or_assign("start", engine::Ref<engine::Object>(inStart));
    player.ObjectFindDict().insert_or_assign("found", engine::Ref<engine::Object>(found));
    EXPECT_EQ(player.GetObjInDict("self"), &self);
    EXPECT_EQ(player.GetObjInDict("both"), &inDict);
    EXPECT_EQ(player.GetObjInDict("start"), &inStart);
    EXPECT_EQ(player.GetObjInDict("found"), &found);
    EXPECT_EQ(player.GetObjInDict("system"), nullptr);
    EXPECT_EQ(player.GetObjInDict("Both"), nullptr) << "names are compared exactly";
    EXPECT_EQ(player.GetObjInDict("self_shadow"), nullptr) << "no body, no shadow";
    // With its self object gone, "self" falls back to the object the player sits on.
    test.runtime.DestroyImmediate(self);
    EXPECT_EQ(player.GetObjInDict("self"), &player.GetObject());
}

TEST_F(TvActionScriptTest, NameListsFollowTheScript) {
    TvActionScript& player = Player("[SETUP]\n0 self create a e00001\n[ENCOUNT]\n0 self create b\n0 self create c e00002\n");
    EXPECT_THAT(player.getActionNameList(), ElementsAre("SETUP", "ENCOUNT"));
    // One entry for each create line across all sections, in script order; a line without an
    // effect file still takes its place with an empty string.
    EXPECT_THAT(player.AllEffectList(), ElementsAre("e00001", "", "e00002"));
    EXPECT_EQ(Player("[A]\n").CurrentAction(), "") << "without [SETUP] no section is current";
}

TEST_F(TvActionScriptTest, SetPauseLeavesAnObjectInThatStateAlone) {
    script_test::PlayerFixtureField field;
    SetBattleFieldPort(&field);
    TvActionScript& player = Player("[A]\n");
    // These are the states the field answers with, and being told changes them. SetPause(true)
    // skips "Paused" and tells "Running", which is then paused, so SetPause(false) finds both
    // paused and tells both.
    field.paused = {{"Paused", true}, {"Running", false}};
    for (const char* name : {"Paused", "Running"}) player.AddObject(name, test.Create(name));
    player.SetPause(true);
    EXPECT_THAT(field.told, ElementsAre("Running"));
    player.SetPause(false);
    EXPECT_THAT(field.told, ElementsAre("Running", "Paused", "Running"));
}

TEST_F(TvActionScriptTest, SetPauseHoldsTheEventsOfTheSelf) {
    TvActionScript& player = Player("[A]\n0 self boss_voice Shout\n");
    player.LoadAction("A");
    player.SetPause(true);
    test.Step(2);
    EXPECT_TRUE(player.SequenceData()[0]->Event()->Pause());
    player.SetPause(false);
    EXPECT_FALSE(player.SequenceData()[0]->Event()->Pause());
}

struct WordCase {
    const char* line;
    bool event;
    int errors;
};

class TvActionScriptWordLines : public PlayerFixture, public testing::WithParamInterface<WordCase> {};

TEST_P(TvActionScriptWordLines, BindAsTheTableSays) {
    TvActionScript& player = Player(std::string("[A]\n") + GetParam().line + "\n");
    player.LoadAction("A");
    EXPECT_EQ(player.SequenceData()[0]->Event() != nullptr, GetParam().event);
    EXPECT_EQ(Logged("command error "), GetParam().errors) << logged;
}

// Three kinds of line have no event. Wait lines are no error. A word in the wrong case is unknown
// and gives one error. boss_mist and tutorial_start are known words, but no command set is
// connected here to take them, so they are logged as well. boss_voice has a body of the player's
// own to fall back on.
INSTANTIATE_TEST_SUITE_P(
    Words, TvActionScriptWordLines,
    testing::Values(WordCase{"0 self motion stand", true, 0}, WordCase{"0 self wait time 1", false, 0},
                    WordCase{"0 self wait_cancel boss_damage 1", false, 0}, WordCase{"0 self Motion stand", false, 1},
                    WordCase{"0 self boss_mist 0 1 1", false, 1}, WordCase{"0 self tutorial_start", false, 1},
                    WordCase{"0 self boss_voice Shout", true, 0}, WordCase{"0 self stop_bgm", true, 0}));

TEST_F(TvActionScriptTest, AnUnknownWordIsLoggedWithObjectSectionAndWord) {
    TvActionScript& player = Player("[ATK]\n0 self Motion stand\n", nullptr, "Knight");
    player.LoadAction("ATK");
    EXPECT_EQ(Logged("command error Knight ATK Motion"), 1);
    test.Step();
    EXPECT_TRUE(player.IsEnd()) << "the line plays as one without event";
}

TEST_F(TvActionScriptTest, EveryWordOfTheTableBinds) {
    std::string text = "[A]\n";
    std::set<std::string_view> words;
    for (const ActionScriptWord& word : ActionScriptWords::All()) {
        // No subject: "destroy" would take the player with it.
        text += "0 system " + std::string(word.word) + "\n";
        words.insert(word.word);
    }
    // A set drops repeats, so 135 entries mean that no word stands twice; with codes counted from
    // 0 the last is 134.
    EXPECT_EQ(words.size(), 135U);
    EXPECT_EQ(ActionScriptWords::Code("file"), 0);
    EXPECT_EQ(ActionScriptWords::Code("change_gacha_effect_fade"), 134);
    Script("Test", text);
    TvActionScript& player = test.Create("Boss").AddComponent<TvActionScript>();
    auto& boss = player.GetObject().AddComponent<script_test::RecordingBossSet>();
    auto& tutorial = player.GetObject().AddComponent<script_test::RecordingTutorialSet>();
    player.Setup("Test", nullptr);
    player.LoadAction("A");
    EXPECT_EQ(Logged("command error"), 0);
    // The text holds one line for each word in table order, so a word's code is also its line's
    // index. Codes 121 and 122 are the two whose lines carry no event.
    for (int32_t code = 0; code < ActionScriptWords::Count; ++code)
        EXPECT_EQ(player.SequenceData()[static_cast<std::size_t>(code)]->Event() == nullptr, code == 121 || code == 122)
            << ActionScriptWords::All()[static_cast<std::size_t>(code)].word;
    EXPECT_EQ(boss.bound.size(), 22U) << "77 to 82, 84, 86 and 87 to 100";
    EXPECT_THAT(tutorial.bound, ElementsAre(125, 126, 127, 128, 129, 130, 131));
    test.Step(2);
    EXPECT_TRUE(player.IsEnd());
}

TEST_F(TvActionScriptTest, MoveToAndMoveToOverShareOneBinderWithTheFlag) {
    // std::get throws if a word is bound in another way, which fails the test. The two entries
    // share one body, and overRun tells them apart.
    const auto& moveTo = std::get<ActionScriptWord::MoveTo>(ActionScriptWords::All()[19].binding);
    const auto& moveToOver = std::get<ActionScriptWord::MoveTo>(ActionScriptWords::All()[20].binding);
    EXPECT_EQ(ActionScriptWords::All()[19].word, "moveTo");
    EXPECT_EQ(moveTo.body, moveToOver.body);
    EXPECT_FALSE(moveTo.overRun);
    EXPECT_TRUE(moveToOver.overRun);
    // Due at 1, so the line has not played when the flag goes up or when it comes down.
    TvActionScript& player = Player("[A]\n1 self moveToOver linear world 0 0 1\n");
    player.LoadAction("A");
    EXPECT_TRUE(player.m_TweenSet) << "raised when the line is built";
    test.Step();
    EXPECT_FALSE(player.m_TweenSet) << "lowered after the frame step";
}

TEST_F(TvActionScriptTest, MovieLinesRaiseIsMovieWhenBuilt) {
    // Due at 5 with no step taken, so the flag can only come from building the line.
    TvActionScript& player = Player("[A]\n5 self movie_in_battle b00005_ultmov\n");
    player.LoadAction("A");
    EXPECT_TRUE(player.IsMovie);
}

TEST_F(TvActionScriptTest, AllStopBgmLinesShareOnePlayAction) {
    TvActionScript& first = Player("[A]\n0 self stop_bgm\n1 self stop_bgm\n");
    TvActionScript& second = Player("[A]\n0 self stop_bgm\n");
    first.LoadAction("A");
    second.LoadAction("A");
    using Shared = ActionScriptWord::SharedBody;
    const Shared body = std::get<Shared>(ActionScriptWords::All()[72].binding);
    for (const TvActionScript* player : {&first, &second})
        for (const auto& line : player->SequenceData()) {
            // target() gives null unless the std::function holds exactly a SharedBody, so a lambda
            // made for each line would fail here. Equal values then show that the lines of both
            // players hold the table's own body.
            const Shared* played = line->Event()->Play().target<Shared>();
            ASSERT_NE(played, nullptr);
            EXPECT_EQ(*played, body);
        }
}

TEST_F(TvActionScriptTest, BossVoiceGoesToTheBossSetOnlyWhenOneIsConnected) {
    TvActionScript& plain = Player("[A]\n0 self boss_voice Shout\n");
    plain.LoadAction("A");
    ASSERT_NE(plain.SequenceData()[0]->Event(), nullptr);
    EXPECT_TRUE(plain.SequenceData()[0]->Event()->Play()) << "the player's own body";

    TvActionScript& withSet = test.Create("Boss").AddComponent<TvActionScript>();
    auto& boss = withSet.GetObject().AddComponent<script_test::RecordingBossSet>();
    // "Test" is the script that the Player call above stored, so both players read the same line
    // and differ in the command set.
    withSet.Setup("Test", nullptr);
    withSet.LoadAction("A");
    // The set is asked to bind code 86 while the section is built; the body it gives runs with the
    // queued event in the step.
    EXPECT_THAT(boss.bound, ElementsAre(86));
    test.Step();
    EXPECT_THAT(boss.played, ElementsAre("Shout"));
}

TEST_F(TvActionScriptTest, CommandSetCallbacksHoldThePlayerWeakly) {
    engine::Object& self = test.Create("Self");
    Script("Test", "[SETUP]\n");
    engine::Object& object = test.Create("Boss");
    TvActionScript& player = object.AddComponent<TvActionScript>();
    auto& boss = object.AddComponent<script_test::RecordingBossSet>();
    player.Setup("Test", &self);
    int damaged = 0;
    player.OnAttackDamage = [&](const std::string& action, int32_t, int32_t count) {
        EXPECT_EQ(action, "SETUP");
        damaged += count;
    };
    // Setup has wired the set's callbacks to the player, so these calls reach the player's state
    // through the set. An empty "[SETUP]" is still the current action after Setup.
    EXPECT_EQ(boss.ActionName(), "SETUP");
    EXPECT_EQ(boss.GetObjInDict("self"), &self);
    boss.AddObject("added", self);
    EXPECT_EQ(player.GetObjInDict("added"), &self);
    boss.OnAttackDamage(boss.ActionName(), 0, 2);
    EXPECT_EQ(damaged, 2);
    EXPECT_NE(boss.CreateTimeEvent("boss_mist", 0), nullptr);
    EXPECT_EQ(player.BossActioinScript(), &boss);

    // Only the component goes; the object and the command set on it stay, so the callbacks can
    // still be called. Each must notice that its player is gone and answer with an empty value or
    // do nothing: damaged stays at 2 and does not become 7. The reference named player is invalid
    // from here on.
    test.runtime.DestroyImmediate(player);
    EXPECT_EQ(boss.ActionName(), "");
    EXPECT_EQ(boss.GetObjInDict("self"), nullptr);
    EXPECT_EQ(boss.CreateTimeEvent("boss_mist", 0), nullptr);
    boss.AddObject("late", self);
    boss.OnAttackDamage("A", 0, 5);
    EXPECT_EQ(damaged, 2);
}

TEST_F(TvActionScriptTest, AnEventOfAGonePlayerDoesNothing) {
    TvActionScript& player = Player("[A]\n0 self motion stand\n");
    player.LoadAction("A");
    // Copied out, since the line that holds the event is destroyed with the player before the
    // function is called.
    const TimeEvent::EventPlay play = player.SequenceData()[0]->Event()->Play();
    test.runtime.DestroyImmediate(player.GetObject());
    play();  // holds the player weakly: nothing happens
    SUCCEED();
}

// Created objects.

TEST_F(TvActionScriptTest, CreatedEffectsTakeConsecutiveNumbersAndLaterLinesReachTheFirst) {
    engine::Object& effects = test.Create("Effects");
    TvActionScript& player = Player("[A]\n");
    player.LoadAction("A");
    // The counter is static, so players share it. It goes into the object's name, "a" with 0 and
    // "b" with 1, while the registry keeps the plain label that script lines use.
    engine::Object* a = player.CreateEffect("a", "e00001", false, false);
    engine::Object* b = player.CreateEffect("b", "e00002", false, false);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Name(), "a0");
    EXPECT_EQ(b->Name(), "b1");
    EXPECT_EQ(a->Parent(), &effects);
    EXPECT_EQ(player.GetObjInDict("a"), a);
    EXPECT_EQ(TvActionScript::CreateIndex(), 2U);
}

TEST_F(TvActionScriptTest, AnEffectFileWithoutANumberMakesNoEffect) {
    TvActionScript& player = Player("[A]\n");
    // "eXYZ" and "hit" have no digits to read as an id, while "e10005e1" gives 10005. Each failed
    // call is logged once and registers nothing.
    EXPECT_EQ(player.CreateEffect("a", "eXYZ", false, false), nullptr);
    EXPECT_EQ(player.CreateEffect("b", "hit", false, false), nullptr);
    EXPECT_EQ(Logged("holds no effect id"), 2);
    EXPECT_EQ(player.GetObjInDict("a"), nullptr);
    EXPECT_NE(player.CreateEffect("c", "e10005e1", false, false), nullptr) << "the id ends at the second e";
}

TEST_F(TvActionScriptTest, EncounterEffectsSurviveTheNextSectionLocalOnesGo) {
    // The lines at 10 keep "ENCOUNT" and "B" current while the effects are made; the registry an
    // effect goes into depends on the section running then.
    TvActionScript& player = Player("[ENCOUNT]\n10 self play_se a\n[B]\n10 self play_se b\n[C]\n");
    player.LoadAction("ENCOUNT");
    const engine::Ref<engine::Object> encounter = player.CreateEffect("enc", "e00001", false, false);
    player.LoadAction("B");
    EXPECT_EQ(player.GetObjInDict("enc"), encounter.Get());
    const engine::Ref<engine::Object> plain = player.CreateEffect("plain", "e00001", false, false);
    // The last argument makes the effect local to its section: it is destroyed when the next one
    // loads. "plain" only loses its registry entry, and "enc" keeps both entry and object, being
    // in the start registry.
    const engine::Ref<engine::Object> local = player.CreateEffect("local", "e00001", false, true);
    player.LoadAction("C");
    EXPECT_EQ(player.GetObjInDict("plain"), nullptr);
    EXPECT_EQ(player.GetObjInDict("enc"), encounter.Get());
    // Destruction is carried out by the step, so the references are read after it.
    test.Step();
    EXPECT_TRUE(plain) << "forgotten, not destroyed";
    EXPECT_FALSE(local);
    EXPECT_TRUE(encounter);
}

TEST_F(TvActionScriptTest, ASecondObjectUnderATakenNameReplacesTheEntry) {
    TvActionScript& player = Player("[A]\n");
    player.CreateEffect("a", "e00001", false, false);
    engine::Object* second = player.CreateEffect("a", "e00001", false, false);
    EXPECT_EQ(player.GetObjInDict("a"), second);
    // The message has the numbered object name, "a" with 1, though the clash is over the plain
    // label "a".
    EXPECT_EQ(Logged("error: add effecta1"), 1);
}

TEST_F(TvActionScriptTest, ChangeAllCanvasGivesEveryObjectItsOwnCanvasOnce) {
    TvActionScript& player = Player("[A]\n");
    engine::Object* effect = player.CreateEffect("a", "e00001", false, false);
    player.ChangeAllCanvas();
    // The second call has to find the canvases of the first: one per object, not two.
    player.ChangeAllCanvas();
    for (const engine::Object* object : {&player.GetObject(), effect}) {
        EXPECT_EQ(object->GetComponents<engine::Canvas>().size(), 1U);
        EXPECT_EQ(object->GetComponent<engine::Canvas>()->SortingOrder(), 24);
        EXPECT_TRUE(object->GetComponent<engine::Canvas>()->OverrideSorting());
    }
}

TEST_F(TvActionScriptTest, DeleteAllEffectDestroysBothRegistries) {
    TvActionScript& player = Player("[ENCOUNT]\n10 self play_se a\n[B]\n10 self play_se b\n");
    player.LoadAction("ENCOUNT");
    const engine::Ref<engine::Object> first = player.CreateEffect("a", "e00001", false, false);
    player.LoadAction("B");
    const engine::Ref<engine::Object> second = player.CreateEffect("b", "e00001", false, false);
    // Only "b" is listed: "a" was made under "ENCOUNT" and stands in the start registry.
    // DeleteAllEffect has to clear both.
    EXPECT_EQ(player.GetCreateEffectList().size(), 1U);
    player.DeleteAllEffect();
    test.Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(player.GetObjInDict("a"), nullptr);
}

TEST_F(TvActionScriptTest, TargetPositionsFallBackToTheTargetPosition) {
    TvActionScript& player = Player("[A]\n");
    player.TargetPosition = {1, 2, 3};
    engine::Object& hit = test.Create("Hit");
    hit.SetPosition({4, 5, 6});
    EXPECT_EQ(player.getTargetPosition("target"), (engine::Vector3{1, 2, 3}));
    // With no hit target yet, "hit" gives TargetPosition, as an unknown name does. Once
    // HitTargetList has an entry, the position of that object is used.
    EXPECT_EQ(player.getTargetPosition("hit"), (engine::Vector3{1, 2, 3}));
    player.HitTargetList.emplace_back(hit);
    EXPECT_EQ(player.getTargetPosition("hit"), (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(player.getTargetPosition("nobody"), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(Logged("not find:nobody"), 1);
}

TEST_F(TvActionScriptTest, RequestFuncRunsOnceOutlivingThePlayerAndRequestsNothingWithoutAction) {
    TvActionScript& player = Player("[A]\n");
    player.RequestFunc(nullptr);
    int ran = 0;
    player.RequestFunc([&] { ++ran; });
    // The request was made before this load and is not cancelled by it; the second step shows that
    // it does not repeat.
    player.LoadAction("A");
    test.Step(2);
    EXPECT_EQ(ran, 1);
}

// One-shot players.

TEST_F(TvActionScriptTest, PlayAndEndDeleteRunsItsEndActionOneStepAfterItsLinesThenGoes) {
    Script("Shot", "[SETUP]\n0 self play_se setup\n[GO]\n0 self play_se a\n0 self play_se b\n");
    engine::Object& self = test.Create("View");
    int ended = 0;
    // The call returns with the lines at 0 already walked, but the end action waits for the step,
    // because lines end in the walk after the one that plays them. The object's name is the script
    // and the section joined by "_".
    engine::Object* object = TvActionScript::PlayAndEndDelete("Shot", "GO", [&] { ++ended; }, &self, {1, 2, 0}, {2, 2, 1});
    ASSERT_NE(object, nullptr);
    const engine::Ref<engine::Object> alive = object;
    EXPECT_EQ(object->Name(), "Shot_GO");
    EXPECT_EQ(object->Parent(), players);
    const auto* player = object->GetComponent<TvActionScript>();
    EXPECT_EQ(player->SelfObject(), &self);
    EXPECT_EQ(player->CreateOffset, (engine::Vector3{1, 2, 0}));
    EXPECT_TRUE(player->MotionEndDelete());
    EXPECT_EQ(ended, 0);
    test.Step();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(self.ActiveSelf()) << "the self object stays";
}

TEST_F(TvActionScriptTest, CreatePlayObjectStaysAfterItsSection) {
    Script("Shot", "[GO]\n0 self play_se a\n");
    engine::Object& self = test.Create("View");
    int ended = 0;
    const engine::Ref<engine::Object> object = TvActionScript::CreatePlayObject("Shot", "GO", [&] { ++ended; }, &self);
    // Three steps are enough for the section to end, yet the end action is kept back and the
    // object stays, because end-deletion is off. Switching it on and loading the section again
    // runs the action once and destroys the object.
    test.Step(3);
    ASSERT_TRUE(object);
    EXPECT_EQ(ended, 0);
    object->GetComponent<TvActionScript>()->SetMotionEndDelete(true);
    object->GetComponent<TvActionScript>()->LoadAction("GO");
    test.Step(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(object);
}

TEST_F(TvActionScriptTest, AMissingScriptGivesAnEndedSectionLoggedOncePerName) {
    engine::Object& self = test.Create("View");
    int ended = 0;
    // Each call still gets a player whose section counts as ended, so all three end actions run
    // and no object is left, while the error is logged for one request only.
    for (int i = 0; i < 3; ++i) TvActionScript::PlayAndEndDelete("Nowhere", "IN", [&] { ++ended; }, &self);
    test.Step();
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(Logged("action script Nowhere"), 1);
    EXPECT_EQ(players->ChildCount(), 0U);
}

TEST_F(TvActionScriptTest, DestroyingAPlayerDestroysWhatItCreatedAndItsOneShotObject) {
    Script("Shot", "[GO]\n10 self play_se a\n");
    engine::Object& self = test.Create("View");
    const engine::Ref<engine::Object> object = TvActionScript::CreatePlayObject("Shot", "GO", nullptr, &self);
    auto* player = object->GetComponent<TvActionScript>();
    const engine::Ref<engine::Object> plain = test.Create("Plain");
    // Registering is enough to hand the object over: the player did not make "Plain", yet destroys
    // it along with itself.
    player->AddObject("plain", *plain);
    const engine::Ref<engine::Object> effect = player->CreateEffect("fx", "e00001", false, false);
    // An effect in Loops is left to finish its own motion and is not destroyed with the player,
    // which is why this reference still holds after the step.
    player->Loops.emplace_back(*effect);
    // Only the component is destroyed here, but a player made by CreatePlayObject takes its whole
    // object with it. The self object was passed in from outside and stays.
    test.runtime.Destroy(*player);
    test.Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(effect) << "a sprite body stops repeating and removes itself at its motion's end";
    EXPECT_TRUE(self.ActiveSelf());
}

}  // namespace
