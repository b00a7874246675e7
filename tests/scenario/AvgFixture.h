#pragma once
// Shared set-up of the story-scene tests: the view tests' base scene and bundle cache with the
// scenario's component types, a fresh hub and scenario record, a sound service that hears the page
// turn and the popups, and the sample story view playing a script under the popup root.

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "scenario/MessageAction.h"
#include "scenario/ScenarioComponents.h"
#include "scenario/ScenarioControl.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/ScriptAction.h"
#include "scenario/view/Avg.h"
#include "shell/TestSoundService.h"
#include "shell/ViewTestSupport.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryScriptData.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace scenario_testing {

class AvgSceneTest : public shell_testing::ViewTest {
protected:
    /// Frames from the view's first frame until the runner is active: 1 s, then the 0.6 s fade.
    static constexpr int ActivationFrames = 50;

    void SetUp() override {
        ViewTest::SetUp();
        if (IsSkipped()) return;
        ScenarioUtility::Reset();
        TemporaryData::Reset();
        RegisterScenarioComponents(test.runtime.Registry());
    }
    void TearDown() override {
        ScenarioUtility::Reset();
        TemporaryData::Reset();
    }

    static ScenarioUtility& Hub() { return ScenarioUtility::Instance(); }
    static TemporaryScriptData& Data() { return TemporaryData::ScriptData(); }

    /// The sample view with the text under the popup root, shown.
    Avg& Show(std::optional<std::string> text, bool bgmChange = true) {
        Avg* made = Avg::Create(std::move(text), bgmChange);
        EXPECT_NE(made, nullptr);
        made->GetObject().SetParent(&PopupRoot(), false);
        made->Appear();
        view = made;
        return *made;
    }
    /// Shows the text and steps until the runner is active.
    void Play(const std::string& text) {
        Show(text);
        ASSERT_TRUE(StepUntil([&] { return Runner().IsActive(); }, ActivationFrames + 5));
    }
    /// Steps until the condition holds; false after the frames.
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) test.Step();
        return condition();
    }
    /// Frames stepped until the condition held; -1 after the frames.
    int FramesUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return i;
            test.Step();
        }
        return condition() ? frames : -1;
    }

    ScriptAction& Runner() const { return *view->GetObject().GetComponent<ScriptAction>(); }
    ScenarioControl& Control() const { return *view->GetObject().GetComponent<ScenarioControl>(); }
    MessageAction* Message() const { return view ? view->GetObject().GetComponent<MessageAction>() : nullptr; }
    engine::Object& Node(const std::string& path) const { return *view->GetObject().Find(path); }
    std::string LineText(std::size_t line) const { return Hub().m_Line.at(line)->GetText(); }
    /// A tap on the view's tap area.
    void Tap() const { Node("TapArea").GetComponent<engine::Button>()->OnClick().Raise(); }

    shell_testing::TestSoundService sounds{test, {{"se_cmn_choice", 0.05}, {"se_cmn_popup_open", 0.05},
                                                  {"se_cmn_popup_close", 0.05}}};
    engine::Ref<Avg> view;
};

}  // namespace scenario_testing
