#pragma once
// Developer markers of a boss's lanes under "DamagePopupRoot", on the boss's own object:
// DebugDrawBossColl draws a blue bar 50 units above each hit-area receiver, DebugDrawSkeletonSlot a
// light-blue square with a yellow centre at the skeleton slot each lane's hit area is tied to. Both
// destroy their markers with themselves.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class Object;
}

class DebugDrawBossColl final : public engine::Component {
public:
    static constexpr float BarRise = 50;
    const std::vector<engine::Ref<engine::Object>>& Markers() const { return objList; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Object>> objList;
};

class DebugDrawSkeletonSlot final : public engine::Component {
public:
    /// The slot-table keys of lanes 1, 2 and 3.
    static constexpr const char* LaneKeys[3] = {"hit_null_line1", "hit_null", "hit_null_line3"};
    const std::vector<engine::Ref<engine::Object>>& Markers() const { return objList; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Object>> objList;
};

/// The boss behaviour's marker switches add or destroy these components from now on.
void RegisterBossMarkerFactories();
