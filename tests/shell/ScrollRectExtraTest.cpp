/*
 * Sends taps and drags to a ScrollRectExtra and checks which of its four events are raised and in
 * what order. MakeView hooks each event into journal, and the tests compare that with the expected
 * sequence.
 */
#include "shell/ScrollRectExtra.h"

#include "engine/Graphic.h"
#include "support/PointerScript.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::RectTransform;
using testing_support::MakeCanvas;
using testing_support::MakeRect;

/// A 400 x 200 map view at the centre of an 800 x 600 screen over a 1200 x 200 content.
struct ScrollRectExtraTest : testing::Test {
    ScrollRectExtra& MakeView() {
        RectTransform& view = MakeRect(canvas, "Scroll View", {400, 200});
        view.GetObject().AddComponent<engine::Graphic>();
        RectTransform& content = MakeRect(view.GetObject(), "Content", {1200, 200}, {}, {0, 0.5f}, {0, 0.5f});
        content.SetPivot({0, 0.5f});
        content.SetAnchoredPosition({0, 0});
        auto& scroll = view.GetObject().AddComponent<ScrollRectExtra>();
        scroll.SetContent(&content.GetObject());
        scroll.SetVertical(false);
        scroll.onBeginDrag().Add([this] { journal.push_back("begin"); });
        scroll.onDrag().Add([this] { journal.push_back("drag"); });
        scroll.onEndDrag().Add([this] { journal.push_back("end"); });
        scroll.onPointerClick().Add([this] { journal.push_back("click"); });
        return scroll;
    }

    testing_support::TestRuntime test;
    testing_support::PointerScript pointer{test};
    engine::Object& canvas = MakeCanvas(test.runtime, {800, 600});
    std::vector<std::string> journal;
    // Has to come after canvas, which MakeView uses while this member is initialised.
    ScrollRectExtra& scroll = MakeView();
};

TEST_F(ScrollRectExtraTest, ATapRaisesTheClickAlone) {
    pointer.Tap({400, 300});
    EXPECT_EQ(journal, std::vector<std::string>{"click"});
}

TEST_F(ScrollRectExtraTest, ADragScrollsRaisesItsEventsAndNoClick) {
    const float before = scroll.Content()->AnchoredPosition().x;
    pointer.Drag({500, 300}, {380, 300}, 3);
    // Three pointer moves give three drag events, the first of them in addition to the begin. The
    // release over the same view must not count as a click.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
    // The finger goes 120 to the left and the content follows it; the check asks for more than 50
    // and leaves the exact distance open.
    EXPECT_LT(scroll.Content()->AnchoredPosition().x, before - 50);
    EXPECT_FALSE(scroll.IsDragging());
}

}  // namespace
