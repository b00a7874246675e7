#pragma once
// The environment effects of the world map's areas: the area that holds the reference point shows
// its effect, and the effect of an area left fades out.

#include "engine/Component.h"
#include "engine/Ref.h"

class AreaEffect;

/// Above its areas in the quest map's tree. Disabling it freezes its choice.
class AreaEffectManager final : public engine::Component {
public:
    engine::Ref<AreaEffect> Current;

    /// Forgets Current, so that the next enabled frame chooses the area again.
    void Refresh();

protected:
    void Update() override;
};
