#pragma once
// Fades the alpha of named slots of the skeletal body on the same object, one record per request.

#include "engine/Component.h"

#include <string>
#include <vector>

/// One running slot alpha animation; times in seconds of the animation clock.
struct AlphaAnimInfo {
    float m_StartAlpha = 1;
    float m_endAlpha = 1;
    float m_time = 0;
    float m_endTime = 0;
    /// Passed over while empty.
    std::string m_name;
    bool m_EndDestroy = false;

    void UpdateTime();
};

/// Each frame, while enabled, every record writes its value, in list order, so the later request on
/// a slot wins; a record at its end keeps writing its end value until it is removed.
class SkeletonSlotAlphaAnimation final : public engine::Component {
public:
    /// From the slot's alpha now (1 without such a slot) to alpha over time seconds.
    void setData(const std::string& slotName, float alpha, float time);
    /// The live list: callers may remove records or clear it.
    std::vector<::AlphaAnimInfo>& AlphaAnimInfo() { return m_alphaAnimInfo_; }

protected:
    void Update() override;

private:
    std::vector<::AlphaAnimInfo> m_alphaAnimInfo_;
};
