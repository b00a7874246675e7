/*
 * Turns the tutorial's command words into time events and carries out what they do on screen.
 * SetEventData only builds an event; the work happens when the event fires. Highlighted objects,
 * hidden drops, the message window and the mask are kept in members between words, so that the
 * pause end and the End word can undo what came before. TutorialWait is raised by the Start word
 * and lowered by either the pause end or the End word.
 */
#include "settings/tutorial/TutorialActionScript.h"

#include "battle/flow/DropBound.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/PauseManager.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelTraceController.h"
#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "engine/ComponentQueries.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "quest/entry/QuestEntryForm.h"
#include "script/TimeEvent.h"
#include "script/TimeSequenceData.h"
#include "settings/tutorial/TutorialObjectWords.h"
#include "shell/MessageWindow.h"
#include "shell/TutorialSteps.h"
#include "shell/scenes/SceneManager.h"
#include "ui/AdditiveUpdateSet.h"
#include "ui/AlphaUtility.h"
#include "ui/SceneObjectExtentions.h"

#include <charconv>
#include <functional>

namespace {

// SetEventData casts the incoming code straight to this enum, so the values belong to the script
// data and cannot be renumbered here alone.
enum class Word : int32_t {
    Pause = 125,
    PauseEnd = 126,
    ActiveObj = 127,
    PanelTraceOn = 128,
    Message = 129,
    Start = 130,
    End = 131,
};

// Can be null; both users test it and then skip the resume.
PauseManager* TutorialRecord() { return PauseManager::GetManagerDictionary(PauseManager::TutorialPopupKey); }

bool InBattleScene() {
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    return manager && manager->ActiveScene() == SceneList::Scene::Battle;
}

// Finds the area anew on each call and does nothing when it or its Button is absent, so the pause
// words also work on a screen without it.
void SetBackTapInteractable(const engine::Runtime& runtime, bool enabled) {
    const engine::Object* area = runtime.Find(TutorialActionScript::BackTapAreaName);
    if (auto* button = area ? area->GetComponent<engine::Button>() : nullptr) button->SetEnabled(enabled);
}

void SetTraceEnabled(const engine::Runtime& runtime, bool enabled) {
    if (auto* trace = runtime.FindObjectOfType<FormationPanelTraceController>()) trace->SetEnabled(enabled);
}

// Returns 0 for a missing object or one without a RectTransform, which lets PlaceMessage calculate
// without further tests.
float HeightOf(const engine::Object* object) {
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->LocalRect().height : 0;
}

/// Places the tutorial message on the screen by the line's position word.
void PlaceMessage(engine::Object& window, const engine::Object* canvas, const std::string& position) {
    engine::Vector3 placed{0, 0, 0};
    auto* rect = window.GetComponent<engine::RectTransform>();
    // Puts the window's lower edge on the canvas's lower edge, given centred pivots. A canvas 1000
    // high and a window 200 high give 100 - 500 = -400, so the window spans -500 to -300; "up"
    // uses the same value negated.
    const float bottom = HeightOf(&window) / 2 - HeightOf(canvas) / 2;
    if (position == "down") {
        placed.y = bottom;
    } else if (position == "up") {
        placed.y = -bottom;
    } else if (position == "right_down" && rect) {
        const engine::Vector2 size = rect->SizeDelta();
        // The width has to be halved before it is read for placed.x. With fixed anchors a 600 wide
        // window becomes 300 wide and moves to x 150, which puts its left edge on the centre line.
        rect->SetSizeDelta({size.x * 0.5f, size.y});
        placed.x = rect->LocalRect().width / 2;
        placed.y = bottom;
    }
    // Any other position word, or "right_down" without a RectTransform, leaves the window at the
    // origin of its parent.
    window.SetLocalPosition(placed);
}

}  // namespace

std::shared_ptr<TimeEvent> TutorialActionScript::SetEventData(int32_t code,
                                                              const std::shared_ptr<const TimeSequenceData>& line) {
    if (!CreateTimeEvent || !line) return nullptr;
    // The event is made before the code is looked at, so a code without a case still returns an
    // event that keeps its name and time but gets no action here.
    std::shared_ptr<TimeEvent> event = CreateTimeEvent(line->CommandName(), line->Time());
    if (!event) return nullptr;
    const engine::Ref<TutorialActionScript> self = this;
    std::function<void(TutorialActionScript&)> play;
    switch (static_cast<Word>(code)) {
    case Word::Pause: play = [](TutorialActionScript& script) { script.TutorialPause(); }; break;
    case Word::PauseEnd: play = [](TutorialActionScript& script) { script.TutorialPauseEnd(); }; break;
    case Word::ActiveObj:
        // The lambda shares ownership of the line, which keeps its parameters alive until the
        // event fires.
        play = [line](TutorialActionScript& script) { LightTutorialObject(script, line->MainParam0()); };
        break;
    case Word::PanelTraceOn:
        play = [](TutorialActionScript& script) { SetTraceEnabled(script.GetRuntime(), true); };
        break;
    case Word::Message: play = [line](TutorialActionScript& script) { script.TutorialMessage(*line); }; break;
    case Word::Start: play = [](TutorialActionScript& script) { script.TutorialWait = true; }; break;
    case Word::End: play = [](TutorialActionScript& script) { script.TutorialEnd(); }; break;
    }
    // The event can outlive this component, hence the Ref test before the action runs.
    if (play)
        event->SetEvent([self, play = std::move(play)] {
            if (self) play(*self.Get());
        });
    return event;
}

void TutorialActionScript::TutorialPause() {
    PauseManager::PauseForTutorialPopupStart();
    engine::Runtime& runtime = GetRuntime();
    // Starting from an empty list ties Drops to this pause, so the pause end makes opaque just
    // what was hidden here.
    Drops.clear();
    for (DropBound* drop : engine::FindComponents<DropBound>(runtime)) {
        Drops.emplace_back(&drop->GetObject());
        // Drops are hidden through their alpha and stay active objects, so the pause end only has
        // to set it back to 1.
        AlphaUtility::AlphaObj(&drop->GetObject(), 0);
    }
    SetBackTapInteractable(runtime, false);
}

void TutorialActionScript::TutorialPauseEnd() {
    PauseManager::ResumeForTutorialPopupEnd();
    // The list also holds objects lit during earlier pauses; those destroyed since then give null
    // and are passed over.
    for (const auto& lit : AdditiveObjList)
        if (engine::Object* object = lit.Get()) SceneObjectExtentions::SetAdditive(*object, false);
    for (const auto& drop : Drops) AlphaUtility::AlphaObj(drop.Get(), 1);
    SetBackTapInteractable(GetRuntime(), true);
    TutorialWait = false;
}

void TutorialActionScript::TutorialMessage(const TimeSequenceData& line) {
    const std::string& id = line.MainParam0();
    int32_t type = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), type);
    // The whole text must be a number: "12" passes, while "12a" stops the parser at the "a" and
    // fails the end test. An empty, signed "+5" or out-of-range id is refused as well, and no
    // window opens.
    if (id.empty() || error != std::errc() || end != id.data() + id.size()) {
        engine::Log(engine::LogLevel::Error, "tutorial_message: the message id \"" + id + "\" is no integer (line at " +
                                                 std::to_string(line.Time()) + ")");
        return;
    }
    ::MessageWindow* window = GetTutorialSteps().OpenMessageWindowPopup(static_cast<SystemMessageType>(type), {}, true);
    // Stored even when null, so that the End word does not close a window left from an earlier
    // message.
    MessageWindow = window;
    if (!window) return;
    PlaceMessage(window->GetObject(), GetRuntime().Find(CanvasName), line.MainParam1());
}

void TutorialActionScript::TutorialEnd() {
    TutorialWait = false;
    // In any other scene the trace controller is left as it is.
    if (InBattleScene()) SetTraceEnabled(GetRuntime(), false);
    // The leading :: is needed because the member MessageWindow hides the class of the same name
    // in here.
    if (::MessageWindow* window = MessageWindow.Get()) window->Disappear();
    if (engine::Object* mask = Mask.Get()) GetRuntime().Destroy(*mask);
}

// Unlike SetVisibleObject, this also resumes the object's PauseBehaviour under the tutorial
// record, and it does not add an AdditiveUpdateSet.
void TutorialActionScript::SetActiveObject(engine::Object* object) {
    if (!object) return;
    if (PauseManager* record = TutorialRecord()) record->ResumeCharacter(object->GetComponent<PauseBehaviour>());
    SceneObjectExtentions::SetInactiveVisible(*object, false, true, true);
    SceneObjectExtentions::SetAdditive(*object, true);
    // This entry is what lets TutorialPauseEnd find the object and take the highlight off again.
    AdditiveObjList.emplace_back(object);
}

void TutorialActionScript::SetVisibleObject(engine::Object* object, bool additive) {
    if (!object) return;
    SceneObjectExtentions::SetInactiveVisible(*object, false, true, true);
    if (!additive) return;
    // Added only when lacking, so lighting an object twice does not stack components.
    if (!object->GetComponent<AdditiveUpdateSet>()) object->AddComponent<AdditiveUpdateSet>();
    SceneObjectExtentions::SetAdditive(*object, true);
    AdditiveObjList.emplace_back(object);
}

void TutorialActionScript::ResumeButton(engine::Object* object) {
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // Resumes the Button component alone; the object's PauseBehaviour is not touched.
    if (PauseManager* record = TutorialRecord()) record->ResumeBehaviour(button);
}

void TutorialActionScript::SetActivePanel(int32_t index) {
    const engine::Object* board = GetRuntime().Find(PanelBoardName);
    if (!board || index < 0 || static_cast<std::size_t>(index) >= board->ChildCount()) return;
    SetActiveObject(board->Children()[static_cast<std::size_t>(index)]);
    // Children count from 0 but panel numbers from 1: index 0 lifts the pause condition of panel
    // 1, index 8 that of panel 9.
    FormationPanelCondition::DeleteConditionByPanelNo(index + 1, FormationPanelCondition::ConditionType::Pause);
}

void TutorialActionScript::CreateMask(const char* templatePath, engine::Vector3 position) {
    engine::Object* content = GetRuntime().Find(ContentName);
    if (!content) return;
    engine::Object* mask = AssetBundleCache::GetInstantiatedTemplate(templatePath, content);
    if (!mask) {
        engine::Log(engine::LogLevel::Warning, std::string("tutorial: no ") + templatePath);
        return;
    }
    // Position and scale are set after the parenting because both are relative to the content
    // object; whatever the template carried is overwritten.
    mask->SetParent(content, false);
    mask->SetLocalPosition(position);
    mask->SetLocalScale({1, 1, 1});
    // Reached only on success, so a template that cannot be loaded leaves the previous mask in
    // Mask.
    Mask = mask;
}

QuestEntryForm* TutorialActionScript::FindForm() {
    // A Ref whose form has been destroyed tests empty, so the search is repeated for the next
    // form.
    if (!Form) Form = GetRuntime().FindObjectOfType<QuestEntryForm>();
    return Form.Get();
}
