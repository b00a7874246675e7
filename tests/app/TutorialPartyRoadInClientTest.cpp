// The tutorial's party step through the whole client against the development server, whose fixture
// player "tutorial_party" has played the tutorial up to the gacha: home's message and guide lead to the
// party scene, whose tutorial script lights the member frames, Recommend and Save one after another;
// the save reaches the server before the step's report, and the scene takes input afterwards.
#include "TutorialRoadFixture.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "roster/party/Party.h"
#include "settings/tutorial/MyPageGuidTutorial.h"
#include "shell/TutorialSteps.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

class TutorialPartyRoadInClientTest : public app_test::TutorialRoadFixture {};

TEST_F(TutorialPartyRoadInClientTest, ThePartyGuideLeadsThroughRecommendAndSaveAndTheSaveIsSentBeforeTheStepsReport) {
    Control("/control/player", {{"player", "tutorial_party"}});
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(Register("テスト"));
    ASSERT_NO_FATAL_FAILURE(ReachHome()) << "a player at the party step logs in to home, not to the tutorial scene";
    EXPECT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialParty));

    // Home: the party's message, then the mask whose guide lifts the menu's party button.
    const MyPageGuidTutorial* guide = TutorialRoadHomeGuide(SystemMessageType::TutorialPartyInfo);
    ASSERT_NE(guide, nullptr) << "the home screen's mask carries the guide, which takes the party button";
    EXPECT_EQ(guide->Ref_Button()->Name(), MyPageGuidTutorial::PartyButtonName);
    app->Step(15);
    ASSERT_NO_FATAL_FAILURE(TapOn(*guide->Ref_Button()));
    ASSERT_TRUE(ReachScene(Scene::Party));
    Party* party = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (party = TutorialRoadPartyTakingInput()) != nullptr; }));

    // The scene's script: its messages one after another, each answered once it takes taps, up to the
    // step's report.
    std::vector<int32_t> messages;
    nlohmann::json recommended;
    ASSERT_TRUE(TutorialRoadPartyGuide(*party, messages, recommended))
        << "the party scene stays and reports its step; the guide's messages so far: " << testing::PrintToString(messages);
    EXPECT_EQ(messages, (std::vector<int32_t>{211, 212, 213, 214, 215})) << "Recommend and Save released the waits";

    EXPECT_EQ(TutorialRoadLog(), (std::vector<std::string>{"user/login", "party/save", "step 7"}))
        << "the save first, then the step's report";
    nlohmann::json body;
    for (const auto& request : Requests())
        if (request.value("path", "") == Party::SaveApi) body = nlohmann::json::parse(request.value("body", ""), nullptr, false);
    ASSERT_TRUE(body.is_object());
    ASSERT_EQ(body["UserPartyList"].size(), 24u);
    ASSERT_FALSE(recommended.is_null()) << "Recommend was pressed";
    EXPECT_NE(recommended[0], nullptr) << "the recommended team has a leader";
    nlohmann::json sent = nlohmann::json::array();
    for (std::size_t i = 0; i < 4; ++i) sent.push_back(body["UserPartyList"][i].value("user_character_id", nlohmann::json()));
    EXPECT_EQ(sent, recommended) << "the recommended team is what was saved";
    EXPECT_EQ(body["UserMaster"].value("current_party_number", ""), "1");

    // The script has ended its pause: the scene's own buttons answer again.
    app->Step(StoryTapFrames);
    EXPECT_FALSE(party->NodeGroup().SaveButton->Interactable()) << "saved";
    ASSERT_NO_FATAL_FAILURE(TapOn(party->NodeGroup().RightArrow->GetObject()));
    app->Step(2);
    EXPECT_EQ(party->GetNowPartyAttribute(), PartyAttribute::Free_2) << "the arrows take taps after the tutorial";
    StopClient();
}

}  // namespace
