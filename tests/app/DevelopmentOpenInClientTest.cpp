// The development option "--open": once a new player has reached home and the day's login bonus board
// is closed, the client opens the notices as the main menu's notices button does, the present box as
// the present button does, or event 1's top as its banner's link does.
#include "ClientLoginFixture.h"

#include "events/loginbonus/LoginBonusManager.h"
#include "events/present/PresentBox.h"
#include "events/top/EventSubUi.h"
#include "events/top/EventTop.h"
#include "shell/Information.h"
#include "shell/PopupBase.h"

#include <algorithm>
#include <string>

namespace {

class DevelopmentOpenInClientTest : public app_test::ClientLoginFixture {};

TEST_F(DevelopmentOpenInClientTest, HomeOpensTheNoticesOnceTheLoginBonusBoardIsClosed) {
    openScreen = "notices";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    EXPECT_TRUE(boardSeen) << "the day's board came first";
    Information* notices = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        notices = PopupBase::ParentNode()->GetComponentInChildren<Information>();
        return notices && notices->GetInputListener();
    })) << "the notices are shown";
    EXPECT_FALSE(LoginBonusManager::IsOpen());
    ASSERT_TRUE(StepUntil([&] {
        const auto paths = Paths(Requests());
        return std::find(paths.begin(), paths.end(), "information/list") != paths.end();
    }));
    app->Step(30);
    EXPECT_EQ(PopupBase::ParentNode()->GetComponentsInChildren<Information>().size(), 1u) << "opened once";
}

TEST_F(DevelopmentOpenInClientTest, PresentsSwitchesHomeToThePresentBox) {
    openScreen = "presents";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_TRUE(ReachScene(SceneList::Scene::PresentBox));
    ASSERT_TRUE(StepUntil([] { return PresentBox::Shown() && PresentBox::Shown()->CurrentPage(); }));
}

TEST_F(DevelopmentOpenInClientTest, EventOneFollowsTheEventLinkToTheQuestMapWhichOpensTheEventsTop) {
    openScreen = "event:1";
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ASSERT_TRUE(ReachScene(SceneList::Scene::QuestMap));
    EventTop* top = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        top = EventTop::Find();
        return top && top->GetInputListener();
    })) << "the top is shown";
    EXPECT_EQ(EventTop::EventId(), 1);
    const auto paths = Paths(Requests());
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "event/eventTop"), 1);
    EXPECT_TRUE(top->GetObject().GetComponentInChildren<EventSubUi>()) << "with the sub panel of a scenario event";
}

}  // namespace
