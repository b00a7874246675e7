#pragma once
// The scrolling list of the sort-order picker: a scroll view whose content rows (one per sort order,
// laid out by a grid) are dragged like a drum; once the list has nearly stopped after a drag it snaps
// so that one row sits at the selection position. Row i sits there at content position i x the row
// height.

#include "engine/Math.h"
#include "engine/ScrollRect.h"

#include <cstdint>

class TweenEventHandler;

class SortingDrumrollControl final : public engine::ScrollRect {
public:
    /// Seconds the snap takes.
    static constexpr float SnapSeconds = 0.3f;
    /// A step below this share of a row between two watched frames counts as stopped.
    static constexpr float StopShare = 0.03f;

    /// Places the start row at the selection position and selects it.
    void InitIndex(int32_t startIndex);
    int32_t GetSelectId() const { return m_Index; }
    /// The row height: the content grid's cell height, read when the control is created.
    float ContentHeight() const { return m_ContentHeidht; }
    bool IsTouched() const { return m_IsTouched; }
    /// Coasting after a drag, watched for the snap.
    bool IsAction() const { return m_IsAction; }

    /// The scroll view's own handling, then the bookkeeping of the watch.
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    /// One watched frame: past either end it selects that end's row; else once the step is small,
    /// it snaps. A row height of 0 or less snaps at once (to row 0).
    void PositionControl(float nowPosition, float rowHeight, float lastPosition, float step);
    /// Stops the coasting and tweens the content to the nearest row, which becomes the selection.
    void StopViewAction();
    static TweenEventHandler& SetUpEventHandler(engine::Object& node);

protected:
    void SetUp() override;
    void Update() override;

private:
    int32_t RowCount() const;

    bool m_IsTouched = false;
    bool m_IsAction = false;
    float m_ContentHeidht = 100;
    int32_t m_Index = 0;
    engine::Vector2 m_LastPos;
};
