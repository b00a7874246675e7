#pragma once
// A route move: an actor walks a curve through the points an artist laid out in a route template,
// driven by a spline walker on the actor; the route object itself goes one frame after its first step.

#include "engine/Ease.h"
#include "engine/Ref.h"
#include "script/TvBehaviour.h"

#include <cstddef>
#include <string>
#include <string_view>

class TvMovePath final : public TvBehaviour {
public:
    enum class MoveType { World = 0, ActorLocal = 1 };

    static constexpr std::string_view PackFolder = "Download/Prefabs/";
    static constexpr std::string_view RouteName = "/route.prefab";
    /// Points the spline walker takes.
    static constexpr std::size_t MaxPoints = 16;

    /// Loads the bundle "Download/Prefabs/" + packName, builds its "route.prefab" as a child of the
    /// actor (the route object), unloads the bundle again and starts the walk through the route's
    /// points: the local positions of its rectangle transforms in tree order, offsets from the actor's
    /// position with ActorLocal; with an end target its local position + (fx, fy) replaces the last one.
    /// speed is in units per animation second: the walk takes speed × the animation time scale ÷ 30 per
    /// frame, fixed now. An end acceleration above 0 is eased in over the walk. A route without points,
    /// or one that cannot be had, is logged and starts no walk.
    static void Create(engine::Object& actor, MoveType type, const std::string& packName, engine::Object* endTarget, float speed,
                       engine::Ease ease, float endAcceleration, float fx, float fy);

    engine::Ref<engine::Object> Actor;
    engine::Ref<engine::Object> EndTarget;
    MoveType Type = MoveType::World;
    /// Path length per frame.
    float Speed = 16;
    engine::Ease EaseType = engine::Ease::linear;
    float AccelerationEnd = 0;
    float Fx = 0;
    float Fy = 0;

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    /// Waits one frame while the actor walks, then destroys the route object.
    engine::Routine Leave();
};
