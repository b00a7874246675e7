/*
 * Plays the tutorial by stepping the client, tapping what it shows and reading back the requests
 * the server received. A tap can destroy the window or scene it lands on, so windows and the party
 * scene are watched through engine::Ref, which turns null once its object has gone. The home guide
 * builds on the message reader, and the party guide answers a window only while the scene's script
 * waits for it. Failures come back as false or nullptr for the test to assert on.
 */
#include "TutorialRoadFixture.h"

#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "roster/party/Party.h"
#include "settings/tutorial/MyPageGuidTutorial.h"
#include "settings/tutorial/TutorialActionScript.h"
#include "shell/MessageWindow.h"
#include "state/SaveData.h"
#include "state/possession/SaveParty.h"

#include <cstddef>

namespace app_test {

bool TutorialRoadFixture::TutorialRoadReadMessage(SystemMessageType id) {
    const auto shown = [id] {
        MessageWindow* window = TutorialRoadShown<MessageWindow>();
        return window && window->MessageId() == static_cast<int32_t>(id) ? window : nullptr;
    };
    if (!StepUntil([&] { return shown() != nullptr; })) return false;
    const engine::Ref<MessageWindow> window = shown();
    for (int tap = 0; tap < StoryTaps && window; ++tap) {
        app->Step(StoryTapFrames);
        // The window may have closed during the step, so it is tested again before its nodes are
        // touched.
        if (!window) break;
        engine::Button* area = window->NodeGroup().TouchArea.Get();
        // A hidden touch area still uses up one of the StoryTaps rounds, so a message that never
        // takes taps ends in false instead of looping forever.
        if (!area || !area->GetObject().ActiveInHierarchy()) continue;
        TapOn(area->GetObject());
    }
    return StepUntil([&] { return !window; }, 30);
}

MyPageGuidTutorial* TutorialRoadFixture::TutorialRoadHomeGuide(SystemMessageType message) {
    if (!TutorialRoadReadMessage(message)) return nullptr;
    MyPageGuidTutorial* guide = nullptr;
    const bool taken = StepUntil(
        [&] {
            // Looked up afresh on each step, since the guide may appear, or take its button, only
            // some frames after the message has gone.
            guide = app->Runtime().FindObjectOfType<MyPageGuidTutorial>();
            return guide && guide->Ref_Button();
        },
        30);
    return taken ? guide : nullptr;
}

Party* TutorialRoadFixture::TutorialRoadPartyTakingInput() {
    Party* party = app->Runtime().FindObjectOfType<Party>();
    return party && party->GetInputListener() ? party : nullptr;
}

MessageWindow* TutorialRoadFixture::TutorialRoadMessageTakingInput() {
    const engine::Object* root = PopupBase::ParentNode();
    if (!root || root->Children().empty()) return nullptr;
    // Takes the last child, where TutorialRoadShown would find the first view.
    auto* window = root->Children().back()->GetComponent<MessageWindow>();
    return window && window->GetInputListener() ? window : nullptr;
}

nlohmann::json TutorialRoadFixture::TutorialRoadFirstTeam() {
    nlohmann::json members = nlohmann::json::array();
    const auto& rows = SaveData::PartyList();
    for (std::size_t i = 0; i < 4 && i < rows.size(); ++i) {
        const int64_t id = rows[i]->user_character_id;
        // Ids 12, 0, 7, 9 become "12", null, "7", "9".
        members.push_back(id != 0 ? nlohmann::json(std::to_string(id)) : nlohmann::json());
    }
    return members;
}

bool TutorialRoadFixture::TutorialRoadPartyGuide(Party& party, std::vector<int32_t>& messages, nlohmann::json& recommended) {
    const engine::Ref<Party> shown(&party);
    engine::Ref<MessageWindow> answered;
    int framesSinceAnswer = 0;
    const bool reported = StepUntil([&] {
        // Ends the stepping early; the final return turns this into false.
        if (!shown || HasFatalFailure()) return true;
        MessageWindow* window = TutorialRoadMessageTakingInput();
        const auto* script = app->Runtime().FindObjectOfType<TutorialActionScript>();
        const bool waiting = window && script && script->TutorialWait && !ShownIndicator();
        // A window answered once is answered again only when it still asks a while later (a next page).
        if (waiting && (window != answered.Get() || ++framesSinceAnswer >= StoryTapFrames)) {
            // A repeated answer to the same window does not note its id twice.
            if (window != answered.Get()) messages.push_back(window->MessageId());
            answered = window;
            framesSinceAnswer = 0;
            if (const engine::Button* area = window->NodeGroup().TouchArea.Get(); area && area->GetObject().ActiveInHierarchy()) {
                TapOn(area->GetObject());
            } else if (window->MessageId() == 214) {
                TapOn(party.NodeGroup().RecommendButton->GetObject());
                // Read right after the tap, before Save is pressed, so the test can compare it
                // with the saved party.
                recommended = TutorialRoadFirstTeam();
            } else if (window->MessageId() == 215) {
                TapOn(party.NodeGroup().SaveButton->GetObject());
            }
        }
        // The step's mark alone is not enough: a message or indicator still showing keeps the
        // stepping going.
        return !GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialParty) && !TutorialRoadShown<MessageWindow>() &&
               !ShownIndicator();
    });
    return reported && shown && !HasFatalFailure();
}

std::vector<std::string> TutorialRoadFixture::TutorialRoadLog() {
    std::vector<std::string> road;
    for (const auto& request : Requests()) {
        const std::string path = request.value("path", "");
        if (path == "tutorial/setTutorialProgress") {
            // Parsing without exceptions lets an unreadable body show up as "step ?" in the log.
            const auto body = nlohmann::json::parse(request.value("body", ""), nullptr, false);
            road.push_back("step " + (body.is_object() ? body.value("tutorial_id", std::string("?")) : "?"));
        } else if (path == "user/login" || path == "quest/start" || path == "quest/end" || path == "party/save") {
            road.push_back(path);
        }
    }
    return road;
}

}  // namespace app_test
