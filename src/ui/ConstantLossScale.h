#pragma once
// Keeps an object at a fixed overall scale relative to its root, however the objects between scale.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}  // namespace engine

/// After every frame's updates the local scale is set so that the world scale is Scale times the
/// root's local scale on x and y; z becomes 1. An axis whose world scale is 0 keeps its local scale,
/// and an object that is its own root takes its scale against 1.
class ConstantLossScale : public engine::Component {
public:
    /// The wanted overall scale relative to the root; set by the code that adds the component.
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float scale_ = 1;
    engine::Ref<engine::Object> rootPearent;
    engine::Vector3 lossScale;
    engine::Vector3 localScale;
};
