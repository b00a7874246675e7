// The developer scenes through the whole client: "--scene Debug" logs its harness and self-test lines
// in order and its menu button replays the enhancement menu's script (absent from the sample content:
// logged), "--scene DebugChara" lists the boss's motions, plays a tapped one and freezes and steps it;
// and the executable's "--check-script" on a clean and a broken fixture.
#include "ClientLoginFixture.h"

#include "debug/DebugMenu.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "roster/growth/EnhancementEffect.h"
#include "script/CharacterBodySkeleton.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneNeighbours.h"
#include "support/BundleFixtures.h"
#include "ui/SceneObjectExtentions.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Keeps a copy of what the client logs while a test runs, so that the tests can check both which
// lines came and in what order. The tests read the copy through the helpers below, which take the
// mutex, and not from the field itself.
class DebugScenesInClientTest : public app_test::ClientLoginFixture {
protected:
    void SetUp() override {
        ClientLoginFixture::SetUp();
        // The sink appends under the same lock that the readers take, so a line logged from
        // another thread cannot change the vector during a read.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
            const std::lock_guard lock(logMutex);
            logged.emplace_back(line);
        });
    }
    // The base fixture goes first so that lines logged during its teardown still reach a sink
    // whose target exists. The sink holds a pointer to this fixture, so it must be replaced before
    // the mutex and the vector are destroyed.
    void TearDown() override {
        ClientLoginFixture::TearDown();
        engine::SetLogSink({});
    }
    // Returns a copy made under the lock, so callers can search it at leisure while the client
    // goes on logging.
    std::vector<std::string> Logged() {
        const std::lock_guard lock(logMutex);
        return logged;
    }
    /// The lines that are one of the texts, in order.
    std::vector<std::string> LoggedOf(const std::vector<std::string>& texts) {
        // Only whole lines match, and repeats are kept. Comparing the result with an expected list
        // therefore checks the order and the number of occurrences at once, while unrelated lines
        // in between do not matter.
        std::vector<std::string> found;
        for (const std::string& line : Logged())
            if (std::find(texts.begin(), texts.end(), line) != texts.end()) found.push_back(line);
        return found;
    }
    int CountLogged(const std::string& text) {
        const auto lines = Logged();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    // Matches anywhere within a line, unlike the two helpers above, which need the full text.
    bool LoggedPart(const std::string& part) {
        const auto lines = Logged();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    engine::Object* Find(const std::string& path) { return app->Runtime().Find(path); }

    std::mutex logMutex;
    std::vector<std::string> logged;
};

TEST_F(DebugScenesInClientTest, TheDebugSceneLogsItsHarnessesInOrderAndItsMenuButtonReplaysTheMenuScript) {
    sceneName = "Debug";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_TRUE(ReachScene(SceneList::Scene::Debug));
    // The harness counts to 4 twice and the event sequence ends with "check 1000", so both ends
    // are awaited. Comparing the lists after the first "ok: 4" would see only part of the expected
    // lines.
    ASSERT_TRUE(StepFramesUntil([&] { return CountLogged("ok: 4") == 2 && CountLogged("check 1000") == 1; }, 600));
    // The two counts must follow one another: 0 to 4, then 0 to 4 again. Interleaved lines such as
    // 0, 0, 1, 1 would fail the comparison.
    const std::vector<std::string> harness{"s1 start", "s2 start", "ok: 0", "ok: 1", "ok: 2", "ok: 3", "ok: 4",
                                           "ok: 0",    "ok: 1",    "ok: 2", "ok: 3", "ok: 4"};
    EXPECT_EQ(LoggedOf(harness), harness);
    const std::vector<std::string> selfTest{"tagA:True", "tagB:False", "e2:True", "e3:False"};
    EXPECT_EQ(LoggedOf(selfTest), selfTest);
    const std::vector<std::string> events{"ev1_1", "pc finish", "check 1000"};
    // The filter also lets "pc damage" and "enemy attack" through although neither is expected, so
    // the comparison fails if one of them has been logged by now.
    EXPECT_EQ(LoggedOf({"ev1_1", "pc damage", "enemy attack", "pc finish", "check 1000"}), events);
    EXPECT_GT(CountLogged("wait loop"), 20);
    EXPECT_FALSE(LoggedPart("unknown component type")) << "every type the scene names is registered";

    engine::Object* button = Find("Debug/MenuButton");
    ASSERT_NE(button, nullptr);
    engine::Object* label = button->Find("Text");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->GetComponent<engine::Text>()->GetFont(), nullptr) << "the debug buttons' font";
    EXPECT_TRUE(GetSceneNeighbours().ViewPreload(SceneList::Scene::Debug)) << "the font is read behind the overlay";
    engine::Object* animTest = Find("Debug/AnimTest");
    ASSERT_NE(animTest, nullptr);
    auto* animator = animTest->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Checked before the tap so that the true value afterwards can be put down to the press.
    EXPECT_FALSE(animator->GetBool("IsClicked"));
    ASSERT_NO_FATAL_FAILURE(TapOn(*button));
    EXPECT_TRUE(animator->GetBool("IsClicked")) << "any press of the primary pointer";
    ASSERT_TRUE(StepFramesUntil([&] { return Find("ActionScriptPlayers/EnhancementMenu") != nullptr; }, 30));
    engine::Object* players = Find("ActionScriptPlayers");
    ASSERT_NE(players, nullptr);
    const auto children = players->Children();
    // One tap must leave exactly one player of the script, so a press that is handled twice shows
    // up here.
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](const engine::Object* child) { return child->Name() == DebugMenu::ScriptName; }),
              1);
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(*Find("Debug/D_PC")), engine::Color::White());
    // The replayed script is the enhancement's: its "OK" brings up the result effect and removes it once played.
    const auto effectShown = [&] { return app->Runtime().FindObjectOfType<EnhancementEffect>() != nullptr; };
    // The effect has to be seen before its removal is awaited. Waiting only for its absence would
    // succeed at once, before the script had brought it up.
    ASSERT_TRUE(StepFramesUntil(effectShown, 60));
    ASSERT_TRUE(StepFramesUntil([&] { return !effectShown(); }, 300));
    EXPECT_EQ(app->ActiveScene(), SceneList::Scene::Debug);

    engine::Object* effectButton = Find("Debug/EffectButton");
    ASSERT_NE(effectButton, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapOn(*effectButton));
    ASSERT_TRUE(StepFramesUntil([&] { return Find("EffectViewerPopUp(Clone)") != nullptr; }, 60))
        << "the effect viewer opens over the scene";
}

TEST_F(DebugScenesInClientTest, TheCharacterSceneListsTheMotionsPlaysATappedOneAndFreezesAndStepsIt) {
    sceneName = "DebugChara";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_TRUE(ReachScene(SceneList::Scene::DebugChara));
    engine::Object* list = Find("DebugChara/MotionList");
    engine::Object* active = Find("DebugChara/Charactors/active");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(active, nullptr);
    std::vector<std::string> names;
    for (const engine::Object* child : list->Children()) names.push_back(child->Name());
    // Compares the complete list of children, so an added, lost or reordered motion fails.
    EXPECT_EQ(names, (std::vector<std::string>{"wait", "wait_b", "atk", "dmg", "down"}));
    EXPECT_FALSE(LoggedPart("unknown component type")) << "every type the scene names is registered";
    auto* body = active->GetComponent<CharacterBodySkeleton>();
    ASSERT_NE(body, nullptr);

    ASSERT_NO_FATAL_FAILURE(TapOn(*list->Find("atk")));
    EXPECT_EQ(body->getMotionName(), "atk");
    // The tapped motion's button turns cyan while the others keep white; "wait" stands for those
    // here.
    EXPECT_EQ(list->Find("atk")->GetComponent<engine::Button>()->NormalColor(), (engine::Color{0, 1, 1, 1}));
    EXPECT_EQ(list->Find("wait")->GetComponent<engine::Button>()->NormalColor(), engine::Color::White());

    engine::Object* toggle = Find("DebugChara/StepToggle");
    engine::Object* step = Find("DebugChara/StepOnce");
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(step, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapOn(*toggle));
    EXPECT_TRUE(body->Step());
    EXPECT_EQ(toggle->Find("Text")->GetComponent<engine::Text>()->GetText(), "Stop");
    // A condition that stays false makes this a plain run of frames. Three pass before the time is
    // sampled, then five more during which it must not move at all, hence the exact comparison of
    // floats.
    StepFramesUntil([] { return false; }, 3);
    const float frozen = body->MotionSecTime();
    StepFramesUntil([] { return false; }, 5);
    EXPECT_EQ(body->MotionSecTime(), frozen);
    ASSERT_NO_FATAL_FAILURE(TapOn(*step));
    StepFramesUntil([] { return false; }, 3);
    EXPECT_GT(body->MotionSecTime(), frozen);
    // Three frames have passed since the tap, but the time may grow by 0.05 s at most. A motion
    // that had started running again would gain about 0.1 s in three frames of 1/30 s and fail.
    EXPECT_LE(body->MotionSecTime(), frozen + 0.05f) << "one fixed step";
    EXPECT_NE(Find("DebugChara/MotionTime")->GetComponent<engine::Text>()->GetText().find("sec: "), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(TapOn(*toggle));
    EXPECT_FALSE(body->Step());
    EXPECT_EQ(toggle->Find("Text")->GetComponent<engine::Text>()->GetText(), "Start");
    // The test character of the application's data folder stands under "Canvas".
    EXPECT_NE(Find("DebugChara/Canvas/c00001(Clone)"), nullptr);
}

/// The executable's standard output and exit code for the arguments.
std::pair<std::string, int> RunForOutput(const std::string& arguments) {
    // Standard error is dropped, so the texts compared below are standard output alone. The
    // command runs through a shell, which splits the arguments at spaces.
    const std::string command = std::string(CLIENT_EXECUTABLE) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {{}, -1};
    std::string output;
    char buffer[4096];
    // Reads up to the end of the output before closing the pipe; a program still writing to a
    // closed pipe would be ended by a signal and lose its exit code.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    const int status = pclose(pipe);
    // pclose returns a wait status and not the exit code itself, so the code is taken out of it,
    // and only after a normal exit. A program ended by a signal gives -1, as does a pipe that
    // could not be opened.
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(DebugCheckScriptInClient, PrintsNothingForACleanScriptAndTheFindingsOfABrokenOne) {
    testing_support::ScratchFolder folder;
    // Gives the clean script's prefab line a file to find: "Prefabs/Pack_Arc route" is looked up
    // below the content root's Download folder.
    folder.Write("Download/Prefabs/Pack_Arc/route.prefab", "{}");
    folder.Write("clean.bytes", "[IN]\n0 self prefab arc Prefabs/Pack_Arc route\n0 arc moveTo linear 1 1 0.3\n0.3 arc wait tween\n");
    folder.Write("broken.bytes", "[IN]\n0.5 self scale 1 1\n0.2 self moveTo Linear 1 1 0.3\n0 self prefab arc Prefabs/Pack_Arc gone\n0 self\n");
    const std::string root = " --content-root " + folder.Path().string();
    const auto clean = RunForOutput("--check-script " + (folder.Path() / "clean.bytes").string() + root);
    EXPECT_EQ(clean.first, "");
    EXPECT_EQ(clean.second, 0);
    const auto broken = RunForOutput("--check-script " + (folder.Path() / "broken.bytes").string() + root);
    EXPECT_EQ(broken.first, "error: 3 行目　->存在しないカーブタイプです。 :Linear\n"
                            "error: 3 行目　->過ぎた時間を設定しています。 :0.2\n"
                            "error 4 行目　->プレファブのファイルが存在しません。 :Prefabs/Pack_Arc/gone\n"
                            "error: 4 行目　->過ぎた時間を設定しています。 :0\n"
                            "error 5 行目　->書式が正しくありません。 :0 self\n");
    EXPECT_EQ(broken.second, 1);
    // The three exit codes differ: 0 for no findings, 1 for findings, 2 for a script file that
    // does not exist.
    EXPECT_EQ(RunForOutput("--check-script " + (folder.Path() / "missing.bytes").string()).second, 2);
}

}  // namespace
