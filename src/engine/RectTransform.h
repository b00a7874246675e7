#pragma once
// The rectangle of a UI node, placed by anchors in its parent's rectangle.

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// The node's local position follows from the anchors: anchoredPosition is the offset of the pivot
/// from the anchor reference point in the parent's rectangle. When the parent's rectangle changes,
/// anchored positions stay and local positions follow. A node without a RectTransform parent sits
/// in a rectangle of size zero at its parent's origin (a root canvas sets its own size).
class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const;
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    /// Keeps the anchored position; the local position moves with the pivot.
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);
    /// Sets the size along one axis whatever the anchors (0: horizontal, 1: vertical).
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// The size, and the rectangle in local coordinates (its origin is the pivot). The size is kept
    /// until the layout changes.
    Vector2 Size() const;
    Rect LocalRect() const;
    /// Bottom-left, top-left, top-right, bottom-right in world coordinates.
    std::array<Vector3, 4> WorldCorners() const;
    /// Whether a world point (z ignored) lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 world) const;

    /// Raised after the size changed, by a setter or by a change of the parent's rectangle.
    Event<>& Resized() { return resized_; }

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    struct Snapshot;
    /// Applies a change of this rectangle, keeping the anchored positions of it and its subtree.
    template <typename Change> void ChangeGeometry(Change&& change);
    Snapshot TakeSnapshot();
    void Restore(const Snapshot& snapshot);
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    void PlaceAt(Vector2 anchoredPosition);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Event<> resized_;
    mutable Vector2 size_;
    mutable std::uint64_t sizeVersion_ = ~std::uint64_t{0};
};

}  // namespace engine
