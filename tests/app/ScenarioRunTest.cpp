// A "--scenario" run: the sample story plays alone in the assembled client, in-process on the frame
// clock and as the executable, and the run's file errors end the executable with code 1.
#include "ClientProcess.h"
#include "ClientRoadFixture.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "scenario/LogControl.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/view/Avg.h"
#include "shell/PopupBase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each of the first two tests starts the client on the sample script, then loops one frame or one
// tap at a time until the view object is gone, and judges the run by what it saw on the way. The
// view and its parts are held in Refs, so the loops can test the view before they touch a part
// that dies with it. The other tests start the executable with arguments and compare its exit
// code, or call the file reader directly at its size limit. Frame limits on the loops turn a story
// that hangs into a failed assertion.
constexpr const char* ScenarioRunViewPath = "SystemAdjustmentCanvas/SystemCanvas/PopupRoot/Avg(Clone)";

// Needs CLIENT_SOURCE_DIR in the environment; the path is built from it without a check.
fs::path ScenarioRunSample() {
    return fs::path(std::getenv("CLIENT_SOURCE_DIR")) / "data/sample/Download/Avg/Pack_Sample/sample.bytes";
}

class ScenarioRunTest : public app_test::ClientRoadFixture {
protected:
    /// The client playing the sample script alone; its view is made in the first frame.
    void StartSample() {
        // The script text has to be in scenarioText before StartClient.
        auto text = ReadScenarioFile(ScenarioRunSample().string());
        ASSERT_TRUE(text) << text.Error();
        scenarioText = *text;
        ASSERT_NO_FATAL_FAILURE(StartClient());
        app->Step();
    }
    /// A part of the view, active or not.
    engine::Object* Find(const std::string& path) const {
        // The view is looked up anew on each call, so the result is null once the view has gone,
        // and also when the path names no part.
        const engine::Object* view = app->Runtime().Find(ScenarioRunViewPath);
        return view ? view->Find(path) : nullptr;
    }
    LogControl* Backlog() const {
        engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<LogControl>() : nullptr;
    }
};

TEST_F(ScenarioRunTest, TheSampleStoryPlaysToItsEndWithTapsAndOneLookAtTheBacklog) {
    ASSERT_NO_FATAL_FAILURE(StartSample());
    // Looked up after StartSample, whose single Step has created the view.
    const engine::Ref<engine::Object> view(app->Runtime().Find(ScenarioRunViewPath));
    ASSERT_TRUE(view);
    ASSERT_NE(view->GetComponent<Avg>(), nullptr);
    // All of them go with the view.
    const engine::Ref<engine::Object> tapArea(Find("TapArea"));
    const engine::Ref<engine::Object> logButton(Find("ButtonSet/LogButton"));
    const engine::Ref<engine::Object> cursor(Find("WindowSet/NextCursor"));
    const engine::Object* label = Find("WindowSet/MessageWindow/NameWindow/NameLabel");
    ASSERT_NE(label, nullptr);
    const engine::Ref<engine::Text> name(label->GetComponent<engine::Text>());
    ASSERT_TRUE(tapArea && logButton && cursor && name);

    int backlogOpenings = 0;
    std::vector<std::string> speakers;
    // The view is tested before the body reads the name label, which would be gone with it.
    for (int frame = 0; frame < 3000 && view; ++frame) {
        // Records a name only when it differs from the last one: "", "", "リナ", "リナ", "カイ" over
        // five turns becomes "", "リナ", "カイ".
        if (speakers.empty() || speakers.back() != name->GetText()) speakers.push_back(name->GetText());
        // The backlog once, while the first speaker waits for a tap.
        if (backlogOpenings == 0 && name->GetText() == "リナ" && cursor->ActiveInHierarchy()) {
            // Done ahead of the regular tap, so that the story still stands at this line when the
            // backlog opens.
            ASSERT_NO_FATAL_FAILURE(TapOn(*logButton));
            app->Step(30);
            LogControl* backlog = Backlog();
            ASSERT_NE(backlog, nullptr);
            ++backlogOpenings;
            const engine::Object* rows = backlog->GetObject().Find("Viewport/ScrollContent");
            ASSERT_NE(rows, nullptr);
            EXPECT_GE(rows->Children().size(), 3u) << "the first page's lines and the speech so far";
            // A Ref is taken before the close button is tapped, because the plain pointer could
            // not tell when the backlog has been destroyed.
            const engine::Ref<LogControl> open(backlog);
            ASSERT_NO_FATAL_FAILURE(TapOn(*backlog->GetObject().Find("CloseButton")));
            for (int wait = 0; wait < 60 && open; ++wait) app->Step();
            ASSERT_FALSE(open) << "the backlog closes";
            // Leaves out the regular tap, so the turn that closed the backlog does not also move
            // the story on.
            continue;
        }
        // Taps in turns 0, 15, 30 and so on, with fourteen plain steps between two taps; in a tap
        // turn TapOn takes the place of the step.
        if (frame % 15 == 0) ASSERT_NO_FATAL_FAILURE(TapOn(*tapArea));
        else app->Step();
    }
    ASSERT_FALSE(view) << "the scene ends";
    // One more frame is run after the view has gone, and the quit request is checked after it.
    app->Step();
    EXPECT_TRUE(app->Runtime().QuitRequested()) << "the run ends with its view";
    EXPECT_EQ(app->ExitCode(), 0);
    EXPECT_EQ(backlogOpenings, 1);
    EXPECT_EQ(speakers, (std::vector<std::string>{"", "リナ", "カイ", "リナ", "カイ", "リナ", "カイ"}));
}

TEST_F(ScenarioRunTest, TheSampleRunsEveryCommandFamilyOnTapsAloneWithoutASkippedCommand) {
    const auto text = ReadScenarioFile(ScenarioRunSample().string());
    ASSERT_TRUE(text) << text.Error();
    for (const auto& prefix : ScenarioUtility::CommandPrefixes)
        EXPECT_NE(text->find(prefix.cmdName), std::string::npos) << "the sample uses " << prefix.cmdName;
    std::string warnings;
    // Gathers what is logged at Warning or above into one text, a line each, which the last loop
    // searches for the fault phrases.
    engine::SetLogSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) (warnings += line) += '\n';
    });
    ASSERT_NO_FATAL_FAILURE(StartSample());
    const engine::Ref<engine::Object> view(app->Runtime().Find(ScenarioRunViewPath));
    ASSERT_TRUE(view);
    const engine::Ref<engine::Object> tapArea(Find("TapArea"));
    // The parts of the view each family shows, and whether the run saw them in use.
    std::vector<std::pair<std::string, bool>> sightings = {
        {"EffectFrontArea", false}, {"EffectBackArea", false}, {"FilterMiddlePanel", false},
        {"FilterTopPanel", false},  {"FlashArea", false},      {"Unit", false}};
    for (int frame = 0; frame < 4000 && view; ++frame) {
        for (auto& [path, seen] : sightings) {
            const engine::Object* part = Find(path);
            // Once set, a sighting stays set. A filter panel counts as soon as it is active, while
            // the other parts also need a child: an active but empty FlashArea is not yet seen, an
            // active FilterTopPanel is.
            seen = seen || (part && part->ActiveInHierarchy() && (part->ChildCount() > 0 || path.starts_with("Filter")));
        }
        if (frame % 15 == 0) ASSERT_NO_FATAL_FAILURE(TapOn(*tapArea));
        else app->Step();
    }
    engine::SetLogSink({});
    ASSERT_FALSE(view) << "the scene ends";
    for (const auto& [path, seen] : sightings) EXPECT_TRUE(seen) << path;
    for (const char* fault : {"command skipped", "no handler for", "AssetBundle Load Failed"})
        EXPECT_EQ(warnings.find(fault), std::string::npos) << warnings;
}

TEST_F(ScenarioRunTest, TheExecutablePlaysTheSampleToItsEndOnTapsAlone) {
    // The loop below adds 97 taps, from "60:640,360" to "1500:640,360" in steps of 15 frames. Taps
    // cannot react to the story here, so they are laid out in advance over a long stretch.
    std::vector<std::string> arguments = {"--headless", "--scenario", ScenarioRunSample().string(), "--audio", "null"};
    // The middle of the screen is the tap area; with no frame limit the run ends only with the scene.
    for (int frame = 60; frame <= 1500; frame += 15) arguments.insert(arguments.end(), {"--tap", std::to_string(frame) + ":640,360"});
    EXPECT_EQ(app_test::RunClientProcess(arguments), 0);
}

TEST_F(ScenarioRunTest, TheExecutableEndsWithCodeOneOnAMissingOrOversizedFile) {
    const fs::path oversized = folder / "oversized.bytes";
    // One byte over the limit. The stream is a temporary, so the file is written out and closed
    // before the client process opens it.
    std::ofstream(oversized) << std::string(MaxScenarioFileSize + 1, ' ');
    for (const fs::path& file : {folder / "missing.bytes", oversized})
        EXPECT_EQ(app_test::RunClientProcess({"--headless", "--frames", "1", "--scenario", file.string()}), 1)
            << file;
}

TEST_F(ScenarioRunTest, TheFileIsReadUpToOneMebibyte) {
    const fs::path full = folder / "full.bytes";
    // The limit is inclusive: a file of exactly MaxScenarioFileSize bytes is read whole, and the
    // single byte appended below makes the same file fail.
    std::ofstream(full) << std::string(MaxScenarioFileSize, ' ');
    const auto read = ReadScenarioFile(full.string());
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->size(), MaxScenarioFileSize);

    std::ofstream(full, std::ios::app) << ' ';
    const auto over = ReadScenarioFile(full.string());
    ASSERT_FALSE(over);
    EXPECT_EQ(over.Error(), "scenario file is larger than 1 MiB: " + full.string());
    const auto missing = ReadScenarioFile((folder / "none.bytes").string());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error(), "scenario file not found: " + (folder / "none.bytes").string());
}

}  // namespace
