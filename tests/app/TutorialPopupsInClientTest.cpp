// The tutorial's screens as the assembled client registers them: the function descriptions open the
// paged popup, and the tutorial scene and the home guide are made by their names.
#include "ClientRoadFixture.h"

#include "engine/ComponentRegistry.h"
#include "engine/Runtime.h"
#include "settings/tutorial/TutorialPopup.h"
#include "shell/DescriptionOfFunctionPopups.h"

#include <gtest/gtest.h>

namespace {

using TutorialPopupsInClientTest = app_test::ClientRoadFixture;

TEST_F(TutorialPopupsInClientTest, ADescriptionOpensItsPagedPopupUntilTheClientStops) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    engine::Runtime& runtime = app->Runtime();
    for (const char* name : {"Tutorial", "TutorialPopup", "TutorialContent", "TutorialTitle", "TutorialPager",
                             "TutorialInputListener", "MyPageGuidTutorial"})
        EXPECT_TRUE(runtime.Registry().Has(name)) << name;
    app->Step(2);
    int ended = 0;
    GetDescriptionOfFunctionPopups().Open(DescriptionOfFunctionType::BattleEnd, [&] { ++ended; });
    const TutorialPopup* popup = runtime.FindObjectOfType<TutorialPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PageCount(), 2);
    EXPECT_EQ(ended, 0) << "the end action waits for the popup to go";
    StopClient();
    GetDescriptionOfFunctionPopups().Open(DescriptionOfFunctionType::BattleEnd, [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "the client takes its popups back";
}

}  // namespace
