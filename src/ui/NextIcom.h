#pragma once
// A marker that shows exactly while the object its follower follows is visible (canvas-group alpha
// above 0.01).

#include "engine/Component.h"

/// Sits beside a FollowedObject component. The marker is the graphics of its object and of the
/// object's children (a marker may be built from several images), shown or hidden by enabling them,
/// so that the object keeps following and watching while the marker is hidden.
class NextIcom : public engine::Component {
public:
    static constexpr float VisibleAlpha = 0.01f;

    /// Whether any graphic of the marker is enabled.
    bool MarkerShown() const;

protected:
    void SetUp() override;

private:
    engine::Routine Watch();
    void ShowMarker(bool shown);
};
