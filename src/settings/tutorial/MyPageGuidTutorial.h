#pragma once
// The guide on the home screen's tutorial mask: it lifts the one main-menu button the player is to
// press above the mask and points a cursor at it, and goes when that button is pressed.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class MyPageGuidTutorial final : public engine::Component {
public:
    static constexpr const char* GachaButtonName = "Ref_GuildButton";
    static constexpr const char* PartyButtonName = "Ref_PartyButton";
    static constexpr const char* CursorBundle = "Download/UiParts/Pack_TutorialCursor";
    static constexpr const char* CursorTemplate = "Download/UiParts/Pack_TutorialCursor/TutorialCursor2.prefab";

    /// The button taken over; empty until then.
    engine::Object* Ref_Button() const { return m_Ref_Button.Get(); }

protected:
    /// Looks for the button of the pending step, frame after frame, until it has one.
    void Update() override;

private:
    /// Moves the button under the guide where it stands on the screen, puts the cursor at the button's
    /// place less the offset, turned by the angle, and ends the guide with the button's press.
    void TakeButton(engine::Object& button, engine::Vector3 offset, float degrees);

    engine::Ref<engine::Object> m_Ref_Button;
};
