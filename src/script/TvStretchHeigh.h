#pragma once
// Scales its object with the height of the main canvas against the design height 640, once, when it
// starts.

#include "engine/Component.h"

/// Ratios within 1.001 leave the scale alone; the scale's z becomes 1.
class TvStretchHeigh final : public engine::Component {
public:
    static constexpr float DesignHeight = 640;

protected:
    void Start() override;
};
