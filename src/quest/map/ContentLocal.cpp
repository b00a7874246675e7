/*
 * Converts points between the world and the map content by means of a probe object's transform.
 * LocalPosFromWorldPos measures from wherever the probe stands, so after WorldPosFromLocalPos has
 * moved it, LocalPosReset must run before results count from the parent's origin again.
 */
#include "quest/map/ContentLocal.h"

#include "engine/Object.h"
#include "engine/Runtime.h"

ContentLocal* ContentLocal::Instance(const engine::Runtime& runtime) {
    engine::Object* map = runtime.Find("QuestMap");
    if (!map) return nullptr;
    engine::Object* probe = map->Name() == "RefPosDM" ? map : map->FindDescendant("RefPosDM");
    return probe ? probe->GetComponent<ContentLocal>() : nullptr;
}

engine::Vector3 ContentLocal::LocalPosFromWorldPos(engine::Vector3 world) const {
    return GetObject().InverseTransformPoint(world);
}

engine::Vector3 ContentLocal::WorldPosFromLocalPos(engine::Vector3 local) {
    engine::Object& probe = GetObject();
    probe.SetLocalScale(engine::Vector3::One());
    probe.SetLocalPosition(local);
    return probe.Position();
}

void ContentLocal::LocalPosReset() { GetObject().SetLocalPosition({0, 0, 0}); }
