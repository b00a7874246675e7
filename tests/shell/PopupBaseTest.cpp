/*
 * Checks how popups share one dark cover, which of them counts as topmost, and how they open and
 * close. Each test opens bare popups through the fixture and compares the names of the active
 * children under the popup root or the error root, so the order in those lists is the drawing and
 * stacking order under test. The cover belongs directly behind the topmost popup that wants it,
 * and the error root goes before the popup root. Closing needs frames to pass before the lists
 * change.
 */
#include "shell/PopupBase.h"

#include "engine/Image.h"
#include "shell/PopupSurroundings.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class ProbePopup final : public PopupBase {};

// Notes each request as "file/tag" and then passes it on to the base class, so the animations
// still run and their end callbacks still arrive.
class RecordingScripts final : public ViewActionScripts {
public:
    using ViewActionScripts::ViewActionScripts;
    engine::Component* PlayAndEndDelete(const std::string& fileName, const std::string& tag, std::function<void()> onEnd,
                                        engine::Object& target) override {
        played.push_back(fileName + "/" + tag);
        return ViewActionScripts::PlayAndEndDelete(fileName, tag, std::move(onEnd), target);
    }
    Names played;
};

struct FixedSurroundings final : PopupSurroundings {
    bool battle = false;
    bool eventResult = false;
    bool InBattleScene() const override { return battle; }
    bool EventQuestResultOpen() const override { return eventResult; }
};

class PopupBaseTest : public shell_testing::ViewTest {
protected:
    // A popup wants the cover from the start; passing false withdraws that wish only after the
    // component has been added.
    ProbePopup& Open(const std::string& name, bool cover = true) {
        auto& popup = test.Create(name).AddComponent<ProbePopup>();
        if (!cover) popup.SetBackCoverVisible(false);
        return popup;
    }
    // The frame is needed because the popup leaves its root at the end of the frame, not within
    // the call.
    void Close(ProbePopup& popup) {
        popup.DisappearImmediately();
        test.Step();
    }
    // Gives null both when the root has no cover and when the cover has no image, so callers
    // assert on it before reading the colour.
    const engine::Image* Cover(const engine::Object& root) {
        const engine::Object* cover = root.Find(PopupBase::BackCoverName);
        return cover ? cover->GetComponent<engine::Image>() : nullptr;
    }
};

TEST_F(PopupBaseTest, APopupEntersThePopupRootWithTheCoverDirectlyBehindIt) {
    ProbePopup& popup = Open("First");
    EXPECT_EQ(popup.GetObject().Parent(), &PopupRoot());
    EXPECT_EQ(ActiveChildren(PopupRoot()), (Names{"BlackBoard", "First"}));
    ASSERT_NE(Cover(PopupRoot()), nullptr);
    EXPECT_FLOAT_EQ(Cover(PopupRoot())->GetColor().a, 0.5f);
    EXPECT_TRUE(Cover(PopupRoot())->RaycastTarget());
    Close(popup);
    EXPECT_TRUE(PopupRoot().Children().empty());
}

TEST_F(PopupBaseTest, TheCoverFollowsTheTopmostCoveredPopup) {
    Open("First");
    ProbePopup& second = Open("Second");
    EXPECT_EQ(ActiveChildren(PopupRoot()), (Names{"First", "BlackBoard", "Second"}));
    Close(second);
    EXPECT_EQ(ActiveChildren(PopupRoot()), (Names{"BlackBoard", "First"}));
    // Two children in total, so the cover was moved back and no second one was left behind
    // inactive.
    EXPECT_EQ(PopupRoot().ChildCount(), 2u);
}

TEST_F(PopupBaseTest, AnUncoveredPopupOverACoveredOneLeavesTheCoverWhereItIs) {
    Open("Covered");
    Open("Uncovered", false);
    EXPECT_EQ(ActiveChildren(PopupRoot()), (Names{"BlackBoard", "Covered", "Uncovered"}));
}

TEST_F(PopupBaseTest, WithoutAPopupThatWantsTheCoverThereIsNone) {
    Open("Uncovered", false);
    test.Step();
    EXPECT_EQ(ActiveChildren(PopupRoot()), (Names{"Uncovered"}));
    // ChildCount would also reveal an inactive cover, which the list of active children leaves
    // out.
    EXPECT_EQ(PopupRoot().ChildCount(), 1u);
}

TEST_F(PopupBaseTest, TheErrorRootWinsTheCoverAndTheTopmostTest) {
    ProbePopup& first = Open("First");
    ProbePopup& error = Open("Error");
    // Moving the popup takes the cover along to the error root. From then on the popup root has
    // none, even for a popup opened later, until the error popup closes.
    error.MoveToErrorParentNode();
    ProbePopup& later = Open("Later");
    EXPECT_EQ(ActiveChildren(ErrorPopupRoot()), (Names{"BlackBoard", "Error"}));
    EXPECT_EQ(ActiveChildren(PopupRoot()), (Names{"First", "Later"}));
    EXPECT_TRUE(error.IsNeareset());
    EXPECT_FALSE(later.IsNeareset());
    EXPECT_FALSE(first.IsNeareset());
    Close(error);
    EXPECT_TRUE(later.IsNeareset());
    EXPECT_EQ(ActiveChildren(PopupRoot()), (Names{"First", "BlackBoard", "Later"}));
}

TEST_F(PopupBaseTest, TheTopmostTestIgnoresWhetherAPopupWantsTheCover) {
    Open("Covered");
    ProbePopup& uncovered = Open("Uncovered", false);
    // Being topmost depends on stacking alone, so the popup without a cover still wins over the
    // covered one below it.
    EXPECT_TRUE(uncovered.IsNeareset());
}

TEST_F(PopupBaseTest, CloseAllLeavesTheErrorPopupAndItsCover) {
    Open("First");
    Open("Second", false);
    ProbePopup& error = Open("Error");
    error.MoveToErrorParentNode();
    PopupBase::CloseAll();
    // This form closes with the out animation, so its frames have to pass; the immediate form
    // tested next needs a single frame.
    test.Step(SectionFrames + 2);
    EXPECT_EQ(ActiveChildren(PopupRoot()), Names{});
    EXPECT_EQ(ActiveChildren(ErrorPopupRoot()), (Names{"BlackBoard", "Error"}));
}

TEST_F(PopupBaseTest, CloseAllImmediatelyEmptiesThePopupRootAtTheEndOfTheFrame) {
    Open("First");
    Open("Second");
    PopupBase::CloseAllImmediately();
    test.Step();
    EXPECT_TRUE(PopupRoot().Children().empty());
}

struct CoverCase {
    bool battle;
    bool eventResult;
    float alpha;
};

class PopupBaseCoverInBattle : public PopupBaseTest, public testing::WithParamInterface<CoverCase> {};

TEST_P(PopupBaseCoverInBattle, IsSeeThroughUnlessAnEventQuestResultIsOpen) {
    FixedSurroundings surroundings;
    surroundings.battle = GetParam().battle;
    surroundings.eventResult = GetParam().eventResult;
    // Set before the popup opens, so that the cover is made with these surroundings in force.
    SetPopupSurroundings(&surroundings);
    Open("Popup");
    ASSERT_NE(Cover(PopupRoot()), nullptr);
    EXPECT_FLOAT_EQ(Cover(PopupRoot())->GetColor().a, GetParam().alpha);
    // Even with alpha 0 the cover stays a raycast target, so it still stops touches for what lies
    // behind it.
    EXPECT_TRUE(Cover(PopupRoot())->RaycastTarget());
    // The surroundings live on this test's stack, so the pointer must be taken back before they
    // go.
    SetPopupSurroundings(nullptr);
}

// Only a battle without an event result gives alpha 0; the other three combinations keep 0.5.
INSTANTIATE_TEST_SUITE_P(Scenes, PopupBaseCoverInBattle,
                         testing::Values(CoverCase{false, false, 0.5f}, CoverCase{true, false, 0.0f},
                                         CoverCase{true, true, 0.5f}, CoverCase{false, true, 0.5f}));

TEST_F(PopupBaseTest, PopupsPlayTheCommonPopupAnimations) {
    RecordingScripts recording{SectionFrames};
    SetViewActionScripts(&recording);
    ProbePopup& popup = Open("Popup");
    popup.Appear();
    test.Step(SectionFrames + 2);
    popup.Disappear();
    test.Step(SectionFrames + 2);
    EXPECT_EQ(recording.played, (Names{"CommonPopupIn/IN", "CommonPopupOut/OUT"}));
    // Puts the fixture's scripts back before the local recorder is destroyed.
    SetViewActionScripts(&scripts);
}

TEST_F(PopupBaseTest, DuringTheOutAnimationTheCoverStaysBehindThePopup) {
    ProbePopup& popup = Open("Popup");
    popup.Disappear();
    test.Step();
    // One frame into the out animation the cover is still there; it goes together with the popup.
    EXPECT_EQ(ActiveChildren(PopupRoot()), (Names{"BlackBoard", "Popup"}));
    test.Step(SectionFrames + 1);
    EXPECT_TRUE(PopupRoot().Children().empty());
}

}  // namespace
