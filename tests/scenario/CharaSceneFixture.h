#pragma once
// Shared set-up of the standing-character tests: the sample story view without a script, so that
// nothing but the test runs commands, and readers of the characters it shows.

#include "AvgFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MaterialTint.h"
#include "scenario/NameAction.h"
#include "scenario/actions/CharacterAction.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace scenario_testing {

class CharaSceneTest : public AvgSceneTest {
public:
    void SetUp() override {
        AvgSceneTest::SetUp();
        if (IsSkipped()) return;
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
        Show(std::nullopt);
        test.Step();
        ASSERT_TRUE(Hub().CharaAction) << "the view's character action is the hub's";
    }
    void TearDown() override {
        engine::SetLogSink({});
        AvgSceneTest::TearDown();
    }

    ScenarioScript::CharacterAction& Chara() const { return *Hub().CharaAction; }
    void Run(std::initializer_list<std::string> pieces) const {
        for (const std::string& piece : pieces) Chara().DoAction(piece);
    }
    /// The name command of the view, which highlights its speakers.
    void Speak(const std::string& piece) const { Hub().NameLabelAction->DoAction(piece); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) test.Step();
    }

    /// The first shown character of the sub-name; the test fails when there is none.
    ScenarioScript::CharaListClass& Shown(const std::string& subName) const {
        for (const auto& chara : Chara().CharaLists())
            if (chara->subName == subName) return *chara;
        ADD_FAILURE() << "no character " << subName;
        static ScenarioScript::CharaListClass none;
        return none;
    }
    engine::Object& Picture(const std::string& subName) const { return *Shown(subName).img; }
    engine::Vector3 Position(const std::string& subName) const { return Picture(subName).LocalPosition(); }
    float GroupAlpha(const std::string& subName) const {
        return Picture(subName).GetComponent<engine::CanvasGroup>()->Alpha();
    }
    engine::Material& MaterialOf(const std::string& subName) const {
        return *Picture(subName).GetComponent<engine::Image>()->GetMaterial();
    }
    engine::Color Tint(const std::string& subName) const {
        return MaterialOf(subName).GetColor(engine::MaterialTint::ColorProperty);
    }
    const ScenarioScript::RequestPrioirty& SubToPriorityOf(const std::string& subName) const {
        return Chara().SubToPriority().at(subName);
    }
    int DrawIndex(const std::string& subName) const { return Picture(subName).SiblingIndex(); }
    /// Whether the view borrows the bundle.
    bool Lent(const std::string& bundlePath) const { return Borrows(bundlePath, *view); }
    engine::Object& Area() const { return Node("CharImageArea"); }

    std::string logged;
};

}  // namespace scenario_testing
