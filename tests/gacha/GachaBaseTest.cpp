// A reward card and the skip switch as their templates' animation events reach them: the card hides its
// parts, labels its name belt, takes an invisible tap area and moves on to its end state, which ends it;
// the skip switch takes its event and changes nothing.
#include "gacha/GachaBase.h"

#include "GachaPresentationFixture.h"

#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// A controller whose state "Play" fires the events at 0.05 s apart and goes to "EndLoop" on the trigger
/// "IsClicked".
std::shared_ptr<engine::AnimatorController> GachaBaseEvents(const std::vector<engine::AnimationEvent>& events) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->SetName("Play");
    // Two seconds leave the clip playing well past the events; three of them are over by 0.15 s.
    clip->length = 2;
    clip->events = events;
    // Any time set by the caller is overwritten, so the order in the list is the order of firing:
    // 0.05, 0.10, 0.15 and so on. The first event does not sit at time 0.
    for (std::size_t i = 0; i < clip->events.size(); ++i) clip->events[i].time = 0.05f * static_cast<float>(i + 1);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"IsClicked", engine::AnimatorParameterType::Trigger}};
    // The end state has no clip of its own; arriving in it is all that counts.
    controller->states = {{"Play", clip}, {GachaBase::EndState, nullptr}};
    engine::AnimatorTransition next;
    next.from = "Play";
    next.to = GachaBase::EndState;
    // The trigger is the sole condition, so the end of the clip does not by itself lead out of
    // "Play".
    next.conditions = {{engine::AnimatorConditionMode::If, "IsClicked"}};
    controller->transitions = {next};
    return controller;
}

engine::AnimationEvent GachaBaseEvent(const char* name, std::string text = {}) {
    engine::AnimationEvent event;
    event.functionName = name;
    event.stringParameter = std::move(text);
    return event;
}

// Keeps the last card made and counts the calls of its EndFunc, so a test can tell an end that
// comes once from one that comes twice.
class GachaBaseTest : public gacha_test::GachaPresentationFixture {
protected:
    /// A card with the parts its operations find, animated by the events.
    GachaBase& Card(const std::vector<engine::AnimationEvent>& events) {
        // The parts are created before the animator is added, so they can be found by name when
        // the first event fires.
        card = &test.Create("card");
        for (const char* part : {"element", "chara_text", "chara_illust", "name_bg"}) card->CreateChild(part);
        auto& base = card->AddComponent<GachaBase>();
        base.EndFunc = [this] { ++ended; };
        card->AddComponent<engine::Animator>().SetController(GachaBaseEvents(events));
        return base;
    }
    // Reads the part's own flag, not its parents'. The name has to be one of the four made in
    // Card, since the result of Find is used unchecked.
    bool PartShown(const char* name) const { return card->Find(name)->ActiveSelf(); }

    engine::Object* card = nullptr;
    int ended = 0;
};

TEST_F(GachaBaseTest, TheCardsEventsHideItsPartsAndItsNextEndsItOnce) {
    Card({GachaBaseEvent("DisableElement"), GachaBaseEvent("DisableCharacter"), GachaBaseEvent("AddNextButton")});
    // The reference turns false once the object is destroyed. The plain card pointer does not, so
    // after the end only the reference may be asked.
    const engine::Ref<engine::Object> watched(*card);
    // These steps have to carry the clip past 0.15 s, where the third event fires.
    test.Step(6);
    EXPECT_FALSE(PartShown("element"));
    EXPECT_FALSE(PartShown("chara_text"));
    EXPECT_FALSE(PartShown("chara_illust"));
    engine::Object* area = card->Find("NextButton");
    ASSERT_NE(area, nullptr) << "the tap area";
    EXPECT_FLOAT_EQ(area->GetComponent<engine::Image>()->GetColor().a, 0);
    // The button sits on the card itself, while the transparent image is on the child
    // "NextButton".
    ASSERT_NE(card->GetComponent<engine::Button>(), nullptr);
    // Waiting much longer without a tap shows that time alone does not end the card.
    test.Step(30);
    EXPECT_TRUE(watched) << "it waits for the tap";
    card->GetComponent<engine::Button>()->OnClick().Raise();
    test.Step(3);
    EXPECT_FALSE(watched);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(logged.find("has no receiver"), std::string::npos) << logged;
}

// No tap area is added and nothing is tapped here: the event alone takes the card to its end, with
// EndFunc again called once.
TEST_F(GachaBaseTest, ASetNextEventMovesTheCardToItsEnd) {
    Card({GachaBaseEvent("SetNext")});
    const engine::Ref<engine::Object> watched(*card);
    test.Step(6);
    EXPECT_FALSE(watched);
    EXPECT_EQ(ended, 1);
}

TEST_F(GachaBaseTest, ANameBeltEventLabelsTheBeltWithTheEventsText) {
    Card({GachaBaseEvent("SetNameBelt", "ソードマスター")});
    test.Step(3);
    const engine::Object* belt = card->Find("name_bg");
    // Card creates "name_bg" without children, so the single child must come from the event.
    ASSERT_EQ(belt->ChildCount(), 1U) << logged;
    // The argument true includes inactive objects in the search.
    const auto* label = belt->Child(0).GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "ソードマスター");
    EXPECT_EQ(label->FontSize(), 35);
    EXPECT_EQ(logged.find("has no receiver"), std::string::npos) << logged;
}

TEST_F(GachaBaseTest, TheSkipSwitchTakesItsEventAndAnotherNameIsLeftToOthers) {
    engine::Object& all = test.Create("all");
    auto& skip = all.AddComponent<GachaAll>();
    all.AddComponent<engine::Animator>().SetController(GachaBaseEvents({GachaBaseEvent("SetSkipEnable")}));
    test.Step(3);
    EXPECT_EQ(logged.find("has no receiver"), std::string::npos) << logged;
    // Called directly, past the animator: false means the event was not taken and other receivers
    // may still have it.
    EXPECT_FALSE(skip.OnAnimationEvent(GachaBaseEvent("SetNext")));
}

}  // namespace
