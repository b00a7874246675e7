#pragma once
// The tutorial's road through the whole client: the views it opens under the popup root, its message
// windows read by touch, and the progress reports and the other requests of the road in the order the
// server received them.

#include "BattleRoadFixture.h"

#include "engine/Object.h"
#include "shell/PopupBase.h"
#include "shell/TutorialSteps.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

class MessageWindow;
class MyPageGuidTutorial;
class Party;

namespace app_test {

class TutorialRoadFixture : public BattleRoadFixture {
protected:
    /// Frames between two taps on a story or a message: enough for a line's text and its effects to play.
    static constexpr int StoryTapFrames = 45;
    static constexpr int StoryTaps = 40;

    /// The first view of that type under the popup root; nullptr when none is shown.
    template <typename View>
    static View* TutorialRoadShown() {
        engine::Object* root = PopupBase::ParentNode();
        return root ? root->GetComponentInChildren<View>() : nullptr;
    }

    /// Steps until the message window of that id shows, then taps its touch area until it has gone.
    bool TutorialRoadReadMessage(SystemMessageType id);
    /// Home's tutorial: reads its message, then steps until the guide on the mask that follows has taken
    /// the menu's button; nullptr when either never came.
    MyPageGuidTutorial* TutorialRoadHomeGuide(SystemMessageType message);

    /// The party scene once it takes input; nullptr before.
    Party* TutorialRoadPartyTakingInput();
    /// The message window on top of the popup root once it has appeared and takes taps; nullptr while
    /// none does (one still closing lies under the next).
    static MessageWindow* TutorialRoadMessageTakingInput();
    /// The members of the first team's rows as the wire writes them: the id's text, null for none.
    static nlohmann::json TutorialRoadFirstTeam();
    /// The party scene's guide up to the step's report: each of its messages answered once it takes
    /// taps (read by touch, or Recommend and Save), the ids noted in order, the first team noted after
    /// Recommend; false when the report never came or the scene went.
    bool TutorialRoadPartyGuide(Party& party, std::vector<int32_t>& messages, nlohmann::json& recommended);

    /// The steps the server was told of ("step N"), in order, and the other requests of the road between
    /// them: the login, the quest's start and end and the party's save.
    std::vector<std::string> TutorialRoadLog();
};

}  // namespace app_test
