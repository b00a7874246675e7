// The wipe over the road page: its panel in from one side in 0.5 s and out to the other, then gone;
// a wipe-out without a wipe-in leaves the panel alone.
#include "gacha/TreasureHunt_WipeAction.h"

#include "engine/EngineComponents.h"
#include "engine/RectTransform.h"
#include "engine/ViewTemplate.h"
#include "gacha/GachaViews.h"
#include "support/MapAssetResolver.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// The panel starts inactive and is bound to the action by its path. Area and panel are both 1736
// wide, so a panel shifted by 1736 to either side lies just outside the area; the side cases below
// use that number.
constexpr const char* WipeTemplate = R"({"name": "BgImageFrontArea", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [1736, 900]}},
    {"type": "TreasureHunt_WipeAction", "fields": {"m_SpeedWipeWindow": {"path": "Panel"}}}], "children": [
  {"name": "Panel", "active": false, "components": [{"type": "RectTransform", "fields": {"sizeDelta": [1736, 900]}}]}]})";

using Mode = TreasureHunt_WipeAction::WipeMode;
using Direction = TreasureHunt_WipeAction::WipeDirection;

class TreasureHunt_WipeActionTest : public testing::Test {
protected:
    // The component types are registered before Instantiate, which builds the template's
    // components by their type names. A failed parse is fatal here, and gtest then skips the test
    // body, so the null wipe is not used.
    void SetUp() override {
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterGachaViews(test.runtime.Registry());
        const auto parsed = engine::ViewTemplate::Parse(WipeTemplate, "Wipe.prefab", testing_support::MapAssetResolver());
        ASSERT_TRUE(parsed) << parsed.Error();
        engine::Object& area = parsed.Value()->Instantiate(test.runtime);
        wipe = area.GetComponent<TreasureHunt_WipeAction>();
        panel = area.Find("Panel");
    }
    float PanelX() const { return panel->GetComponent<engine::RectTransform>()->AnchoredPosition().x; }
    testing_support::TestRuntime test;
    TreasureHunt_WipeAction* wipe = nullptr;
    // Held as a Ref because the wipe-out destroys the object: the Ref then reads as empty, which
    // the tests check. The area itself stays, so wipe can be a plain pointer.
    engine::Ref<engine::Object> panel;
};

// The mode still turns to WipeOut and stays there after 20 frames, while the panel keeps its
// inactive state, position and rotation.
TEST_F(TreasureHunt_WipeActionTest, WipeOutWithoutWipeInLeavesThePanel) {
    wipe->WipeOut();
    test.Step(20);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(PanelX(), 0);
    EXPECT_FLOAT_EQ(panel->LocalRotation().z, 0);
    EXPECT_EQ(wipe->IsWipeMode(), Mode::WipeOut);
}

// One side of entry. inFrom is compared exactly, while outTo only lends its sign to the check on
// the way out.
struct WipeCase {
    const char* name;
    bool fromRight;
    float inFrom, outTo;
    Direction direction;
    float scaleX;
};

void PrintTo(const WipeCase& c, std::ostream* out) { *out << c.name; }

class TreasureHunt_WipeActionSides : public TreasureHunt_WipeActionTest, public testing::WithParamInterface<WipeCase> {};

TEST_P(TreasureHunt_WipeActionSides, ComesInFromOneSideAndLeavesToTheOtherThenIsDestroyed) {
    const WipeCase& c = GetParam();
    // The side is read from the "pos" command, so it has to be set before DoAction; without it the
    // panel comes from the left.
    if (c.fromRight) wipe->m_commands["pos"] = "right";
    wipe->DoAction("wipein");
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(wipe->IsWipeMode(), Mode::WipeIn);
    EXPECT_EQ(wipe->Direction(), c.direction);
    // No frame has been stepped yet, so the start position and the mirroring must be set by
    // DoAction itself.
    EXPECT_FLOAT_EQ(panel->LocalPosition().x, c.inFrom);
    EXPECT_FLOAT_EQ(panel->LocalScale().x, c.scaleX);
    test.Step(8);
    EXPECT_GT(std::abs(PanelX()), 10) << "under way";
    // After 8 frames the panel must be strictly between its ends, here between 10 and 1726 from
    // the centre; 18 frames in all reach past the 0.5 s.
    EXPECT_LT(std::abs(PanelX()), std::abs(c.inFrom) - 10);
    test.Step(10);
    EXPECT_NEAR(PanelX(), 0, 1e-3f);
    EXPECT_EQ(wipe->IsWipeMode(), Mode::None);
    wipe->DoAction("wipeout");
    EXPECT_EQ(wipe->IsWipeMode(), Mode::WipeOut);
    // A half turn about z has a quaternion z of sin(90°) = 1, or -1 for the same rotation, hence
    // the absolute value.
    EXPECT_NEAR(std::abs(panel->LocalRotation().z), 1, 1e-5f) << "a half turn in the screen plane";
    test.Step(10);
    ASSERT_TRUE(panel);
    // The product is positive only if both have the same sign: leaving towards -1736, an x of -500
    // gives a positive value.
    EXPECT_GT(PanelX() * c.outTo, 0) << "leaving to the other side";
    test.Step(10);
    EXPECT_FALSE(panel) << "destroyed after the wipe-out";
    EXPECT_EQ(wipe->WipeWindow(), nullptr);
    EXPECT_EQ(wipe->IsWipeMode(), Mode::None);
    wipe->DoAction("wipein");
    EXPECT_EQ(wipe->IsWipeMode(), Mode::None) << "the template's panel is gone";
}

INSTANTIATE_TEST_SUITE_P(Commands, TreasureHunt_WipeActionSides,
                         testing::Values(WipeCase{"from_left", false, -1736, 1736, Direction::LeftToRight, 1},
                                         WipeCase{"from_right", true, 1736, -1736, Direction::RightToLeft, -1}),
                         [](const testing::TestParamInfo<WipeCase>& info) { return std::string(info.param.name); });

TEST_F(TreasureHunt_WipeActionTest, OtherCommandsDoNothing) {
    wipe->DoAction("wipe");
    wipe->DoAction("");
    EXPECT_EQ(wipe->IsWipeMode(), Mode::None);
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
