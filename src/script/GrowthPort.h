#pragma once
// What the voice word of action scripts asks of the character growth views, which sit above the
// script player and register their answer at start-up; without a registration no such view is shown.

#include "state/SeamRegistration.h"

#include <cstdint>
#include <optional>
#include <string>

class GrowthPort {
public:
    virtual ~GrowthPort() = default;

    /// The full-size character view: the character shown and its voice cue index.
    struct CharaExtendView {
        int32_t charaId = 0;
        int32_t cueIndex = 0;
    };
    /// The active-skill growth view: the resource id shown and the skill rank shown.
    struct CharaExtendForSkillView {
        std::string resourceId;
        int32_t rank = 0;
    };
    /// The view in the scene; none when it is not there.
    virtual std::optional<CharaExtendView> CharaExtend() const { return std::nullopt; }
    virtual std::optional<CharaExtendForSkillView> CharaExtendForSkill() const { return std::nullopt; }
};

/// nullptr restores the default; the views must outlive their registration.
inline void SetGrowthPort(const GrowthPort* growth) { SeamRegistration<const GrowthPort>::Set(growth); }
inline const GrowthPort& GetGrowthPort() { return SeamRegistration<const GrowthPort>::Get(); }
