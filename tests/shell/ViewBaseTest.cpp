/*
 * Exercises the life of a ViewBase: the appear and disappear sequences with their events,
 * animations and input listener, the list of routines that drives them, and the clean-up on
 * destruction. ProbeView supplies animation names and logs each hook and action in the order they
 * come. A test calls the view, steps the runtime by a number of frames tied to SectionFrames and
 * compares the log or the state. Without an animation a sequence completes inside the call; with
 * one it needs SectionFrames + 2 frames.
 */
#include "shell/ViewBase.h"

#include "content/OwnMaterial.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/ScrollRect.h"
#include "engine/Scrollbar.h"
#include "shell/InputListener.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A type of its own, so that counting its components counts just the listeners that a ProbeView
// asked for.
class PlainListener final : public InputListener {};

class ProbeView : public ViewBase {
public:
    // When false the file names are empty, which the view takes as having no animation to wait
    // for. Set it before the call that starts a sequence.
    bool animated = true;

    std::optional<InputListenerClass> InputListenerType() const override { return InputListenerClass::Of<PlainListener>(); }
    std::string InAnimationFileName() const override { return animated ? "ProbeIn" : ""; }
    std::string InAnimationTag() const override { return "IN"; }
    std::string OutAnimationFileName() const override { return animated ? "ProbeOut" : ""; }
    std::string OutAnimationTag() const override { return "OUT"; }

    /// The log outlives the view, which writes its destroy event last.
    std::shared_ptr<Log> Record() {
        log_ = std::make_shared<Log>();
        // Each action holds its own shared pointer to the log, so writing to it works even while
        // the view is being destroyed.
        const auto note = [log = log_](const char* what) { return [log, what](ViewBase&) { log->push_back(what); }; };
        AddBeforeAppearAction(note("BeforeAppear"));
        AddAfterAppearAction(note("AfterAppear"));
        AddBeforeDisappearAction(note("BeforeDisappear"));
        AddAfterDisappearAction(note("AfterDisappear"));
        AddDestroyAction(note("Destroy"));
        return log_;
    }

protected:
    // The overrides log names with an On prefix and the registered actions log them without, so
    // the log shows which of the two ran first.
    void OnBeforeAppear() override { Note("OnBeforeAppear"); }
    void OnAfterAppear() override { Note("OnAfterAppear"); }
    void OnBeforeDisappear() override { Note("OnBeforeDisappear"); }
    void OnAfterDisappear() override { Note("OnAfterDisappear"); }

private:
    void Note(const char* what) {
        // There is no log before Record, so a test can let the view appear first and then record
        // only its disappearance.
        if (log_) log_->push_back(what);
    }

    std::shared_ptr<Log> log_;
};

// Adds an animation that runs for as long as the view exists, independent of appearing.
class ConstantView final : public ProbeView {
public:
    std::string ConstantAnimationFileName() const override { return "ProbeLoop"; }
    std::string ConstantAnimationTag() const override { return "LOOP"; }
};

// Logs its name once per advance for the given count, then ends on the advance after that; with 0
// it ends on its first. The name is taken by value because the routine outlives the call, while
// the log is a reference and must outlive the routine.
engine::Routine Ticker(std::string name, Log& log, int advances) {
    for (int i = 0; i < advances; ++i) {
        log.push_back(name);
        co_await engine::NextFrame{};
    }
}

class ViewBaseTest : public shell_testing::ViewTest {
protected:
    template <typename T = ProbeView>
    T& MakeView() {
        return test.Create("View").AddComponent<T>();
    }
    // In-animations and constant ones play under this shared parent, named by file name and tag,
    // such as ProbeIn_IN. Null means that the player is gone.
    engine::Object* Player(const std::string& name) { return test.runtime.Find("ActionScriptPlayers/" + name); }
    std::size_t ListenerCount(const ViewBase& view) { return view.GetObject().GetComponents<PlainListener>().size(); }
};

TEST_F(ViewBaseTest, EventsFireInOrderAroundTheAnimationsAndTheDestruction) {
    ProbeView& view = MakeView();
    const auto recorded = view.Record();
    Log& log = *recorded;
    view.Appear();
    test.Step(SectionFrames + 2);
    log.push_back("shown");
    view.Disappear();
    test.Step(SectionFrames + 2);
    // The hooks enclose the registered actions: OnBefore runs ahead of them and OnAfter behind
    // them. Destroy comes last, after the whole disappear sequence.
    EXPECT_EQ(log, (Log{"OnBeforeAppear", "BeforeAppear", "AfterAppear", "OnAfterAppear", "shown", "OnBeforeDisappear",
                        "BeforeDisappear", "AfterDisappear", "OnAfterDisappear", "Destroy"}));
}

TEST_F(ViewBaseTest, TheListenerIsAddedInTheFrameAfterTheInAnimationRoutineSawTheEnd) {
    ProbeView& view = MakeView();
    view.Appear();
    // The player exists as soon as Appear returns, with no frame run.
    ASSERT_NE(Player("ProbeIn_IN"), nullptr);
    EXPECT_TRUE(view.IsRunningAppearEnumeartor());
    // The script ends in frame SectionFrames; its routine sees that in the next frame and leaves
    // the list at the end of it, and the sequence goes on one frame later.
    test.Step(SectionFrames + 1);
    EXPECT_EQ(Player("ProbeIn_IN"), nullptr);
    EXPECT_EQ(view.GetInputListener(), nullptr);
    test.Step();
    EXPECT_NE(view.GetInputListener(), nullptr);
    EXPECT_FALSE(view.IsRunningAppearEnumeartor());
}

TEST_F(ViewBaseTest, ARepeatedAppearDuringTheInAnimationIsIgnored) {
    ProbeView& view = MakeView();
    const auto recorded = view.Record();
    Log& log = *recorded;
    view.Appear();
    test.Step();
    view.Appear();
    // Together with the step above this makes SectionFrames + 2, just enough for the first
    // sequence to finish. A restarted one would still be running.
    test.Step(SectionFrames + 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "BeforeAppear"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "AfterAppear"), 1);
    EXPECT_EQ(ListenerCount(view), 1u);
}

TEST_F(ViewBaseTest, AnAppearAfterTheFirstHasEndedRunsASecondSequenceWithASecondListener) {
    ProbeView& view = MakeView();
    const auto recorded = view.Record();
    Log& log = *recorded;
    view.Appear();
    test.Step(SectionFrames + 2);
    view.Appear();
    test.Step(SectionFrames + 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "AfterAppear"), 2);
    // The second sequence adds a listener without removing the first, so the guard against repeats
    // covers only a running appear.
    EXPECT_EQ(ListenerCount(view), 2u);
}

TEST_F(ViewBaseTest, AViewWithoutInAnimationCompletesEachAppearInsideTheCall) {
    ProbeView& view = MakeView();
    view.animated = false;
    const auto recorded = view.Record();
    Log& log = *recorded;
    // No frame is run in this test, so both sequences must finish inside their calls, and the
    // second is not treated as a repeat.
    view.Appear();
    view.Appear();
    EXPECT_EQ(std::count(log.begin(), log.end(), "AfterAppear"), 2);
    EXPECT_FALSE(view.IsRunningAnyEnumerators());
}

TEST_F(ViewBaseTest, AppearImmediatelyPlaysNoAnimationAndAttachesTheListenerBeforeReturning) {
    ProbeView& view = MakeView();
    view.AppearImmediately();
    // Checked without a step: the caller can use the listener right away.
    EXPECT_NE(view.GetInputListener(), nullptr);
    EXPECT_EQ(Player("ProbeIn_IN"), nullptr);
}

TEST_F(ViewBaseTest, DisappearImmediatelyRaisesBothEventsInsideTheCallAndDestroysAtTheEndOfTheFrame) {
    ProbeView& view = MakeView();
    view.AppearImmediately();
    // Recording starts after the appear, so the log holds only the events of the disappearance.
    const auto recorded = view.Record();
    Log& log = *recorded;
    engine::Ref<engine::Object> object = view.GetObject();
    view.DisappearImmediately();
    EXPECT_EQ(log, (Log{"OnBeforeDisappear", "BeforeDisappear", "AfterDisappear", "OnAfterDisappear"}));
    EXPECT_EQ(view.GetInputListener(), nullptr);
    // The object outlives the call and goes at the end of the next step, so the caller can still
    // touch the view after DisappearImmediately returns.
    ASSERT_TRUE(object);
    test.Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(log.back(), "Destroy");
}

TEST_F(ViewBaseTest, TheOutAnimationPlaysUnderTheViewAndTheViewWaitsForIt) {
    ProbeView& view = MakeView();
    view.AppearImmediately();
    engine::Ref<engine::Object> object = view.GetObject();
    view.Disappear();
    EXPECT_EQ(view.GetInputListener(), nullptr);
    // Unlike the in-animation, this one is a child of the view itself, so the view has to stay
    // until it has ended.
    ASSERT_NE(object->Find("DisappearAnimation"), nullptr);
    // One frame short of the full sequence the view must still be there; the next step destroys
    // it.
    test.Step(SectionFrames + 1);
    EXPECT_TRUE(object);
    test.Step();
    EXPECT_FALSE(object);
}

TEST_F(ViewBaseTest, ASecondDisappearDuringTheOutAnimationRunsNoSecondSequence) {
    ProbeView& view = MakeView();
    view.AppearImmediately();
    const auto recorded = view.Record();
    Log& log = *recorded;
    view.Disappear();
    test.Step();
    view.Disappear();
    // With the step above this is one frame more than a single sequence needs, enough for the
    // first to end and take the view with it.
    test.Step(SectionFrames + 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "BeforeDisappear"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "AfterDisappear"), 1);
}

// Taking the listener away at the start keeps input from reaching a view that is on its way out,
// nested views included.
TEST_F(ViewBaseTest, DisappearTakesAwayTheListenersOfNestedViewsAndSwitchesTheButtonsOff) {
    ProbeView& view = MakeView();
    ProbeView& nested = view.GetObject().CreateChild("Nested").AddComponent<ProbeView>();
    auto& button = view.GetObject().CreateChild("Button").AddComponent<engine::Button>();
    view.AppearImmediately();
    nested.AppearImmediately();
    view.Disappear();
    EXPECT_EQ(nested.GetInputListener(), nullptr);
    EXPECT_FALSE(button.Enabled());
    // Buttons are switched off through their enabled state, so the interactable flag that other
    // code may have set is kept.
    EXPECT_TRUE(button.Interactable());
}

TEST_F(ViewBaseTest, ClearingAllRoutinesDuringTheAppearLeavesNoAfterEventsAndNoListener) {
    ProbeView& view = MakeView();
    const auto recorded = view.Record();
    Log& log = *recorded;
    view.Appear();
    test.Step();
    // The rest of the appear sequence is itself a routine in the list, so clearing the list drops
    // the after events and the listener with it.
    view.ClearAllEnumerators();
    test.Step(SectionFrames + 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "AfterAppear"), 0);
    EXPECT_EQ(view.GetInputListener(), nullptr);
}

// Disappear does not depend on an earlier appear: the events and the destruction come just the
// same.
TEST_F(ViewBaseTest, DisappearOnAViewThatNeverAppearedRunsTheWholeSequence) {
    ProbeView& view = MakeView();
    view.animated = false;
    const auto recorded = view.Record();
    Log& log = *recorded;
    view.Disappear();
    test.Step();
    EXPECT_EQ(log, (Log{"OnBeforeDisappear", "BeforeDisappear", "AfterDisappear", "OnAfterDisappear", "Destroy"}));
}

TEST_F(ViewBaseTest, RoutinesAdvanceInStartOrderAndOneStartedDuringThePassAdvancesInIt) {
    Log log;
    ProbeView& view = MakeView();
    // Three advances: one inside this call and one in each of the two passes below.
    view.StartEnumerator(Ticker("A", log, 3));
    // The routine reads its captures from the lambda object, so the lambda needs a name that lives
    // through the steps; a temporary would be gone after the first suspension.
    auto starter = [&]() -> engine::Routine {
        log.push_back("B");
        co_await engine::NextFrame{};
        log.push_back("B");
        view.StartEnumerator(Ticker("C", log, 3));
        co_await engine::NextFrame{};
    };
    view.StartEnumerator(starter());
    EXPECT_EQ(log, (Log{"A", "B"}));
    log.clear();
    test.Step();
    // C's first advance happens inside StartEnumerator, its second in the same pass.
    EXPECT_EQ(log, (Log{"A", "B", "C", "C"}));
    log.clear();
    test.Step();
    // B ends in this pass without logging, and C, having advanced twice before, logs for the third
    // and last time.
    EXPECT_EQ(log, (Log{"A", "C"}));
}

TEST_F(ViewBaseTest, AFinishedRoutineLeavesTheListAtTheEndOfThePass) {
    ProbeView& view = MakeView();
    Log log;
    auto once = view.StartEnumerator(Ticker("once", log, 1));
    // With no advances to make it ends inside StartEnumerator, so it does not count as running
    // even before the first pass.
    auto finishedAtOnce = view.StartEnumerator(Ticker("none", log, 0));
    EXPECT_TRUE(view.IsRunningEnumerator(once));
    EXPECT_FALSE(view.IsRunningEnumerator(finishedAtOnce));
    test.Step();
    EXPECT_FALSE(view.IsRunningEnumerator(once));
    EXPECT_FALSE(view.IsRunningAnyEnumerators());
}

TEST_F(ViewBaseTest, ARoutineThatClearsTheListWhileAdvancingSurvivesItsOwnAdvance) {
    ProbeView& view = MakeView();
    Log log;
    auto clearer = [&]() -> engine::Routine {
        co_await engine::NextFrame{};
        // The list lets go of this routine while it is being advanced. Its frame must stay alive
        // until the advance returns, or the next line would run on freed memory.
        view.ClearAllEnumerators();
        log.push_back("after clear");
        co_await engine::NextFrame{};
    };
    view.StartEnumerator(clearer());
    test.Step(2);
    // One entry after two steps shows that the cleared routine was not resumed again.
    EXPECT_EQ(log, (Log{"after clear"}));
    EXPECT_FALSE(view.IsRunningAnyEnumerators());
}

TEST_F(ViewBaseTest, TheConstantAnimationStartsAtSetUpAndEndsWithTheView) {
    ConstantView& view = MakeView<ConstantView>();
    // Appear has not been called: adding the component is enough to start this animation.
    ASSERT_NE(Player("ProbeLoop_LOOP"), nullptr);
    test.Step(SectionFrames + 2);
    // By now a single run of an in-animation would have ended, and this player is still there.
    EXPECT_NE(Player("ProbeLoop_LOOP"), nullptr);
    view.DisappearImmediately();
    test.Step();
    EXPECT_EQ(Player("ProbeLoop_LOOP"), nullptr);
}

TEST_F(ViewBaseTest, ItsDestructionDestroysTheMaterialCopiesOfItsTreeBeforeTheDestroyEvent) {
    auto shared = std::make_shared<engine::Material>("UI/Tint");
    shared->SetColor("_Color", engine::Color::White());
    // Gives an object an image with the shared material, then has ForWrite replace it by a copy of
    // the image's own, which is returned for the checks.
    const auto tinted = [&](engine::Object& object) {
        auto& image = object.AddComponent<engine::Image>();
        image.SetMaterial(shared);
        OwnMaterial::ForWrite(image, "_Color");
        return image.GetMaterial();
    };
    // The image comes before the view: its destruction has begun when the view's runs.
    engine::Object& root = test.Create("View");
    const auto rootCopy = tinted(root);
    ProbeView& view = root.AddComponent<ProbeView>();
    const auto childCopy = tinted(root.CreateChild("Child").CreateChild("Grandchild"));
    // This image is not written to, so it keeps the shared material, which the view must leave
    // alone.
    root.CreateChild("Plain").AddComponent<engine::Image>().SetMaterial(shared);
    // Starts false and is set only inside the destroy action, so the check also fails if that
    // action does not run.
    bool destroyedAtEvent = false;
    view.AddDestroyAction([&](ViewBase&) { destroyedAtEvent = rootCopy->Destroyed() && childCopy->Destroyed(); });
    view.DisappearImmediately();
    test.Step();
    EXPECT_TRUE(destroyedAtEvent);
    EXPECT_FALSE(shared->Destroyed());
}

// Says for each visibility whether the bar's object stays active while the in-animation plays;
// only Permanent does.
struct ScrollbarCase {
    engine::ScrollbarVisibility visibility;
    bool barActiveDuringAppear;
};

class ViewBaseScrollViews : public ViewBaseTest, public testing::WithParamInterface<ScrollbarCase> {};

TEST_P(ViewBaseScrollViews, AreSwitchedOffDuringTheInAnimationAndAutoHidingScrollbarsHidden) {
    ProbeView& view = MakeView();
    engine::Object& list = view.GetObject().CreateChild("List");
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    auto& bar = list.CreateChild("Bar").AddComponent<engine::Scrollbar>();
    scroll.SetHorizontalScrollbar(&bar);
    scroll.SetHorizontalScrollbarVisibility(GetParam().visibility);
    view.Appear();
    // The scroll view goes off inside Appear, before the first frame, so it cannot be scrolled
    // while the animation moves the view. It is back on when the sequence ends.
    EXPECT_FALSE(scroll.Enabled());
    EXPECT_EQ(bar.GetObject().ActiveSelf(), GetParam().barActiveDuringAppear);
    test.Step(SectionFrames + 2);
    EXPECT_TRUE(scroll.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Visibilities, ViewBaseScrollViews,
                         testing::Values(ScrollbarCase{engine::ScrollbarVisibility::Permanent, true},
                                         ScrollbarCase{engine::ScrollbarVisibility::AutoHide, false},
                                         ScrollbarCase{engine::ScrollbarVisibility::AutoHideAndExpandViewport, false}));

// The call reaches listeners that are already attached, so both views have to appear first.
TEST_F(ViewBaseTest, SetInteractableReachesTheAttachedListenersOfTheViewAndItsActiveViews) {
    ProbeView& view = MakeView();
    ProbeView& nested = view.GetObject().CreateChild("Nested").AddComponent<ProbeView>();
    view.AppearImmediately();
    nested.AppearImmediately();
    view.SetInteractable(false);
    EXPECT_FALSE(view.GetInputListener()->AndroidBackButtonInteractable());
    EXPECT_FALSE(nested.GetInputListener()->AndroidBackButtonInteractable());
}

struct MissingCase {
    // Becomes part of the test name through the generator below, so it may hold only letters and
    // digits.
    const char* name;
    const char* bundle;
    const char* templateName;
};
class ViewBaseMissingContent : public ViewBaseTest, public testing::WithParamInterface<MissingCase> {};

// The Template case fails only after the bundle has been asked for, so the failed call has to give
// its borrow back before it returns null.
TEST_P(ViewBaseMissingContent, GivesNoViewAndLeavesNoBorrow) {
    EXPECT_EQ(ViewBase::CreateView<ProbeView>(GetParam().bundle, GetParam().templateName), nullptr);
    EXPECT_TRUE(AssetBundleCache::BorrowerList().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewBaseMissingContent,
                         testing::Values(MissingCase{"Bundle", "Download/UiParts/Pack_Missing", "Badge.prefab"},
                                         MissingCase{"Template", "Download/UiParts/Pack_Badge", "Missing.prefab"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
