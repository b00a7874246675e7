// The tutorial's party step through the whole client against the development server, whose fixture
// player "tutorial_party" has played the tutorial up to the gacha: home's message and guide lead to the
// party scene, whose tutorial script lights the member frames, Recommend and Save one after another;
// the save reaches the server before the step's report, and the scene takes input afterwards.
#include "TutorialRoadFixture.h"

#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "roster/party/Party.h"
#include "settings/tutorial/MyPageGuidTutorial.h"
#include "settings/tutorial/TutorialActionScript.h"
#include "shell/MessageWindow.h"
#include "shell/TutorialSteps.h"
#include "state/SaveData.h"
#include "state/possession/SaveParty.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

/// The members of the first team's rows as the wire writes them: the id's text, null for none.
nlohmann::json FirstTeamMembers() {
    nlohmann::json members = nlohmann::json::array();
    const auto& rows = SaveData::PartyList();
    for (std::size_t i = 0; i < 4 && i < rows.size(); ++i) {
        const int64_t id = rows[i]->user_character_id;
        members.push_back(id != 0 ? nlohmann::json(std::to_string(id)) : nlohmann::json());
    }
    return members;
}

class TutorialPartyRoadInClientTest : public app_test::TutorialRoadFixture {
protected:
    Party* PartyTakingInput() {
        Party* party = app->Runtime().FindObjectOfType<Party>();
        return party && party->GetInputListener() ? party : nullptr;
    }

    /// The message window on top of the popup root once it has appeared and takes taps; nullptr while
    /// none does (one still closing lies under the next).
    static MessageWindow* MessageTakingInput() {
        const engine::Object* root = PopupBase::ParentNode();
        if (!root || root->Children().empty()) return nullptr;
        auto* window = root->Children().back()->GetComponent<MessageWindow>();
        return window && window->GetInputListener() ? window : nullptr;
    }

    /// Does what the party guide asks with the message it shows: a message read by touch is tapped,
    /// the others ask for Recommend or Save. The first team's members are noted after Recommend.
    void AnswerPartyGuide(const MessageWindow& window, Party& party, nlohmann::json& recommended) {
        if (const engine::Button* area = window.NodeGroup().TouchArea.Get(); area && area->GetObject().ActiveInHierarchy()) {
            TapOn(area->GetObject());
        } else if (window.MessageId() == 214) {
            TapOn(party.NodeGroup().RecommendButton->GetObject());
            recommended = FirstTeamMembers();
        } else if (window.MessageId() == 215) {
            TapOn(party.NodeGroup().SaveButton->GetObject());
        }
    }
};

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
    ASSERT_TRUE(StepUntil([&] { return (party = PartyTakingInput()) != nullptr; }));
    const engine::Ref<Party> shown(party);

    // The scene's script: its messages one after another, each answered once it takes taps, up to the
    // step's report.
    std::vector<int32_t> messages;
    nlohmann::json recommended;
    engine::Ref<MessageWindow> answered;
    int framesSinceAnswer = 0;
    ASSERT_TRUE(StepUntil([&] {
        if (!shown || HasFatalFailure()) return true;
        MessageWindow* window = MessageTakingInput();
        const auto* script = app->Runtime().FindObjectOfType<TutorialActionScript>();
        const bool waiting = window && script && script->TutorialWait && !ShownIndicator();
        // A window answered once is answered again only when it still asks a while later (a next page).
        if (waiting && (window != answered.Get() || ++framesSinceAnswer >= StoryTapFrames)) {
            if (window != answered.Get()) messages.push_back(window->MessageId());
            answered = window;
            framesSinceAnswer = 0;
            AnswerPartyGuide(*window, *party, recommended);
        }
        return !GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialParty) && !TutorialRoadShown<MessageWindow>() &&
               !ShownIndicator();
    })) << "the guide's messages so far: " << testing::PrintToString(messages);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(shown) << "the party scene stays";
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
