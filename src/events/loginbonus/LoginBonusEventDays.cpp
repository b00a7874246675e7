/*
 * Answers which day a board has reached from the bonus record kept by the object's LoginBonusEvent
 * component.
 */
#include "events/loginbonus/LoginBonusEventDays.h"

#include "engine/Object.h"
#include "events/loginbonus/LoginBonusEvent.h"

std::optional<int32_t> LoginBonusEventDays::LoginBonusDays(const engine::Object& view) const {
    const auto* board = view.GetComponent<LoginBonusEvent>();
    if (!board) return std::nullopt;
    return board->Event().days;
}
