#pragma once
// A marker that shows exactly while the object its follower follows is visible (canvas-group alpha
// above 0.01).

#include "engine/Component.h"

/// Sits beside a FollowedObject component. The marker is its object's graphics, shown or hidden by
/// enabling them, so that the object keeps following and watching while the marker is hidden.
class NextIcom : public engine::Component {
public:
    static constexpr float VisibleAlpha = 0.01f;

    bool MarkerShown() const;

protected:
    void SetUp() override;

private:
    engine::Routine Watch();
    void ShowMarker(bool shown);
};
