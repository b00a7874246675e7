#pragma once
// A button: raises its click event when clicked while interactable.

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& event) override;

private:
    Event<> onClick_;
};

}  // namespace engine
