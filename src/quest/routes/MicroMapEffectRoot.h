#pragma once
// The quest map's holder of its effect objects, cleared when the episode route map closes.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SingletonComponent.h"

#include <vector>

class MicroMapEffectRoot final : public SingletonComponent<MicroMapEffectRoot> {
public:
    /// Seconds of the fade before the children are destroyed.
    static constexpr float FadeTime = 0.3f;

    /// Fades out and then destroys the children it has now; children added later stay.
    void ResetAllEffect();

private:
    engine::Routine ResetRoutine(std::vector<engine::Ref<engine::Object>> effects);
};
