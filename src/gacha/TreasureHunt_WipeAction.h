#pragma once
// A panel that slides over the treasure-hunt road page, in from one side and out to the other, to
// hide a jump of the road.

#include "engine/Ref.h"
#include "engine/Component.h"

#include <map>
#include <string>

namespace engine {
class Object;
}

class TreasureHunt_WipeAction final : public engine::Component {
public:
    enum class WipeDirection { None = 0, LeftToRight = 1, RightToLeft = 2 };
    enum class WipeMode { None = 0, WipeIn = 1, WipeOut = 2 };

    /// Local x of the panel off screen.
    static constexpr float OffScreenX = 1736;
    /// Seconds of each slide.
    static constexpr float WipeTime = 0.5f;

    engine::Ref<engine::Object> m_Parent;
    engine::Ref<engine::Object> m_ParentMiddle;
    /// The panel of the template.
    engine::Ref<engine::Object> m_SpeedWipeWindow;
    /// "pos" "right" brings the panel in from the right; empty in the treasure hunt.
    std::map<std::string, std::string> m_commands;

    /// Shows the panel off screen on the left (or right) and slides it to the centre.
    void WipeIn();
    /// Slides the panel out to the other side and destroys it; nothing moves without a WipeIn.
    void WipeOut();
    void WipeInEnd();
    void WipeOutEnd();
    /// "wipein" or "wipeout"; anything else does nothing.
    void DoAction(const std::string& command);

    WipeMode IsWipeMode() const { return m_IsWipeMode; }
    WipeDirection Direction() const { return m_IsActionDirection; }
    engine::Object* WipeWindow() const { return m_WipeWindow.Get(); }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

private:
    engine::Ref<engine::Object> m_WipeWindow;
    WipeDirection m_IsActionDirection = WipeDirection::None;
    WipeMode m_IsWipeMode = WipeMode::None;
};
