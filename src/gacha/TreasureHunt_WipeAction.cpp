/*
 * Slides a panel in to cover the page and later out past the opposite edge, using two linear
 * tweens. WipeIn picks the panel and records the direction; WipeOut depends on both, so it has to
 * come second. Each tween's end callback sets the mode back to None, which is how IsWipeMode tells
 * that a slide is over. DoAction starts either half from a text command.
 */
#include "gacha/TreasureHunt_WipeAction.h"

#include "engine/Ease.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "ui/TweenExtra.h"

#include <cmath>

namespace {

/// (0, 0, 180, 0) made a unit quaternion, as the engine takes it: a half turn in the screen plane.
engine::Quaternion HalfTurn() {
    // The length is 180, so the result is (0, 0, 1, 0).
    const float length = std::sqrt(180.0f * 180.0f);
    return {0, 0, 180 / length, 0};
}

}  // namespace

void TreasureHunt_WipeAction::WipeIn() {
    m_IsWipeMode = WipeMode::WipeIn;
    // This refers to the same object, not a copy, so WipeOutEnd destroys the panel that
    // m_SpeedWipeWindow names.
    m_WipeWindow = m_SpeedWipeWindow;
    engine::Object* panel = m_WipeWindow.Get();
    engine::RectTransform* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no wipe panel");
        m_IsWipeMode = WipeMode::None;
        return;
    }
    panel->SetActive(true);
    const auto pos = m_commands.find("pos");
    if (pos != m_commands.end() && pos->second == "right") {
        // Negative x scale mirrors the panel for its entry from the right.
        panel->SetLocalScale({-1, 1, 1});
        panel->SetLocalPosition({OffScreenX, 0, 0});
        m_IsActionDirection = WipeDirection::RightToLeft;
    } else {
        panel->SetLocalPosition({-OffScreenX, 0, 0});
        m_IsActionDirection = WipeDirection::LeftToRight;
    }
    // The tween may outlast this component, so the callback holds a Ref and tests it instead of
    // using a bare this.
    const engine::Ref<TreasureHunt_WipeAction> self = this;
    TweenExtra::MoveTo(*rect, {0, 0}, WipeTime, 0, engine::Ease::linear, [self] {
        if (self) self->WipeInEnd();
    });
}

void TreasureHunt_WipeAction::WipeInEnd() { m_IsWipeMode = WipeMode::None; }

void TreasureHunt_WipeAction::WipeOut() {
    m_IsWipeMode = WipeMode::WipeOut;
    float targetX = 0;
    // The panel carries on the way it came: one that entered from -1736 leaves towards 1736. The
    // direction is still known here because WipeInEnd resets only the mode.
    switch (m_IsActionDirection) {
        case WipeDirection::RightToLeft: targetX = -OffScreenX; break;
        case WipeDirection::LeftToRight: targetX = OffScreenX; break;
        case WipeDirection::None: return;
    }
    engine::Object* panel = m_WipeWindow.Get();
    engine::RectTransform* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Turned while it rests at the centre, before the outward slide begins.
    panel->SetLocalRotation(HalfTurn());
    const engine::Ref<TreasureHunt_WipeAction> self = this;
    TweenExtra::MoveTo(*rect, {targetX, 0}, WipeTime, 0, engine::Ease::linear, [self] {
        if (self) self->WipeOutEnd();
    });
}

// The direction and the panel stay set for WipeOut.
void TreasureHunt_WipeAction::WipeOutEnd() {
    m_IsWipeMode = WipeMode::None;
    if (engine::Object* panel = m_WipeWindow.Get()) GetRuntime().Destroy(*panel);
    m_WipeWindow = nullptr;
}

void TreasureHunt_WipeAction::DoAction(const std::string& command) {
    if (command == "wipein") WipeIn();
    else if (command == "wipeout") WipeOut();
}

void TreasureHunt_WipeAction::ReadFields(const engine::FieldReader& fields) {
    engine::Object* read = nullptr;
    if (fields.Read("m_Parent", read)) m_Parent = read;
    read = nullptr;
    if (fields.Read("m_ParentMiddle", read)) m_ParentMiddle = read;
    read = nullptr;
    if (fields.Read("m_SpeedWipeWindow", read)) m_SpeedWipeWindow = read;
}

void TreasureHunt_WipeAction::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("m_Parent", m_Parent.Get());
    fields.Write("m_ParentMiddle", m_ParentMiddle.Get());
    fields.Write("m_SpeedWipeWindow", m_SpeedWipeWindow.Get());
}
