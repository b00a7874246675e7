#pragma once
// A scroll view that also raises parameterless begin-drag, drag, end-drag and click events.

#include "engine/Event.h"
#include "engine/PointerEvents.h"
#include "engine/ScrollRect.h"

class ScrollRectExtra : public engine::ScrollRect, public engine::PointerClickHandler {
public:
    engine::Event<>& onEndDrag() { return onEndDrag_; }
    engine::Event<>& onPointerClick() { return onPointerClick_; }
    engine::Event<>& onBeginDrag() { return onBeginDrag_; }
    engine::Event<>& onDrag() { return onDrag_; }

    /// Each runs the scroll view's own handling first, then raises its event.
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;
    /// Raises onPointerClick only for a press that did not turn into a drag.
    void OnPointerClick(engine::PointerEventData& event) override;

private:
    engine::Event<> onEndDrag_;
    engine::Event<> onPointerClick_;
    engine::Event<> onBeginDrag_;
    engine::Event<> onDrag_;
};
