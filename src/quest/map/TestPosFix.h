#pragma once
// The pseudo-perspective placement of flat overlay items on the tilted world map.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Object;
}

/// Every frame after the updates the object goes back to its default local position and is then
/// moved and scaled to its perspective image; outside the screen box its images and texts are
/// switched off instead. An object with a follower is only put back: the follower places it.
/// Positions are in the 1136 × 640 layout units of the quest map's camera canvas.
class TestPosFix final : public engine::Component {
public:
    static constexpr float CenterX = 568;
    static constexpr float CenterY = 320;

    /// The perspective image of the world point p for obj (obj's height and world scale tilt x).
    static engine::Vector3 FixPos(const engine::Object& obj, engine::Vector3 p);

    engine::Vector3 defaultPos;
    engine::Vector3 defaultScale = engine::Vector3::One();
    /// Keep the position: only the scale follows the perspective.
    bool DisablePos = false;
    /// Keep the scale: only the position follows the perspective.
    bool DisableScale = false;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    /// Switches the images and texts of the tree, writing only those whose state differs.
    void ShowGraphics(bool shown) const;
};
