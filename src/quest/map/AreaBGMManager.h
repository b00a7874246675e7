#pragma once
// The music of the world map's areas: the first area in hierarchy order that holds the map character
// plays its music, and that area's music stays until the character leaves it.

#include "engine/Component.h"
#include "engine/Ref.h"

class AreaBGM;

/// On the scene object "AreaBGM", above its areas. Disabled while a story or an episode plays its own
/// music; enabling it again with Refresh requests the area's music again.
class AreaBGMManager final : public engine::Component {
public:
    static constexpr const char* ObjectName = "AreaBGM";
    /// Seconds of the music's fade when an area takes over.
    static constexpr float FadeTime = 0.5f;

    /// The manager on the scene object "AreaBGM"; nullptr when there is none.
    static AreaBGMManager* Instance();

    engine::Ref<AreaBGM> Current;

    /// Forgets Current, so that the next enabled frame chooses the area and requests its music again.
    void Refresh();

protected:
    void Update() override;
};
