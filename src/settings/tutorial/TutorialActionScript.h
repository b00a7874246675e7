#pragma once
// The tutorial's command words beside a tutorial script player: the pause with its grey-out, the
// lighting of the one thing to touch, the tutorial message and the flag the "tutorial" wait watches.
// Every word acts when its line plays; objects are looked up then and a missing one lights nothing.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "script/ActionScriptCommandSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class MessageWindow;
class QuestEntryForm;

class TutorialActionScript final : public TutorialCommandSet {
public:
    static constexpr const char* BackTapAreaName = "BackTapDetectionArea";
    static constexpr const char* CanvasName = "MainCanvas";
    static constexpr const char* PanelBoardName = "FormationPanelBoard";
    static constexpr const char* ContentName = "Ref_Content";

    std::shared_ptr<TimeEvent> SetEventData(int32_t code, const std::shared_ptr<const TimeSequenceData>& line) override;
    /// Lifts the tutorial pause: the grey-out and paused parts as they were, highlights off, drops
    /// opaque, the back-tap area taking taps again, and TutorialWait lowered.
    void TutorialPauseEnd() override;

    // The ways of lighting an object; none does nothing.
    /// Moving again under the tutorial pause, out of the grey-out with its children, highlighted.
    void SetActiveObject(engine::Object* object);
    /// Out of the grey-out with its children; with additive also highlighted.
    void SetVisibleObject(engine::Object* object, bool additive);
    /// The one control of the object that takes taps while the rest of the screen stays paused.
    static void ResumeButton(engine::Object* object);
    /// The board's panel of that index (0 to 8) lit the active way and free of its pause condition.
    void SetActivePanel(int32_t index);
    /// A party mask under "Ref_Content" at the position, kept in Mask; an earlier mask stays.
    void CreateMask(const char* templatePath, engine::Vector3 position);
    /// The quest entry form kept from its first use; none while no form has been found.
    QuestEntryForm* FindForm();

    /// Every object given the highlight, in order (twice when lit twice); never emptied.
    std::vector<engine::Ref<engine::Object>> AdditiveObjList;
    /// The drops hidden by the last pause.
    std::vector<engine::Ref<engine::Object>> Drops;
    /// The window opened by the last message word.
    engine::Ref<::MessageWindow> MessageWindow;
    /// The mask made by the last party mask word.
    engine::Ref<engine::Object> Mask;
    /// The quest entry form, found on first use by a word that needs it.
    engine::Ref<QuestEntryForm> Form;

private:
    void TutorialPause();
    void TutorialMessage(const TimeSequenceData& line);
    void TutorialEnd();
};
