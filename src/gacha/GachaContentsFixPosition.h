#pragma once
// Placed in a gacha content template: moves and scales the standing picture of one named resource
// below the gacha scene once, then removes itself; the last one on its object takes the object along.

#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

class GachaContentsFixPosition final : public engine::Component {
public:
    static constexpr const char* TargetPrefix = "Ref_Standing_";

    /// The targets are the objects named "Ref_Standing_" + ResouceName.
    std::string ResouceName;
    /// Added to each target's local position.
    engine::Vector2 OffsetPos;
    /// Each target's new local scale in x and y.
    float Scale = 1;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    /// The components of this kind on the object that have not removed themselves, this one included.
    int Remaining() const;
    bool TargetPresent() const;
    void Adjust();
    void Finish(int remaining);

    bool done_ = false;
};
