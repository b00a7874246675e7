#pragma once
// The action-script player's question of the event login-bonus boards: which day a board has reached,
// for the reward node its "find_node ... login_bonus" line names.

#include "script/EventsPort.h"

class LoginBonusEventDays final : public EventsPort {
public:
    /// The day of the board on the object; none when the object carries no event board.
    std::optional<int32_t> LoginBonusDays(const engine::Object& view) const override;
};
