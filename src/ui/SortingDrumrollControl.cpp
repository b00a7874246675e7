/*
 * Turns a free scroll into the choice of one row. OnEndDrag starts a watch, Update measures the
 * content's movement each frame, and PositionControl ends the watch at either end of the list or
 * hands over to StopViewAction for the snap. Position and row are tied by the row height, so
 * m_ContentHeidht must match the grid for the selection to be right.
 */
#include "ui/SortingDrumrollControl.h"

#include "engine/GridLayoutGroup.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "ui/TweenEventHandler.h"
#include "ui/TweenExtra.h"

#include <cmath>
#include <string>

// Without a content node or a grid on it, the row height keeps its initial 100.
void SortingDrumrollControl::SetUp() {
    ScrollRect::SetUp();
    const engine::RectTransform* content = Content();
    const auto* grid = content ? content->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (grid) m_ContentHeidht = grid->CellSize().y;
    else engine::Log(engine::LogLevel::Warning, "drumroll: the content has no grid; rows are taken as 100 high");
}

int32_t SortingDrumrollControl::RowCount() const {
    const engine::RectTransform* content = Content();
    return content ? static_cast<int32_t>(content->GetObject().Children().size()) : 0;
}

// Sets the position directly, without a tween: start row 3 at a height of 100 gives y = 300. The
// index is not clamped here, so the caller has to pass an existing row.
void SortingDrumrollControl::InitIndex(int32_t startIndex) {
    engine::Log(engine::LogLevel::Debug, "drumroll: row height " + std::to_string(m_ContentHeidht));
    if (engine::RectTransform* content = Content()) {
        const engine::Vector2 position = content->AnchoredPosition();
        content->SetAnchoredPosition({position.x, static_cast<float>(startIndex) * m_ContentHeidht});
    }
    m_Index = startIndex;
}

void SortingDrumrollControl::OnBeginDrag(engine::PointerEventData& event) {
    ScrollRect::OnBeginDrag(event);
    // A snap still running would pull the content away from the finger.
    if (engine::RectTransform* content = Content()) GetRuntime().Tweens().Stop(content->GetObject());
    m_IsTouched = true;
}

void SortingDrumrollControl::OnEndDrag(engine::PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    m_IsTouched = false;
    // Set only on release, so the watch never runs before a first drag.
    m_IsAction = true;
    // Negative: the first watched frame only records where the list is.
    m_LastPos = {-1, -1};
}

void SortingDrumrollControl::Update() {
    ScrollRect::Update();
    const engine::RectTransform* content = Content();
    // With fewer than two rows there is nothing to choose between, so no snap is started.
    if (!m_IsAction || m_IsTouched || !content || RowCount() < 2) return;
    const float now = content->AnchoredPosition().y;
    // On the first watched frame m_LastPos.y is -1, so the step passed is meaningless;
    // PositionControl ignores it because the last position is negative.
    PositionControl(now, m_ContentHeidht, m_LastPos.y, now - m_LastPos.y);
    m_LastPos = content->AnchoredPosition();
}

// The ends are tested before the step, so a slow list beyond an end is not snapped here. With 5
// rows of height 100, a position above 400 selects row 4; between 0 and 400, a step under 3 units
// (0.03 x 100) triggers the snap.
void SortingDrumrollControl::PositionControl(float nowPosition, float rowHeight, float lastPosition, float step) {
    const int32_t lastRow = RowCount() - 1;
    if (rowHeight <= 0) {
        m_IsAction = false;
        StopViewAction();
    } else if (nowPosition < 0) {
        // The scroll view's elastic end brings the first row back by itself.
        m_IsAction = false;
        m_Index = 0;
    } else if (nowPosition > static_cast<float>(lastRow) * rowHeight) {
        m_IsAction = false;
        m_Index = lastRow;
    } else if (lastPosition >= 0 && std::abs(step) < StopShare * rowHeight) {
        m_IsAction = false;
        StopViewAction();
    }
}

// Rounds to the nearest row, with an exact half going to the lower one: at height 100, y = 250
// gives row 2 and y = 251 gives row 3.
void SortingDrumrollControl::StopViewAction() {
    StopMovement();
    engine::RectTransform* content = Content();
    if (!content) return;
    const engine::Vector2 now = content->AnchoredPosition();
    const float height = m_ContentHeidht;
    int32_t row = 0;
    if (height > 0) {
        row = static_cast<int32_t>(std::floor(now.y / height));
        if (now.y - static_cast<float>(row) * height > 0.5f * height) ++row;
    } else {
        engine::Log(engine::LogLevel::Warning, "drumroll: the row height is not positive; the list stays on row 0");
    }
    // Set before the tween starts, so GetSelectId already returns the target row while the list is
    // still moving.
    m_Index = row;
    const engine::Vector2 target{now.x, static_cast<float>(row) * height};
    TweenExtra::MoveTo(*content, target, SnapSeconds, 0, engine::Ease::easeOutCirc, {});
}

TweenEventHandler& SortingDrumrollControl::SetUpEventHandler(engine::Object& node) {
    return TweenExtra::SetUpEventHandler(node);
}
