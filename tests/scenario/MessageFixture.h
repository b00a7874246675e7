#pragma once
// Shared set-up of the typewriter and backlog-stock tests: a message window with its two line labels
// (28-unit font, 1000 wide, left-aligned, at (10, 28) and (10, -52)) and a ruby template, the name
// handler and the typewriter on a view root, both in the hub.

#include "engine/EngineComponents.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "scenario/MessageAction.h"
#include "scenario/NameAction.h"
#include "scenario/ScenarioComponents.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/TextRubyPositions.h"
#include "state/PlayerCaches.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace scenario_testing {

class MessageFixture : public testing::Test {
protected:
    static constexpr float FontSize = 28;
    static constexpr float LineWidth = 1000;

    void SetUp() override {
        ScenarioUtility::Reset();
        PlayerCaches::Reset();
    }
    void TearDown() override {
        ScenarioUtility::Reset();
        PlayerCaches::Reset();
    }

    /// Builds the view with the message-speed preference (none: not stored).
    void Build(std::optional<float> messageSpeed = std::nullopt) {
        if (messageSpeed) PlayerCaches::SetFloat("MessageSpeed", *messageSpeed);
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterScenarioComponents(test.runtime.Registry());
        engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {1136, 640});
        root = &testing_support::MakeRect(canvas, "Avg", {1136, 640}).GetObject();
        window = &testing_support::MakeRect(*root, "MessageWindow", {1100, 200}, {0, -200}).GetObject();
        for (int i = 0; i < 2; ++i) {
            auto& rect = testing_support::MakeRect(*window, i == 0 ? "MessageText1" : "MessageText2", {LineWidth, 44},
                                                   {10, i == 0 ? 28.0f : -52.0f});
            auto& text = rect.GetObject().AddComponent<engine::Text>();
            text.SetFontSize(static_cast<std::int32_t>(FontSize));
            text.SetAlignment(engine::TextAnchor::MiddleLeft);
            rect.GetObject().AddComponent<TextRubyPositions>();
            lines[i] = &text;
        }
        auto& ruby = testing_support::MakeRect(*window, "RubyTemplate", {74, 32});
        ruby.GetObject().AddComponent<engine::Text>().SetFontSize(18);
        ruby.GetObject().SetActive(false);
        ScenarioUtility& hub = ScenarioUtility::Instance();
        hub.m_Line = {lines[0], lines[1]};
        names = &root->AddComponent<NameAction>();
        hub.NameLabelAction = names;
        message = &root->AddComponent<MessageAction>();
        message->SetMessageWindow(window);
        message->SetRubyPrefabs(&ruby.GetObject());
        hub.MsgAction = message;
    }

    static ScenarioUtility& Hub() { return ScenarioUtility::Instance(); }
    void Speaker(const std::string& name) { names->OpenMsgWindow(name); }
    void Narration() { names->DoAction("<name=close>"); }
    /// Starts the line and steps until the runner may go on; false when it never could.
    bool TypeLine(const std::string& piece) {
        message->DoAction(piece);
        return StepUntil([] { return !Hub().IsMessageOn; }, 400);
    }
    /// What the runner does at a tap wait.
    void TapWait() {
        message->SetNextStep(true);
        message->SetIsRetCmd(true);
    }
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) test.Step();
        return condition();
    }
    /// The left edge of a line label in its own units.
    float LineLeft() const { return -LineWidth / 2; }

    testing_support::TestRuntime test;
    engine::Object* root = nullptr;
    engine::Object* window = nullptr;
    engine::Text* lines[2] = {nullptr, nullptr};
    NameAction* names = nullptr;
    MessageAction* message = nullptr;
};

}  // namespace scenario_testing
