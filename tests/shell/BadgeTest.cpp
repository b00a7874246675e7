/*
 * Checks that a badge shows the text it was created with or given later, and that it holds its
 * asset bundle just as long as it exists. Creation yields a null pointer when the bundle cannot be
 * loaded, so each test asserts the pointer before using it.
 */
#include "shell/Badge.h"

#include "engine/Text.h"
#include "ViewTestSupport.h"

#include <gtest/gtest.h>

namespace {

class BadgeTest : public shell_testing::ViewTest {};

class BadgeTexts : public BadgeTest, public testing::WithParamInterface<const char*> {};

TEST_P(BadgeTexts, AreShownOnTheMarker) {
    Badge* badge = Badge::Create(GetParam());
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->NodeGroup().Text);
    EXPECT_EQ(badge->NodeGroup().Text->GetText(), GetParam());
    // Ties the node group's text to the component at that path, so a text set on some other node
    // would not pass.
    EXPECT_EQ(badge->NodeGroup().Text.Get(), badge->GetObject().Find("Ref_Base/Ref_Text")->GetComponent<engine::Text>());
}

INSTANTIATE_TEST_SUITE_P(Texts, BadgeTexts, testing::Values("!", "99+", ""));

TEST_F(BadgeTest, SetTextReplacesTheText) {
    Badge* badge = Badge::Create("1");
    ASSERT_NE(badge, nullptr);
    badge->SetText("2");
    EXPECT_EQ(badge->NodeGroup().Text->GetText(), "2");
}

TEST_F(BadgeTest, BorrowsItsBundleUntilItIsDestroyed) {
    Badge* badge = Badge::Create("!");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(Borrows(Badge::BundlePath, *badge));
    test.runtime.Destroy(badge->GetObject());
    // Destruction takes effect with the next frame. Only then is the borrower entry gone and the
    // bundle, having no other borrower, unloaded.
    test.Step();
    EXPECT_TRUE(AssetBundleCache::BorrowerList().empty());
    EXPECT_FALSE(AssetBundleCache::IsLoaded(Badge::BundlePath));
}

TEST_F(BadgeTest, IsShownAsSoonAsItExistsWithoutAListener) {
    Badge* badge = Badge::Create("!");
    ASSERT_NE(badge, nullptr);
    // No frame is stepped before this check: a badge has no in-animation to wait for and is
    // visible straight from Create.
    EXPECT_TRUE(badge->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(badge->InputListenerType());
    EXPECT_EQ(badge->GetObject().Parent(), nullptr);
}

TEST_F(BadgeTest, WithoutTheBundleThereIsNoBadge) {
    // Takes away the source of the bundle, so the load inside Create fails.
    AssetBundleCache::UseBuiltinResources(nullptr);
    EXPECT_EQ(Badge::Create("!"), nullptr);
}

}  // namespace
