/*
 * Create turns a route template into a list of points and gives it to a spline walker on the
 * actor, which does the moving. The component added to the route object holds the move's
 * parameters and, through TvStart and Leave, removes that object again. A bundle or template that
 * cannot be had ends Create before the actor is touched; an empty route is noticed only once the
 * route object hangs under the actor.
 */
#include "script/TvMovePath.h"

#include "content/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/ViewTemplate.h"
#include "platform/SplineMove.h"
#include "shell/TimeUtil.h"

#include <fmt/format.h>

#include <vector>

void TvMovePath::Create(engine::Object& actor, MoveType type, const std::string& packName, engine::Object* endTarget, float speed,
                        engine::Ease ease, float endAcceleration, float fx, float fy) {
    const std::string bundle = std::string(PackFolder) + packName;
    if (auto loaded = AssetBundleCache::LoadAssetBundle(bundle); !loaded) {
        engine::Log(engine::LogLevel::Error, "move path: " + loaded.Error());
        return;
    }
    const auto route = AssetBundleCache::GetTemplate(bundle + std::string(RouteName));
    if (!route) {
        engine::Log(engine::LogLevel::Error, fmt::format("move path: no route template in {}", bundle));
        AssetBundleCache::UnloadAssetBundle(bundle);
        return;
    }
    engine::Object& instance = route->Instantiate(actor.GetRuntime());
    auto& path = instance.AddComponent<TvMovePath>();
    instance.SetParent(&actor, false);
    path.Actor = actor;
    path.EndTarget = endTarget;
    path.Type = type;
    // With speed 300 and a time scale of 1 this gives 10 units per frame.
    path.Speed = speed * TimeUtil::AnimationTimeScale() / 30;
    path.EaseType = ease;
    path.AccelerationEnd = endAcceleration;
    path.Fx = fx;
    path.Fy = fy;
    AssetBundleCache::UnloadAssetBundle(bundle);

    std::vector<engine::Vector3> points;
    for (const engine::RectTransform* rect : instance.GetComponentsInChildren<engine::RectTransform>(true))
        points.push_back(rect->GetObject().LocalPosition());
    // An actor at (100, 50) turns the route point (20, 0) into (120, 50). This runs before the end
    // target is put in, so the target's position is not shifted by the actor's.
    if (type == MoveType::ActorLocal)
        for (engine::Vector3& point : points) point = point + actor.LocalPosition();
    // The end target would replace the last point of an empty list.
    if (points.empty()) {
        engine::Log(engine::LogLevel::Error, fmt::format("move path: the route of {} has no points, the actor stays", bundle));
        return;
    }
    if (points.size() > MaxPoints) {
        engine::Log(engine::LogLevel::Warning,
                    fmt::format("move path: the route of {} has {} points, the first {} taken", bundle, points.size(), MaxPoints));
        points.resize(MaxPoints);
    }
    // Comes after the cut to MaxPoints, so the walk still ends at the target: of 20 points 16
    // remain, and the 16th is replaced.
    if (endTarget) points.back() = endTarget->LocalPosition() + engine::Vector3{fx, fy, 0};

    auto& walker = actor.AddComponent<platform::SplineMove>();
    walker.Speed = path.Speed;
    walker.Setup(points);
    if (endAcceleration > 0) walker.SetEaseAcceleration(endAcceleration, ease);
}

void TvMovePath::TvStart() { StartRootEnumerator(Leave(), "Leave"); }

engine::Routine TvMovePath::Leave() {
    const engine::Object* actor = Actor.Get();
    // Without an actor or a walker, as after an empty route, there is nothing to wait for and the
    // route object goes at once.
    if (actor && actor->GetComponent<platform::SplineMove>()) co_await engine::NextFrame{};
    GetRuntime().Destroy(GetObject());
}
