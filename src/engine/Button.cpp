/*
 * Drops pointer clicks that arrive while the button is not interactable.
 */
#include "engine/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick_.Raise();
}

}  // namespace engine
