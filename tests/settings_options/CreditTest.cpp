// The credits popup: its template from the options bundle and its close, which returns to the hub.
#include "settings/options/Credit.h"

#include "OptionScreensFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds the credits popup and closes it by its button or the back key. Create hands back the
// built object, from which a caller takes the Credit component and calls Appear itself, as the
// closing test does.
class CreditTest : public options_testing::OptionScreensTest {};

TEST_F(CreditTest, CreateBuildsTheTemplateWhoseCreditViewTheCallerShows) {
    engine::Object* built = Credit::Create();
    ASSERT_NE(built, nullptr);
    Credit* credit = built->GetComponent<Credit>();
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(built->Parent(), &PopupRoot());
    EXPECT_TRUE(Borrows(Credit::BundlePath, *credit));
    EXPECT_NE(credit->CloseButton(), nullptr);
    // Create must leave the popup unshown, unlike a call that also starts its appearance.
    EXPECT_FALSE(credit->HasStartedAppear());
}

class CreditClosing : public CreditTest, public testing::WithParamInterface<bool> {};

TEST_P(CreditClosing, ClosesAndReturnsToTheOptionsHub) {
    Credit* credit = Credit::Create()->GetComponent<Credit>();
    credit->Appear();
    Settle();
    // Held as a Ref because the close destroys the popup and leaves the raw pointer dangling.
    const engine::Ref<Credit> held = credit;
    if (GetParam()) PressBack();
    else credit->CloseButton()->OnClick().Raise();
    EXPECT_EQ(options.opened, 1);
    Settle();
    EXPECT_FALSE(held);
}

INSTANTIATE_TEST_SUITE_P(Controls, CreditClosing, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "BackKey" : "CloseButton"; });

}  // namespace
