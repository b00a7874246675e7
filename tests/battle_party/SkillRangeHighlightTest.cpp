// The panel and lane highlights: names, blinking and the order of clearing.

#include "battle/hud/SkillRangeHighlight.h"

#include "battle/party/FormationPanel.h"
#include "battle/party/FormationPanelNumber.h"
#include "engine/Component.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Writes its object's name into the list when the object is hidden.
class SkillRangeHideRecorder final : public engine::Component {
public:
    explicit SkillRangeHideRecorder(std::vector<std::string>& into) : into_(into) {}

protected:
    // Entries arrive in the order in which objects are hidden, which is what the clearing test
    // compares.
    void OnDisable() override { into_.push_back(GetObject().Name()); }

private:
    std::vector<std::string>& into_;
};

struct SkillRangeHighlightTest : testing::Test {
    void SetUp() override {
        // At 20 frames a second, the 20 steps of the blink test make exactly one second.
        test.runtime.SetTargetFrameRate(20);
        engine::Object& root = test.Create("SkillRangeHighlight");
        std::vector<std::string> names;
        // Nine panels and three lanes, twelve children in all. Panel names come from the code
        // under test, lane names are spelled out here.
        for (int32_t panel = 1; panel <= 9; ++panel) names.push_back(SkillRangeHighlight::PanelChildName(panel));
        for (int32_t lane = 1; lane <= 3; ++lane) names.push_back("EnemySideLane_" + std::to_string(lane));
        for (const std::string& name : names) {
            engine::Object& child = test.Create(name, &root);
            child.AddComponent<engine::Image>();
            // Child and Glow both carry an image, since the highlight has to colour and blink the
            // two together.
            test.Create("Glow", &child).AddComponent<engine::Image>();
            child.AddComponent<SkillRangeHideRecorder>(hidden);
            child.SetActive(false);
        }
        highlight = &root.AddComponent<SkillRangeHighlight>();
        // Hiding the children during the build has already written their names, so the list is
        // emptied before a test begins.
        hidden.clear();
    }
    engine::Object& Child(const std::string& name) const { return *highlight->GetObject().Find(name); }
    static float Alpha(const engine::Object& object) { return object.GetComponent<engine::Image>()->GetColor().a; }

    std::vector<std::string> hidden;  // outlives the runtime, whose end hides the children again
    testing_support::TestRuntime test;
    SkillRangeHighlight* highlight = nullptr;
};

TEST_F(SkillRangeHighlightTest, PanelNumbersNameTheirRowAndColumn) {
    // Panels are numbered row by row, three to a row: 4 gives row (4 - 1) / 3 + 1 = 2 and column
    // (4 - 1) % 3 + 1 = 1. Numbers outside 1 to 9 give an empty name.
    const struct {
        int32_t panel;
        const char* name;
    } cases[] = {{1, "FormationPanel_1_1"}, {3, "FormationPanel_1_3"}, {4, "FormationPanel_2_1"},
                 {9, "FormationPanel_3_3"}, {0, ""},                   {10, ""}};
    for (const auto& c : cases) EXPECT_EQ(SkillRangeHighlight::PanelChildName(c.panel), c.name) << c.panel;
}

TEST_F(SkillRangeHighlightTest, APanelLightsItsChildAtThreeEighthsAndBlinks) {
    engine::Object& board = test.Create("Board");
    auto& panel = test.Create("2_1", &board).AddComponent<FormationPanel>();
    panel.assignedKey = formation_panel::KeyOf(4);
    // This panel is given no key and keeps the default, so the range also holds an entry that was
    // never placed.
    auto& outside = test.Create("none", &board).AddComponent<FormationPanel>();
    std::vector<FormationPanel*> panels{&panel, &outside};
    highlight->HighlightPlayerRange(panels);
    engine::Object& lit = Child("FormationPanel_2_1");
    EXPECT_TRUE(lit.ActiveSelf());
    // Read before any step: the highlight starts at its full alpha of three eighths and does not
    // fade in.
    EXPECT_FLOAT_EQ(Alpha(lit), SkillRangeHighlight::HighlightAlpha);
    EXPECT_FLOAT_EQ(Alpha(*lit.Find("Glow")), SkillRangeHighlight::HighlightAlpha);
    EXPECT_TRUE(test.runtime.Tweens().IsTweening(lit));
    EXPECT_FALSE(Child("FormationPanel_1_1").ActiveSelf());
    float lowest = 1;
    for (int frame = 0; frame < 20; ++frame) {  // one second: down and back up
        test.Step();
        lowest = std::min(lowest, Alpha(lit));
    }
    EXPECT_NEAR(lowest, 0, 0.02f);
    // Half a second down to zero and half a second back, so after one second the alpha stands
    // where it started.
    EXPECT_NEAR(Alpha(lit), SkillRangeHighlight::HighlightAlpha, 0.02f);
}

TEST_F(SkillRangeHighlightTest, ClearingHidesAndStopsInBoardThenLaneOrder) {
    // Lit in a mixed order on purpose, so the order in the list must come from Clear and not from
    // the order of highlighting.
    for (const char* name : {"EnemySideLane_2", "FormationPanel_3_3", "FormationPanel_1_2", "FormationPanel_2_1"})
        highlight->Highlight(name);
    highlight->Clear();
    // Only four names appear although twelve children exist, because hiding an object that is
    // already hidden raises no OnDisable.
    EXPECT_EQ(hidden, (std::vector<std::string>{"FormationPanel_1_2", "FormationPanel_2_1", "FormationPanel_3_3",
                                                "EnemySideLane_2"}));
    for (const char* name : {"EnemySideLane_2", "FormationPanel_3_3"}) {
        EXPECT_FALSE(Child(name).ActiveSelf());
        EXPECT_FALSE(test.runtime.Tweens().IsTweening(Child(name)));
        // The glow has a tween of its own, which stopping the one on its parent would not end.
        EXPECT_FALSE(test.runtime.Tweens().IsTweening(*Child(name).Find("Glow")));
    }
}

TEST_F(SkillRangeHighlightTest, ClearingOneChildLeavesTheOthersLit) {
    highlight->Highlight("FormationPanel_1_1");
    highlight->Highlight("EnemySideLane_3");
    highlight->Clear("EnemySideLane_3");
    // An unknown name is passed over quietly and must not touch the panel that is still lit.
    highlight->Clear("NoSuchChild");
    EXPECT_TRUE(Child("FormationPanel_1_1").ActiveSelf());
    EXPECT_TRUE(test.runtime.Tweens().IsTweening(Child("FormationPanel_1_1")));
    EXPECT_EQ(hidden, std::vector<std::string>{"EnemySideLane_3"});
}

}  // namespace
