/*
 * Reports a grid's size needs and then places its children in equal cells, one axis at a time. The
 * horizontal calculation and layout must come before the vertical ones, because a flexible grid
 * derives its row count from the width the group has by then. Both halves share the constraint and
 * CellsThatFit, so a change to how columns are counted has to be made in both.
 */
#include "engine/GridLayoutGroup.h"

#include "engine/Fields.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds up, so 7 children in 3 columns need (7 + 2) / 3 = 3 rows; 0 children need none.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// The count must match the number of enumerators, since a number outside it would otherwise be
// cast to a value no branch expects.
template <typename E>
E EnumFrom(std::int32_t value, int count, E fallback) {
    return value >= 0 && value < count ? static_cast<E>(value) : fallback;
}

}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float cell = AxisOf(cellSize_, axis) + AxisOf(spacing_, axis);
    // Cells without a positive pitch would divide by zero or give a negative count.
    if (cell <= 0) return 1;
    // n cells have only n - 1 gaps, so one gap is added to the room: 320 wide with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small extra keeps float rounding from losing a cell
    // that fits exactly.
    const float room = AxisOf(OwnSize(), axis) - PaddingOnAxis(axis) + AxisOf(spacing_, axis) + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / cell)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int count = static_cast<int>(RectChildren().size());
    int minCells = 1, preferredCells = 1;
    // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children ask
    // for ceil(3.16) = 4 columns.
    if (axis == 0) {
        if (constraint_ == GridConstraint::FixedColumnCount) minCells = preferredCells = constraintCount_;
        else if (constraint_ == GridConstraint::FixedRowCount) minCells = preferredCells = CeilDiv(count, constraintCount_);
        else preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    } else {
        // By now the width is taken as settled, so the row count is definite and the minimum
        // equals the preferred height.
        if (constraint_ == GridConstraint::FixedColumnCount) minCells = CeilDiv(count, constraintCount_);
        else if (constraint_ == GridConstraint::FixedRowCount) minCells = constraintCount_;
        else minCells = CeilDiv(count, CellsThatFit(0));
        preferredCells = minCells;
    }
    const float cell = AxisOf(cellSize_, axis), gap = AxisOf(spacing_, axis);
    // Takes off the gap after the last cell: 3 cells of 100 with gaps of 10 need 330 - 10 = 320
    // plus padding. With no cells the result would be -gap, hence the floor at 0.
    auto total = [&](int cells) { return PaddingOnAxis(axis) + std::max(0.0f, (cell + gap) * cells - gap); };
    SetLayoutInputForAxis(total(minCells), total(std::max(minCells, preferredCells)), -1, axis);
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto children = RectChildren();
    // The horizontal pass only sizes the cells, so that their contents know their widths; the
    // vertical pass places them.
    if (axis == 0) {
        for (RectTransform* child : children) child->SetSizeWithCurrentAnchors(0, cellSize_.x);
        return;
    }
    const int count = static_cast<int>(children.size());
    // Besides saving work, this keeps the upper bounds of the clamps below at 1 or more, as
    // std::clamp requires.
    if (count == 0) return;
    int columns = CellsThatFit(0), rows = CellsThatFit(1);
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = CeilDiv(count, columns);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
        columns = CeilDiv(count, rows);
    }
    const bool horizontalFirst = startAxis_ == GridAxis::Horizontal;
    // Number of cells before the fill wraps to the next row or column; it is at least 1, so the
    // division and modulo below are valid.
    const int perMainAxis = horizontalFirst ? columns : rows;
    int usedColumns, usedRows;
    if (horizontalFirst) {
        // Unoccupied columns do not count towards the aligned block: 3 children under a fixed
        // count of 5 columns are aligned as 3 columns.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    const float requiredX = usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x;
    const float requiredY = usedRows * cellSize_.y + (usedRows - 1) * spacing_.y;
    const float startX = StartOffset(0, requiredX), startY = StartOffset(1, requiredY);
    const bool fromRight = startCorner_ == GridCorner::UpperRight || startCorner_ == GridCorner::LowerRight;
    const bool fromBottom = startCorner_ == GridCorner::LowerLeft || startCorner_ == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int x = horizontalFirst ? i % perMainAxis : i / perMainAxis;
        int y = horizontalFirst ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the used cells: with 7 children in 3 fixed columns, child 3 is
        // at x = 0, y = 1, and a right-hand start corner moves it to x = 2.
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

void GridLayoutGroup::ReadFields(const FieldReader& fields) {
    LayoutGroup::ReadFields(fields);
    fields.Read("cellSize", cellSize_);
    fields.Read("spacing", spacing_);
    std::int32_t number = 0;
    // Enums are stored as their ordinal, so reordering the enumerators changes the meaning of
    // existing data.
    if (fields.Read("startCorner", number)) startCorner_ = EnumFrom(number, 4, GridCorner::UpperLeft);
    if (fields.Read("startAxis", number)) startAxis_ = EnumFrom(number, 2, GridAxis::Horizontal);
    if (fields.Read("constraint", number)) constraint_ = EnumFrom(number, 3, GridConstraint::Flexible);
    // Goes through the setter for its lower limit of 1, which the divisions by this count depend
    // on.
    if (fields.Read("constraintCount", number)) SetConstraintCount(number);
}

void GridLayoutGroup::WriteFields(FieldWriter& fields) const {
    LayoutGroup::WriteFields(fields);
    fields.Write("cellSize", cellSize_);
    fields.Write("spacing", spacing_);
    fields.Write("startCorner", static_cast<std::int32_t>(startCorner_));
    fields.Write("startAxis", static_cast<std::int32_t>(startAxis_));
    fields.Write("constraint", static_cast<std::int32_t>(constraint_));
    fields.Write("constraintCount", constraintCount_);
}

}  // namespace engine
