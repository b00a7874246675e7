#pragma once
// Places the children in a grid of equal cells.

#include "engine/LayoutGroup.h"
#include "engine/Math.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Cells are filled from the start corner along the start axis; a flexible grid takes as many
/// columns (or rows) as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { ChangeLayoutInput(cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { ChangeLayoutInput(spacing_, spacing); }
    GridCorner StartCorner() const { return startCorner_; }
    void SetStartCorner(GridCorner corner) { ChangeLayoutInput(startCorner_, corner); }
    GridAxis StartAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis axis) { ChangeLayoutInput(startAxis_, axis); }
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint constraint) { ChangeLayoutInput(constraint_, constraint); }
    std::int32_t ConstraintCount() const { return constraintCount_; }
    /// At least 1.
    void SetConstraintCount(std::int32_t count) { ChangeLayoutInput(constraintCount_, count < 1 ? 1 : count); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    /// How many cells fit along the axis in the group's current size (at least 1).
    int CellsThatFit(int axis) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    std::int32_t constraintCount_ = 2;
};

}  // namespace engine
