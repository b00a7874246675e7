#pragma once
// A canvas: the root of a tree of graphics, drawn over the screen in sorting order.

#include "engine/Component.h"

#include <cstdint>

namespace engine {

/// A root canvas covers the screen (its RectTransform is sized by the canvas scaler); a nested canvas
/// with override sorting is drawn by its own sorting order instead of its place in the parent's tree.
class Canvas : public Component {
public:
    std::int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(std::int32_t order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }
    /// Screen pixels per canvas unit (set by the canvas scaler; 1 without one).
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }

    bool IsRootCanvas() const;
    /// The sorting order that decides the draw order: own when root or overriding, else the parent's.
    std::int32_t EffectiveSortingOrder() const;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    std::int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
};

}  // namespace engine
