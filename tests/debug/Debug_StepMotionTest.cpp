// The step controls of the character viewer on the sample boss skeleton under "Charactors": the
// toggle's label and step mode, single steps of a frozen skeletal body that leave sprite bodies
// alone, and the motion time readout.
#include "debug/Debug_StepMotion.h"

#include "../script/SkeletonBodyFixture.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "script/CharacterBodyImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A body standing at a given time of its motion.
class FixedTimeBody final : public CharacterBodyBehaviour {
public:
    float MotionSecTime() const override { return time; }
    float MotionSecTimeLength() const override { return length; }
    float time = 0.5f;
    float length = 1.25f;
};

// SetUp makes "Charactors" before a test adds anything. A test then puts its bodies below it, adds
// controls through Control, runs a frame and reads the captions back through Label.
class Debug_StepMotionTest : public script_test::SkeletonBodyFixture {
protected:
    void SetUp() override {
        SkeletonBodyFixture::SetUp();
        characters = &test.Create("Charactors");
    }
    /// A control of the role: a button with a label "Text", or a label of its own for the readout.
    Debug_StepMotion& Control(Debug_StepMotion::Type type) {
        engine::Object& object = test.Create("Control");
        if (type == Debug_StepMotion::Type::MOTION_TIME) {
            object.AddComponent<engine::Text>();
        } else {
            object.AddComponent<engine::Button>();
            object.CreateChild("Text").AddComponent<engine::Text>();
        }
        // The button or text is on the object before the control joins it. The role is set
        // straight after, with no frame between, so a test has to run a frame before it reads a
        // caption.
        auto& control = object.AddComponent<Debug_StepMotion>();
        control.SetMode(type);
        return control;
    }
    // A button has its caption on the child "Text". The readout has no such child, so the lookup
    // falls back to the text on the control itself. Pass only controls made by Control, which
    // gives them one or the other.
    static std::string Label(const Debug_StepMotion& control) {
        const engine::Object* label = control.GetObject().Find("Text");
        const auto* text = label ? label->GetComponent<engine::Text>() : control.GetObject().GetComponent<engine::Text>();
        return text->GetText();
    }
    // Raises the click event directly, with no pointer input. The readout role has no button, so
    // it must not be passed here.
    static void Click(Debug_StepMotion& control) { control.GetObject().GetComponent<engine::Button>()->OnClick().Raise(); }

    engine::Object* characters = nullptr;
};

TEST_F(Debug_StepMotionTest, TheToggleReadsStopStopStartStopAndSwitchesStepModeOfEveryBody) {
    CharacterBodySkeleton& boss = Boss("active", characters);
    CharacterBodySkeleton& second = Boss("second", characters);
    // A child without a body: the toggle has to pass over it and still reach the bodies around it.
    test.Create("NoBody", characters);
    auto& toggle = Control(Debug_StepMotion::Type::START);
    test.Step();
    // The first entries are taken before any press, so three presses give four entries. Read side
    // by side, the first press turns step mode on while the label stays "Stop", and only the
    // second one shows "Start".
    std::vector<std::string> labels{Label(toggle)};
    std::vector<bool> modes{boss.Step()};
    for (int press = 0; press < 3; ++press) {
        Click(toggle);
        labels.push_back(Label(toggle));
        modes.push_back(boss.Step());
        EXPECT_EQ(second.Step(), boss.Step());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Stop", "Stop", "Start", "Stop"}));
    EXPECT_EQ(modes, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(toggle.StepFlag());
}

TEST_F(Debug_StepMotionTest, ASingleStepAdvancesAFrozenSkeletalBodyOneFixedStepAndLeavesSpriteBodies) {
    CharacterBodySkeleton& boss = Boss("active", characters);
    boss.SetMotion("wait", 0);
    engine::Object& sprite = test.Create("c00001", characters);
    auto& image = sprite.AddComponent<CharacterBodyImage>();
    auto& toggle = Control(Debug_StepMotion::Type::START);
    auto& step = Control(Debug_StepMotion::Type::STOP);
    test.Step(2);
    EXPECT_EQ(Label(step), ">");
    Click(toggle);
    EXPECT_FALSE(image.Step()) << "sprite bodies ignore step mode";
    // Frames pass before the time is noted, so the comparison below starts from a body already at
    // rest.
    test.Step(3);
    const float frozen = boss.MotionSecTime();
    test.Step(3);
    // Compared exactly on purpose: a frozen body may not drift by even a rounding error.
    EXPECT_EQ(boss.MotionSecTime(), frozen);
    for (int steps = 1; steps <= 2; ++steps) {
        Click(step);
        test.Step(3);
        // Three frames pass after each click but only one frame's time may be added: from a frozen
        // time t, two clicks give t + 2 steps, not t + 6. The tolerance covers float rounding
        // only.
        EXPECT_NEAR(boss.MotionSecTime(), frozen + steps * test.runtime.DeltaTime(), 1e-5f) << steps;
    }
    EXPECT_FALSE(image.Step());
}

TEST_F(Debug_StepMotionTest, TheReadoutShowsFrameUntilActiveExistsThenTheMotionTime) {
    auto& readout = Control(Debug_StepMotion::Type::MOTION_TIME);
    test.Step(3);
    EXPECT_EQ(Label(readout), "Frame: ");
    engine::Object& active = test.Create("active", characters);
    auto& body = active.AddComponent<FixedTimeBody>();
    test.Step();
    EXPECT_EQ(Label(readout), "sec: 0.5 /1.25");
    body.time = 1.0f / 3;
    test.Step();
    // One third prints with seven significant digits, while 0.5 and 1.25 print without trailing
    // zeros, so a fixed number of decimals would fail one of the two checks.
    EXPECT_EQ(Label(readout), "sec: 0.3333333 /1.25");
    // The object goes at once, and the reference "body" with it, so nothing below may use "body".
    test.runtime.DestroyImmediate(active);
    test.Step(2);
    EXPECT_EQ(Label(readout), "sec: 0.3333333 /1.25") << "kept while \"active\" is missing";
}

}  // namespace
