/*
 * Passes drag events to the base scroll view before raising its own, so that listeners find the
 * base handling done; a click is raised only when no drag is under way.
 */
#include "shell/ScrollRectExtra.h"

void ScrollRectExtra::OnBeginDrag(engine::PointerEventData& event) {
    ScrollRect::OnBeginDrag(event);
    onBeginDrag_.Raise();
}

void ScrollRectExtra::OnDrag(engine::PointerEventData& event) {
    ScrollRect::OnDrag(event);
    onDrag_.Raise();
}

void ScrollRectExtra::OnEndDrag(engine::PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    onEndDrag_.Raise();
}

void ScrollRectExtra::OnPointerClick(engine::PointerEventData& event) {
    if (!event.dragging) onPointerClick_.Raise();
}
