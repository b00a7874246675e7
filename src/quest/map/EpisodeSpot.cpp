/*
 * After the frame's updates, cancels the scaling inherited from the parents and puts the object on
 * the layout's centre, keeping its z.
 */
#include "quest/map/EpisodeSpot.h"

#include "engine/Object.h"
#include "quest/map/TestPosFix.h"

namespace {

// Local 0.5 under a parent scaled 4 has world scale 2 and becomes 0.25, and 0.25 * 4 = 1. A world
// scale of zero keeps the local value, which avoids a division by zero.
float EpisodeSpotUnscale(float local, float world) { return world != 0 ? local / world : local; }

}  // namespace

void EpisodeSpot::LateUpdate() {
    engine::Object& object = GetObject();
    const engine::Vector3 local = object.LocalScale();
    const engine::Vector3 world = object.LossyScale();
    object.SetLocalScale({EpisodeSpotUnscale(local.x, world.x), EpisodeSpotUnscale(local.y, world.y),
                          EpisodeSpotUnscale(local.z, world.z)});
    object.SetPosition({TestPosFix::CenterX, TestPosFix::CenterY, object.Position().z});
}
