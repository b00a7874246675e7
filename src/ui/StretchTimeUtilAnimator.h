#pragma once
// Keeps an animator's speed at the global animation time scale, so that authored animations run at
// double speed while the battle does.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

class StretchTimeUtilAnimator : public engine::Component {
public:
    /// Adds one to the object unless it has one.
    static void AddTo(engine::Object& object);
    /// Makes the content bundle cache add one beside every animator of the instances it makes.
    static void Register();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> animator_;
};
