// The help popup: its two levels of folding headings from the help tables, the heights of the
// descriptions, which items fold when another opens, the scroll to the item opened and the close,
// which returns to the options hub.
#include "settings/options/Help.h"

#include "OptionScreensFixture.h"
#include "content/MasterData.h"
#include "content/MasterHelp.h"
#include "content/MasterHelpSub.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "shell/Accordion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

/// More than a 0.1-second height animation at 30 frames a second.
constexpr int HelpTweenFrames = 5;

// Fills the static help tables, opens the popup on them and taps headings, then reads the open
// flags, the icons, the heights and the scroll target. A tap changes the flags and the target at
// once, while the heights follow over several frames, so a test steps through Animate before it
// looks at a height. The tables are read when the popup is built, so a test that wants other rows
// must replace them before Open. Opening an item also starts a scroll toward it, which waits until
// the height animations are over.
class HelpTest : public options_testing::OptionScreensTest {
protected:
    void SetUp() override {
        OptionScreensTest::SetUp();
        if (IsSkipped()) return;
        MasterData::help() = {std::make_shared<MasterHelp>(1, "クエスト"), std::make_shared<MasterHelp>(2, "ガチャ"),
                              std::make_shared<MasterHelp>(3, "その他")};
        // The second number ties a row to its heading. The two rows of heading 1 are split by one
        // of heading 2, so the items must be grouped by that number and not by their place in the
        // table. Heading 3 has no rows, which gives the empty panel.
        MasterData::helpSub() = {
            std::make_shared<MasterHelpSub>(11, 1, 1, "遊び方", "一行"),
            std::make_shared<MasterHelpSub>(21, 2, 1, "ガチャとは", "一\n二\n三"),
            std::make_shared<MasterHelpSub>(12, 1, 2, "行動力", "一\n二"),
        };
    }
    // The tables are static and would otherwise carry these rows into the next test.
    void TearDown() override {
        MasterData::help() = {};
        MasterData::helpSub() = {};
        OptionScreensTest::TearDown();
    }

    // Returns null when the popup cannot be built, so the caller can assert on it.
    Help* Open() {
        Help* help = Help::Create();
        if (!help) return nullptr;
        help->Appear();
        Settle();
        return help;
    }
    // Follows the order of the panel's children, which is the order on screen, and passes over
    // children without the component.
    static std::vector<HelpLargeClass*> Larges(const Help& help) {
        std::vector<HelpLargeClass*> items;
        for (engine::Object* child : help.NodeGroup().Panel->Children())
            if (auto* item = child->GetComponent<HelpLargeClass>()) items.push_back(item);
        return items;
    }
    static std::vector<HelpMiddleClass*> Middles(const HelpLargeClass& large) {
        std::vector<HelpMiddleClass*> items;
        for (engine::Object* child : large.NodeGroup().Panel->Children())
            if (auto* item = child->GetComponent<HelpMiddleClass>()) items.push_back(item);
        return items;
    }
    // Raises the button's event directly, so a heading can be tapped wherever the list is
    // scrolled, and a middle item even while its large item is folded.
    static void Tap(HelpLargeClass& large) { large.NodeGroup().HeadingButton->OnClick().Raise(); }
    static void Tap(HelpMiddleClass& middle) { middle.NodeGroup().HeadingButton->OnClick().Raise(); }
    // Five frames at 30 a second are about 0.17 seconds, enough for a height animation of 0.1
    // seconds to finish.
    void Animate() { test.Step(HelpTweenFrames); }
    // Both icons are checked, so showing the two together does not count as up.
    static bool IconUp(const HelpLargeClass& large) {
        return large.NodeGroup().IconUp->ActiveSelf() && !large.NodeGroup().IconDown->ActiveSelf();
    }
    // The height of the folding part alone, without the heading: 0 when folded or when the group
    // has no rows.
    static float CollapseHeight(const HelpLargeClass& large) {
        return large.GetAccordion()->NodeGroup().RefCollapse->PreferredHeight();
    }
};

TEST_F(HelpTest, ListsTheLargeHeadingsAndTheirMiddleItemsInTableOrderFolded) {
    Help* help = Open();
    ASSERT_NE(help, nullptr);
    const auto larges = Larges(*help);
    ASSERT_EQ(larges.size(), 3u);
    const std::vector<std::string> headings{"クエスト", "ガチャ", "その他"};
    for (std::size_t i = 0; i < larges.size(); ++i) {
        EXPECT_EQ(larges[i]->GroupId(), static_cast<int32_t>(i + 1));
        EXPECT_EQ(larges[i]->NodeGroup().HeadingText->GetText(), headings[i]);
        EXPECT_FALSE(larges[i]->IsOpen());
        EXPECT_FALSE(IconUp(*larges[i])) << "the down icon while folded";
        EXPECT_EQ(larges[i]->GetObject().LocalScale().x, 1);
    }
    const auto quest = Middles(*larges[0]);
    ASSERT_EQ(quest.size(), 2u);
    EXPECT_EQ(quest[0]->NodeGroup().TitleText->GetText(), "遊び方");
    EXPECT_EQ(quest[1]->NodeGroup().TitleText->GetText(), "行動力");
    EXPECT_EQ(quest[1]->NodeGroup().DescriptionText->GetText(), "一\n二");
    EXPECT_EQ(Middles(*larges[1]).size(), 1u);
    EXPECT_TRUE(Middles(*larges[2]).empty());
    for (const HelpMiddleClass* middle : quest) {
        EXPECT_FALSE(middle->IsOpen());
        EXPECT_EQ(middle->PreferredHeight(), middle->TitleHeight()) << "folded to its title";
    }
}

TEST_F(HelpTest, AnEmptyHelpTableGivesAnEmptyList) {
    MasterData::help() = {};
    Help* help = Open();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(Larges(*help).empty());
}

struct HelpDescriptionCase {
    const char* text;
    int lines;
};

class HelpDescriptionHeight : public HelpTest, public testing::WithParamInterface<HelpDescriptionCase> {};

TEST_P(HelpDescriptionHeight, IsTheLinesPlusTwoTimesTheFontSize) {
    HelpMiddleClass* middle = HelpMiddleClass::Create(&PopupRoot());
    ASSERT_NE(middle, nullptr);
    middle->SetTexts("title", GetParam().text);
    // The line count is checked apart from the height, so a failure shows whether the counting or
    // the multiplication is off.
    EXPECT_EQ(HelpMiddleClass::LineCount(GetParam().text), GetParam().lines);
    const engine::Text& text = *middle->NodeGroup().DescriptionText;
    // Two font sizes are added to the text's own lines: three lines give five times the font size,
    // one line gives three times.
    EXPECT_EQ(middle->DescriptionHeight(), static_cast<float>((GetParam().lines + 2) * text.FontSize()));
    const float width = text.GetComponent<engine::RectTransform>()->Size().x;
    // A one-line text replaces the case's text; the height may change with it, but the width,
    // which sets where lines wrap, must not.
    middle->SetTexts("title", "x");
    EXPECT_EQ(text.GetComponent<engine::RectTransform>()->Size().x, width) << "the width stays";
}

// Lines are the newlines plus one: the empty text counts as 1, and a text ending in a newline as
// 2.
INSTANTIATE_TEST_SUITE_P(Lines, HelpDescriptionHeight,
                         testing::Values(HelpDescriptionCase{"一行", 1}, HelpDescriptionCase{"一\n二\n三", 3},
                                         HelpDescriptionCase{"", 1}, HelpDescriptionCase{"末尾\n", 2}));

TEST_F(HelpTest, AGroupWithoutSubRowsUnfoldsToAnEmptyPanel) {
    Help* help = Open();
    HelpLargeClass* other = Larges(*help)[2];
    Tap(*other);
    EXPECT_TRUE(other->IsOpen());
    EXPECT_TRUE(IconUp(*other));
    Animate();
    // Open and still 0 high after the animation, since there is nothing to unfold. The state and
    // the icon change even so.
    EXPECT_EQ(CollapseHeight(*other), 0);
}

TEST_F(HelpTest, TheLargeIconsFollowTheStateBeforeTheTapAndFoldingClosesItsMiddleItems) {
    Help* help = Open();
    HelpLargeClass* quest = Larges(*help)[0];
    Tap(*quest);
    EXPECT_TRUE(quest->IsOpen()) << "the accordion toggles after the item's own reaction";
    EXPECT_TRUE(IconUp(*quest));
    Animate();
    EXPECT_GT(CollapseHeight(*quest), 0);
    HelpMiddleClass* play = Middles(*quest)[0];
    // Opened so that the second tap on the large item has an open middle item to fold.
    Tap(*play);
    Animate();
    ASSERT_TRUE(play->IsOpen());

    // The flags of both levels drop with this tap; the heights are checked after the animation,
    // when they have come down.
    Tap(*quest);
    EXPECT_FALSE(quest->IsOpen());
    EXPECT_FALSE(IconUp(*quest));
    EXPECT_FALSE(play->IsOpen()) << "folded with its large item";
    Animate();
    EXPECT_EQ(CollapseHeight(*quest), 0);
    EXPECT_EQ(play->PreferredHeight(), play->TitleHeight());
}

TEST_F(HelpTest, OpeningAMiddleItemGrowsItByItsDescriptionAndFoldsItsOpenSiblingsOnly) {
    Help* help = Open();
    const auto larges = Larges(*help);
    HelpMiddleClass* gacha = Middles(*larges[1])[0];
    // An item of another large heading is opened first, as the control: it must still be open at
    // the end, when tapping quest[1] has folded quest[0].
    Tap(*gacha);
    Animate();
    ASSERT_TRUE(gacha->IsOpen());
    EXPECT_EQ(gacha->PreferredHeight(), gacha->TitleHeight() + gacha->DescriptionHeight());

    const auto quest = Middles(*larges[0]);
    // The first of the two siblings is opened alone and checked, so that its folding below is a
    // real change.
    Tap(*quest[0]);
    Animate();
    ASSERT_TRUE(quest[0]->IsOpen());
    Tap(*quest[1]);
    EXPECT_TRUE(quest[1]->IsOpen());
    EXPECT_FALSE(quest[0]->IsOpen());
    Animate();
    EXPECT_EQ(quest[0]->PreferredHeight(), quest[0]->TitleHeight());
    // The opened item is its title plus its whole description, while the sibling is back to its
    // title alone.
    EXPECT_EQ(quest[1]->PreferredHeight(), quest[1]->TitleHeight() + quest[1]->DescriptionHeight());
    EXPECT_TRUE(gacha->IsOpen()) << "another large item's middle item stays";
    EXPECT_EQ(help->ScrollTarget(), nullptr) << "reached, passed or at an end by now";
}

TEST_F(HelpTest, OpeningALargeItemFoldsTheOthersAndTheirMiddleItems) {
    Help* help = Open();
    const auto larges = Larges(*help);
    Tap(*larges[0]);
    Animate();
    HelpMiddleClass* play = Middles(*larges[0])[0];
    Tap(*play);
    Animate();
    ASSERT_TRUE(larges[0]->IsOpen());
    ASSERT_TRUE(play->IsOpen());

    Tap(*larges[1]);
    EXPECT_TRUE(larges[1]->IsOpen());
    // The target is set by the tap itself and is read before any frame passes, as the scroll
    // clears it once it is done.
    EXPECT_EQ(help->ScrollTarget(), &larges[1]->GetObject());
    EXPECT_FALSE(larges[0]->IsOpen());
    EXPECT_FALSE(IconUp(*larges[0]));
    // Folding reaches two levels down: the middle item closes because its large item was closed by
    // the tap on another one.
    EXPECT_FALSE(play->IsOpen());
    Animate();
    EXPECT_EQ(CollapseHeight(*larges[0]), 0);
    EXPECT_GT(CollapseHeight(*larges[1]), 0);
}

TEST_F(HelpTest, AMiddleTapDuringItsAnimationIsIgnored) {
    Help* help = Open();
    HelpMiddleClass* play = Middles(*Larges(*help)[0])[0];
    Tap(*play);
    // One frame is a third of a 0.1-second animation at 30 frames a second, so the next tap falls
    // in the middle of it. The assertion below makes sure of that.
    test.Step();
    ASSERT_TRUE(test.runtime.Tweens().IsTweening(play->GetObject()));
    Tap(*play);
    // Had the second tap counted, the item would now be closed and would end at its title's height
    // instead of its full height.
    EXPECT_TRUE(play->IsOpen());
    Animate();
    EXPECT_EQ(play->PreferredHeight(), play->TitleHeight() + play->DescriptionHeight());
    // The same tap after the animation does fold the item, so the block lasts no longer than the
    // tween.
    Tap(*play);
    EXPECT_FALSE(play->IsOpen());
    Animate();
    EXPECT_EQ(play->PreferredHeight(), play->TitleHeight());
}

TEST_F(HelpTest, TheScrollWaitsForTheAnimationsAndStopsAtTheTargetOrAnEnd) {
    // Headings enough for a list longer than the scroll view.
    MasterData::help() = {};
    for (int32_t id = 1; id <= 14; ++id) MasterData::help().push_back(std::make_shared<MasterHelp>(id, std::to_string(id)));
    Help* help = Open();
    const auto larges = Larges(*help);
    engine::ScrollRect& scroll = *help->NodeGroup().Scroll;
    // A normalized position of 1 is the top of the list and 0 the bottom, so scrolling down lowers
    // it.
    scroll.SetVerticalNormalizedPosition(1);
    test.Step();
    ASSERT_EQ(scroll.VerticalNormalizedPosition(), 1);

    HelpLargeClass* last = larges.back();
    // The last heading has no rows in the help tables, yet its tap still starts a height
    // animation, which the scroll has to wait for.
    Tap(*last);
    EXPECT_EQ(help->ScrollTarget(), &last->GetObject());
    test.Step();
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 1) << "no scroll while a height animates";
    Animate();
    const float first = scroll.VerticalNormalizedPosition();
    EXPECT_LT(first, 1) << "scrolling down toward the item";
    // The target may already have been reached during Animate; only a scroll still under way must
    // move again with the next frame.
    if (help->ScrollTarget()) {
        test.Step();
        EXPECT_LT(scroll.VerticalNormalizedPosition(), first) << "a step each frame";
    }
    // The limit of 900 frames, 30 seconds at 30 a second, ends the loop if the scroll never
    // finishes, and the check after it then fails instead of hanging.
    for (int frame = 0; frame < 900 && help->ScrollTarget(); ++frame) test.Step();
    EXPECT_EQ(help->ScrollTarget(), nullptr);
    // Positive while the item is still below the scroll view's position, near 0 when it arrives
    // and negative once passed. Each of these, or the bottom of the list, is a valid stop, since a
    // step may overshoot and the last item may be unable to rise further.
    const float distance = scroll.GetObject().Position().y - last->GetObject().Position().y;
    const float position = scroll.VerticalNormalizedPosition();
    EXPECT_TRUE(std::abs(distance) <= 1 || position <= 0 || distance < 0)
        << "reached, at the bottom or passed: distance " << distance << ", position " << position;

    // Back to the first item: the list stops at its top at the latest.
    larges.front()->SetScrollPos();
    // SetScrollPos sets the target without a tap, so nothing folds or unfolds on the way back and
    // the scroll has no animation to wait for.
    for (int frame = 0; frame < 900 && help->ScrollTarget(); ++frame) test.Step();
    EXPECT_EQ(help->ScrollTarget(), nullptr);
    EXPECT_GT(scroll.VerticalNormalizedPosition(), position);
    // The signs are mirrored on the way up: the first item starts above, so the distance is
    // negative and turns positive once the item is passed.
    const float top = scroll.GetObject().Position().y - larges.front()->GetObject().Position().y;
    EXPECT_TRUE(std::abs(top) <= 1 || scroll.VerticalNormalizedPosition() >= 1 || top > 0)
        << "distance " << top << ", position " << scroll.VerticalNormalizedPosition();
}

class HelpClosing : public HelpTest, public testing::WithParamInterface<bool> {};

TEST_P(HelpClosing, ClosesAndReturnsToTheOptionsHub) {
    Help* help = Open();
    ASSERT_NE(help, nullptr);
    // Taken before the close, because the popup is destroyed by the time the last line asks for
    // it.
    const engine::Ref<Help> held = help;
    if (GetParam())
        PressBack();
    else
        Click(help->NodeGroup().CloseButton);
    EXPECT_EQ(options.opened, 1);
    Settle();
    EXPECT_FALSE(held);
}

INSTANTIATE_TEST_SUITE_P(Controls, HelpClosing, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "CloseButton"; });

}  // namespace
