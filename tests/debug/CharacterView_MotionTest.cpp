// The motion list of the character viewer: a button per motion from the built-in template, the list
// rebuilt per character (empty for a body without motions), and a click that plays the motion, marks
// its button cyan and the others white, clears the timed events and keeps only "active" on screen.
#include "debug/CharacterView_Motion.h"

#include "DebugLogLines.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/EngineComponents.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "support/BundleFixtures.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// Lists its motions and keeps the ones it is asked to play.
class ListedMotionsBody final : public CharacterBodyBehaviour {
public:
    // Whatever a test puts into listed becomes the motion list; a body left as created has no
    // motions.
    std::vector<std::string> GetMotionNames() const override { return listed; }
    void SetMotion(const std::string& motionName, float startTime) override {
        // Both vectors grow together, so the same index in played and startTimes belongs to one
        // call.
        played.push_back(motionName);
        startTimes.push_back(startTime);
    }
    std::vector<std::string> listed;
    std::vector<std::string> played;
    std::vector<float> startTimes;
};

class CharacterView_MotionTest : public testing::Test {
protected:
    void SetUp() override {
        // The cache is static and outlives a test, so it is emptied before and after each one.
        AssetBundleCache::Reset();
        // The button template comes from these resources, so they must be in place before a test
        // calls set().
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(testing_support::SourceDir() / "data/builtin"));
        engine::RegisterEngineComponents(test.runtime.Registry());
        list = &test.Create("MotionList").AddComponent<CharacterView_Motion>();
        characters = &test.Create("Charactors");
        // The body sits on "active", a child of "Charactors"; the click tests depend on this
        // parent, whose children are cleared down to "active".
        active = &test.Create("active", characters);
        body = &active->AddComponent<ListedMotionsBody>();
        body->listed = {"wait", "atk", "step"};
    }
    void TearDown() override { AssetBundleCache::Reset(); }
    // Reads the button's normal colour, the one that carries the cyan or white mark; the button
    // must have a Button component.
    engine::Color NormalColor(const engine::Object& button) const {
        return button.GetComponent<engine::Button>()->NormalColor();
    }

    testing_support::TestRuntime test;
    // These pointers refer to objects living in the runtime above and own nothing.
    CharacterView_Motion* list = nullptr;
    engine::Object* characters = nullptr;
    engine::Object* active = nullptr;
    ListedMotionsBody* body = nullptr;
};

TEST_F(CharacterView_MotionTest, MakesOneLabelledButtonPerMotionUnderTheList) {
    // Put under the list before set() to stand for a leftover child that is not one of its
    // buttons.
    engine::Object& stray = test.Create("Stray", &list->GetObject());
    list->set(*active, "active");
    EXPECT_EQ(stray.Parent(), nullptr) << "the list's old children become roots";
    EXPECT_EQ(list->names, body->listed);
    ASSERT_EQ(list->buttons.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Object& button = *list->buttons[i];
        // The motion name serves as both the object's name and its label, in the order the body
        // lists it.
        EXPECT_EQ(button.Name(), body->listed[i]);
        EXPECT_EQ(button.Parent(), &list->GetObject());
        EXPECT_EQ(button.Find("Text")->GetComponent<engine::Text>()->GetText(), body->listed[i]);
    }
}

TEST_F(CharacterView_MotionTest, ABodyWithoutMotionsLeavesAnEmptyList) {
    list->set(*active, "active");
    // Copies of the handles, because set() replaces the list's own. A handle to a destroyed object
    // tests as false, which is how the removal is seen after the step.
    const auto old = list->buttons;
    engine::Object& other = test.Create("plain", characters);
    // Its listed vector stays empty, so the rebuild has nothing to make a button from.
    other.AddComponent<ListedMotionsBody>();
    list->set(other, "plain");
    test.Step();
    EXPECT_TRUE(list->names.empty());
    EXPECT_TRUE(list->buttons.empty());
    for (const auto& button : old) EXPECT_FALSE(button) << "the old buttons are gone";
    EXPECT_TRUE(list->GetObject().Children().empty());
}

// The two buttons clicked, as indexes into the fixture's three motions, so 0 to 2.
struct ClickCase {
    const char* name;
    std::size_t first;
    std::size_t second;
};

class CharacterView_MotionClicks : public CharacterView_MotionTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(CharacterView_MotionClicks, MarkTheLastClickedButtonCyanAndPlayItsMotion) {
    list->set(*active, "active");
    list->buttons[GetParam().first]->GetComponent<engine::Button>()->OnClick().Raise();
    list->buttons[GetParam().second]->GetComponent<engine::Button>()->OnClick().Raise();
    // Every button is checked, not just the two clicked. With 0 then 2, button 0 turns cyan at the
    // first click and must be white again after the second; with 1 twice it stays cyan.
    for (std::size_t i = 0; i < list->buttons.size(); ++i)
        EXPECT_EQ(NormalColor(*list->buttons[i]), i == GetParam().second ? (engine::Color{0, 1, 1, 1}) : engine::Color::White()) << i;
    // Clicking the same button twice must play its motion twice; the second click is not ignored.
    EXPECT_EQ(body->played, (std::vector<std::string>{body->listed[GetParam().first], body->listed[GetParam().second]}));
    EXPECT_EQ(body->startTimes.back(), 0);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Buttons, CharacterView_MotionClicks,
                         testing::Values(ClickCase{"FirstThenLast", 0, 2}, ClickCase{"LastThenFirst", 2, 0},
                                         ClickCase{"TheSameTwice", 1, 1}),
                         [](const testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterView_MotionTest, AClickKeepsOnlyActiveOnScreenAndClearsTheTimedEvents) {
    // One sibling without a body and one with a body: both must go, whichever components they
    // carry.
    test.Create("other", characters);
    test.Create("c00001", characters).AddComponent<ListedMotionsBody>();
    list->set(*active, "active");
    bool played = false;
    auto event = std::make_shared<TimeEvent>();
    // The request is pending when the button is clicked; if the click did not clear it, the flag
    // could be set during the steps below.
    event->SetDelay(0.1f).SetEvent([&played] { played = true; });
    TimeEventController::getInstance()->Request(event);
    list->buttons[1]->GetComponent<engine::Button>()->OnClick().Raise();
    test.Step(10);
    EXPECT_FALSE(played);
    // The size is asserted first, as the next line reads element 0.
    ASSERT_EQ(characters->Children().size(), 1u);
    EXPECT_EQ(characters->Children()[0], active);
}

TEST_F(CharacterView_MotionTest, WithoutCharactorsAClickPlaysAndLogsOnce) {
    debug_testing::DebugLogLines log{test.runtime};
    // Detached first, so that destroying the parent does not take "active" and its body along.
    active->SetParent(nullptr);
    test.runtime.DestroyImmediate(*characters);
    list->set(*active, "active");
    // The motion plays at each click although the parent is missing, but the message must come
    // only at the first.
    for (int i = 0; i < 3; ++i) list->buttons[0]->GetComponent<engine::Button>()->OnClick().Raise();
    EXPECT_EQ(body->played.size(), 3u);
    int missing = 0;
    // Adds 1 for each log line naming the missing object; other lines may be logged without
    // failing the test.
    for (const auto& line : log.lines) missing += line.text.find("no \"Charactors\"") != std::string::npos;
    EXPECT_EQ(missing, 1);
}

}  // namespace
