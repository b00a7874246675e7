#pragma once
// The action points on screen: the count against the rank maximum, the countdown to the next point
// and a gauge, read from the user-state mirror every frame.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct ActionPoint_NodeGroup {
    ActionPoint_NodeGroup() = default;
    explicit ActionPoint_NodeGroup(const engine::Object& root);

    /// "Ref_APTimer/Ref_Count/Ref_Count_Right": "/" and the maximum.
    engine::Ref<engine::Text> CountRight;
    /// "Ref_APTimer/Ref_Count/Ref_Count_Left": the points while they are below the maximum.
    engine::Ref<engine::Text> CountLeft;
    /// "Ref_APTimer/Ref_Count/Ref_Count_LeftOver": the points at or above the maximum.
    engine::Ref<engine::Text> CountLeftOver;
    /// "Ref_APTimer/Ref_Time": the countdown to the next point, empty at the maximum.
    engine::Ref<engine::Text> Time;
    /// "Ref_Gauge": filled by the points over the maximum.
    engine::Ref<engine::Image> Gauge;
};

/// Placed in view templates; no code creates it. No animations and no listener. Main thread only.
class ActionPoint final : public ViewBase {
public:
    /// Empty until the view has started.
    ActionPoint_NodeGroup NodeGroup() const { return nodeGroup_; }

protected:
    void Start() override;
    void Update() override;

private:
    ActionPoint_NodeGroup nodeGroup_;
};
