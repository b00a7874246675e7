#pragma once
// The scene's access to the formation board: panel objects and positions, the lane of an object, the
// range highlights and the attackers' danger marks.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Object;
}

class PanelGroup final : public engine::Component {
public:
    static constexpr const char* ObjectName = "PanelGroup";
    static constexpr const char* BoardName = "FormationPanelBoard";
    static constexpr const char* AnchorName = "Anchor";
    static constexpr const char* RangeEffectName = "RangeEffect";
    static constexpr const char* PauseRangeEffectName = "PauseRangeEffect";
    /// The object the local queries move to read a point in its parent's space.
    static constexpr const char* ConverterName = "dm";

    /// The character resources of the range highlights that every panel carries.
    static std::vector<std::string> EffectResources();

    /// nullptr while none exists.
    static PanelGroup* Instance() { return instance_.Get(); }

    /// "FormationPanelBoard/<lane>_<place>" under the group; nullptr for other numbers.
    engine::Object* getPanel(int32_t panelNo) const;
    engine::Vector3 getPanelCenter(int32_t panelNo) const;
    /// The panel's "Anchor".
    engine::Vector3 getPanelPosition(int32_t panelNo) const;
    engine::Vector3 getPanelLocalPosition(int32_t panelNo) const;

    static int32_t GetLineNoFromPanelNo(int32_t panelNo);
    /// The lane from the object's world y; on a midpoint between two lanes, the lower one.
    static int32_t GetLineNo(const engine::Object& target);
    static float getPanelLineY(int32_t lane);
    static float getPanelLineLocalY(int32_t lane);
    static float getOriginPanelLineLocalY(int32_t lane);

    /// Highlights asked for in a frame's late steps show in that frame only.
    void SetPanelRangeEffect(int32_t panelNo, bool on) const;
    void SetPanelPauseRangeEffect(int32_t panelNo, bool on) const;
    /// The highlight clear runs before the late steps that show highlights and order children.
    int ExecutionOrder() const override { return HighlightClearOrder; }
    static constexpr int HighlightClearOrder = -100;

    static void AddDangerPanel(engine::Object& attacker, const std::vector<int32_t>& panelNumbers);
    static void AddDangerAtAllPanel(engine::Object& attacker);
    static void RemoveDangerAtAllPanel(engine::Object& attacker);

    /// The anchor of the first boss's target panel at that place in its list (from 0).
    engine::Vector3 GetBossTarget(int32_t index) const;
    /// The mean anchor of the first boss's target panels, chosen for the label when it has none.
    engine::Vector3 GetBossTargetCenter(const std::string& actionLabel) const;

protected:
    void SetUp() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetHighlight(int32_t panelNo, const char* name, bool on) const;

    inline static engine::Ref<PanelGroup> instance_;
};
