/*
 * Checks toggles alone and in a group: their state, their value-changed event and the check mark
 * that shows the state. The tests change a toggle from code or by calling its click handler
 * directly, then read the state, the recorded events and whether the check image is enabled. In a
 * group, turning one toggle on turns the other off and notifies its listeners.
 */
#include "engine/Toggle.h"

#include "engine/Image.h"
#include "engine/ToggleGroup.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::MakeCanvas;
using testing_support::MakeRect;

struct ToggleTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& canvas = MakeCanvas(test.runtime, {800, 600});
    engine::PointerEventData event;

    engine::Toggle& MakeToggle(const std::string& name, bool on) {
        engine::Object& node = MakeRect(canvas, name, {40, 40}).GetObject();
        engine::Object& check = MakeRect(node, "Checkmark", {30, 30}).GetObject();
        check.AddComponent<engine::Image>();
        auto& toggle = node.AddComponent<engine::Toggle>();
        // The state is set before the graphic is attached, so SetGraphic has to bring the check
        // mark in line with it.
        toggle.SetIsOnWithoutNotify(on);
        toggle.SetGraphic(&check);
        return toggle;
    }
    // Finds the child by the name MakeToggle gives it, so it works only for toggles built there.
    static engine::Image& Check(const engine::Toggle& toggle) {
        return *toggle.GetObject().Find("Checkmark")->GetComponent<engine::Image>();
    }
};

TEST_F(ToggleTest, SettingFromCodeRaisesValueChangedAndShowsTheCheck) {
    auto& toggle = MakeToggle("Toggle", false);
    std::vector<bool> seen;
    toggle.OnValueChanged().Add([&](bool on) { seen.push_back(on); });
    EXPECT_FALSE(Check(toggle).Enabled());
    toggle.SetIsOn(true);
    // Setting the same value again raises no event, which is why seen holds a single entry.
    toggle.SetIsOn(true);
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_TRUE(Check(toggle).Enabled());
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(Check(toggle).Enabled());
}

TEST_F(ToggleTest, AClickFlipsItOnlyWhenInteractable) {
    auto& toggle = MakeToggle("Toggle", false);
    toggle.OnPointerClick(event);
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetInteractable(false);
    toggle.OnPointerClick(event);
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndNotifiesTheOneTurnedOff) {
    auto& group = canvas.AddComponent<engine::ToggleGroup>();
    auto& first = MakeToggle("First", true);
    auto& second = MakeToggle("Second", false);
    first.SetGroup(&group);
    second.SetGroup(&group);
    std::vector<bool> firstSeen;
    // Added after both toggles have joined, so only what the group does from here on is recorded.
    first.OnValueChanged().Add([&](bool on) { firstSeen.push_back(on); });

    // Turning the second on makes the group turn the first off, and the first's listener hears of
    // it although nobody set that toggle directly.
    second.SetIsOn(true);
    EXPECT_FALSE(first.IsOn());
    EXPECT_EQ(firstSeen, std::vector<bool>{false});
    second.OnPointerClick(event);  // the last one on stays on
    EXPECT_TRUE(second.IsOn());
    EXPECT_EQ(group.ActiveToggles(), std::vector<engine::Toggle*>{&second});

    // Once switching off is allowed, the same click that had no effect before leaves the group
    // with none on.
    group.SetAllowSwitchOff(true);
    second.OnPointerClick(event);
    EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
