#pragma once
// Tints the red, green and blue of named slots of the skeletal body on the same object, one record
// per request.

#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <vector>

/// One running slot colour animation; times in seconds of the animation clock. The alpha of the
/// colours has no effect.
struct ColorAnimInfo {
    engine::Color m_StartColor = engine::Color::White();
    engine::Color m_endColor = engine::Color::White();
    float m_time = 0;
    float m_endTime = 0;
    /// Passed over while empty.
    std::string m_name;
    bool m_EndDestroy = false;

    void UpdateTime();
};

/// Each frame, while enabled, every record writes its colour, in list order; a record at its end
/// goes when it ends destroyed, else keeps writing its end colour until it is removed.
class SkeletonSlotColorAnimation final : public engine::Component {
public:
    /// From the slot's colour now (white without such a slot) to colour over time seconds; a time of
    /// 0 or less shows the end colour at once as well.
    void setData(const std::string& slotName, engine::Color color, float time, bool endDestroy);
    /// The live list: callers may remove records or clear it.
    std::vector<::ColorAnimInfo>& ColorAnimInfo() { return m_colorAnimInfo_; }

protected:
    void Update() override;

private:
    std::vector<::ColorAnimInfo> m_colorAnimInfo_;
};
