#include "TutorialRoadFixture.h"

#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "settings/tutorial/MyPageGuidTutorial.h"
#include "shell/MessageWindow.h"

#include <nlohmann/json.hpp>

#include <cstdint>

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
        if (!window) break;
        engine::Button* area = window->NodeGroup().TouchArea.Get();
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
            guide = app->Runtime().FindObjectOfType<MyPageGuidTutorial>();
            return guide && guide->Ref_Button();
        },
        30);
    return taken ? guide : nullptr;
}

std::vector<std::string> TutorialRoadFixture::TutorialRoadLog() {
    std::vector<std::string> road;
    for (const auto& request : Requests()) {
        const std::string path = request.value("path", "");
        if (path == "tutorial/setTutorialProgress") {
            const auto body = nlohmann::json::parse(request.value("body", ""), nullptr, false);
            road.push_back("step " + (body.is_object() ? body.value("tutorial_id", std::string("?")) : "?"));
        } else if (path == "user/login" || path == "quest/start" || path == "quest/end" || path == "party/save") {
            road.push_back(path);
        }
    }
    return road;
}

}  // namespace app_test
