// The tutorial's gacha step through the whole client against the development server, whose fixture
// player "tutorial_gacha" has played the tutorial up to the gacha: home's guide leads to the free draw,
// and a client that stops right after the draw's answer logs in again past the gacha, at the party step,
// since the server recorded the step with the draw.
#include "TutorialRoadFixture.h"

#include "engine/Object.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "settings/tutorial/MyPageGuidTutorial.h"
#include "shell/TutorialSteps.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

class TutorialGachaRoadInClientTest : public app_test::TutorialRoadFixture {};

TEST_F(TutorialGachaRoadInClientTest, AClientStoppedRightAfterTheFreeDrawLogsInAgainAtThePartyStep) {
    Control("/control/player", {{"player", "tutorial_gacha"}});
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(Register("テスト"));
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialGacha));

    const MyPageGuidTutorial* guide = TutorialRoadHomeGuide(SystemMessageType::TutorialInductionGacha);
    ASSERT_NE(guide, nullptr) << "home's guide takes the gacha button";
    app->Step(15);
    TapOn(*guide->Ref_Button());
    ASSERT_TRUE(ReachScene(Scene::Gacha));
    ASSERT_TRUE(StepUntil([] { return Gacha::Instance() != nullptr; }));
    ASSERT_TRUE(TutorialRoadReadMessage(SystemMessageType::TutorialGachaInfo));
    engine::Object* slot = app->Runtime().Find(Gacha::TutorialSlotName);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(StepUntil([&] { return slot->Find("TutorialCursor2(Clone)") != nullptr; }));
    ClearRequests();
    TapOn(*slot);
    ASSERT_TRUE(StepUntil([&] { return !GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialGacha); }))
        << "the draw's answer marks the gacha step";
    const auto paths = Paths(Requests());
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "gacha/start"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "tutorial/setTutorialProgress"), 0) << "the step has no report of its own";

    // The player leaves before the presentation ends and starts again.
    StopClient();
    ASSERT_NO_FATAL_FAILURE(StartClient());
    title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    EXPECT_FALSE(GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialGacha)) << "the server recorded the draw's step";
    EXPECT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialParty));
    guide = TutorialRoadHomeGuide(SystemMessageType::TutorialPartyInfo);
    ASSERT_NE(guide, nullptr) << "home guides to the party, not back to a used-up draw";
    EXPECT_EQ(guide->Ref_Button()->Name(), MyPageGuidTutorial::PartyButtonName);
    const auto again = Paths(Requests());
    EXPECT_EQ(std::count(again.begin(), again.end(), "gacha/start"), 0);
    StopClient();
}

}  // namespace
