#pragma once
// The probe inside the world map's content that carries points between the world and the content.

#include "engine/Component.h"
#include "engine/Math.h"

class ContentLocal final : public engine::Component {
public:
    /// The component on the first object named "RefPosDM" at or below the scene object "QuestMap";
    /// nullptr when there is none.
    static ContentLocal* Instance(const engine::Runtime& runtime);

    engine::Vector3 LocalPosFromWorldPos(engine::Vector3 world) const;
    /// Moves the probe to the point (scale one) and answers its world position; the probe stays there.
    engine::Vector3 WorldPosFromLocalPos(engine::Vector3 local);
    void LocalPosReset();
};
