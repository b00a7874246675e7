#pragma once
// Stretches the automatic-play area over the whole main canvas once, then leaves only its object.

#include "engine/Component.h"

class AutoFrontButtonArea final : public engine::Component {
protected:
    /// Local position zero, scale one, the size of "MainCanvas" (kept when there is none); then removes
    /// itself.
    void Start() override;
};
